#pragma once
// Reference-building values of the shared archive table PARAMETRIEDIFICIORIF (TABELLA,
// ZONA, U2015, U2021).

#include <QString>

namespace db {
class Table;
}

// Element kind 3 vertical structure, 4 horizontal (roof flag for roofs), 5 window; the
// partition and solar-factor flags select tables 5 and 6. 0.8 when the row is missing or
// the table is not open.
double LeggiParametroEdificioRiferimento(db::Table *parametri, int tipoElemento, int anno, bool copertura,
                                         bool divisorio, bool fattoreSolare, const QString &zonaClima);
