/*
 * Renders PDF pages with QPdfDocument into opaque pictures. PageRenderer must load a file before
 * it renders, and until a load succeeds it reports no pages and returns null images.
 * RenderPageToJpeg runs the whole path for a single page, from loading to a committed output file.
 */
#include "platform/pdf/page_image.h"

#include "platform/os/output_file.h"

#include <QFile>
#include <QPdfDocument>
#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace pdf {

struct PageRenderer::Data {
    QPdfDocument document;
    bool loaded = false;
};

PageRenderer::PageRenderer() : d_(std::make_unique<Data>()) {}

PageRenderer::~PageRenderer() = default;

bool PageRenderer::load(const QString &pdfFile)
{
    // A failed load also clears the flag left by an earlier successful one, so the renderer then
    // behaves as empty.
    d_->loaded = d_->document.load(pdfFile) == QPdfDocument::Error::None;
    return d_->loaded;
}

int PageRenderer::pageCount() const { return d_->loaded ? d_->document.pageCount() : 0; }

QImage PageRenderer::render(int page, int dpi, int maxSide) const
{
    if (!d_->loaded || page < 1 || page > d_->document.pageCount() || dpi <= 0)
        return {};
    // page sizes are in points, 72 to the inch
    const QSizeF punti = d_->document.pagePointSize(page - 1);
    const double lato = std::max(punti.width(), punti.height()) * dpi / 72.0;
    // `lato` is the longer side in pixels at the wanted resolution. An A4 page of 595 x 842 points
    // at 600 dpi would be 7017 pixels high; with a limit of 4000 the resolution drops to about 342
    // and the picture becomes 2827 x 4000. A `maxSide` of 0 or less sets no limit.
    const double risoluzione = lato > maxSide && maxSide > 0 ? dpi * maxSide / lato : dpi;
    const QSize pixel(int(std::lround(punti.width() * risoluzione / 72.0)), int(std::lround(punti.height() * risoluzione / 72.0)));
    // A very small page or a low resolution can round a side to 0 pixels.
    if (pixel.isEmpty())
        return {};
    const QImage immagine = d_->document.render(page - 1, pixel);
    if (immagine.isNull())
        return {};
    // the page's unpainted parts are white paper
    QImage carta(immagine.size(), QImage::Format_RGB32);
    const QImage sopra = immagine.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < carta.height(); ++y) {
        auto *d = reinterpret_cast<QRgb *>(carta.scanLine(y));
        const auto *s = reinterpret_cast<const QRgb *>(sopra.constScanLine(y));
        for (int x = 0; x < carta.width(); ++x) {
            const int a = qAlpha(s[x]);
            // With premultiplied colours, laying a pixel on white only adds the missing coverage:
            // black at alpha 128 gives 127 in each channel. No channel exceeds its alpha, so the
            // sum stays within 255.
            d[x] = qRgb(qRed(s[x]) + 255 - a, qGreen(s[x]) + 255 - a, qBlue(s[x]) + 255 - a);
        }
    }
    // Qt stores the resolution per metre, and it must be the lowered one for the picture to keep
    // the page's physical size: 300 dpi becomes 11811.
    carta.setDotsPerMeterX(int(std::lround(risoluzione / 0.0254)));
    carta.setDotsPerMeterY(int(std::lround(risoluzione / 0.0254)));
    return carta;
}

bool RenderPageToJpeg(const QString &pdfFile, int page, int dpi, int quality, const QString &jpeg)
{
    PageRenderer pagine;
    if (!pagine.load(pdfFile))
        return false;
    // No side limit here: the picture keeps the resolution asked for, however large it gets.
    const QImage carta = pagine.render(page, dpi, 0);
    if (carta.isNull())
        return false;
    try {
        os::OutputFile uscita(jpeg);
        if (!carta.save(&uscita.device(), "JPG", quality))
            return false;
        // Reached only once the whole picture is encoded; the earlier returns leave the output
        // uncommitted.
        uscita.commit();
    } catch (const os::WriteError &) {
        return false;
    }
    return true;
}

} // namespace pdf
