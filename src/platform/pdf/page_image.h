#pragma once
// Pages of a PDF file rendered to pictures, as the floor plans take a PDF drawing for their
// background and the picture fields take a page.

#include <QImage>
#include <QString>

#include <memory>

namespace pdf {

// Renders page `page` (from 1) of the PDF file at `dpi` dots per inch to a JPEG picture of
// that quality (0 to 100) written to `jpeg`. False, leaving no picture, when the file cannot
// be loaded, has no such page or the picture cannot be written.
bool RenderPageToJpeg(const QString &pdfFile, int page, int dpi, int quality, const QString &jpeg);

// The pages of one PDF file, rendered when asked: each on white paper (no transparency), with
// the resolution it was rendered at.
class PageRenderer {
public:
    PageRenderer();
    ~PageRenderer();
    PageRenderer(const PageRenderer &) = delete;
    PageRenderer &operator=(const PageRenderer &) = delete;

    bool load(const QString &pdfFile);  // false when it is no PDF that loads
    int pageCount() const;
    // Page `page` (from 1) at `dpi`, lowered so that neither side passes `maxSide` pixels; null
    // for a page that does not exist or does not render.
    QImage render(int page, int dpi, int maxSide = 4000) const;

private:
    struct Data;
    std::unique_ptr<Data> d_;
};

} // namespace pdf
