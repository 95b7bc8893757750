// The drawing file of a plan of 100,000 entities: reading it as an opened drawing, writing it
// with the native set. Files of 100,000 lines on one layer and on 500 layers, and one with
// 10,000 block definitions, show that the name lookups keep pace. With QV_BENCH_CARTELLA set the
// files are written to that folder and kept, so that bench/confronto_ezdxf.py can read the same
// files with the independent library.
#include "cad/draw/blocchi.h"
#include "cad/files/lettore_dxf.h"
#include "cad/files/scrittore_dxf.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

#include "pianta_100k.h"

namespace {

using pianta_prova::aggiungi;
using pianta_prova::kEntita;
using pianta_prova::riempi;

// Lines on `layer` layers, the layers taken in turn; with `blocchi`, as many definitions of one
// line each and a reference to each, in place of twice as many lines: `numero` entities in all.
void linee(cad::ContestoDisegno &ctx, int numero, int layer, int blocchi)
{
    numero -= 2 * blocchi;
    for (int i = 1; i < layer; ++i)
        ctx.ListaLayer.push_back({QStringLiteral("STRATO_%1").arg(i), 0xFF00 + i, 0, 0});
    for (int i = 0; i < numero; ++i) {
        cad::InfoEntita &l = aggiungi(ctx, cad::entita::Linea);
        l.Layer = i % layer;
        l.Est1 = (i % 300) * 3.5, l.Nord1 = (i / 300) * 2.25, l.Est2 = l.Est1 + 1.125, l.Nord2 = l.Nord1 + 2.5;
    }
    for (int i = 0; i < blocchi; ++i) {
        const QString nome = QStringLiteral("BLOCCO_%1").arg(i);
        cad::CreaDefinizioneBlocco(ctx, int(-1), nome, QString(), 0, 0, 0, 0, 0);
        auto r = std::make_unique<cad::InfoEntita>();
        r->Entita = QChar(cad::entita::Linea);
        r->Est2 = 1, r->Nord2 = 1;
        r->Gestore = ctx.NuovoGestore();
        ctx.ListaBlocchi.push_back(std::move(r));
        cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, nome, QString(), i % 100, i / 100, 0, 1, 1, 1, 0, 0, -1, 0, 0, 0,
                              QLatin1Char(' '), 0, 0, 0);
    }
    ctx.ContatoreEntita = numero + blocchi;
}

struct Disegno {
    QString file;
    int entita;
};

struct Cartella {
    QTemporaryDir temporanea;
    QString percorso = qEnvironmentVariableIsSet("QV_BENCH_CARTELLA") ? qEnvironmentVariable("QV_BENCH_CARTELLA")
                                                                      : temporanea.path();
    cad::ContestoDisegno ctx;  // the drawing written last
    Cartella()
    {
        QDir().mkpath(percorso);
        ctx.Cartelle.BinPath = percorso + QLatin1Char('/');
    }

    Disegno scrivi(const char *nome, const std::function<void(cad::ContestoDisegno &)> &riempi)
    {
        ctx.CaricaImpostazioniCAD();
        riempi(ctx);
        const QString file = percorso + QLatin1Char('/') + QLatin1String(nome);
        QString errore;
        cad::ScriviFileDXF(ctx, file, cad::TutteLeEntita, 4, false, cad::FormatoNativo(), errore);
        const int entita = ctx.ContatoreEntita;
        ctx.CaricaImpostazioniCAD();  // the drawing goes: the reads start from a heap without it
        return {file, entita};
    }
};

Cartella &cartella()
{
    static Cartella c;
    return c;
}

const Disegno &pianta()
{
    static const Disegno d = cartella().scrivi("pianta.dxf", riempi);
    return d;
}

void leggi(benchmark::State &state, const Disegno &d)
{
    cad::ContestoDisegno ctx;
    ctx.Cartelle = cartella().ctx.Cartelle;
    for (auto _ : state) {
        QString errore;
        if (!cad::LeggiFileDXF(ctx, cad::LetturaApri, d.file, ctx.ListaEntita, QStringLiteral("*"), errore, 0, 0))
            state.SkipWithError(errore.toUtf8().constData());
        if (ctx.ContatoreEntita != d.entita)
            state.SkipWithError("wrong entity count");
    }
    state.counters["MB"] = double(QFileInfo(d.file).size()) / 1e6;
}

void BM_Leggi100kEntita(benchmark::State &state) { leggi(state, pianta()); }
BENCHMARK(BM_Leggi100kEntita)->Unit(benchmark::kMillisecond)->MinWarmUpTime(5);

void BM_Leggi100kLinee(benchmark::State &state)
{
    static const Disegno d = cartella().scrivi("linee.dxf", [](cad::ContestoDisegno &c) { linee(c, kEntita, 1, 0); });
    leggi(state, d);
}
BENCHMARK(BM_Leggi100kLinee)->Unit(benchmark::kMillisecond)->MinWarmUpTime(5);

void BM_Leggi100kLinee500Layer(benchmark::State &state)
{
    static const Disegno d =
        cartella().scrivi("linee500.dxf", [](cad::ContestoDisegno &c) { linee(c, kEntita, 500, 0); });
    leggi(state, d);
}
BENCHMARK(BM_Leggi100kLinee500Layer)->Unit(benchmark::kMillisecond)->MinWarmUpTime(5);

void BM_Leggi10000Blocchi(benchmark::State &state)
{
    static const Disegno d =
        cartella().scrivi("blocchi.dxf", [](cad::ContestoDisegno &c) { linee(c, kEntita, 1, 10000); });
    leggi(state, d);
}
BENCHMARK(BM_Leggi10000Blocchi)->Unit(benchmark::kMillisecond)->MinWarmUpTime(5);

void BM_Scrivi100kEntita(benchmark::State &state)
{
    static cad::ContestoDisegno ctx;
    ctx.Cartelle = cartella().ctx.Cartelle;
    ctx.CaricaImpostazioniCAD();
    riempi(ctx);
    const QString file = cartella().temporanea.path() + QStringLiteral("/copia.dxf");
    for (auto _ : state) {
        QString errore;
        if (!cad::ScriviFileDXF(ctx, file, cad::TutteLeEntita, 4, false, cad::FormatoNativo(), errore))
            state.SkipWithError(errore.toUtf8().constData());
    }
}
BENCHMARK(BM_Scrivi100kEntita)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
