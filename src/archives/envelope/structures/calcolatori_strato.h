#pragma once
// The small calculators of the layer items, on the row being edited: the vapour permeability
// from the resistance factor, and the thermal resistance of a floor or masonry block from its
// thickness and overall conductivity (or the conductivity back from the resistance).

#include "platform/db/table.h"

// PERMEABILITA1 = 193 / RESISTENZAVAPORE; 0 for a factor of 0.
void PermeabilitaDaResistenzaVapore(db::Table &materiale);

// With thickness (mm) and conductivity: RESISTENZAGIUNTO12MM = SPESSORE / 1000 / CONDUTTIVITATERMICA;
// without a conductivity, a thickness and a resistance give CONDUTTIVITATERMICA back; any
// other case a resistance of 0.
void ResistenzaTermicaBlocco(db::Table &blocco);

// The rows of PROSPETTO16CM for a number of floors (1, 2, or 3 for three or more): a range
// on the leading field of its primary index.
void FiltraPianiProspetto16(db::Table &prospetto, int piani);
