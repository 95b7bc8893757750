#pragma once
// Writing a document read with libqpdf (inside the PDF layer only): written beside the target
// first and then put in its place, so that a failure leaves an old file whole.

#include <QString>

class QPDF;

namespace pdf {

// Throws Error with the Italian message.
void SaveQpdfDocument(QPDF &document, const QString &file);

} // namespace pdf
