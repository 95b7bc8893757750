/*
 * Draws a column chart and wraps it in a widget. One geometry routine turns a rectangle, the
 * column list and a row height into the plot area, the axis top and the bars. The free drawing
 * function uses it with any painter, and the widget uses it again to find the column under the
 * mouse. Painting and hit testing agree because both start from the widget's rectangle shrunk by
 * the same 6 pixels. A press on a column emits its index, and a tooltip request goes through the
 * same lookup to the hint text.
 */
#include "shell/grafico_colonne.h"

#include "common/number_text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

const QColor kColoreColonna(70, 110, 170), kColoreGriglia(215, 215, 215);

// The plot area inside the chart's rectangle and the columns' rectangles in it.
struct Geometria {
    QRectF piano;
    QList<QRectF> colonne;
    double massimo = 1;
};

// A round top for the value axis: 1, 2 or 5 times a power of ten, at or above the value.
double MassimoAsse(double valore)
{
    // Written as a negated comparison so that NaN lands here too, along with zero and negative
    // values. That keeps them out of log10 and gives Calcola a divisor above zero.
    if (!(valore > 0))
        return 1;
    // For 37 the logarithm is about 1.57, its floor 1 and the power 10; 10 and 20 fall short, so
    // the top is 50.
    const double potenza = std::pow(10, std::floor(std::log10(valore)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * potenza >= valore)
            return m * potenza;
    return 10 * potenza;
}

Geometria Calcola(const QRectF &area, const QList<ColonnaGraficoDispersioni> &colonne, double altezzaRiga)
{
    Geometria g;
    // With a row of 16 pixels, 72 are kept free on the left for the labels and the rotated title,
    // and 72 below for the captions.
    const double sinistra = 9 * altezzaRiga / 2, sotto = 4.5 * altezzaRiga;
    g.piano = QRectF(area.left() + sinistra, area.top() + altezzaRiga, area.width() - sinistra - altezzaRiga,
                     area.height() - sotto - altezzaRiga);
    double massimo = 0;
    for (const ColonnaGraficoDispersioni &c : colonne)
        massimo = std::max(massimo, c.valore);
    g.massimo = MassimoAsse(massimo);
    if (colonne.isEmpty() || g.piano.width() <= 0 || g.piano.height() <= 0)
        return g;
    const double passo = g.piano.width() / colonne.size();
    for (int i = 0; i < colonne.size(); ++i) {
        // The axis starts at zero, so a negative value gets a column of no height instead of one
        // hanging below the axis.
        const double h = g.piano.height() * std::max(0.0, colonne[i].valore) / g.massimo;
        // A fifth of each slot stays free on both sides: with slots of 100 pixels, column 2 starts
        // at 220 and is 60 wide.
        g.colonne.append(QRectF(g.piano.left() + passo * (i + 0.2), g.piano.bottom() - h, passo * 0.6, h));
    }
    return g;
}

} // namespace

void DisegnaGraficoColonne(QPainter &p, const QRectF &area, const QList<ColonnaGraficoDispersioni> &colonne)
{
    p.save();
    const double riga = p.fontMetrics().height();
    const Geometria g = Calcola(area, colonne, riga);
    // value axis: five steps with their grid lines
    p.setPen(kColoreGriglia);
    for (int i = 0; i <= 5; ++i) {
        const double y = g.piano.bottom() - g.piano.height() * i / 5;
        p.setPen(i == 0 ? QPen(Qt::black) : QPen(kColoreGriglia));
        p.drawLine(QPointF(g.piano.left(), y), QPointF(g.piano.right(), y));
        p.setPen(Qt::black);
        // Below a top of 5 the steps are fractions, such as 0.4 for a top of 2, and need decimals;
        // from 5 up they are whole numbers.
        p.drawText(QRectF(area.left(), y - riga / 2, g.piano.left() - area.left() - riga / 3, riga),
                   Qt::AlignRight | Qt::AlignVCenter, FormattaNumero(g.massimo * i / 5, g.massimo < 5 ? 2 : 0));
    }
    p.drawLine(g.piano.bottomLeft(), g.piano.topLeft());
    p.save();
    // The origin moves to the middle of the axis before the turn, so the text rectangle is centred
    // on it and takes the plot's height as its width.
    p.translate(area.left() + riga / 2, g.piano.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-g.piano.height() / 2, -riga / 2, g.piano.height(), riga), Qt::AlignCenter, QStringLiteral("HTr [W/K]"));
    p.restore();
    if (colonne.isEmpty()) {
        p.drawText(g.piano, Qt::AlignCenter, QStringLiteral("Nessun elemento disperdente"));
        p.restore();
        return;
    }
    const double passo = g.piano.width() / colonne.size();
    for (int i = 0; i < colonne.size(); ++i) {
        p.fillRect(g.colonne[i], kColoreColonna);
        p.setPen(Qt::black);
        p.drawRect(g.colonne[i]);
        // the caption under the column: its name, then its value, on two lines
        const QRectF sotto(g.piano.left() + passo * i, g.piano.bottom() + riga / 4, passo, 4 * riga);
        const QString nome = p.fontMetrics().elidedText(colonne[i].etichetta, Qt::ElideRight, int(passo - 2));
        p.drawText(QRectF(sotto.left(), sotto.top(), sotto.width(), riga), Qt::AlignHCenter | Qt::AlignTop, nome);
        p.drawText(QRectF(sotto.left(), sotto.top() + riga, sotto.width(), riga), Qt::AlignHCenter | Qt::AlignTop,
                   FormattaNumero(colonne[i].valore, 2) + QStringLiteral(" W/K"));
    }
    p.restore();
}

GraficoColonne::GraficoColonne(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(520, 300);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette bianco = palette();
    bianco.setColor(QPalette::Window, Qt::white);
    setPalette(bianco);
}

void GraficoColonne::setColonne(const QList<ColonnaGraficoDispersioni> &colonne)
{
    colonne_ = colonne;
    update();
}

// Tests whole slots over the full plot height, not the drawn bars, so a column of value zero can
// still be hit. The captions lie outside and give -1.
int GraficoColonne::colonnaIn(const QPoint &punto) const
{
    const Geometria g = Calcola(QRectF(rect()).adjusted(6, 6, -6, -6), colonne_, fontMetrics().height());
    const double passo = colonne_.isEmpty() ? 0 : g.piano.width() / colonne_.size();
    for (int i = 0; i < colonne_.size(); ++i)
        if (QRectF(g.piano.left() + passo * i, g.piano.top(), passo, g.piano.height()).contains(punto))
            return i;
    return -1;
}

QString GraficoColonne::suggerimento(int colonna) const
{
    if (colonna < 0 || colonna >= colonne_.size())
        return {};
    return (QStringLiteral("HTr ") + colonne_[colonna].etichetta + QLatin1Char(' ')).toUpper();
}

void GraficoColonne::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DisegnaGraficoColonne(p, QRectF(rect()).adjusted(6, 6, -6, -6), colonne_);
}

void GraficoColonne::mousePressEvent(QMouseEvent *event)
{
    const int i = colonnaIn(event->position().toPoint());
    if (i >= 0)
        emit colonnaPremuta(i);
    QWidget::mousePressEvent(event);
}

bool GraficoColonne::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *aiuto = static_cast<QHelpEvent *>(event);
        const QString testo = suggerimento(colonnaIn(aiuto->pos()));
        if (testo.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(aiuto->globalPos(), testo, this);
        return true;
    }
    return QWidget::event(event);
}
