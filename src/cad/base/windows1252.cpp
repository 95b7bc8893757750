#include "cad/base/windows1252.h"

#include <array>

namespace cad {

namespace {

// Characters of the bytes 0x80 to 0x9F; the others equal their byte value.
constexpr std::array<char16_t, 32> kAlti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString daWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(QChar(b >= 0x80 && b <= 0x9F ? kAlti[b - 0x80] : char16_t(b)));
    }
    return text;
}

QByteArray aWindows1252(QStringView text, bool *completo)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool tutto = true;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        int byte = -1;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            byte = u;
        } else {
            for (int i = 0; i < int(kAlti.size()); ++i)
                if (kAlti[i] == u)
                    byte = 0x80 + i;
        }
        if (byte < 0) {
            tutto = false;
            byte = '?';
        }
        bytes.append(char(byte));
    }
    if (completo)
        *completo = tutto;
    return bytes;
}

}  // namespace cad
