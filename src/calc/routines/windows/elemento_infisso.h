#pragma once
// A window or door of a room (ELEMENTI TIPO 5) computed on its row of INFISSI: transmittance,
// design loss with shutters, heat-loss coefficient and monthly transmission terms, shading,
// glazed fraction, effective solar area with curtains and the extra flow towards the sky.

#include <QString>

namespace db { class Table; }
struct AgganciProgetto;
struct ArchiviCalcolo;
class LettureMemorizzate;

// What the calculation reads beyond the rows it is given.
struct ContestoElementi {
    const ArchiviCalcolo *archivi = nullptr;  // required: ArchiviCalcoloPratica for a project
    db::Table *orientamento = nullptr;   // the project's ORIENTAMENTO
    db::Table *errori = nullptr;         // the calculation error list
    AgganciProgetto *progetto = nullptr; // the element handlers of the project window
    LettureMemorizzate *letture = nullptr; // values read once per recalculation, when given
};

// The window row receives the element's size, exposure and boundary and is posted; the
// results go back to the element, which is left in edit state for the caller to post when
// one of them changed.
// Without an element the window of the archive is recomputed (components, Uw, areas).
// `suffisso` names the pass ("", "_2015", "_2021"); a reference pass takes the reference
// building's Uw, divided by the btr divisor `b` when that is not 0.
void CalcolaElementoInfisso(db::Table &infisso, db::Table *elemento, db::Table &edificio, double he,
                            double temperaturaEsterna, int latitudineGradi, int latitudinePrimi, db::Table *dati,
                            const ContestoElementi &contesto, const QString &suffisso, double b);

// The projected area Aw of the whole window or door (EN ISO 10077-1: glass, frame and opaque
// panel; the declared overall area of a type not computed from its dimensions). Transmission,
// the extra flow towards the sky and U·A take it whole; the sun enters through the glass alone,
// the glazed fraction `FATTORETELAIO` being the glass's share of it.
double AreaComponenteFinestrato(db::Table &infisso);

// A door: a window type made of an opaque panel and its frame, without glazed area. The
// calculation lets no sun through it (the sunlit area is the glass's), and the registry files
// list it with the opaque components, never as a glazing with an empty glass. A double window
// counts the outer window's glass and panel too; a type without glass nor panel (one declared by
// its transmittance alone) stays a window.
bool InfissoSenzaVetro(db::Table &infisso);
