#pragma once
// Pages drawn over the pages of a template PDF file: the template's pages keep their own
// drawing, and page n of the overlay file (drawn by the report kit or any PDF writer, on the
// same paper) is placed over page n of the template, as a form of its own. The document's
// information (author, title, creator, producer) is set on the result.

#include <QString>

namespace pdf {

struct DocumentInfo {
    QString author;
    QString title;
    QString creator;
    QString producer;
};

// Writes `output` (which may be neither input file). Template pages without an overlay page
// stay as they are; overlay pages past the template's last page are left out. Throws Error
// when a file cannot be read or the result cannot be written.
void OverlayOnTemplate(const QString &templateFile, const QString &overlayFile, const QString &output,
                       const DocumentInfo &info);

} // namespace pdf
