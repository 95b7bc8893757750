#include "documents/datasheets/common/disegno_scheda.h"

#include "common/drawing/graphics.h"
#include "platform/report/report.h"

#include <cmath>

QSizeF MisuraDisegnoScheda(const QImage &immagine)
{
    double w = LarghezzaImmagineMm(immagine), h = AltezzaImmagineMm(immagine);
    if (immagine.isNull() || w <= 0 || h <= 0)
        return {};
    const double pw = immagine.width(), ph = immagine.height();
    if (w > 48) {
        h = std::trunc(ph * 48 / pw);
        w = 48;
    }
    if (h > 58) {
        w = std::trunc(pw * 58 / ph);
        h = 58;
    }
    return {w, h};
}

void StampaDisegnoNelRiquadro(report::Report &report, const QImage &immagine, const QRectF &area, bool cornice)
{
    const QSizeF misura = MisuraDisegnoScheda(immagine);
    if (misura.isEmpty())
        return;
    const QRectF box(area.center().x() - misura.width() / 2, area.center().y() - misura.height() / 2, misura.width(),
                     misura.height());
    if (cornice) {
        const report::Brush prima = report.brush();
        report.setBrush({Qt::white, Qt::SolidPattern});
        report.rectangle(box.left() - 0.1, box.top() - 0.1, box.right() + 0.1, box.bottom() + 0.1);
        report.setBrush(prima);
    }
    report.printImage(box, immagine);
}

int ScalaDisegnoComposto(const QImage &immagine, int suLarghezza, int suAltezza)
{
    if (immagine.isNull() || immagine.width() <= 0 || immagine.height() <= 0)
        return 0;
    return immagine.width() > immagine.height() ? suLarghezza / immagine.width() : suAltezza / immagine.height();
}

QSize TwipsDisegnoComposto(const QImage &immagine, int scala)
{
    const auto twips = [scala](int pixel, int perMetro) {
        const double dpi = perMetro > 0 ? perMetro * 0.0254 : 96.0;
        return int(std::lround(pixel * 1440.0 / dpi * scala / 100.0));
    };
    return {twips(immagine.width(), immagine.dotsPerMeterX()), twips(immagine.height(), immagine.dotsPerMeterY())};
}
