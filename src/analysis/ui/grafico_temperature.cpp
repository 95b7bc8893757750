/*
 * Paints a 24-hour temperature curve with its axes, grid and markers, on a widget or into an
 * image. DisegnaGraficoTemperature does all the painting: CalcolaScala fits the scale to the
 * profile and Punto turns an hour and a temperature into a position. The widget's setters only
 * store a value and ask for a repaint, so the scale is worked out again at each paint. puntoOra
 * repeats the margin and line height used in painting, and the two must stay equal for its answer
 * to match the drawn marker.
 */
#include "analysis/ui/grafico_temperature.h"

#include "common/number_text.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

const QColor kRiscaldamento(200, 60, 40), kRaffrescamento(40, 110, 200), kGrigliaTemperature(215, 215, 215);
constexpr double kSpessoreLinea = 6, kLatoMarcatore = 14;

// The plot area and the temperature scale: whole degrees, a little room above and below.
struct Scala {
    QRectF piano;
    double minimo = 0, massimo = 1, passo = 1;
};

Scala CalcolaScala(const QRectF &area, const OreProfilo &ore, double riga)
{
    Scala s;
    const auto [lo, hi] = std::minmax_element(ore.begin(), ore.end());
    // The two degrees of room also keep the span at 4 or more, so a flat profile never makes Punto
    // divide by zero. Hours between 5 and 26.2 give 3 to 29, a span of 26 and a step of 5, and the
    // rounding below widens the scale to 0 to 30.
    double minimo = std::floor(*lo) - 2, massimo = std::ceil(*hi) + 2;
    const double ampiezza = massimo - minimo;
    s.passo = ampiezza <= 10 ? 1 : ampiezza <= 20 ? 2 : ampiezza <= 50 ? 5 : 10;
    s.minimo = std::floor(minimo / s.passo) * s.passo;
    s.massimo = std::ceil(massimo / s.passo) * s.passo;
    // Margins are counted in text lines: five on the left for the title and degrees, three below
    // for the hours and their title.
    const double sinistra = 5 * riga, sotto = 3 * riga;
    s.piano = QRectF(area.left() + sinistra, area.top() + riga, area.width() - sinistra - riga,
                     area.height() - sotto - riga);
    return s;
}

QPointF Punto(const Scala &s, int ora, double t)
{
    // Each hour owns a 24th of the width and is drawn at its middle, so hour 1 lies at 1/48 and
    // hour 24 at 47/48.
    const double x = s.piano.left() + s.piano.width() * (ora - 0.5) / 24;
    const double y = s.piano.bottom() - s.piano.height() * (t - s.minimo) / (s.massimo - s.minimo);
    return {x, y};
}

} // namespace

void DisegnaGraficoTemperature(QPainter &p, const QRectF &area, const OreProfilo &ore, bool raffrescamento)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double riga = p.fontMetrics().height();
    const Scala s = CalcolaScala(area, ore, riga);
    // An area smaller than its margins leaves no plot; the restore balances the save above.
    if (s.piano.width() <= 0 || s.piano.height() <= 0) {
        p.restore();
        return;
    }
    // The small tolerance keeps rounding in the sum from dropping the top line.
    for (double t = s.minimo; t <= s.massimo + 1e-9; t += s.passo) {
        const double y = Punto(s, 1, t).y();
        p.setPen(t == s.minimo ? QPen(Qt::black) : QPen(kGrigliaTemperature));
        p.drawLine(QPointF(s.piano.left(), y), QPointF(s.piano.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), y - riga / 2, s.piano.left() - area.left() - riga / 3, riga),
                   Qt::AlignRight | Qt::AlignVCenter, FormattaNumero(t, 0));
    }
    p.drawLine(s.piano.bottomLeft(), s.piano.topLeft());
    for (int ora = 1; ora <= 24; ++ora) {
        const double x = Punto(s, ora, s.minimo).x();
        p.drawText(QRectF(x - riga, s.piano.bottom() + riga / 4, 2 * riga, riga), Qt::AlignCenter, QString::number(ora));
    }
    p.drawText(QRectF(s.piano.left(), s.piano.bottom() + 1.5 * riga, s.piano.width(), riga), Qt::AlignCenter,
               QStringLiteral("Ore"));
    // The origin moves to the middle of the left edge and turns, so the rectangle's width runs
    // along the plot's height. The inner restore ends the rotation before the curve is drawn.
    p.save();
    p.translate(area.left() + riga / 2, s.piano.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-s.piano.height() / 2, -riga / 2, s.piano.height(), riga), Qt::AlignCenter,
               QStringLiteral("Temperatura"));
    p.restore();

    const QColor colore = raffrescamento ? kRaffrescamento : kRiscaldamento;
    QPainterPath linea;
    for (int ora = 1; ora <= 24; ++ora) {
        const QPointF q = Punto(s, ora, ore[size_t(ora - 1)]);
        ora == 1 ? linea.moveTo(q) : linea.lineTo(q);
    }
    p.setPen(QPen(colore, kSpessoreLinea, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(linea);
    // Markers come after the line so that they cover it; drawEllipse takes radii, hence half of
    // kLatoMarcatore.
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(colore);
    for (int ora = 1; ora <= 24; ++ora)
        p.drawEllipse(Punto(s, ora, ore[size_t(ora - 1)]), kLatoMarcatore / 2, kLatoMarcatore / 2);
    p.restore();
}

QImage ImmagineGraficoTemperature(const OreProfilo &ore, bool raffrescamento, int larghezza, int altezza)
{
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before painting.
    img.fill(Qt::white);
    QPainter p(&img);
    DisegnaGraficoTemperature(p, QRectF(img.rect()).adjusted(6, 6, -6, -6), ore, raffrescamento);
    return img;
}

GraficoTemperature::GraficoTemperature(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(600, 260);
    setAutoFillBackground(true);
    QPalette bianco = palette();
    bianco.setColor(QPalette::Window, Qt::white);
    setPalette(bianco);
}

void GraficoTemperature::setOre(const OreProfilo &ore)
{
    ore_ = ore;
    update();
}

void GraficoTemperature::setOra(int ora, double temperatura)
{
    // An hour outside 1 to 24 is ignored, as it would index outside the profile.
    if (ora < 1 || ora > 24)
        return;
    ore_[size_t(ora - 1)] = temperatura;
    update();
}

void GraficoTemperature::setRaffrescamento(bool on)
{
    raffrescamento_ = on;
    update();
}

QPointF GraficoTemperature::puntoOra(int ora) const
{
    const Scala s = CalcolaScala(QRectF(rect()).adjusted(6, 6, -6, -6), ore_, fontMetrics().height());
    return Punto(s, ora, ore_[size_t(std::clamp(ora, 1, 24) - 1)]);
}

void GraficoTemperature::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    DisegnaGraficoTemperature(p, QRectF(rect()).adjusted(6, 6, -6, -6), ore_, raffrescamento_);
}
