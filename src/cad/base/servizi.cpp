#include "cad/base/servizi.h"

#include "cad/base/messaggi.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QFile>
#include <QSaveFile>

namespace cad {

bool CopiaFileConConferma(const QString &sorgente, const QString &destinazione, bool conferma)
{
    if (conferma && QFile::exists(destinazione)
        && !ConfermaOkAnnulla(AssegnaTesto(QStringLiteral("Il file %1 è già presente. Sostituire con il nuovo file?"))
                                  .arg(destinazione)))
        return false;
    QFile in(sorgente);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(destinazione);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray blocco = in.read(1 << 16);
        if (blocco.isEmpty() || out.write(blocco) != blocco.size()) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

void PostaTabellaInModifica(db::Table &tabella)
{
    if (tabella.editing())
        tabella.post();
}

void EliminaTabellaMemoriaCAD(const QString &nomeTabella)
{
    db::Database::memory()->dropTableIfExists(nomeTabella);
}

}  // namespace cad
