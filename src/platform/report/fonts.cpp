/*
 * Translates the font names used by reports into Qt fonts and converts symbol-font letters to
 * Unicode. One process-wide switch decides whether the symbol font is offered; the font lookup and
 * the font list both consult it, so they agree on what a report can use. The alias table likewise
 * serves both, mapping names when drawing and adding them to the list when their face is
 * installed.
 */
#include "platform/report/fonts.h"

#include <QFontDatabase>

#include <atomic>

namespace report {

namespace {

// Atomic because it is shared by the whole process and may be read on one thread while another
// changes it.
std::atomic<bool> symbolOffered{true};

// A name that reports use and the installed face that draws it.
struct Alias {
    const char *name;
    const char *face;
};

constexpr Alias kAliases[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

constexpr char kSansFace[] = "Liberation Sans";

// The symbol font is tested first and gets the sans face, as its text is drawn as Unicode. A name
// without an alias passes unchanged and is left to Qt's own font matching, which is also what
// happens to the symbol font while it is switched off.
QString faceOf(const QString &name)
{
    if (drawsAsSymbol(name))
        return QLatin1String(kSansFace);
    for (const Alias &a : kAliases)
        if (name.compare(QLatin1String(a.name), Qt::CaseInsensitive) == 0)
            return QLatin1String(a.face);
    return name;
}

// The Adobe symbol encoding from 0x20 to 0xFF (0 where the font has no character).
constexpr char16_t kSymbol[224] = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0,
    // 0x80 to 0x9F: no characters
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0,
};

} // namespace

QFont qtFont(const Font &font)
{
    QFont f(faceOf(font.name));
    // Qt rejects point sizes of 0 or less, so these become 1 point.
    f.setPointSizeF(font.size > 0 ? font.size : 1);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    // Outlines without hinting: the widths measured are those the PDF shows.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

bool drawsAsSymbol(const QString &name)
{
    return symbolOffered && name.compare(QLatin1String(kSymbolFont), Qt::CaseInsensitive) == 0;
}

// Works one character at a time and keeps the length: "a" (0x61) gives α and 0xA3 gives ≤. Codes
// without an entry stay as they are. Convert a text only once, since some results lie in the
// table's own range: 0xB4 gives × (0x00D7), which a second pass would turn into a dot (0x22C5).
QString fromSymbolFont(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The range test must come first: the table starts at 0x20 and has 224 entries, so any
        // other code would index outside it.
        if (u >= 0x20 && u <= 0xFF && kSymbol[u - 0x20])
            out += QChar(kSymbol[u - 0x20]);
        else
            out += c;
    }
    return out;
}

QStringList installedFonts()
{
    QStringList fonts = QFontDatabase::families();
    const auto present = [&fonts](const char *face) { return fonts.contains(QLatin1String(face), Qt::CaseInsensitive); };
    // An alias is listed only when its face is there to draw it, and not twice when the system has
    // a family of that name.
    for (const Alias &a : kAliases)
        if (present(a.face) && !fonts.contains(QLatin1String(a.name)))
            fonts << QLatin1String(a.name);
    // The system's own symbol font goes in either case, so the name appears once at the end when
    // offered and not at all when switched off.
    fonts.removeIf([](const QString &f) { return f.compare(QLatin1String(kSymbolFont), Qt::CaseInsensitive) == 0; });
    if (symbolOffered)
        fonts << QLatin1String(kSymbolFont);
    return fonts;
}

// Sets and reads in one atomic step, so a caller can put the returned value back later.
bool setSymbolFontAvailable(bool available) { return symbolOffered.exchange(available); }

bool symbolFontAvailable() { return symbolOffered; }

} // namespace report
