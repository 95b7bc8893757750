// The complete national certificate XML of the sample house (the certificate and its
// calculation data), built and saved in each format, after the calculation the certificate
// command runs; the calculation is outside the timed loop.
#include "cartella_dati.h"
#include "certificates/documents/attestato_senza_finestra.h"
#include "certificates/documents/calcolo_attestato.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/certificate/esporta_xml_ape.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "support/attestato_esportabile.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The benchmark library may call this function several times for one format while it looks for an
// iteration count, and the whole setup then runs again; only the loop over state is timed.
void BM_FileXMLCompletoEsempio(benchmark::State &state)
{
    // The folder holds the archives, the temporary files and the XML; it is deleted with all its
    // content when the function returns.
    QTemporaryDir dir;
    const auto percorso = [&](const char *p) { return QDir(dir.path()).filePath(QLatin1String(p)); };
    QDir(dir.path()).mkpath(QStringLiteral("temp"));
    CreaArchiviCondivisi(percorso("archivi"), CartellaDatiBench() + QStringLiteral("/archivi/sorgenti"));
    // The current settings are copied first, so that the values not set here stay as they were.
    os::ProgramSettings s = os::programSettings();
    s.TempPath = percorso("temp");
    s.SystemPath2015 = percorso("archivi");
    s.NumeroCertificatoSoftware = QStringLiteral("123");
    os::setProgramSettings(s);
    Pratica pratica(QStringLiteral("PraticaBenchXML"));
    QString cartella;
    if (!ApriPratica(CartellaDatiBench() + QStringLiteral("/esempio/Esempio.QVN"), false, cartella)) {
        // SkipWithError only marks the run as failed, so the return has to follow it.
        state.SkipWithError("the sample did not open");
        return;
    }
    pratica.cArchivioPath = cartella;
    pratica.ApriTabelleArchivio();
    pratica.ApriTutto();
    if (!CalcolaPerAttestato(pratica)) {
        state.SkipWithError("the sample did not calculate");
        // The tables are open by now, so an early return has to release the project itself.
        pratica.Rilascia();
        return;
    }
    {
        // The inner block ends the context, which is built on the project, before Rilascia is
        // called.
        ContestoCertificato contesto(pratica, kStampaAPE);
        PreparaAttestato2015(contesto);
        CompletaAttestatoEsempio(contesto.DBISAMTableQUALIFICAZIONE);
        // The argument given at registration is the format's enum value, cast back here.
        const FormatoXML formato = static_cast<FormatoXML>(state.range(0));
        const QString file = percorso("ape.xml");
        EsitoXMLAPE esito;
        for (auto _ : state) {
            esito = EsportaDocumentoAPE(formato, contesto, pratica, file, true, -1,
                                        formato == FormatoXML::v5 ? QStringLiteral("PIEMONTE") : QString());
            benchmark::DoNotOptimize(esito.scritto);
        }
        // The outcome of the last pass is looked at after the loop, outside the timing.
        if (!esito.scritto)
            state.SkipWithError(esito.messaggio.toStdString().c_str());
    }
    pratica.Rilascia();
}
BENCHMARK(BM_FileXMLCompletoEsempio)
    ->Arg(int(FormatoXML::v3))
    ->Arg(int(FormatoXML::v4))
    ->Arg(int(FormatoXML::v5))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when the application object is built, so the variable is set before
    // it; a value given by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argc and argv first, and the benchmark library then parses
    // what is left.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
