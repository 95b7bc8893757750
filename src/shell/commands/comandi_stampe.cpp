/*
 * Runs the prints, exports and diagnosis commands of the project window. A command passes its
 * checks, refreshes the calculation where it needs one, and calls an output function from a shared
 * registry whose entries may be unset, in which case the user is told that the function is not
 * available. A flag on the project, raised while a command of the single-zone submenu runs,
 * narrows some outputs to the zone of the tree's current row. The binding function connects the
 * actions and builds that submenu; the action handlers commit the focused control first and turn
 * exceptions into messages.
 */
#include "certificates/documents/ui/autodichiarazione_g_form.h"
#include "shell/commands/comandi_stampe.h"

#include "calc/routines/results/energia_primaria.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "common/file_lists.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/field_link.h"
#include "platform/ui/nav_bar.h"
#include "platform/ui/page_stack.h"
#include "platform/ui/popup_menu.h"
#include "project/document/cartelle.h"
#include "project/document/uscite_pratica.h"
#include "project/items/zone.h"
#include "shell/commands/comando_calcolo.h"
#include "shell/commands/controlli_documentazione.h"
#include "shell/project_window/pages/pagine_risultati.h"
#include "shell/project_window/pratica_form.h"
#include "project/document/versioni.h"
#include "project/document/visualizza_stampa.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// First day on which the regional notices below are shown; the day itself is included.
const QDate kInizio2015(2015, 10, 1);
const QString kTipoValutazione = QStringLiteral("TIPOVALUTAZIONE");
const QString kTipoIntervento = QStringLiteral("TIPOINTERVENTO");

const QString kAvvisoSicee = QStringLiteral(
    "Attenzione! A partire dal 1° ottobre 2015, data dell'entrata in vigore dei Decreti Interministeriali del "
    "26/06/2015, il SICEE ha modificato la procedura di registrazione degli Attestati di prestazione energetica "
    "adeguandosi alla normativa nazionale. Si consiglia di stampare l'Attestato e riportare i dati come richiesto "
    "dalla nuova procedura regionale, in attesa del recepimento del file di interscambio XML. Proseguire ugualmente?");
const QString kAvvisoAbruzzo = QStringLiteral(
    "Attenzione! A partire dal 1° ottobre 2015, data dell'entrata in vigore dei Decreti Interministeriali del "
    "26/06/2015, il Sistema informativo della Regione Abruzzo ha modificato la procedura di registrazione degli "
    "Attestati di prestazione energetica adeguandosi alla normativa nazionale. Si consiglia di stampare "
    "l'Attestato e riportare/trasmettere i dati come richiesto dalla nuova procedura regionale, in attesa del "
    "recepimento del file di interscambio XML. Proseguire ugualmente?");
const QString kAvvisoVenet = QStringLiteral(
    "Attenzione! A partire dal 1° ottobre 2015, data dell'entrata in vigore dei Decreti Interministeriali del "
    "26/06/2015, il VE.NET ha modificato la procedura di registrazione degli Attestati di prestazione energetica "
    "adeguandosi alla normativa nazionale. Si consiglia di stampare l'Attestato e riportare/trasmettere i dati "
    "come richiesto dalla nuova procedura regionale, in attesa del recepimento del file di interscambio XML. "
    "Proseguire ugualmente?");

void NonDisponibile()
{
    MostraMessaggio(QStringLiteral("Funzione non ancora disponibile in questa versione del programma"));
}

// The entries are set elsewhere and can be empty. Calling an empty std::function throws, so each
// command tests its entry first and falls back to NonDisponibile.
UscitePratica &Uscite() { return UsciteRegistrate(); }

// Commands that read fields of the project row without further tests, through Dato or directly,
// call this first.
bool DatiPresenti(TPraticaForm &f)
{
    db::Table &dati = f.pratica.DBISAMTableDATI;
    return dati.active() && !dati.isEmpty();
}

QString Dato(TPraticaForm &f, const char *campo)
{
    return f.pratica.DBISAMTableDATI.field(QLatin1String(campo)).asString();
}

// The transmittance check that the prints read, in its ordinary mode.
void VerificaTrasmittanze(TPraticaForm &f) { VerificaTrasmittanzeLimite(f.pratica, 1, false); }

SceltaFileCSV &SceltaCSV()
{
    // A function-local static is built at its first use, so it is ready whatever the order in
    // which other global objects are initialised.
    static SceltaFileCSV scelta;
    return scelta;
}

QString ScegliFileCSV(QWidget *parent, const QString &cartella)
{
    // A replacement set through ImpostaSceltaFileCSV takes the place of the dialog altogether.
    // Either way, an empty path tells the caller that nothing was chosen.
    if (SceltaCSV())
        return SceltaCSV()(parent, cartella);
    QFileDialog dialogo(parent, QString(), cartella, QStringLiteral("Testo CSV (*.csv)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without extension gets one: "edificio" becomes "edificio.csv".
    dialogo.setDefaultSuffix(QStringLiteral("csv"));
    return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().front()
                                                                                     : QString();
}

// --- the commands ---

void StampaQuadroSICEE(TPraticaForm &f)
{
    if (!DatiPresenti(f))
        return;
    ControlliStampa c(f);
    // The questions that can end the command come before the calculation, so that a refusal does
    // not cost one.
    if (!c.AvvisoData(kAvvisoSicee) || !c.LimitiFiscali())
        return;
    // The comparison is exact, so the name has to be stored in capitals to count as Torino. For
    // other towns the preparation shows a progress notice, if one is registered.
    const bool torino = Dato(f, "COMUNE") == QLatin1String("TORINO");
    if (!c.Ricalcolo([&] {
            if (!torino && Uscite().MostraInfoSicee)
                Uscite().MostraInfoSicee(QStringLiteral("Fase 1 di 3 ..."),
                                         QStringLiteral("Localizzazione reale dell'edificio ..."));
        })
        || !c.ErroriBloccanti())
        return;
    if (!Uscite().ApriStampaQuadroSICEE)
        return NonDisponibile();
    Uscite().ApriStampaQuadroSICEE(f.pratica, &f, 1, ZonaUscitaTipoA(f));
}

void StampaQuadroSACE(TPraticaForm &f)
{
    if (!DatiPresenti(f))
        return;
    ControlliStampa c(f);
    if (!c.LimitiFiscali())
        return;
    // Frozen before the calculation, so that the grids do not repaint while their tables are
    // rewritten; the destructor of `c` releases them on each return below.
    c.BloccaGriglie();
    if (!c.Ricalcolo() || !c.ErroriBloccanti())
        return;
    // Called outright once the results are valid, whereas the ENEA and ITACA prints hand the same
    // check to Ricalcolo as its preparation.
    VerificaTrasmittanze(f);
    if (!Uscite().ApriStampaQuadroSACE)
        return NonDisponibile();
    Uscite().ApriStampaQuadroSACE(f.pratica, &f, ZonaUscitaTipoA(f));
}

void StampaRiepilogoENEA(TPraticaForm &f)
{
    ControlliStampa c(f);
    // The check travels as preparation, so Ricalcolo can run it ahead of a calculation. Neither
    // the application date nor the tax-limit mode is asked about here.
    if (!c.Ricalcolo([&] { VerificaTrasmittanze(f); }) || !c.ErroriBloccanti())
        return;
    if (!Uscite().ApriStampaProspettoENEA)
        return NonDisponibile();
    Uscite().ApriStampaProspettoENEA(f.pratica, &f);
}

void SchedaInformativa(TPraticaForm &f)
{
    // This sheet is opened on the data as posted, with no calculation and no check for errors.
    PostaTabelleAperte(f.pratica.Proprietario, false);
    if (!Uscite().ApriSchedaInformativa)
        return NonDisponibile();
    Uscite().ApriSchedaInformativa(f.pratica, &f);
}

void StampaProspettoInterventi(TPraticaForm &f)
{
    // The zone is fixed before the calculation, from the row that was selected when the command
    // started. The call may also move the tree from a room to its zone.
    const qint64 zona = ZonaUscitaTipoB(f);
    ControlliStampa c(f);
    if (!c.Ricalcolo() || !c.ErroriBloccanti())
        return;
    if (!Uscite().ApriStampaRaccomandazioni)
        return NonDisponibile();
    Uscite().ApriStampaRaccomandazioni(f.pratica, &f, zona);
}

void StampaITACA(TPraticaForm &f, bool friuli)
{
    ControlliStampa c(f);
    if (!c.Ricalcolo([&] { VerificaTrasmittanze(f); }) || !c.ErroriBloccanti())
        return;
    // The two registry entries have the same type, so the choice yields a reference and the test
    // and the call below serve both.
    const auto &uscita = friuli ? Uscite().ApriStampaProtocolloVEAITACA : Uscite().ApriStampaProtocolloITACA;
    if (!uscita)
        return NonDisponibile();
    uscita(f.pratica, &f);
}

void EsportaCSVAbruzzo(TPraticaForm &f)
{
    if (!DatiPresenti(f))
        return;
    ControlliStampa c(f);
    if (!c.AvvisoData(kAvvisoAbruzzo))
        return;
    db::Table &qualificazione = f.pratica.DBISAMTableQUALIFICAZIONE;
    // An EPI of 0 counts as a certificate that was never printed. The export starts no
    // calculation: it relies on what the printing of the certificate stored.
    if (!qualificazione.active() || qualificazione.isEmpty()
        || qualificazione.field(QStringLiteral("EPI")).asDouble() == 0) {
        MostraMessaggio(QStringLiteral("Attenzione prima di procedere all'esportazione del file CSV è necessario "
                                       "stampare l'Attestato di Prestazione Energetica"));
        return;
    }
    const QString versione = qualificazione.field(QStringLiteral("VERSIONEATTESTATO")).asString();
    if (VersionePrecedente(versione, QStringLiteral("5.02i"))) {
        // printed by a version whose certificate lacks what the file takes: the mark asks for a new print
        qualificazione.edit();
        qualificazione.field(QStringLiteral("VERSIONEATTESTATO")).setString(QLatin1String(VersioneCorrente));
        qualificazione.post();
        MostraMessaggio(QStringLiteral("Attenzione prima di procedere all'esportazione del file CSV è necessario "
                                       "ristampare l'Attestato di Prestazione Energetica"));
        return;
    }
    // Tested before the file is asked for, so the user does not choose a name for an export that
    // cannot run.
    if (!Uscite().EseguiEsportaCSVAbruzzo)
        return NonDisponibile();
    // The dialog starts in the program's data folder; an empty answer ends the command without a
    // message.
    const QString file = ScegliFileCSV(&f, os::programSettings().DataPath);
    if (file.isEmpty())
        return;
    Uscite().EseguiEsportaCSVAbruzzo(f.pratica, file);
}

void EsportaVENET(TPraticaForm &f)
{
    if (!DatiPresenti(f))
        return;
    ControlliStampa c(f);
    // The notice comes first, then the calculation; blocking errors are not asked about at this
    // point.
    if (!c.AvvisoData(kAvvisoVenet) || !c.Ricalcolo())
        return;
    if (!Uscite().ApriEsportaVENET)
        return NonDisponibile();
    Uscite().ApriEsportaVENET(f.pratica, &f);
}

void StampaBilancio(TPraticaForm &f, bool dettaglioZone)
{
    ControlliStampa c(f);
    // figures that blocking errors leave wrong are printed by no command
    if (!c.Ricalcolo() || !c.ErroriBloccanti())
        return;
    // The performance indices are summarised again for the whole project (-1), whichever zone may
    // be selected, before the print is opened.
    RiepilogaIndiciPrestazioneEnergetica(f.pratica, *f.risultati, -1);
    if (!Uscite().EseguiStampaBilancioEnergetico)
        return NonDisponibile();
    Uscite().EseguiStampaBilancioEnergetico(f.pratica, &f, dettaglioZone);
}

void EsportaXLS(TPraticaForm &f)
{
    PagineRisultati &r = *f.risultati;
    const QString pagina = f.PaginaAttiva();
    const bool calcoli = pagina == QLatin1String("TabSheetCALCOLI");
    // isHidden tells whether the button itself was hidden, while isVisible would also be false
    // when just its page is not on show. A button that is not hidden gives 3; a hidden or absent
    // one gives 2.
    const int stampa = r.BtnIlluminazione && !r.BtnIlluminazione->isHidden() ? 3 : 2;
    int tipo = 0, tipoStampa = stampa;
    // With the building-choice panel hidden, the calculation page gives type 2 and the fuel page
    // type 1 with print kind 0. With the panel present, only the calculation page exports: 2 for
    // the real building, 3 for the 2021 reference, and 0 when neither button is checked.
    if (r.PanelSceltaEdificioR->isHidden()) {
        if (calcoli)
            tipo = 2;
        else if (pagina == QLatin1String("TabSheetFABBISOGNICOMBUSTIBILE"))
            tipo = 1, tipoStampa = 0;
    } else if (calcoli) {
        tipo = r.cxBtnEDIFICIOREALE->isChecked() ? 2 : r.cxBtnEDIFICIORIF2021->isChecked() ? 3 : 0;
    }
    // Type 0 means that the page shown has nothing to export, so the command ends without a
    // message and without looking for errors.
    if (tipo == 0 || FermaSuErroriBloccanti(f))
        return;
    if (!Uscite().EseguiExportXLS)
        return NonDisponibile();
    Uscite().EseguiExportXLS(f.pratica, &f, tipo, tipoStampa);
}

void EsportaUNI10200(TPraticaForm &f)
{
    // On the diagnosis page the figures come from the embedded view: if it has no results to show,
    // it is asked to calculate, and the export is dropped when that fails too. On other pages the
    // project's own calculation is used, and the last argument of the export tells the two cases
    // apart.
    if (f.PaginaAttiva() == QLatin1String("TabSheetDIAGNOSI")) {
        // a diagnosis that cannot be calculated is not exported
        if (f.fDiagnosiForm && !f.fDiagnosiForm->MostraRisultati() && !f.fDiagnosiForm->EseguiCalcoli())
            return;
        if (!Uscite().EseguiExportUNI10200)
            return NonDisponibile();
        Uscite().EseguiExportUNI10200(f.pratica, &f, true);
        return;
    }
    ControlliStampa c(f);
    if (!c.Ricalcolo() || !c.ErroriBloccanti())
        return;
    if (!Uscite().EseguiExportUNI10200)
        return NonDisponibile();
    Uscite().EseguiExportUNI10200(f.pratica, &f, false);
}

// Window updates held while the diagnosis view comes and goes.
struct AggiornamentiSospesi {
    QWidget &w;
    // The destructor turns the updates on whatever they were before, so two of these must not be
    // nested on the same window.
    explicit AggiornamentiSospesi(QWidget &finestra) : w(finestra) { w.setUpdatesEnabled(false); }
    ~AggiornamentiSospesi() { w.setUpdatesEnabled(true); }
};

void Diagnosi(TPraticaForm &f)
{
    // The command is a toggle: on the diagnosis page it closes the view, elsewhere it opens it.
    if (f.PaginaAttiva() == QLatin1String("TabSheetDIAGNOSI")) {
        AggiornamentiSospesi sospesi(f);
        f.dxNavBar1->show();
        // The window moves to the data page before the view is destroyed, so that the page on show
        // never loses its content under the user's eyes.
        f.PageControlDATI->setCurrentWidget(f.TabSheetDATIOPERA);
        f.fDiagnosiForm.reset();
        return;
    }
    if (!DatiPresenti(f))
        return;
    if (Dato(f, "COMUNE").isEmpty()) {
        MostraMessaggio(QStringLiteral("Inserire il comune di ubicazione dell'immobile e le strutture disperdenti "
                                       "dell'edificio"));
        return;
    }
    {
        AggiornamentiSospesi sospesi(f);
        ControlliStampa c(f);
        // A failed calculation leaves the window on its current page. Blocking errors do not keep
        // the view from opening here.
        if (!c.Ricalcolo({}, MittenteCalcolo::ActionDiagnosi))
            return;
        if (!Uscite().IncorporaDiagnosi)
            return NonDisponibile();
        // a view that could not open its tables has said why
        TPraticaForm *finestra = &f;
        // The view gets a way to recalculate the project by itself, under a sender of its own. The
        // callback holds the window's address, which stays valid because the window keeps the view
        // in fDiagnosiForm.
        f.fDiagnosiForm = Uscite().IncorporaDiagnosi(f.pratica, f.TabSheetDIAGNOSI, [finestra] {
            return EseguiComandoCalcolo(*finestra, MittenteCalcolo::DiagnosiPrincipale);
        });
        // The navigation bar and the page change only once the view exists; with none, the window
        // stays as it was.
        if (f.fDiagnosiForm) {
            if (QLayout *l = f.TabSheetDIAGNOSI->layout())
                l->addWidget(f.fDiagnosiForm->Widget());
            f.dxNavBar1->hide();
            f.PageControlDATI->setCurrentWidget(f.TabSheetDIAGNOSI);
            f.fDiagnosiForm->Widget()->show();
        }
    }
}

void RelazioneDiagnosi(TPraticaForm &f, bool dlgs102)
{
    // The reports are composed by the embedded view, so without an open diagnosis there is nothing
    // to compose from.
    if (!f.fDiagnosiForm)
        return NonDisponibile();
    dlgs102 ? f.fDiagnosiForm->ComponiRelazioneDLGS102() : f.fDiagnosiForm->ComponiRelazioneDiagnosi();
}

// --- the improvement-measures window ---

// Every zone of the building is residential (E1 (1) to E1 (3)): "E1"; else "TUTTI".
QString CategoriaEdificio(Pratica &pratica)
{
    return ZoneSoloDiCategorie(pratica.cArchivioPath,
                               {QStringLiteral("E1 (1)"), QStringLiteral("E1 (2)"), QStringLiteral("E1 (3)")})
               ? QStringLiteral("E1")
               : QStringLiteral("TUTTI");
}

// The measures of the project (RACCOMANDAZIONI rows under a parent), counted or deleted.
int MisureMigliorative(Pratica &pratica, bool elimina)
{
    db::Table misure(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("RACCOMANDAZIONI"));
    // Rows with PADRE 0 are left out by the filter, so they are neither counted nor deleted.
    misure.setFilter(QStringLiteral("PADRE > 0"));
    misure.setFiltered(true);
    misure.open();
    int n = 0;
    misure.first();
    while (!misure.isEmpty() && !misure.eof()) {
        ++n;
        // When counting, the cursor is moved on by hand. When deleting it is not, because remove
        // leaves it on the following row and a further step would skip one. Three filtered rows
        // give 3 either way.
        if (!elimina) {
            misure.next();
            continue;
        }
        misure.remove();
    }
    return n;
}

// The copies of the project that the measures were calculated on: "INT" and a measure key, and
// "INT_TOT" for all of them together. Nothing else of the work folder is theirs to delete.
void EliminaCopieMisure(const QString &cartellaLavoro)
{
    // The anchors make the whole name match: "INT12" and "INT_TOT" are copies, while "INT",
    // "INT12_old" and "INTERNI" are left alone.
    static const QRegularExpression copia(QStringLiteral("^INT(\\d+|_TOT)$"));
    QStringList cartelle;
    // The list is complete before the first deletion, so the folder is not being read while it
    // changes.
    ElencaSottocartelle(cartellaLavoro, cartelle);
    for (const QString &c : cartelle)
        if (copia.match(QFileInfo(c).fileName()).hasMatch())
            CancellaCartella(c);
}

// "Quadro interventi migliorativi" once the rating is set: calculated (as an asset when
// `cambiaValutazione`), the indices kept for the next time, the measures' window opened.
void MostraQuadroInterventi(TPraticaForm &f, qint64 zona, bool cambiaValutazione)
{
    Pratica &pratica = f.pratica;
    db::Table &dati = pratica.DBISAMTableDATI;
    bool calcolato = true;
    if (cambiaValutazione) {
        // the measures are rated as an asset: a design rating is calculated as one and comes back
        const db::Table::FieldEvent gestore = dati.onChange(kTipoValutazione);
        // The change handler is set aside so that writing the rating does not set it off; it is
        // put back once the calculation has run.
        dati.clearOnChange(kTipoValutazione);
        dati.edit();
        dati.field(kTipoValutazione).setInteger(2);
        dati.post();
        // The calculation is run in any case here, since the rating has just been changed; the
        // other branch calculates when needed.
        calcolato = f.cxBtnVerificaClick();
        dati.setOnChange(kTipoValutazione, gestore);
    } else {
        calcolato = CalcoloSeNecessario(f);
    }
    if (!calcolato || FermaSuErroriBloccanti(f))
        return;
    // the monthly tables unfiltered meanwhile, filtered again on every way out
    struct Filtri {
        std::vector<db::Table *> tabelle;
        ~Filtri()
        {
            db::restoreOnExit([&] {
                for (db::Table *t : tabelle)
                    t->setFiltered(true);
            });
        }
    } filtri;
    for (db::Table *t : {&pratica.DBISAMTableVERIFICHEMENSILI, &pratica.DBISAMTableVERIFICHEMENSILIRFC,
                         &pratica.DBISAMTableVERIFICHEMENSILIILL})
        if (t->active() && t->filtered()) {
            t->setFiltered(false);
            filtri.tabelle.push_back(t);
        }
    const double superficie = LeggiSuperficieNetta(pratica.cArchivioPath, zona);
    // The suffix picks the set of figures to add up: none for the real building, "_2021" for the
    // reference one. Surface and zone are the same for both, so the two results can be compared.
    const auto ep = [&](const QString &suffisso) {
        return SommaEnergiaPrimariaNonRinnovabile(pratica.DBISAMTableVERIFICHEMENSILI,
                                                  pratica.DBISAMTableVERIFICHEMENSILIRFC,
                                                  pratica.DBISAMTableVERIFICHEMENSILIILL,
                                                  pratica.DBISAMTableVERIFICHEMENSILITRA, suffisso, superficie, zona);
    };
    const double epReale = ep(QString()), ep2021 = ep(QStringLiteral("_2021"));
    const double precedente = dati.field(QStringLiteral("EPGLPREC")).asDouble();
    const double precedenteRif = dati.field(QStringLiteral("EPGLPRECEDRIF")).asDouble();
    const auto memorizza = [&] {
        dati.edit();
        dati.field(QStringLiteral("EPGLPREC")).setDouble(epReale);
        dati.field(QStringLiteral("EPGLPRECEDRIF")).setDouble(ep2021);
        dati.post();
    };
    // The indices are compared at two decimals, so noise in the calculation does not cost the user
    // the measures: 85.121 against a stored 85.124 counts as equal, 85.13 does not. A stored 0
    // means that nothing was kept yet, and then no measure is deleted.
    if (ArrotondaDecimali(2, epReale) != ArrotondaDecimali(2, precedente) && precedente != 0) {
        MostraMessaggio(QStringLiteral("Rilevato valore di Indice di prestazione energetico globale diverso. Sarà "
                                       "necessario creare nuovi interventi migliorativi"));
        // Measures calculated on the old index no longer hold, so the rows go, the new indices are
        // stored and the project copies are removed with them.
        MisureMigliorative(pratica, true);
        memorizza();
        EliminaCopieMisure(pratica.cArchivioPath);
    } else if (precedente == 0 || precedenteRif == 0) {
        // First run, or a project without a stored reference index: the figures are kept and
        // existing measures are left untouched. When the index is unchanged and both values are
        // there, nothing is written.
        memorizza();
    }
    RiepilogaIndiciPrestazioneEnergetica(pratica, *f.risultati, -1);
    const bool residenziale = CategoriaEdificio(pratica) != QLatin1String("TUTTI");
    if (!Uscite().ApriInterventiMigliorativi) {
        NonDisponibile();
    } else {
        QString selezione;
        // With measures already in the project the window opens at once and the selection stays
        // empty. Without any, the user is asked to choose, and an empty answer opens nothing.
        bool avanti = MisureMigliorative(pratica, false) > 0;
        if (!avanti && Uscite().ApriSelezioneInterventiMigliorativi) {
            selezione = Uscite().ApriSelezioneInterventiMigliorativi(QString(), &f);
            avanti = !selezione.isEmpty();
        }
        if (avanti)
            Uscite().ApriInterventiMigliorativi(pratica, &f, residenziale, true, zona, selezione);
    }
}

void QuadroInterventiMigliorativi(TPraticaForm &f)
{
    if (!DatiPresenti(f))
        return;
    Pratica &pratica = f.pratica;
    db::Table &dati = pratica.DBISAMTableDATI;
    // Taken before the rating is touched, since it reads the tree row that is current now and may
    // move it to the zone.
    const qint64 zona = ZonaUscitaTipoB(f);
    const bool cambiaValutazione = dati.field(kTipoValutazione).asInteger() != 2;
    // Saved before the change of rating, because it has to be written back after it.
    const QString tipoIntervento = dati.field(kTipoIntervento).asString();
    // the rating comes back on every way out, also when a step fails
    const auto ripristina = [&] {
        if (!cambiaValutazione)
            return;
        try {
            // A step that failed between edit and post can have left the row in edit already.
            if (!dati.editing())
                dati.edit();
            dati.field(kTipoValutazione).setInteger(1);
            // Written after the rating, so that the saved value stands whatever the change of
            // rating did to this field.
            dati.field(kTipoIntervento).setString(tipoIntervento);
            dati.post();
        } catch (const std::exception &e) {
            // Shown and not thrown on: a failure of the restoring step must not leave it as an
            // exception.
            MostraMessaggioErrore(QString::fromUtf8(e.what()));
        }
    };
    db::withWriteBack(dati, [&] { MostraQuadroInterventi(f, zona, cambiaValutazione); }, ripristina);
}

// --- the single-zone commands of the tree ---

void CreaMenuSingolaZona(TPraticaForm &f)
{
    ui::PopupMenu *albero = f.PopupMenuSTRUTTURAEDIFICIO;
    QAction *voce = albero->item("ItemSINGOLAZONA");
    if (!voce)
        return;
    // The placeholder item is replaced by a submenu with the same caption, object name and
    // position, so code that looks the entry up by name finds the submenu.
    ui::PopupMenu *menu = albero->addSubMenu(voce->text());
    menu->menuAction()->setObjectName(voce->objectName());
    // The old item marks the position, so it can be removed only after the insertion.
    albero->insertAction(voce, menu->menuAction());
    albero->removeAction(voce);
    voce->deleteLater();
    const struct {
        const char *nome, *testo;
        int azione;
        bool visibile = true;
    } voci[] = {
        {"btnStampaCertificazioneZona", "Stampa attestato di prestazione energetica ...", 34},
        {"btnComposizioneCertificazioneZona", "Composizione attestato di prestazione energetica...", 52},
        {"btnStampaAnnuncioZona", "Stampa annuncio commerciale", 58},
        {"btnComponiAnnuncioZona", "Componi annuncio commerciale", 57},
        {"btnQuadroInterventiMigliorativiZona", "Stampa interventi migliorativi multipli ...", 55},
        {"btnStampaInterventiMigliorativiZona", "Stampa prospetto di raffronto fra due pratiche ...", 39},
        {"btnStampaSICEEZona", "Stampa quadro riassuntivo SICEE (Regione Piemonte) ", 37},
        {"btnStampaSACEZona", "Stampa quadro riassuntivo SACE (Regione Emilia Romagna) ", 38, false},
        {"btnEsportaCelesteZona", "Esporta file XML in formato Celeste (Regione Liguria) ", 33, false},
    };
    for (const auto &v : voci) {
        const int n = v.azione;
        QAction *a = menu->addItem(QString::fromUtf8(v.testo), [&f, n] {
            struct Modo {
                Pratica &p;
                // The project's flag is raised just for the run of this command and lowered by the
                // destructor, also when the command throws. ZonaUscitaTipoA and ZonaUscitaTipoB
                // read it, which is how the same numbered action serves both the whole building
                // and one zone.
                explicit Modo(Pratica &pratica) : p(pratica) { p.lSingolaZona = true; }
                ~Modo() { p.lSingolaZona = false; }
            } modo(f.pratica);
            f.Trafficator(n);
        });
        a->setObjectName(QLatin1String(v.nome));
        a->setVisible(v.visibile);
    }
}

} // namespace

// --- the checks ---

ControlliStampa::~ControlliStampa()
{
    // Releases just the grids that BloccaGriglie froze; the list is empty when it was not called.
    for (QWidget *g : bloccate_)
        g->setUpdatesEnabled(true);
}

bool ControlliStampa::AvvisoData(const QString &testo)
{
    const QDate data = f_.pratica.DBISAMTableDATI.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    // True means go on. A missing date or 30 September 2015 passes without a question; from 1
    // October 2015 the user has to confirm.
    return !data.isValid() || data < kInizio2015 || ChiediConfermaOkAnnulla(testo, QStringLiteral("CANCEL"));
}

// The answer is turned round: the called function says true to refuse, while these checks say true
// to go on.
bool ControlliStampa::LimitiFiscali() { return !RifiutaInModalitaDetrazioni(f_); }

void ControlliStampa::BloccaGriglie()
{
    PagineRisultati &r = *f_.risultati;
    for (QWidget *g : {static_cast<QWidget *>(r.cxGridVERIFICHEMENSILI), static_cast<QWidget *>(r.cxGridVERIFICHEMENSILIRFC),
                       static_cast<QWidget *>(r.cxGridVERIFICHEMENSILIILL)})
        if (g && g->updatesEnabled()) {
            g->setUpdatesEnabled(false);
            bloccate_ << g;
        }
}

bool ControlliStampa::Ricalcolo(const std::function<void()> &preparazione)
{
    return Ricalcolo(preparazione, MittenteCalcolo::Nessuno);
}

bool ControlliStampa::Ricalcolo(const std::function<void()> &preparazione, MittenteCalcolo mittente)
{
    if (!CalcoloSeNecessario(f_, preparazione, mittente))
        return false;
    // The results page shown before any calculation holds no results to print.
    if (f_.pratica.DBISAMTableVERIFICHEMENSILI.active())
        return true;
    // The monthly table is still closed, so a calculation is run even though none was judged
    // necessary. The preparation is called again before it and must bear being repeated.
    if (preparazione)
        preparazione();
    return EseguiComandoCalcolo(f_, mittente);
}

bool ControlliStampa::ErroriBloccanti() { return !FermaSuErroriBloccanti(f_); }

qint64 ZonaUscitaTipoA(TPraticaForm &f)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    // -1 stands for the whole building and is the answer outside the single-zone commands.
    if (!f.pratica.lSingolaZona || !albero.active() || albero.isEmpty())
        return -1;
    // With the cursor on room 12 of zone 5 the answer is 5; on zone 5 itself it is 5 as well.
    // Other rows fall back to the whole building, and the cursor is not moved.
    switch (albero.field(QStringLiteral("TIPO")).asInteger()) {
    case 1: return albero.field(QStringLiteral("IDUNICO")).asInteger();
    case 2: return albero.field(QStringLiteral("PADRE")).asInteger();
    default: return -1;
    }
}

qint64 ZonaUscitaTipoB(TPraticaForm &f)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    if (!f.pratica.lSingolaZona || !albero.active() || albero.isEmpty())
        return -1;
    // From a room the tree itself moves to the zone above, in the table and on the screen, so the
    // key read below is the zone's. Other rows keep the cursor and give their own key, also when
    // they are not zones, where ZonaUscitaTipoA would give -1.
    if (albero.field(QStringLiteral("TIPO")).asInteger() == 2) {
        const qint64 zona = albero.field(QStringLiteral("PADRE")).asInteger();
        if (albero.locate(QStringLiteral("IDUNICO"), zona))
            f.cxDBTreeListSTRUCT->focusKey(zona);
    }
    return albero.field(QStringLiteral("IDUNICO")).asInteger();
}

// Returns the choice in force before, so a caller can put it back afterwards; an empty function
// brings the dialog back.
SceltaFileCSV ImpostaSceltaFileCSV(SceltaFileCSV scelta) { return std::exchange(SceltaCSV(), std::move(scelta)); }

void CollegaComandiStampe(TPraticaForm &f)
{
    const struct {
        const char *azione;
        // std::function takes both the plain functions and the lambdas that fix an extra argument.
        std::function<void(TPraticaForm &)> comando;
    } comandi[] = {
        {"ActionStampaQuadroSICEE", StampaQuadroSICEE},
        {"ActionStampaQuadroSACE", StampaQuadroSACE},
        {"ActionStampaProspettoInterventiMigliorativi", StampaProspettoInterventi},
        {"ActionStampaProtocolloITACA", [](TPraticaForm &p) { StampaITACA(p, false); }},
        {"ActionStampaITACA_FVG", [](TPraticaForm &p) { StampaITACA(p, true); }},
        {"ActionEsportaCSVAbruzzoExecute", EsportaCSVAbruzzo},
        {"ActionEsportaXMLVENET", EsportaVENET},
        {"ActionStampaBilancio", [](TPraticaForm &p) { StampaBilancio(p, false); }},
        {"ActionStampaBilancioZone", [](TPraticaForm &p) { StampaBilancio(p, true); }},
        {"ActionEsportaXLS", EsportaXLS},
        {"ActionQuadroInterventiMigliorativi", QuadroInterventiMigliorativi},
        {"ActionEsportaDatiPartimoIV", EsportaUNI10200},
        {"ActionDiagnosi", Diagnosi},
        {"ActionComponiRelazioneDGN", [](TPraticaForm &p) { RelazioneDiagnosi(p, false); }},
        {"ActionComponiRelazioneDLGS_102_2014", [](TPraticaForm &p) { RelazioneDiagnosi(p, true); }},
        {"ActionStampaRiepilopoENEA", StampaRiepilogoENEA},
        {"ActionStampaSchedaInformativa", SchedaInformativa},
        {"ActionComponiDicClasseG", [](TPraticaForm &p) { ApriAutodichiarazioneG(p.pratica, &p); }},
        // the form of the sworn statement ships with the archives
        {"ActionDicSost1152008",
         [](TPraticaForm &) { VisualizzaStampa(os::programSettings().SystemPath2015 + QStringLiteral("/STAMPE/DICSOST.PDF")); }},
    };
    for (const auto &c : comandi) {
        QAction *a = f.Azione(QLatin1String(c.azione));
        // An action that the window does not have is skipped, and the others are still connected.
        if (!a)
            continue;
        // Removes all receivers of the signal, so the new command is the one that runs and binding
        // again does not make it run twice.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        const auto comando = c.comando;
        // The window is the context object, so the connection ends with it and the captured
        // reference is not used afterwards. The command is a copy, since the table is local to
        // this method.
        QObject::connect(a, &QAction::triggered, &f, [&f, comando] {
            ui::commitFocusedControl();
            // Exceptions must not travel through Qt's event loop, so what a command throws becomes
            // a message here.
            try {
                comando(f);
            } catch (const std::exception &e) {
                MostraMessaggioErrore(QString::fromUtf8(e.what()));
            }
        });
    }
    CreaMenuSingolaZona(f);
}
