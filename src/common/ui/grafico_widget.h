#pragma once
// A column chart or a pie on the screen: a hint over each column or slice, a press on one
// reported (a drill-down), and its picture for the prints.

#include "common/drawing/grafici.h"

#include <QWidget>
#include <functional>

class GraficoWidget : public QWidget {
    Q_OBJECT
public:
    explicit GraficoWidget(QWidget *parent = nullptr, TipoGrafico tipo = TipoGrafico::Colonne);

    void setTipo(TipoGrafico tipo);
    TipoGrafico tipo() const { return tipo_; }
    void setOpzioni(const OpzioniGrafico &opzioni);
    const OpzioniGrafico &opzioni() const { return opzioni_; }
    void setColonne(const QList<ColonnaGrafico> &colonne);
    const QList<ColonnaGrafico> &colonne() const { return colonne_; }
    // The hint of a column from the column; none when not given.
    void setSuggerimento(std::function<QString(const ColonnaGrafico &)> testo) { testoSuggerimento_ = std::move(testo); }

    int colonnaIn(const QPoint &punto) const;  // -1 outside every column or slice
    QString suggerimento(int colonna) const;
    // The chart drawn at the size given, as a picture.
    QImage immagine(const QSize &dimensione, const QString &titolo = {}) const;

signals:
    void colonnaPremuta(int colonna);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRectF area() const { return QRectF(rect()).adjusted(6, 6, -6, -6); }
    TipoGrafico tipo_;
    OpzioniGrafico opzioni_;
    QList<ColonnaGrafico> colonne_;
    std::function<QString(const ColonnaGrafico &)> testoSuggerimento_;
};
