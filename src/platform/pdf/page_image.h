#pragma once
// A page of a PDF file rendered to a picture, as the floor plans take a PDF drawing for their
// background.

#include <QString>

namespace pdf {

// Renders page `page` (from 1) of the PDF file at `dpi` dots per inch to a JPEG picture of
// that quality (0 to 100) written to `jpeg`. False, leaving no picture, when the file cannot
// be loaded, has no such page or the picture cannot be written.
bool RenderPageToJpeg(const QString &pdfFile, int page, int dpi, int quality, const QString &jpeg);

} // namespace pdf
