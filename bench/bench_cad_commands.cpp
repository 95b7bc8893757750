// A trim pick and an extension pick on the plan of 100,000 entities with 20 references selected,
// through the grid index: the pick, the kernel and its undo copy; the drawing is put back after
// each pick.
#include "cad/commands/comandi_taglia.h"
#include "cad/draw/passi_undo.h"
#include "cad/geometry/costruttori.h"
#include "cad/selection/indice_spaziale.h"

#include <benchmark/benchmark.h>

#include "pianta_100k.h"

namespace {

// A long line across the middle of the plan, cut by every reference, and a short one whose east
// end is extended to the next reference.
constexpr double kNordTaglio = 340.1, kNordEstensione = 345.3;

struct Pianta {
    cad::ContestoDisegno ctx;
    cad::IndiceSpaziale indice;
    cad::StoriaUndo storia;
    cad::ComandiTaglia comandi{ctx};
    int taglio = -1, estensione = -1;
    bool conIndice = true;

    Pianta()
    {
        pianta_prova::riempi(ctx);
        ctx.ListaLayer.push_back({QStringLiteral("0"), 7, 0, 0});
        ctx.Vista.ScalaVista = 0.01;
        for (int k = 0; k < 20; ++k) {
            const double x = 25 + 50 * k;
            const int i = cad::CreaEntitaLinea(ctx, 0, -1, -1, x, -10, 0, x, 760, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
            ctx.ListaEntita[std::size_t(i)]->Selezionato = 1;
        }
        ctx.ContatoreSelezione = 20;
        taglio = cad::CreaEntitaLinea(ctx, 0, -1, -1, 0, kNordTaglio, 0, 1040, kNordTaglio, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
        estensione = cad::CreaEntitaLinea(ctx, 0, -1, -1, 540, kNordEstensione, 0, 560, kNordEstensione, 0, 0, 0,
                                          QLatin1Char(' '), 0, 1, 0);
        cad::CollegaUndo(ctx, storia);
        // Room for the piece a trim adds, so that the list stays where the index filed it.
        ctx.ListaEntita.reserve(ctx.ListaEntita.size() + 16);
        indice.Costruisci(ctx.ListaEntita);
        comandi.Servizi = [this] {
            cad::ServiziSelezione s;
            s.Indice = conIndice ? &indice : nullptr;
            return s;
        };
        comandi.Rigenera = [] {};  // the window's redraw and index rebuild are not timed here
    }
    cad::InfoEntita &linea(int i) { return *ctx.ListaEntita[std::size_t(i)]; }
};

Pianta &pianta()
{
    static Pianta p;
    return p;
}

// Picks at the typed point by the command started; `riuscita` tells the pick did its work and
// `rimetti` puts the drawing back. state.range(0): 1 through the index, 0 walking the whole list.
template <class Riuscita, class Rimetti>
void scelte(benchmark::State &state, int codice, const QString &punto, Riuscita &&riuscita, Rimetti &&rimetti)
{
    Pianta &p = pianta();
    p.conIndice = state.range(0) != 0;
    p.comandi.Avvia(codice);
    for (auto _ : state) {
        p.comandi.PassoTastiera(13, punto);
        if (!riuscita(p)) {
            state.SkipWithError("the pick did not change the line");
            return;
        }
        rimetti(p);
        p.storia.Svuota();
        p.ctx.Messaggi.svuota();
    }
}

void BM_Taglia100kEntita20Riferimenti(benchmark::State &state)
{
    scelte(
        state, cad::codice_taglia::Taglia, QStringLiteral("530,%1").arg(kNordTaglio),
        [](Pianta &p) { return p.linea(p.taglio).Est2 == 525 && p.ctx.ListaEntita.size() > std::size_t(p.estensione + 1); },
        [](Pianta &p) {
            // The line whole again, the piece made removed.
            p.ctx.ListaEntita.pop_back();
            --p.ctx.ContatoreEntita;
            p.linea(p.taglio).Est2 = 1040;
        });
}
BENCHMARK(BM_Taglia100kEntita20Riferimenti)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Estendi100kEntita20Riferimenti(benchmark::State &state)
{
    scelte(
        state, cad::codice_taglia::Estendi, QStringLiteral("559,%1").arg(kNordEstensione),
        [](Pianta &p) { return p.linea(p.estensione).Est2 == 575; },
        [](Pianta &p) { p.linea(p.estensione).Est2 = 560; });
}
BENCHMARK(BM_Estendi100kEntita20Riferimenti)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
