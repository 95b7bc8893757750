/*
 * Draws column charts and pies with QPainter and finds the item under a point. Colonne and Cerchio
 * work out the layout from the area and the values, and both the drawing and the search start from
 * them, so a change of layout must be made there to reach both. ImmagineGrafico paints a chart on
 * an image of its own through DisegnaGrafico.
 */
#include "common/drawing/grafici.h"

#include "common/number_text.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

const QColor kColoreColonna(70, 110, 170), kColoreNegativo(190, 80, 70), kColoreGriglia(215, 215, 215);
const QColor kColoriFette[] = {{70, 110, 170},  {220, 130, 50},  {100, 160, 80}, {190, 80, 70},
                               {140, 100, 170}, {90, 170, 190},  {200, 170, 60}, {150, 150, 150},
                               {170, 110, 90},  {110, 130, 60}};

// A round top for the value axis: 1, 2 or 5 times a power of ten, at or above the value.
double MassimoAsse(double valore)
{
    // Written as a negation so that NaN also ends here; the logarithm below needs a positive
    // number.
    if (!(valore > 0))
        return 0;
    // For 37 the power is 10 and the candidates are 10, 20, 50 and 100: the first one not below
    // the value is 50.
    const double potenza = std::pow(10, std::floor(std::log10(valore)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * potenza >= valore)
            return m * potenza;
    return 10 * potenza;
}

// The plot area inside the chart's rectangle, the value range and the columns' rectangles.
struct Geometria {
    QRectF piano;
    QList<QRectF> colonne;
    double massimo = 1, minimo = 0;
    // Puts minimo on the bottom edge and massimo on the top one, as painter coordinates grow
    // downwards. The range must not be zero, which Colonne sees to.
    double y(double v) const { return piano.bottom() - piano.height() * (v - minimo) / (massimo - minimo); }
};

// Lays out the column chart. The margins are multiples of the line height `riga`, so the same area
// gives a smaller plot with a larger font.
Geometria Colonne(const QRectF &area, const QList<ColonnaGrafico> &colonne, double riga, bool titoloCategorie)
{
    Geometria g;
    // With a line of 12 the left margin is 54 and the lower one 54, or 66 when a category title
    // needs its own line.
    const double sinistra = 9 * riga / 2, sotto = (titoloCategorie ? 5.5 : 4.5) * riga;
    g.piano = QRectF(area.left() + sinistra, area.top() + riga, area.width() - sinistra - riga, area.height() - sotto - riga);
    // Both start from 0, so the axis includes zero even when all the values lie on one side of it.
    double alto = 0, basso = 0;
    for (const ColonnaGrafico &c : colonne) {
        alto = std::max(alto, c.valore);
        basso = std::min(basso, c.valore);
    }
    g.massimo = MassimoAsse(alto);
    // Each side is rounded on its own: values 37 and -3 give an axis from -5 to 50.
    g.minimo = -MassimoAsse(-basso);
    // With no columns, or only zeros, the range would be 0 and y() would divide by it.
    if (g.massimo - g.minimo <= 0)
        g.massimo = 1;
    if (colonne.isEmpty() || g.piano.width() <= 0 || g.piano.height() <= 0)
        return g;
    const double passo = g.piano.width() / colonne.size();
    for (int i = 0; i < colonne.size(); ++i) {
        const double y0 = g.y(0), y1 = g.y(colonne[i].valore);
        // A column takes the middle 60 % of its step: with three columns on a width of 300 the
        // second goes from 120 to 180. A negative value hangs below the zero line, so the top is
        // the smaller y and the height an absolute value.
        g.colonne.append(QRectF(g.piano.left() + passo * (i + 0.2), std::min(y0, y1), passo * 0.6, std::abs(y1 - y0)));
    }
    return g;
}

struct Torta {
    QRectF cerchio, legenda;
    double totale = 0;
};

Torta Cerchio(const QRectF &area, const QList<ColonnaGrafico> &fette)
{
    Torta t;
    // Negative values count as 0 here, in the slices and in the search, so the shares add up to
    // the whole.
    for (const ColonnaGrafico &f : fette)
        t.totale += std::max(0.0, f.valore);
    // The circle takes at most 45 % of the width and leaves the rest to the legend: an area of 400
    // by 150 gives a side of 142. A very small area gives 0, not a negative side.
    const double lato = std::max(0.0, std::min(area.height(), area.width() * 0.45) - 8);
    t.cerchio = QRectF(area.left() + 4, area.center().y() - lato / 2, lato, lato);
    t.legenda = QRectF(t.cerchio.right() + 12, area.top() + 4, area.right() - t.cerchio.right() - 16, area.height() - 8);
    return t;
}

void DisegnaColonne(QPainter &p, const QRectF &area, const QList<ColonnaGrafico> &colonne, const OpzioniGrafico &o)
{
    const double riga = p.fontMetrics().height();
    const Geometria g = Colonne(area, colonne, riga, !o.titoloCategorie.isEmpty());
    const double larghezza = g.massimo - g.minimo;
    // The labels are a fifth of the range apart; under 5 that is less than 1, and whole numbers
    // would repeat.
    const int decimaliAsse = larghezza < 5 ? 2 : 0;
    // value axis: five steps with their grid lines, 0 in black
    for (int i = 0; i <= 5; ++i) {
        const double v = g.minimo + larghezza * i / 5, y = g.y(v);
        // The value comes from a division and may miss zero by a rounding error, so the tolerance
        // follows the size of the range.
        p.setPen(std::abs(v) < larghezza * 1e-9 ? QPen(Qt::black) : QPen(kColoreGriglia));
        p.drawLine(QPointF(g.piano.left(), y), QPointF(g.piano.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), y - riga / 2, g.piano.left() - area.left() - riga / 3, riga),
                   Qt::AlignRight | Qt::AlignVCenter, FormattaNumero(v, decimaliAsse));
    }
    p.drawLine(g.piano.bottomLeft(), g.piano.topLeft());
    p.save();
    // The origin moves to the middle of the axis and the painter turns, so the title reads
    // upwards. In the turned coordinates the width of the text rectangle is the height of the
    // plot.
    p.translate(area.left() + riga / 2, g.piano.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-g.piano.height() / 2, -riga / 2, g.piano.height(), riga), Qt::AlignCenter, o.titoloAsse);
    p.restore();
    if (!o.titoloCategorie.isEmpty())
        p.drawText(QRectF(g.piano.left(), area.bottom() - riga, g.piano.width(), riga), Qt::AlignCenter, o.titoloCategorie);
    // The axis and the titles are already drawn, so an empty chart keeps its frame; leaving here
    // also avoids a division by zero columns.
    if (colonne.isEmpty()) {
        p.drawText(g.piano, Qt::AlignCenter, o.vuoto);
        return;
    }
    const double passo = g.piano.width() / colonne.size();
    for (int i = 0; i < colonne.size(); ++i) {
        p.fillRect(g.colonne[i], colonne[i].valore < 0 ? kColoreNegativo : kColoreColonna);
        p.setPen(Qt::black);
        p.drawRect(g.colonne[i]);
        // the caption under the plot: its name, then its value, on two lines
        const QRectF sotto(g.piano.left() + passo * i, g.piano.bottom() + riga / 4, passo, 4 * riga);
        const auto scrivi = [&](int n, const QString &testo) {
            // A long text is shortened to its own step, so that it does not run into the next
            // caption.
            p.drawText(QRectF(sotto.left(), sotto.top() + n * riga, sotto.width(), riga), Qt::AlignHCenter | Qt::AlignTop,
                       p.fontMetrics().elidedText(testo, Qt::ElideRight, int(passo - 2)));
        };
        scrivi(0, colonne[i].etichetta);
        scrivi(1, FormattaNumero(colonne[i].valore, o.decimali) + o.unita);
    }
}

// Draws slices and legend in one pass, so that a slice and its legend square share the same
// colour.
void DisegnaTorta(QPainter &p, const QRectF &area, const QList<ColonnaGrafico> &fette, const OpzioniGrafico &o)
{
    const Torta t = Cerchio(area, fette);
    const double riga = p.fontMetrics().height();
    p.setPen(Qt::black);
    // Without a positive value there are no shares to compute, and the division by the total below
    // could not be done.
    if (!(t.totale > 0)) {
        p.drawEllipse(t.cerchio);
        p.drawText(t.cerchio, Qt::AlignCenter | Qt::TextWordWrap, o.vuoto);
        return;
    }
    // Qt counts angles from three o'clock, counterclockwise, so 90 is the top of the circle.
    double inizio = 90, y = t.legenda.top();
    for (int i = 0; i < fette.size(); ++i) {
        const double quota = std::max(0.0, fette[i].valore) / t.totale;
        // The colours start again after ten: the eleventh slice has the colour of the first.
        const QColor colore = kColoriFette[i % std::size(kColoriFette)];
        p.setBrush(colore);
        // drawPie wants sixteenths of a degree, and a negative span runs clockwise. A first slice
        // of 25 % starts at 1440 and spans -1440, from the top to three o'clock.
        p.drawPie(t.cerchio, int(std::lround(inizio * 16)), -int(std::lround(quota * 360 * 16)));
        inizio -= quota * 360;
        // the legend: its colour, caption, value and share; the figures on a line of their own
        // when the whole does not fit
        const QString cifre = FormattaNumero(fette[i].valore, o.decimali) + o.unita + QStringLiteral(" (")
                              + FormattaNumero(quota * 100, 1) + QStringLiteral(" %)");
        const QString intera = fette[i].etichetta + QStringLiteral(": ") + cifre;
        const double larghezza = t.legenda.width() - riga;
        const bool dueRighe = p.fontMetrics().horizontalAdvance(intera) > int(larghezza) - 2;
        const double altezza = dueRighe ? 2 * riga : riga;
        // An entry without room is left out while its slice stays drawn. The loop goes on because
        // the next slices must still be painted, and a later entry of one line may fit where one
        // of two did not.
        if (y + altezza > t.legenda.bottom())
            continue;
        p.fillRect(QRectF(t.legenda.left(), y + riga * 0.15, riga * 0.7, riga * 0.7), colore);
        const auto scrivi = [&](double alto, const QString &testo) {
            p.drawText(QRectF(t.legenda.left() + riga, alto, larghezza, riga), Qt::AlignLeft | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(testo, Qt::ElideRight, int(larghezza)));
        };
        if (dueRighe) {
            scrivi(y, fette[i].etichetta);
            scrivi(y + riga, cifre);
        } else {
            scrivi(y, intera);
        }
        y += altezza + riga * 0.3;
    }
    p.setBrush(Qt::NoBrush);
}

} // namespace

void DisegnaGrafico(QPainter &p, const QRectF &area, TipoGrafico tipo, const QList<ColonnaGrafico> &colonne,
                    const OpzioniGrafico &opzioni)
{
    // The drawing functions change pen and brush freely; the caller gets its painter back as it
    // was.
    p.save();
    if (tipo == TipoGrafico::Colonne)
        DisegnaColonne(p, area, colonne, opzioni);
    else
        DisegnaTorta(p, area, colonne, opzioni);
    p.restore();
}

// Gives the index of the column or slice at the point, or -1. For columns `riga` must be the line
// height of the font the chart was drawn with, because the margins depend on it.
int ElementoGraficoIn(const QRectF &area, TipoGrafico tipo, const QList<ColonnaGrafico> &colonne, double riga,
                      const QPointF &punto)
{
    if (tipo == TipoGrafico::Colonne) {
        const Geometria g = Colonne(area, colonne, riga, false);
        const double passo = colonne.isEmpty() ? 0 : g.piano.width() / colonne.size();
        // The whole step counts over the full height of the plot, so a column of value 0 can be
        // found too.
        for (int i = 0; i < colonne.size(); ++i)
            if (QRectF(g.piano.left() + passo * i, g.piano.top(), passo, g.piano.height()).contains(punto))
                return i;
        return -1;
    }
    const Torta t = Cerchio(area, colonne);
    const QPointF d = punto - t.cerchio.center();
    if (!(t.totale > 0) || std::hypot(d.x(), d.y()) > t.cerchio.width() / 2)
        return -1;
    // clockwise from the top, as the slices are drawn
    double angolo = 90 - qRadiansToDegrees(std::atan2(-d.y(), d.x()));
    // The difference above lies between -90 and 270, and adding 360 before the remainder brings it
    // to 0 or more. A point straight left of the centre has atan2 180, so -90 becomes 270: three
    // quarters of a turn clockwise.
    angolo = std::fmod(angolo + 360, 360);
    double fine = 0;
    for (int i = 0; i < colonne.size(); ++i) {
        // Here `fine` is the angle where the slice ends: shares of 25 % and 75 % end at 90 and
        // 360, so an angle of 100 gives index 1. A slice of zero share does not move the end and
        // is never returned.
        fine += std::max(0.0, colonne[i].valore) / t.totale * 360;
        if (angolo < fine)
            return i;
    }
    // Rounding can leave the last end just under 360, and an angle beyond it belongs to no slice.
    return -1;
}

QImage ImmagineGrafico(const QSize &dimensione, TipoGrafico tipo, const QList<ColonnaGrafico> &colonne,
                       const OpzioniGrafico &opzioni, const QString &titolo)
{
    QImage immagine(dimensione, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    QFont carattere(QStringLiteral("Arial"), 9);
    p.setFont(carattere);
    QRectF area = QRectF(QPointF(0, 0), QSizeF(dimensione)).adjusted(6, 6, -6, -6);
    if (!titolo.isEmpty()) {
        QFont grassetto = carattere;
        grassetto.setBold(true);
        p.setFont(grassetto);
        // Measured while the bold font is set, for the title line; the plain font must be back
        // before the chart is drawn, as its margins come from the painter's current font.
        const double riga = p.fontMetrics().height();
        p.drawText(QRectF(area.left(), area.top(), area.width(), riga), Qt::AlignHCenter, titolo);
        // The title takes one and a half lines off the top, and the chart gets what remains.
        area.setTop(area.top() + riga * 1.5);
        p.setFont(carattere);
    }
    DisegnaGrafico(p, area, tipo, colonne, opzioni);
    return immagine;
}
