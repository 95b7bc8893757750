#pragma once
// Small services of the building side on the drawing: the temporary highlight of a room (a
// solid hatch at the very beginning of the entity list, so drawn under everything else, never
// written to a file), the pick of the door or window under the cursor, and the list of the
// elements that belong to a room.

#include "cad/draw/evidenzia.h"
#include "cad/geometry/contesto_disegno.h"

#include <QStringList>

namespace cad {

// The highlight's head: a hatch head on the layer "VANO" without a handle.
bool EvidenziazioneVano(const ContestoDisegno &ctx, const InfoEntita &r);
// Inserts the highlight of the room polyline whose head is at `indice`, which moves on with the
// records inserted before it. The drawing's files leave the highlight out.
void EvidenziaVano(ContestoDisegno &ctx, int &indice);
// Removes the highlight when the list begins with it and clears every selection mark; the
// caller regenerates.
void RimuoviEvidenziaVano(ContestoDisegno &ctx);

// The kind (4 door, 5 window) of the first door or window polyline on its layer that the point
// hits within 4 pixels, marked selected (and drawn highlighted on `tela` when given), its head in
// `indice`; -1 when none. A polyline whose first side carries no attributes is never picked.
int CercaAperturaSottoCursore(ContestoDisegno &ctx, int &indice, double est, double nord,
                              TelaEvidenziazione *tela = nullptr);

// One line per element (walls, doors, windows) of the room on the layer "VANO": its ID, two
// spaces, its kind's description, a space and its orientation sector's name.
QStringList ElencaElementiVano(const ContestoDisegno &ctx, int idVano);
// The list into "a.txt" of the user's private temporary folder, replaced; the path, empty on
// failure with the reason in `errore`.
QString ScriviElencoElementiVano(const ContestoDisegno &ctx, int idVano, QString &errore);

}  // namespace cad
