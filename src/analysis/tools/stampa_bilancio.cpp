// Calculates a project document as the project window's calculation command does and prints
// its energy balance report to the PDF file named, as "Stampa bilancio energetico e consumi"
// does ("Riepilogo edificio", or with --zone "Dettaglio zone"); for batch use and tests.
// Nothing is written back into the document. A document the window would not print (no
// municipality, a calculation that cannot run, blocking errors) is refused with the window's message.
//   analysis_stampa_bilancio <documento .QVN> <file .pdf> [--zone] [cartella radice degli archivi]
// Without the archive root the archives are those of the program settings.

#include "analysis/common/calcolo_analisi.h"
#include "analysis/reports/stampa_bilancio_energetico.h"
#include "archives/generators/servizi_calcolo_archivi.h"
#include "calc/engine/pass/uscita_strumenti.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/os/tool_usage.h"
#include "platform/report/report_system.h"
#include "project/document/documento.h"
#include "project/document/modifiche_pratica.h"
#include "project/document/pratica.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

void Errore(const QString &testo) { std::fprintf(stderr, "%s\n", testo.toLocal8Bit().constData()); }

int Esegui(const QString &documento, const QString &pdf, bool zone)
{
    Pratica pratica(QStringLiteral("PraticaBilancio"));
    struct Fine {
        Pratica &p;
        ~Fine() { p.Rilascia(); }
    } fine{pratica};
    QString cartella;
    if (const EsitoPratica esito = ApriDocumentoEsistente(documento, cartella); !esito) {
        Errore(esito.messaggio);
        return 1;
    }
    pratica.cArchivioPath = cartella;
    pratica.ApriTabelleArchivio();
    pratica.ApriTutto();
    if (const QString errore = CalcolaPraticaSenzaVideo(pratica); !errore.isEmpty()) {
        Errore(errore);
        return kUscitaRifiutato;
    }
    // no print over figures that blocking errors leave wrong, as the window's command
    if (const QStringList bloccanti = ErroriBloccantiPratica(pratica); !bloccanti.isEmpty()) {
        Errore(QStringLiteral("Stampa non eseguita: il calcolo ha errori bloccanti da correggere.\n")
               + bloccanti.join(QLatin1Char('\n')));
        return kUscitaBloccante;
    }
    // as the window's command does before it hands the project to the print
    FinestraBilancioSenzaVideo senzaVideo;
    RiepilogaIndiciPrestazioneEnergetica(pratica, senzaVideo, -1);
    const QString file = StampaBilancioSuPDF(pratica, zone, pdf);
    std::printf("Bilancio energetico %s\n", QFileInfo(file).absoluteFilePath().toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList argomenti;
    bool zone = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--zone"))
            zone = true;
        else
            argomenti << a;
    }
    if (const bool aiuto = os::usageAsked(argc, argv); aiuto || argomenti.size() < 2 || argomenti.size() > 3)
        return os::printUsage(aiuto, "uso: %s <documento .QVN> <file .pdf> [--zone] [cartella radice degli archivi]", argv[0]);
    // the pages are drawn with Qt's painter, which needs a GUI application
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    UsaServiziCalcoloArchivi();  // as the program registers them: the tool calculates as the window does
    const os::TemporaryFolder temp;
    if (!os::temporaryFolderReady(temp))
        return kUscitaErrore;
    os::ProgramSettings impostazioni = os::readProgramSettings();
    impostazioni.TempPath = temp.path();
    if (argomenti.size() == 3)
        impostazioni.SystemPath2015 = argomenti[2];
    os::setProgramSettings(impostazioni);
    // the shared archives are only read: nothing is made beside them
    db::Database::readOnlyBelow(impostazioni.SystemPath2015);
    try {
        return Esegui(QFileInfo(argomenti[0]).absoluteFilePath(), QFileInfo(argomenti[1]).absoluteFilePath(), zone);
    } catch (const report::Error &e) {
        Errore(e.message());
    } catch (const db::Error &e) {
        Errore(MessaggioErrorePratica(e));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}
