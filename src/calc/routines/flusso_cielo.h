#pragma once
// Radiative heat flow of an element towards the sky: the element's factor and the monthly
// flux of the site.

#include <QString>

namespace db {
class Table;
}

// (1 + cos β)/2 · F · ε · A · U · Rse with β in degrees; a negative result gives 0.
double CalcolaExtraflussoElemento(double emissivita, double area, double trasmittanza, double resistenzaEsterna,
                                  double inclinazione, double fattoreVistaCielo);

// W/m² towards the sky in the month (suffix "GEN".."DIC") from DATI's PRESSIONE<m> (Pa) and
// TEMPERATUREMESIINTERI_<m>: 5.67e-8 · ((Te + 273)⁴ − (θsky + 273)⁴) with
// θsky = 18 − 51.6 · exp(−p / 1000); a negative flux gives 0.
double CalcolaFlussoVersoCieloMese(db::Table &dati, const QString &mese);
// The same from the two values.
double FlussoVersoCielo(double temperaturaEsterna, double pressioneVapore);
