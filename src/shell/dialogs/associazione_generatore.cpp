#include "shell/dialogs/associazione_generatore.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

QStringList ZoneServiteDalGeneratore(const QString &cartella, qint64 generatore)
{
    db::Table legami(db::Database::openFolder(cartella), QStringLiteral("GENERATORIPERZONA"));
    legami.open();
    legami.setRange({generatore}, {generatore});
    QStringList zone;
    for (legami.first(); !legami.eof(); legami.next())
        zone << QString::number(legami.field(QStringLiteral("IDZONA")).asInteger());
    return zone;
}

void AssociaGeneratoreAZone(Pratica &pratica, qint64 generatore, const QStringList &zone)
{
    const db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
    db::Table generatori(database, QStringLiteral("GENERATORE"));
    generatori.open();
    if (!generatori.locate(QStringLiteral("IDUNICO"), generatore))
        return;
    const bool rsc = generatori.field(QStringLiteral("SERVIZIO_RSC")).asBool(),
               acs = generatori.field(QStringLiteral("SERVIZIO_ACS")).asBool(),
               rfc = generatori.field(QStringLiteral("SERVIZIO_RFC")).asBool();
    const qint64 priorita = generatori.field(QStringLiteral("PRIORITA")).asInteger();
    db::Table legami(database, QStringLiteral("GENERATORIPERZONA"));
    legami.open();
    legami.setRange({generatore}, {generatore});
    for (legami.first(); !legami.isEmpty();)
        legami.remove();
    legami.cancelRange();
    for (const QString &zona : zone) {
        legami.append();
        legami.field(QStringLiteral("IDGENERATORE")).setInteger(generatore);
        legami.field(QStringLiteral("IDZONA")).setInteger(zona.toLongLong());
        legami.field(QStringLiteral("ORDINE")).setInteger(priorita);
        legami.field(QStringLiteral("RSC")).setBool(rsc);
        legami.field(QStringLiteral("ACS")).setBool(acs);
        legami.field(QStringLiteral("RFC")).setBool(rfc);
        legami.post();
    }
    for (db::Table *t : {&pratica.DBISAMTableGENERATORIPERZONA, &pratica.DBISAMTableGPZ_FV_MILLESIMI})
        if (t->active())
            t->refresh();
}
