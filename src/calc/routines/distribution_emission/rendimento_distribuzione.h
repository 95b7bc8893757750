#pragma once
// Distribution efficiency by the simplified tables of UNI/TS 11300-2, corrected for the
// design temperature difference of the plant.

#include <utility>
#include <vector>

namespace db {
class Table;
}

// Base efficiency (fraction) by ETAD_TIPOIMPIANTO, ETAD_TIPODISTRIBUZIONE, ETAD_ISOLAMENTO and
// ETAD_ALTEZZA; a code not listed takes the last row or column of its group.
double RendimentoDistribuzioneBase(int tipoImpianto, int tipoDistribuzione, int isolamento, int altezza);

// Correction factor at the temperature difference from the rows (ΔT ascending, factor):
// the first row's factor below it, interpolated between the two rows around it, the last
// row's factor above the table. 1 without rows.
double FattoreCorrezioneDeltaT(const std::vector<std::pair<double, double>> &righe, double deltaT);

// The plant row's efficiency: 1 − (1 − base) · c, with c from the archive table
// "11300-2-2013-Prospetto24" (DELTATEMPERATURE, FATTOREDICORREZIONE) when ETAD_DELTATPROGETTO
// is above 0. When the archive table is missing or empty the base value is returned and,
// with an error list, the missing table is reported there.
double CalcolaRendimentoDistribuzioneTabellare(db::Table &impianto, db::Table *errori = nullptr);
