/*
 * Leaves a one-record table of the project open on its first record, creating that record when the
 * table is empty.
 */
#include "certificates/regional/common/record_unico.h"

#include "platform/db/database.h"
#include "project/document/pratica.h"

void ApriRecordUnicoPratica(db::Table &tabella, Pratica &pratica, const QString &nomeTabella)
{
    tabella.close();
    tabella.setDatabase(db::Database::openFolder(pratica.cArchivioPath));
    tabella.setTableName(nomeTabella);
    // Set before the empty-table branch, so that posting a newly appended record marks the project
    // too. The handler holds a reference to the project, which must outlive the table's posts.
    tabella.afterPost = [&pratica](db::Table &) { pratica.SegnaPraticaModificata(); };
    tabella.open();
    if (tabella.isEmpty()) {
        tabella.append();
        tabella.post();
    }
    tabella.first();
}
