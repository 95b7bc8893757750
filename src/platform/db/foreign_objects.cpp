/*
 * Strips a database's schema down to the tables and indexes written in this layer's own form. It
 * reads the whole schema first and sorts it into statements to drop and tables to rebuild, with
 * nothing changed yet. One transaction then runs the drops and after them the rebuilds. A database
 * with nothing to remove is left without opening a transaction.
 */
#include "platform/db/foreign_objects.h"

#include "platform/db/database.h"
#include "platform/db/schema_sql.h"
#include "platform/db/schema_text.h"
#include "platform/db/statement.h"
#include "platform/db/types.h"

#include <QByteArray>
#include <unordered_map>
#include <vector>

namespace db {

namespace {

struct SchemaRow {
    QString type, name, table;
    QByteArray sql;
};

// The rows are read to the end before anything else happens: SQLite refuses to drop a table while
// a SELECT on the same connection is still reading.
std::vector<SchemaRow> schemaRows(Database &database)
{
    std::vector<SchemaRow> rows;
    Statement s(database.handle(), QStringLiteral("SELECT type, name, tbl_name, sql FROM main.sqlite_master ORDER BY rowid"));
    StatementUse use(s);
    while (s.step())
        rows.push_back({s.columnText(0), s.columnText(1), s.columnText(2), s.columnUtf8(3).toByteArray()});
    return rows;
}

// SQLite reserves this prefix for itself. sqlite_sequence, made for AUTOINCREMENT, is one such
// table and must not be rebuilt.
bool isSqliteOwn(const QString &name) { return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive); }

// The fields of a table as this layer writes it, from its CREATE text; false for another form.
bool layerTable(const SchemaRow &row, std::vector<FieldDef> &fields)
{
    std::vector<char> affinity;
    return fieldsFromCreateTable(row.sql, fields, affinity);
}

// An index as this layer writes it for one of its tables: its name after the table's, its text
// of the layer's form, naming fields of the table.
bool layerIndex(const SchemaRow &row, const std::vector<FieldDef> &fields)
{
    IndexDef ix;
    QStringList columns;
    bool unique = false, descending = false;
    // The prefix test ties the index to its own table, since parseIndexName() only looks for a
    // marker: for table DATI, "DATI$ix$Nome" passes and "ALTRA$ix$Nome" does not.
    if (!parseIndexName(row.name, ix) || !row.name.startsWith(row.table + QLatin1Char('$'), Qt::CaseInsensitive)
        || !columnsFromCreateIndex(row.sql, columns, unique, descending))
        return false;
    for (const QString &c : columns)
        if (!findDef(fields, c))
            return false;
    return true;
}

} // namespace

QStringList removeForeignObjects(Database &database)
{
    QStringList removed;
    std::vector<QString> drops, restructures;
    const std::vector<SchemaRow> rows = schemaRows(database);
    // Triggers and views enter `drops` ahead of everything else, so that none is left to act when
    // the rebuilds copy rows.
    for (const SchemaRow &row : rows) {
        if (row.type == QLatin1String("trigger")) {
            removed << QStringLiteral("il trigger \"%1\" della tabella \"%2\"").arg(row.name, row.table);
            drops.push_back(QStringLiteral("DROP TRIGGER IF EXISTS main.%1").arg(quoteName(row.name)));
        } else if (row.type == QLatin1String("view")) {
            removed << QStringLiteral("la vista \"%1\"").arg(row.name);
            drops.push_back(QStringLiteral("DROP VIEW IF EXISTS main.%1").arg(quoteName(row.name)));
        }
    }
    // the fields of each table, read from its text (SQLite asked only for a table of another form)
    std::unordered_map<QString, std::vector<FieldDef>> fieldsOf;
    // The reference handed back stays valid while other tables are added, because unordered_map
    // does not move its elements.
    const auto fields = [&](const QString &table) -> const std::vector<FieldDef> & {
        const QString key = table.toUpper();
        if (auto it = fieldsOf.find(key); it != fieldsOf.end())
            return it->second;
        return fieldsOf[key] = database.fieldDefs(table);
    };
    // This pass enters just the tables whose text has the layer's form; the next one takes a table
    // missing from the map for rebuilding.
    for (const SchemaRow &row : rows) {
        std::vector<FieldDef> own;
        if (row.type == QLatin1String("table") && layerTable(row, own))
            fieldsOf[row.name.toUpper()] = std::move(own);
    }
    for (const SchemaRow &row : rows) {
        // An index with no text is one SQLite made for a UNIQUE or PRIMARY KEY constraint, and
        // DROP INDEX on it would fail.
        if (row.type == QLatin1String("index") && !row.sql.isNull() && !layerIndex(row, fields(row.table))) {
            removed << QStringLiteral("l'indice \"%1\" della tabella \"%2\"").arg(row.name, row.table);
            drops.push_back(QStringLiteral("DROP INDEX IF EXISTS main.%1").arg(quoteName(row.name)));
        } else if (row.type == QLatin1String("table") && row.name.startsWith(QLatin1String("sqlite_stat"), Qt::CaseInsensitive)) {
            removed << QStringLiteral("le statistiche di SQLite (\"%1\")").arg(row.name);
            drops.push_back(QStringLiteral("DROP TABLE main.%1").arg(quoteName(row.name)));
        } else if (row.type == QLatin1String("table") && !isSqliteOwn(row.name) && !fieldsOf.count(row.name.toUpper())) {
            removed << QStringLiteral("le regole della tabella \"%1\" (vincoli, valori predefiniti o campi calcolati)").arg(row.name);
            restructures.push_back(row.name);
        }
    }
    if (removed.isEmpty())
        return removed;
    Database::Transaction t(database);
    for (const QString &sql : drops)
        database.exec(sql);
    for (const QString &table : restructures) {
        // the table made again as this layer writes it, with the fields SQLite reads of it
        std::vector<FieldDef> fields = database.fieldDefs(table);
        // copyRowsSql() and indexesAfterRestructure() find the old field by origin, so each field
        // is its own source and nothing is renamed.
        for (FieldDef &f : fields)
            f.origin = f.name;
        // The index definitions are read here, after the drops, so a foreign index is no longer
        // among them.
        database.restructure(table, fields, database.indexDefs(table));
    }
    t.commit();
    Database::touchAll();
    return removed;
}

} // namespace db
