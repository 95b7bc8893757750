#pragma once
// What the export window checks before it moves on: every room with its floor and ceiling
// structures, every element with its structure and a height above zero; and the messages it
// shows. Only the rows of the plan being exported count.

#include "cad/building/righe_planimetria.h"

#include <QString>
#include <vector>

namespace cad {

inline constexpr const char *kMessaggioSolaiMancanti =
    "Attenzione, per continuare è necessario che tutti i solai abbiano una struttura associata";

// True when every room of the plan has a ceiling structure, and a floor structure unless it
// lies on the ground.
bool SolaiAssegnati(const std::vector<RigaPlanimetria> &righe);
// The message listing the elements without a structure and naming their kinds; empty when there
// is none.
QString MessaggioStruttureMancanti(const std::vector<RigaPlanimetria> &righe);
// The kinds of element (tipo_riga) with an element without a structure, walls first.
std::vector<int> TipiSenzaStruttura(const std::vector<RigaPlanimetria> &righe);
// The kind's elements, in the plural: "muri esterni", "porte" ...
QString NomeTipoElementi(int tipo);
// The picker's page (tipo_scelta) of the kind's structures.
int SceltaDelTipo(int tipo);
// The picker's choice given to every element of the kind that has no structure (a window takes
// its sill, shutter box and thermal bridge as well); false when none changed.
bool AssegnaStrutturaMancante(std::vector<RigaPlanimetria> &righe, int tipo, const QString &scelta);
// The picker kinds (tipo_scelta) the plan still has to be given: floors for a room without its
// slabs, walls, doors or windows for the elements without a structure; each once, in that order.
std::vector<int> ScelteDaFare(const std::vector<RigaPlanimetria> &righe);
// What the export says before any step when neither the project nor the shared archives hold an
// item of those kinds: which, and where the main program adds them to the archives, from which
// the export copies them into the project; empty for none.
QString MessaggioStruttureAssenti(const std::vector<int> &scelte, const QString &titoloProgramma);
// The message listing the elements with a structure but no height (for a window: which of its
// heights); empty when there is none.
QString MessaggioAltezzeMancanti(const std::vector<RigaPlanimetria> &righe);
// The reminder shown after an export with a room on the ground.
QString MessaggioVaniSuTerreno(const QString &titoloProgramma);
// The warning of a plan without a north symbol.
QString MessaggioSenzaNord();

inline constexpr const char *kTitoloProgrammaPrincipale = "Quovara Certificazione Energetica";

}  // namespace cad
