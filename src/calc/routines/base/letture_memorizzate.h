#pragma once
// Values the element routines read for every element of a recalculation and that the
// recalculation itself does not change: the temperature of a room's zone, the exposure
// coefficient of an orientation, the row of a structure code, the legal regime and the
// monthly outdoor temperatures of DATI. The recalculation of a whole
// project keeps one for its run; a routine called without one reads the tables each time.

#include "calc/routines/envelope/temperature_confine.h"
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
    // As locate on CODICE: searched once per code, then the row is reached by its bookmark.
    // The run adds and removes no rows of the table.
    bool vaiAlCodice(db::Table &tabella, const QString &codice);
    // DeterminaRegimeLegislativo at the DATAAPPLICAZIONE of the run's DATI row.
    int regimeLegislativo(db::Table &dati);
    // GLASER_TEMPEXT_GEN .. _DIC of the run's DATI row.
    const ValoriMensili &temperatureEsterne(db::Table &dati);

private:
    QHash<qint64, std::optional<double>> temperature_;
    QHash<QString, double> coefficienti_;
    QHash<const db::Table *, QHash<QString, db::Bookmark>> righe_;  // an invalid bookmark: no row
    std::optional<int> regime_;
    std::optional<ValoriMensili> temperatureEsterne_;
};

// The memorized value when `letture` is given, else read from the table.
std::optional<double> TemperaturaZonaDelVano(LettureMemorizzate *letture, db::Table &edificio, qint64 idVano);
double CoefficienteOrientamento(LettureMemorizzate *letture, const QString &orientamento, db::Table *tabella);
int RegimeLegislativo(LettureMemorizzate *letture, db::Table &dati);
ValoriMensili TemperatureEsterneMensili(LettureMemorizzate *letture, db::Table &dati);
