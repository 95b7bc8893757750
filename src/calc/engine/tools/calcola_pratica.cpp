// Calculates a project document as the calculation command does, without any window (every
// pass, then the legal checks of its regime), and prints the building's energy performance
// indices, the inputs of the energy class and the calculation error list. What the command
// refuses (no municipality, zone or monthly climate) and a calculation with blocking errors
// (what stops the legal checks) print no index: the reason goes to standard error and the exit
// code says which (uscita_strumenti.h).
//   calc_engine_calcola_pratica <documento .QVN> [cartella radice degli archivi]
// Without the second argument the archives are those of the program settings.

#include "archives/generators/servizi_calcolo_archivi.h"
#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/results/indici_calcolo.h"
#include "calc/engine/pass/uscita_strumenti.h"
#include "calc/routines/results/classi_energetiche.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/tool_usage.h"
#include "project/document/documento.h"
#include "project/document/modifiche_pratica.h"
#include "project/document/pratica.h"

#include <QFileInfo>

#include <cstdio>

namespace {

void Stampa(const char *etichetta, double valore, const char *unita)
{
    std::printf("%-44s %12.2f %s\n", etichetta, valore, unita);
}

void StampaIndici(const IndiciCalcolo &r)
{
    std::printf("Indici di prestazione energetica (edificio reale)\n");
    Stampa("Superficie utile riscaldata", r.superficieUtile, "m²");
    Stampa("QH,nd fabbisogno ideale riscaldamento", r.QHnd, "kWh");
    Stampa("QW,nd fabbisogno ideale ACS", r.QWnd, "kWh");
    Stampa("QH,gn,in energia in ingresso alla generazione", r.QHgnIn, "kWh");
    // ηH as DM 26/06/2015 defines it, the figure of the legal check and of the certificate
    Stampa("EtaH efficienza media stagionale (risc.)", 100 * r.EtaH, "%");
    Stampa("Rendimento di generazione (riscaldamento)", 100 * r.EtaGenerazione, "%");
    Stampa("Rapporto QH,nd / QH,gn,in (riscaldamento)", 100 * r.RapportoFabbisognoIngressoH, "%");
    const struct {
        const char *servizio;
        double nren, ren;
    } servizi[] = {{"riscaldamento", r.EpHnren, r.EpHren}, {"ACS", r.EpWnren, r.EpWren},
                   {"ventilazione", r.EpVnren, r.EpVren},  {"raffrescamento", r.EpCnren, r.EpCren},
                   {"illuminazione", r.EpLnren, r.EpLren}, {"trasporto", r.EpTnren, r.EpTren}};
    for (const auto &s : servizi) {
        const QByteArray nren = QStringLiteral("Ep,nren %1").arg(QLatin1String(s.servizio)).toUtf8();
        const QByteArray ren = QStringLiteral("Ep,ren %1").arg(QLatin1String(s.servizio)).toUtf8();
        Stampa(nren.constData(), s.nren, "kWh");
        Stampa(ren.constData(), s.ren, "kWh");
    }
    Stampa("EPH,nren", r.EPHnren, "kWh/m²");
    Stampa("EPgl,nren", r.EPglNren, "kWh/m²");
    Stampa("EPgl,ren", r.EPglRen, "kWh/m²");
    Stampa("EPgl,tot", r.EPglTot, "kWh/m²");
    std::printf("\nDati per la classe energetica\n");
    Stampa("EPgl,nren edificio reale", r.EPglNren, "kWh/m²");
    if (r.suffissoRiferimento.isEmpty()) {
        std::printf("%-44s %12s\n", "EPgl,nren edificio di riferimento", "non calcolato");
    } else {
        const QByteArray etichetta
            = QStringLiteral("EPgl,nren edificio di riferimento (%1)").arg(r.suffissoRiferimento).toUtf8();
        std::printf("%-44s %12s\n", "Valutazione dell'edificio di riferimento",
                    r.valutazioneStandard ? "standard" : "di progetto");
        if (!r.riferimentoNonDeterminabile.isEmpty()) {
            std::printf("%-44s %12s\n", etichetta.constData(), "non determinabile");
            std::printf("%-44s %12s\n", "Classe energetica", "non determinabile");
        } else {
            Stampa(etichetta.constData(), r.EPglNrenRiferimento, "kWh/m²");
        }
        if (r.riferimentoNonDeterminabile.isEmpty() && r.EPglNrenRiferimento > 0) {
            Stampa("Rapporto EPgl,nren / EPgl,nren,rif", RapportoClasseEnergetica2015(r.EPglNren, r.EPglNrenRiferimento), "");
            std::printf("%-44s %12s\n", "Classe energetica",
                        CalcolaClasseEnergetica2015(r.EPglNren, r.EPglNrenRiferimento).toUtf8().constData());
        }
    }
}

void StampaErrori(db::Table &errori)
{
    std::printf("\nErrori di calcolo\n");
    int n = 0;
    if (errori.active())
        for (errori.first(); !errori.eof(); errori.next(), ++n)
            std::printf("[%s] %s\n", errori.field(QStringLiteral("CODICERRORE")).asString().toUtf8().constData(),
                        errori.field(QStringLiteral("DESCRIZIONE")).asString().toUtf8().constData());
    if (n == 0)
        std::printf("nessuno\n");
}

} // namespace

int main(int argc, char **argv)
{
    UsaServiziCalcoloArchivi();  // as the program registers them: the tool calculates as the window does
    if (const bool aiuto = os::usageAsked(argc, argv); aiuto || argc < 2 || argc > 3)
        return os::printUsage(aiuto, "uso: %s <documento .QVN> [cartella radice degli archivi]", argv[0]);
    const QString documento = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const os::TemporaryFolder temp;
    if (!os::temporaryFolderReady(temp))
        return kUscitaErrore;
    os::ProgramSettings impostazioni = os::programSettings();
    impostazioni.TempPath = temp.path();
    if (argc == 3)
        impostazioni.SystemPath2015 = QString::fromLocal8Bit(argv[2]);
    os::setProgramSettings(impostazioni);
    // the shared archives are only read: nothing is made beside them
    db::Database::readOnlyBelow(impostazioni.SystemPath2015);
    Pratica pratica(QStringLiteral("PraticaCalcolo"));
    int esitoProgramma = kUscitaEseguito;
    try {
        {
            // The document's checks and the tables connect to each database once.
            const db::Database::KeepOpen aperti;
            QString cartella;
            if (const EsitoPratica esito = ApriDocumentoEsistente(documento, cartella); !esito) {
                std::fprintf(stderr, "%s\n", esito.messaggio.toLocal8Bit().constData());
                return kUscitaErrore;
            }
            pratica.cArchivioPath = cartella;
            pratica.ApriTabelleArchivio();
            pratica.ApriTutto();
        }
        FinestraSenzaVideo finestra;
        if (const EsitoCalcoloPratica esito = EseguiCalcoloPratica(pratica, finestra); !esito) {
            std::fprintf(stderr, "%s\n", esito.messaggio.toLocal8Bit().constData());
            esitoProgramma = kUscitaRifiutato;
        } else {
            // the indices as the calculation left them, before the checks read the result tables
            const IndiciCalcolo indici = LeggiIndiciCalcolo(pratica);
            FinestraVerificheSenzaVideo verifiche;
            EseguiVerificheLegge(pratica, verifiche, true, false);
            const QStringList bloccanti = ErroriBloccantiPratica(pratica);
            if (!bloccanti.isEmpty()) {
                std::fprintf(stderr, "Indici non forniti: il calcolo ha errori bloccanti da correggere.\n%s\n",
                             bloccanti.join(QLatin1Char('\n')).toLocal8Bit().constData());
                esitoProgramma = kUscitaBloccante;
            } else {
                StampaIndici(indici);
                StampaErrori(pratica.DBISAMTableERRORI);
            }
        }
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", MessaggioErrorePratica(e).toLocal8Bit().constData());
        esitoProgramma = kUscitaErrore;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        esitoProgramma = kUscitaErrore;
    }
    pratica.Rilascia();
    return esitoProgramma;
}
