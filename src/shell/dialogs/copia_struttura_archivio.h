#pragma once
// "Copia struttura in archivio": a structure or window of the project copied into a category
// of the shared archive of its kind, under the archive's next free code, with its layers.

#include "platform/db/database.h"

#include <QString>

class Pratica;

// The archive table of an element kind (3 STRUTTUREV, 4 STRUTTUREH, 5 INFISSI) and the prefix
// of its codes ("STR.", "SOL.", "INF."); empty for other kinds.
QString TabellaArchivioDelTipo(int tipo);
QString PrefissoCodiceDelTipo(int tipo);

// Copies the project's structure (or window) `codice` of the kind into the archive folder,
// below the category `categoria` (a TIPO 0 row of the archive table), in one transaction: the
// archive's next free code, PADRE and ORDINE (its own key); for kinds 3 and 4 every layer of
// the structure too, in its order. Returns the new code; empty when the project has no such
// structure (nothing is written).
QString CopiaStrutturaInArchivio(Pratica &pratica, int tipo, const QString &codice, const db::DatabasePtr &archivio,
                                 qint64 categoria);
