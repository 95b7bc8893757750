/*
 * Deletes, lists and copies rows by one linking field, and wraps such work in a transaction on the
 * project's work folder. Copying builds on the key list, and the callers run their changes through
 * the transaction so that the project's open tables are posted before it and reread after it.
 */
#include "project/items/righe_collegate.h"

#include "common/table_routines.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

QString TabellaStrutture(int tipo)
{
    switch (tipo) {
    case 3: return QStringLiteral("STRUTTUREV");
    case 4: return QStringLiteral("STRUTTUREH");
    case 5: return QStringLiteral("INFISSI");
    case 6: return QStringLiteral("PONTITERMICI");
    default: return {};
    }
}

int EliminaRigheCollegate(db::Database &database, const QString &tabella, const QString &campo, qint64 valore)
{
    if (!database.tableExists(tabella))
        return 0;
    // Only the value can be bound to a placeholder, so the table and field names are quoted into
    // the text.
    db::Query q(database.shared_from_this(),
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(database.sqlName(tabella), db::quoteName(campo)));
    q.bind(1, valore);
    return q.exec();
}

std::vector<qint64> ChiaviCollegate(db::Database &database, const QString &tabella, const QString &campo,
                                    qint64 valore, const QString &ordine)
{
    std::vector<qint64> chiavi;
    if (!database.tableExists(tabella))
        return chiavi;
    QStringList campiOrdine;
    // Each field is quoted on its own: "ORDINE;IDUNICO" becomes two quoted names joined by a
    // comma.
    for (const QString &c : ordine.split(QLatin1Char(';')))
        campiOrdine << db::quoteName(c);
    db::Query q(database.shared_from_this(), QStringLiteral("SELECT IDUNICO FROM %1 WHERE %2 = ? ORDER BY %3")
                                                 .arg(database.sqlName(tabella), db::quoteName(campo),
                                                      campiOrdine.join(QLatin1Char(','))));
    q.bind(1, valore);
    for (db::Table &r = q.open(); !r.eof(); r.next())
        chiavi.push_back(r.field(QStringLiteral("IDUNICO")).asInteger());
    return chiavi;
}

std::vector<std::pair<qint64, qint64>> CopiaRigheCollegate(db::Database &database, const QString &tabella,
                                                           const QString &campo, qint64 vecchio, qint64 nuovo)
{
    std::vector<std::pair<qint64, qint64>> coppie;
    // The keys are collected before the first insert, so the new rows are never taken as sources,
    // even if both values were equal.
    const std::vector<qint64> chiavi = ChiaviCollegate(database, tabella, campo, vecchio);
    if (chiavi.empty())
        return coppie;
    db::Table origine(database.shared_from_this(), tabella);
    db::Table copia(database.shared_from_this(), tabella);
    origine.open();
    copia.open();
    for (qint64 chiave : chiavi) {
        if (!origine.locate(QStringLiteral("IDUNICO"), chiave))
            continue;
        // The copy leaves its cursor on the new row, which is then edited to point at the new
        // owner.
        CopiaCampiRecord(origine, copia, true);
        copia.edit();
        copia.field(campo).setInteger(nuovo);
        copia.post();
        coppie.emplace_back(chiave, copia.field(QStringLiteral("IDUNICO")).asInteger());
    }
    return coppie;
}

void InTransazione(Pratica &pratica, const std::function<void()> &lavoro)
{
    db::DatabasePtr database = db::Database::openFolder(pratica.cArchivioPath);
    // Edits still pending are posted before the transaction begins, so a failure of the work does
    // not undo them.
    PostaTabelleAperte(pratica.Proprietario, false);
    auto rileggi = [&pratica] {
        for (db::Table *t : pratica.TabelleProgetto())
            if (t->active()) {
                // An edit left open by failed work is dropped first, so that the refresh starts
                // from stored rows.
                if (t->editing())
                    t->cancel();
                t->refresh();
            }
    };
    try {
        // Declared inside the try block: on an exception it is destroyed, and the changes rolled
        // back, before the handler rereads the tables.
        db::Database::Transaction transazione(*database);
        lavoro();
        // Rows the work left in edit on the project's tables must be posted before the commit to
        // be part of it.
        PostaTabelleAperte(pratica.Proprietario, false);
        transazione.commit();
    } catch (...) {
        rileggi();
        throw;
    }
    rileggi();
}
