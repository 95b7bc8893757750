#pragma once
// The change handlers of the project window's zone, generator and element fields, attached and
// detached as sets. With DATI CALCOLIREALTIME on, a change of a field that governs the heat
// losses recalculates the losses of the whole project once; with it off nothing is calculated.

#include <QString>

class TPraticaForm;

// Attach (true) or detach (false) the zone set of EDIFICIO (and of IMPIANTIPERZONA when that
// table is open) and the element set of ELEMENTI; the generator set is the generator page's
// (TPraticaForm::AgganciaEventiGeneratore). Attaching twice
// leaves one handler per field; detaching a detached set changes nothing.
void AgganciaEventiZona(TPraticaForm &finestra, bool attacca);
void CollegaGestoriElementi(bool attacca, TPraticaForm &finestra);
// The zone set's handler on EDIFICIO SUPERFICIEVERSOTERRENO alone (after the unheated-zone
// editor, which puts its own there while it is open).
void AgganciaSuperficieVersoTerreno(TPraticaForm &finestra);

// The recalculation of the losses of the whole project when DATI CALCOLIREALTIME is on.
void RicalcoloSeTempoReale(TPraticaForm &finestra);

// The fields of each set, as the handlers take them.
const QStringList &CampiZonaModificata();
const QStringList &CampiElementiTempoReale();
