/*
 * Small helpers for copying files with a confirmation, posting pending table edits and dropping
 * in-memory tables.
 */
#include "cad/base/servizi.h"

#include "cad/base/messaggi.h"
#include "platform/os/output_file.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QFile>

namespace cad {

bool CopiaFileConConferma(const QString &sorgente, const QString &destinazione, bool conferma)
{
    // The question comes up only when the target exists.
    if (conferma && QFile::exists(destinazione)
        && !ConfermaOkAnnulla(AssegnaTesto(QStringLiteral("Il file %1 è già presente. Sostituire con il nuovo file?"))
                                  .arg(destinazione)))
        return false;
    try {
        os::copyWholeFile(sorgente, destinazione);
    } catch (const os::WriteError &) {
        // A refusal and a failed write both give false; other exceptions reach the caller.
        return false;
    }
    return true;
}

void PostaTabellaInModifica(db::Table &tabella)
{
    // Makes the call harmless on a table with no edit open.
    if (tabella.editing())
        tabella.post();
}

void EliminaTabellaMemoriaCAD(const QString &nomeTabella)
{
    db::Database::memory()->dropTableIfExists(nomeTabella);
}

}  // namespace cad
