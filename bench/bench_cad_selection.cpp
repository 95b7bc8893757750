// A pick and a snap search on the plan of 100,000 entities, through the grid index and, for
// comparison, over the whole list; and the building of the index after a change.
#include "cad/base/modi_osnap.h"
#include "cad/selection/indice_spaziale.h"
#include "cad/selection/osnap.h"
#include "cad/selection/selezione.h"

#include <benchmark/benchmark.h>

#include "pianta_100k.h"

namespace {

// The middle of a line of column 152, row 150 (columns 2 modulo 6 hold lines).
constexpr double kEst = 532.5625, kNord = 338.75;

struct Pianta {
    cad::ContestoDisegno ctx;
    cad::IndiceSpaziale indice;
    Pianta()
    {
        pianta_prova::riempi(ctx);
        ctx.ListaLayer.push_back({QStringLiteral("0"), 7, 0, 0});
        indice.Costruisci(ctx.ListaEntita);
    }
};

Pianta &pianta()
{
    static Pianta p;
    return p;
}

// state.range(0): the view scale in thousandths of a world unit per pixel.
void pick(benchmark::State &state, bool conIndice)
{
    Pianta &p = pianta();
    p.ctx.Vista.ScalaVista = double(state.range(0)) / 1000;
    cad::ServiziSelezione servizi;
    if (conIndice)
        servizi.Indice = &p.indice;
    const auto seleziona = [&] {
        return cad::SelezionaEntitaPerModo(p.ctx, 1, 1, 1, kEst, kNord, 0, 0, QStringLiteral("*"), QString(), false,
                                           servizi);
    };
    // The entity under the cursor, found once, is deselected after every pick.
    seleziona();
    cad::InfoEntita *presa = nullptr;
    for (auto &r : p.ctx.ListaEntita)
        if (r->Selezionato != 0) {
            presa = r.get();
            r->Selezionato = 0;
        }
    if (!presa) {
        state.SkipWithError("nothing picked");
        return;
    }
    for (auto _ : state) {
        if (seleziona() != 1)
            state.SkipWithError("nothing picked");
        presa->Selezionato = 0;
    }
}

void BM_Pick100kEntita(benchmark::State &state) { pick(state, true); }
BENCHMARK(BM_Pick100kEntita)->Arg(10)->Arg(660)->Unit(benchmark::kMicrosecond);

void BM_Pick100kEntitaSenzaIndice(benchmark::State &state) { pick(state, false); }
BENCHMARK(BM_Pick100kEntitaSenzaIndice)->Arg(10)->Unit(benchmark::kMicrosecond);

void snap(benchmark::State &state, bool conIndice)
{
    using namespace cad::osnap;
    Pianta &p = pianta();
    p.ctx.Vista.ScalaVista = double(state.range(0)) / 1000;
    p.ctx.Osnap.Modi = Nodi | Testo | Fine | Medio | Centro | Intersezione | Perpendicolare | Vicino;
    p.ctx.Osnap.DimensioneRicerca = 2;
    p.ctx.Comando.UltimoPunto = {500, 300, 0};
    cad::MotoreOsnap motore(p.ctx, conIndice ? &p.indice : nullptr);
    for (auto _ : state) {
        double e = 0, n = 0, q = 0;
        if (!motore.CercaPuntoOsnap(1, e, n, q, kEst + 0.001, kNord))
            state.SkipWithError("no snap point");
        benchmark::DoNotOptimize(e);
    }
}

void BM_Snap100kEntita(benchmark::State &state) { snap(state, true); }
BENCHMARK(BM_Snap100kEntita)->Arg(10)->Arg(660)->Unit(benchmark::kMicrosecond);

void BM_Snap100kEntitaSenzaIndice(benchmark::State &state) { snap(state, false); }
BENCHMARK(BM_Snap100kEntitaSenzaIndice)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_CostruisciIndice100kEntita(benchmark::State &state)
{
    Pianta &p = pianta();
    cad::IndiceSpaziale indice;
    for (auto _ : state)
        indice.Costruisci(p.ctx.ListaEntita);
}
BENCHMARK(BM_CostruisciIndice100kEntita)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
