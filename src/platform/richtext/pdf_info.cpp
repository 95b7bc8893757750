/*
 * Adds title, author and creator to a finished PDF by appending an incremental update. The
 * existing bytes stay as they are; a new information object, a cross-reference section and a
 * trailer follow them, and the trailer points back to the old table. If the expected trailer
 * entries are not found, the data is left unchanged.
 */
#include "platform/richtext/pdf_info.h"

#include <QDateTime>
#include <QRegularExpression>

namespace richtext {

namespace {

// A PDF text string: UTF-16 big-endian with its byte-order mark, in hexadecimal.
QByteArray pdfText(const QString &text)
{
    // The length is given because the mark is raw bytes, not text. "Qt" becomes <FEFF00510074>.
    QByteArray bytes("\xFE\xFF", 2);
    for (QChar c : text) {
        bytes += char(c.unicode() >> 8);
        bytes += char(c.unicode() & 0xFF);
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

} // namespace

bool addPdfInformation(QByteArray &pdf, const QString &title, const QString &author, const QString &creator)
{
    const QByteArray &data = pdf;
    // The last trailer is the one in force when a file already holds updates.
    const qsizetype trailer = data.lastIndexOf("trailer");
    const qsizetype startxref = data.lastIndexOf("startxref");
    if (trailer < 0 || startxref < trailer)
        return false;
    const QByteArray dictionary = data.mid(trailer, startxref - trailer);
    static const QRegularExpression size(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression root(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression id(QStringLiteral("(/ID\\s*\\[[^\\]]*\\])"));
    static const QRegularExpression previous(QStringLiteral("startxref\\s+(\\d+)"));
    const QString text = QString::fromLatin1(dictionary);
    const auto sizeMatch = size.match(text);
    const auto rootMatch = root.match(text);
    const auto previousMatch = previous.match(QString::fromLatin1(data.mid(startxref, 64)));
    if (!sizeMatch.hasMatch() || !rootMatch.hasMatch() || !previousMatch.hasMatch())
        return false;
    // /Size is one above the highest object number, so it is the next free one: with /Size 25 the
    // new object is 25 and the new size 26.
    const int object = sizeMatch.captured(1).toInt();
    QByteArray update = "\n";
    // Counted from the start of the file and past the leading line break, as the offset must hit
    // the object's first digit.
    const qsizetype objectOffset = data.size() + update.size();
    update += QByteArray::number(object) + " 0 obj\n<<\n/Title " + pdfText(title) + "\n/Author " + pdfText(author)
              + "\n/Creator " + pdfText(creator) + "\n/Producer " + pdfText(QStringLiteral("Qt"))
              + "\n/CreationDate (D:" + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
              + "Z)\n>>\nendobj\n";
    const qsizetype xrefOffset = data.size() + update.size();
    // A cross-reference entry must be exactly 20 bytes, hence the ten padded digits and the blank
    // before the line end.
    update += "xref\n" + QByteArray::number(object) + " 1\n"
              + QByteArray::number(objectOffset).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " + rootMatch.captured(1).toLatin1()
              + "\n/Info " + QByteArray::number(object) + " 0 R\n/Prev " + previousMatch.captured(1).toLatin1() + '\n';
    const auto idMatch = id.match(text);
    if (idMatch.hasMatch())
        update += idMatch.captured(1).toLatin1() + '\n';
    update += ">>\nstartxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    pdf += update;
    return true;
}

} // namespace richtext
