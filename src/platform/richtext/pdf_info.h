#pragma once
// The document information of a PDF file written by Qt, which has no author of its own:
// added as an update at the file's end, so that nothing before it moves.

#include <QString>

namespace richtext {

// False when the file is not a PDF file with a classic cross-reference table.
bool addPdfInformation(const QString &file, const QString &title, const QString &author, const QString &creator);

} // namespace richtext
