#include "project/schema/table_layout.h"

#include "common/months.h"
#include "platform/db/error.h"
#include "platform/db/table.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace schema {

namespace {

const QString kMese = QStringLiteral("<mese>");

// A bad series in a field list is a fault of the program, not of the user's data.
[[noreturn]] void badPattern(const QString &pattern)
{
    throw db::Error(QStringLiteral("Serie di campi non valida: %1").arg(pattern),
                    db::Error::Kind::Field);
}

} // namespace

QStringList expandName(const QString &pattern)
{
    QStringList names;
    if (pattern.contains(kMese)) {
        for (const char *mese : MesiAbbreviati)
            names << QString(pattern).replace(kMese, QLatin1String(mese));
        return names;
    }
    static const QRegularExpression range(QStringLiteral("<(\\d+)\\.\\.(\\d+)>"));
    const auto m = range.match(pattern);
    if (!m.hasMatch()) {
        if (pattern.contains(u'<'))
            badPattern(pattern);
        return {pattern};
    }
    const int first = m.captured(1).toInt();
    const int last = m.captured(2).toInt();
    if (first > last)
        badPattern(pattern);
    for (int n = first; n <= last; ++n)
        names << QString(pattern).replace(m.capturedStart(), m.capturedLength(), QString::number(n));
    return names;
}

std::vector<db::FieldDef> expandFields(std::span<const FieldRow> rows)
{
    std::vector<db::FieldDef> defs;
    defs.reserve(rows.size());
    for (const FieldRow &row : rows)
        for (const QString &name : expandName(QLatin1String(row.name)))
            defs.push_back(db::fField(name, row.type, row.size));
    return defs;
}

std::vector<db::IndexDef> indexDefs(std::span<const IndexRow> rows)
{
    std::vector<db::IndexDef> defs;
    for (const IndexRow &row : rows) {
        db::IndexDef def;
        def.name = QLatin1String(row.name);
        def.fields = QLatin1String(row.fields);
        def.primary = row.kind == IndexKind::Primary;
        def.unique = row.kind != IndexKind::Plain;
        defs.push_back(def);
    }
    return defs;
}

namespace {

void create(db::Database &database, const QString &table, const std::vector<db::FieldDef> &fields,
            std::span<const IndexRow> indexes)
{
    if (database.tableExists(table))
        throw db::Error(QStringLiteral("Impossibile creare la tabella %1: esiste già in %2")
                            .arg(table, database.displayName()),
                        db::Error::Kind::Exists);
    database.createTable(table, fields, indexDefs(indexes));
}

db::DatabasePtr databaseOf(const QString &directory)
{
    // A new work folder has no database file yet, but the folder itself must be there:
    // a missing one is a wrong path, refused by the database (MEMORY is no folder).
    const auto mode = QFileInfo(directory).isDir() ? db::Database::Mode::Create
                                                   : db::Database::Mode::Existing;
    return db::Database::open(directory, mode);
}

} // namespace

void createTable(db::Database &database, const QString &table, const TableLayout &layout)
{
    create(database, table, expandFields(layout.fields), layout.indexes);
}

db::DatabasePtr createTable(const QString &directory, const QString &table, const TableLayout &layout)
{
    auto database = databaseOf(directory);
    createTable(*database, table, layout);
    return database;
}

db::DatabasePtr recreateTable(const QString &directory, const QString &table, const TableLayout &layout)
{
    auto database = databaseOf(directory);
    database->dropTableIfExists(table);
    createTable(*database, table, layout);
    return database;
}

db::DatabasePtr createElementTable(const QString &directory, const QString &table,
                                   const TableLayout &layout)
{
    auto fields = expandFields(layout.fields);
    if (directory == db::Database::kMemoryName)
        for (db::FieldDef &f : fields)
            if (f.name == QLatin1String("IDUNICO"))
                f.type = db::FieldType::Integer;
    auto database = databaseOf(directory);
    create(*database, table, fields, layout.indexes);
    return database;
}

QString elementTableName(const char *table, bool riscaldato)
{
    return QLatin1String(table) + (riscaldato ? QString() : QStringLiteral("NON_RISC"));
}

void appendRecords(const db::DatabasePtr &database, const QString &table,
                   std::initializer_list<InitialRecord> records)
{
    db::Table cursor(database, table);
    cursor.open();
    for (const InitialRecord &record : records) {
        cursor.append();
        for (const InitialValue &v : record)
            for (const QString &name : expandName(QLatin1String(v.field)))
                cursor.field(name).setValue(v.value);
        cursor.post();
    }
    cursor.close();
}

} // namespace schema
