#include "platform/pdf/page_image.h"

#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QSizeF>
#include <cmath>

namespace pdf {

bool RenderPageToJpeg(const QString &pdfFile, int page, int dpi, int quality, const QString &jpeg)
{
    QPdfDocument documento;
    if (documento.load(pdfFile) != QPdfDocument::Error::None || page < 1 || page > documento.pageCount())
        return false;
    // page sizes are in points, 72 to the inch
    const QSizeF punti = documento.pagePointSize(page - 1);
    const QSize pixel(int(std::lround(punti.width() * dpi / 72.0)), int(std::lround(punti.height() * dpi / 72.0)));
    if (pixel.isEmpty())
        return false;
    QImage immagine = documento.render(page - 1, pixel);
    if (immagine.isNull())
        return false;
    // JPEG has no transparency: the page's unpainted parts are white paper
    QImage carta(immagine.size(), QImage::Format_RGB32);
    carta.fill(Qt::white);
    {
        QImage sopra = immagine.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < carta.height(); ++y) {
            auto *d = reinterpret_cast<QRgb *>(carta.scanLine(y));
            const auto *s = reinterpret_cast<const QRgb *>(sopra.constScanLine(y));
            for (int x = 0; x < carta.width(); ++x) {
                const int a = qAlpha(s[x]);
                d[x] = qRgb(qRed(s[x]) + 255 - a, qGreen(s[x]) + 255 - a, qBlue(s[x]) + 255 - a);
            }
        }
    }
    carta.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    carta.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    if (carta.save(jpeg, "JPG", quality))
        return true;
    QFile::remove(jpeg);
    return false;
}

} // namespace pdf
