#include "shell/project_window/pratica_form.h"
#include "archives/envelope/ui/tabella_coefficienti_ce_form.h"
#include "archives/generators/ui/limiti_campi.h"

#include "calc/routines/base/archivi_calcolo.h"
#include "certificates/documents/ui/archivio_soggetti_form.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/verification/gestori_detrazioni.h"

#include "common/calculation_progress.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/nav_bar.h"
#include "platform/ui/page_stack.h"
#include "platform/db/error.h"
#include "project/document/modifiche_pratica.h"
#include "project/items/generatori_zone.h"
#include "project/items/nuove_voci.h"
#include "calc/routines/envelope/calcola_elementi_disperdenti.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/project_window/terreno_e_vento.h"
#include "shell/project_window/azioni_pratica.h"
#include "shell/project_window/combo_zone.h"
#include "shell/commands/comandi_attestati.h"
#include "shell/commands/comandi_relazioni.h"
#include "shell/commands/comandi_regionali.h"
#include "shell/commands/comandi_voci.h"
#include "shell/commands/comandi_schede.h"
#include "shell/commands/comandi_stampe.h"
#include "shell/commands/comando_calcolo.h"
#include "shell/project_window/pages/elementi_composti.h"
#include "shell/main_window/main_form.h"
#include "shell/project_window/pages/moduli_pagina.h"
#include "shell/project_window/navigazione_pratica.h"
#include "shell/project_window/pages/pagina_trasmittanze.h"
#include "shell/project_window/planimetrie_zona.h"
#include "shell/project_window/somme_vani.h"
#include "upgrades/chain/aggiorna_pratica.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

namespace {

const QString kNuovoDocumento = QStringLiteral("Nuovo documento");

// The actions whose commands this program has: the others say they are not available yet.
enum class Comando { NonDisponibile, Nessuno, EspandiTutto, ComprimiTutto, AssociaTutti, ModificaCE, SoggettiDaArchivio };

Comando ComandoDi(const QString &azione)
{
    if (azione == QLatin1String("ActionCollegamentoQCAD"))
        return Comando::Nessuno;  // the action has no command of its own
    if (azione == QLatin1String("ActionEspandiTuttoStruttura"))
        return Comando::EspandiTutto;
    if (azione == QLatin1String("ActionComprimiTuttoStruttura"))
        return Comando::ComprimiTutto;
    if (azione == QLatin1String("ActionAssociaTuttiGenATutteZone"))
        return Comando::AssociaTutti;
    if (azione == QLatin1String("ActionModificaCE"))
        return Comando::ModificaCE;
    if (azione == QLatin1String("ActionAppendiSoggettiDaArchivio"))
        return Comando::SoggettiDaArchivio;
    for (const char *scheda : {"ActionStampaSchedaElemento", "ActionComponiElemento", "ActionComponiVerificheComplete",
                               "ActionStampaStrutture", "ActionStampaZone", "ActionStampaGeneratore", "ActionStampaCalcoli",
                               "ActionStampaVerificaTrasmittanze"})
        if (azione == QLatin1String(scheda))
            return Comando::Nessuno;  // bound by CollegaComandiSchede
    for (const char *attestato : {"ActionComponiAttestatoQualificazione", "ActionStampaCertificazione", "ActionComponiAPE",
                                  "ActionComponiAQE2015", "ActionComponiANNUNCIO", "ActionStampaANNUNCIO"})
        if (azione == QLatin1String(attestato))
            return Comando::Nessuno;  // bound by CollegaComandiAttestati
    if (azione == QLatin1String("ActionComponiRelazione") || azione == QLatin1String("ActionComponiAsseverazione"))
        return Comando::Nessuno;  // bound by CollegaComandiRelazioni
    if (azione == QLatin1String("ActionStampaCertificatoLiguria"))
        return Comando::Nessuno;  // bound by CollegaComandiRegionali
    return Comando::NonDisponibile;
}

} // namespace

TPraticaForm::TPraticaForm(TMainForm *principale, const QString &nomeComponente, QWidget *parent)
    : QWidget(parent), pratica(nomeComponente), principale_(principale)
{
    setObjectName(nomeComponente);
    resize(620, 380);
    RegistraVistaNavigazionePratica();
    CreaAzioni();
    CreaPagine();
    CreaNavigazione();
    CreaAlbero();
    CreaComandiModifica();
    // Its item commands take over cut, copy, paste, duplicate and delete of the items.
    CollegaComandiVoci(*this);
    CollegaComandiSchede(*this);
    CollegaComandiAttestati(*this);
    CollegaComandiRelazioni(*this);
    CollegaComandiRegionali(*this);
    CollegaComandiStampe(*this);
    CreaPaginaPlanimetrie(*this);

    auto *divisore = new QSplitter(Qt::Horizontal, this);
    divisore->addWidget(dxNavBar1);
    divisore->addWidget(PageControlDATI);
    divisore->setStretchFactor(1, 1);
    divisore->setSizes({290, 730});
    divisore->setChildrenCollapsible(false);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(divisore);

    pratica.DBISAMTableEDIFICIO.afterScroll = [this](db::Table &) {
        DBISAMTableEDIFICIOAfterScroll();
        RiempiComboConfine(*this);
    };
    pratica.DBISAMTableELENCOZONE.afterScroll = [this](db::Table &) { DBISAMTableEDIFICIOAfterScroll(); };
    pratica.DBISAMTableELEMENTI.afterScroll = [this](db::Table &) { DBISAMTableELEMENTIAfterScroll(); };
    CalcolaElementiDisperdenti = [this] { ::CalcolaElementiDisperdenti(pratica, ArchiviCalcoloPratica(pratica)); };

    // What the first showing of the window does in the original lifecycle.
    pratica.ApriTabelleArchivio();
    // what physics allows of the efficiencies, powers and coefficients typed
    ApplicaLimitiCampi(*this, &pratica.DBISAMTableCOMBUSTIBILI);
    pratica.DBISAMTableELEMENTI.setOnGetText(QStringLiteral("LOOKDESCRIZIONE"), [this](db::Field c, bool v) {
        return TestoDescrizioneElemento(pratica, c, v);
    });
    lDeleteFullDirectory = true;
    connect(PageControlDATI, &QTabWidget::currentChanged, this, [this] { emit statoCambiato(); });
    if (principale_) {
        connect(this, &TPraticaForm::statoCambiato, principale_, &TMainForm::UpdateItems);
        ++principale_->nMdiChilds;
    }
}

TPraticaForm::~TPraticaForm()
{
    try {
        FormDestroy();
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
}

QString TPraticaForm::NomeDocumento() const
{
    const QString nome = QFileInfo(pratica.cNomeFileQuovara).fileName();
    return nome.endsWith(QLatin1String(".QVN"), Qt::CaseInsensitive) ? nome.chopped(4) : nome;
}

// --- actions ---

void TPraticaForm::CreaAzioni()
{
    for (const AzionePratica &a : AzioniPratica()) {
        const QString nome = QLatin1String(a.nome);
        auto *azione = new QAction(*a.testo ? QString::fromUtf8(a.testo) : nome, this);
        azione->setObjectName(nome);
        if (*a.scorciatoia) {
            azione->setShortcut(QKeySequence(QLatin1String(a.scorciatoia)));
            azione->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        if (*a.suggerimento)
            azione->setToolTip(QString::fromUtf8(a.suggerimento));
        addAction(azione);
        azioni_ << azione;
        switch (ComandoDi(nome)) {
        case Comando::Nessuno: break;
        case Comando::EspandiTutto:
            connect(azione, &QAction::triggered, this, [this] { cxDBTreeListSTRUCT->expandAll(); });
            break;
        case Comando::ComprimiTutto:
            connect(azione, &QAction::triggered, this, [this] { cxDBTreeListSTRUCT->collapseAll(); });
            break;
        // Each writes many rows: all of them, or none when the database refuses one.
        case Comando::AssociaTutti:
            connect(azione, &QAction::triggered, this, [this] {
                PostaTabelleAperte(pratica.Proprietario, false);
                EseguiModifichePratica(pratica, [this] { AssociaGeneratoriZone(pratica, true); });
            });
            break;
        case Comando::ModificaCE:  // the project's exposure coefficients, then the losses again
            connect(azione, &QAction::triggered, this, [this] {
                EseguiModifichePratica(pratica, [this] {
                    ApriTabellaCoefficientiCE(pratica, this);
                    RicalcoloSeTempoReale(*this);
                });
            });
            break;
        case Comando::SoggettiDaArchivio:  // the picked subjects of the shared archive join the project's
            connect(azione, &QAction::triggered, this, [this] {
                ui::commitFocusedControl();
                PostaSeInModifica(pratica.DBISAMTableSOGGETTI);
                DestinazioneSoggetti destinazione;
                destinazione.soggettiPratica = &pratica.DBISAMTableSOGGETTI;
                EseguiModifichePratica(pratica, [&] { ApriArchivioSoggetti(destinazione, kSoggettiProgetto, 1, this); });
            });
            break;
        case Comando::NonDisponibile:
            connect(azione, &QAction::triggered, this, [] {
                MostraMessaggio(QStringLiteral("Funzione non ancora disponibile in questa versione del programma"));
            });
            break;
        }
    }
}

QAction *TPraticaForm::Azione(const QString &nome) const
{
    for (QAction *a : azioni_)
        if (a->objectName() == nome)
            return a;
    return nullptr;
}

void TPraticaForm::Trafficator(int nAction)
{
    // Run from a toolbar button or a menu, which take no focus: the text typed last goes in first.
    ui::commitFocusedControl();
    if (nAction < 1 || nAction > azioni_.size())
        return;
    QAction *azione = azioni_[nAction - 1];
    if (azione->isEnabled())
        azione->trigger();
}

// --- lifecycle ---

void TPraticaForm::InizializzaDocumento(const std::function<void()> &riempi)
{
    if (principale_)
        principale_->RegistraFinestra(this);
    AggiornaTutto();
    ApriTutto();
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    if (riempi && albero.recordCount() == 2) {
        riempi();
        cxDBTreeListSTRUCT->expandAll();
    } else if (albero.recordCount() == 2) {
        // A new document: a first generator in its plant and a first zone.
        albero.disableControls();
        try {
            const bool trovato = albero.locate(QStringLiteral("TIPO"), 10);
            const qint64 impianto = trovato ? albero.field(QStringLiteral("IDUNICO")).asInteger() : 2;
            AppendiNuovoGeneratore(pratica, QStringLiteral("Nuovo generatore"),
                                   QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"), true, false, false, impianto);
            AppendiZonaProgetto(pratica, QStringLiteral("Nuova zona"), false);
        } catch (...) {
            albero.enableControls();
            throw;
        }
        albero.enableControls();
        cxDBTreeListSTRUCT->expandAll();
    } else {
        cxDBTreeListSTRUCT->collapseAll();
    }
    // Saved before its losses were ever calculated: the sums of the rooms are made once, as
    // the pages show them, without counting as a change.
    if (SommeVaniMancanti(pratica)) {
        const bool modificata = pratica.lPraticaModificata;
        CalcolaElementiDisperdenti();
        pratica.lPraticaModificata = modificata;
    }
    DBISAMTableEDIFICIOAfterScroll();
    MostraPaginaNumero(0);
    cxDBLookupComboBoxCOMUNEExit();
    pratica.RegistraContenutoSalvato();
}

void TPraticaForm::AggiornaTutto()
{
    ui::Hourglass clessidra;
    if (const EsitoPratica esito = ::AggiornaTutto(pratica); !esito)
        throw std::runtime_error(esito.messaggio.toStdString());
}

SeguitiDatiClimatici TPraticaForm::SeguitiClima()
{
    // What follows a new climate: the collectors' saving and the factors of grid electricity.
    SeguitiDatiClimatici seguiti;
    seguiti.AggiornaRisparmioSolareDetrazioni = [this](const QString &campo) {
        AggiornaRisparmioSolareDetrazioni(pratica, campo);
    };
    seguiti.CambiaMetodoConversioneElettrica = [this](const QString &) { CambiaMetodoConversioneElettrica(); };
    return seguiti;
}

void TPraticaForm::ApriTutto()
{
    ui::Hourglass clessidra;
    caricamento_ = true;
    try {
        pratica.ApriTutto();
        // The site's climate follows the archives of this installation, and the fields that
        // govern it derive it again when they change.
        const SeguitiDatiClimatici seguiti = SeguitiClima();
        // derived from the archives of this installation when opening: no change of the user's
        const bool modificata = pratica.lPraticaModificata;
        MostraEsitoDatiClimatici(CalcolaDatiClimaticiComune(pratica, QStringLiteral("SIGLA"), seguiti));
        pratica.lPraticaModificata = modificata;
        // the user's own change of municipality: when no station serves the new one, the monthly
        // values typed for the old site are not kept without asking
        SeguitiDatiClimatici cambioComune = seguiti;
        cambioComune.MantieniClimaMensile = [](const QString &comune) {
            return ChiediConfermaSiNo(DomandaClimaMensileNuovoComune(comune), QStringLiteral("NO"));
        };
        AgganciaDatiClimatici(pratica, cambioComune, [this](const EsitoDatiClimatici &e) {
            MostraEsitoDatiClimatici(e);
            // the municipality just typed: why it was refused (the candidates, the nearest names)
            // or what the former name was; said once the field's change is over
            if (!e.comune.isEmpty())
                QTimer::singleShot(0, this, [testo = CompletaPuntoFinale(e.comune), preso = e.aggiornati] {
                    preso ? MostraMessaggio(testo) : MostraMessaggioErrore(testo);
                });
        });
        AgganciaGestoriDetrazioni(pratica);
        pratica.DBISAMTableDATI.setOnChange(QStringLiteral("SV_AUTOMATICO"),
                                            [this](db::Field campo) { CambiaSVAutomatico(campo.name()); });
        AgganciaEventiGeneratore(true);
        AgganciaInterruttoriDati(true);
        AgganciaTipoTerreno(*this);
        AgganciaProtezioneVento(*this);
        AgganciaEventiZona(*this, true);
        CollegaGestoriElementi(true, *this);
    } catch (...) {
        caricamento_ = false;
        throw;
    }
    caricamento_ = false;
    CambiaSVAutomatico(QStringLiteral("SIGLA"));
    cxDBTreeListSTRUCT->followCursor();
    DBISAMTableEDIFICIOAfterScroll();
}

void TPraticaForm::ChiudiTutto() { pratica.ChiudiTutto(); }

void TPraticaForm::closeEvent(QCloseEvent *event)
{
    ui::commitFocusedControl();  // before the question: the text typed last is a change too
    try {
        PostaTabelleAperte(pratica.Proprietario, true);
    } catch (const db::Error &e) {
        // An edit the database refuses cannot be kept: said, and the window stays unless the
        // user lets that edit go.
        if (!ChiediConfermaOkAnnulla(MessaggioErrorePratica(e) + QStringLiteral("\r\nChiudere comunque il documento? La "
                                                                                  "modifica non registrata andrà persa."),
                                     QStringLiteral("CANCEL"))) {
            event->ignore();
            return;
        }
        for (db::Table *t : pratica.TabelleProgetto())
            if (t->editing())
                t->cancel();
    }
    // what commands and other programs wrote past the marked tables' events is a change too
    if (!pratica.lPraticaModificata && pratica.ContenutoCambiato())
        pratica.SegnaPraticaModificata();
    if (pratica.lPraticaModificata) {
        const int risposta = ChiediConfermaSiNoAnnulla(
            QStringLiteral("Salvare le modifiche a ") + NomeDocumento() + QStringLiteral("?"), QStringLiteral("YES"));
        // A save that did not happen (cancelled or failed) keeps the window and its changes.
        if (risposta == RispostaAnnulla || (risposta == RispostaSi && !(principale_ && principale_->SalvaDocumento(this, false)))) {
            event->ignore();
            return;
        }
    }
    pratica.lPraticaModificata = false;
    if (principale_)
        --principale_->nMdiChilds;
    event->accept();
}

void TPraticaForm::FormDestroy()
{
    // The diagnosis view goes first: it gives the evaluation kind back and lets the work folder go.
    if (fDiagnosiForm) {
        const bool modificata = pratica.lPraticaModificata;
        fDiagnosiForm.reset();
        pratica.lPraticaModificata = modificata;
    }
    if (!lDeleteFullDirectory)
        return;
    if (pratica.lProgressBarVisibile) {
        if (ProgressoCalcolo *finestra = ProgressBarCondivisa(); finestra && !finestra->lNeverCloseForm)
            ChiudiProgressBar();
        pratica.lProgressBarVisibile = false;
    }
    // Ended without being closed (the program is going away): the last chance to save. OK is
    // the default, so that Enter does not throw the changes away. Whatever fails here, the work
    // folder goes below.
    try {
        PostaTabelleAperte(pratica.Proprietario, true);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(MessaggioErrorePratica(e));
    }
    try {
        if (pratica.lPraticaModificata && principale_
            && ChiediConfermaOkAnnulla(QStringLiteral("Salvare le modifiche a ") + NomeDocumento() + QStringLiteral("?"),
                                       QStringLiteral("OK")))
            principale_->SalvaDocumento(this, pratica.cNomeFileQuovara.contains(kNuovoDocumento));
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
    if (principale_)
        principale_->RimuoviFinestra(this);
    pratica.Rilascia();
}

// --- navigation ---

void TPraticaForm::CreaNavigazione()
{
    dxNavBar1 = new ui::NavBar(this);
    dxNavBar1->setObjectName(QStringLiteral("dxNavBar1"));
    dxNavBar1->setView(kVistaNavigazionePratica);
    // the bar draws with the project window's painter, registered with its view
    if (ui::LookAndFeelPainter *pittore = ui::lookAndFeelPainter(QStringLiteral("MyPainter")))
        dxNavBar1->setStyle(pittore);
    dxNavBar1->setGroupSpacing(4);
    dxNavBar1->setMinimumWidth(250);
    const struct {
        const char *gruppo;
        std::initializer_list<const char *> collegamenti;
    } gruppi[] = {
        {"Dati generali", {"Dati dell'opera", "Dati climatici", "Parametri e opzioni", "Parametri Regionali", "Soggetti"}},
        {"Struttura dell'edificio", {}},
        {"Calcoli e verifiche", {"Verifica trasmittanze limite", "Rendimenti, fabbisogni ed EP", "Bilancio energetico e consumi"}},
        {"Detrazioni fiscali", {"Interventi e risparmio energetico"}},
    };
    for (const auto &g : gruppi) {
        ui::NavGroup *gruppo = dxNavBar1->addGroup(QString::fromUtf8(g.gruppo));
        for (const char *c : g.collegamenti)
            collegamenti_ << gruppo->addLink(QString::fromUtf8(c));
        if (g.collegamenti.size() == 0) {
            cxDBTreeListSTRUCT = new ui::DbTreeList(gruppo);
            gruppo->setControl(cxDBTreeListSTRUCT);
            gruppo->setCollapsible(false);
        }
    }
    dxNavBar1->groups().back()->setExpanded(false);
    // "Calcoli e verifiche" and "Detrazioni fiscali" are never open together.
    ui::NavGroup *calcoli = dxNavBar1->groups()[2], *detrazioni = dxNavBar1->groups()[3];
    connect(calcoli, &ui::NavGroup::expandedChanged, this, [detrazioni](bool aperto) {
        if (aperto)
            detrazioni->setExpanded(false);
    });
    connect(detrazioni, &ui::NavGroup::expandedChanged, this, [calcoli](bool aperto) {
        if (aperto)
            calcoli->setExpanded(false);
    });
    // "Parametri Regionali" waits for a region that has parameters of its own.
    collegamenti_[3]->setVisible(false);
    collegamenti_[3]->setEnabled(false);
    connect(dxNavBar1, &ui::NavBar::linkClicked, this, [this](ui::NavGroup *, QToolButton *l) { dxNavBar1LinkClick(l); });
}

void TPraticaForm::dxNavBar1LinkClick(QToolButton *link)
{
    // The page of each link, in the order of the links.
    const int pagine[] = {0, 1, 2, 12, 3, 9, 7, 10, 11};
    const int i = int(collegamenti_.indexOf(link));
    if (i < 0)
        return;
    if (!PrimaDelCollegamento(*this, i))
        return;
    // The check lists show no hint to append: their rows come from the project.
    for (ui::DbGrid *g : findChildren<ui::DbGrid *>())
        g->setEmptyText(i == 5 ? QString() : moduli::kVuota);
    try {
        switch (i) {
        case 1: MostraMezziMesi(); break;
        case 2: MostraParametri(); break;
        case 5: trasmittanze->Aggiorna(); break;
        case 8: MostraDetrazioni(); break;
        default: break;
        }
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
    MostraPaginaNumero(pagine[i]);
    PageControlDATI->currentWidget()->setFocus();
}

QToolButton *TPraticaForm::CollegamentoNavigazione(const QString &testo) const
{
    for (QToolButton *l : collegamenti_)
        if (l->text() == testo)
            return l;
    return nullptr;
}

ui::NavGroup *TPraticaForm::GruppoNavigazione(const QString &testo) const
{
    for (ui::NavGroup *g : dxNavBar1->groups())
        if (g->caption() == testo)
            return g;
    return nullptr;
}

QString TPraticaForm::PaginaAttiva() const
{
    return PageControlDATI->currentWidget() ? PageControlDATI->currentWidget()->objectName() : QString();
}

QString TPraticaForm::PaginaImpianto() const
{
    return PageControlIMPIANTO->currentWidget() ? PageControlIMPIANTO->currentWidget()->objectName() : QString();
}

void TPraticaForm::MostraPagina(QWidget *pagina)
{
    if (PageControlDATI->currentWidget() == TabSheetDIAGNOSI)
        return;
    PageControlDATI->setCurrentWidget(pagina);
}

void TPraticaForm::MostraPaginaNumero(int indice)
{
    PageControlDATI->setCurrentIndex(indice);
}

void TPraticaForm::cxDBLookupComboBoxCOMUNEExit()
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const bool pronta = dati.active() && !dati.isEmpty() && !dati.field(QStringLiteral("SIGLA")).asString().isEmpty()
                        && dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate().isValid();
    for (int i : {1, 2, 4, 5, 6, 7, 8})
        collegamenti_[i]->setEnabled(pronta);
    cxDBTreeListSTRUCT->setEnabled(pronta);
    AggiornaOpzioniRegionali();
}
