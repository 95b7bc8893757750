#include "upgrades/chain/versioni_schema.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"
#include "project/document/versioni.h"

namespace {

const QString kVersionePratica = QStringLiteral("VERSIONEDATABASE");
const QString kVersioneArchivi = QStringLiteral("VERSIONEARCHIVI");

// The text of the field on the table's first row; empty when the table has no row.
QString PrimoValore(db::Table &tabella, const QString &campo)
{
    tabella.first();
    return tabella.isEmpty() ? QString() : tabella.field(campo).asString();
}

// Stamps the first row, only when it holds another version (letter case ignored).
void TimbraPrimaRiga(db::Table &tabella, const QString &campo)
{
    tabella.first();
    if (tabella.isEmpty())
        return;
    const QString corrente = QLatin1String(VersioneCorrente);
    if (tabella.field(campo).asString().compare(corrente, Qt::CaseInsensitive) == 0)
        return;
    tabella.edit();
    tabella.field(campo).setString(corrente);
    tabella.post();
}

} // namespace

QString LeggiVersionePratica(const QString &cartella)
{
    db::Table dati(db::Database::openFolder(cartella), QStringLiteral("DATI"));
    dati.open();
    if (dati.fieldIndex(QStringLiteral("CALCOLIREALTIME")) < 0)
        return QStringLiteral("3.02c");
    return PrimoValore(dati, kVersionePratica);
}

void ScriviVersionePratica(const QString &cartella)
{
    db::Table dati(db::Database::openFolder(cartella), QStringLiteral("DATI"));
    dati.open();
    TimbraPrimaRiga(dati, kVersionePratica);
}

QString CartellaArchiviCondivisi() { return schema::PercorsoArchivi(os::programSettings().SystemPath2015); }

QString LeggiVersioneArchivi()
{
    db::Table materiali(db::Database::openFolder(CartellaArchiviCondivisi()), QStringLiteral("MATERIALI"));
    materiali.open();
    if (materiali.fieldIndex(kVersioneArchivi) < 0)
        return QStringLiteral("5.02b");
    return PrimoValore(materiali, kVersioneArchivi);
}

void ScriviVersioneArchivi()
{
    db::Table materiali(db::Database::openFolder(CartellaArchiviCondivisi()), QStringLiteral("MATERIALI"));
    materiali.open();
    TimbraPrimaRiga(materiali, kVersioneArchivi);
}
