#pragma once
// Colours as the original forms and tables store them: 0x00BBGGRR, or a system colour
// 0x800000nn (nn the index of the system palette: 5 window, 8 window text, 12 application
// workspace, 15 button face, 16 button shadow ...), resolved through the Qt palette.

#include <QColor>
#include <QPalette>

namespace ui {

QColor colorFromBgr(quint32 value, const QPalette &palette = QPalette());
quint32 bgrFromColor(const QColor &color);

} // namespace ui
