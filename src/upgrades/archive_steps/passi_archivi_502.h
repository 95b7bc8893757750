#pragma once
// The archive steps of schema "5.02c" to "5.02q": the archive version field itself, the
// rewording of three material categories, the air layers renamed and completed with their
// conductivities, new conductivities from the update table AGG502C with the structures that
// use them recalculated; the Abruzzo provinces' region; wider fields of the subjects.

#include <QtGlobal>

namespace db {
class Table;
}

// The values of an air-layer material, written into the current row (appended or edited) of
// the materials table under the parent and at the order; not posted.
void ImpostaMaterialeAria(db::Table &materiali, qint64 padre, qint64 ordine);

void AggiornaArchiviVersione502c();
void AggiornaArchiviVersione502i();
void AggiornaArchiviVersione502n();
void AggiornaArchiviVersione502q();
