/*
 * Small helpers that forms and calculations share for posting edits, handling MEMORY tables and
 * copying rows, mostly by handing the work to the database layer.
 */
#include "common/table_routines.h"

#include "platform/db/database.h"

void PostaSeInModifica(db::Table &dataset)
{
    // The open test comes first, so a closed cursor is not asked for its edit state.
    if (dataset.active() && dataset.editing())
        dataset.post();
}

void PostaTabelleAperte(db::TableOwner &owner, bool flush)
{
    owner.postAll(flush);
}

void CancellaTabellaMemoria(const QString &nomeTabella)
{
    db::Database::memory()->dropTableIfExists(nomeTabella);
}

void CopiaQueryInMemoria(db::Query &query, const QString &nomeTabella, const QString &campiIndice, bool discendente)
{
    db::copyQueryToMemory(query, nomeTabella, campiIndice, discendente);
}

void CopiaCampiRecord(db::Table &origine, db::Table &destinazione, bool aggiungi)
{
    if (aggiungi)
        destinazione.append();
    else
        destinazione.edit();
    // Fields pair up by name, not position, so the two tables may differ in layout; a source field
    // the target lacks is skipped.
    for (int i = 0; i < origine.fieldCount(); ++i) {
        const db::Field sorgente = origine.field(i);
        const std::optional<db::Field> campo = destinazione.findField(sorgente.name());
        if (campo && campo->type() != db::FieldType::AutoInc)
            campo->setValue(sorgente.value());
    }
    PostaSeInModifica(destinazione);
}

std::optional<db::Field> TrovaCampoPerCodice(db::Table &dataset, const QString &codice, const QString &nomeCampo)
{
    if (!dataset.locate(QStringLiteral("CODICE"), codice))
        return std::nullopt;
    return dataset.field(nomeCampo);
}
