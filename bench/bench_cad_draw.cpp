// Regenerating the plan of 100,000 entities on a 1600 × 1000 image fitted to its extents: from
// the entity list, and from the regeneration cache; the same plan with 2,000 of its rooms hatched
// with the room measurement's pattern.
#include "cartella_dati.h"
#include "cad/draw/canvas_qt.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/rigenerazione.h"
#include "cad/draw/tratteggio.h"
#include "pianta_100k.h"

#include <benchmark/benchmark.h>

#include "principale_gui.h"

namespace {

// Used both for the image and for the canvas size of the view. The two must agree, or the plan
// would be fitted to an area other than the one drawn on.
constexpr int kLarghezza = 1600, kAltezza = 1000;

// An upper limit: a plan with fewer closed rooms gets fewer hatches, and the "tratteggi" counter
// reports how many there are.
constexpr int kVaniTratteggiati = 2000;

// The first rooms of the plan (its closed polylines) hatched as the room measurement does:
// pattern 35 of the shipped file ("VANI", 45° lines) at scale 0.2, lines 20 cm apart.
void tratteggiaVani(cad::ContestoDisegno &ctx)
{
    cad::RigaMessaggi messaggi;
    cad::CaricaFileTratteggi(CartellaDatiBench() + QStringLiteral("/cad/TRATTI.PAT"), ctx.ListaTratteggi, messaggi);
    // Taken before the loop, since the hatches are appended to the list being walked; the scan
    // stays within the plan's own records.
    const int vani = int(ctx.ListaEntita.size());
    int fatti = 0;
    for (int i = 0; i < vani && fatti < kVaniTratteggiati; ++i) {
        const cad::InfoEntita &h = *ctx.ListaEntita[i];
        if (!h.testata() || h.Entita != QChar(cad::entita::Polilinea))
            continue;
        cad::InfoEntita &t = pianta_prova::aggiungi(ctx, cad::entita::Tratteggio);
        t.TipoLinea = 34, t.Val1 = 0.2, t.Layer = 1;
        // Each side joins a vertex record to the next: with the head at 10 and the last record at
        // 15, records 11 to 15 give four sides. No side is added from the last vertex back to the
        // first, so the outline relies on the last repeating the first.
        const int ultimo = cad::UltimoRecordEntita(ctx.ListaEntita, i);
        for (int k = i + 1; k < ultimo; ++k) {
            cad::InfoEntita &lato = pianta_prova::aggiungi(ctx, cad::entita::Tratteggio, true);
            // Read through the index each time, because adding a record may move the list's
            // storage.
            lato.Est1 = ctx.ListaEntita[k]->Est1, lato.Nord1 = ctx.ListaEntita[k]->Nord1;
            lato.Est2 = ctx.ListaEntita[k + 1]->Est1, lato.Nord2 = ctx.ListaEntita[k + 1]->Nord1;
        }
        ++fatti;
    }
    // A hatch counts as one entity however many side records it has.
    ctx.ContatoreEntita += fatti;
}

// A plan ready to be drawn, with its image and regeneration state. The state lives as long as the
// plan, so a cache recorded by one call of rigenera can be replayed by a later one.
struct Disegno {
    cad::ContestoDisegno ctx;
    QImage immagine{kLarghezza, kAltezza, QImage::Format_RGB32};
    cad::StatoRigenerazione rig;

    explicit Disegno(bool tratteggi = false)
    {
        ctx.ListaLayer.push_back({QStringLiteral("0"), 0xFFFFFF, 0, 0});
        ctx.ListaTipiLinea.push_back(cad::TipoLineaContinua());
        ctx.FontiWindows.FontiWindows = {QStringLiteral("Liberation Sans")};
        ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), -1, 0, 1});
        pianta_prova::riempi(ctx);
        if (tratteggi)
            tratteggiaVani(ctx);
        // The extents come after the hatches are added, and the canvas size is set before the
        // zoom, which needs both to fit the plan.
        cad::CalcolaEstensioneTutte(ctx);
        const cad::Estensione &e = ctx.Vista.EstensioneDisegno;
        ctx.Vista.LarghezzaCanvas = kLarghezza;
        ctx.Vista.AltezzaCanvas = kAltezza;
        cad::Bersaglio b{ctx};
        cad::EseguiZoomFinestra(b, e.MinEst, e.MinNord, e.MaxEst, e.MaxNord);
    }
    void rigenera(int modo, bool ricostruisci)
    {
        // Set at every call, because benchmarks of different modes share the same plan.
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

// A plan of its own, since hatching changes the entity list and would alter the figures of the
// plain one.
Disegno &disegnoTratteggiato()
{
    static Disegno d(true);
    return d;
}

// The three regenerations of a plan: from the entity list, the cache recorded again and
// replayed, the cache replayed.
void rigeneraDiretta(benchmark::State &state, Disegno &d)
{
    for (auto _ : state)
        d.rigenera(cad::rigenerazione::Diretta, false);
}

void ricostruisciCache(benchmark::State &state, Disegno &d)
{
    for (auto _ : state)
        d.rigenera(cad::rigenerazione::DaCache, true);
    // Read after the loop, so it tells the size of the last cache recorded.
    state.counters["record"] = double(d.rig.Cache.size());
}

void rigeneraDaCache(benchmark::State &state, Disegno &d)
{
    // Recorded once outside the timing, so the replay does not depend on another benchmark having
    // run before, as when a filter picks this one alone.
    d.rigenera(cad::rigenerazione::DaCache, true);
    for (auto _ : state)
        d.rigenera(cad::rigenerazione::DaCache, false);
    state.counters["record"] = double(d.rig.Cache.size());
}

// The plan is an argument, so it is built before the timed loop is entered, even at its first use.
void BM_Rigenera100kEntita(benchmark::State &state) { rigeneraDiretta(state, disegno()); }
BENCHMARK(BM_Rigenera100kEntita)->Unit(benchmark::kMillisecond);

void BM_RicostruisciCache100kEntita(benchmark::State &state) { ricostruisciCache(state, disegno()); }
BENCHMARK(BM_RicostruisciCache100kEntita)->Unit(benchmark::kMillisecond);

void BM_RigeneraDaCache100kEntita(benchmark::State &state) { rigeneraDaCache(state, disegno()); }
BENCHMARK(BM_RigeneraDaCache100kEntita)->Unit(benchmark::kMillisecond);

void BM_Rigenera2000VaniTratteggiati(benchmark::State &state) { rigeneraDiretta(state, disegnoTratteggiato()); }
BENCHMARK(BM_Rigenera2000VaniTratteggiati)->Unit(benchmark::kMillisecond);

void BM_RicostruisciCache2000VaniTratteggiati(benchmark::State &state) { ricostruisciCache(state, disegnoTratteggiato()); }
BENCHMARK(BM_RicostruisciCache2000VaniTratteggiati)->Unit(benchmark::kMillisecond);

void BM_RigeneraDaCache2000VaniTratteggiati(benchmark::State &state) { rigeneraDaCache(state, disegnoTratteggiato()); }
BENCHMARK(BM_RigeneraDaCache2000VaniTratteggiati)->Unit(benchmark::kMillisecond);

// The hatch engine alone: the 2,000 hatches onto the image, each through the engine.
void BM_CalcolaTratteggio2000Vani(benchmark::State &state)
{
    Disegno &d = disegnoTratteggiato();
    // The heads are gathered beforehand, so that the walk over the whole list is not timed.
    std::vector<int> teste;
    for (int i = 0; i < int(d.ctx.ListaEntita.size()); ++i)
        if (d.ctx.ListaEntita[i]->testata() && d.ctx.ListaEntita[i]->Entita == QChar(cad::entita::Tratteggio))
            teste.push_back(i);
    std::size_t pezzi = 0;
    for (auto _ : state) {
        cad::CanvasQt canvas(d.immagine);
        cad::Bersaglio b{d.ctx, &canvas};
        for (const int i : teste)
            cad::CalcolaTratteggio(b, i, false, QChar(cad::entita::Tratteggio), d.ctx.ListaEntita);
    }
    // A single untimed pass that only counts the pieces, so "linee" is the number for one drawing
    // of all the hatches, whatever the number of iterations.
    for (const int i : teste)
        cad::CalcolaTratteggio(d.ctx, i, QChar(cad::entita::Tratteggio), d.ctx.ListaEntita,
                               [&pezzi](const cad::PezzoTratteggio &) { ++pezzi; });
    state.counters["tratteggi"] = double(teste.size());
    state.counters["linee"] = double(pezzi);
}
BENCHMARK(BM_CalcolaTratteggio2000Vani)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return EseguiBenchmarkConGui(argc, argv); }
