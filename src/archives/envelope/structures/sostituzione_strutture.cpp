/*
 * Turns the replacement of one structure or window code by another into an update of ELEMENTI
 * followed by the deletion of the old code's record. The kind number selects the table, and a kind
 * without one stops either operation before it touches the project. The replacement calls the
 * deletion inside its own transaction, so the one opened there is nested in it.
 */
#include "archives/envelope/structures/sostituzione_strutture.h"

#include "archives/envelope/structures/strutture_archivio.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

QString TabellaSostituzione(int tipo)
{
    switch (tipo) {
    case 3: return QStringLiteral("STRUTTUREV");
    case 4: return QStringLiteral("STRUTTUREH");
    case 5: return QStringLiteral("INFISSI");
    default: return {};
    }
}

QString TestoConfermaSostituzione(int tipo, const QString &sorgente, const QString &destinazione)
{
    const QString cosa = tipo == 3   ? QStringLiteral("tutte le strutture verticali")
                         : tipo == 4 ? QStringLiteral("tutte le strutture orizzontali")
                                     : QStringLiteral("tutti gli infissi");
    return QStringLiteral("ATTENZIONE: \n\n") + cosa + QStringLiteral(" con codice ") + sorgente
           + QStringLiteral(" presenti nell'edificio, \nsaranno sostituiti con il codice ") + destinazione;
}

int SostituisciElementiProgetto(const db::DatabasePtr &progetto, int tipo, const QString &sorgente,
                                const QString &destinazione)
{
    if (TabellaSostituzione(tipo).isEmpty() || sorgente.isEmpty() || destinazione.isEmpty() || sorgente == destinazione)
        return 0;
    db::Database::Transaction transazione(*progetto);
    db::Query q(progetto, QStringLiteral("UPDATE ELEMENTI SET CODICESTRUTTURA = ? WHERE TIPO = ? AND CODICESTRUTTURA = ?"));
    q.bind(1, destinazione);
    q.bind(2, tipo);
    q.bind(3, sorgente);
    const int cambiati = q.exec();
    // The result is not needed: when the project holds no record of the old code, the elements
    // still keep their new one.
    EliminaComponenteProgetto(progetto, tipo, sorgente);
    transazione.commit();
    return cambiati;
}

bool EliminaComponenteProgetto(const db::DatabasePtr &progetto, int tipo, const QString &codice)
{
    const QString tabella = TabellaSostituzione(tipo);
    if (tabella.isEmpty() || codice.isEmpty() || !progetto->tableExists(tabella))
        return false;
    db::Table record(progetto, tabella);
    record.setIndexName(QStringLiteral("CodiceIndex"));
    record.open();
    if (!record.findKey({codice}))
        return false;
    db::Database::Transaction transazione(*progetto);
    // Kind 5 has no layer table. For the others the layers go first, while the record can still
    // supply the IDUNICO that ties them to it.
    if (tipo != 5)
        EliminaStratiStruttura(record, record.field(QStringLiteral("IDUNICO")).asInteger());
    record.remove();
    transazione.commit();
    return true;
}
