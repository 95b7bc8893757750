#pragma once
// The pictures embedded in a PDF file, page by page, each once.

#include <QImage>
#include <QString>

#include <vector>

namespace pdf {

// The image objects of the pages' resources (forms included), in page order, each object once,
// as pictures: JPEG streams as they are, the others decoded when they hold 8-bit grey, RGB or
// CMYK samples or 1-bit grey ones; images of another kind are left out. At most `maxImages`
// pictures and none whose side passes `maxSide` pixels. Empty for a file that is no PDF.
std::vector<QImage> EmbeddedImages(const QString &pdfFile, int maxImages = 200, int maxSide = 8000);

} // namespace pdf
