#pragma once
// The generator archive (GENERATORI of the shared archives) as a tree of categories and
// generators, with the rows each generator owns in the linked tables: the four heat-pump
// maps, its part-load rows of prospetti 27 and 28, its cogeneration units and their curves.
// A new generator is a standard methane boiler with three units; a duplicate and a deletion
// take the linked rows along.

#include "archives/envelope/common/albero_archivio.h"
#include "platform/db/table.h"

#include <QString>
#include <QStringList>
#include <functional>

// The seven kinds, in the order the archive offers them.
const QStringList &TipiGeneratoreArchivio();

// The tables linked to a generator by IDGENERATORE (the maps, then PDCPROSPETTO2728).
const QStringList &TabelleMappeGeneratore();

// The tree rules of GENERATORI: nodes named by DESCRIZIONE, items without codes.
RegoleAlberoArchivio RegoleAlberoGeneratori(bool solaLettura);

// The hooks on the archive's database: the defaults of a new generator, and the linked rows
// of a duplicate and of a deletion. staccaAttacca detaches (false) and attaches again (true)
// the dialog's handlers around the writes.
AgganciAlberoArchivio AgganciAlberoGeneratori(const db::DatabasePtr &archivio,
                                              std::function<void(bool attacca)> staccaAttacca = {});

// "Nuovo generatore": the item with its defaults, then its three units of ten curve points;
// its key, 0 when none was made.
qint64 NuovoGeneratoreArchivio(AlberoArchivio &albero);

// "Elimina": a generator after "Eliminare il generatore selezionato?" with every linked row;
// a category at once, only when nothing lies below it. True when a row went.
bool EliminaVoceArchivioGeneratori(AlberoArchivio &albero);

// The linked rows of a generator deleted, or copied under a new generator (the units and
// their curves by position).
void EliminaRigheGeneratoreArchivio(db::Database &archivio, qint64 generatore);
void CopiaRigheGeneratoreArchivio(db::Database &archivio, qint64 origine, qint64 copia);
