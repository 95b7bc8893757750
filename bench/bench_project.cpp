// Saving and opening a project document: a new document with every table, 2,000 element
// rows and a plan drawing; making the shared archives with every municipality.
#include "cartella_dati.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/file_tree.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "platform/zip/folder_zip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Used by both the fill in the constructor and the row count check of the open benchmark, so the
// two stay in step; the 2000 in the benchmark names is plain text and does not follow it.
constexpr int kElementi = 2000;

struct Progetto {
    QTemporaryDir dir;
    // Built from dir.path(), so dir has to stay declared above it: members are initialised in
    // declaration order.
    QString documento = dir.path() + QStringLiteral("/Casa.QVN");
    QString cartella;

    Progetto()
    {
        os::ProgramSettings s;
        s.TempPath = dir.path() + QStringLiteral("/temp");
        // Set for the whole process: BM_ApriPratica2000Elementi reads TempPath back when it
        // removes the folders it opened.
        os::setProgramSettings(s);
        const QString archivi = dir.path() + QStringLiteral("/archivi");
        CreaArchiviCondivisi(archivi);
        // cartella goes in empty and comes back as the work folder that the rest of the
        // constructor fills.
        NuovaPratica(cartella, archivi);
        const auto d = db::Database::openFolder(cartella);
        db::Database::Transaction t(*d);
        db::Table elementi(d, QStringLiteral("ELEMENTI"));
        elementi.open();
        for (int i = 1; i <= kElementi; ++i) {
            elementi.append();
            // Integer division gives 20 elements to a room except at the ends: i = 1 to 19 go to
            // room 1, 20 to 39 to room 2, and i = 2000 alone to room 101. The remainders below
            // cycle independently: types 3 to 6, codes STR.0 to STR.59, sizes 0.5 to 12.5.
            elementi.field(QStringLiteral("IDVANO")).setInteger(1 + i / 20);
            elementi.field(QStringLiteral("TIPO")).setInteger(3 + i % 4);
            elementi.field(QStringLiteral("CODICESTRUTTURA")).setString(QStringLiteral("STR.%1").arg(i % 60));
            elementi.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Elemento disperdente %1").arg(i));
            elementi.field(QStringLiteral("DIMENSIONE")).setDouble(0.5 + i % 13);
            elementi.field(QStringLiteral("ALTEZZA")).setDouble(2.7);
            elementi.field(QStringLiteral("TRASMITTANZAU1")).setDouble(0.3 + (i % 9) * 0.1);
            elementi.post();
        }
        t.commit();
        QDir(cartella).mkpath(QStringLiteral("CAD"));
        QFile pianta(cartella + QStringLiteral("/CAD/PIANTA.DXF"));
        pianta.open(QIODevice::WriteOnly);
        // The markers are %1 and %2 and the digits after the point are literal, so i = 301 writes
        // 301.25 and 1.5. The drawing comes to about 680 KB, and is flushed when pianta is
        // destroyed at the end of the constructor.
        for (int i = 0; i < 20000; ++i)
            pianta.write(QStringLiteral("0\nLINE\n8\nMURI\n10\n%1.25\n20\n%2.5\n").arg(i).arg(i % 300).toLatin1());
    }
};

// Built at the first call and shared by the benchmarks that save, zip and open, whichever runs
// first. They call it before their loops, so the construction is not timed. A change made to the
// work folder by one stays for the next.
Progetto &progetto()
{
    static Progetto p;
    return p;
}

void BM_SalvaPratica2000Elementi(benchmark::State &state)
{
    Progetto &p = progetto();
    for (auto _ : state) {
        const EsitoPratica esito = SalvaPratica(p.cartella, p.documento);
        if (!esito)
            state.SkipWithError(esito.messaggio.toUtf8().constData());
    }
    state.counters["bytes"] = double(QFileInfo(p.documento).size());
}
BENCHMARK(BM_SalvaPratica2000Elementi)->Unit(benchmark::kMillisecond);

// The save as the project window makes it: the connection that wrote the work folder still open
// (a change of one row before each save, not timed), so that the save checks the database
// through it. Beside it, the ZIP of the same folder alone: what a save costs more than packing.
void BM_SalvaPraticaConnessioneAperta2000Elementi(benchmark::State &state)
{
    Progetto &p = progetto();
    // Held until the function returns, so the connection is open during every save of the loop.
    const auto d = db::Database::openFolder(p.cartella);
    int giro = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Runs through 2.6 to 3.1 and then 2.5, so consecutive passes never write the same height.
        // arg() formats a double with a decimal point whatever the locale, as SQL needs.
        d->exec(QStringLiteral("UPDATE ELEMENTI SET ALTEZZA = %1 WHERE rowid = 1").arg(2.5 + (++giro % 7) * 0.1));
        state.ResumeTiming();
        const EsitoPratica esito = SalvaPratica(p.cartella, p.documento);
        if (!esito)
            state.SkipWithError(esito.messaggio.toUtf8().constData());
    }
}
BENCHMARK(BM_SalvaPraticaConnessioneAperta2000Elementi)->Unit(benchmark::kMillisecond);

void BM_ZipCartella2000Elementi(benchmark::State &state)
{
    Progetto &p = progetto();
    // Done once ahead of the loop, so its cost stays out of the ZIP figure.
    db::Database::openFolder(p.cartella)->checkpoint();
    const QString zip = p.dir.path() + QStringLiteral("/Cartella.zip");
    for (auto _ : state) {
        zipfile::zipFolder(p.cartella, zip, {zipfile::workFolderLeftovers(p.cartella)});
        state.PauseTiming();
        // Removed off the clock, so that each pass writes a new file.
        QFile::remove(zip);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ZipCartella2000Elementi)->Unit(benchmark::kMillisecond);

void BM_ApriPratica2000Elementi(benchmark::State &state)
{
    Progetto &p = progetto();
    // With a benchmark filter this may run alone, before any save has made the document; it is
    // then made here, untimed.
    if (!QFileInfo::exists(p.documento))
        SalvaPratica(p.cartella, p.documento);
    for (auto _ : state) {
        QString cartella;
        const EsitoPratica esito = ApriPratica(p.documento, false, cartella);
        // A failed open stops at the first test, so the folder is not opened. The check itself is
        // inside the measured time.
        if (!esito || db::Database::openFolder(cartella)->rowCount(QStringLiteral("ELEMENTI")) != kElementi)
            state.SkipWithError("document not opened whole");
        state.PauseTiming();
        // Each pass yields a work folder of its own; removing it here keeps them from piling up,
        // without being timed.
        os::removeTree(cartella, os::programSettings().TempPath);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApriPratica2000Elementi)->Unit(benchmark::kMillisecond);

// The archive build: every table, then the municipalities and provinces from the extracts.
void BM_CreaArchiviConComuni(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir radice;
        state.ResumeTiming();
        // The second argument names the folder of the extracts, which the constructor of Progetto
        // does without. The directory is new at each pass, so the archives are built from nothing.
        CreaArchiviCondivisi(radice.path(), CartellaDatiBench() + QStringLiteral("/archivi/sorgenti"));
    }
}
BENCHMARK(BM_CreaArchiviConComuni)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
