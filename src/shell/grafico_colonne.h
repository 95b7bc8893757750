#pragma once
// A column chart of the heat-loss coefficients: one column per category or structure, its
// caption and value under it, drawn alike on the screen and on a printed page.

#include "shell/grafico_dispersioni.h"

#include <QRectF>
#include <QWidget>

class QPainter;

// Draws the columns in the rectangle; an empty list draws the axes and the text that says so.
void DisegnaGraficoColonne(QPainter &p, const QRectF &area, const QList<ColonnaGraficoDispersioni> &colonne);

class GraficoColonne : public QWidget {
    Q_OBJECT
public:
    explicit GraficoColonne(QWidget *parent = nullptr);

    void setColonne(const QList<ColonnaGraficoDispersioni> &colonne);
    const QList<ColonnaGraficoDispersioni> &colonne() const { return colonne_; }
    int colonnaIn(const QPoint &punto) const;  // -1 outside every column
    QString suggerimento(int colonna) const;   // the hint of a column: "HTR " and its name

signals:
    void colonnaPremuta(int colonna);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    QList<ColonnaGraficoDispersioni> colonne_;
};
