#pragma once
// Values of the reference building from the archive table PARAMETRIEDIFICIORIF.

#include <QString>

namespace db { class Table; }

// U2015 or U2021 (by the year) of the row TABELLA;ZONA: table 5 for a partition, 6 for the
// solar factor, else 1 for walls (kind 3), 2 for roofs or 3 for floors (kind 4), 4 for
// windows (kind 5). 0.8 when the row is missing or no table is given.
double LeggiParametroEdificioRiferimento(db::Table *parametri, int tipoElemento, int anno, bool copertura,
                                         bool divisorio, bool fattoreSolare, const QString &zonaClimatica);

// The solar transmittance of the reference building's glazing (table 6, 2021, zone "A").
double LeggiTrasmissioneSolareRiferimento(db::Table *parametri);

// True when the archive has the rows of walls, roofs, floors and windows (tables 1 to 4) for
// the climate zone; without them every reference element falls back to 0.8.
bool ParametriEdificioRiferimentoPresenti(db::Table *parametri, const QString &zonaClimatica);
