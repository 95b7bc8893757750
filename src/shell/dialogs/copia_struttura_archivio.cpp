/*
 * Copies one structure or window from the project's table to the archive table of the same name,
 * then its layers if the kind has them. The main row is inserted first because its new key is
 * needed to attach the layers and to fill ORDINE. The inserts and the final renaming share one
 * transaction on the archive.
 */
#include "shell/dialogs/copia_struttura_archivio.h"

#include "common/table_routines.h"
#include "platform/db/table.h"
#include "project/items/codici.h"
#include "project/document/pratica.h"

QString TabellaArchivioDelTipo(int tipo)
{
    switch (tipo) {
    case 3: return QStringLiteral("STRUTTUREV");
    case 4: return QStringLiteral("STRUTTUREH");
    case 5: return QStringLiteral("INFISSI");
    default: return {};
    }
}

QString PrefissoCodiceDelTipo(int tipo)
{
    switch (tipo) {
    case 3: return QStringLiteral("STR.");
    case 4: return QStringLiteral("SOL.");
    case 5: return QStringLiteral("INF.");
    default: return {};
    }
}

QString CopiaStrutturaInArchivio(Pratica &pratica, int tipo, const QString &codice, const db::DatabasePtr &archivio,
                                 qint64 categoria)
{
    const QString tabella = TabellaArchivioDelTipo(tipo);
    if (tabella.isEmpty())
        return {};
    const db::DatabasePtr progetto = db::Database::openFolder(pratica.cArchivioPath);
    db::Table origine(progetto, tabella);
    origine.open();
    if (!origine.locate(QStringLiteral("CODICE"), codice))
        return {};
    db::Table copie(archivio, tabella);
    copie.open();
    // The code is chosen among the archive's own rows, since the project's code may already be in
    // use there.
    const QString nuovo = ProssimoCodiceLibero(copie, PrefissoCodiceDelTipo(tipo));

    db::Database::Transaction transazione(*archivio);
    CopiaCampiRecord(origine, copie, true);
    const qint64 chiave = copie.field(QStringLiteral("IDUNICO")).asInteger();
    if (tipo == 3 || tipo == 4) {
        const QString strati = QStringLiteral("STRATI") + tabella;
        db::Table righe(progetto, strati);
        righe.open();
        const qint64 struttura = origine.field(QStringLiteral("IDUNICO")).asInteger();
        // Equal lower and upper bounds leave only the layers of this one structure.
        righe.setRange({struttura}, {struttura});
        db::Table copieStrati(archivio, strati);
        copieStrati.open();
        for (righe.first(); !righe.eof(); righe.next()) {
            CopiaCampiRecord(righe, copieStrati, true);
            copieStrati.edit();
            // The copied layer still carries the project's key. If structure 12 became 87 in the
            // archive, its layers must change from 12 to 87.
            copieStrati.field(QStringLiteral("IDUNICOSTRUTTURA")).setInteger(chiave);
            // The layer's new key also serves as its order, so the sequence follows the
            // insertions, made in the order the range is read.
            copieStrati.field(QStringLiteral("ORDINE")).setInteger(copieStrati.field(QStringLiteral("IDUNICO")).asInteger());
            copieStrati.post();
        }
    }
    copie.edit();
    copie.field(QStringLiteral("PADRE")).setInteger(categoria);
    copie.field(QStringLiteral("CODICE")).setString(nuovo);
    copie.field(QStringLiteral("ORDINE")).setInteger(chiave);
    copie.post();
    // An exception before this point leaves the function without a commit.
    transazione.commit();
    return nuovo;
}
