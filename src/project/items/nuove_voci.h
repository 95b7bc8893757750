#pragma once
// New items of the project tree, through the open project's cursors: thermal zones, rooms,
// plants and generator nodes, each with its defaults. Every routine leaves EDIFICIO on the
// row it added and adds nothing when the item's parent is missing; the controls of EDIFICIO
// are quiet meanwhile. Database errors pass to the caller.

#include "platform/db/table.h"
#include "project/schema/table_layout.h"

#include <QString>

class Pratica;

// A thermal zone (TIPO 1) or, with `nonServita`, a zone not served by the plant (TIPO 9),
// under the building. A served zone is linked to the first plant, and every generator is
// then associated with every heated zone.
void AppendiZonaProgetto(Pratica &pratica, const QString &descrizione, bool nonServita);

// A plant (TIPO 10) among the top nodes, just before the building.
void AppendiNuovoImpianto(Pratica &pratica, const QString &descrizione);

// A room (TIPO 2) in the current zone (or the zone of the current room), with its lighting
// row; its key, or -1 when the current row is neither.
qint64 AppendiNuovoVano(Pratica &pratica, const QString &descrizione);

// A generator node (TIPO 11) under the current plant (or the plant of the current generator
// node, or else the plant `impianto`) and its GENERATORE row of the kind, placed by the
// kind's priority. GENERATORE is limited to that plant and ends on the new generator.
void AppendiNuovoGeneratore(Pratica &pratica, const QString &descrizione, const QString &tipoGeneratore,
                            bool riscaldamento, bool acs, bool raffrescamento, qint64 impianto);

// In the generator table, by ORDINE: the first row whose PRIORITA is above the class and
// every row after it move one place on; their first place is returned, or, when no row
// ranks after the class, the last ORDINE plus one.
int LiberaOrdinePerPriorita(db::Table &generatori, int classe);

// Sets the fields of the current record (series names give the value to every field).
void ImpostaValori(db::Table &tabella, schema::InitialRecord valori);
