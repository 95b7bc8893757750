// Hot paths of the database layer: walking in index order, appending to MEMORY, locating by key.
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using db::FieldType;

const std::vector<db::FieldDef> kFields = {
    {QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}}, {QStringLiteral("PADRE"), FieldType::Integer, 0, {}},
    {QStringLiteral("ORDINE"), FieldType::Integer, 0, {}},  db::fString(QStringLiteral("DESCRIZIONE"), 40),
    {QStringLiteral("SUPERFICIE"), FieldType::BCD, 2, {}},  {QStringLiteral("TRASMITTANZA"), FieldType::Float, 0, {}},
    {QStringLiteral("RISCALDATO"), FieldType::Boolean, 0, {}}};
const std::vector<db::IndexDef> kIndexes = {{QString(), QStringLiteral("PADRE;ORDINE;IDUNICO"), true, true, false},
                                            {QStringLiteral("CodIndex"), QStringLiteral("IDUNICO"), false, false, false}};

void fill(db::Database &d, const QString &name, int rows)
{
    d.dropTableIfExists(name);
    d.createTable(name, kFields, kIndexes);
    db::Database::Transaction t(d);
    db::Table tab(d.shared_from_this(), name);
    tab.open();
    for (int i = 0; i < rows; ++i)
        tab.appendRecord({QVariant(), i % 97, rows - i, QStringLiteral("Elemento %1").arg(i), i * 0.25, 0.3 + i % 7, i % 2 == 0});
    t.commit();
}

struct Project {
    QTemporaryDir dir;
    db::DatabasePtr d = db::Database::openFolder(dir.path(), db::Database::Mode::Create);
    Project()
    {
        fill(*d, QStringLiteral("ELEMENTI"), 100000);
        d->checkpoint();  // as a project opened from its document: the rows are in the file
    }
};

Project &project()
{
    static Project p;
    return p;
}

void BM_Walk100kRowsReading5Fields(benchmark::State &state)
{
    db::Table t(project().d, QStringLiteral("ELEMENTI"));
    t.open();
    const db::Field f[] = {t.field(QStringLiteral("IDUNICO")), t.field(QStringLiteral("PADRE")), t.field(QStringLiteral("DESCRIZIONE")),
                           t.field(QStringLiteral("SUPERFICIE")), t.field(QStringLiteral("RISCALDATO"))};
    for (auto _ : state) {
        t.refresh();  // the row list is read again each time, as after a change
        double sum = 0;
        int n = 0;
        for (t.first(); !t.eof(); t.next()) {
            sum += f[0].asInteger() + f[1].asInteger() + f[2].asString().size() + f[3].asDouble() + f[4].asBool();
            ++n;
        }
        benchmark::DoNotOptimize(sum);
        if (n != 100000)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_Walk100kRowsReading5Fields)->Unit(benchmark::kMillisecond);

// The same walk with the bare SQLite API on the same file: the yardstick of the cursor.
void BM_Walk100kRowsReading5FieldsRawSqlite(benchmark::State &state)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(project().d->filePath().toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, "SELECT IDUNICO, PADRE, DESCRIZIONE, SUPERFICIE, RISCALDATO FROM ELEMENTI ORDER BY PADRE, ORDINE, IDUNICO",
                       -1, &st, nullptr);
    for (auto _ : state) {
        double sum = 0;
        int n = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            sum += double(sqlite3_column_int64(st, 0)) + double(sqlite3_column_int64(st, 1))
                   + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 2)), sqlite3_column_bytes(st, 2)).size()
                   + sqlite3_column_double(st, 3) + (sqlite3_column_int64(st, 4) != 0);
            ++n;
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(sum);
        if (n != 100000)
            state.SkipWithError("wrong row count");
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
}
BENCHMARK(BM_Walk100kRowsReading5FieldsRawSqlite)->Unit(benchmark::kMillisecond);

// Appending inside one transaction, as the calculations write their results.
void BM_Append10kRowsInATransaction(benchmark::State &state)
{
    auto mem = db::Database::memory();
    for (auto _ : state) {
        mem->dropTableIfExists(QStringLiteral("BENCH_APPEND_T"));
        mem->createTable(QStringLiteral("BENCH_APPEND_T"), kFields, kIndexes);
        db::Table t(mem, QStringLiteral("BENCH_APPEND_T"));
        t.open();
        db::Database::Transaction tr(*mem);
        for (int i = 0; i < 10000; ++i)
            t.appendRecord({QVariant(), i % 13, i, QStringLiteral("Riga"), i * 0.5, 0.3, true});
        tr.commit();
    }
}
BENCHMARK(BM_Append10kRowsInATransaction)->Unit(benchmark::kMillisecond);

void BM_Append10kRowsInATransactionRawSqlite(benchmark::State &state)
{
    auto mem = db::Database::memory();
    for (auto _ : state) {
        mem->dropTableIfExists(QStringLiteral("BENCH_APPEND_R"));
        mem->createTable(QStringLiteral("BENCH_APPEND_R"), kFields, kIndexes);
        sqlite3 *h = mem->handle();
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(h, "INSERT INTO MEMORY.BENCH_APPEND_R (PADRE, ORDINE, DESCRIZIONE, SUPERFICIE, TRASMITTANZA, RISCALDATO) "
                              "VALUES (?, ?, ?, ?, ?, ?)", -1, &st, nullptr);
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < 10000; ++i) {
            sqlite3_bind_int64(st, 1, i % 13);
            sqlite3_bind_int64(st, 2, i);
            sqlite3_bind_text(st, 3, "Riga", -1, SQLITE_STATIC);
            sqlite3_bind_double(st, 4, i * 0.5);
            sqlite3_bind_double(st, 5, 0.3);
            sqlite3_bind_int64(st, 6, 1);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(st);
    }
}
BENCHMARK(BM_Append10kRowsInATransactionRawSqlite)->Unit(benchmark::kMillisecond);

// A project window opens its cursors at once: 30 tables of the work folder.
void BM_Open30Cursors(benchmark::State &state)
{
    static QTemporaryDir dir;
    static db::DatabasePtr d = [] {
        auto p = db::Database::openFolder(dir.path(), db::Database::Mode::Create);
        for (int i = 0; i < 30; ++i)
            fill(*p, QStringLiteral("TABELLA%1").arg(i), 200);
        return p;
    }();
    for (auto _ : state) {
        std::vector<std::unique_ptr<db::Table>> cursors;
        for (int i = 0; i < 30; ++i) {
            cursors.push_back(std::make_unique<db::Table>(d, QStringLiteral("TABELLA%1").arg(i)));
            cursors.back()->open();
        }
        benchmark::DoNotOptimize(cursors.back()->field(QStringLiteral("DESCRIZIONE")).asString());
    }
}
BENCHMARK(BM_Open30Cursors)->Unit(benchmark::kMillisecond);

void BM_RecordCountOfFiltered100kRows(benchmark::State &state)
{
    db::Table t(project().d, QStringLiteral("ELEMENTI"));
    t.setFilter(QStringLiteral("RISCALDATO AND PADRE < 50"));
    t.setFiltered(true);
    t.open();
    for (auto _ : state) {
        t.refresh();
        benchmark::DoNotOptimize(t.recordCount());
    }
}
BENCHMARK(BM_RecordCountOfFiltered100kRows)->Unit(benchmark::kMillisecond);

void BM_Append10kMemoryRows(benchmark::State &state)
{
    auto mem = db::Database::memory();
    for (auto _ : state) {
        mem->dropTableIfExists(QStringLiteral("BENCH_APPEND"));
        mem->createTable(QStringLiteral("BENCH_APPEND"), kFields, kIndexes);
        db::Table t(mem, QStringLiteral("BENCH_APPEND"));
        t.open();
        for (int i = 0; i < 10000; ++i) {
            t.append();
            t.field(QStringLiteral("PADRE")).setInteger(i % 13);
            t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Riga"));
            t.field(QStringLiteral("SUPERFICIE")).setDouble(i * 0.5);
            t.post();
            // new rows take ORDINE = their own key, as the program does
            t.edit();
            t.field(QStringLiteral("ORDINE")).setInteger(t.field(QStringLiteral("IDUNICO")).asInteger());
            t.post();
        }
    }
}
BENCHMARK(BM_Append10kMemoryRows)->Unit(benchmark::kMillisecond);

void BM_LocateByKeyIn100kRows(benchmark::State &state)
{
    db::Table t(project().d, QStringLiteral("ELEMENTI"));
    t.setIndexName(QStringLiteral("CodIndex"));
    t.open();
    qint64 key = 1;
    for (auto _ : state) {
        key = key * 48271 % 100000 + 1;
        if (!t.locate(QStringLiteral("IDUNICO"), key))
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(t.field(QStringLiteral("TRASMITTANZA")).asDouble());
    }
}
BENCHMARK(BM_LocateByKeyIn100kRows)->Unit(benchmark::kMicrosecond);

void BM_FindKeyThenNextOnCompoundIndex(benchmark::State &state)
{
    db::Table t(project().d, QStringLiteral("ELEMENTI"));
    t.open();
    int padre = 0;
    for (auto _ : state) {
        padre = (padre + 31) % 97;
        t.findNearest({padre});
        t.next();
        benchmark::DoNotOptimize(t.field(QStringLiteral("ORDINE")).asInteger());
    }
}
BENCHMARK(BM_FindKeyThenNextOnCompoundIndex)->Unit(benchmark::kMicrosecond);

// What SQLite itself spends, below any layer of ours, on the two things a calculation does most
// and cannot share: preparing a statement that reads some fields of a row, and writing some
// fields of a wide row. The tables have the shape of the project's: REAL fields, a key index.
QByteArray wideTableSql(int fields)
{
    QByteArray sql = "CREATE TABLE T (";
    for (int i = 0; i < fields; ++i)
        sql += (i ? ",\"CAMPO" : "\"CAMPO") + QByteArray::number(i) + "\" FLOAT";
    return sql + ")";
}

// One first preparation of a read of N fields of a row by its number, as the cursors' statements
// are made (each field as an expression, the statement kept): its cost grows with N.
void BM_PrepareReadOfNFieldsRawSqlite(benchmark::State &state)
{
    const int n = int(state.range(0));
    sqlite3 *h = nullptr;
    sqlite3_open(":memory:", &h);
    sqlite3_exec(h, wideTableSql(n).constData(), nullptr, nullptr, nullptr);
    QByteArray sql = "SELECT rowid";
    for (int i = 0; i < n; ++i)
        sql += ",+\"CAMPO" + QByteArray::number(i) + "\"";
    sql += " FROM T WHERE rowid = ?1";
    for (auto _ : state) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v3(h, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
            state.SkipWithError("prepare failed");
        sqlite3_finalize(st);
    }
    state.counters["fields"] = n;
    sqlite3_close(h);
}
BENCHMARK(BM_PrepareReadOfNFieldsRawSqlite)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// 2,000 updates of 18 of the 102 fields of an element's row, by its number, in one transaction of
// a folder database (its log as the program keeps it), committed: what a calculation's element
// results cost the file at least.
void BM_Update18Of102FieldsRawSqlite(benchmark::State &state)
{
    constexpr int kFields = 102, kRows = 2000, kWritten = 18;
    QTemporaryDir dir;
    sqlite3 *h = nullptr;
    sqlite3_open((dir.path() + QStringLiteral("/TABELLE.DB")).toUtf8().constData(), &h);
    sqlite3_exec(h, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(h, wideTableSql(kFields).constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(h, "CREATE UNIQUE INDEX \"T$pk$\" ON T (\"CAMPO0\", \"CAMPO1\", \"CAMPO2\");"
                    "CREATE INDEX \"T$ix$CodIndex\" ON T (\"CAMPO2\")", nullptr, nullptr, nullptr);
    QByteArray sql = "INSERT INTO T VALUES (?";
    for (int i = 1; i < kFields; ++i)
        sql += ",?";
    sqlite3_stmt *ins = nullptr;
    sqlite3_prepare_v2(h, (sql + ")").constData(), -1, &ins, nullptr);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    for (int r = 0; r < kRows; ++r) {
        for (int i = 0; i < kFields; ++i)
            sqlite3_bind_double(ins, i + 1, r * 1000.0 + i + 0.25);
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(ins);
    sql = "UPDATE T SET ";
    for (int i = 0; i < kWritten; ++i)
        sql += (i ? ",\"CAMPO" : "\"CAMPO") + QByteArray::number(10 + i) + "\" = ?";
    sqlite3_stmt *upd = nullptr;
    sqlite3_prepare_v2(h, (sql + " WHERE rowid = ?").constData(), -1, &upd, nullptr);
    double v = 0;
    for (auto _ : state) {
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        for (int r = 0; r < kRows; ++r) {
            for (int i = 0; i < kWritten; ++i)
                sqlite3_bind_double(upd, i + 1, v += 0.37);
            sqlite3_bind_int64(upd, kWritten + 1, 1 + (r * 7) % kRows);
            if (sqlite3_step(upd) != SQLITE_DONE)
                state.SkipWithError("update failed");
            sqlite3_reset(upd);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    sqlite3_finalize(upd);
    sqlite3_close(h);
}
BENCHMARK(BM_Update18Of102FieldsRawSqlite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
