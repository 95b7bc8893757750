#pragma once
// Values the element routines read for every element of a recalculation and that the
// recalculation itself does not change: the temperature of a room's zone, the exposure
// coefficient of an orientation, the row of a structure code. The recalculation of a whole
// project keeps one for its run; a routine called without one reads the tables each time.

#include "platform/db/table.h"

#include <QHash>
#include <QString>

#include <optional>

class LettureMemorizzate {
public:
    // As TemperaturaZonaDelVano, read once per room.
    std::optional<double> temperaturaZonaDelVano(db::Table &edificio, qint64 idVano);
    // As LeggiCoefficienteOrientamento on the run's one orientation table, read once per text.
    double coefficienteOrientamento(const QString &orientamento, db::Table *tabella);

private:
    QHash<qint64, std::optional<double>> temperature_;
    QHash<QString, double> coefficienti_;
};

// The memorized value when `letture` is given, else read from the table.
std::optional<double> TemperaturaZonaDelVano(LettureMemorizzate *letture, db::Table &edificio, qint64 idVano);
double CoefficienteOrientamento(LettureMemorizzate *letture, const QString &orientamento, db::Table *tabella);
