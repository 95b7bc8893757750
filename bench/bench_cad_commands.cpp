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
            s.Indice = &indice;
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

void BM_Taglia100kEntita20Riferimenti(benchmark::State &state)
{
    Pianta &p = pianta();
    p.comandi.Avvia(cad::codice_taglia::Taglia);
    const QString scelta = QStringLiteral("530,%1").arg(kNordTaglio);
    for (auto _ : state) {
        p.comandi.PassoTastiera(13, scelta);
        // Put back: the line whole again, the piece made removed, the undo copy dropped.
        if (p.linea(p.taglio).Est2 != 525 || p.ctx.ListaEntita.size() <= std::size_t(p.estensione + 1)) {
            state.SkipWithError("not trimmed between the references");
            return;
        }
        p.ctx.ListaEntita.pop_back();
        --p.ctx.ContatoreEntita;
        p.linea(p.taglio).Est2 = 1040;
        p.storia.Svuota();
        p.ctx.Messaggi.svuota();
    }
}
BENCHMARK(BM_Taglia100kEntita20Riferimenti)->Unit(benchmark::kMicrosecond);

void BM_Estendi100kEntita20Riferimenti(benchmark::State &state)
{
    Pianta &p = pianta();
    p.comandi.Avvia(cad::codice_taglia::Estendi);
    const QString scelta = QStringLiteral("559,%1").arg(kNordEstensione);
    for (auto _ : state) {
        p.comandi.PassoTastiera(13, scelta);
        if (p.linea(p.estensione).Est2 != 575) {
            state.SkipWithError("not extended to the next reference");
            return;
        }
        p.linea(p.estensione).Est2 = 560;
        p.storia.Svuota();
        p.ctx.Messaggi.svuota();
    }
}
BENCHMARK(BM_Estendi100kEntita20Riferimenti)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
