/*
 * Shows a table of thermal bridges as a tree beside the details of the current row, and lets the
 * user browse, pick, edit or create bridges. ApriTabellaPontiTermici sets the mode flags before
 * exec, because FormShow reads them to choose the table, the tree menu, the filter, the window
 * width and the footer buttons. From then on one table cursor drives everything: moving it runs
 * DBISAMTablePONTITERMICIAfterScroll, which decides the visible panels, while changing a
 * calculation field runs RicalcolaPonte. ButtonAPPENDIClick leaves the outcome in cResult and
 * accepts the dialog. Accepting or cancelling both pass through done, which posts pending edits
 * and settles a custom bridge of the project.
 */
#include "archives/envelope/ui/tabella_ponti_termici_form.h"

#include "archives/envelope/common/posizione_archivio.h"
#include "archives/envelope/common/stampa_scheda_archivi.h"
#include "calc/routines/base/contesto_calcolo.h"
#include "calc/routines/thermal_bridges/elemento_ponte_termico.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/picture_loading.h"
#include "common/ui/view_img_form.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_image.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/popup_menu.h"
#include "project/document/pratica.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QString kCodicePT = QStringLiteral("CODICE");
const QString kTipoPT = QStringLiteral("TIPO");
const QString kDisegnoPT = QStringLiteral("DISEGNO");

// The fields whose change computes the bridge again outside the shared archives.
const char *const kCampiCalcoloPonte[] = {"COEFFICIENTELINEICO", "MISURAINTERNA1", "MISURAINTERNA2", "TRASMITTANZAU1",
                                          "TRASMITTANZAU2", "LUNGHEZZAPONTE", "ORIENTAMENTO"};

// The legend of the abacus drawings: the hatch of each part and its name.
QWidget *CreaLegendaAbaco(QWidget *genitore)
{
    auto *legenda = new QGroupBox(QStringLiteral(" Legenda"), genitore);
    auto *g = new QGridLayout(legenda);
    g->setVerticalSpacing(2);
    // One row of the legend. seconda is an optional second line of text and stays null for a name
    // that fits on one line.
    struct Voce {
        const char *colore, *testo;
        const char *seconda = nullptr;
    };
    const Voce voci[] = {
        {"#a0a0a0", "Parete"},
        {"#e8c89c", "Parete leggera (comprese muratura", "leggera e parete intelaiata in legno)"},
        {"#f4e04d", "Strato isolante"},
        {"#606060", "Soletta o Pilastro"},
        {"#8b5a2b", "Telaio"},
    };
    // riga advances only when the text label is added, so the swatch and its text share a row.
    // After the five entries it is 5, the first free row, which then takes all the spare height
    // and keeps the entries packed at the top.
    int riga = 0;
    for (const Voce &v : voci) {
        auto *campione = new QLabel(legenda);
        campione->setFixedSize(28, 14);
        campione->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black").arg(QLatin1String(v.colore)));
        g->addWidget(campione, riga, 0, Qt::AlignTop);
        QString testo = QString::fromUtf8(v.testo);
        if (v.seconda)
            testo += u'\n' + QString::fromUtf8(v.seconda);
        g->addWidget(new QLabel(testo, legenda), riga++, 1);
    }
    g->setRowStretch(riga, 1);
    // Without a minimum width the layout could squeeze the legend and cut its longest text, as
    // these labels do not wrap.
    legenda->setMinimumWidth(legenda->sizeHint().width());
    return legenda;
}

} // namespace

TTabellaPontiTermiciForm::TTabellaPontiTermiciForm(QWidget *parent) : TArchivioForm(parent)
{
    setObjectName(QStringLiteral("TabellaPontiTermiciForm"));
    setWindowTitle(QStringLiteral("Tabella ponti termici - Abaco CENED+ "));
    resize(980, 640);
    wwDataSourcePONTITERMICI = new ui::DataSource(&DBISAMTablePONTITERMICI, this);
    // From here on only widgets are built: the table is opened later, in FormShow, when the mode
    // flags are known. The data source can already be bound to the closed table.
    SegnaRisultato(DBISAMTablePONTITERMICI);

    auto *layout = new QVBoxLayout(this);
    auto *divisore = new QSplitter(Qt::Horizontal, this);
    divisore->setChildrenCollapsible(false);
    PanelALBERO = new QGroupBox(QStringLiteral(" Elenco dei ponti termici"), divisore);
    PanelALBERO->setObjectName(QStringLiteral("PanelALBERO"));
    PanelALBERO->setMinimumWidth(280);
    CreaPannelloAlbero(PanelALBERO, wwDataSourcePONTITERMICI, ButtonOPERAZIONI, cxDBTreeListPONTITERMICI);
    cxDBTreeListPONTITERMICI->setObjectName(QStringLiteral("cxDBTreeListPONTITERMICI"));

    auto *destra = new QWidget(divisore);
    CreaDettaglio(destra);
    divisore->addWidget(PanelALBERO);
    divisore->addWidget(destra);
    // Only the right pane has a stretch factor, so widening the window enlarges the details and
    // leaves the tree as it is. The starting sizes, 300 and 680, add up to the 980 of the window.
    divisore->setStretchFactor(1, 1);
    divisore->setSizes({300, 680});
    layout->addWidget(divisore, 1);

    CreaPulsantiPiede(layout, ButtonAPPENDI, ButtonCHIUDI, [this] { ButtonAPPENDIClick(); });
    // Starts disabled. FormShow enables it for a custom bridge or the wizard, and DopoVerbo as
    // soon as at least one bridge is marked in selection mode.
    ButtonAPPENDI->setEnabled(false);
    setProperty("helpContext", 118);
}

// Cuts the links between table and widgets first. Child widgets are deleted by the QObject base
// destructor, after the members of this class are gone, so a tree still attached, or a scroll
// handler still set, could reach objects already destroyed.
TTabellaPontiTermiciForm::~TTabellaPontiTermiciForm()
{
    db::restoreOnExit([&] {
        DBISAMTablePONTITERMICI.afterScroll = {};
        cxDBTreeListPONTITERMICI->setSource(nullptr);
    });
}

// Builds the right side once for all modes: heading fields, drawing with legend, values and notes.
// Nothing is chosen by mode here; DBISAMTablePONTITERMICIAfterScroll shows or hides these panels
// for each row, so a new panel that depends on the row must be handled there too.
void TTabellaPontiTermiciForm::CreaDettaglio(QWidget *pannello)
{
    auto *v = new QVBoxLayout(pannello);
    v->setContentsMargins(0, 0, 0, 0);
    auto *alto = new QGridLayout;
    cxDBTextEditCODICE = new ui::DbLineEdit(pannello);
    cxDBTextEditCODICE->setObjectName(QStringLiteral("cxDBTextEditCODICE"));
    cxDBTextEditCODICE->bind(wwDataSourcePONTITERMICI, kCodicePT);
    cxDBTextEditCODICE->setMaximumWidth(160);
    ImpostaCampoCodice(cxDBTextEditCODICE);
    cxDBMemoDESCRIZIONEBREVE = new ui::DbMemo(pannello);
    cxDBMemoDESCRIZIONEBREVE->setObjectName(QStringLiteral("cxDBMemoDESCRIZIONEBREVE"));
    cxDBMemoDESCRIZIONEBREVE->bind(wwDataSourcePONTITERMICI, QStringLiteral("DESCRIZIONEBREVE"));
    cxDBMemoDESCRIZIONEBREVE->setFixedHeight(44);
    cxDBMemoDESCRIZIONEESTESA = new ui::DbMemo(pannello);
    cxDBMemoDESCRIZIONEESTESA->setObjectName(QStringLiteral("cxDBMemoDESCRIZIONEESTESA"));
    cxDBMemoDESCRIZIONEESTESA->bind(wwDataSourcePONTITERMICI, QStringLiteral("DESCRIZIONEESTESA"));
    cxDBMemoDESCRIZIONEESTESA->setFixedHeight(58);
    LabelDESCRIZIONEESTESA = new QLabel(QStringLiteral(" Descrizione estesa:"), pannello);
    alto->addWidget(new QLabel(QStringLiteral(" Codice:"), pannello), 0, 0);
    alto->addWidget(cxDBTextEditCODICE, 0, 1, Qt::AlignLeft);
    alto->addWidget(new QLabel(QStringLiteral(" Descrizione breve:"), pannello), 1, 0, Qt::AlignTop);
    alto->addWidget(cxDBMemoDESCRIZIONEBREVE, 1, 1);
    alto->addWidget(LabelDESCRIZIONEESTESA, 2, 0, Qt::AlignTop);
    alto->addWidget(cxDBMemoDESCRIZIONEESTESA, 2, 1);
    alto->setColumnStretch(1, 1);
    v->addLayout(alto);

    PanelDETTAGLIO = new QGroupBox(QStringLiteral(" Dettaglio "), pannello);
    PanelDETTAGLIO->setObjectName(QStringLiteral("PanelDETTAGLIO"));
    auto *dettaglio = new QVBoxLayout(PanelDETTAGLIO);
    ButtonOPERAZIONIIMMAGINE = new QPushButton(QStringLiteral("OPERAZIONI"), PanelDETTAGLIO);
    ButtonOPERAZIONIIMMAGINE->setObjectName(QStringLiteral("ButtonOPERAZIONIIMMAGINE"));
    ButtonOPERAZIONIIMMAGINE->setAutoDefault(false);
    dettaglio->addWidget(ButtonOPERAZIONIIMMAGINE, 0, Qt::AlignRight);

    auto *figura = new QHBoxLayout;
    cxGroupBoxIMMAGINE = new QGroupBox(PanelDETTAGLIO);
    cxGroupBoxIMMAGINE->setObjectName(QStringLiteral("cxGroupBoxIMMAGINE"));
    cxDBImageDISEGNO = new ui::DbImage(cxGroupBoxIMMAGINE);
    cxDBImageDISEGNO->setObjectName(QStringLiteral("cxDBImageDISEGNO"));
    cxDBImageDISEGNO->setFit(true);
    cxDBImageDISEGNO->setAlignment(Qt::AlignCenter);
    cxDBImageDISEGNO->setMinimumSize(260, 220);
    cxDBImageDISEGNO->bind(wwDataSourcePONTITERMICI, kDisegnoPT);
    (new QVBoxLayout(cxGroupBoxIMMAGINE))->addWidget(cxDBImageDISEGNO);
    figura->addWidget(cxGroupBoxIMMAGINE, 1);
    PanelLEGENDA = CreaLegendaAbaco(PanelDETTAGLIO);
    PanelLEGENDA->setObjectName(QStringLiteral("PanelLEGENDA"));
    figura->addWidget(PanelLEGENDA);
    dettaglio->addLayout(figura, 1);

    // Holds two alternative panels, the formula texts and the linear transmittance. The scroll
    // handler shows at most one of them and hides this container when neither applies, so no empty
    // strip remains.
    PanelVALORI = new QWidget(PanelDETTAGLIO);
    auto *valori = new QVBoxLayout(PanelVALORI);
    valori->setContentsMargins(0, 0, 0, 0);
    PanelFORMULA = new QWidget(PanelVALORI);
    auto *f = new QGridLayout(PanelFORMULA);
    f->setContentsMargins(0, 0, 0, 0);
    cxDBTextEditFORMULAPTDESC = new ui::DbLineEdit(PanelFORMULA);
    cxDBTextEditFORMULAPTDESC->setObjectName(QStringLiteral("cxDBTextEditFORMULAPTDESC"));
    cxDBTextEditFORMULAPTDESC->bind(wwDataSourcePONTITERMICI, QStringLiteral("FORMULAPTDESC"));
    cxDBTextEditVALIDITAPTDESC = new ui::DbLineEdit(PanelFORMULA);
    cxDBTextEditVALIDITAPTDESC->setObjectName(QStringLiteral("cxDBTextEditVALIDITAPTDESC"));
    cxDBTextEditVALIDITAPTDESC->bind(wwDataSourcePONTITERMICI, QStringLiteral("VALIDITAPTDESC"));
    // The two formula texts are for display only: besides being read only they take no focus, so
    // the Tab key passes over them.
    for (ui::DbLineEdit *e : {cxDBTextEditFORMULAPTDESC, cxDBTextEditVALIDITAPTDESC}) {
        ImpostaSolaLettura(e, true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    f->addWidget(new QLabel(QStringLiteral(" Formula descrizione:"), PanelFORMULA), 0, 0);
    f->addWidget(cxDBTextEditFORMULAPTDESC, 0, 1);
    f->addWidget(new QLabel(QStringLiteral(" Campo di validità:"), PanelFORMULA), 1, 0);
    f->addWidget(cxDBTextEditVALIDITAPTDESC, 1, 1);
    f->setColumnStretch(1, 1);
    valori->addWidget(PanelFORMULA);
    PanelTRASMITTANZA = new QWidget(PanelVALORI);
    auto *t = new QHBoxLayout(PanelTRASMITTANZA);
    t->setContentsMargins(0, 0, 0, 0);
    cxDBTextEditCOEFFICIENTELINEICO = new ui::DbLineEdit(PanelTRASMITTANZA);
    cxDBTextEditCOEFFICIENTELINEICO->setObjectName(QStringLiteral("cxDBTextEditCOEFFICIENTELINEICO"));
    cxDBTextEditCOEFFICIENTELINEICO->bind(wwDataSourcePONTITERMICI, QStringLiteral("COEFFICIENTELINEICO"));
    cxDBTextEditCOEFFICIENTELINEICO->setFixedWidth(110);
    cxDBTextEditCOEFFICIENTELINEICO->setAlignment(Qt::AlignRight);
    ui::NumberRule regola;
    regola.caption = QStringLiteral("Trasmittanza lineica");
    cxDBTextEditCOEFFICIENTELINEICO->setNumberRule(regola);
    t->addWidget(new QLabel(QStringLiteral(" Trasmittanza lineica:"), PanelTRASMITTANZA));
    t->addWidget(new QLabel(QStringLiteral("ψ"), PanelTRASMITTANZA));
    t->addWidget(cxDBTextEditCOEFFICIENTELINEICO);
    t->addWidget(new QLabel(QStringLiteral("W/mK"), PanelTRASMITTANZA));
    t->addStretch();
    valori->addWidget(PanelTRASMITTANZA);
    dettaglio->addWidget(PanelVALORI);
    v->addWidget(PanelDETTAGLIO, 1);

    PanelNOTE = new QGroupBox(QStringLiteral(" Note"), pannello);
    PanelNOTE->setObjectName(QStringLiteral("PanelNOTE"));
    cxDBMemoNOTE = new ui::DbMemo(PanelNOTE);
    cxDBMemoNOTE->setObjectName(QStringLiteral("cxDBMemoNOTE"));
    cxDBMemoNOTE->bind(wwDataSourcePONTITERMICI, QStringLiteral("NOTE"));
    cxDBMemoNOTE->setAcceptLineBreaks(true);
    cxDBMemoNOTE->setFixedHeight(64);
    (new QVBoxLayout(PanelNOTE))->addWidget(cxDBMemoNOTE);
    v->addWidget(PanelNOTE);
    // Must come last, since the menu attaches to the image and to its button, which have to exist
    // by now.
    CreaMenuImmagine();
}

// Builds the menu of the drawing, reached from the image itself or from its button. The three
// actions share the test voce, and the viewing action is also kept in visualizzaImmagine_ for the
// double click.
void TTabellaPontiTermiciForm::CreaMenuImmagine()
{
    auto *menu = new ui::PopupMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenuIMMAGINE"));
    // True only on a real bridge: table open, not empty, and TIPO above 0. A category row, or an
    // empty list, gives false. The order matters, because the field is read only once a current
    // row is known to exist.
    const auto voce = [this] {
        db::Table &t = DBISAMTablePONTITERMICI;
        return t.active() && !t.isEmpty() && t.field(kTipoPT).asInteger() > 0;
    };
    const auto inserisci = [this, voce] {
        // The condition is checked again here and not left to the enabled state of the menu item,
        // which is worked out only when the menu is about to open.
        if (voce() && !lSolaLettura)
            Esegui([this] { CaricaImmagineInCampo(DBISAMTablePONTITERMICI.field(kDisegnoPT)); });
    };
    QAction *aInserisci = menu->addItem(QStringLiteral("Inserisci immagine"), inserisci);
    QAction *aElimina = menu->addItem(QStringLiteral("Elimina immagine"), [this, voce] {
        if (!voce() || lSolaLettura)
            return;
        // Clearing the drawing is a complete edit of its own, posted at once, so it does not wait
        // for the dialog to close.
        Esegui([this] {
            DBISAMTablePONTITERMICI.edit();
            DBISAMTablePONTITERMICI.field(kDisegnoPT).clear();
            DBISAMTablePONTITERMICI.post();
        });
    });
    const auto visualizza = [this, voce] {
        // A bridge without a drawing passes voce but has a null image, so the request does
        // nothing. The menu item is still enabled in that case.
        if (voce() && !cxDBImageDISEGNO->image().isNull())
            MostraImmagine(cxDBImageDISEGNO->image());
    };
    QAction *aVisualizza = menu->addItem(QStringLiteral("Visualizza immagine"), visualizza);
    connect(menu, &QMenu::aboutToShow, this, [this, voce, aInserisci, aElimina, aVisualizza] {
        const bool si = voce();
        aInserisci->setEnabled(si && !lSolaLettura);
        aElimina->setEnabled(si && !lSolaLettura);
        aVisualizza->setEnabled(si);
    });
    menu->attachTo(cxDBImageDISEGNO);
    connect(ButtonOPERAZIONIIMMAGINE, &QPushButton::clicked, menu, [this, menu] { menu->popupBelow(ButtonOPERAZIONIIMMAGINE); });
    // Set before the event filter is installed, because the filter calls it without checking that
    // it holds a function.
    visualizzaImmagine_ = visualizza;
    cxDBImageDISEGNO->installEventFilter(this);
}

// A double click on the drawing opens it in the viewer and is consumed, so the image widget does
// not handle it as well. Other events go on to the base class.
bool TTabellaPontiTermiciForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == cxDBImageDISEGNO && evento->type() == QEvent::MouseButtonDblClick) {
        visualizzaImmagine_();
        return true;
    }
    return TArchivioForm::eventFilter(oggetto, evento);
}

// True when the dialog was opened to make a new custom bridge in the project. It is the one mode
// in which FormShow appends a row by itself, and ButtonAPPENDIClick and DopoVerbo use the same
// test, so the three must stay in agreement.
bool TTabellaPontiTermiciForm::InserimentoPersonalizzato() const
{
    return lSelezione && lPontePersonale && !lArchivioSistema;
}

// Turns the dialog into a view of a single bridge: the tree disappears and the window takes the
// given width, keeping its height.
void TTabellaPontiTermiciForm::Restringi(int larghezza)
{
    PanelALBERO->hide();
    resize(larghezza, height());
}

// Attaches or detaches the recalculation on the fields in kCampiCalcoloPonte. It does nothing on a
// closed table, so it has to be called after the table is opened. Both directions walk the same
// list, so a field added there is covered by both.
void TTabellaPontiTermiciForm::StaccaAttaccaMetodi(bool attacca)
{
    db::Table &t = DBISAMTablePONTITERMICI;
    if (lArchivioSistema || !t.active())
        return;  // the shared archives hold no element data to compute
    for (const char *campo : kCampiCalcoloPonte) {
        if (attacca)
            t.setOnChange(QLatin1String(campo), [this](db::Field) { RicalcolaPonte(); });
        else
            t.clearOnChange(QLatin1String(campo));
    }
}

// Computes the current bridge with its own field handlers detached. Any value the calculation
// writes into one of the watched fields would otherwise start another calculation from inside this
// one.
void TTabellaPontiTermiciForm::RicalcolaPonte()
{
    StaccaAttaccaMetodi(false);
    // Puts the handlers back from a destructor, so they return even when the calculation leaves by
    // an exception. Without this a single failure would end automatic recalculation until the
    // dialog is reopened.
    struct Riattacca {
        TTabellaPontiTermiciForm *f;
        ~Riattacca() { db::restoreOnExit([&] { f->StaccaAttaccaMetodi(true); }); }
    } riattacca{this};
    // the bridge alone: neither the zone nor the general data take part
    db::Table nessunEdificio, nessunDato;
    CalcolaElementoPonteTermico(ContestoCalcolo{}, DBISAMTablePONTITERMICI, nullptr, nessunEdificio, 0.0, nessunDato);
}

// Prepares the dialog for its mode. The order matters: the table is opened first, then the tree
// and menu are built on it, then the row is appended, filtered or located, and the handlers are
// attached last.
void TTabellaPontiTermiciForm::FormShow()
{
    ui::Hourglass attesa;
    db::Table &t = DBISAMTablePONTITERMICI;
    const QString cartellaPratica = fPraticaForm ? fPraticaForm->cArchivioPath : QString();
    const bool zonaNonRiscaldata = fEditor && fEditor->zonaNonRiscaldata;
    // Three conditions must hold together for PONTITERMICINON_RISC: an editor working on an
    // unheated zone, a custom bridge, and the project copy. If one is missing, PONTITERMICI is
    // opened.
    const QString tabella = zonaNonRiscaldata && lPontePersonale && !lArchivioSistema
                                ? QStringLiteral("PONTITERMICINON_RISC")
                                : QStringLiteral("PONTITERMICI");
    ApriTabellaDaArchivio(t, tabella, lArchivioSistema, cartellaPratica);
    ImpostaTestoNumeroCampi(t);

    RegoleAlberoArchivio regole = RegolePontiTermici();
    regole.solaLettura = lSolaLettura;
    AgganciAlberoArchivio agganci = AgganciPontiTermici(t);
    agganci.staccaAttaccaMetodi = [this](bool attacca) { StaccaAttaccaMetodi(attacca); };
    albero_ = std::make_unique<AlberoArchivio>(t, regole, agganci);

    VociAlberoArchivio voci;
    // Only custom bridges may be created or rearranged. For the others the verbs that add a
    // category, delete, duplicate or move are switched off, and further down the operations button
    // is hidden as well.
    if (lPontePersonale) {
        voci.nuovaVoce = QStringLiteral("Nuovo ponte termico");
    } else {
        voci.nuovaCategoria = voci.elimina = voci.duplica = voci.sposta = false;
    }
    // The print entry exists only when a print routine is registered, which is why StampaScheda
    // can call it without testing. Its enabling test also ensures a current bridge, whose key
    // StampaScheda reads.
    if (StampaSchedaArchiviRegistrata()) {
        voci.stampaScheda = [this] { StampaScheda(); };
        voci.stampaSchedaAbilitata = [this] {
            db::Table &p = DBISAMTablePONTITERMICI;
            return !lPontePersonale && p.active() && !p.isEmpty() && p.field(kTipoPT).asInteger() > 0;
        };
    }
    CreaMenuAlbero(voci, cxDBTreeListPONTITERMICI, ButtonOPERAZIONI);
    ButtonOPERAZIONI->setVisible(lPontePersonale);

    if (lSelezione) {
        ButtonAPPENDI->show();
        // The code is worked out before append, while the table is still in browse state and holds
        // only the existing bridges. An unheated zone whose editor supplies altreStrutture takes
        // the code from there and not from the open table.
        if (InserimentoPersonalizzato()) {
            // the custom bridge is made at once; "Annulla" takes it away again
            const QString codice = zonaNonRiscaldata && fEditor->altreStrutture ? CodicePonteProgetto(*fEditor->altreStrutture)
                                                                                : CodicePonteProgetto(t);
            t.append();
            t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Nuovo ponte termico"));
            t.field(QStringLiteral("DESCRIZIONEESTESA")).setString(QStringLiteral("Nuovo ponte termico"));
            t.field(kCodicePT).setString(codice);
            t.field(QStringLiteral("PADRE")).setInteger(0);
            // A TIPO above 0 makes the new row count as a bridge in every test of this form. With
            // 0 its description, drawing and code field would be hidden or disabled.
            t.field(kTipoPT).setInteger(1);
            t.field(QStringLiteral("PTPERSONALE")).setBool(true);
            t.field(QStringLiteral("PTDISISTEMA")).setBool(false);
            t.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setDouble(1.0);
            t.post();
            ButtonAPPENDI->setEnabled(true);
            ButtonCHIUDI->setText(QStringLiteral("Annulla"));
            setWindowTitle(QStringLiteral("Ponte termico personalizzato"));
            cxDBTextEditCODICE->setFocusPolicy(Qt::StrongFocus);
        } else {
            // Selection starts with no marks, so bridges marked in an earlier session cannot be
            // added by mistake. The add button then follows nSelezionati through DopoVerbo.
            albero_->AzzeraSelezione();
            ImpostaSelezione(cxDBTreeListPONTITERMICI);
        }
    }
    if (lWizardPT) {
        ButtonAPPENDI->show();
        // The wizard takes the current row and needs no marks, so the button is available at once.
        ButtonAPPENDI->setEnabled(true);
        ButtonAPPENDI->setText(QStringLiteral("Seleziona"));
    }

    // Archive view: the filter splits the one table into custom and system bridges by PTDISISTEMA.
    // Emptiness is tested after the filter is on, so the details are hidden when the chosen half
    // has no rows, even if the other half does.
    if (lArchivioSistema || !fPraticaForm) {
        if (lPontePersonale) {
            setWindowTitle(QStringLiteral("Tabella ponti termici - Personalizzati"));
            t.setFilter(QStringLiteral("PTDISISTEMA=FALSE"));
        } else {
            setWindowTitle(QStringLiteral("Tabella ponti termici - Abaco CENED+"));
            t.setFilter(QStringLiteral("PTDISISTEMA=TRUE"));
        }
        t.setFiltered(true);
        PanelDETTAGLIO->setVisible(!t.isEmpty());
        t.first();
    } else {
        // Code of the bridge used by the current element of the project, or an empty string when
        // there is no open element table or it has no rows.
        const QString codice = fPraticaForm->DBISAMTableELEMENTI.active() && !fPraticaForm->DBISAMTableELEMENTI.isEmpty()
                                   ? fPraticaForm->DBISAMTableELEMENTI.field(QStringLiteral("CODICESTRUTTURA")).asString()
                                   : QString();
        if (!lPontePersonale) {
            t.locate(kCodicePT, codice);
            // Numbers from 0 to 99 get the wide window because their details include the legend:
            // 42 gives 850, while 120, or a negative result, gives 620.
            Restringi(NumeroCodicePonte(codice) >= 0 && NumeroCodicePonte(codice) < 100 ? 850 : 620);
        } else if (!lSelezione) {
            t.locate(kCodicePT, codice);
            setWindowTitle(QStringLiteral("Ponte termico personalizzato"));
            Restringi(560);
        } else {
            // A bridge being created is already the current row, so no locate is done here: it
            // would move the cursor away from the row just appended.
            Restringi(560);
        }
    }
    if (lSolaLettura)
        ApplicaSolaLettura();
    StaccaAttaccaMetodi(true);
    // Attached only now, so that the append, the filter and the locate above do not refresh the
    // panels again and again. The direct call that follows makes up for those missed moves and
    // sets the panels for the starting row.
    t.afterScroll = [this](db::Table &) { DBISAMTablePONTITERMICIAfterScroll(); };
    DBISAMTablePONTITERMICIAfterScroll();
    DopoVerbo();
}

// Prints the sheet of the current bridge. Pending edits are posted first so the stored record is
// up to date, and the key is kept because the refresh afterwards may lose the position; locate
// then returns to the same bridge.
void TTabellaPontiTermiciForm::StampaScheda()
{
    db::Table &t = DBISAMTablePONTITERMICI;
    PostaSeInModifica(t);
    const qint64 chiave = t.field(QStringLiteral("IDUNICO")).asInteger();
    StampaSchedaArchiviRegistrata()(6, chiave, nullptr, -1);
    t.refresh();
    t.locate(QStringLiteral("IDUNICO"), chiave);
}

// Decides which panels suit the current row. It changes only the widgets, never the data, so it
// can be called at any time; on a closed table it returns at once.
void TTabellaPontiTermiciForm::DBISAMTablePONTITERMICIAfterScroll()
{
    db::Table &t = DBISAMTablePONTITERMICI;
    if (!t.active())
        return;
    const bool righe = !t.isEmpty();
    const bool voce = righe && t.field(kTipoPT).asInteger() > 0;
    const QString codice = righe ? t.field(kCodicePT).asString() : QString();
    bool trasmittanza = false, legenda = false;
    if (!codice.isEmpty()) {
        // The number is read from the fifth to the seventh character of the code. ABCD042 gives
        // 42: transmittance and legend. ABCD105 gives 105: for a system bridge outside custom
        // mode, the formula and no legend. A short or non-numeric part gives 0 and so counts as
        // below 100.
        const int n = codice.mid(4, 3).toInt();
        trasmittanza = n < 100 || !t.field(QStringLiteral("PTDISISTEMA")).asBool() || lPontePersonale;
        legenda = n <= 99 && !lPontePersonale;
    } else {
        // No code: either there are no rows, and everything stays hidden, or the row has not been
        // given one yet, and only a custom bridge shows its transmittance.
        trasmittanza = voce && lPontePersonale;
    }
    // Defined as the opposite of trasmittanza on a bridge, so the two value panels are never
    // visible together.
    const bool formula = voce && !trasmittanza;
    PanelTRASMITTANZA->setVisible(trasmittanza);
    PanelFORMULA->setVisible(formula);
    PanelVALORI->setVisible(trasmittanza || formula);
    PanelLEGENDA->setVisible(legenda && voce);
    cxDBImageDISEGNO->setVisible(voce);
    cxGroupBoxIMMAGINE->setVisible(voce && !lPontePersonale);
    ButtonOPERAZIONIIMMAGINE->setVisible(voce && !lPontePersonale);
    LabelDESCRIZIONEESTESA->setVisible(voce);
    cxDBMemoDESCRIZIONEESTESA->setVisible(voce);
    cxDBTextEditCODICE->setEnabled(voce);
    PanelNOTE->setVisible(voce && !lPontePersonale);
    PanelDETTAGLIO->setTitle(lPontePersonale ? QString() : QStringLiteral(" Dettaglio "));
    // In the archive view the whole box follows the presence of rows. In a project view it is left
    // alone, since the dialog shows a single bridge.
    if (lArchivioSistema || !fPraticaForm)
        PanelDETTAGLIO->setVisible(righe);
}

// Brings the buttons and the details box in line with the table after an operation on the tree. It
// is needed beside the scroll handler because marking a bridge changes nSelezionati without having
// to move the cursor.
void TTabellaPontiTermiciForm::DopoVerbo()
{
    if (lSelezione && !InserimentoPersonalizzato())
        ButtonAPPENDI->setEnabled(nSelezionati > 0);
    if (DBISAMTablePONTITERMICI.active() && (lArchivioSistema || !fPraticaForm))
        PanelDETTAGLIO->setVisible(!DBISAMTablePONTITERMICI.isEmpty());
}

// Confirms the dialog in one of three ways: custom bridge, wizard, or marked bridges. The focused
// editor is committed and the row posted first, otherwise the last value typed would be missing
// from what is added.
void TTabellaPontiTermiciForm::ButtonAPPENDIClick()
{
    ui::commitFocusedControl();
    db::Table &t = DBISAMTablePONTITERMICI;
    PostaSeInModifica(t);
    if (InserimentoPersonalizzato()) {
        if (!fPraticaForm)
            return;
        // Only Appeso closes the dialog. A missing transmittance shows a message and the other two
        // outcomes return silently; in each case the dialog stays open so the data can be
        // corrected.
        switch (AppendiPontePersonalizzato(*fPraticaForm, t, fEditor)) {
        case EsitoPontePersonalizzato::SenzaTrasmittanza: MostraMessaggio(kTestoPonteSenzaTrasmittanza); return;
        case EsitoPontePersonalizzato::CodiceEscluso:
        case EsitoPontePersonalizzato::GiaPresente: return;
        case EsitoPontePersonalizzato::Appeso: cResult = QStringLiteral("VERO"); accept(); return;
        }
        return;
    }
    if (!t.active() || t.isEmpty())
        return;
    ui::Hourglass attesa;
    if (lWizardPT) {
        if (!albero_->VoceCorrente())
            return;
        const QString codice = t.field(kCodicePT).asString();
        // The project is changed here only when no editor was given. With an editor the dialog
        // merely reports the code and leaves the rest to the caller. The wizard returns the bare
        // code, without the VERO line.
        if (fPraticaForm && !fEditor)
            AppendiPontiAlProgetto(*fPraticaForm, t, {t.field(QStringLiteral("IDUNICO")).asInteger()}, true);
        cResult = codice;
        accept();
        return;
    }
    if (!lSelezione || nSelezionati <= 0)
        return;
    const QList<qint64> scelte = albero_->VociScelte();
    QStringList codici;
    if (fPraticaForm && !fEditor) {
        codici = AppendiPontiAlProgetto(*fPraticaForm, t, scelte, false);
    } else {
        // With an editor the marked keys are only translated into codes. A key with no matching
        // record is skipped, so the list may be shorter than the marks.
        for (const qint64 chiave : scelte)
            if (const auto c = t.lookup(QStringLiteral("IDUNICO"), chiave, kCodicePT))
                codici << c->toString();
    }
    // The result is VERO followed by one code per line: choosing A and B returns VERO, A and B
    // separated by a carriage return and line feed. A caller must therefore split the text and not
    // compare the whole of it with VERO.
    cResult = QStringLiteral("VERO");
    for (const QString &c : std::as_const(codici))
        cResult += QStringLiteral("\r\n") + c;
    accept();
}

// Common exit of accept and reject. chiuso_ is set before the work starts, so a second call, even
// one made while the first is still running, does not settle the custom bridge twice.
void TTabellaPontiTermiciForm::done(int result)
{
    if (!chiuso_) {
        chiuso_ = true;
        Esegui([this] {
            ui::commitFocusedControl();
            PostaSeInModifica(DBISAMTablePONTITERMICI);
            // a custom bridge of the project: its elements follow it, or it goes when none uses it
            if (lPontePersonale && !lArchivioSistema && fPraticaForm && DBISAMTablePONTITERMICI.active())
                ChiudiPontePersonalizzato(*fPraticaForm, DBISAMTablePONTITERMICI, fEditor);
        });
    }
    TArchivioForm::done(result);
}

// Runs the dialog modally and returns its result text. The form lives on the stack and keeps plain
// pointers to the project and the editor, so both must stay alive until this call returns; either
// may be null.
QString ApriTabellaPontiTermici(Pratica *pratica, bool selezione, bool archivioSistema, bool wizard,
                                const EditorPontiTermici *editor, bool personale, QWidget *parent)
{
    TTabellaPontiTermiciForm f(parent);
    f.fPraticaForm = pratica;
    f.lSelezione = selezione;
    // Without a project there is no copy to open, so the shared archives are used whatever the
    // caller asked.
    f.lArchivioSistema = archivioSistema || !pratica;
    f.lWizardPT = wizard;
    f.fEditor = editor;
    f.lPontePersonale = personale;
    // Must follow the line that settles lArchivioSistema. Only the shared archives can become read
    // only here, when their folder cannot be written; a project copy is opened for editing.
    f.lSolaLettura = f.lArchivioSistema && !CartellaScrivibile(CartellaArchivio(true, {}));
    f.exec();
    return f.cResult;
}
