#include "archives/envelope/ui/tabella_materiali_form.h"

#include "archives/envelope/structures/materiali_archivio.h"
#include "archives/envelope/common/posizione_archivio.h"
#include "archives/envelope/ui/calcolatori_strato_form.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/picture_loading.h"
#include "common/ui/view_img_form.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_image.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/popup_menu.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kM = 1 << kTipoMateriali, kS = 1 << kTipoSolai, kU = 1 << kTipoMurature;

enum class Pulsante { Nessuno, Permeabilita, Resistenza };

// The values of the page, in the order shown; the kinds that have each.
struct Valore {
    const char *campo, *caption, *simbolo, *unita;
    int tipi;
    bool calcolato = false;
    Pulsante pulsante = Pulsante::Nessuno;
    bool positivo = true;
};

const Valore kValori[] = {
    {"MASSAVOLUMICA", " Massa volumica:", "ρ", "kg/m³", kM | kS | kU},
    {"CALORESPECIFICO", " Calore specifico:", "c", "J/kgK", kM | kS | kU},
    {"CONDUTTIVITAINDICATIVA", " Conduttività indicativa: ", "λ", "W/mK", kM},
    {"MAGGIORAZIONE", " Maggiorazione:", "m", "%", kM | kU, false, Pulsante::Nessuno, false},
    {"CONDUTTIVITAUTILE", " Conduttività utile: ", "λ", "W/mK", kM, true},
    {"SPESSORE", " Spessore:", "d", "mm", kS | kU},
    {"MASSASUPERFICIALE", " Massa superficiale:", "Ms", "kg/m²", kS | kU},
    {"RESISTENZAGIUNTO12MM", " Resistenza termica:", "R", "m²K/W", kS | kU, false, Pulsante::Resistenza},
    {"RESISTENZAGIUNTO5MM", " Res. termica giunto 5:", "R", "m²K/W", kU, true},
    {"PERMEABILITA1", " Permeabilità al vapore:", "δ", " kg/msPa", kM | kS | kU, false, Pulsante::Permeabilita},
    {"RESISTENZAVAPORE", " Coeff. res. vapore:", "Rv", "", kM | kS | kU, true},
    {"CONDENSAAMMISSIBILE", " Condensa ammissibile: ", "", "kg/m²", kM | kS | kU},
};

const QString kCodice = QStringLiteral("CODICE");
const QString kTipo = QStringLiteral("TIPO");
const QString kDisegno = QStringLiteral("DISEGNO");

} // namespace

TTabellaMaterialiForm::TTabellaMaterialiForm(QWidget *parent) : TArchivioForm(parent)
{
    setObjectName(QStringLiteral("TabellaMaterialiForm"));
    setWindowTitle(QStringLiteral("Tabella dei materiali da costruzione"));
    resize(960, 640);
    wwDataSourceMATERIALI = new ui::DataSource(&DBISAMTableMATERIALI, this);
    SegnaRisultato(DBISAMTableMATERIALI);

    auto *layout = new QVBoxLayout(this);
    cxPageControlMATERIALI = new QTabBar(this);
    cxPageControlMATERIALI->setObjectName(QStringLiteral("cxPageControlMATERIALI"));
    cxPageControlMATERIALI->setExpanding(false);
    for (const char *pagina : {"Materiali omogenei (UNI 10351) ", "Solai (UNI 10355) ", "Murature (UNI 10355) "})
        cxPageControlMATERIALI->addTab(QString::fromUtf8(pagina));
    layout->addWidget(cxPageControlMATERIALI);

    auto *divisore = new QSplitter(Qt::Horizontal, this);
    divisore->setChildrenCollapsible(false);
    PanelALBERO = new QGroupBox(QStringLiteral(" Elenco dei materiali"), divisore);
    PanelALBERO->setMinimumWidth(300);
    PanelALBERO->setObjectName(QStringLiteral("PanelALBERO"));
    cxDBTreeListMATERIALI = CreaAlbero(PanelALBERO, wwDataSourceMATERIALI);
    cxDBTreeListMATERIALI->setObjectName(QStringLiteral("cxDBTreeListMATERIALI"));
    (new QVBoxLayout(PanelALBERO))->addWidget(cxDBTreeListMATERIALI);

    PanelDETTAGLIO = new QGroupBox(QStringLiteral(" Dettaglio del materiale selezionato"), divisore);
    PanelDETTAGLIO->setObjectName(QStringLiteral("PanelDETTAGLIO"));
    CreaDettaglio(PanelDETTAGLIO);
    divisore->addWidget(PanelALBERO);
    divisore->addWidget(PanelDETTAGLIO);
    divisore->setStretchFactor(1, 1);
    divisore->setSizes({320, 560});
    layout->addWidget(divisore, 1);

    auto *basso = new QHBoxLayout;
    LabelSOLALETTURA = new QLabel(QStringLiteral("Archivi di sistema in sola lettura"), this);
    LabelSOLALETTURA->setStyleSheet(QStringLiteral("color: #a00000"));
    LabelSOLALETTURA->hide();
    basso->addWidget(LabelSOLALETTURA);
    basso->addStretch();
    ButtonAPPENDI = new QPushButton(QStringLiteral("Appendi"), this);
    ButtonMODIFICA = new QPushButton(QStringLiteral("Modifica"), this);
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"), this);
    ButtonAPPENDI->setObjectName(QStringLiteral("ButtonAPPENDI"));
    ButtonMODIFICA->setObjectName(QStringLiteral("ButtonMODIFICA"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    ButtonMODIFICA->hide();
    ButtonAPPENDI->setEnabled(false);
    for (QPushButton *b : {ButtonAPPENDI, ButtonMODIFICA, ButtonCHIUDI}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        basso->addWidget(b);
    }
    layout->addLayout(basso);

    connect(cxPageControlMATERIALI, &QTabBar::currentChanged, this, [this](int i) {
        if (!cambiando_ && i >= 0)
            Esegui([this, i] { CambiaPagina(i + 1); });
    });
    connect(ButtonAPPENDI, &QPushButton::clicked, this, [this] { Esegui([this] { ButtonAPPENDIClick(); }); });
    connect(ButtonMODIFICA, &QPushButton::clicked, this, [this] { ButtonMODIFICAClick(); });
    connect(ButtonCHIUDI, &QPushButton::clicked, this, [this] { Esegui([this] { ButtonCHIUDIClick(); }); });
}

TTabellaMaterialiForm::~TTabellaMaterialiForm()
{
    db::restoreOnExit([&] {
        DBISAMTableMATERIALI.afterScroll = {};
        cxDBTreeListMATERIALI->setSource(nullptr);
    });
}

void TTabellaMaterialiForm::CreaDettaglio(QWidget *pannello)
{
    auto *v = new QVBoxLayout(pannello);
    auto *alto = new QGridLayout;
    ButtonOPERAZIONI = new QPushButton(QStringLiteral("OPERAZIONI"), pannello);
    ButtonOPERAZIONI->setObjectName(QStringLiteral("ButtonOPERAZIONI"));
    ButtonOPERAZIONI->setAutoDefault(false);
    cxDBTextEditCODICE = new ui::DbLineEdit(pannello);
    cxDBTextEditCODICE->setObjectName(QStringLiteral("cxDBTextEditCODICE"));
    cxDBTextEditCODICE->bind(wwDataSourceMATERIALI, kCodice);
    cxDBTextEditCODICE->setMaximumWidth(160);
    ImpostaCampoCodice(cxDBTextEditCODICE);
    cxDBMemoDESCRIZIONEBREVE = new ui::DbMemo(pannello);
    cxDBMemoDESCRIZIONEBREVE->setObjectName(QStringLiteral("cxDBMemoDESCRIZIONEBREVE"));
    cxDBMemoDESCRIZIONEBREVE->bind(wwDataSourceMATERIALI, QStringLiteral("DESCRIZIONEBREVE"));
    cxDBMemoDESCRIZIONEBREVE->setFixedHeight(44);
    cxDBMemoDESCRIZIONEESTESA = new ui::DbMemo(pannello);
    cxDBMemoDESCRIZIONEESTESA->setObjectName(QStringLiteral("cxDBMemoDESCRIZIONEESTESA"));
    cxDBMemoDESCRIZIONEESTESA->bind(wwDataSourceMATERIALI, QStringLiteral("DESCRIZIONEESTESA"));
    cxDBMemoDESCRIZIONEESTESA->setFixedHeight(58);
    LabelDESCRIZIONEESTESA = new QLabel(QStringLiteral(" Descrizione estesa:"), pannello);
    alto->addWidget(new QLabel(QStringLiteral(" Codice:"), pannello), 0, 0);
    alto->addWidget(cxDBTextEditCODICE, 0, 1, Qt::AlignLeft);
    alto->addWidget(ButtonOPERAZIONI, 0, 2, Qt::AlignRight);
    alto->addWidget(new QLabel(QStringLiteral(" Descrizione breve:"), pannello), 1, 0, Qt::AlignTop);
    alto->addWidget(cxDBMemoDESCRIZIONEBREVE, 1, 1, 1, 2);
    alto->addWidget(LabelDESCRIZIONEESTESA, 2, 0, Qt::AlignTop);
    alto->addWidget(cxDBMemoDESCRIZIONEESTESA, 2, 1, 1, 2);
    alto->setColumnStretch(1, 1);
    v->addLayout(alto);

    auto *proprieta = new QGroupBox(QStringLiteral(" Proprietà del materiale selezionato"), pannello);
    PanelPROPRIETA = proprieta;
    PanelPROPRIETA->setObjectName(QStringLiteral("PanelPROPRIETA"));
    cxPageControlPROPRIETA = new QTabWidget(proprieta);
    cxPageControlPROPRIETA->setObjectName(QStringLiteral("cxPageControlPROPRIETA"));
    (new QVBoxLayout(proprieta))->addWidget(cxPageControlPROPRIETA);
    v->addWidget(proprieta, 1);

    auto *valori = new QWidget(cxPageControlPROPRIETA);
    auto *griglia = new QGridLayout(valori);
    griglia->setColumnStretch(4, 1);
    int riga = 0;
    for (const Valore &val : kValori) {
        const QString campo = QLatin1String(val.campo);
        auto *etichetta = new QLabel(QString::fromUtf8(val.caption), valori);
        auto *simbolo = new QLabel(QString::fromUtf8(val.simbolo), valori);
        auto *edit = new ui::DbLineEdit(valori);
        edit->setObjectName(QStringLiteral("cxDBEdit") + campo);
        edit->setFixedWidth(120);
        edit->setAlignment(Qt::AlignRight);
        ui::NumberRule regola;
        regola.caption = ui::captionWithoutUnit(etichetta->text());
        regola.nonNegative = val.positivo;
        // nothing real has a density or a thickness of zero
        regola.positive = campo == QLatin1String("MASSAVOLUMICA") || campo == QLatin1String("SPESSORE");
        edit->setNumberRule(regola);
        if (val.pulsante != Pulsante::Nessuno) {
            edit->addButton({}, val.pulsante == Pulsante::Permeabilita ? QStringLiteral("Calcolatrice permeabilità al vapore")
                                                                       : QStringLiteral("Calcolatrice resistenza termica"));
            const bool permeabilita = val.pulsante == Pulsante::Permeabilita;
            connect(edit, &ui::DbLineEdit::buttonClicked, this, [this, permeabilita] { ApriCalcolatore(permeabilita); });
        }
        if (val.calcolato) {
            ImpostaSolaLettura(edit, true);
            edit->setFocusPolicy(Qt::NoFocus);  // nothing to type: the focus goes on
        }
        auto *unita = new QLabel(QString::fromUtf8(val.unita).trimmed(), valori);
        griglia->addWidget(etichetta, riga, 0);
        griglia->addWidget(simbolo, riga, 1);
        griglia->addWidget(edit, riga, 2);
        griglia->addWidget(unita, riga, 3);
        cxDBEdit.insert(campo, edit);
        etichette_.insert(campo, etichetta);
        righe_.insert(campo + QStringLiteral("#0"), etichetta);
        righe_.insert(campo + QStringLiteral("#1"), simbolo);
        righe_.insert(campo + QStringLiteral("#2"), edit);
        righe_.insert(campo + QStringLiteral("#3"), unita);
        ++riga;
    }
    cxDBImageComboBoxFORMULACONDENSA = new ui::DbComboBox(valori);
    cxDBImageComboBoxFORMULACONDENSA->setObjectName(QStringLiteral("cxDBImageComboBoxFORMULACONDENSA"));
    cxDBImageComboBoxFORMULACONDENSA->addItem(0, QStringLiteral("Nessuna formula"));
    cxDBImageComboBoxFORMULACONDENSA->addItem(1, QStringLiteral("Massa Volumica x Spessore"));
    cxDBImageComboBoxFORMULACONDENSA->addItem(
        2, QStringLiteral("Massa Volumica x Spessore x Conduttività / (1-1,7 x Conduttività)"));
    cxDBImageComboBoxFORMULACONDENSA->bind(wwDataSourceMATERIALI, QStringLiteral("TIPOFORMULACONDENSA"));
    griglia->addWidget(new QLabel(QStringLiteral(" Formula condensa: "), valori), riga, 0);
    griglia->addWidget(cxDBImageComboBoxFORMULACONDENSA, riga++, 2, 1, 3);
    cxDBImageComboBoxPATTERN = new ui::DbComboBox(valori);
    cxDBImageComboBoxPATTERN->setObjectName(QStringLiteral("cxDBImageComboBoxPATTERN"));
    cxDBImageComboBoxPATTERN->setIconSize(QSize(32, 16));
    cxDBImageComboBoxPATTERN->setMinimumWidth(260);
    griglia->addWidget(new QLabel(QStringLiteral(" Pattern:"), valori), riga, 0);
    griglia->addWidget(cxDBImageComboBoxPATTERN, riga++, 2, 1, 3, Qt::AlignLeft);
    griglia->setRowStretch(riga, 1);
    cxPageControlPROPRIETA->addTab(valori, QStringLiteral("Valori termici ed igrometrici "));

    auto *disegno = new QWidget(cxPageControlPROPRIETA);
    cxDBImageDISEGNO = new ui::DbImage(disegno);
    cxDBImageDISEGNO->setObjectName(QStringLiteral("cxDBImageDISEGNO"));
    cxDBImageDISEGNO->setFit(true);
    cxDBImageDISEGNO->setAlignment(Qt::AlignCenter);
    cxDBImageDISEGNO->setMinimumSize(200, 200);
    cxDBImageDISEGNO->setFrameShape(QFrame::StyledPanel);
    cxDBImageDISEGNO->bind(wwDataSourceMATERIALI, kDisegno);
    (new QVBoxLayout(disegno))->addWidget(cxDBImageDISEGNO);
    cxPageControlPROPRIETA->addTab(disegno, QStringLiteral("Disegno "));
    CreaMenuImmagine();
}

void TTabellaMaterialiForm::CreaMenuImmagine()
{
    auto *menu = new ui::PopupMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenuDISEGNO"));
    const auto modificabile = [this] {
        return !lSolaLettura && DBISAMTableMATERIALI.active() && !DBISAMTableMATERIALI.isEmpty()
               && PanelDETTAGLIO->isEnabled();
    };
    const auto inserisci = [this, modificabile] {
        if (modificabile())
            Esegui([this] { CaricaImmagineInCampo(DBISAMTableMATERIALI.field(kDisegno)); });
    };
    menu->addItem(QStringLiteral("Inserisci immagine"), inserisci);
    menu->addItem(QStringLiteral("Elimina immagine"), [this, modificabile] {
        if (!modificabile())
            return;
        Esegui([this] {
            DBISAMTableMATERIALI.edit();
            DBISAMTableMATERIALI.field(kDisegno).clear();
            DBISAMTableMATERIALI.post();
        });
    });
    const auto visualizza = [this, inserisci] {
        if (cxDBImageDISEGNO->image().isNull())
            inserisci();
        else
            MostraImmagine(cxDBImageDISEGNO->image());
    };
    menu->addItem(QStringLiteral("Visualizza immagine"), visualizza);
    menu->attachTo(cxDBImageDISEGNO);
    visualizzaImmagine_ = visualizza;
    cxDBImageDISEGNO->installEventFilter(this);
}

bool TTabellaMaterialiForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == cxDBImageDISEGNO && evento->type() == QEvent::MouseButtonDblClick) {
        visualizzaImmagine_();
        return true;
    }
    return TArchivioForm::eventFilter(oggetto, evento);
}

AlberoArchivio *TTabellaMaterialiForm::AlberoCorrente()
{
    return alberi_[size_t(tipoPagina_ - 1)].get();
}

void TTabellaMaterialiForm::StaccaAttaccaMetodi(bool attacca)
{
    AgganciaGestoriMateriali(DBISAMTableMATERIALI, tipoPagina_, attacca);
}

void TTabellaMaterialiForm::FormShow()
{
    ui::Hourglass attesa;
    lSelezione = nTipoArchivio == 0;
    for (int tipo = kTipoMateriali; tipo <= kTipoMurature; ++tipo) {
        AgganciAlberoArchivio agganci;
        agganci.staccaAttaccaMetodi = [this](bool attacca) { StaccaAttaccaMetodi(attacca); };
        RegoleAlberoArchivio regole = RegoleMateriali(tipo, lArchivioSistema);
        regole.solaLettura = lSolaLettura;
        alberi_[size_t(tipo - 1)] = std::make_unique<AlberoArchivio>(DBISAMTableMATERIALI, regole, agganci);
    }

    VociAlberoArchivio voci;
    if (lArchivioSistema) {
        voci.nuovaVoce = QStringLiteral("Nuovo materiale");
        voci.nuovaSottoCategoria = true;
    } else {  // a project copy: the items its structures use, searched only
        voci.nuovaCategoria = voci.elimina = voci.duplica = voci.sposta = false;
    }
    CreaMenuAlbero(voci, cxDBTreeListMATERIALI, ButtonOPERAZIONI);

    // the hatches of the section drawings, as the pattern table of the archives holds them
    try {
        db::Table pattern;
        ApriTabellaArchivio(pattern, QStringLiteral("PATTERN"));
        pattern_ = CaricaElencoPattern(pattern);
    } catch (const ErroreCalcolo &) {
        pattern_.clear();  // no pattern table: the choice stays empty
    }
    cxDBImageComboBoxPATTERN->clearItems();
    for (const PatternTratteggio &p : pattern_)
        cxDBImageComboBoxPATTERN->addItem(p.id, p.descrizione, QIcon(QPixmap::fromImage(p.immagine)));
    if (pattern_.empty())
        cxDBImageComboBoxPATTERN->setPlaceholderText(QStringLiteral("Tabella PATTERN degli archivi vuota"));
    cxDBImageComboBoxPATTERN->bind(wwDataSourceMATERIALI, QStringLiteral("PATTERN"));

    if (nTipoArchivio >= kTipoMateriali && nTipoArchivio <= kTipoMurature) {
        ButtonAPPENDI->hide();
        for (int i = 0; i < cxPageControlMATERIALI->count(); ++i)
            cxPageControlMATERIALI->setTabVisible(i, i == nTipoArchivio - 1);
        tipoPagina_ = nTipoArchivio;
    } else {
        nTipoArchivio = 0;
        resize(width(), height() + 25);
        // every choice of an earlier opening cleared, in the three tables
        for (int tipo : {kTipoMateriali, kTipoMurature, kTipoSolai}) {
            DBISAMTableMATERIALI.close();
            ApriTabellaDaArchivio(DBISAMTableMATERIALI, TabellaMateriali(tipo), lArchivioSistema, cPraticaPath);
            alberi_[size_t(tipo - 1)]->AzzeraSelezione();
        }
        DBISAMTableMATERIALI.close();
        ImpostaSelezione(cxDBTreeListMATERIALI);
        tipoPagina_ = kTipoMateriali;
    }
    cambiando_ = true;
    cxPageControlMATERIALI->setCurrentIndex(tipoPagina_ - 1);
    cambiando_ = false;
    if (lSolaLettura) {
        LabelSOLALETTURA->show();
        ApplicaSolaLettura();
    }
    CambiaPagina(tipoPagina_);
    cxPageControlPROPRIETA->setCurrentIndex(0);
    if (!cCodiceStrato.isEmpty())
        MostraVistaStrato();
    AggiornaAppendi();
}

void TTabellaMaterialiForm::CambiaPagina(int tipo)
{
    if (tipo < kTipoMateriali || tipo > kTipoMurature)
        return;
    db::Table &t = DBISAMTableMATERIALI;
    if (t.active())
        PostaSeInModifica(t);
    t.afterScroll = {};
    StaccaAttaccaMetodi(false);
    t.close();
    tipoPagina_ = tipo;
    if (cxPageControlMATERIALI->currentIndex() != tipo - 1) {
        cambiando_ = true;
        cxPageControlMATERIALI->setCurrentIndex(tipo - 1);
        cambiando_ = false;
    }
    MostraCampiPagina();  // the editors of fields of another kind let go before it opens
    struct Riattacca {
        TTabellaMaterialiForm *f;
        ~Riattacca()
        {
            f->DBISAMTableMATERIALI.afterScroll = [f = f](db::Table &) { f->DBISAMTableMATERIALIAfterScroll(); };
        }
    } riattacca{this};
    ApriTabellaDaArchivio(t, TabellaMateriali(tipo), lArchivioSistema, cPraticaPath);
    ImpostaTestoNumeroCampi(t);
    for (const char *campo : {"PERMEABILITA1", "RESISTENZAVAPORE"})
        t.setOnGetText(QLatin1String(campo), TestoNumeroSenzaZeri);
    StaccaAttaccaMetodi(true);
    MostraCampiPagina();
    t.refresh();
    DBISAMTableMATERIALIAfterScroll();
}

void TTabellaMaterialiForm::MostraCampiPagina()
{
    const int tipo = tipoPagina_;
    db::Table &t = DBISAMTableMATERIALI;
    for (const Valore &val : kValori) {
        const QString campo = QLatin1String(val.campo);
        const bool mostra = (val.tipi & (1 << tipo)) && t.active() && t.fieldIndex(campo) >= 0;
        for (int c = 0; c < 4; ++c)
            righe_.value(campo + QStringLiteral("#%1").arg(c))->setVisible(mostra);
        ui::DbLineEdit *edit = cxDBEdit.value(campo);
        if (mostra)
            edit->bind(wwDataSourceMATERIALI, campo);
        else
            edit->link().unbind();
    }
    etichette_.value(QStringLiteral("MAGGIORAZIONE"))
        ->setText(tipo == kTipoMurature ? QStringLiteral(" Fattore di correzione:") : QStringLiteral(" Maggiorazione:"));
    etichette_.value(QStringLiteral("RESISTENZAGIUNTO12MM"))
        ->setText(tipo == kTipoMurature ? QStringLiteral(" Res. termica giunto 12:") : QStringLiteral(" Resistenza termica:"));
    for (const QString &campo : {QStringLiteral("MAGGIORAZIONE"), QStringLiteral("RESISTENZAGIUNTO12MM")}) {
        ui::NumberRule regola = cxDBEdit.value(campo)->numberRule();
        regola.caption = ui::captionWithoutUnit(etichette_.value(campo)->text());
        cxDBEdit.value(campo)->setNumberRule(regola);
    }
}

void TTabellaMaterialiForm::DBISAMTableMATERIALIAfterScroll()
{
    db::Table &t = DBISAMTableMATERIALI;
    const bool voce = t.active() && !t.isEmpty() && t.field(kTipo).asInteger() > 0;
    LabelDESCRIZIONEESTESA->setVisible(voce);
    cxDBMemoDESCRIZIONEESTESA->setVisible(voce);
    PanelPROPRIETA->setVisible(voce);
    cxDBTextEditCODICE->setEnabled(voce);
}

void TTabellaMaterialiForm::MostraVistaStrato()
{
    db::Table &t = DBISAMTableMATERIALI;
    if (!t.locate(kCodice, cCodiceStrato))
        t.first();
    for (ui::DbLineEdit *e : std::as_const(cxDBEdit))
        ImpostaSolaLettura(e, true);
    for (ui::DbMemo *m : {cxDBMemoDESCRIZIONEBREVE, cxDBMemoDESCRIZIONEESTESA})
        m->setReadOnly(true);
    const int larghezzaAlbero = PanelALBERO->width();
    PanelALBERO->hide();
    ButtonOPERAZIONI->hide();
    static_cast<QGroupBox *>(PanelDETTAGLIO)->setTitle({});
    static_cast<QGroupBox *>(PanelPROPRIETA)->setTitle({});
    PanelDETTAGLIO->setEnabled(false);
    resize(std::max(560, width() - larghezzaAlbero), height());
    ButtonAPPENDI->hide();
    ButtonMODIFICA->setVisible(lModificabile && !lSolaLettura);
}

void TTabellaMaterialiForm::ButtonMODIFICAClick()
{
    ButtonMODIFICA->setEnabled(false);
    ButtonCHIUDI->setText(QStringLiteral("Conferma"));
    inConferma_ = true;
    PanelDETTAGLIO->setEnabled(true);
    for (const Valore &val : kValori)
        if (!val.calcolato)
            ImpostaSolaLettura(cxDBEdit.value(QLatin1String(val.campo)), false);
    for (ui::DbMemo *m : {cxDBMemoDESCRIZIONEBREVE, cxDBMemoDESCRIZIONEESTESA})
        m->setReadOnly(false);
}

void TTabellaMaterialiForm::ButtonCHIUDIClick()
{
    ui::commitFocusedControl();
    if (inConferma_ && fTabellaStruttureForm) {
        ui::Hourglass attesa;
        AggiornaStratiVoce(DBISAMTableMATERIALI, tipoPagina_, *fTabellaStruttureForm);
    }
    accept();
}

void TTabellaMaterialiForm::ButtonAPPENDIClick()
{
    AlberoArchivio *albero = AlberoCorrente();
    if (!albero || !fTabellaStruttureForm || nSelezionati <= 0)
        return;
    ui::Hourglass attesa;
    AppendiStratiScelti(*albero, tipoPagina_, *fTabellaStruttureForm);
    cxDBTreeListMATERIALI->viewport()->update();
}

void TTabellaMaterialiForm::DopoVerbo()
{
    AggiornaAppendi();
}

void TTabellaMaterialiForm::AggiornaAppendi() { ButtonAPPENDI->setEnabled(nSelezionati > 0); }

void TTabellaMaterialiForm::ApriCalcolatore(bool permeabilita)
{
    db::Table &t = DBISAMTableMATERIALI;
    if (lSolaLettura || !PanelDETTAGLIO->isEnabled() || !t.active() || t.isEmpty() || t.field(kTipo).asInteger() <= 0)
        return;
    Esegui([&] {
        ui::commitFocusedControl();
        if (permeabilita)
            ApriCalcolaPermeabilita(t, this);
        else
            ApriCalcolaResistenzaTermica(t, this);
    });
}

void ApriTabellaMateriali(StruttureChiamante *strutture, int tipoArchivio, const QString &codiceStrato,
                          bool archivioSistema, const QString &cartellaPratica, bool modificabile, QWidget *parent)
{
    TTabellaMaterialiForm f(parent);
    f.fTabellaStruttureForm = strutture;
    f.nTipoArchivio = tipoArchivio;
    f.cCodiceStrato = codiceStrato;
    f.lArchivioSistema = archivioSistema;
    f.cPraticaPath = cartellaPratica;
    f.lModificabile = modificabile;
    f.lSolaLettura = archivioSistema && !CartellaScrivibile(CartellaArchivio(true, {}));
    f.exec();
}
