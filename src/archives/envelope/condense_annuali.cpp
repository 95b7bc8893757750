/*
 * Creates the yearly condensate table in the in-memory database and drops it again when the owning
 * object is destroyed.
 */
#include "archives/envelope/condense_annuali.h"

#include "platform/db/database.h"

// Rebinds the given table object to the memory database, so it is closed first. A table of the
// same name already there is dropped with its rows.
void CreaTabellaCondenseAnnuali(db::Table &tabella)
{
    using db::FieldType;
    tabella.close();
    const db::DatabasePtr memoria = db::Database::memory();
    tabella.setDatabase(memoria);
    tabella.setTableName(QLatin1String(NomeTabellaCondenseAnnuali));
    memoria->dropTableIfExists(QLatin1String(NomeTabellaCondenseAnnuali));
    memoria->createTable(QLatin1String(NomeTabellaCondenseAnnuali),
                         {{QStringLiteral("ORDINE"), FieldType::Integer, 0, {}},
                          {QStringLiteral("TIPO"), FieldType::Integer, 0, {}},
                          {QStringLiteral("AUTOINC"), FieldType::AutoInc, 0, {}},
                          {QStringLiteral("MESE"), FieldType::Integer, 0, {}},
                          {QStringLiteral("DESCRIZIONE"), FieldType::String, 30, {}},
                          {QStringLiteral("CONDENSAMENSILE"), FieldType::Float, 0, {}},
                          {QStringLiteral("CONDENSACUMULATA"), FieldType::Float, 0, {}},
                          {QStringLiteral("CONDENSAMMISSIBILE"), FieldType::BCD, 3, {}},
                          {QStringLiteral("GLASER"), FieldType::Graphic, 0, {}}},
                         {{QString(), QStringLiteral("ORDINE;TIPO;AUTOINC"), true, true, false}});
    // The key starts with ORDINE and TIPO, which is how the check finds its rows; AUTOINC lets
    // several rows share both values.
    tabella.open();
}

void EliminaTabellaSeEsiste(db::Table &tabella)
{
    // Database and name are taken before closing, and the table is closed before it is dropped. An
    // object without a database or a name is only closed.
    const db::DatabasePtr database = tabella.database();
    const QString nome = tabella.tableName();
    tabella.close();
    if (database && !nome.isEmpty())
        database->dropTableIfExists(nome);
}

TabellaCondenseAnnuali::~TabellaCondenseAnnuali()
{
    try {
        EliminaTabellaSeEsiste(tabella_);
    } catch (...) {
        // an error already on its way out matters more than the work table
    }
}
