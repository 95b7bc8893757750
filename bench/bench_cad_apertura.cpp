// A drawing of many blocks opened as the drawing window opens it, up to its first drawing: the
// file read, the view fitted to its extents, the regeneration cache recorded and drawn on a
// 1600 × 1000 image. Files of 10,000, 20,000 and 40,000 definitions of one line each, with a
// reference to each, written as other programs write them (R2000, with their block records):
// twice as many blocks open in twice the time. With QV_BENCH_CARTELLA set the files are kept
// in that folder, so that bench/confronto_ezdxf.py can read them with the independent library.
#include "cad/draw/blocchi.h"
#include "cad/draw/canvas_qt.h"
#include "cad/draw/rigenerazione.h"
#include "cad/files/lettore_dxf.h"
#include "cad/files/scrittore_dxf.h"
#include "cad/shell/commands/stato_comando.h"
#include "cad/shell/commands/zoom_estensione.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "principale_gui.h"

#include <map>

namespace {

constexpr int kLarghezza = 1600, kAltezza = 1000;

QString cartella()
{
    static QTemporaryDir temporanea;
    static const QString c = qEnvironmentVariableIsSet("QV_BENCH_CARTELLA") ? qEnvironmentVariable("QV_BENCH_CARTELLA")
                                                                            : temporanea.path();
    QDir().mkpath(c);
    return c;
}

// `blocchi` definitions of one line each, laid out on a grid by their references.
QString scrivi(int blocchi)
{
    const QString file = cartella() + QStringLiteral("/blocchi_apertura_%1.dxf").arg(blocchi);
    cad::ContestoDisegno ctx;
    ctx.Cartelle.BinPath = cartella() + QLatin1Char('/');
    ctx.CaricaImpostazioniCAD();
    for (int i = 0; i < blocchi; ++i) {
        const QString nome = QStringLiteral("BLOCCO_%1").arg(i);
        cad::CreaDefinizioneBlocco(ctx, -1, nome, QString(), 0, 0, 0, 0, 0);
        auto r = std::make_unique<cad::InfoEntita>();
        r->Entita = QChar(cad::entita::Linea);
        r->Est2 = 1, r->Nord2 = 1;
        r->Gestore = ctx.NuovoGestore();
        ctx.ListaBlocchi.push_back(std::move(r));
        cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, nome, QString(), (i % 200) * 1.5, (i / 200) * 1.5, 0, 1, 1, 1, 0, 0,
                              -1, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
    }
    ctx.ContatoreEntita = blocchi;
    cad::FormatoDXF formato = cad::FormatoNativo();
    formato.AcadVer = 5;  // R2000, with a record for each block
    QString errore;
    if (!cad::ScriviFileDXF(ctx, file, cad::TutteLeEntita, 4, false, formato, errore))
        qFatal("%s", qPrintable(errore));
    return file;
}

const QString &file(int blocchi)
{
    static std::map<int, QString> scritti;
    auto f = scritti.find(blocchi);
    if (f == scritti.end())
        f = scritti.emplace(blocchi, scrivi(blocchi)).first;
    return f->second;
}

void apri(benchmark::State &state, int blocchi)
{
    const QString &f = file(blocchi);
    QImage immagine(kLarghezza, kAltezza, QImage::Format_RGB32);
    for (auto _ : state) {
        cad::ContestoDisegno ctx;
        ctx.Cartelle.BinPath = cartella() + QLatin1Char('/');
        ctx.CaricaImpostazioniCAD();
        ctx.Vista.LarghezzaCanvas = kLarghezza;
        ctx.Vista.AltezzaCanvas = kAltezza;
        QString errore;
        if (!cad::LeggiFileDXF(ctx, cad::LetturaApri, f, ctx.ListaEntita, QStringLiteral("*"), errore, 0, 0))
            state.SkipWithError(errore.toUtf8().constData());
        cad::ZoomEstensioneTutto(ctx, false);
        cad::StatoRigenerazione rigenerazione;
        cad::CanvasQt canvas(immagine);
        cad::Bersaglio b{ctx, &canvas, &rigenerazione};
        cad::RigeneraDisegno(b, true);
        int selezionati = 0;
        if (cad::AggiornaContatoreOggetti(ctx, selezionati) != blocchi)
            state.SkipWithError("wrong entity count");
    }
}
void BM_Apri10000BlocchiAlPrimoDisegno(benchmark::State &state) { apri(state, 10000); }
BENCHMARK(BM_Apri10000BlocchiAlPrimoDisegno)->Unit(benchmark::kMillisecond);

void BM_Apri20000BlocchiAlPrimoDisegno(benchmark::State &state) { apri(state, 20000); }
BENCHMARK(BM_Apri20000BlocchiAlPrimoDisegno)->Unit(benchmark::kMillisecond);

void BM_Apri40000BlocchiAlPrimoDisegno(benchmark::State &state) { apri(state, 40000); }
BENCHMARK(BM_Apri40000BlocchiAlPrimoDisegno)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return EseguiBenchmarkConGui(argc, argv); }
