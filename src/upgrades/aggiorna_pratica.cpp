#include "upgrades/aggiorna_pratica.h"

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/pratica.h"
#include "upgrades/versioni.h"

namespace {

const QString kDati = QStringLiteral("DATI");
const QString kVersione = QStringLiteral("VERSIONEDATABASE");

} // namespace

QString LeggiVersionePratica(const QString &cartellaLavoro)
{
    if (!db::Database::folderHasTable(cartellaLavoro, kDati))
        return {};
    db::Table dati(db::Database::openFolder(cartellaLavoro), kDati);
    dati.open();
    if (dati.fieldIndex(QStringLiteral("CALCOLIREALTIME")) < 0)
        return QStringLiteral("3.02c");
    dati.first();
    return dati.fieldIndex(kVersione) < 0 || dati.isEmpty() ? QString() : dati.field(kVersione).asString();
}

void ScriviVersionePratica(const QString &cartellaLavoro)
{
    db::Table dati(db::Database::openFolder(cartellaLavoro), kDati);
    dati.open();
    dati.first();
    if (dati.isEmpty())
        dati.append();
    else
        dati.edit();
    dati.field(kVersione).setString(QLatin1String(VersioneCorrente));
    dati.post();
}

bool AggiornaTutto(Pratica &pratica)
{
    const QString versione = LeggiVersionePratica(pratica.cArchivioPath);
    return !VersionePrecedente(versione, QLatin1String(VersioneCorrente));
}
