#pragma once
// Radiative heat flux towards the sky of a month.

#include <QString>

namespace db { class Table; }

// 5.67e-8 · ((Te + 273)⁴ − (θsky + 273)⁴) W/m² with θsky = 18 − 51.6·exp(−p/1000), Te the
// month's TEMPERATUREMESIINTERI_ and p its PRESSIONE (Pa) on the DATI row; never negative.
double CalcolaFlussoVersoCieloMese(db::Table &dati, const QString &mese);
// The same from the month's outdoor temperature (°C) and vapour pressure (Pa).
double FlussoVersoCielo(double temperaturaEsterna, double pressioneVapore);
