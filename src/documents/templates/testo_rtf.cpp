/*
 * Turns RTF held as text into ASCII bytes, and tells RTF from plain text.
 */
#include "documents/templates/testo_rtf.h"

#include "platform/richtext/code_page.h"

QByteArray BytesRtf(const QString &rtf)
{
    QByteArray out;
    out.reserve(rtf.size());
    for (QChar c : rtf) {
        if (c.unicode() < 0x80) {
            out += char(c.unicode());
            continue;
        }
        const int ansi = richtext::toCp1252(c);
        out += "\\u" + QByteArray::number(int(qint16(c.unicode()))) + ' ';
        out += ansi >= 0 ? "\\'" + QByteArray::number(ansi, 16).rightJustified(2, '0') : QByteArray("?");
    }
    return out;
}

bool IniziaConRtf(const QString &testo)
{
    return testo.startsWith(QLatin1String("{\\rtf"));
}
