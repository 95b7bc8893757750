#pragma once
// The tabulated distribution efficiency of heating networks (UNI/TS 11300-2:2014 prospetti
// 21 to 23, "Asset Rating"), corrected for the design temperature difference by prospetto 24.

#include "platform/db/table.h"

#include <QString>
#include <utility>
#include <vector>

// The plant kinds of ETAD_TIPOIMPIANTO: 1 and 4 autonomous (block of flats, one-storey house),
// 2 zoned single-family, 3 central with risers, 5 direct expansion.
double EfficienzaDistribuzioneTabellata(int tipoImpianto, int tipoDistribuzione, int isolamento, int piani);

// The correction factor of prospetto 24 (rows by ascending DELTATEMPERATURE) at ΔT,
// interpolated; the first row's factor below the table, the last one's above.
double FattoreCorrezioneDeltaT(db::Table &prospetto24, double deltaT);

// The efficiency of the plant row (GENERATORE or EDIFICIO with its ETAD_ fields), with the
// correction 1 − (1 − η) × f when ETAD_DELTATPROGETTO > 0 (only EDIFICIO has that field) (prospetto 24 of the shared
// archives: a missing table stops the calculation, ErroreCalcolo).
double CalcolaEtaDTabellata(db::Table &impianto);

// What the tables page offers for a plant kind: the distribution items, the insulation
// label and items (value, text), and which of its inputs are enabled. Empty item lists
// with `distribuzioneAttiva` false keep the lists as they are (direct expansion).
struct VociEtaDTabellata {
    std::vector<std::pair<int, QString>> distribuzione;
    QString etichettaIsolamento;
    std::vector<std::pair<int, QString>> isolamento;
    bool distribuzioneAttiva = true;
    bool pianiAttivi = false;
    bool deltaTAttivo = true;
};
VociEtaDTabellata VociEtaD(int tipoImpianto);
