#pragma once
// A layer of a wall or floor (a row of STRATISTRUTTUREV, STRATISTRUTTUREH or a working
// copy) filled from its material, masonry block or floor block (codes "MAT.", "MUR.",
// "SOL."). These routines put the layer in edit state and leave posting to the caller.

#include "platform/db/table.h"

#include <QString>

// RESISTENZATERMICA, CONDUTTANZAUNITARIA, CALORESPECIFICO, MASSAVOLUMICA and
// MASSASUPERFICIALE from the material; nothing when the code is not found. A materials
// table without CALORESPECIFICO or MASSAVOLUMICA (or, for a block, MASSASUPERFICIALE)
// throws db::Error before the layer is touched; CONDUTTIVITAUTILE is optional (the layer then keeps its
// resistance and takes its conductance from it).
void AggiornaStratoDaMateriale(db::Table &strato, db::Table &materiali, const QString &codice);

// FATTOREIGROSCOPICO = 200 / PERMEABILITA1 and RESISTENZAVAPORE = thickness / PERMEABILITA1,
// both 0 without a permeability; nothing when the code is not found.
void AggiornaVaporeStrato(db::Table &strato, db::Table &materiali, const QString &codice);

// Admissible condensate of the layer. Without look-up: CONDENSAAMMISSIBILE of the
// materials' current row. With it: the material's value by its TIPOFORMULACONDENSA
// (0 as it is, 1 per mass of the layer, 2 by the material's conductance); 0 when the
// code is not found or the kind is unknown.
double CalcolaCondensaAmmissibile(db::Table &strato, db::Table &materiali, const QString &codice, bool ricerca);
