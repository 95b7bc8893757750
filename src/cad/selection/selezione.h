#pragma once
// The selection engine: marks the entities hit at a point or by a window, draws them
// highlighted and counts them; the deselection and the toggle by handle.

#include "cad/geometry/contesto_disegno.h"

#include <functional>

namespace cad {

struct PosaBlocco;

class IndiceSpaziale;
class TelaEvidenziazione;

// What the engine may use besides the drawing: the highlight canvas, the spatial index (kept
// valid by the caller; without one the whole list is walked), the display-list rebuild and the
// hourglass. Every member may be empty.
struct ServiziSelezione {
    TelaEvidenziazione *Tela = nullptr;
    IndiceSpaziale *Indice = nullptr;
    std::function<void()> RicostruisciCache;
    std::function<void(bool)> Clessidra;
};

// Mode 1 picks the entity drawn last (highest in the list) not yet selected within 4 pixels of
// point 1; mode 2 selects by window, by crossing when drawn from right to left. `tipi` the kind
// letters allowed ("*" all), `tops` the Top marks allowed (empty: all). Answers the number of
// records marked.
int SelezionaEntitaPerModo(ContestoDisegno &ctx, int modo, int valore, int valoreVertici, double e1, double n1,
                           double e2, double n2, const QString &tipi, const QString &tops, bool gruppo,
                           const ServiziSelezione &servizi = {});

// Hit test of a block reference through the entities of its definition; a missing or empty
// definition is tested by its insertion point against the rectangle.
bool IntercettaBlocco(const ContestoDisegno &ctx, const QString &nome, int modo, double insEst, double insNord,
                      double insQuota, double scalaEst, double scalaNord, double scalaQuota, double rotazione,
                      double e1, double n1, double e2, double n2, double tolleranza);
// The same with the reference's placement (a tilted plane's included).
bool IntercettaBlocco(const ContestoDisegno &ctx, const QString &nome, int modo, const PosaBlocco &posa, double e1,
                      double n1, double e2, double n2, double tolleranza);

// Clears every selection mark; with `scrivi` first "Deselezionati: <count>".
void DeselezionaTutto(ContestoDisegno &ctx, bool scrivi, const ServiziSelezione &servizi = {});
// Toggles the first record of the handle and the selection count.
void InvertiSelezionePerGestore(ContestoDisegno &ctx, std::int64_t gestore);

}  // namespace cad
