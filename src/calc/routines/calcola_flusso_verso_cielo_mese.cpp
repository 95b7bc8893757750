/*
 * Turns the month's PRESSIONE into an equivalent sky temperature, then takes the Stefan-Boltzmann
 * difference between outdoor air and sky; a sky warmer than the air gives 0.
 */
#include "calc/routines/calcola_flusso_verso_cielo_mese.h"

#include "platform/db/table.h"

#include <cmath>

double CalcolaFlussoVersoCieloMese(db::Table &dati, const QString &mese)
{
    const double pressione = dati.field(QStringLiteral("PRESSIONE") + mese).asDouble();
    const double te = dati.field(QStringLiteral("TEMPERATUREMESIINTERI_") + mese).asDouble();
    const double cielo = 18.0 - 51.6 * std::exp(-pressione / 1000.0);
    const double flusso = 5.67e-8 * (std::pow(te + 273.0, 4) - std::pow(cielo + 273.0, 4));
    return flusso < 0.0 ? 0.0 : flusso;
}
