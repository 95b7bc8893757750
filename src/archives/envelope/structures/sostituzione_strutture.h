#pragma once
// Replacing in one step, in a project, every element of one kind that uses a structure or a
// window type by another one: the elements take the new code and the project's record of the
// old one (with its layers) goes. Kinds as the elements have them: 3 walls, 4 floors and
// roofs, 5 windows and doors.

#include "platform/db/database.h"

#include <QString>

// The project table of the kind's records: STRUTTUREV, STRUTTUREH, INFISSI; empty for another kind.
QString TabellaSostituzione(int tipo);

// "ATTENZIONE: ..." asked before the replacement.
QString TestoConfermaSostituzione(int tipo, const QString &sorgente, const QString &destinazione);

// Every element of kind `tipo` whose CODICESTRUTTURA is `sorgente` takes `destinazione`, and
// the project's record of `sorgente` is deleted with its layers, in one transaction. Nothing
// is done for equal or empty codes or another kind. The number of elements changed.
int SostituisciElementiProgetto(const db::DatabasePtr &progetto, int tipo, const QString &sorgente,
                                const QString &destinazione);

// The project's record of that code of the kind, with its layers, deleted; false when the
// project has none.
bool EliminaComponenteProgetto(const db::DatabasePtr &progetto, int tipo, const QString &codice);
