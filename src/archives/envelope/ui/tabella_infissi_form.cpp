/*
 * Form of the window archive, used in three ways: as an archive to maintain, as a list to pick
 * from or to replace with, and as the editor of one project's window type. The constructor builds
 * the pages over closed tables and prepares the callbacks of gestori_; FormShow opens and filters
 * the tables, builds the tree and adapts the form to its mode. After that, a change of record or
 * of a governing field leads to AggiornaAspettoInfisso, which turns rules computed elsewhere into
 * visible, enabled and titled controls. In project mode RicalcolaElementoProgetto also recomputes
 * the element that uses the type.
 */
#include "archives/envelope/ui/tabella_infissi_form.h"

#include "archives/envelope/common/posizione_archivio.h"
#include "archives/envelope/common/stampa_scheda_archivi.h"
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/windows/componenti_infisso.h"
#include "calc/routines/windows/elemento_infisso.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "common/field_display.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/database.h"
#include "platform/db/filter.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_spin_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/popup_menu.h"
#include "project/document/pratica.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kTipologia = QStringLiteral("TIPOLOGIA = ");

// Windows are numbered from 1 and the arrays of controls from 0: window 2 is at index 1. A window
// number of 0 would wrap to a huge index.
size_t Posto(int finestra) { return size_t(finestra - 1); }

// Limits a structures cursor to one TIPOLOGIA; the value is quoted by filterQuote, so the caller
// passes it plain.
void FiltraTipologia(db::Table &strutture, const QString &tipologia)
{
    strutture.setFilter(kTipologia + db::filterQuote(tipologia));
    strutture.setFiltered(true);
}

} // namespace

TTabellaInfissiForm::TTabellaInfissiForm(QWidget *parent) : TArchivioForm(parent)
{
    setObjectName(QStringLiteral("TabellaInfissiForm"));
    setWindowTitle(QStringLiteral("Archivio componenti finestrati (UNI EN ISO 10077-1)"));
    resize(1120, 720);
    // The sources are tied to tables that are still closed, so the editors can be bound while the
    // pages are being created.
    wwDataSourceINFISSI = new ui::DataSource(&DBISAMTableINFISSI, this);
    wwDataSourceSTRUTTURE = new ui::DataSource(&DBISAMTableSTRUTTURE, this);
    wwDataSourcePARAPETTI = new ui::DataSource(&DBISAMTableSTRUTTUREPARAPETTI, this);
    wwDataSourcePANNELLI = new ui::DataSource(&DBISAMTablePANNELLOOPACO, this);
    wwDataSourcePONTI = new ui::DataSource(&DBISAMTablePONTITERMICI, this);

    auto *layout = new QVBoxLayout(this);
    auto *divisore = new QSplitter(Qt::Horizontal, this);
    divisore->setChildrenCollapsible(false);
    auto *albero = new QGroupBox(QStringLiteral(" Elenco dei componenti finestrati"), divisore);
    PanelALBERO = albero;
    PanelALBERO->setObjectName(QStringLiteral("PanelALBERO"));
    PanelALBERO->setMinimumWidth(260);
    CreaPannelloAlbero(albero, wwDataSourceINFISSI, ButtonOPERAZIONI, cxDBTreeListINFISSI);
    cxDBTreeListINFISSI->setObjectName(QStringLiteral("cxDBTreeListINFISSI"));

    PanelDETTAGLIO = new QGroupBox(QStringLiteral(" Dettaglio componente finestrato"), divisore);
    PanelDETTAGLIO->setObjectName(QStringLiteral("PanelDETTAGLIO"));
    auto *vd = new QVBoxLayout(PanelDETTAGLIO);
    ButtonOPERAZIONIDETTAGLIO = new QPushButton(QStringLiteral("OPERAZIONI"), PanelDETTAGLIO);
    ButtonOPERAZIONIDETTAGLIO->setObjectName(QStringLiteral("ButtonOPERAZIONIDETTAGLIO"));
    ButtonOPERAZIONIDETTAGLIO->setAutoDefault(false);
    vd->addWidget(ButtonOPERAZIONIDETTAGLIO, 0, Qt::AlignRight);
    PageControlDETTAGLIO = new QTabWidget(PanelDETTAGLIO);
    PageControlDETTAGLIO->setObjectName(QStringLiteral("PageControlDETTAGLIO"));
    CreaPagine(PageControlDETTAGLIO);
    vd->addWidget(PageControlDETTAGLIO, 1);
    LabelMESSAGGI = new QLabel(PanelDETTAGLIO);
    LabelMESSAGGI->setObjectName(QStringLiteral("LabelMESSAGGI"));
    LabelMESSAGGI->setWordWrap(true);
    LabelMESSAGGI->setStyleSheet(QStringLiteral("color: #b00000"));
    LabelMESSAGGI->hide();
    vd->addWidget(LabelMESSAGGI);
    divisore->addWidget(PanelALBERO);
    divisore->addWidget(PanelDETTAGLIO);
    // Index 1 is the detail panel, which therefore takes the extra width when the form grows.
    divisore->setStretchFactor(1, 1);
    divisore->setSizes({300, 820});
    layout->addWidget(divisore, 1);

    CreaPulsantiPiede(layout, ButtonAPPENDI, ButtonCHIUDI, [this] { ButtonAPPENDIClick(); });

    // These callbacks let the field handlers act on the form without knowing it. The three layout
    // ones refresh just the part that depends on the changed field, for one window, instead of
    // laying out the whole form.
    GestoriInfisso::Azioni azioni;
    azioni.ricalcola = [this] {
        ++ricalcoli_;
        // A project calculates with its own archives, otherwise the shared ones are used.
        // condivisi_ is created by FormShow, so without a project no recalculation may run before
        // it.
        messaggi_ = RicalcolaInfissoArchivio(DBISAMTableINFISSI, fPraticaForm ? ArchiviCalcoloPratica(*fPraticaForm)
                                                                              : condivisi_->archivi());
        // The messages are replaced at each recalculation, and an empty list hides the label.
        LabelMESSAGGI->setText(messaggi_.join(u'\n'));
        LabelMESSAGGI->setVisible(!messaggi_.isEmpty());
    };
    azioni.telaioCentrale = [this](int finestra) { ApplicaTelaioCentrale(finestra); };
    azioni.telaio = [this](int finestra, bool) { ApplicaTelaio(finestra); };
    azioni.vetro = [this](int finestra) { ApplicaVetro(finestra); };
    gestori_ = std::make_unique<GestoriInfisso>(DBISAMTableINFISSI, azioni);
    SegnaRisultato(DBISAMTableINFISSI);
    // The menu and the connections come last because they use the detail button, the page control
    // and the editors created above.
    CreaMenuDettaglio();
    CollegaPulsanti();
}

// The handlers go first, so that nothing done to the table during the teardown calls back into a
// form being destroyed. Then the tree is detached, since as a child widget it outlives the table
// it displays.
TTabellaInfissiForm::~TTabellaInfissiForm()
{
    db::restoreOnExit([&] {
        DBISAMTableINFISSI.afterScroll = {};
        DBISAMTableINFISSI.afterPost = {};
        gestori_.reset();
        cxDBTreeListINFISSI->setSource(nullptr);
    });
}

void TTabellaInfissiForm::CreaMenuDettaglio()
{
    auto *m = PopupMenuDETTAGLIO = new ui::PopupMenu(this);
    m->setObjectName(QStringLiteral("PopupMenuDETTAGLIO"));
    ItemSTAMPASCHEDA = m->addItem(QStringLiteral("Stampa scheda ..."), [this] { Esegui([this] { StampaScheda(); }); });
    ItemVEDIINFISSO = m->addItem(QStringLiteral("Vedi infisso ..."), [this] { Esegui([this] { VediInfisso(false); }); });
    ItemVEDIESTERNO = m->addItem(QStringLiteral("Vedi infisso esterno ..."), [this] { Esegui([this] { VediInfisso(true); }); });
    m->attachTo(PageControlDETTAGLIO);
    connect(ButtonOPERAZIONIDETTAGLIO, &QPushButton::clicked, m, [this, m] { m->popupBelow(ButtonOPERAZIONIDETTAGLIO); });
    // The entries are enabled again at each opening, because the current record may have changed
    // meanwhile. Printing also needs a registered print function.
    connect(m, &QMenu::aboutToShow, this, [this] {
        const bool voce = VoceCorrente();
        ItemSTAMPASCHEDA->setEnabled(voce && StampaSchedaArchiviRegistrata() != nullptr);
        ItemVEDIINFISSO->setEnabled(voce);
        ItemVEDIESTERNO->setEnabled(voce);
    });
}

void TTabellaInfissiForm::CollegaPulsanti()
{
    // the kind switches post the row at once and lay the pages out again
    for (ui::DbCheckBox *c : {cxDBCheckBoxINFISSOCALCOLATO, cxDBCheckBoxINFISSODOPPIO, cxDBCheckBoxLUCERNARIO})
        connect(c, &QCheckBox::clicked, this, [this] { Esegui([this] { PostaEAggiorna(); }); });
    // The kind of roof light behaves like the switches above. The activated signal is raised by
    // the user's choice and not when a scroll loads another record, so browsing posts nothing.
    connect(cxDBCombo.value(QStringLiteral("TIPOLUCERNARIO")), &QComboBox::activated, this,
            [this] { Esegui([this] { PostaEAggiorna(); }); });
    // The calculation methods change just the layout: the row stays in edit and is not posted
    // here.
    for (const char *metodo : {"TIPOCALCOLOTELAIO", "TIPOCALCOLOVETRO"})
        connect(cxDBCombo.value(QLatin1String(metodo)), &QComboBox::activated, this,
                [this] { Esegui([this] { AggiornaAspettoInfisso(); }); });
}

// Gathers what the layout rules need to know beyond the record itself. The light factor setting is
// read from the project's DATI row, so it is looked up in project mode alone, where fPraticaForm
// must be set; a closed or empty DATI table counts as off.
ModoAspettoInfisso TTabellaInfissiForm::Modo() const
{
    ModoAspettoInfisso m;
    m.progetto = ModoProgetto();
    m.interventi = lInterventiMigliorativi;
    if (m.progetto) {
        db::Table &dati = fPraticaForm->DBISAMTableDATI;
        m.fattoreLuce = dati.active() && !dati.isEmpty()
                        && dati.field(QStringLiteral("TIPOCALCOLOFATTORELUCE")).asString() == QLatin1String("1");
    }
    return m;
}

// The order matters: tables first, then the tree that works on them, then the adaptation to the
// mode, and the scroll handler at the end, when all it touches is ready.
void TTabellaInfissiForm::FormShow()
{
    ui::Hourglass attesa;
    // Without a project the folder is empty and the calculation archives are the shared ones,
    // loaded here for the recalculation callback.
    const QString cartella = fPraticaForm ? fPraticaForm->cArchivioPath : QString();
    if (!fPraticaForm)
        condivisi_ = std::make_unique<ArchiviCalcoloCondivisi>();
    ApriTabellaDaArchivio(DBISAMTableINFISSI, QStringLiteral("INFISSI"), lArchivioSistema, cartella);
    ImpostaTestoNumeroCampi(DBISAMTableINFISSI);
    // STRUTTUREV is opened on separate cursors, one for each kind of structure, so that every list
    // keeps its own filter and position.
    for (db::Table *t : {&DBISAMTableSTRUTTURE, &DBISAMTableSTRUTTUREPARAPETTI})
        ApriTabellaDaArchivio(*t, QStringLiteral("STRUTTUREV"), lArchivioSistema, cartella);
    FiltraTipologia(DBISAMTableSTRUTTURE, QStringLiteral("Cassonetto"));
    FiltraTipologia(DBISAMTableSTRUTTUREPARAPETTI, QStringLiteral("Parapetto"));
    ApriTabellaArchivio(DBISAMTablePANNELLOOPACO, QStringLiteral("STRUTTUREV"));  // the shared archive in every mode
    FiltraTipologia(DBISAMTablePANNELLOOPACO, QStringLiteral("Pannello opaco"));
    ApriTabellaDaArchivio(DBISAMTableSTRATISTRUTTURE, QStringLiteral("STRATISTRUTTUREV"), lArchivioSistema, cartella);
    ApriTabellaDaArchivio(DBISAMTablePONTITERMICI, QStringLiteral("PONTITERMICI"), lArchivioSistema, cartella);
    FiltraPontiSerramenti(DBISAMTablePONTITERMICI);

    AgganciAlberoArchivio agganci;
    agganci.staccaAttaccaMetodi = [this](bool attacca) { StaccaAttaccaMetodi(attacca); };
    agganci.valoriNuovaVoce = ValoriNuovoInfisso;
    RegoleAlberoArchivio regole = RegoleInfissi();
    // The read-only flag must be in the rules before the tree object is built from them.
    regole.solaLettura = lSolaLettura;
    albero_ = std::make_unique<AlberoArchivio>(DBISAMTableINFISSI, regole, agganci);
    // The field handlers are attached once the tables are open and the tree exists; the tree can
    // detach and attach them itself through the hook given above.
    StaccaAttaccaMetodi(true);
    CaricaPattern();

    VociAlberoArchivio voci;
    voci.nuovaVoce = QStringLiteral("Nuovo infisso");
    voci.nuovaVoceConDati = [this](AlberoArchivio &) { NuovoInfisso(); };
    voci.rinomina = [this] { Rinomina(); };
    CreaMenuAlbero(voci, cxDBTreeListINFISSI, ButtonOPERAZIONI);
    PageControlDETTAGLIO->setCurrentWidget(TabSheetGENERALI);

    if (lSelezione) {
        // A selection starts with nothing marked. Appending allows several marks, while replacing
        // takes the current row alone, so the mark images are removed there.
        albero_->AzzeraSelezione();
        if (!lSostituisci) {
            ImpostaSelezione(cxDBTreeListINFISSI);
        } else {
            // one type is chosen, by the button only
            cxDBTreeListINFISSI->setImageField({}, {});
            cxDBTreeListINFISSI->setSelectionMode(QAbstractItemView::SingleSelection);
        }
        ButtonAPPENDI->setText(lSostituisci ? QStringLiteral("Sostituisci") : QStringLiteral("Appendi"));
        ButtonAPPENDI->show();
    }

    if (ModoProgetto()) {
        // If the requested code is not found, the form opens on the first record instead of
        // staying on an undefined one.
        if (!DBISAMTableINFISSI.locate(QStringLiteral("CODICE"), cCodiceInfisso))
            DBISAMTableINFISSI.first();
        PanelALBERO->hide();
        // The form gives up the width of the hidden tree but never goes below 700: 1120 with a
        // tree of 300 becomes 820, while with a tree of 500 it would stop at 700.
        resize(std::max(700, width() - PanelALBERO->width()), height());
        cxDBTextEditCODICE->link().setReadOnly(true);
        cxDBTextEditCODICE->setFocusPolicy(Qt::NoFocus);
        // the element gives the size: at the top, read only
        auto *generali = static_cast<QVBoxLayout *>(TabSheetGENERALI->layout());
        // The cast relies on the page having a vertical layout. The panel is taken out of its
        // place first and then inserted at position 0, above the rest.
        generali->removeWidget(PanelDIMENSIONI);
        generali->insertWidget(0, PanelDIMENSIONI);
        // The size is blocked in the data link, in the look of the editor and in the focus, so
        // neither the keyboard nor a click can start an edit.
        for (const char *campo : {"LARGHEZZAINFISSO", "ALTEZZAINFISSO"}) {
            ui::DbLineEdit *e = cxDBEdit.value(QLatin1String(campo));
            e->link().setReadOnly(true);
            ImpostaSolaLettura(e, true);
            e->setFocusPolicy(Qt::NoFocus);
        }
    } else {
        DBISAMTableINFISSI.first();
        ImpostaCampoCodice(cxDBTextEditCODICE);
    }
    for (const char *campo : {"FATTORETELAIO", "AREAEFFETTIVASOLEGGIATA"})
        cxDBEdit.value(QLatin1String(campo))->setFocusPolicy(Qt::NoFocus);
    // With no marks yet, the DopoVerbo call at the end leaves the "Appendi" button disabled.
    nSelezionati = 0;
    if (lSolaLettura)
        ApplicaSolaLettura();
    // This comes before the scroll handler is installed, so the refresh of the table after the
    // calculation does not lay out the pages.
    if (ModoProgetto())
        RicalcolaElementoProgetto();
    DBISAMTableINFISSI.afterScroll = [this](db::Table &) { DBISAMTableINFISSIAfterScroll(); };
    // The record is already current, so no scroll will announce it: the first layout is requested
    // by hand.
    DBISAMTableINFISSIAfterScroll();
    cxDBTreeListINFISSI->followCursor();
    DopoVerbo();
}

// Fills the hatching lists. The table is needed just while loading, since pattern_ keeps
// identifiers, descriptions and images. A missing table is tolerated: the lists stay empty and
// their placeholder says so.
void TTabellaInfissiForm::CaricaPattern()
{
    try {
        db::Table pattern;
        ApriTabellaArchivio(pattern, QStringLiteral("PATTERN"));
        pattern_ = CaricaElencoPattern(pattern);
    } catch (const ErroreCalcolo &) {
        pattern_.clear();  // no pattern table: the choices stay empty
    }
    for (const char *campo : {"PATTERNTELAIO", "PATTERNVETRO", "PATTERNOPACO", "PATTERNMURETTO", "PATTERNCASSONETTO",
                              "PATTERNTELAIOEXT", "PATTERNVETROEXT", "PATTERNOPACOEXT"}) {
        ui::DbComboBox *c = cxDBCombo.value(QLatin1String(campo));
        c->clearItems();
        // The identifier is what the field stores; the description and the image are what the user
        // sees.
        for (const PatternTratteggio &p : pattern_)
            c->addItem(p.id, p.descrizione, QIcon(QPixmap::fromImage(p.immagine)));
        if (pattern_.empty())
            c->setPlaceholderText(QStringLiteral("Tabella PATTERN degli archivi vuota"));
    }
}

void TTabellaInfissiForm::DBISAMTableINFISSIAfterScroll()
{
    // While the controls are disabled the cursor is being moved by code, and laying out the pages
    // for each row passed would be wasted work.
    if (DBISAMTableINFISSI.controlsDisabled())
        return;
    // Without a current item the pages and the messages are hidden, and the layout is skipped
    // because there are no window data to read.
    const bool voce = VoceCorrente();
    PageControlDETTAGLIO->setVisible(voce);
    LabelMESSAGGI->setVisible(voce && !messaggi_.isEmpty());
    if (voce)
        AggiornaAspettoInfisso();
}

// The row is posted before the layout, so the rules read values already saved.
void TTabellaInfissiForm::PostaEAggiorna()
{
    PostaSeInModifica(DBISAMTableINFISSI);
    AggiornaAspettoInfisso();
}

// Reads the record, lets RegoleAspettoInfisso decide and merely applies the answer, so the rules
// live in one place. It can be called at any time, because it sets each state afresh instead of
// relying on the previous one.
void TTabellaInfissiForm::AggiornaAspettoInfisso()
{
    if (!VoceCorrente())
        return;
    const AspettoInfisso a = RegoleAspettoInfisso(LeggiDatiAspettoInfisso(DBISAMTableINFISSI), Modo());
    const size_t esterno = Posto(kFinestraEsterna), interno = Posto(kFinestraInterna);
    PanelINTERCAPEDINE->setVisible(a.esterno);
    // The loop goes through arrays with one box per window and touches the outer window's box
    // alone; the inner one's visibility is left as it is.
    for (const auto *gruppi : {&GroupBoxSTRUTTURA, &GroupBoxDICHIARATO, &GroupBoxTELAIO, &GroupBoxTELAIOAPPENDICE,
                               &GroupBoxVETRO, &GroupBoxVETROAPPENDICE, &GroupBoxVETRODICHIARATO, &GroupBoxPANNELLO})
        (*gruppi)[esterno]->setVisible(a.esterno);
    GroupBoxTELAIODICHIARATOEXT->setVisible(a.esterno);
    // This enabling runs at each scroll and would undo the read-only mode, so the flag is included
    // in the condition. The same holds for the calculated switch further down.
    for (const char *campo : {"PATTERNTELAIOEXT", "PATTERNVETROEXT", "PATTERNOPACOEXT"})
        cxDBCombo.value(QLatin1String(campo))->setEnabled(a.esterno && !lSolaLettura);
    ItemVEDIINFISSO->setText(a.voceVedi);
    ItemVEDIESTERNO->setText(a.voceVediEsterno);
    ItemVEDIESTERNO->setVisible(a.esterno);
    GroupBoxTELAIO[interno]->setTitle(a.titoloTelaio);
    GroupBoxVETRO[interno]->setTitle(a.titoloVetro);
    GroupBoxSTRUTTURA[interno]->setTitle(a.titoloStruttura);
    GroupBoxPANNELLO[interno]->setTitle(a.titoloPannello);
    // the declared frame: Uw of a single window, Uf of each frame of a double one
    LabelSIMBOLODICHIARATO->setText(a.simboloDichiarato);
    LabelDICHIARATO->setText(a.etichettaDichiarato);
    GroupBoxTELAIODICHIARATO->setTitle(a.titoloDichiarato);
    // One editor serves different fields. It is bound again only when the field really changes, so
    // a layout refresh does not disturb it needlessly.
    if (cxDBEditDICHIARATO->link().fieldName() != a.campoDichiarato)
        cxDBEditDICHIARATO->bind(wwDataSourceINFISSI, a.campoDichiarato);

    PageControlTELAIO->setCurrentIndex(a.paginaTelaio);
    PageControlVETRO->setCurrentIndex(a.paginaVetro);
    LabelNOTAVETRO->setText(a.notaVetro);
    LabelNOTAVETRO->setVisible(!a.notaVetro.isEmpty());
    PageControlSTRUTTURA->setCurrentIndex(a.paginaStruttura);
    PanelDIMENSIONI->setVisible(a.dimensioni);
    PanelADDUTTANZE->setVisible(a.adduttanze);
    for (QGroupBox *g : {GroupBoxMURETTO, GroupBoxCASSONETTO, GroupBoxPONTETERMICO})
        g->setVisible(a.elementiAggiuntivi);
    cxDBCheckBoxINFISSOCALCOLATO->setEnabled(a.calcolatoModificabile && !lSolaLettura);
    // The tabs are found by their page and hidden rather than removed, so their order and the
    // editors on them are kept.
    for (const auto &[scheda, visibile] : {std::pair{TabSheetSTRUTTURA, a.schedaStruttura},
                                           std::pair{TabSheetPANNELLO, a.schedaPannello},
                                           std::pair{TabSheetDISEGNO, a.schedaDisegno},
                                           std::pair{TabSheetILLUMINAZIONE, a.schedaIlluminazione}})
        PageControlDETTAGLIO->setTabVisible(PageControlDETTAGLIO->indexOf(scheda), visibile);
    cxDBCheckBoxLUCERNARIO->setVisible(a.casellaLucernario);
    PageControlILLUMINAZIONE->setVisible(a.datiLucernario);
    PanelAPERTURA->setVisible(a.apertura);
    PanelTETTOIA->setVisible(a.tettoia);
    for (int f : {kFinestraInterna, kFinestraEsterna})
        cxDBEdit.value(CampoFinestra("TRASMITTANZADISTANZIAOPACO", f))->setEnabled(a.giuntoOpaco);

    // The outer frame is laid out only when there is an outer window, while glass and central
    // frame are set for both windows regardless.
    ApplicaTelaio(kFinestraInterna);
    if (a.esterno)
        ApplicaTelaio(kFinestraEsterna);
    for (int f : {kFinestraInterna, kFinestraEsterna}) {
        ApplicaVetro(f);
        ApplicaTelaioCentrale(f);
    }
}

// Material and type of the frame decide which section list, dimensions and areas can be used. The
// field names go through CampoFinestra, so the same code serves both windows.
void TTabellaInfissiForm::ApplicaTelaio(int finestra)
{
    db::Table &t = DBISAMTableINFISSI;
    const StatoTelaio s = RegoleTelaio(int(t.field(CampoFinestra("MATERIALETELAIO", finestra)).asInteger()),
                                       int(t.field(CampoFinestra("TIPOTELAIO", finestra)).asInteger()));
    const size_t i = Posto(finestra);
    // the two lists of sections share their place
    auto *sezioni = static_cast<QStackedWidget *>(cxDBComboBoxSEZIONILEGNO[i]->parentWidget());
    // The page is chosen before the stack is shown. With neither wood nor metal sections the wood
    // list is the current page, but the whole stack is hidden.
    sezioni->setCurrentWidget(s.sezioniMetallo ? cxDBComboBoxSEZIONIMETALLO[i] : cxDBComboBoxSEZIONILEGNO[i]);
    sezioni->setVisible(s.sezioniLegno || s.sezioniMetallo);
    LabelGEOMETRIA[i]->setEnabled(s.geometria);
    // The rule's dimensions count from 0 and the field names from 1: index 2 governs the field
    // built on TIPOTELAIODIM3. The label follows its editor, so both are greyed together.
    for (int d = 0; d < 4; ++d) {
        const QString campo = CampoFinestra(QStringLiteral("TIPOTELAIODIM") + QString::number(d + 1), finestra);
        cxDBEdit.value(campo)->setEnabled(s.dimensioni[size_t(d)]);
        Etichette.value(campo)->setEnabled(s.dimensioni[size_t(d)]);
    }
    // The four areas share a single flag and are enabled or disabled together.
    for (const char *area : {"TELAIOAREA_ADI", "TELAIOAREA_ADE", "TELAIOAREA_AFI", "TELAIOAREA_AFE"}) {
        const QString campo = CampoFinestra(area, finestra);
        cxDBEdit.value(campo)->setEnabled(s.aree);
        Etichette.value(campo)->setEnabled(s.aree);
    }
}

// The second pane brings the first gap, the third pane the second gap. With two panes,
// RESISTENZAINTERCAPVETRO1 is visible and RESISTENZAINTERCAPVETRO2 is hidden; the groups of the
// panes themselves are greyed and stay in place.
void TTabellaInfissiForm::ApplicaVetro(int finestra)
{
    const StatoVetro s = RegoleVetro(DBISAMTableINFISSI.field(CampoFinestra("TIPOVETRO", finestra)).asString());
    const size_t i = Posto(finestra);
    GroupBoxDOPPIOVETRO[i]->setEnabled(s.secondo);
    GroupBoxTRIPLOVETRO[i]->setEnabled(s.terzo);
    for (const auto &[campo, visibile] : {std::pair{"RESISTENZAINTERCAPVETRO1", s.secondo},
                                          std::pair{"RESISTENZAINTERCAPVETRO2", s.terzo}}) {
        const QString nome = CampoFinestra(campo, finestra);
        // Editor, label and unit vanish together. A field added to this list must be present in
        // all three maps, since a missing name yields a null pointer that is used at once.
        for (QWidget *w : {static_cast<QWidget *>(cxDBEdit.value(nome)), Etichette.value(nome), unita_.value(nome)})
            w->setVisible(visibile);
    }
}

// The number of sashes alone decides whether the central frame dimension can be typed; the stored
// value is not changed.
void TTabellaInfissiForm::ApplicaTelaioCentrale(int finestra)
{
    const int ante = int(DBISAMTableINFISSI.field(CampoFinestra("NUMEROANTE", finestra)).asInteger());
    cxDBEdit.value(CampoFinestra("DIMTELAIOCENTRALE", finestra))->setEnabled(TelaioCentraleAbilitato(ante));
}

void TTabellaInfissiForm::Ricalcola() { gestori_->Ricalcola(); }

// Recomputes the project element that uses the window type on display, so that its results agree
// with the type. It applies to calculated windows alone and leaves quietly when no suitable
// element is found.
void TTabellaInfissiForm::RicalcolaElementoProgetto()
{
    if (!VoceCorrente() || !DBISAMTableINFISSI.field(QStringLiteral("INFISSOCALCOLATO")).asBool())
        return;
    Pratica &p = *fPraticaForm;
    db::Table &propri = p.DBISAMTableELEMENTI;
    // A key of -1 means that no element was given, and the project's current one is taken. If
    // there is none either, the key stays -1 and the method ends at the test below.
    qint64 chiave = nIDUnicoElemento;
    if (chiave == -1 && propri.active() && !propri.isEmpty())
        chiave = propri.field(QStringLiteral("IDUNICO")).asInteger();
    // a cursor of its own, so that the project window's element handlers start nothing
    db::Table elemento(db::Database::openFolder(p.cArchivioPath), QStringLiteral("ELEMENTI"));
    elemento.open();
    const QString codice = DBISAMTableINFISSI.field(QStringLiteral("CODICE")).asString();
    // A negative key skips the search. The element found must also carry the code of the type
    // shown, otherwise the calculation would combine an element with a window it does not use.
    if (chiave < 0 || !elemento.locate(QStringLiteral("IDUNICO"), chiave)
        || elemento.field(QStringLiteral("CODICESTRUTTURA")).asString() != codice)
        return;  // no element of this type to compute
    // The calculation receives the window table and may write to it; with the handlers attached,
    // those writes could start further recalculations.
    StaccaAttaccaMetodi(false);
    // The destructor attaches the handlers again on every way out, including an exception thrown
    // by the calculation.
    struct Riattacca {
        TTabellaInfissiForm *f;
        ~Riattacca() { db::restoreOnExit([&] { f->StaccaAttaccaMetodi(true); }); }
    } riattacca{this};
    db::Table edificio(db::Database::openFolder(p.cArchivioPath), QStringLiteral("EDIFICIO"));
    edificio.open();
    db::Table &dati = p.DBISAMTableDATI;
    const ArchiviCalcolo archivi = ArchiviCalcoloPratica(p);
    // The context holds plain pointers, so archivi must live as long as the calculation. Closed
    // project tables are passed as null rather than as unusable cursors.
    ContestoElementi contesto;
    contesto.archivi = &archivi;
    contesto.orientamento = p.DBISAMTableORIENTAMENTO.active() ? &p.DBISAMTableORIENTAMENTO : nullptr;
    contesto.errori = p.DBISAMTableERRORI.active() ? &p.DBISAMTableERRORI : nullptr;
    CalcolaElementoInfisso(DBISAMTableINFISSI, &elemento, edificio,
                           dati.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).asDouble(),
                           dati.field(QStringLiteral("TEMPERATURA")).asDouble(),
                           int(dati.field(QStringLiteral("LATITUDINEGRADI")).asInteger()),
                           int(dati.field(QStringLiteral("LATITUDINEPRIMI")).asInteger()), &dati, contesto, QString(), 1.0);
    // The private cursor is posted before the refresh, or the project's cursor on the same table
    // would read the old element. A pending edit on the project's cursor is posted too, ahead of
    // its own refresh.
    PostaSeInModifica(elemento);
    PostaSeInModifica(propri);
    // The window table is open here on two cursors, the form's and the project's, and both have to
    // read the new values again.
    for (db::Table *t : {&propri, &DBISAMTableINFISSI, &p.DBISAMTableINFISSI, &p.DBISAMTableTRASMITTANZALIMITE,
                         &p.DBISAMTableTRASMITTANZALIMITE30})
        if (t->active())
            t->refresh();
}

// Applies when appending from a selection: with 0 marks the button is disabled, with 1 or more it
// is enabled. When replacing, the current row is the choice, so the count of marks does not
// matter.
void TTabellaInfissiForm::DopoVerbo()
{
    if (lSelezione && !lSostituisci)
        ButtonAPPENDI->setEnabled(nSelezionati > 0);
}
