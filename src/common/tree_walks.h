#pragma once
// Walks of the project tree: a table in the layout of EDIFICIO, whose rows carry IDUNICO
// and the parent's key PADRE, siblings following one another by ORDINE. The building is
// key 1, top nodes have PADRE 0. The walks read every row of the cursor's table (its range,
// filter and master link do not narrow them) and leave its view and current row as they were. Keys are listed as
// decimal texts, in the order found; a cycle in the data ends the walk.

#include "platform/db/table.h"

#include <QString>
#include <QStringList>

// Adds the key (not when `annidata` is set and the key is 1) and then, depth first with
// siblings in ORDINE order, every key below it that the list does not hold yet.
void ElencaDiscendenti(db::Table &albero, qint64 chiave, QStringList &chiavi, bool annidata = false);

// Adds, in the cursor's order, the key of every row that is no row's parent.
void ElencaFoglieAlbero(db::Table &albero, QStringList &chiavi);

// Adds the key and those of its parent, grandparent and so on, as long as they are above 1
// (neither the building nor the top is listed); the walk stops at a key with no row.
void ElencaAntenati(db::Table &albero, qint64 chiave, QStringList &chiavi);

// True when the parent of the item and the zone have exactly the same TEMPERATURAINTERNA
// in EDIFICIO of the work folder; false when any of the three rows is missing.
bool StessaTemperaturaZona(const QString &cartellaLavoro, qint64 elemento, qint64 zona);
