#pragma once
// Radiative heat flux towards the sky in one month, W/m², from the climate of DATI.

#include <QString>

namespace db {
class Table;
}

// From PRESSIONE<m> (Pa) and TEMPERATUREMESIINTERI_<m> of DATI; never negative.
double CalcolaFlussoVersoCieloMese(db::Table &dati, const QString &mese);
