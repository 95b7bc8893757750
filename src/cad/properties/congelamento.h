#pragma once
// Freezing by kind, freezing the layers of a selection, and the layer and colour changes by a
// reference entity. Walls, fictitious walls, windows and doors are handled by none of them.

#include "cad/draw/passi_undo.h"

#include <cstdint>

namespace cad {

// One flag (or mask) per kind, as the freeze dialog passes its twelve boxes.
struct TipiCongelamento {
    std::uint8_t Punti = 0, Linee = 0, PoliAperte = 0, Ellissi = 0, Blocchi = 0, Facce3D = 0, Aree = 0,
                 Tratteggi = 0, Testi = 0, Archi = 0, Cerchi = 0, PoliChiuse = 0;
};

// ORs each kind's flag into the frozen field of its records, continuation records included; a
// polyline is closed by its head's flag alone. No undo step.
void CongelaPerTipo(ContestoDisegno &ctx, const TipiCongelamento &flag);
// ANDs each kind's mask into the frozen field: 0 thaws the kind, 1 leaves it as it was.
void ScongelaPerTipo(ContestoDisegno &ctx, const TipiCongelamento &maschere);
// The masks that thaw the ticked kinds and leave the others.
TipiCongelamento MaschereScongela(const TipiCongelamento &spunte);

// Freezes the layer of every selected entity except the current layer, clears the marks of the
// records treated and copies the layers' flags into the entities.
void CongelaLayerSelezionati(ContestoDisegno &ctx);
// Moves the selected entities onto the layer of the reference (the first record marked 2),
// recording each changed record under (gruppo, codice) first. False without a reference.
bool CambiaLayerDaRiferimento(ContestoDisegno &ctx, StoriaUndo *storia, int codice, int gruppo);
// Gives the layers of the selected entities the reference's colour (its own, or its layer's when
// it is by layer); entities keep their records. False without a reference.
bool CambiaColoreLayerDaRiferimento(ContestoDisegno &ctx);

// The selected heads still marked: those the routines above do not handle keep their marks.
int ContaSelezionate(const ContestoDisegno &ctx);

}  // namespace cad
