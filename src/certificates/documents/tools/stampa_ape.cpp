// Calculates a project document as the certificate command does (in asset rating), runs the
// legal checks, gathers the certificate data record and prints the energy performance
// certificate to the PDF file named, as "Stampa" of the certificate window does; for batch use
// and tests. Nothing is written back into the document. As in the project window, a project the
// calculation refuses, one with blocking errors and a certificate without its mandatory data get
// no certificate: the reason goes to standard error and the exit code says which
// (uscita_strumenti.h).
//   certificates_stampa_ape <documento .QVN> <file .pdf> [cartella radice degli archivi]
// Without the third argument the archives are those of the program settings. The templates are
// those of the settings' templates folder, or of the sources when it has none.

#include "archives/generators/servizi_calcolo_archivi.h"
#include "calc/engine/pass/uscita_strumenti.h"
#include "certificates/documents/attestato_senza_finestra.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/pratica_strumento.h"
#include "certificates/documents/stampa_attestato_2015.h"
#include "certificates/documents/verifica_dati_mancanti.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/tool_usage.h"
#include "project/document/modifiche_pratica.h"
#include "project/document/pratica.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

void StampaErrori(Pratica &pratica)
{
    std::printf("Errori di calcolo\n");
    db::Table &errori = pratica.DBISAMTableERRORI;
    if (errori.active())
        for (errori.first(); !errori.eof(); errori.next())
            std::printf("[%s] %s\n", errori.field(QStringLiteral("CODICERRORE")).asString().toUtf8().constData(),
                        errori.field(QStringLiteral("DESCRIZIONE")).asString().toUtf8().constData());
}

int Esegui(const QString &documento, const QString &pdf)
{
    PraticaStrumento strumento(QStringLiteral("PraticaAttestato"));
    Pratica &pratica = strumento.pratica;
    if (const int codice = strumento.ApriECalcola(documento, QStringLiteral("Attestato non stampato.")); codice != kUscitaEseguito)
        return codice;

    ContestoCertificato contesto(pratica, kStampaAPE);
    PreparaAttestato2015(contesto);
    // the window's check before the print: the findings listed here instead of the report
    if (const DatiMancanti mancanti = RaccogliDatiMancantiStampa(contesto); mancanti.bloccanti) {
        std::fprintf(stderr, "Attestato non stampato: mancano dati obbligatori dell'attestato.\n");
        for (const QString &voce : mancanti.voci)
            std::fprintf(stderr, "  %s\n", voce.toUtf8().constData());
        return kUscitaErrore;
    }
    const QString file = StampaAttestato2015(contesto, pdf);
    if (file.isEmpty())
        return kUscitaErrore;
    const QString classe = contesto.Campo(QStringLiteral("CLASSEENERGETICA")).asString();
    std::printf("%-44s %s\n", "Classe energetica",
                classe.isEmpty() ? "non determinabile" : classe.toUtf8().constData());
    std::printf("%-44s %12.2f kWh/m²\n", "EPgl,nren", contesto.Campo(QStringLiteral("EPGLNREN")).asDouble());
    std::printf("%-44s %12.2f kWh/m²\n", "EPgl,ren", contesto.Campo(QStringLiteral("EPGLREN")).asDouble());
    std::printf("%-44s %12.2f kWh/m²\n", "EPgl,nren,rif,standard (2019/21)",
                contesto.Campo(QStringLiteral("EPGLEDRIF")).asDouble());
    std::printf("%-44s %s\n\n", "Attestato", QFileInfo(file).absoluteFilePath().toUtf8().constData());
    StampaErrori(pratica);
    return kUscitaEseguito;
}

} // namespace

int main(int argc, char **argv)
{
    if (const bool aiuto = os::usageAsked(argc, argv); aiuto || argc < 3 || argc > 4)
        return os::printUsage(aiuto, "uso: %s <documento .QVN> <file .pdf> [cartella radice degli archivi]", argv[0]);
    // the pictures and the PDF are drawn with Qt's painter, which needs a GUI application
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    UsaServiziCalcoloArchivi();  // as the program registers them: the tool calculates as the window does
    const os::TemporaryFolder temp;
    if (!os::temporaryFolderReady(temp))
        return kUscitaErrore;
    os::ProgramSettings impostazioni = ImpostazioniStrumento(temp, argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    if (!QFileInfo::exists(impostazioni.TestiPath + QStringLiteral("/APE2015.rtf")))
        impostazioni.TestiPath = QStringLiteral(QV_CARTELLA_TESTI);
    os::setProgramSettings(impostazioni);
    // the shared archives are only read: nothing is made beside them
    db::Database::readOnlyBelow(impostazioni.SystemPath2015);
    try {
        return Esegui(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(),
                      QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", MessaggioErrorePratica(e).toLocal8Bit().constData());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return kUscitaErrore;
}
