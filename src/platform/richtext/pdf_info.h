#pragma once
// The document information of a PDF file written by Qt, which has no author of its own:
// added as an update at the file's end, so that nothing before it moves.

#include <QByteArray>
#include <QString>

namespace richtext {

// Appends the update to the bytes of the PDF file `pdf`; false, nothing changed, when they are
// not a PDF file with a classic cross-reference table.
bool addPdfInformation(QByteArray &pdf, const QString &title, const QString &author, const QString &creator);

} // namespace richtext
