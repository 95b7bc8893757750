#pragma once
// The layers of the drawing as the layer commands change them: the purge of empty layers, the
// deletion of one layer, thawing everything and the choice of the current layer from the
// window's layer box. There is always at least one layer: a list left empty gets "0", white.

#include "cad/draw/passi_undo.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace cad {

// The first thawed layer; 0 when every layer is frozen.
int PrimoLayerScongelato(const ContestoDisegno &ctx);
// One flag per layer: whether an entity of the drawing or of the block definitions lies on it.
std::vector<bool> LayerUsati(const ContestoDisegno &ctx);

// The purge's window: given the names of the empty layers, the names chosen for deletion, or
// nothing when it was closed without deleting.
using SceltaLayerVuoti = std::function<std::optional<QStringList>(const QStringList &vuoti)>;

// Deletes the empty layers (those `chiedi` chose, every one without it). The deletion records the
// step (gruppo, codice) with a copy of the layers and every entity of the drawing before it is
// renumbered; block definitions are renumbered too, their layers kept in the step for its undo.
// In every case the first thawed layer becomes current. Answers the number of layers deleted.
int EliminaLayerVuoti(ContestoDisegno &ctx, StoriaUndo *storia, const SceltaLayerVuoti &chiedi, int codice, int gruppo);

// Deletes one layer: 1 for an index out of the list, 2 (nothing changed) when `controlla` finds it
// in use, else 0. Entities on it go to layer 0; the current layer keeps designating the same
// layer, or the first thawed one when it was the deleted one. No undo step.
int EliminaLayer(ContestoDisegno &ctx, int indice, bool controlla);

// Thaws every layer and every entity; "Tutti i layer e tutte le entità sono scongelati".
void ScongelaTutto(ContestoDisegno &ctx);

// The item of the window's layer box that was chosen: a thawed layer ("+ ") becomes current; a
// frozen one ("- ") is refused. True when the current layer changed.
bool ScegliLayerCorrente(ContestoDisegno &ctx, int indice, const QString &voce);

}  // namespace cad
