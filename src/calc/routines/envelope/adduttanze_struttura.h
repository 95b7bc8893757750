#pragma once
// Surface conductances of an envelope element by its category, and the structure's
// transmittance recomputed with the project's conductances.

#include <optional>
#include <utility>

namespace db {
class Table;
}

// hi, he, hi↑ (upward flow), hi↓ (downward flow) of the project: DATI's
// ADDUTTANZAINTSTRUTTURE, ADDUTTANZAINTASCENDENTE, ADDUTTANZAINTDISCENDENTE (7.7, 10, 5.9
// without DATI) and the external conductance given.
struct AdduttanzeProgetto {
    double hi = 7.7, he = 25.0, hiAscendente = 10.0, hiDiscendente = 5.9;
};
AdduttanzeProgetto LeggiAdduttanzeProgetto(db::Table *dati, double he);

// The (first, second) pair of a category as the structure row stores them in
// ADDUTTANZAINTERNA and ADDUTTANZAESTERNA; nothing for windows and other codes.
std::optional<std::pair<double, double>> AdduttanzeCategoria(int categoria, const AdduttanzeProgetto &h);

// The (internal side, external side) pair of the periodic model: hi↑ inside a roof, he
// outside it; 7.7 and 25 for categories without a pair.
std::pair<double, double> AdduttanzeLatiCategoria(int categoria, const AdduttanzeProgetto &h);

struct RecordAdduttanze {
    double U = 0.0, R = 0.0, prima = 0.0, seconda = 0.0;
};

// U of the structure row with the project's conductances of the category (DATI, he from
// ADDUTTANZAEXTSTRUTTURE), to 3 decimals. False, with the record's U the stored
// TRASMITTANZA, when the row's own conductances are 0 while its U is not, so that the
// resistance without surfaces cannot be told.
bool LeggiAdduttanzeStruttura(db::Table &struttura, db::Table &dati, int categoria, RecordAdduttanze &record);

// U to 3 decimals of a structure whose transmittance `u` was found with the conductances hInt and
// hEst, in a position whose pair (first, second) is another, as an element takes it; `u` when a
// conductance is 0 or `u` is. So a roof of the archive, computed with 7.7 W/m²K inside, has a
// larger U as a roof of a project, whose inside conductance is that of upward heat flow.
double TrasmittanzaInPosizione(double u, double hInt, double hEst, std::pair<double, double> coppia);
