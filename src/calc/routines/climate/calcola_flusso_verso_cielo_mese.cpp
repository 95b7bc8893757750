/*
 * Computes the flux in FlussoVersoCielo from two plain numbers; the table version reads them from
 * the current row and passes them on, so both agree. At 10 °C and 1000 Pa the sky is at about
 * -0.98 °C and the flux is about 53 W/m².
 */
#include "calc/routines/climate/calcola_flusso_verso_cielo_mese.h"

#include "platform/db/table.h"

#include <cmath>

double FlussoVersoCielo(double temperaturaEsterna, double pressioneVapore)
{
    const double cielo = 18.0 - 51.6 * std::exp(-pressioneVapore / 1000.0);
    // 273, not 273.15, on both sides: the values already in projects were computed so
    const double flusso = 5.67e-8 * (std::pow(temperaturaEsterna + 273.0, 4) - std::pow(cielo + 273.0, 4));
    return flusso < 0 ? 0.0 : flusso;
}

double CalcolaFlussoVersoCieloMese(db::Table &dati, const QString &mese)
{
    return FlussoVersoCielo(dati.field(QStringLiteral("TEMPERATUREMESIINTERI_") + mese).asDouble(),
                            dati.field(QStringLiteral("PRESSIONE") + mese).asDouble());
}
