#pragma once
// The line chart of an hourly indoor-temperature profile: the 24 hours along the bottom
// ("Ore"), the temperatures up the side ("Temperatura"), a thick line with round markers in the
// colour of the service, drawn alike on the screen and into the report's picture.

#include "analysis/diagnosis/profili_diagnosi.h"

#include <QImage>
#include <QRectF>
#include <QWidget>

class QPainter;

void DisegnaGraficoTemperature(QPainter &p, const QRectF &area, const OreProfilo &ore, bool raffrescamento);
// The chart alone, white behind it, as the report places it.
QImage ImmagineGraficoTemperature(const OreProfilo &ore, bool raffrescamento, int larghezza, int altezza);

class GraficoTemperature : public QWidget {
    Q_OBJECT
public:
    explicit GraficoTemperature(QWidget *parent = nullptr);

    void setOre(const OreProfilo &ore);
    void setOra(int ora, double temperatura);  // ora 1..24; the other points stay
    const OreProfilo &ore() const { return ore_; }
    void setRaffrescamento(bool on);
    bool raffrescamento() const { return raffrescamento_; }
    QPointF puntoOra(int ora) const;  // where hour 1..24 is drawn

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    OreProfilo ore_{};
    bool raffrescamento_ = false;
};
