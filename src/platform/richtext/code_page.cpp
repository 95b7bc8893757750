/*
 * Converts single bytes to characters and back. One table for 0x80 to 0x9F serves Windows-1252 in
 * both directions, other code pages go through Qt's decoders, and whatever those cannot turn into
 * one character is read as Windows-1252.
 */
#include "platform/richtext/code_page.h"

#include <QStringDecoder>
#include <map>

namespace richtext {

namespace {

// Windows-1252 from 0x80 to 0x9F; 0 where the code page has no character.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

QChar fromCp1252(unsigned char b)
{
    // Outside this range a byte equals its Unicode value. A hole in the table, such as 0x81, also
    // keeps its own value, here U+0081.
    if (b >= 0x80 && b < 0xA0)
        return kCp1252High[b - 0x80] ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    return QChar(b);
}

} // namespace

int codePageOfCharset(int charset, int fallback)
{
    switch (charset) {
    case 0: return 1252;
    case 1: return fallback;
    case 2: return kSymbolCodePage;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return fallback;
    }
}

QChar fromCodePage(int codePage, unsigned char byte)
{
    if (byte < 0x80 || codePage == 1252)
        return fromCp1252(byte);
    if (codePage == kSymbolCodePage)
        return QChar(byte);
    // Other single-byte code pages through Qt, when it knows them.
    static std::map<int, bool> known;
    // Whether Qt has a decoder is remembered for each code page, so an unknown one is looked up by
    // name just once.
    auto it = known.find(codePage);
    if (it == known.end())
        it = known.emplace(codePage, QStringDecoder(QByteArray("windows-") + QByteArray::number(codePage)).isValid())
                 .first;
    if (it->second) {
        QStringDecoder decoder(QByteArray("windows-") + QByteArray::number(codePage));
        const char c = char(byte);
        const QString s = decoder.decode(QByteArrayView(&c, 1));
        // A byte that does not decode to exactly one UTF-16 unit falls through to Windows-1252.
        if (s.size() == 1)
            return s.front();
    }
    return fromCp1252(byte);
}

int toCp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // Here u is at least 0x80, so the zeros of the table cannot match. U+2122 is found at index 25
    // and gives 0x99, while U+0081 gives -1.
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == u)
            return 0x80 + i;
    return -1;
}

} // namespace richtext
