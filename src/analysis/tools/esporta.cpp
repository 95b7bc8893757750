// Calculates a project document as the calculation command does and writes one of its exports
// to the file named, as the project window's commands do, refusals included:
//   xls1      the workbook of the energy balance (the fuel-needs page)
//   xls2      the legal checks and the monthly calculations of the real building
//   xls3      the same with the months of the 2021 reference building
//   uni10200  the UNI 10200 file of the building
// Nothing is written back into the document.
//   analysis_esporta <documento .QVN> xls1|xls2|xls3|uni10200 <file> [cartella radice degli archivi]
// Without the fourth argument the archives are those of the program settings.

#include "analysis/exports/export_uni10200.h"
#include "analysis/exports/export_xls.h"
#include "archives/generators/servizi_calcolo_archivi.h"
#include "calc/engine/pass/uscita_strumenti.h"
#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/finestra_verifiche.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/tool_usage.h"
#include "platform/sheet/sheet_error.h"
#include "platform/xml/xml_error.h"
#include "project/document/documento.h"
#include "project/document/modifiche_pratica.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

void Errore(const QString &testo) { std::fprintf(stderr, "%s\n", testo.toLocal8Bit().constData()); }

bool ConRiferimento2021(Pratica &pratica)
{
    for (const PassaggioCalcolo &p : PianificaPassaggiCalcolo(pratica.DBISAMTableDATI, {}))
        if (p.suffisso == QLatin1String("_2021"))
            return true;
    return false;
}

int EsportaUNI10200(Pratica &pratica, const QString &file)
{
    QString motivi;
    if (!ScriviXMLUNI10200(pratica, false, motivi, file)) {
        Errore(QStringLiteral("Attenzione non è stato possibile creare il file di esportazione in quanto:\n") + motivi);
        return 1;
    }
    return 0;
}

int EsportaXLS(Pratica &pratica, int tipo, const QString &file)
{
    int tipoStampa = 0;
    if (tipo == 1) {
        // what the fuel-needs page shows
        FinestraBilancioSenzaVideo finestra;
        RiepilogaIndiciPrestazioneEnergetica(pratica, finestra, -1);
    } else {
        // the page offers the reference building only when it was calculated
        if (tipo == 3 && !ConRiferimento2021(pratica)) {
            Errore(QStringLiteral("Il calcolo della pratica non comprende l'edificio di riferimento 2021: "
                                  "non c'è nulla da esportare"));
            return 1;
        }
        VistaRisultatiEdificio(pratica);
        // the lighting sheet when the page shows lighting: a building not only residential
        tipoStampa = ZoneSoloDiCategorie(pratica.cArchivioPath, {QStringLiteral("E1 (1)"), QStringLiteral("E1 (2)")}) ? 2 : 3;
    }
    TExportXLSForm(pratica, tipo, tipoStampa).CompilaExportXLS(file);
    return 0;
}

int Esegui(const QString &documento, const QString &uscita, const QString &file)
{
    const int tipo = uscita == QLatin1String("xls1") ? 1 : uscita == QLatin1String("xls2") ? 2
                     : uscita == QLatin1String("xls3") ? 3 : uscita == QLatin1String("uni10200") ? 0 : -1;
    if (tipo < 0) {
        Errore(QStringLiteral("Esportazione sconosciuta \"%1\": xls1, xls2, xls3 o uni10200").arg(uscita));
        return 2;
    }
    Pratica pratica(QStringLiteral("PraticaEsporta"));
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
    pratica.cNomeFileQuovara = documento;
    pratica.ApriTabelleArchivio();
    pratica.ApriTutto();
    // as the project window does when it opens a document, then its calculation command
    CalcolaDatiClimaticiComune(pratica, QStringLiteral("SIGLA"));
    FinestraSenzaVideo finestra;
    if (const EsitoCalcoloPratica esito = EseguiCalcoloPratica(pratica, finestra); !esito) {
        Errore(esito.messaggio);
        return kUscitaRifiutato;
    }
    FinestraVerificheSenzaVideo verifiche;
    EseguiVerificheLegge(pratica, verifiche, false, false);
    // no workbook nor file over figures that blocking errors leave wrong, as every export
    if (const QStringList bloccanti = ErroriBloccantiPratica(pratica); !bloccanti.isEmpty()) {
        Errore(QStringLiteral("Esportazione non eseguita: il calcolo ha errori bloccanti da correggere.\n")
               + bloccanti.join(QLatin1Char('\n')));
        return kUscitaBloccante;
    }
    const int esito = tipo == 0 ? EsportaUNI10200(pratica, file) : EsportaXLS(pratica, tipo, file);
    if (esito == 0)
        std::printf("%s\n", QFileInfo(file).absoluteFilePath().toUtf8().constData());
    return esito;
}

} // namespace

int main(int argc, char **argv)
{
    if (const bool aiuto = os::usageAsked(argc, argv); aiuto || argc < 4 || argc > 5)
        return os::printUsage(aiuto, "uso: %s <documento .QVN> xls1|xls2|xls3|uni10200 <file> [cartella radice degli archivi]",
                         argv[0]);
    QCoreApplication app(argc, argv);
    UsaServiziCalcoloArchivi();  // as the program registers them: the tool calculates as the window does
    const os::TemporaryFolder temp;
    if (!os::temporaryFolderReady(temp))
        return kUscitaErrore;
    os::ProgramSettings impostazioni = os::programSettings();
    impostazioni.TempPath = temp.path();
    if (argc == 5)
        impostazioni.SystemPath2015 = QString::fromLocal8Bit(argv[4]);
    os::setProgramSettings(impostazioni);
    // the shared archives are only read: nothing is made beside them
    db::Database::readOnlyBelow(impostazioni.SystemPath2015);
    try {
        return Esegui(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(), QString::fromLocal8Bit(argv[2]),
                      QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath());
    } catch (const db::Error &e) {
        Errore(MessaggioErrorePratica(e));
    } catch (const sheet::Error &e) {
        Errore(e.message());
    } catch (const xml::Error &e) {
        Errore(e.message());
    } catch (const std::exception &e) {
        Errore(QString::fromLocal8Bit(e.what()));
    }
    return 1;
}
