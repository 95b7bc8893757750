// The drawing file of a plan of 100,000 entities: reading it as an opened drawing, writing it
// with the native set.
#include "cad/files/lettore_dxf.h"
#include "cad/files/scrittore_dxf.h"
#include "pianta_100k.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using cad_bench::kEntita;
using cad_bench::riempi;

struct Pianta {
    QTemporaryDir cartella;
    cad::ContestoDisegno ctx;
    QString file = cartella.path() + QStringLiteral("/pianta.dxf");
    Pianta()
    {
        ctx.Cartelle.BinPath = cartella.path() + QLatin1Char('/');
        ctx.CaricaImpostazioniCAD();
        riempi(ctx);
        QString errore;
        cad::ScriviFileDXF(ctx, file, cad::TutteLeEntita, 4, false, cad::FormatoNativo(), errore);
    }
};

Pianta &pianta()
{
    static Pianta p;
    return p;
}

void BM_Leggi100kEntita(benchmark::State &state)
{
    Pianta &p = pianta();
    cad::ContestoDisegno ctx;
    ctx.Cartelle = p.ctx.Cartelle;
    for (auto _ : state) {
        QString errore;
        if (!cad::LeggiFileDXF(ctx, cad::LetturaApri, p.file, ctx.ListaEntita, QStringLiteral("*"), errore, 0, 0))
            state.SkipWithError(errore.toUtf8().constData());
        if (ctx.ContatoreEntita != kEntita)
            state.SkipWithError("wrong entity count");
    }
    state.counters["MB"] = double(QFileInfo(p.file).size()) / 1e6;
}
BENCHMARK(BM_Leggi100kEntita)->Unit(benchmark::kMillisecond);

void BM_Scrivi100kEntita(benchmark::State &state)
{
    Pianta &p = pianta();
    const QString file = p.cartella.path() + QStringLiteral("/copia.dxf");
    for (auto _ : state) {
        QString errore;
        if (!cad::ScriviFileDXF(p.ctx, file, cad::TutteLeEntita, 4, false, cad::FormatoNativo(), errore))
            state.SkipWithError(errore.toUtf8().constData());
    }
}
BENCHMARK(BM_Scrivi100kEntita)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
