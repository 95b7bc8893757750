// Regenerating the plan of 100,000 entities on a 1600 × 1000 image fitted to its extents: from
// the entity list, and from the regeneration cache.
#include "cad/draw/canvas_qt.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/rigenerazione.h"
#include "pianta_100k.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLarghezza = 1600, kAltezza = 1000;

struct Disegno {
    cad::ContestoDisegno ctx;
    QImage immagine{kLarghezza, kAltezza, QImage::Format_RGB32};
    cad::StatoRigenerazione rig;

    Disegno()
    {
        ctx.ListaLayer.push_back({QStringLiteral("0"), 0xFFFFFF, 0, 0});
        ctx.ListaTipiLinea.push_back(cad::TipoLineaContinua());
        ctx.FontiWindows.FontiWindows = {QStringLiteral("Liberation Sans")};
        ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), -1, 0, 1});
        pianta_prova::riempi(ctx);
        cad::CalcolaEstensioneTutte(ctx);
        const cad::Estensione &e = ctx.Vista.EstensioneDisegno;
        ctx.Vista.LarghezzaCanvas = kLarghezza;
        ctx.Vista.AltezzaCanvas = kAltezza;
        cad::Bersaglio b{ctx};
        cad::EseguiZoomFinestra(b, e.MinEst, e.MinNord, e.MaxEst, e.MaxNord);
    }
    void rigenera(int modo, bool ricostruisci)
    {
        rig.Modo = modo;
        cad::CanvasQt canvas(immagine);
        cad::Bersaglio b{ctx, &canvas, &rig};
        cad::RigeneraDisegno(b, ricostruisci);
    }
};

Disegno &disegno()
{
    static Disegno d;
    return d;
}

void BM_Rigenera100kEntita(benchmark::State &state)
{
    Disegno &d = disegno();
    for (auto _ : state)
        d.rigenera(cad::rigenerazione::Diretta, false);
}
BENCHMARK(BM_Rigenera100kEntita)->Unit(benchmark::kMillisecond);

void BM_RicostruisciCache100kEntita(benchmark::State &state)
{
    Disegno &d = disegno();
    for (auto _ : state)
        d.rigenera(cad::rigenerazione::DaCache, true);
    state.counters["record"] = double(d.rig.Cache.size());
}
BENCHMARK(BM_RicostruisciCache100kEntita)->Unit(benchmark::kMillisecond);

void BM_RigeneraDaCache100kEntita(benchmark::State &state)
{
    Disegno &d = disegno();
    d.rigenera(cad::rigenerazione::DaCache, true);
    for (auto _ : state)
        d.rigenera(cad::rigenerazione::DaCache, false);
    state.counters["record"] = double(d.rig.Cache.size());
}
BENCHMARK(BM_RigeneraDaCache100kEntita)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // The platform fonts of the texts need a GUI application; no screen is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
