#pragma once
// Single-byte code pages of RTF texts (\'hh and the fallbacks after \u).

#include <QChar>

namespace richtext {

inline constexpr int kSymbolCodePage = 42;  // the byte is the glyph's position in a symbol font

// The code page that an RTF font charset selects; `fallback` for the default charset.
int codePageOfCharset(int charset, int fallback);
// The character of a byte in a code page; unknown code pages read as Windows-1252.
QChar fromCodePage(int codePage, unsigned char byte);
// The Windows-1252 byte of a character, or -1 when it has none.
int toCp1252(QChar c);

} // namespace richtext
