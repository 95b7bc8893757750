/*
 * Reads a DXF file into a CAD drawing context and paints a chosen part of it through the CAD print
 * routine. Loading fills the context that the extent, the height range and the painting then read,
 * so it has to come first. Painting prints the world rectangle on a report page held in memory and
 * then scales that page onto the caller's painter.
 */
#include "shell/main_window/disegno_importato_cad.h"

#include "cad/files/lettore_dxf.h"
#include "cad/geometry/contesto_disegno.h"
#include "cad/shell/printing/pagina_report.h"
#include "platform/report/report.h"
#include "platform/report/report_system.h"
#include "platform/report/units.h"

#include <QPainter>

namespace {

constexpr double kMmPerPixel = 25.4 / 96;  // the page laid under the view: a screen's pixels
constexpr int kSpessoreLinee = 2;           // tenths of a millimetre

class DisegnoCad : public DisegnoImportato {
public:
    bool Carica(const QString &file, QString &errore) override
    {
        return cad::LeggiFileDXF(ctx_, cad::LetturaApri, file, ctx_.ListaEntita, QStringLiteral("*"), errore, 0, 0);
    }
    QRectF Estensione() const override
    {
        const cad::Estensione &e = ctx_.Vista.EstensioneDisegno;
        // The rectangle's top is the least northing, so top() is the southern edge and y grows
        // northwards.
        return QRectF(e.MinEst, e.MinNord, e.MaxEst - e.MinEst, e.MaxNord - e.MinNord);
    }
    double AltezzaQuote() const override
    {
        const cad::Estensione &e = ctx_.Vista.EstensioneDisegno;
        return e.MaxQuota - e.MinQuota;
    }
    void Disegna(QPainter &painter, const QRectF &mondo, const QRectF &destinazione) override
    {
        if (mondo.width() <= 0 || mondo.height() <= 0 || destinazione.isEmpty())
            return;
        // the world rectangle printed on a page of the destination's size, the page then drawn
        const double w = destinazione.width() * kMmPerPixel, h = destinazione.height() * kMmPerPixel;
        // A destination of 960 x 480 units gives a page of 254 x 127 mm (960 * 25.4 / 96 = 254),
        // so page and destination share their proportions.
        report::Report pagina(w, h, 0, {});
        pagina.begin();
        cad::ParametriStampa p;
        p.Area = cad::AreaStampa::Finestra;
        p.Adatta = true;
        p.xf1 = mondo.left(), p.yf1 = mondo.top(), p.xf2 = mondo.right(), p.yf2 = mondo.bottom();
        p.DimLinee = kSpessoreLinee;
        // The sheet is measured in tenths of a millimetre, like the line thickness: 254 mm becomes
        // 2540.
        const cad::FoglioStampa foglio{w * 10, h * 10, 0, 0, 0, 0};
        cad::Bersaglio b{ctx_};
        cad::StampaPaginaDisegno(b, pagina, p, foglio);
        pagina.end();
        if (pagina.pages().empty())
            return;
        painter.save();
        painter.translate(destinazione.topLeft());
        // Brings the page's own pixels back to the destination's size; the translation comes
        // before it so that the offset is not scaled.
        painter.scale(destinazione.width() / (w * report::kPixelsPerMm), destinazione.height() / (h * report::kPixelsPerMm));
        report::drawPage(painter, pagina.pages().front());
        painter.restore();
    }

private:
    cad::ContestoDisegno ctx_;
};

} // namespace

std::unique_ptr<DisegnoImportato> NuovoDisegnoCad() { return std::make_unique<DisegnoCad>(); }

void UsaDisegniCad()
{
    ImpostaFabbricaDisegni(&NuovoDisegnoCad);
    UsaImportatoreDisegni();
}
