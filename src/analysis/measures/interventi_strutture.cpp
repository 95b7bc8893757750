/*
 * Makes a second version of a structure or window in a copy under a free code, starting either
 * from a row of the copy itself or from an archive. Both routes pick the code first through
 * CodiceStrutturaSorella and then copy the record, with its layers in the case of a structure.
 */
#include "analysis/measures/interventi_strutture.h"

#include "common/table_routines.h"
#include "platform/db/table.h"

namespace {

QString NomeTabella(int tipoTabella)
{
    switch (tipoTabella) {
    case kTabellaStruttureV: return QStringLiteral("STRUTTUREV");
    case kTabellaStruttureH: return QStringLiteral("STRUTTUREH");
    default: return QStringLiteral("INFISSI");
    }
}

} // namespace

QString CodiceStrutturaSorella(const db::DatabasePtr &copia, int tipoTabella, const QString &codice)
{
    db::Table t(copia, NomeTabella(tipoTabella));
    t.open();
    QString base = codice;
    QChar lettera = u'A';
    // For "M1" the loop tries M1.A to M1.Z; if all are taken the base becomes "M1.A" and it goes
    // on with M1.A.A. It ends at the first code that the table lacks.
    for (;;) {
        const QString candidato = base + u'.' + lettera;
        if (!t.lookup(QStringLiteral("CODICE"), candidato, QStringLiteral("CODICE")))
            return candidato;
        if (lettera == u'Z') {
            base += QStringLiteral(".A");
            lettera = u'A';
        } else {
            lettera = QChar(lettera.unicode() + 1);
        }
    }
}

QString CreaStrutturaSorella(const db::DatabasePtr &copia, int tipoTabella, const QString &codice)
{
    // Two cursors on one table: origine stays on the source row, whose key is needed again for the
    // layers, while nuova holds the duplicate.
    db::Table origine(copia, NomeTabella(tipoTabella)), nuova(copia, NomeTabella(tipoTabella));
    origine.open();
    // a code the copy lacks would give the elements a structure that is nowhere
    if (codice.isEmpty() || !origine.locate(QStringLiteral("CODICE"), codice))
        return {};
    const QString sorella = CodiceStrutturaSorella(copia, tipoTabella, codice);
    nuova.open();
    CopiaCampiRecord(origine, nuova, true);
    // The duplicate still carries the source's code at this point, so it is renamed at once; the
    // edit relies on nuova standing on the copied row.
    nuova.edit();
    nuova.field(QStringLiteral("CODICE")).setString(sorella);
    nuova.post();
    // Windows have no layer table, so their copy is complete here.
    if (tipoTabella == kTabellaInfissi)
        return sorella;
    const QString nomeStrati = tipoTabella == kTabellaStruttureV ? QStringLiteral("STRATISTRUTTUREV") : QStringLiteral("STRATISTRUTTUREH");
    db::Table strati(copia, nomeStrati), copie(copia, nomeStrati);
    strati.setFilter(QStringLiteral("IDUNICOSTRUTTURA=") + QString::number(origine.field(QStringLiteral("IDUNICO")).asInteger()));
    strati.setFiltered(true);
    strati.open();
    copie.open();
    // The duplicate has its own IDUNICO, read from the new row, and the copied layers are tied to
    // it; otherwise they would count as further layers of the source.
    const qint64 id = nuova.field(QStringLiteral("IDUNICO")).asInteger();
    for (strati.first(); !strati.eof(); strati.next()) {
        CopiaCampiRecord(strati, copie, true);
        copie.edit();
        copie.field(QStringLiteral("IDUNICOSTRUTTURA")).setInteger(id);
        copie.post();
    }
    return sorella;
}

QString CopiaDallArchivioConCodiceProprio(const db::DatabasePtr &archivio, const db::DatabasePtr &copia, int tipoTabella,
                                          const QString &codice, CondizioniStrutturaProgetto condizioni)
{
    if (!archivio || codice.isEmpty())
        return {};
    db::Table origine(archivio, NomeTabella(tipoTabella));
    // Archive rows whose TIPO is zero, negative or null are hidden, so a code found only on such a
    // row gives an empty result.
    origine.setFilter(QStringLiteral("TIPO>0"));
    origine.setFiltered(true);
    origine.open();
    if (!origine.locate(QStringLiteral("CODICE"), codice))
        return {};
    // The free code is sought in the copy, where it has to be unique, and not in the archive.
    const QString proprio = CodiceStrutturaSorella(copia, tipoTabella, codice);
    // a structure without all its layers is not left in the copy
    db::Database::Transaction transazione(*copia);
    if (tipoTabella == kTabellaInfissi) {
        db::Table infissi(copia, NomeTabella(tipoTabella));
        infissi.open();
        CopiaRecordArchivioInProgetto(origine, infissi, [&proprio](db::Table &t) { t.field(QStringLiteral("CODICE")).setString(proprio); });
    } else {
        // condizioni is passed by value, so the caller's own conditions keep their code.
        condizioni.codice = proprio;
        if (!CopiaStrutturaInProgetto(origine, copia, condizioni))
            return {};
    }
    transazione.commit();
    return proprio;
}
