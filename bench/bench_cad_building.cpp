// Room detection on a generated plan of 200 rooms: a 20 by 10 grid of 4 by 5 m rooms inside
// four external walls, partitions running the whole length and width of the plan (so every
// crossing is split), a door and a name in every room, a window on every room of the south side.
#include "cad/building/pianta_vani.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kColonne = 20, kRighe = 10;
constexpr double kLarghezza = 4, kProfondita = 5;

void pianta(prova::PiantaVani &p)
{
    const double e = kColonne * kLarghezza, n = kRighe * kProfondita;
    p.traccia(0, {{0, 0}, {e, 0}, {e, n}, {0, n}, {0, 0}});
    for (int c = 1; c < kColonne; ++c)
        p.traccia(2, {{c * kLarghezza, 0}, {c * kLarghezza, n}});
    for (int r = 1; r < kRighe; ++r)
        p.traccia(2, {{0, r * kProfondita}, {e, r * kProfondita}});
    for (int c = 0; c < kColonne; ++c)
        for (int r = 0; r < kRighe; ++r) {
            const double x = c * kLarghezza, y = r * kProfondita;
            if (c > 0)
                p.traccia(4, {{x, y + 1}, {x, y + 1.9}}, 2.1);
            if (r == 0)
                p.traccia(5, {{x + 1, 0}, {x + 2.4, 0}}, 1.4);
            p.testo(x + 1, y + 2, QStringLiteral("Camera %1").arg(c * kRighe + r + 1));
        }
}

void BM_RilevaVani200(benchmark::State &state, bool crea)
{
    for (auto _ : state) {
        state.PauseTiming();
        prova::PiantaVani p;
        pianta(p);
        state.ResumeTiming();
        const cad::RisultatoVani r = p.vani.RilevaVani(crea);
        if (r.Vani.size() != std::size_t(kColonne * kRighe)) {
            state.SkipWithError("rooms missing");
            return;
        }
        benchmark::DoNotOptimize(r.AreaVani);
    }
}

BENCHMARK_CAPTURE(BM_RilevaVani200, anteprima, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RilevaVani200, creazione, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
