#include "platform/ui/colors.h"

namespace ui {

namespace {

constexpr quint32 kSystem = 0x80000000u;
constexpr quint32 kNone = 0x1FFFFFFFu, kDefault = 0x20000000u;

QColor systemColor(int index, const QPalette &p)
{
    switch (index) {
    case 5: return p.color(QPalette::Base);                // window
    case 8: return p.color(QPalette::Text);                // window text
    case 6: case 21: return p.color(QPalette::Shadow);     // window frame, 3D dark shadow
    case 7: case 18: return p.color(QPalette::ButtonText); // menu text, button text
    case 9: case 14: return p.color(QPalette::HighlightedText);
    case 2: case 13: case 27: case 29: return p.color(QPalette::Highlight);
    case 15: return p.color(QPalette::Button);             // button face
    case 16: return p.color(QPalette::Dark);               // button shadow
    case 17: return p.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 20: return p.color(QPalette::Light);              // button highlight
    case 22: return p.color(QPalette::Midlight);           // 3D light
    case 23: return p.color(QPalette::ToolTipText);
    case 24: return p.color(QPalette::ToolTipBase);
    case 26: return p.color(QPalette::Link);
    case 0: case 1: case 3: case 12: case 28: return p.color(QPalette::Mid);  // workspace, desktop, inactive
    case 19: return p.color(QPalette::Text);
    default: return p.color(QPalette::Window);             // menu, borders, menu bar
    }
}

} // namespace

QColor colorFromBgr(quint32 value, const QPalette &palette)
{
    if (value == kNone || value == kDefault)
        return {};
    if (value & kSystem)
        return systemColor(int(value & 0xFF), palette);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 bgrFromColor(const QColor &color)
{
    const QColor c = color.toRgb();
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

} // namespace ui
