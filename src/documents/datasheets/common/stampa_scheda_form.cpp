#include "documents/datasheets/common/stampa_scheda_form.h"

#include "common/messages.h"
#include "documents/templates/cursore_attesa.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "project/document/nomi_uscita.h"
#include "project/document/pratica.h"
#include "project/document/visualizza_stampa.h"

#include <QDir>

#include <memory>
#include <optional>

namespace {

// The building-system print has no subtitle when its name is made: it takes this one.
const QString kNomeSistemaEdificioImpianto = QStringLiteral("Caratteristiche del sistema edificio-impianto");

bool KindHasSheet(int tipo)
{
    switch (tipo) {
    case SchedaSistemaEdificioImpianto:
    case SchedaZona:
    case SchedaVano:
    case SchedaStrutturaVerticale:
    case SchedaStrutturaOrizzontale:
    case SchedaInfisso:
    case SchedaPonteTermico:
    case SchedaVerificaTrasmittanze:
    case SchedaTerreno: return true;
    default: return false;
    }
}

} // namespace

QString CartellaDatiScheda(const Pratica *pratica)
{
    return pratica ? pratica->cArchivioPath : QDir(os::programSettings().SystemPath2015).filePath(QStringLiteral("ARCHIVI2015"));
}

QString CartellaStampe()
{
    const QString cartella = os::programSettings().StampePath;
    if (cartella.isEmpty() || !QDir().mkpath(cartella))
        throw report::Error(QStringLiteral("Impossibile creare la cartella delle stampe ") + QDir::toNativeSeparators(cartella));
    return cartella;
}

TStampaSchedaForm::TStampaSchedaForm()
{
    ReportSystem1.margin = 15;
    ReportSystem1.onBeforePrint = [this](report::Report &r) { ReportSystem1BeforePrint(r); };
    ReportSystem1.onNewPage = [this](report::Report &r) { ReportSystem1NewPage(r); };
    ReportSystem1.onPrint = [this](report::Report &r) { ReportSystem1Print(r); };
}

TStampaSchedaForm::~TStampaSchedaForm()
{
    db::restoreOnExit([&] {
        for (db::Table *t : {&DBISAMTableSTRUTTURE, &DBISAMTableSTRATISTRUTTURE, &DBISAMTableCONDENSEANNUALI,
                             &DBISAMTableINFISSI, &DBISAMTablePONTITERMICI, &DBISAMTableEDIFICIO, &DBISAMTableELEMENTI,
                             &DBISAMTableGENERATORE, &DBISAMTableVERIFICHEMENSILI, &DBISAMTableVERIFICHELEGGE,
                             &DBISAMTableVERIFICHEMENSILIRFC, &DBISAMTableVERIFICHEMENSILIILL, &DBISAMTableIMPIANTI,
                             &DBISAMTableVERIFICHEMENSILITRA, &DBISAMTableTERRENO})
            t->close();
    });
}

void TStampaSchedaForm::EseguiStampaScheda()
{
    if (!KindHasSheet(nTipo))
        return;
    std::optional<CursoreAttesa> clessidra;
    if (lModificaCursor)
        clessidra.emplace();
    ImpostaTabelle();
    cTitolo.clear();
    const QString base = nTipo == SchedaSistemaEdificioImpianto ? kNomeSistemaEdificioImpianto : cSottoTitolo;
    const QString file = NomeDocumentoUnivoco(CartellaStampe() + QLatin1Char('/') + base, QStringLiteral("PDF"), lEseguiPDF, false);
    cResult = file;
    if (nTipo == SchedaVerificaTrasmittanze)
        cSottoTitolo.clear();  // it only named the file
    const bool orizzontale = nTipo == SchedaSistemaEdificioImpianto || nTipo == SchedaZona || nTipo == SchedaVano;
    ReportSystem1.orientation = orizzontale ? report::Orientation::Landscape : report::Orientation::Portrait;
    ReportSystem1.title = base;
    ReportSystem1.execute(file);
    AggiungiSegnalibri(file);
    if (lEseguiPDF)
        VisualizzaStampa(file);
}

QString ApriStampaScheda(int nTipo, qint64 nIDUnico, Pratica *pratica, bool lStampaIgrometrica, bool lEseguiPDF,
                         bool lModificaCursor, bool lStrutturaHSuperiore, bool lElementoInterno, int nApplicazioneElemento,
                         bool lStampaSoloSchedaVerificaU)
{
    const auto form = std::make_unique<TStampaSchedaForm>();
    form->nTipo = nTipo;
    form->nIDUnico = nIDUnico;
    form->fPraticaForm = pratica;
    form->lStampaIgrometrica = lStampaIgrometrica;
    form->lEseguiPDF = lEseguiPDF;
    form->lModificaCursor = lModificaCursor;
    form->lStrutturaHSuperiore = lStrutturaHSuperiore;
    form->lElementoInterno = lElementoInterno;
    form->nApplicazioneElemento = nApplicazioneElemento;
    form->lStampaSoloSchedaVerificaU = lStampaSoloSchedaVerificaU;
    form->cDatabaseName = CartellaDatiScheda(pratica);
    form->EseguiStampaScheda();
    return form->cResult;
}

// --- the report's events ---

void TStampaSchedaForm::ReportSystem1BeforePrint(report::Report &report)
{
    nAreaStampa = report.pageWidth() - (report.marginRight() + report.marginLeft());
    report.setFont(QStringLiteral("Arial"), 8);
    lSymbolExist = FontDisponibile(report, QLatin1String(report::kSymbolFont));
    if (!lSymbolExist)
        MostraMessaggio(QStringLiteral(
            "Per una corretta visualizzazione della stampa è consigliabile installare nel sistema il font \"Symbol\""));
}

void TStampaSchedaForm::ReportSystem1Print(report::Report &report)
{
    cCapitoliOutline.clear();
    aCapitoliOutlinePos.clear();
    switch (nTipo) {
    case SchedaSistemaEdificioImpianto:
        CaratteristicheImpiantoPrint(report, -1);
        StampaSchedeGeneratori(report);
        break;
    case SchedaZona: CaratteristicheZonaPrint(report); break;
    case SchedaVano: CaratteristicheVanoPrint(report); break;
    case SchedaStrutturaVerticale:
    case SchedaStrutturaOrizzontale:
        CaratteristicheTermichePrint(report);
        if (lStampaIgrometrica) {
            ReportSystem1BeforePrint(report);
            cSottoTitolo = QStringLiteral("Caratteristiche igrometriche della struttura");
            report.newPage();
            CaratteristicheIgrometrichePrint(report);
        }
        break;
    case SchedaInfisso: CaratteristicheInfissoPrint(report); break;
    case SchedaPonteTermico: CaratteristichePonteTermicoPrint(report); break;
    case SchedaVerificaTrasmittanze: VerificaTrasmittanzaLimitePrint(report); break;
    case SchedaTerreno: ScambioTerrenoPrint(report); break;
    default: break;
    }
}

void TStampaSchedaForm::AggiungiCapitolo()
{
    cCapitoliOutline += QLatin1Char(';') + cTitolo;
    aCapitoliOutlinePos.push_back(10);
}
