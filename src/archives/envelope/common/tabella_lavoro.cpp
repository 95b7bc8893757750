#include "archives/envelope/common/tabella_lavoro.h"

#include "platform/db/database.h"

TabellaLavoro::TabellaLavoro(const QString &nome, const std::vector<db::FieldDef> &campi,
                             const std::vector<db::IndexDef> &indici)
{
    const db::DatabasePtr memoria = db::Database::memory();
    memoria->dropTableIfExists(nome);
    memoria->createTable(nome, campi, indici);
    tabella_.setDatabase(memoria);
    tabella_.setTableName(nome);
    tabella_.open();
}

TabellaLavoro::~TabellaLavoro()
{
    try {
        tabella_.close();
        db::Database::memory()->dropTableIfExists(tabella_.tableName());
    } catch (...) {
        // an error already on its way out matters more than the work table
    }
}
