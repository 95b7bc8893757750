// The sample house's technical report composed from its shipped template, the project
// calculated and verified once before (with the reference boiler's row): template, every variable, tables, references,
// formatting and the RTF saved, as the project window's command composes it.
// The sample's certificate (APE) printed to PDF as "Stampa" of the certificate window prints it,
// its record completed as the tests complete it and the certifier's name a word of n characters.
#include "archives/generators/servizi_calcolo_archivi.h"
#include "calc/engine/pass/uscita_strumenti.h"
#include "cartella_dati.h"
#include "certificates/documents/attestato_senza_finestra.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/pratica_strumento.h"
#include "certificates/documents/stampa_attestato_2015.h"
#include "documents/templates/componi_documento.h"
#include "platform/db/database.h"
#include "platform/os/temporary_folder.h"
#include "platform/richtext/document.h"
#include "project/archives/archivi_condivisi.h"
#include "support/attestato_esportabile.h"
#include "support/cartelle_composizione.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"

#include <QFileInfo>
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

// The print alone: the copy made, opened, calculated and its record gathered once before.
void BM_StampaAPENomeCertificatore(benchmark::State &state)
{
    const QString dati = CartellaDatiBench();
    UsaServiziCalcoloArchivi();
    os::TemporaryFolder cartella(QStringLiteral("bench_relazione"));
    const QString archivi = cartella.filePath(QStringLiteral("archivi"));
    CreaArchiviCondivisi(archivi, dati + QStringLiteral("/archivi/sorgenti"));
    os::ProgramSettings impostazioni = ImpostazioniStrumento(cartella, archivi);
    impostazioni.TestiPath = dati + QStringLiteral("/TESTI");
    os::setProgramSettings(impostazioni);
    const QString copia = cartella.filePath(QStringLiteral("NomeLungo.QVN"));
    const int caratteri = int(state.range(0));
    SalvaCopiaModificata(dati + QStringLiteral("/esempio/Esempio.QVN"), dati + QStringLiteral("/archivi/sorgenti"), copia,
                         [caratteri](Pratica &p) {
                             CompletaAttestatoConCodice(p);
                             NomeCertificatoreLungo(p, caratteri);
                         });
    PraticaStrumento strumento(QStringLiteral("PraticaBenchAttestato"));
    if (strumento.ApriECalcola(copia, QString()) != kUscitaEseguito) {
        state.SkipWithError("the copy is not calculated");
        return;
    }
    ContestoCertificato contesto(strumento.pratica, kStampaAPE);
    PreparaAttestato2015(contesto);
    const QString pdf = cartella.filePath(QStringLiteral("APE.pdf"));
    for (auto _ : state)
        if (StampaAttestato2015(contesto, pdf).isEmpty())
            state.SkipWithError("nothing printed");
    state.counters["byte"] = double(QFileInfo(pdf).size());
}
BENCHMARK(BM_StampaAPENomeCertificatore)->Arg(20)->Arg(300'000)->Arg(1'000'000)->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
