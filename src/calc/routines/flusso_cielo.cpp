/*
 * Computes radiative heat flow towards the sky in two independent parts: a geometric and thermal
 * factor for one element, and the site's flux per square metre, taken from two values or from a
 * month's table fields.
 */
#include "calc/routines/flusso_cielo.h"

#include "platform/db/table.h"

#include <cmath>
#include <numbers>

double CalcolaExtraflussoElemento(double emissivita, double area, double trasmittanza, double resistenzaEsterna,
                                  double inclinazione, double fattoreVistaCielo)
{
    const double beta = inclinazione * std::numbers::pi / 180.0;
    // The first term is the share of sky seen: 1 at 0°, 0.5 at 90° and 0 at 180°.
    const double x = (1.0 + std::cos(beta)) / 2.0 * fattoreVistaCielo * emissivita * area * trasmittanza * resistenzaEsterna;
    return x < 0.0 ? 0.0 : x;
}

double FlussoVersoCielo(double temperaturaEsterna, double pressioneVapore)
{
    const double cielo = 18.0 - 51.6 * std::exp(-pressioneVapore / 1000.0);
    // 273, not 273.15, on both sides: the values already in projects were computed so
    const double flusso = 5.67e-8 * (std::pow(temperaturaEsterna + 273.0, 4) - std::pow(cielo + 273.0, 4));
    return flusso < 0.0 ? 0.0 : flusso;
}

double CalcolaFlussoVersoCieloMese(db::Table &dati, const QString &mese)
{
    return FlussoVersoCielo(dati.field(QStringLiteral("TEMPERATUREMESIINTERI_") + mese).asDouble(),
                            dati.field(QStringLiteral("PRESSIONE") + mese).asDouble());
}
