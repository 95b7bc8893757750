// The sample house's technical report composed from its shipped template, the project
// calculated and verified once before (with the reference boiler's row): template, every variable, tables, references,
// formatting and the RTF saved, as the project window's command composes it.
#include "cartella_dati.h"
#include "documents/templates/componi_documento.h"
#include "platform/richtext/document.h"
#include "support/cartelle_composizione.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_ComponiRelazioneEsempio(benchmark::State &state)
{
    const QString dati = CartellaDatiBench();
    DocumentoProva documento(dati + QStringLiteral("/esempio/Esempio.QVN"), dati + QStringLiteral("/archivi/sorgenti"),
                             QStringLiteral("PraticaBenchRelazione"));
    Pratica &p = *documento.pratica;
    p.cNomeFileQuovara = dati + QStringLiteral("/esempio/Esempio.QVN");
    CalcolaVerificaEsempio(p);
    ImpostaCartelleComposizione(dati, documento.dir);
    const os::ProgramSettings &s = os::programSettings();
    richtext::Document TX;
    OpzioniComposizione opzioni;
    opzioni.TX = &TX;
    opzioni.apri = [](const QString &, int) {};
    const QString modello = QDir(s.TestiPath).filePath(QStringLiteral("Relazione2015_NuoveCostruzioni.vel"));
    for (auto _ : state) {
        const QString file = ComponiDocumento(p, modello, nullptr, opzioni);
        benchmark::DoNotOptimize(file);
        if (file.isEmpty())
            state.SkipWithError("nothing composed");
    }
    state.counters["caratteri"] = TX.length();
}
BENCHMARK(BM_ComponiRelazioneEsempio)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
