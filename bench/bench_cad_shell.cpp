// The text print's page layout: a table of 2,000 rows in four columns with every grid line, and a
// plain text of 5,000 lines, each laid out on A4 pages with header, date and page numbers.
#include "cad/shell/printing/impaginazione_testo.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

QGuiApplication &Applicazione()
{
    static int argc = 1;
    static char nome[] = "bench_cad_shell";
    static char *argv[] = {nome, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

cad::ImpostazioniStampaTesto Impostazioni()
{
    cad::ImpostazioniStampaTesto s;
    s.StringaIntestazione = {QStringLiteral("Studio Tecnico"), QStringLiteral("Elenco dei locali")};
    s.PrimaOTutte = 1;
    s.Cornice = 1;
    s.InserirePagina = true;
    s.Separatore = 1;
    s.GrigliaVerticale = s.GrigliaOrizzontale = s.LineeEsterne = true;
    return s;
}

void BM_ImpaginaTabella2000Righe(benchmark::State &state)
{
    Applicazione();
    QStringList t{QStringLiteral("§§4"), QStringLiteral("§C§1§Locale§3§S"), QStringLiteral("§C§2§Superficie;[m²]§1§N2"),
                  QStringLiteral("§C§3§Volume;[m³]§1§N2"), QStringLiteral("§C§4§Note§2§C")};
    for (int i = 1; i <= 2000; ++i)
        t << QStringLiteral("§Locale %1§%2§%3§nota").arg(i).arg(10 + i * 0.01).arg(27 + i * 0.027);
    const cad::ImpostazioniStampaTesto s = Impostazioni();
    size_t pagine = 0;
    for (auto _ : state)
        pagine = cad::ImpaginaTesto(s, t, QSizeF(210, 297), QDateTime::currentDateTime()).size();
    state.counters["pagine"] = double(pagine);
}
BENCHMARK(BM_ImpaginaTabella2000Righe)->Unit(benchmark::kMillisecond);

void BM_ImpaginaTesto5000Righe(benchmark::State &state)
{
    Applicazione();
    QStringList t;
    for (int i = 1; i <= 5000; ++i)
        t << QStringLiteral("%1  Comando: linea  da 0,0 a %1,%1").arg(i);
    const cad::ImpostazioniStampaTesto s = Impostazioni();
    size_t pagine = 0;
    for (auto _ : state)
        pagine = cad::ImpaginaTesto(s, t, QSizeF(210, 297), QDateTime::currentDateTime()).size();
    state.counters["pagine"] = double(pagine);
}
BENCHMARK(BM_ImpaginaTesto5000Righe)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
