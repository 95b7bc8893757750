// The drawing file of a plan of 100,000 entities: reading it as an opened drawing, writing it
// with the native set. Files of 100,000 lines on one layer and on 500 layers, one with 10,000
// block definitions, files of 10,000 and 20,000 blocks with their block records and the objects
// other programs write, and furnished plans of 1,000 and 2,000 tables with chairs nested in them
// show that the name lookups keep pace. With QV_BENCH_CARTELLA set the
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

// What another program writes with its blocks from R2000 on: the record of each block with its
// flags and extended data, and the objects of every such file (the root dictionary, the groups,
// the layouts of the model and of the paper with their block records, a multi-line style).
void comeAltriProgrammi(cad::ContestoDisegno &ctx)
{
    cad::ConservatiDisegno &c = ctx.Conservati;
    const auto nuovo = [&ctx] { return QString::number(ctx.NuovoGestore(), 16).toUpper(); };
    const QString radice = nuovo(), gruppi = nuovo(), layout = nuovo(), stili = nuovo(), stile = nuovo();
    const QString modello = nuovo(), carta = nuovo();
    const QString recordModello = nuovo(), recordCarta = nuovo();
    c.GestoriTabelle.insert(cad::ChiaveGestoreTabella(QStringLiteral("BLOCK_RECORD"), QStringLiteral("*Model_Space")),
                            recordModello.toLongLong(nullptr, 16));
    c.GestoriTabelle.insert(cad::ChiaveGestoreTabella(QStringLiteral("BLOCK_RECORD"), QStringLiteral("*Paper_Space")),
                            recordCarta.toLongLong(nullptr, 16));
    const auto record = [](const QString &spazio) {
        std::vector<cad::CoppiaDXF> r;
        if (!spazio.isEmpty())
            r.push_back({340, spazio});
        const std::vector<cad::CoppiaDXF> resto{
            {70, QStringLiteral("0")}, {280, QStringLiteral("1")}, {281, QStringLiteral("0")},
            {1001, QStringLiteral("ACAD")}, {1000, QStringLiteral("DesignCenter Data")}, {1002, QStringLiteral("{")},
            {1070, QStringLiteral("0")}, {1070, QStringLiteral("1")}, {1070, QStringLiteral("0")}, {1002, QStringLiteral("}")}};
        r.insert(r.end(), resto.begin(), resto.end());
        return r;
    };
    c.RecordBlocchi.insert(QStringLiteral("*MODEL_SPACE"), record(modello));
    c.RecordBlocchi.insert(QStringLiteral("*PAPER_SPACE"), record(carta));
    for (const auto &r : ctx.ListaBlocchi)
        if (r->testata() && r->Entita == QChar(cad::entita::Blocco))
            c.RecordBlocchi.insert(r->Testo.toUpper(), record(QString()));
    const auto dizionario = [](const QString &gestore, const QString &proprietario,
                               std::initializer_list<std::pair<const char *, QString>> voci) {
        std::vector<cad::CoppiaDXF> d{{0, QStringLiteral("DICTIONARY")}, {5, gestore}, {330, proprietario},
                                      {100, QStringLiteral("AcDbDictionary")}, {281, QStringLiteral("1")}};
        for (const auto &[nome, voce] : voci) {
            d.push_back({3, QString::fromLatin1(nome)});
            d.push_back({350, voce});
        }
        return d;
    };
    const auto spazio = [&](const QString &gestore, const char *nome, int ordine, const QString &blocco) {
        std::vector<cad::CoppiaDXF> l{{0, QStringLiteral("LAYOUT")}, {5, gestore}, {330, layout},
                                      {100, QStringLiteral("AcDbPlotSettings")}, {1, QString()},
                                      {4, QStringLiteral("A4")}, {6, QString()}, {40, QStringLiteral("7.5")},
                                      {41, QStringLiteral("20.0")}, {42, QStringLiteral("7.5")},
                                      {43, QStringLiteral("20.0")}, {44, QStringLiteral("210.0")},
                                      {45, QStringLiteral("297.0")}, {70, QStringLiteral("688")},
                                      {72, QStringLiteral("1")}, {100, QStringLiteral("AcDbLayout")},
                                      {1, QString::fromLatin1(nome)}, {70, QStringLiteral("1")},
                                      {71, QString::number(ordine)}, {10, QStringLiteral("0.0")},
                                      {20, QStringLiteral("0.0")}, {11, QStringLiteral("420.0")},
                                      {21, QStringLiteral("297.0")}, {330, blocco}};
        return l;
    };
    c.Oggetti = {
        dizionario(radice, QStringLiteral("0"),
                   {{"ACAD_GROUP", gruppi}, {"ACAD_LAYOUT", layout}, {"ACAD_MLINESTYLE", stili}}),
        dizionario(gruppi, radice, {}),
        dizionario(layout, radice, {{"Layout1", carta}, {"Model", modello}}),
        dizionario(stili, radice, {{"Standard", stile}}),
        {{0, QStringLiteral("MLINESTYLE")}, {5, stile}, {330, stili}, {100, QStringLiteral("AcDbMlineStyle")},
         {2, QStringLiteral("Standard")}, {70, QStringLiteral("0")}, {3, QString()}, {62, QStringLiteral("256")},
         {51, QStringLiteral("90.0")}, {52, QStringLiteral("90.0")}, {71, QStringLiteral("2")},
         {49, QStringLiteral("0.5")}, {62, QStringLiteral("256")}, {6, QStringLiteral("BYLAYER")},
         {49, QStringLiteral("-0.5")}, {62, QStringLiteral("256")}, {6, QStringLiteral("BYLAYER")}},
        spazio(modello, "Model", 0, recordModello),
        spazio(carta, "Layout1", 1, recordCarta),
    };
}

// A block of `nome` with a line, an arc and, with `interne`, references to the block `interno`
// inside it as the file gives them (kept as read): a table and its chairs.
void definizione(cad::ContestoDisegno &ctx, const QString &nome, int interne, const QString &interno)
{
    cad::CreaDefinizioneBlocco(ctx, -1, nome, QString(), 0, 0, 0, 0, 0);
    auto linea = std::make_unique<cad::InfoEntita>();
    linea->Entita = QChar(cad::entita::Linea);
    linea->Est2 = 1.6, linea->Nord2 = 0.9;
    linea->Gestore = ctx.NuovoGestore();
    ctx.ListaBlocchi.push_back(std::move(linea));
    auto arco = std::make_unique<cad::InfoEntita>();
    arco->Entita = QChar(cad::entita::Arco);
    arco->Est1 = 0.2, arco->Val1 = 0.2, arco->Ang2 = 3.141592653589793;
    arco->Gestore = ctx.NuovoGestore();
    ctx.ListaBlocchi.push_back(std::move(arco));
    for (int k = 0; k < interne; ++k) {
        auto r = std::make_unique<cad::InfoEntita>();
        r->Entita = QChar(cad::entita::Conservata);
        r->Testo = QStringLiteral("INSERT");
        r->Gestore = ctx.NuovoGestore();
        auto dati = std::make_shared<cad::DatiConservati>();
        dati->Coppie = {{0, QStringLiteral("INSERT")}, {8, QStringLiteral("0")}, {2, interno},
                        {10, QString::number(0.4 * (k % 2) + 0.4)}, {20, QString::number(k < 2 ? -0.5 : 1.4)},
                        {30, QStringLiteral("0")}, {50, QString::number(k < 2 ? 0 : 180)}};
        r->Conservato = std::move(dati);
        ctx.ListaBlocchi.push_back(std::move(r));
    }
}

// `numero` references to a table of four chairs inside it, laid out on a grid, among the walls
// of the rooms, after a library of 500 other furnishings: the plan of an office or a restaurant.
void arredata(cad::ContestoDisegno &ctx, int numero)
{
    for (int i = 0; i < 500; ++i)
        definizione(ctx, QStringLiteral("ARREDO_%1").arg(i), 0, QString());
    definizione(ctx, QStringLiteral("SEDIA"), 0, QString());
    definizione(ctx, QStringLiteral("TAVOLO_4_SEDIE"), 4, QStringLiteral("SEDIA"));
    for (int i = 0; i < numero; ++i) {
        const double x = (i % 40) * 3.0, y = (i / 40) * 3.0;
        cad::InfoEntita &l = aggiungi(ctx, cad::entita::Linea);
        l.Est1 = x - 0.5, l.Nord1 = y - 1, l.Est2 = x + 2.5, l.Nord2 = y - 1;
        cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, QStringLiteral("TAVOLO_4_SEDIE"), QString(), x, y, 0, 1, 1, 1,
                              (i % 4) * 1.5707963267948966, 0, -1, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
    }
    ctx.ContatoreEntita = 2 * numero;
}

// Files as other programs write them: from R2000 on, with the block records and the objects.
cad::FormatoDXF r2000()
{
    cad::FormatoDXF f = cad::FormatoNativo();
    f.AcadVer = 5;
    return f;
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

    Disegno scrivi(const char *nome, const std::function<void(cad::ContestoDisegno &)> &riempi,
                   const cad::FormatoDXF &formato = cad::FormatoNativo())
    {
        ctx.CaricaImpostazioniCAD();
        riempi(ctx);
        const QString file = percorso + QLatin1Char('/') + QLatin1String(nome);
        QString errore;
        cad::ScriviFileDXF(ctx, file, cad::TutteLeEntita, 4, false, formato, errore);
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

// Only blocks: as many definitions of one line each, with their records, and a reference to
// each, written as other programs write them; twice as many read in twice the time.
Disegno soloBlocchi(const char *nome, int blocchi)
{
    return cartella().scrivi(
        nome,
        [blocchi](cad::ContestoDisegno &c) {
            linee(c, 2 * blocchi, 1, blocchi);
            comeAltriProgrammi(c);
        },
        r2000());
}

void BM_Leggi10000BlocchiConRecord(benchmark::State &state)
{
    static const Disegno d = soloBlocchi("blocchi_record_10000.dxf", 10000);
    leggi(state, d);
}
BENCHMARK(BM_Leggi10000BlocchiConRecord)->Unit(benchmark::kMillisecond)->MinWarmUpTime(2);

void BM_Leggi20000BlocchiConRecord(benchmark::State &state)
{
    static const Disegno d = soloBlocchi("blocchi_record_20000.dxf", 20000);
    leggi(state, d);
}
BENCHMARK(BM_Leggi20000BlocchiConRecord)->Unit(benchmark::kMillisecond)->MinWarmUpTime(2);

// A furnished plan: each reference to the table measured through its four chairs.
Disegno pianoArredato(const char *nome, int tavoli)
{
    return cartella().scrivi(
        nome,
        [tavoli](cad::ContestoDisegno &c) {
            arredata(c, tavoli);
            comeAltriProgrammi(c);
        },
        r2000());
}

void BM_LeggiPianta1000Tavoli(benchmark::State &state)
{
    static const Disegno d = pianoArredato("arredata_1000.dxf", 1000);
    leggi(state, d);
}
BENCHMARK(BM_LeggiPianta1000Tavoli)->Unit(benchmark::kMillisecond)->MinWarmUpTime(2);

void BM_LeggiPianta2000Tavoli(benchmark::State &state)
{
    static const Disegno d = pianoArredato("arredata_2000.dxf", 2000);
    leggi(state, d);
}
BENCHMARK(BM_LeggiPianta2000Tavoli)->Unit(benchmark::kMillisecond)->MinWarmUpTime(2);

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
