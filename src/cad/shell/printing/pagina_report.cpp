/*
 * Draws a CAD page onto a report and runs the whole print of an area, also into a PDF. Drawing
 * calls arrive in tenths of a millimetre and pass through mm(), which turns them into corrected
 * millimetres. Pen, colour, current point and font are kept as state and sent to the report when
 * something is drawn. StampaPaginaDisegno picks the area, points the view at the paper, prints the
 * pictures and then the entities, and puts the view back; StampaDisegnoSuPdf supplies the paper
 * for it.
 */
#include "cad/shell/printing/pagina_report.h"

#include "cad/draw/canvas_qt.h"
#include "platform/report/report_system.h"

#include <cmath>

namespace cad {

namespace {

// Font widths are kept in hundredths of a millimetre.
constexpr double kCentesimi = 100;

// Page y grows downwards while Qt counts arc angles counter-clockwise, so dy changes sign: dx 0,
// dy -10 (straight up) gives 90 degrees.
double gradi(double dx, double dy) { return std::atan2(-dy, dx) * 180 / M_PI; }

}  // namespace

PaginaReport::PaginaReport(report::Report &report, double correzioneX, double correzioneY)
    : r_(report), cx_(correzioneX / 100), cy_(correzioneY / 100)
{
    fonte_.Nome = QStringLiteral("Arial");
    fonte_.Larghezza = larghezzaNaturale(fonte_);
}

// Tenths become millimetres, then take the correction: x 250 at 102 per cent gives 25.5 mm.
QPointF PaginaReport::mm(double x, double y) const { return {x / 10 * cx_, y / 10 * cy_}; }

// Runs before each stroke rather than in ImpostaPenna, because the colour is read through a
// pointer and a block can change it between two strokes.
void PaginaReport::penna()
{
    report::Pen p;
    p.color = ColoreQt(ColoreEffettivo());
    p.width = spessore_;
    p.style = punteggiata_ ? Qt::DotLine : Qt::SolidLine;
    r_.setPen(p);
    r_.setBrush({p.color, Qt::SolidPattern});
}

void PaginaReport::ImpostaPenna(int spessore, bool pennello)
{
    spessore_ = std::max(spessore, 0);
    pennello_ = pennello;
}

// The current point is stored already in corrected millimetres, so it must not go through mm()
// again.
void PaginaReport::MuoviA(double x, double y) { a_ = mm(x, y); }

void PaginaReport::LineaA(double x, double y)
{
    penna();
    const QPointF b = mm(x, y);
    r_.line(a_.x(), a_.y(), b.x(), b.y());
    // The end becomes the next start, so successive calls draw a connected line.
    a_ = b;
}

void PaginaReport::PennaPunteggiata(bool punteggiata) { punteggiata_ = punteggiata; }

void PaginaReport::Arco(double x1, double y1, double x2, double y2, double xa, double ya, double xb, double yb)
{
    penna();
    // The corners may come in either order; normalized() gives the box a positive width and
    // height.
    const QRectF box = QRectF(mm(x1, y1), mm(x2, y2)).normalized();
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const double inizio = gradi(xa - cx, ya - cy);
    double ampiezza = gradi(xb - cx, yb - cy) - inizio;
    // The sweep is kept positive: from 350 to 10 degrees, -340 becomes 20. Coinciding end points
    // give 0, hence a full turn of 360.
    while (ampiezza <= 0)
        ampiezza += 360;
    QPainterPath p;
    // Without this move arcTo would join the path's origin to the arc with a straight line.
    p.arcMoveTo(box, inizio);
    p.arcTo(box, inizio, ampiezza);
    r_.drawPath(p, false);
}

void PaginaReport::Ellisse(double x1, double y1, double x2, double y2)
{
    penna();
    QPainterPath p;
    p.addEllipse(QRectF(mm(x1, y1), mm(x2, y2)).normalized());
    r_.drawPath(p, pennello_);
}

void PaginaReport::Rettangolo(double x1, double y1, double x2, double y2)
{
    penna();
    QPainterPath p;
    p.addRect(QRectF(mm(x1, y1), mm(x2, y2)).normalized());
    r_.drawPath(p, pennello_);
}

void PaginaReport::Figura(const QImage &figura, double x1, double y1, double x2, double y2)
{
    r_.printImage(QRectF(mm(x1, y1), mm(x2, y2)), figura);
}

void PaginaReport::Poligono(const std::vector<std::vector<QPointF>> &anelli)
{
    penna();
    QPainterPath p;
    // With the odd-even rule a ring inside another is a hole, whichever way its points run.
    p.setFillRule(Qt::OddEvenFill);
    for (const std::vector<QPointF> &anello : anelli) {
        QPolygonF poligono;
        for (const QPointF &q : anello)
            poligono << mm(q.x(), q.y());
        p.addPolygon(poligono);
        p.closeSubpath();
    }
    r_.drawPath(p, pennello_);
}

int PaginaReport::larghezzaNaturale(const FontePagina &f) const
{
    report::Report &r = r_;
    r.saveFont();
    r.setFont(f.Nome, f.Punti);
    // The width of the digit 0 stands for the face; 1.85 mm is returned as 185.
    const double w = r.textWidth(QStringLiteral("0"));
    r.restoreFont();
    return int(std::lround(w * kCentesimi));
}

void PaginaReport::ImpostaFonte(const FontePagina &fonte)
{
    // A new face or size takes the face's own width, as does a width of 0.
    const bool nuova = fonte.Nome != fonte_.Nome || fonte.Punti != fonte_.Punti || fonte.Larghezza == 0;
    // A width passed together with a new name or size is replaced by the natural one. To set a
    // custom width, call again with the same name and size.
    fonte_ = fonte;
    if (nuova)
        fonte_.Larghezza = larghezzaNaturale(fonte_);
}

void PaginaReport::Scrivi(double x, double y, const QString &testo)
{
    const int naturale = larghezzaNaturale(fonte_);
    // Per cent of the natural width: 150 against 200 gives 75. A natural width of 0 falls back to
    // 100 and avoids the division.
    const double stretch = naturale > 0 ? 100.0 * fonte_.Larghezza / naturale : 100;
    r_.saveFont();
    r_.setFont(fonte_.Nome, fonte_.Punti * cy_);
    r_.setFontColor(ColoreQt(ColoreEffettivo()));
    const QPointF p = mm(x, y);
    // The size already carries cy_, which scales widths too; dividing by it leaves just cx_ across
    // the text.
    r_.printTurned(testo, p.x(), p.y(), fonte_.Rotazione, stretch * cx_ / cy_);
    r_.restoreFont();
}

void StampaPaginaDisegno(Bersaglio &b, report::Report &r, const ParametriStampa &p, const FoglioStampa &f,
                         const AvanzamentoStampa &avanzamento)
{
    StatoVista &v = b.Ctx.Vista;
    const StatoVista salvata = v;
    double e1, n1, e2, n2;
    switch (p.Area) {
    case AreaStampa::Estensione:
        e1 = v.EstensioneDisegno.MinEst, n1 = v.EstensioneDisegno.MinNord;
        e2 = v.EstensioneDisegno.MaxEst, n2 = v.EstensioneDisegno.MaxNord;
        break;
    case AreaStampa::Visualizza:
        e1 = v.MinimoEstVista, n1 = v.MinimoNordVista;
        // The far corner is converted from pixels while v still holds the screen view, so this
        // must come before ImpostaVistaStampa.
        e2 = v.SchermoXAEst(p.LarghezzaVista - 1), n2 = v.SchermoYANord(0);
        break;
    default: e1 = p.xf1, n1 = p.yf1, e2 = p.xf2, n2 = p.yf2; break;
    }
    const double scala = ScalaStampa(p.Adatta, p.Rapporto, e2 - e1, n2 - n1, f);
    // The minima let a window be given by any two opposite corners.
    ImpostaVistaStampa(v, scala, std::min(e1, e2), std::min(n1, n2), f, p.OrX, p.OrY);
    PaginaReport pagina(r, p.CorrezX, p.CorrezY);
    // Puts back the five fields ImpostaVistaStampa changes, also when the drawing throws. Any
    // further field changed there must be added here.
    struct Ripristino {
        StatoVista &v;
        const StatoVista &s;
        ~Ripristino()
        {
            v.ScalaVista = s.ScalaVista, v.AltezzaCanvas = s.AltezzaCanvas, v.LarghezzaCanvas = s.LarghezzaCanvas;
            v.MinimoEstVista = s.MinimoEstVista, v.MinimoNordVista = s.MinimoNordVista;
        }
    } ripristino{v, salvata};
    // the pictures that show under the drawing print under it, where the view puts them
    if (p.Immagini)
        for (const InfoImmagini &i : p.Immagini->Lista)
            if (!i.NomeFile.isEmpty() && !i.Congelato && !i.MultiImg.isNull()) {
                const QRect r = RettangoloImmagine(v, i);
                // QRect::right() and bottom() are the last cell inside: left 10 with width 5 gives
                // 14, so 1 is added to reach the edge at 15.
                pagina.Figura(i.MultiImg, r.left(), r.top(), r.right() + 1, r.bottom() + 1);
            }
    StampaDisegnoSuReport(b, pagina, p.DimLinee, avanzamento);
}

void StampaDisegnoSuPdf(Bersaglio &b, const ParametriStampa &p, QPageSize::PageSizeId carta, bool orizzontale,
                        const QString &file, const AvanzamentoStampa &avanzamento)
{
    report::ReportSystem rs;
    rs.paper = carta;
    rs.orientation = orizzontale ? report::Orientation::Landscape : report::Orientation::Portrait;
    rs.margin = 0;
    rs.title = QStringLiteral("Quovara CAD");
    rs.onPrint = [&](report::Report &r) {
        // A PDF page has no unprintable margins.
        const FoglioStampa foglio{r.pageWidth() * 10, r.pageHeight() * 10, 0, 0, 0, 0};
        StampaPaginaDisegno(b, r, p, foglio, avanzamento);
    };
    rs.execute(file);
}

}  // namespace cad
