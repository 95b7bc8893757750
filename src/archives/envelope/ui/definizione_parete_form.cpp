/*
 * Runs the modal dialog that defines a composite wall or floor: one main structure with its sizes
 * and boundary, plus a list of other elements kept in a working table. ApriDefinizioneParete fills
 * the public fields and runs the dialog; the first show creates the table and loads an existing
 * element into letto_ and the widgets. From then on changes to the widgets lead to
 * AbilitaControlli, which gathers them through Elemento() and decides whether OK may be pressed.
 * The project is written on OK, from Elemento() and the table together. Closing detaches and drops
 * the table, so the list has to be saved before done() runs.
 */
#include "archives/envelope/ui/definizione_parete_form.h"

#include "archives/envelope/common/copia_in_progetto.h"
#include "archives/envelope/structures/scrivi_elemento_composto.h"
#include "archives/envelope/ui/filtro_eventi.h"
#include "archives/envelope/ui/seleziona_strutture_parete_form.h"
#include "archives/envelope/ui/tabella_ponti_termici_form.h"
#include "archives/envelope/ui/wizard_pt_form.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/query.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/popup_menu.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Serves as prompt and as marker: the double-click filter compares the field's text with it to
// know that no main structure is shown yet. Elsewhere the code field being empty is the test.
const QString kTestoSenzaPrincipale = QStringLiteral(" Premere il pulsante per inserire la struttura principale");

// Takes the TIPO value of a row; a value outside 3 to 6 gives a fully transparent icon, so the
// cell looks empty. Type 6 is the one AggiornaMenu treats as a thermal bridge.
QIcon IconaTipoElemento(int tipo)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (tipo) {
    case 3: g.fillRect(1, 1, 12, 12, QColor(0xb0, 0x6a, 0x3b)); break;                 // a wall
    case 4: g.fillRect(1, 4, 12, 6, QColor(0x80, 0x80, 0x80)); break;                  // a floor
    case 5:
        g.fillRect(1, 1, 12, 12, QColor(0xa8, 0xd8, 0xf0));
        g.setPen(QColor(0x30, 0x60, 0x90));
        g.drawRect(1, 1, 11, 11);
        g.drawLine(7, 1, 7, 12);
        break;
    case 6: g.setBrush(QColor(0xd0, 0x30, 0x30)); g.setPen(Qt::NoPen); g.drawEllipse(2, 2, 10, 10); break;
    default: break;
    }
    return QIcon(p);
}

// Builds a spin box that cannot go below zero and rounds what it is given to two decimals. With
// the Italian locale and grouping, 1234.5 in metres reads "1.234,50 m".
QDoubleSpinBox *SpinMisuraComposto(double massimo, const QString &unita)
{
    auto *s = new QDoubleSpinBox;
    s->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    s->setDecimals(2);
    s->setRange(0, massimo);
    s->setSuffix(u' ' + unita);
    s->setGroupSeparatorShown(true);
    return s;
}

} // namespace

// Builds both the wall page and the floor page whatever is being edited, because lOrizzontale is
// set only after construction. No project data is read here; that waits for FormShow.
TDefinizionePareteForm::TDefinizionePareteForm(Pratica *pratica, QWidget *parent) : QDialog(parent), fPraticaForm(pratica)
{
    setObjectName(QStringLiteral("DefinizionePareteForm"));
    setWindowTitle(QStringLiteral("Definizione parete composta"));
    resize(720, 560);
    auto *layout = new QVBoxLayout(this);
    PageControlELEMENTICOMPOSTI = new QStackedWidget;
    layout->addWidget(PageControlELEMENTICOMPOSTI);

    // Both pages need the same pair of fields, so the lambda receives the member pointers by
    // reference and assigns them. The description is read-only and the code disabled: their
    // contents come from MostraStrutturaPrincipale, not from typing.
    const auto principale = [this](QLineEdit *&testo, QLineEdit *&codice, QFormLayout *f) {
        testo = new QLineEdit(kTestoSenzaPrincipale);
        testo->setReadOnly(true);
        testo->setCursor(Qt::PointingHandCursor);
        QAction *puntini = testo->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
        puntini->setToolTip(QStringLiteral("Seleziona la struttura principale"));
        connect(puntini, &QAction::triggered, this, [this] { Esegui([this] { ScegliStrutturaPrincipale(); }); });
        new FiltroEventi(testo, [this, testo](QEvent *e) {
            // Double-click opens the choice only while the prompt is still shown; once a structure
            // is set, the button at the end of the field is the way to change it.
            if (e->type() != QEvent::MouseButtonDblClick || testo->text() != kTestoSenzaPrincipale)
                return false;
            Esegui([this] { ScegliStrutturaPrincipale(); });
            return true;
        });
        codice = new QLineEdit;
        codice->setEnabled(false);
        codice->setMaximumWidth(110);
        auto *riga = new QHBoxLayout;
        riga->addWidget(codice);
        riga->addWidget(testo, 1);
        f->addRow(QStringLiteral(" Struttura principale:"), riga);
    };

    // The wall.
    auto *parete = new QGroupBox(QStringLiteral(" Parete"));
    parete->setObjectName(QStringLiteral("TabSheetPARETI"));
    auto *fp = new QFormLayout(parete);
    principale(cxButtonEditSTRUTTURAMAINTEXT, cxTextEditSTRUTTURAMAINCODICE, fp);
    cxComboBoxORIENTAMENTO = new QComboBox;
    // The blank first entry means no orientation, and FormShow falls back to it when the text read
    // is not in the list.
    cxComboBoxORIENTAMENTO->addItem(QString());
    // These captions are also the data: Elemento() stores the current text and FormShow looks it
    // up again with findText. Rewording one would leave elements saved with the old text on the
    // blank entry.
    cxComboBoxORIENTAMENTO->addItems({QStringLiteral("Nord"), QStringLiteral("Nord Ovest"), QStringLiteral("Ovest"),
                                      QStringLiteral("Sud Ovest"), QStringLiteral("Sud"), QStringLiteral("Sud Est"),
                                      QStringLiteral("Est"), QStringLiteral("Nord Est"), QStringLiteral("Parete Interna")});
    LabelORIENTAMENTO = new QLabel(QStringLiteral(" Orientamento:"));
    fp->addRow(LabelORIENTAMENTO, cxComboBoxORIENTAMENTO);
    cxCheckBoxCONFINACONZONA = new QCheckBox(QStringLiteral("Parete confinante con altra zona non servita dal generatore"));
    fp->addRow(QString(), cxCheckBoxCONFINACONZONA);
    cxImageComboBoxZONA = new QComboBox;
    LabelZONA = new QLabel(QStringLiteral(" Zona confinante:"));
    fp->addRow(LabelZONA, cxImageComboBoxZONA);
    cxCheckBoxESCLUDIDAVERIFICHE = new QCheckBox(QStringLiteral("Parete presistente - escludi da verifiche"));
    fp->addRow(QString(), cxCheckBoxESCLUDIDAVERIFICHE);
    cxSpinEditLUNGHEZZA = SpinMisuraComposto(100000, QStringLiteral("m"));
    cxSpinEditALTEZZA = SpinMisuraComposto(1000, QStringLiteral("m"));
    // The limit matches the two factors: 100000 m by 1000 m is exactly 1e8 m², so the product is
    // not cut by the range.
    cxSpinEditSUPERFICIE = SpinMisuraComposto(1e8, QStringLiteral("m²"));
    // Display only: the wall's gross area is worked out from length and height, whereas the floor
    // page has its area typed in.
    cxSpinEditSUPERFICIE->setEnabled(false);
    auto *misure = new QHBoxLayout;
    misure->addWidget(new QLabel(QStringLiteral("Lunghezza:")));
    misure->addWidget(cxSpinEditLUNGHEZZA);
    misure->addWidget(new QLabel(QStringLiteral("Altezza:")));
    misure->addWidget(cxSpinEditALTEZZA);
    misure->addWidget(new QLabel(QStringLiteral("Superficie lorda:")));
    misure->addWidget(cxSpinEditSUPERFICIE);
    fp->addRow(QStringLiteral(" Dimensioni:"), misure);
    cxCheckBoxFACCIATAVENTILATA = new QCheckBox(QStringLiteral("Facciata ventilata"));
    fp->addRow(QString(), cxCheckBoxFACCIATAVENTILATA);
    // The wall must be page 0 and the floor page 1, since FormShow picks the page by index.
    PageControlELEMENTICOMPOSTI->addWidget(parete);

    // The floor.
    auto *solaio = new QGroupBox(QStringLiteral(" Solaio"));
    solaio->setObjectName(QStringLiteral("TabSheetSOLAI"));
    auto *fs = new QFormLayout(solaio);
    principale(cxButtonEditSOLAIOSTRUTTURAMAINTEXT, cxTextEditSOLAIOSTRUTTURAMAINCODICE, fs);
    cxSpinEditSOLAIOSUPERFICIE = SpinMisuraComposto(1e8, QStringLiteral("m²"));
    fs->addRow(QStringLiteral(" Superficie lorda:"), cxSpinEditSOLAIOSUPERFICIE);
    cxCheckBoxSOLAIOCONFINACONZONA = new QCheckBox(QStringLiteral("Solaio confinante con altra zona non servita dal generatore"));
    fs->addRow(QString(), cxCheckBoxSOLAIOCONFINACONZONA);
    cxImageComboBoxSOLAIOZONA = new QComboBox;
    LabelSOLAIOZONA = new QLabel(QStringLiteral(" Zona confinante:"));
    fs->addRow(LabelSOLAIOZONA, cxImageComboBoxSOLAIOZONA);
    cxCheckBoxSOLAIOESCLUDIDAVERIFICHE = new QCheckBox(QStringLiteral("Solaio presistente - escludi da verifiche"));
    fs->addRow(QString(), cxCheckBoxSOLAIOESCLUDIDAVERIFICHE);
    cxImageComboBoxSOLAIOTIPO = new QComboBox;
    // The key stored with each entry is a string, not a number: FormShow searches for
    // letto_.tipoSolaio among these keys and AbilitaControlli compares with "4" to allow the tilt.
    for (const auto &[valore, testo] : {std::pair{"1", "Solaio inferiore"}, std::pair{"2", "Solaio superiore"},
                                        std::pair{"3", "Solaio esterno orizzontale"}, std::pair{"4", "Solaio esterno inclinato"},
                                        std::pair{"5", "Solaio interno alla zona"}})
        cxImageComboBoxSOLAIOTIPO->addItem(QString::fromUtf8(testo), QLatin1String(valore));
    fs->addRow(QStringLiteral(" Tipo solaio:"), cxImageComboBoxSOLAIOTIPO);
    cxSpinEditTILT = new QSpinBox;
    cxSpinEditTILT->setRange(0, 180);
    cxSpinEditTILT->setSuffix(QStringLiteral(" °"));
    LabelTILT = new QLabel(QStringLiteral(" Inclinazione:"));
    fs->addRow(LabelTILT, cxSpinEditTILT);
    cxCheckBoxSOLAIOFACCIATAVENTILATA = new QCheckBox(QStringLiteral("Facciata ventilata"));
    fs->addRow(QString(), cxCheckBoxSOLAIOFACCIATAVENTILATA);
    PageControlELEMENTICOMPOSTI->addWidget(solaio);

    // The other elements.
    auto *gruppo = new QGroupBox(QStringLiteral(" Altri elementi della parete"));
    auto *lg = new QVBoxLayout(gruppo);
    // The source starts without a table; FormShow connects the working table once it exists.
    sorgente_ = new ui::DataSource(nullptr, this);
    cxGridALTRESTRUTTURE = new ui::DbGrid;
    cxGridALTRESTRUTTURE->setObjectName(QStringLiteral("cxGridALTRESTRUTTUREDBTableView1"));
    cxGridALTRESTRUTTURE->setSource(sorgente_);
    ui::Column tipo;
    tipo.field = QStringLiteral("TIPO");
    tipo.caption = QString();
    tipo.width = 28;
    tipo.editable = false;
    // The type number is hidden by returning an empty text; the cell style below draws an icon in
    // its place.
    tipo.text = [](const QVariant &, int) { return QString(); };
    cxGridALTRESTRUTTURE->addColumn(tipo);
    // The order matters: with the icon column at 0, these become columns 1 to 4, and the two
    // handlers below recognise length as 3 and height as 4. A column inserted before them would
    // shift those numbers.
    for (const auto &[campo, titolo, larghezza] : {std::tuple{"CODICE", "Codice", 90}, std::tuple{"DESCRIZIONE", "Descrizione della struttura", 380},
                                                   std::tuple{"LUNGHEZZA", "L", 70}, std::tuple{"ALTEZZA", "H", 70}}) {
        ui::Column c;
        c.field = QLatin1String(campo);
        c.caption = QString::fromUtf8(titolo);
        c.width = larghezza;
        c.editable = c.field == QLatin1String("LUNGHEZZA") || c.field == QLatin1String("ALTEZZA");
        c.nonNegative = c.editable;
        cxGridALTRESTRUTTURE->addColumn(c);
    }
    // Narrows the column setting row by row: whether a length or height can be typed depends on
    // the code in that row. The row is read by the index given, not from the table's current
    // record.
    cxGridALTRESTRUTTURE->gridModel()->setCellEditable([this](int riga, int colonna) {
        const QString codice = AltreStrutture().valueAt(riga, AltreStrutture().fieldIndex(QStringLiteral("CODICE"))).toString();
        return colonna == 3 ? LunghezzaModificabile(codice) : colonna == 4 ? AltezzaModificabile(codice) : false;
    });
    cxGridALTRESTRUTTURE->gridModel()->setCellStyle([this](int riga, int colonna, ui::CellStyle &stile) {
        db::Table &t = AltreStrutture();
        if (colonna == 0) {
            stile.icon = IconaTipoElemento(int(t.valueAt(riga, t.fieldIndex(QStringLiteral("TIPO"))).toLongLong()));
            return;
        }
        const QString codice = t.valueAt(riga, t.fieldIndex(QStringLiteral("CODICE"))).toString();
        // Size cells that the rule above locks get the tooltip background, so the user can tell
        // them from the ones that accept a value.
        if ((colonna == 3 && !LunghezzaModificabile(codice)) || (colonna == 4 && !AltezzaModificabile(codice))) {
            stile.background = palette().color(QPalette::ToolTipBase);
            stile.foreground = palette().color(QPalette::WindowText);
        }
    });
    cxGridALTRESTRUTTURE->setEmptyText(kGrigliaChiusa);
    lg->addWidget(cxGridALTRESTRUTTURE);
    LabelSUPERFICIENETTA = new QLabel;
    LabelSUPERFICIENETTA->setAlignment(Qt::AlignRight);
    lg->addWidget(LabelSUPERFICIENETTA);
    // Both signals are needed: MostraSuperficieNetta does nothing while a row is being edited, so
    // the change of state at the end of the edit is also a moment to bring the figure up to date.
    connect(sorgente_, &ui::DataSource::dataChanged, this, &TDefinizionePareteForm::MostraSuperficieNetta);
    connect(sorgente_, &ui::DataSource::stateChanged, this, &TDefinizionePareteForm::MostraSuperficieNetta);
    layout->addWidget(gruppo, 1);
    // With a main structure chosen and rows in the list, InserisciStrutture(true) returns at once,
    // so a double-click on a row does not open the selection. Without a main structure it offers
    // to choose one first.
    connect(cxGridALTRESTRUTTURE, &QAbstractItemView::doubleClicked, this, [this] { Esegui([this] { InserisciStrutture(true); }); });
    // The view emits doubleClicked only for a valid cell, so an empty list would never react. This
    // filter on the viewport covers that case and leaves the others to the connection above.
    new FiltroEventi(cxGridALTRESTRUTTURE->viewport(), [this](QEvent *e) {
        if (e->type() != QEvent::MouseButtonDblClick || !AltreStrutture().active() || !AltreStrutture().isEmpty())
            return false;
        Esegui([this] { InserisciStrutture(true); });
        return true;
    });

    PopupMenuGRID = new ui::PopupMenu(this);
    Inseriscistrutture1 = PopupMenuGRID->addItem(QStringLiteral("Inserisci strutture"), [this] { Esegui([this] { InserisciStrutture(false); }); },
                                                 QKeySequence(QStringLiteral("Ctrl+Ins")));
    ui::PopupMenu *ponti = PopupMenuGRID->addSubMenu(QStringLiteral("Inserisci Ponte termico"));
    InserisciPTDaAbaco = ponti->addItem(QStringLiteral("Da Abaco"), [this] {
        Esegui([this] {
            ApriWizardPT(fPraticaForm, &editor_, false, AggiornaVariabile, this);
            // The wizard receives the list through editor_, so the table is refreshed afterwards
            // to show what it may have added.
            AltreStrutture().refresh();
        });
    });
    InserisciPTArchivioPersonalizzato =
        ponti->addItem(QStringLiteral("da Archivio personalizzato"), [this] { Esegui([this] { InserisciPontiPersonali(); }); });
    InserisciPTPersonalizzato = ponti->addItem(QStringLiteral("Personalizzato"), [this] {
        Esegui([this] {
            ApriTabellaPontiTermici(fPraticaForm, true, false, false, &editor_, true, this);
            AltreStrutture().refresh();
        });
    });
    PopupMenuGRID->addSeparator();
    Eliminastruttura1 = PopupMenuGRID->addItem(QStringLiteral("Elimina struttura"), [this] { Esegui([this] { EliminaStruttura(); }); },
                                               QKeySequence(QStringLiteral("Ctrl+Del")));
    Duplicastruttura1 = PopupMenuGRID->addItem(QStringLiteral("Duplica elemento"), [this] { Esegui([this] { DuplicaElemento(); }); },
                                               QKeySequence(Qt::Key_F7));
    Duplicastruttura2 = PopupMenuGRID->addItem(QStringLiteral("Duplica struttura"), [this] { Esegui([this] { DuplicaStruttura(); }); });
    PopupMenuGRID->attachTo(cxGridALTRESTRUTTURE);
    // The entries depend on the current row, so they are adjusted each time the menu is about to
    // open.
    connect(PopupMenuGRID, &QMenu::aboutToShow, this, [this] { AggiornaMenu(); });

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    connect(ButtonOK, &QPushButton::clicked, this, &TDefinizionePareteForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);

    // These connections come last because AbilitaControlli reads widgets of both pages and
    // ButtonOK. Connected earlier, the first item added to the floor type combo would change its
    // index from -1 to 0 and call it before the button existed.
    for (QCheckBox *c : {cxCheckBoxCONFINACONZONA, cxCheckBoxSOLAIOCONFINACONZONA, cxCheckBoxESCLUDIDAVERIFICHE,
                         cxCheckBoxSOLAIOESCLUDIDAVERIFICHE})
        connect(c, &QCheckBox::toggled, this, &TDefinizionePareteForm::AbilitaControlli);
    for (QComboBox *c : {cxComboBoxORIENTAMENTO, cxImageComboBoxZONA, cxImageComboBoxSOLAIOZONA, cxImageComboBoxSOLAIOTIPO})
        connect(c, &QComboBox::currentIndexChanged, this, &TDefinizionePareteForm::AbilitaControlli);
    for (QDoubleSpinBox *s : {cxSpinEditLUNGHEZZA, cxSpinEditALTEZZA, cxSpinEditSOLAIOSUPERFICIE})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] {
            // The area box rounds to two decimals: 3.33 × 2.75 = 9.1575 is shown as 9,16. The
            // rounding stays on screen, since Elemento() passes on length and height and does not
            // read this box. The box itself is not connected here, so setting it does not call
            // this handler again.
            cxSpinEditSUPERFICIE->setValue(cxSpinEditLUNGHEZZA->value() * cxSpinEditALTEZZA->value());
            AbilitaControlli();
        });
}

TDefinizionePareteForm::~TDefinizionePareteForm()
{
    db::restoreOnExit([&] {
        // The source is a child of the dialog and is destroyed after the altre_ member, so it must
        // let go of the table first. After a normal close done() has already cleared both and this
        // repeats it without effect.
        sorgente_->setTable(nullptr);
        altre_.reset();
    });
}

// Creates the table on first use, so the grid and menu handlers have one to ask even outside the
// open dialog. A table made here is not yet linked to sorgente_ or editor_; only FormShow does
// that.
db::Table &TDefinizionePareteForm::AltreStrutture()
{
    if (!altre_)
        altre_ = std::make_unique<TabellaLavoro>(kTabellaAltreStrutture, CampiAltreStrutture());
    return altre_->tabella();
}

void TDefinizionePareteForm::Esegui(const std::function<void()> &azione) { EseguiMostrandoErrore(azione); }

// Qt can send a show event more than once, for instance when a hidden window is shown again. The
// flag keeps FormShow to the first, because a second run would replace the working table and lose
// the rows entered.
void TDefinizionePareteForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!mostrata_) {
        mostrata_ = true;
        Esegui([this] { FormShow(); });
    }
}

// Fills the zone lists of both pages with the same entries. The blank one, with key 0, stands for
// no zone and is always at index 0; with no project, or one without a path, it is the only entry.
void TDefinizionePareteForm::RiempiZone()
{
    for (QComboBox *c : {cxImageComboBoxZONA, cxImageComboBoxSOLAIOZONA}) {
        c->clear();
        c->addItem(QString(), qint64(0));
    }
    if (!fPraticaForm || fPraticaForm->cArchivioPath.isEmpty())
        return;
    db::Query q(db::Database::openFolder(fPraticaForm->cArchivioPath),
                QStringLiteral("SELECT IDUNICO, DESCRIZIONEBREVE FROM EDIFICIO WHERE TIPO = ? OR TIPO = ? ORDER BY ORDINE, IDUNICO"));
    // Parameters are numbered from 1: the first takes TIPO 1 and the second TIPO 9, the two kinds
    // of EDIFICIO row offered as zones.
    q.bind(1, 1);
    q.bind(2, 9);
    for (db::Table &r = q.open(); !r.eof(); r.next())
        for (QComboBox *c : {cxImageComboBoxZONA, cxImageComboBoxSOLAIOZONA})
            c->addItem(r.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), r.field(QStringLiteral("IDUNICO")).asInteger());
}

// Sets up the working table before loading anything, because LeggiElementoComposto writes its rows
// into it. The setters below already trigger AbilitaControlli through their signals, so it has to
// cope with a half-filled form.
void TDefinizionePareteForm::FormShow()
{
    AttaccaGestoriEditor(this);
    TastoPremutoEditor(cxGridALTRESTRUTTURE);
    RotellaGriglia(cxGridALTRESTRUTTURE);
    PageControlELEMENTICOMPOSTI->setCurrentIndex(lOrizzontale ? 1 : 0);
    cxGridALTRESTRUTTURE->setEmptyText(kGrigliaAltreStruttureAperta);
    altre_ = std::make_unique<TabellaLavoro>(kTabellaAltreStrutture, CampiAltreStrutture());
    db::Table &altre = altre_->tabella();
    for (const char *campo : {"LUNGHEZZA", "ALTEZZA"})
        altre.setOnGetText(QLatin1String(campo), TestoNumeroCampo);
    // The thermal bridge windows reach the list through this pointer; done() clears it before the
    // table is destroyed.
    editor_.altreStrutture = &altre;
    sorgente_->setTable(&altre);
    RiempiZone();
    cxImageComboBoxSOLAIOTIPO->setCurrentIndex(0);
    // Start values for a new element; when an existing one is read, the order of its main
    // structure and the contents of letto_ replace them.
    nOrdineMainStru = -1;
    letto_ = {};
    letto_.orizzontale = lOrizzontale;
    // An id below 1 means a new element: just the height is proposed, and the rest stays at its
    // defaults.
    if (nIdPareteDaModificare < 1) {
        cxSpinEditALTEZZA->setValue(nAltezzaMedia);
    } else if (fPraticaForm) {
        const ModificaComposto m = LeggiElementoComposto(db::Database::openFolder(fPraticaForm->cArchivioPath),
                                                         nIdPareteDaModificare, nIdVano, letto_, altre);
        // The number of rows read and the order of the main structure are kept aside and handed
        // back to ScriviElementoComposto on OK.
        nStruttureInPiu = m.righeLette;
        nOrdineMainStru = m.ordineMain;
        // A zone key that is no longer in the list gives -1 from findData, and the blank entry is
        // selected instead.
        const auto zona = [](QComboBox *c, qint64 chiave) {
            const int i = c->findData(chiave);
            c->setCurrentIndex(i < 0 ? 0 : i);
        };
        if (lOrizzontale) {
            cxCheckBoxSOLAIOESCLUDIDAVERIFICHE->setChecked(letto_.solaio.escludiDaVerifiche);
            cxCheckBoxSOLAIOCONFINACONZONA->setChecked(letto_.solaio.confinante);
            if (letto_.solaio.confinante)
                zona(cxImageComboBoxSOLAIOZONA, letto_.solaio.zona);
            const int tipo = cxImageComboBoxSOLAIOTIPO->findData(letto_.tipoSolaio);
            cxImageComboBoxSOLAIOTIPO->setCurrentIndex(tipo < 0 ? 0 : tipo);
            cxSpinEditTILT->setValue(letto_.tilt);
            cxSpinEditSOLAIOSUPERFICIE->setValue(letto_.superficie);
            cxCheckBoxSOLAIOFACCIATAVENTILATA->setChecked(letto_.solaio.ventilato);
        } else {
            cxCheckBoxESCLUDIDAVERIFICHE->setChecked(letto_.parete.escludiDaVerifiche);
            cxCheckBoxCONFINACONZONA->setChecked(letto_.parete.confinante);
            // Zone and orientation exclude each other, as in Elemento(): a wall bordering another
            // zone restores its zone and leaves the orientation blank.
            if (letto_.parete.confinante)
                zona(cxImageComboBoxZONA, letto_.parete.zona);
            else
                cxComboBoxORIENTAMENTO->setCurrentIndex(qMax(0, cxComboBoxORIENTAMENTO->findText(letto_.orientamento)));
            // Each of the two setters recalculates the gross area. For 4 by 3 m, the first gives 4
            // × 0 = 0 and the second 4 × 3 = 12.
            cxSpinEditLUNGHEZZA->setValue(letto_.lunghezza);
            cxSpinEditALTEZZA->setValue(letto_.altezza);
            cxCheckBoxFACCIATAVENTILATA->setChecked(letto_.parete.ventilato);
        }
        MostraStrutturaPrincipale(letto_.codice, letto_.descrizioneStruttura);
        altre.first();
    }
    // Called explicitly because Qt widgets signal only real changes: a value equal to the one
    // already shown triggers nothing, and the enabled states could otherwise be left as built.
    AbilitaControlli();
}

void TDefinizionePareteForm::MostraStrutturaPrincipale(const QString &codice, const QString &descrizione)
{
    QLineEdit *testo = lOrizzontale ? cxButtonEditSOLAIOSTRUTTURAMAINTEXT : cxButtonEditSTRUTTURAMAINTEXT;
    QLineEdit *campo = lOrizzontale ? cxTextEditSOLAIOSTRUTTURAMAINCODICE : cxTextEditSTRUTTURAMAINCODICE;
    // The added leading space is for looks only; Elemento() trims both fields when it reads them
    // back.
    campo->setText(u' ' + codice);
    testo->setText(u' ' + descrizione);
    // Shows a long description from its beginning. The arrow cursor replaces the hand because a
    // double-click on the field no longer opens the choice.
    testo->setCursorPosition(0);
    testo->setCursor(Qt::ArrowCursor);
}

// Starts from letto_ so that whatever was read and has no widget here is carried through, then
// overwrites the rest from the form. It changes nothing in the dialog, so it can be called at each
// change just to test or measure.
ElementoComposto TDefinizionePareteForm::Elemento() const
{
    ElementoComposto e = letto_;
    e.orizzontale = lOrizzontale;
    e.codice = (lOrizzontale ? cxTextEditSOLAIOSTRUTTURAMAINCODICE : cxTextEditSTRUTTURAMAINCODICE)->text().trimmed();
    e.descrizioneStruttura = (lOrizzontale ? cxButtonEditSOLAIOSTRUTTURAMAINTEXT : cxButtonEditSTRUTTURAMAINTEXT)->text().trimmed();
    e.lunghezza = cxSpinEditLUNGHEZZA->value();
    e.altezza = cxSpinEditALTEZZA->value();
    // This is the floor page's area, in wall mode too; a wall's area is left to follow from length
    // and height.
    e.superficie = cxSpinEditSOLAIOSUPERFICIE->value();
    // Text forms of the sizes that came with letto_ are emptied, so that older texts do not travel
    // beside the numbers just taken from the form.
    e.testoLunghezza.clear();
    e.testoAltezza.clear();
    e.testoSuperficie.clear();
    // Both sides are reset and only the one matching the direction is filled, so nothing read
    // earlier for the other side remains.
    e.parete = {};
    e.solaio = {};
    if (lOrizzontale) {
        e.orientamento.clear();
        e.solaio.confinante = cxCheckBoxSOLAIOCONFINACONZONA->isChecked();
        // The combo keeps its selection when the check box is cleared, so the zone is forced to 0
        // here; otherwise a disabled list would still supply a zone.
        e.solaio.zona = e.solaio.confinante ? cxImageComboBoxSOLAIOZONA->currentData().toLongLong() : 0;
        e.solaio.escludiDaVerifiche = cxCheckBoxSOLAIOESCLUDIDAVERIFICHE->isChecked();
        e.solaio.ventilato = cxCheckBoxSOLAIOFACCIATAVENTILATA->isChecked();
    } else {
        e.parete.confinante = cxCheckBoxCONFINACONZONA->isChecked();
        e.parete.zona = e.parete.confinante ? cxImageComboBoxZONA->currentData().toLongLong() : 0;
        e.orientamento = e.parete.confinante ? QString() : cxComboBoxORIENTAMENTO->currentText();
        e.parete.escludiDaVerifiche = cxCheckBoxESCLUDIDAVERIFICHE->isChecked();
        e.parete.ventilato = cxCheckBoxFACCIATAVENTILATA->isChecked();
    }
    e.tipoSolaio = cxImageComboBoxSOLAIOTIPO->currentData().toString();
    e.tilt = cxSpinEditTILT->value();
    return e;
}

// Recomputes all the enabled states from the current widgets rather than from what changed, so it
// can be called at any time and in any number.
void TDefinizionePareteForm::AbilitaControlli()
{
    const bool zonaParete = cxCheckBoxCONFINACONZONA->isChecked();
    LabelZONA->setEnabled(zonaParete);
    cxImageComboBoxZONA->setEnabled(zonaParete);
    LabelORIENTAMENTO->setEnabled(!zonaParete);
    cxComboBoxORIENTAMENTO->setEnabled(!zonaParete);
    const bool zonaSolaio = cxCheckBoxSOLAIOCONFINACONZONA->isChecked();
    LabelSOLAIOZONA->setEnabled(zonaSolaio);
    cxImageComboBoxSOLAIOZONA->setEnabled(zonaSolaio);
    // The tilt can be typed only for an external sloping floor, key "4", that does not border
    // another zone.
    const bool inclinato = !zonaSolaio && cxImageComboBoxSOLAIOTIPO->currentData().toString() == QLatin1String("4");
    LabelTILT->setEnabled(inclinato);
    cxSpinEditTILT->setEnabled(inclinato);
    ButtonOK->setEnabled(Elemento().Confermabile());
    MostraSuperficieNetta();
}

void TDefinizionePareteForm::MostraSuperficieNetta()
{
    // Looks at altre_ directly because AltreStrutture() would create a table just to show a
    // figure. With no open table the label is emptied.
    if (!LabelSUPERFICIENETTA || !altre_ || !altre_->tabella().active()) {
        if (LabelSUPERFICIENETTA)
            LabelSUPERFICIENETTA->clear();
        return;
    }
    if (altre_->tabella().editing())
        return;  // a size being typed: shown once it is posted
    LabelSUPERFICIENETTA->setText(QStringLiteral("Superficie netta della struttura principale: %1 m²")
                                      .arg(FormattaNumero(AreaNettaComposto(Elemento(), altre_->tabella()), 2)));
}

// Replaces the main structure only if the selection returns one; after a cancel the previous code
// and description stay.
void TDefinizionePareteForm::ScegliStrutturaPrincipale()
{
    if (!fPraticaForm)
        return;
    ModoSelezioneStruttureParete modo;
    modo.lStrutturaPrincipale = true;
    modo.lSolaio = lOrizzontale;
    const auto scelta = LeggiSceltaStruttura(ApriSelezionaStruttureParete(fPraticaForm->cArchivioPath, modo, this));
    if (scelta)
        MostraStrutturaPrincipale(scelta->codice, scelta->descrizione);
    AbilitaControlli();
}

// Adds rows to the working table only; nothing reaches the project before OK. The main structure
// must come first, and after choosing it here the user has to ask for the insertion again.
void TDefinizionePareteForm::InserisciStrutture(bool daDoppioClick)
{
    if (!fPraticaForm)
        return;
    if (Elemento().codice.isEmpty()) {
        if (ChiediConfermaOkAnnulla(QStringLiteral("E' necessario selezionare dapprima la struttura principale. "
                                                   "Si desidera farlo adesso?"),
                                    QStringLiteral("CANCEL")))
            ScegliStrutturaPrincipale();
        return;
    }
    db::Table &altre = AltreStrutture();
    if (daDoppioClick && !altre.isEmpty())
        return;
    ModoSelezioneStruttureParete modo;
    modo.lTuttiTipi = lOrizzontale;
    AggiungiSceltaAltreStrutture(altre, LeggiSceltaStrutture(ApriSelezionaStruttureParete(fPraticaForm->cArchivioPath, modo, this)));
    AbilitaControlli();
}

void TDefinizionePareteForm::InserisciPontiPersonali()
{
    const QString risposta = ApriTabellaPontiTermici(fPraticaForm, true, true, false, &editor_, true, this);
    // The reply is text with one item per line, where a first line "VERO" is a marker and not a
    // code. "VERO\r\nA\r\nB" leaves A and B; an empty reply leaves no codes.
    QStringList codici = risposta.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!codici.isEmpty() && codici.front() == QLatin1String("VERO"))
        codici.removeFirst();
    AggiungiPontiPersonaliAltreStrutture(AltreStrutture(), ArchiviCondivisiInvolucro(), codici);
}

void TDefinizionePareteForm::EliminaStruttura()
{
    db::Table &altre = AltreStrutture();
    // The empty test comes first, so no question is asked when there is nothing to delete.
    if (altre.isEmpty() || !ChiediConfermaOkAnnulla(QStringLiteral("Eliminare la struttura selezionata?"), QStringLiteral("CANCEL")))
        return;
    altre.remove();
    AbilitaControlli();
}

void TDefinizionePareteForm::DuplicaElemento()
{
    db::Table &altre = AltreStrutture();
    if (altre.isEmpty())
        return;
    // A row still being edited is posted before it is copied, so that a size just typed is already
    // in it.
    PostaSeInModifica(altre);
    CopiaRigaAltreStrutture(altre);
}

void TDefinizionePareteForm::DuplicaStruttura()
{
    if (fPraticaForm)
        DuplicaStrutturaAltreStrutture(AltreStrutture(), db::Database::openFolder(fPraticaForm->cArchivioPath));
}

void TDefinizionePareteForm::AggiornaMenu()
{
    db::Table &altre = AltreStrutture();
    // The empty test must precede the field read, as there is no current row to ask. For a thermal
    // bridge the entry that duplicates the structure is hidden; duplicating the element stays
    // available.
    const bool ponte = altre.active() && !altre.isEmpty() && altre.field(QStringLiteral("TIPO")).asInteger() == 6;
    Duplicastruttura2->setVisible(!ponte);
}

void TDefinizionePareteForm::ButtonOKClick()
{
    // Not every widget is connected to AbilitaControlli, the tilt and the ventilated façade boxes
    // for example, so the state is worked out again before the button is trusted as the test.
    AbilitaControlli();
    if (!ButtonOK->isEnabled() || !fPraticaForm)
        return;
    Esegui([this] {
        db::Table &altre = AltreStrutture();
        // Posts the row being edited first, so that a size typed just before pressing OK is among
        // the rows written.
        PostaSeInModifica(altre);
        ModificaComposto m;
        m.idParete = nIdPareteDaModificare;
        m.idVano = nIdVano;
        m.righeLette = nStruttureInPiu;
        m.ordineMain = nOrdineMainStru;
        db::Table &albero = fPraticaForm->DBISAMTableEDIFICIO;
        // The room is taken from the current row of the project's building table when it is open
        // and has rows; otherwise the id given by the caller is used. The id in m remains the
        // caller's in both cases.
        const qint64 vano = albero.active() && !albero.isEmpty() ? albero.field(QStringLiteral("IDUNICO")).asInteger() : nIdVano;
        const EsitoElementoComposto esito = ScriviElementoComposto(*fPraticaForm, Elemento(), altre, m, vano, ArchiviCondivisiInvolucro());
        nStruttureInPiu = esito.struttureInPiu;
        // Reached only if the write did not throw: after an error lResult stays false and the
        // dialog is not accepted.
        lResult = true;
        accept();
    });
}

void TDefinizionePareteForm::closeEvent(QCloseEvent *event) { QDialog::closeEvent(event); }

// OK, Annulla and closing the window all end here, as QDialog routes accept and reject through
// done(). The form's fields and lResult stay readable afterwards; only the list is gone.
void TDefinizionePareteForm::done(int r)
{
    // the list lives while the dialog is open
    cxGridALTRESTRUTTURE->setEmptyText(kGrigliaChiusa);
    // editor_ and the source hold plain pointers to the table, so both are cleared before it is
    // destroyed.
    editor_.altreStrutture = nullptr;
    sorgente_->setTable(nullptr);
    altre_.reset();
    QDialog::done(r);
}

// Returns true only if the element was written. An idParete below 1 creates a new element, for
// which altezzaMedia is the proposed height; for an existing one that height is not used.
bool ApriDefinizioneParete(Pratica *pratica, qint64 idParete, qint64 idVano, double altezzaMedia, const QString &titolo,
                           bool orizzontale, std::function<void(db::Table &, const QString &)> aggiornaVariabile, QWidget *parent)
{
    TDefinizionePareteForm form(pratica, parent);
    // The fields have to be set before exec(), because FormShow reads them when the window first
    // appears.
    form.nAltezzaMedia = altezzaMedia;
    form.nIdPareteDaModificare = idParete;
    form.nIdVano = idVano;
    form.lOrizzontale = orizzontale;
    form.AggiornaVariabile = std::move(aggiornaVariabile);
    if (orizzontale)
        form.setWindowTitle(QStringLiteral("Definizione solaio composto "));
    // A title from the caller wins over both default titles.
    if (!titolo.isEmpty())
        form.setWindowTitle(titolo);
    form.lResult = false;
    try {
        form.exec();
    } catch (...) {
        // lResult is set after the write, so even when an exception ends the dialog it still tells
        // the caller whether the element was written.
        return form.lResult;
    }
    return form.lResult;
}
