#pragma once
// The modify operations on the selected entities: delete, move, copy, rotate, explode, join into
// polylines, divide by points and curve-fit polylines. Every record an operation changes is saved
// for undo first (group, command code) and takes the group in `Undo`; what it creates carries
// the group too, so one undo step takes the whole operation back. Walls, fictitious walls,
// windows and doors are left alone by all of them but the delete. The callers regenerate.

#include "cad/geometry/contesto_disegno.h"

namespace cad {

namespace codice_modifica {
inline constexpr int Cancella = 122, Sposta = 201, Duplica = 203, Ruota = 205, Esplodi = 207, Unisci = 214,
                     Dividi = 215, Arrotonda = 223, Scala = 225;
}

// Removes every record whose selection mark is `marca`; a head takes all its continuation
// records with it, whatever they carry, so that no vertex is left to join the entity before it.
// With the delete's code each record is first saved for undo under the current group. The hook
// PrimaDiEliminare of the drawing runs first. Answers the heads removed.
int EliminaEntitaSelezionate(ContestoDisegno &ctx, int marca, int codice);

// Moves every selected unfrozen entity by `a` minus `da` (heights included). The pattern base
// point of hatches, areas and faces stays where it is.
void SpostaEntitaSelezionate(ContestoDisegno &ctx, int codice, int gruppo, const Punto3D &da, const Punto3D &a);
// Appends a copy of every selected unfrozen entity moved by `a` minus `da`, unselected; the
// sources stay selected.
void DuplicaEntitaSelezionate(ContestoDisegno &ctx, int codice, int gruppo, const Punto3D &da, const Punto3D &a);
// Turns every selected unfrozen entity about the base by the angle (radians, counter-clockwise);
// heights do not change. Hatches keep their pattern angle, block references add the angle
// without wrapping.
void RuotaEntitaSelezionate(ContestoDisegno &ctx, int codice, int gruppo, const Punto3D &base, double angolo);
// Scales every selected unfrozen entity about the base by the factor (above 0), heights
// included: points move, radii, axes, text heights, the scale factors of block references and
// the patterns of hatches, areas and faces (their origin with them) grow by it.
void ScalaEntitaSelezionate(ContestoDisegno &ctx, int codice, int gruppo, const Punto3D &base, double fattore);

// Replaces every selected unfrozen entity of a composite kind by simpler ones: areas and faces by
// their fill lines and a closed polyline, hatches by their fill lines, polylines by lines and
// arcs (a curve-fitted one by the lines of its curve), block references by the entities of their
// block, texts by their strokes (a stroke font) or one text per line (a platform font). The
// other entities lose their mark. Answers the entities exploded.
int EsplodiEntitaSelezionate(ContestoDisegno &ctx, int codice, int gruppo);
// The entities of the block of the reference at the index, placed by it, appended under the group.
void EsplodiBlocco(ContestoDisegno &ctx, int indice, int codice, int gruppo);

// Chains the selected lines, arcs and polyline sides whose ends meet (within 0.001 in east,
// north and height) into new polylines, without the closed flag; the other entities lose their
// mark. Answers the entities joined.
int UnisciEntitaSelezionate(ContestoDisegno &ctx, int codice, int gruppo);
// Points on the current layer in the current colour dividing the entity marked 2 into `parti`
// equal parts; the mark is cleared. False when none is marked or its kind cannot be divided.
bool DividiEntita(ContestoDisegno &ctx, int parti, int codice, int gruppo);

// Sets the curve-fitted flag of every polyline marked 1 and clears its marks. Answers how many.
int ArrotondaPolilinee(ContestoDisegno &ctx, int codice, int gruppo);

}  // namespace cad
