#pragma once
// The import of one record of an older archive into the current one: an identical record is
// reused, a new one is filed under a group of the same name (made when missing), a clashing
// code is renumbered, and structures bring their layers along.

#include "platform/db/table.h"

#include <QString>
#include <QStringList>
#include <array>

enum class ModoRicerca { Gruppo, Elemento };

// The three fields an item is compared on, and the values it must have.
struct ValoriConfronto {
    std::array<const char *, 3> campi{};
    std::array<double, 3> valori{};
};

// Walks the table from its first row in index order and stops on the first whose name field
// is exactly `valore` and that is a group (TIPO 0) or, for an item, whose three comparison
// fields equal the values exactly. False when none matches.
bool CercaRecordArchivio(db::Table &tabella, const QString &campoNome, const QString &valore, ModoRicerca modo,
                         const ValoriConfronto &confronto = {});

// Imports the record `origine` stands on from the archive table `archivio` (MATERIALI,
// MURATURE, SOLAI, GENERATORI, INFISSI, STRUTTUREV, STRUTTUREH) into the open table
// `destinazione`. Returns the key of the matching or new record; 0 when nothing is imported
// (another archive, a group record, an excluded structure); -1 when the record's group is
// missing or excluded. The code map (old codes of the source, new ones of the target, at the
// same positions) is kept by the caller across one import: material codes mapped before a
// structure is imported are rewritten in that structure's layers. `origine` is back on its
// record on every exit.
qint64 ImportaRecordArchivio(const QString &archivio, db::Table &origine, db::Table &destinazione,
                             QStringList &codiciVecchi, QStringList &codiciNuovi);
