#pragma once
// The legal limit of the winter performance index EPi by degree-days, building category and
// shape factor S/V, from ZONECLIMATICHE (or ZONECLIMATICHEFISCALE for the tax-deduction
// scheme) of the shared archives.

#include "platform/db/table.h"

#include <QDate>
#include <QString>

// kWh/m² a year for category "E1", kWh/m³ for the others, rounded to 2 decimals; −1 when no
// limit applies (no band of the category and reference date, S or V of 0). The region does
// not change the result. A missing archive table stops the calculation (ErroreCalcolo).
double LimiteEPZonaClimatica(int gradiGiorno, const QString &categoria, const QString &regione, double superficie,
                             double volume, const QDate &dataApplicazione, bool fiscale);

// The same on an open limit table, scanned in its order.
double LimiteEPZonaClimatica(db::Table &zone, int gradiGiorno, const QString &categoria, double superficie,
                             double volume, const QDate &dataApplicazione, bool fiscale);
