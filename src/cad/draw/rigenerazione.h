#pragma once
// The regeneration of the drawing: every visible entity drawn through the primitives onto the
// target's canvas, or, in the cache mode, the regeneration cache replayed (rebuilt first when
// asked or never built); the zoom window.

#include "cad/draw/primitive.h"

namespace cad {

// Draws the named definition of ListaBlocchi placed by the reference's insertion point, scales
// and rotation, in the colours of the reference (-2 each entity's own, -1 the reference layer's,
// else the reference's), with the references inside it (blocks inside blocks), each placed by
// itself and then by the one that holds it; a block is not entered again from inside itself.
// The rubber band draws with the inverting pen and leaves texts out.
void DisegnaBlocco(Bersaglio &b, const QString &nome, int layer, int colore, double insEst, double insNord,
                   double insQuota, double scalaX, double scalaY, double scalaZ, double rotazione, int selezionato,
                   bool elastico);
// The same for a reference record of the drawing, in its colour and plane.
void DisegnaBlocco(Bersaglio &b, const InfoEntita &riferimento, int layer, int selezionato, bool elastico);

// The symbol of a thermal element (wall, fictitious wall, window, door, pillar): the building
// side installs it at start; until then such an entity is drawn as a plain segment.
using SimboloElementoTermico = void (*)(Bersaglio &b, const InfoEntita &r);
void InstallaSimboloElementoTermico(SimboloElementoTermico disegna);

// A polyline side from vertex v to vertex w: an arc for a bulge of 1e-7 or more, else a segment.
void DisegnaLatoPolilinea(Bersaglio &b, int tipoLinea, int layer, const InfoEntita &v, const InfoEntita &w);

// Draws the entity whose head record is at the index of the list (the drawing's or a block
// definition's) as the regeneration does, untransformed; answers the index of its last record.
int DisegnaEntita(Bersaglio &b, const ListaRecord &lista, int indice);

// The block that draws a dimension kept as read (its code 2); empty for any other entity and for
// a layout's dimension.
QString BloccoQuota(const InfoEntita &r);

// Redraws the drawing: the canvas cleared to the background (unless recording), then the cache
// replayed in the cache mode, every visible entity otherwise.
void RigeneraDisegno(Bersaglio &b, bool ricostruisci);
// Records the cache again from the entities (nothing with the cache mode off).
void RicostruisciCacheRigenerazione(Bersaglio &b);
// Replays the cache onto the canvas, skipping what lies outside the view.
void RidisegnaDaCache(Bersaglio &b);

// Shows the window between the two points with its lower-left corner at the canvas's; a window
// that would need less than 1e-7 units per pixel says "Impossibile effettuare lo zoom" and keeps
// the view. The drawing is regenerated either way. True when the view changed.
bool EseguiZoomFinestra(Bersaglio &b, double e1, double n1, double e2, double n2);

}  // namespace cad
