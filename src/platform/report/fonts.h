#pragma once
// The faces behind the font names that reports ask for: "Arial", "Times New Roman" and
// "Courier New" (and "Times", "Courier") are drawn with the metric-compatible Liberation
// fonts; "Symbol" is drawn as Unicode in the sans face, its letters mapped to their Greek
// and mathematical characters.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

namespace report {

inline constexpr char kSymbolFont[] = "Symbol";

struct Font {
    QString name = QStringLiteral("Arial");
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    bool strikeOut = false;

    bool operator==(const Font &) const = default;
};

// The Qt font that draws `font` on the report's pages.
QFont qtFont(const Font &font);

// True when `name` is the symbol font and the kit draws it (see setSymbolFontAvailable).
bool drawsAsSymbol(const QString &name);

// The text of a symbol-font run as Unicode ("S" gives Σ, "l" λ, 0xB0 °); characters above
// 0xFF pass unchanged.
QString fromSymbolFont(const QString &text);

// The font names a report may ask for and get: the families of the system, the names the
// kit maps to the Liberation fonts when those are present, and "Symbol" while it is offered.
QStringList installedFonts();

// Whether the kit offers "Symbol" (by default it does). Switched off, the name leaves the
// font list and a symbol-font text prints its letters as they are, as on a system without
// the font: the reports then take their plain-text fallback. Returns the previous setting.
bool setSymbolFontAvailable(bool available);
bool symbolFontAvailable();

} // namespace report
