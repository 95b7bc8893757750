// Hot paths of the database layer: walking in index order, appending to MEMORY, locating by key.
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
    Project() { fill(*d, QStringLiteral("ELEMENTI"), 100000); }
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

} // namespace

BENCHMARK_MAIN();
