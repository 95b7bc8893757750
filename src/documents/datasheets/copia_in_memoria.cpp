/*
 * Rebuilds a table's layout in the MEMORY database and then appends the wanted rows field by
 * field, reading them through the caller's own cursor.
 */
#include "documents/datasheets/copia_in_memoria.h"

#include "platform/db/database.h"

void CopiaRigheInMemoria(db::Table &sorgente, const QString &nome, bool soloRigaCorrente)
{
    auto memoria = db::Database::memory();
    memoria->dropTableIfExists(nome);
    std::vector<db::FieldDef> campi = sorgente.fieldDefs();
    for (db::FieldDef &c : campi)
        if (c.type == db::FieldType::AutoInc)
            c.type = db::FieldType::Integer;  // the copy keeps the row's own key
    memoria->createTable(nome, campi, sorgente.database()->indexDefs(sorgente.tableName()));
    db::Table copia(memoria, nome);
    copia.open();
    const auto copiaRiga = [&] {
        copia.append();
        // Fields are matched by position, which holds because the copy was created from the
        // source's own field definitions in the same order.
        for (int i = 0; i < sorgente.fieldCount(); ++i)
            copia.field(i).setValue(sorgente.field(i).value());
        copia.post();
    };
    if (soloRigaCorrente) {
        copiaRiga();
        return;
    }
    // The loop leaves the cursor past the last row, so its place is taken first. The single-row
    // branch above never moves it.
    const db::Bookmark qui = sorgente.bookmark();
    for (sorgente.first(); !sorgente.eof(); sorgente.next())
        copiaRiga();
    sorgente.gotoBookmark(qui);
}
