/*
 * Paints a chart from stored columns and options, and turns mouse positions back into column
 * indexes. The setters store their data and schedule a repaint; presses and tooltip requests both
 * go through colonnaIn, while pictures are drawn from the same data at a size of their own.
 */
#include "common/ui/grafico_widget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

GraficoWidget::GraficoWidget(QWidget *parent, TipoGrafico tipo) : QWidget(parent), tipo_(tipo)
{
    setMinimumSize(260, 200);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette bianco = palette();
    bianco.setColor(QPalette::Window, Qt::white);
    setPalette(bianco);
}

void GraficoWidget::setTipo(TipoGrafico tipo)
{
    tipo_ = tipo;
    update();
}

void GraficoWidget::setOpzioni(const OpzioniGrafico &opzioni)
{
    opzioni_ = opzioni;
    update();
}

void GraficoWidget::setColonne(const QList<ColonnaGrafico> &colonne)
{
    colonne_ = colonne;
    update();
}

int GraficoWidget::colonnaIn(const QPoint &punto) const
{
    // Must use the same area, type and columns as paintEvent, or hints and presses would land on
    // the wrong element.
    return ElementoGraficoIn(area(), tipo_, colonne_, fontMetrics().height(), punto);
}

QString GraficoWidget::suggerimento(int colonna) const
{
    // Takes the -1 of colonnaIn as it comes: no column, or no hint function, gives an empty text.
    if (colonna < 0 || colonna >= colonne_.size() || !testoSuggerimento_)
        return {};
    return testoSuggerimento_(colonne_[colonna]);
}

QImage GraficoWidget::immagine(const QSize &dimensione, const QString &titolo) const
{
    return ImmagineGrafico(dimensione, tipo_, colonne_, opzioni_, titolo);
}

void GraficoWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DisegnaGrafico(p, area(), tipo_, colonne_, opzioni_);
}

void GraficoWidget::mousePressEvent(QMouseEvent *event)
{
    const int i = colonnaIn(event->position().toPoint());
    if (i >= 0)
        emit colonnaPremuta(i);
    QWidget::mousePressEvent(event);
}

bool GraficoWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *aiuto = static_cast<QHelpEvent *>(event);
        const QString testo = suggerimento(colonnaIn(aiuto->pos()));
        if (testo.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(aiuto->globalPos(), testo, this);
        // Reported as handled even without a hint, so the base class does not process the request
        // again.
        return true;
    }
    return QWidget::event(event);
}
