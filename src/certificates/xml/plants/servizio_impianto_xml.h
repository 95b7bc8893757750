#pragma once
// What the builders of one plant service of the calculation data share (generation, storage,
// air handling, solar, distribution, auxiliaries): the service they write (the plant, its
// EDIFICIO row, the key of its results and the flags of the writer) and the monthly results
// they read, in kWh and calendar order.

#include "calc/routines/base/mensili.h"
#include "certificates/xml/calculation_data/risultati_sottosistema.h"
#include "platform/db/table.h"

#include <QString>

// The item of the results of a plant as a whole.
inline constexpr qint64 kRisultatoImpianto = -2;

// One plant service as the writer hands it to its builders.
struct ServizioImpiantoXML {
    qint64 impianto;      // IDUNICO of the plant (EDIFICIO TIPO 10), -1 for a service handled zone by zone
    db::Table &edificio;  // EDIFICIO on the plant, or on the zone of a service handled zone by zone
    qint64 chiave;        // the building key of the results: -2 the plant, the writer's zone argument, or
                          // the zone of a service handled zone by zone
    bool perZona;         // hot water or cooling handled zone by zone
    bool combinato;       // the heating plant also produces the hot water
    char servizio;        // 'H' heating, 'W' hot water, 'C' cooling

    qint64 idEdificio() const { return edificio.field(QStringLiteral("IDUNICO")).asInteger(); }
    // The key of the results of hot water and cooling: the row's own when handled zone by zone.
    qint64 chiaveServizio() const { return perZona ? idEdificio() : chiave; }
    bool vero(const char *campo) const { return edificio.field(QLatin1String(campo)).asBool(); }
    double numero(const char *campo) const { return edificio.field(QLatin1String(campo)).asDouble(); }
    qint64 intero(const char *campo) const { return edificio.field(QLatin1String(campo)).asInteger(); }
};

// Twelve months (January first) and the year of one result row, as the results block reads
// them; the circuits add and take away whole rows.
using SerieMensile = SerieRisultati;
SerieRisultati &operator+=(SerieRisultati &s, const SerieRisultati &altra);
SerieRisultati &operator-=(SerieRisultati &s, const SerieRisultati &altra);

// The row (item, code, plant) of the result table in kWh, its months placed by their names; a
// missing row gives zeros.
inline SerieMensile LeggiSerie(db::Table &risultati, int codice, qint64 chiave, qint64 impianto)
{
    return LeggiSerieRisultati(risultati, codice, chiave, impianto, true);
}

// The numerator over the input when the input is above 0, otherwise `senzaIngresso`.
inline double Efficienza(double numeratore, double ingresso, double senzaIngresso)
{
    return ingresso > 0 ? numeratore / ingresso : senzaIngresso;
}
