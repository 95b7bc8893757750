/*
 * Builds and runs the dialog that edits the climate data of provinces and municipalities in the
 * shared archives, with a further page for climate stations. Choosing a name in a picker posts
 * pending edits and moves the matching cursor, and the bound editors follow it. The municipality
 * cursor is linked to the province cursor by SIGLA, so a change of province also reloads the lower
 * half. Menu commands change a row and then rebuild the pickers from the tables. Tables are opened
 * when the window is first shown, and closing it posts what is still being edited.
 */
#include "common/ui/dati_climatici_form.h"

#include "common/field_display.h"
#include "common/messages.h"
#include "common/months.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/gradienti_verticali.h"
#include "common/ui/stazioni_climatiche_panel.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/hourglass.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Endings of the monthly field names, in calendar order: the same index also picks the month's
// label and its editor.
const char *const kMesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

struct Serie {
    const char *voce;
    const char *prefisso;
};
// The row order is the order of the picker's items, and the picker's index is used directly to
// find the prefix. A prefix and a month make a field name: TEMPERATURA and GEN give
// TEMPERATURAGEN.
const Serie kSerie[] = {
    {"Temperatura (°C):", "TEMPERATURA"},
    {"Pressione relativa (Pa):", "PRESSIONE"},
    {"Irradiamento Nord:", "IRRADIAMENTON"},
    {"Irradiamento Nord Ovest:", "IRRADIAMENTONW"},
    {"Irradiamento Ovest:", "IRRADIAMENTOW"},
    {"Irradiamento Sud Ovest:", "IRRADIAMENTOSW"},
    {"Irradiamento Sud:", "IRRADIAMENTOS"},
    {"Irradiamento Sud Est:", "IRRADIAMENTOSE"},
    {"Irradiamento Est:", "IRRADIAMENTOE"},
    {"Irradiamento Nord Est:", "IRRADIAMENTONE"},
    {"Irradiamento Orizzontale:", "IRRADIAMENTOORIZ"},
};

const QString kProvince = QStringLiteral("DATIPROVINCE");
const QString kComuni = QStringLiteral("DATICOMUNI");

// Takes two grid columns, the label in the given one and the editor in the next, so callers
// advance by two. The object name comes from the field, as in cxDBTextEditSIGLA, and
// costruisciComuni finds an editor by it.
ui::DbLineEdit *Campo(QWidget *padre, QGridLayout *g, int riga, int colonna, const QString &etichetta,
                      ui::DataSource *sorgente, const char *campo)
{
    g->addWidget(new QLabel(etichetta, padre), riga, colonna);
    auto *e = new ui::DbLineEdit(padre);
    e->setObjectName(QStringLiteral("cxDBTextEdit") + QLatin1String(campo));
    e->bind(sorgente, QLatin1String(campo));
    g->addWidget(e, riga, colonna + 1);
    return e;
}

// Same placing as Campo; the combo box is returned without choices, and the caller supplies them
// as fixed items or as a lookup.
ui::DbComboBox *Scelta(QWidget *padre, QGridLayout *g, int riga, int colonna, const QString &etichetta,
                       ui::DataSource *sorgente, const char *campo)
{
    g->addWidget(new QLabel(etichetta, padre), riga, colonna);
    auto *c = new ui::DbComboBox(padre);
    c->setObjectName(QStringLiteral("cxDBComboBox") + QLatin1String(campo));
    c->bind(sorgente, QLatin1String(campo));
    g->addWidget(c, riga, colonna + 1);
    return c;
}

QStringList ZoneClimatiche()
{
    return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"),
            QStringLiteral("F")};
}

// The head of each half: its title, the picker and the "OPERAZIONI" button of its menu.
struct TestaParte {
    QWidget *parte;
    QVBoxLayout *v;
    TTitoloPanelVel *titolo;
    QComboBox *picker;
    QPushButton *operazioni;
};

// Returns the half with its vertical layout still open: the callers add their field grid and
// monthly box below the head built here.
TestaParte CostruisciTesta(QWidget *padre, const QString &titolo, const QString &etichetta, const char *picker,
                           const char *pulsante)
{
    TestaParte t{};
    t.parte = new QWidget(padre);
    t.v = new QVBoxLayout(t.parte);
    t.v->setContentsMargins(0, 0, 0, 0);
    t.titolo = new TTitoloPanelVel(titolo, t.parte);
    t.titolo->setMinimumHeight(21);
    t.v->addWidget(t.titolo);
    auto *testa = new QHBoxLayout;
    testa->addWidget(new QLabel(etichetta, t.parte));
    t.picker = new QComboBox(t.parte);
    t.picker->setObjectName(QLatin1String(picker));
    t.picker->setMaxVisibleItems(20);
    t.picker->setMinimumWidth(260);
    testa->addWidget(t.picker, 1);
    t.operazioni = new QPushButton(QStringLiteral("OPERAZIONI"), t.parte);
    t.operazioni->setObjectName(QLatin1String(pulsante));
    // In a dialog a push button is an auto-default button unless told otherwise, and Enter in an
    // editor could then press it.
    t.operazioni->setAutoDefault(false);
    testa->addWidget(t.operazioni);
    t.v->addLayout(testa);
    return t;
}

// The fields a province and a municipality share, in the same places of their grids.
void CampiLocalita(QWidget *parte, QGridLayout *g, ui::DataSource *s, const char *nome, const QString &etichetta)
{
    // Leaves the cells at row 2 column 4 and at row 4 columns 2 and 4 free, so each half can put
    // fields of its own there.
    Campo(parte, g, 0, 0, etichetta, s, nome);
    Campo(parte, g, 0, 2, QStringLiteral(" Sigla: "), s, "SIGLA");
    Campo(parte, g, 0, 4, QStringLiteral(" Altitudine (m): "), s, "ALTITUDINE");
    Campo(parte, g, 1, 0, QStringLiteral(" Latitudine (gradi): "), s, "LATITUDINEGRADI");
    Campo(parte, g, 1, 2, QStringLiteral(" Latitudine (primi): "), s, "LATITUDINEPRIMI");
    Campo(parte, g, 1, 4, QStringLiteral(" Temperatura min.: "), s, "TEMPERATURA");
    Campo(parte, g, 2, 0, QStringLiteral(" Longitudine (gradi): "), s, "LONGITUDINEGRADI");
    Campo(parte, g, 2, 2, QStringLiteral(" Longitudine (primi): "), s, "LONGITUDINEPRIMI");
    Campo(parte, g, 3, 0, QStringLiteral(" Umidità relativa (%): "), s, "UMIDITARELATIVA");
    Campo(parte, g, 3, 2, QStringLiteral(" Velocità vento (m/s): "), s, "VELOCITAVENTO");
    Campo(parte, g, 3, 4, QStringLiteral(" Gradi giorno: "), s, "GRADIGIORNO");
    Scelta(parte, g, 4, 0, QStringLiteral(" Zona climatica: "), s, "ZONACLIMA")->setTextItems(ZoneClimatiche());
}

} // namespace

// Detaches a picker's change handler while code sets it; attached again on every way out.
struct SospendiPicker {
    // The signal itself still fires; the connected lambda looks at this count and does nothing
    // unless it is zero. Being a count and not a flag, it lets guards overlap, and the handler
    // works again only when the last one has gone.
    int &contatore;
    explicit SospendiPicker(int &c) : contatore(c) { ++contatore; }
    ~SospendiPicker() { --contatore; }
};

// Only builds and connects the widgets. The data sources already point at the member tables, but
// these get their database and name in FormShow, so nothing here may read a row.
TTabellaDatiClimaticiForm::TTabellaDatiClimaticiForm(QWidget *parent)
    : QDialog(parent), wwDataSourceDATIPROVINCE(&DBISAMTableDATIPROVINCE),
      wwDataSourceDATICOMUNI(&DBISAMTableDATICOMUNI), wwDataSourcePROVINCERIF(&DBISAMTablePROVINCERIF)
{
    setObjectName(QStringLiteral("TabellaDatiClimaticiForm"));
    setWindowTitle(QStringLiteral("Dati climatici delle località"));
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *localita = new QWidget(PageControl);
    auto *vl = new QVBoxLayout(localita);
    vl->addWidget(costruisciProvince());
    vl->addWidget(costruisciComuni());
    PageControl->addTab(localita, QStringLiteral(" Province e comuni"));
    PanelStazioni = new TStazioniClimatichePanel(PageControl);
    PageControl->addTab(PanelStazioni, QStringLiteral(" Stazioni climatiche"));
    layout->addWidget(PageControl);
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"), this);
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    ButtonCHIUDI->setAutoDefault(false);
    basso->addWidget(ButtonCHIUDI);
    layout->addLayout(basso);
    // QDialog::reject ends in done, which is overridden below, so this button, Esc and the
    // window's close box all post pending edits before the window goes.
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);
}

TTabellaDatiClimaticiForm::~TTabellaDatiClimaticiForm()
{
    // Members are destroyed after this body, so the link is cut while both the municipality table
    // and its master still exist.
    db::restoreOnExit([&] { DBISAMTableDATICOMUNI.clearMaster(); });
}

QWidget *TTabellaDatiClimaticiForm::costruisciProvince()
{
    const TestaParte t = CostruisciTesta(this, QStringLiteral(" Dati climatici provinciali"), QStringLiteral(" Provincia:"),
                                         "cxLookupComboBox1", "ButtonOPERAZIONIPROVINCE");
    QWidget *parte = t.parte;
    QVBoxLayout *v = t.v;
    cxLookupComboBox1 = t.picker;
    ButtonOPERAZIONIPROVINCE = t.operazioni;
    auto *g = new QGridLayout;
    ui::DataSource *s = &wwDataSourceDATIPROVINCE;
    CampiLocalita(parte, g, s, "PROVINCIA", QStringLiteral(" Provincia: "));
    Campo(parte, g, 2, 4, QStringLiteral(" Temperatura max estiva: "), s, "TEMPERATURAMAXESTIVA");
    ui::DbComboBox *gradiente = Scelta(parte, g, 4, 2, QStringLiteral(" Zona Geografica: "), s, "GRADIENTEVERTICALE");
    // Each choice pairs the value of the gradient with its description, so the field holds the
    // value while the user reads the text.
    for (const GradienteVerticale &r : kGradientiVerticali)
        gradiente->addItem(r.valore, QString::fromUtf8(r.descrizione));
    ui::DbComboBox *fascia = Scelta(parte, g, 4, 4, QStringLiteral(" Fascia Solare: "), s, "FASCIASOLARE");
    for (int f = 1; f <= 5; ++f)
        fascia->addItem(f, QStringLiteral("Fascia %1").arg(f));
    v->addLayout(g);

    auto *mesi = new QGroupBox(QStringLiteral(" Medie mensili: "), parte);
    auto *gm = new QGridLayout(mesi);
    cxComboBoxSCEGLIDATIMENSILI = new QComboBox(mesi);
    cxComboBoxSCEGLIDATIMENSILI->setObjectName(QStringLiteral("cxComboBoxSCEGLIDATIMENSILI"));
    cxComboBoxSCEGLIDATIMENSILI->setToolTip(QStringLiteral("Seleziona i dati mensili da visualizzare"));
    for (const Serie &r : kSerie)
        cxComboBoxSCEGLIDATIMENSILI->addItem(QString::fromUtf8(r.voce));
    gm->addWidget(cxComboBoxSCEGLIDATIMENSILI, 0, 0, 1, 12);
    // These editors start without a field, since the series picker decides what they show. They
    // are kept in mensili in month order, and the binding code relies on there being exactly
    // twelve.
    for (int m = 0; m < 12; ++m) {
        gm->addWidget(new QLabel(NomeMese(m + 1).left(3), mesi), 1, m);
        auto *e = new ui::DbLineEdit(mesi);
        // Named by the month alone, because the field behind the editor changes with the chosen
        // series.
        e->setObjectName(QStringLiteral("cxDBTextEdit") + QLatin1String(kMesi[m]));
        e->setFixedWidth(60);
        gm->addWidget(e, 2, m);
        mensili << e;
    }
    v->addWidget(mesi);

    menuProvince = new QMenu(this);
    menuProvince->addAction(QStringLiteral("Nuova"), QKeySequence(QStringLiteral("Ctrl+Ins")), this,
                            &TTabellaDatiClimaticiForm::NuovaProvincia);
    menuProvince->addAction(QStringLiteral("Duplica"), QKeySequence(Qt::Key_F7), this,
                            &TTabellaDatiClimaticiForm::DuplicaProvincia);
    menuProvince->addAction(QStringLiteral("Rinomina"), this, &TTabellaDatiClimaticiForm::RinominaProvincia);
    menuProvince->addAction(QStringLiteral("Elimina"), QKeySequence(QStringLiteral("Ctrl+Del")), this,
                            &TTabellaDatiClimaticiForm::EliminaProvincia);
    connect(ButtonOPERAZIONIPROVINCE, &QPushButton::clicked, this, [this] {
        // The button's height as the vertical offset opens the menu just under its lower left
        // corner.
        menuProvince->popup(ButtonOPERAZIONIPROVINCE->mapToGlobal(QPoint(0, ButtonOPERAZIONIPROVINCE->height())));
    });
    connect(cxLookupComboBox1, &QComboBox::currentTextChanged, this, [this] {
        if (sospesiProvince_ == 0)
            cxLookupComboBox1PropertiesChange();
    });
    // Connected only after the picker is filled: the first addItem already changes the current
    // index, and the handler would then run before the twelve editors exist.
    connect(cxComboBoxSCEGLIDATIMENSILI, &QComboBox::currentIndexChanged, this,
            &TTabellaDatiClimaticiForm::cxComboBoxSCEGLIDATIMENSILIPropertiesChange);
    return parte;
}

QWidget *TTabellaDatiClimaticiForm::costruisciComuni()
{
    const TestaParte t =
        CostruisciTesta(this, QStringLiteral(" Dati climatici comunali della provincia selezionata"),
                        QStringLiteral(" Comune:"), "cxLookupComboBoxCOMUNE", "ButtonOPERAZIONICOMUNI");
    QWidget *parte = t.parte;
    QVBoxLayout *v = t.v;
    titoloComuni = t.titolo;
    cxLookupComboBoxCOMUNE = t.picker;
    ButtonOPERAZIONICOMUNI = t.operazioni;
    auto *g = new QGridLayout;
    ui::DataSource *s = &wwDataSourceDATICOMUNI;
    CampiLocalita(parte, g, s, "COMUNE", QStringLiteral(" Comune: "));
    // SIGLA ties a municipality to its province, so it is not typed here; CambiaProvincia changes
    // it and takes care of the list. The search starts from this half because the province half
    // has an editor with the same object name.
    parte->findChild<ui::DbLineEdit *>(QStringLiteral("cxDBTextEditSIGLA"))->link().setReadOnly(true);
    // The list comes from the second province cursor, and the field takes the SIGLA of the chosen
    // province while its name is displayed. The cursor being edited in the upper half is not
    // needed for it.
    Scelta(parte, g, 4, 2, QStringLiteral(" Provincia di riferimento 1: "), s, "PROVINCIARIF1")
        ->setLookup(&wwDataSourcePROVINCERIF, QStringLiteral("SIGLA"), QStringLiteral("PROVINCIA"));
    Scelta(parte, g, 4, 4, QStringLiteral(" Provincia di riferimento 2: "), s, "PROVINCIARIF2")
        ->setLookup(&wwDataSourcePROVINCERIF, QStringLiteral("SIGLA"), QStringLiteral("PROVINCIA"));
    v->addLayout(g);

    auto *pressioni = new QGroupBox(QStringLiteral(" Pressione relativa (Pa): "), parte);
    auto *gp = new QGridLayout(pressioni);
    for (int m = 0; m < 12; ++m) {
        gp->addWidget(new QLabel(NomeMese(m + 1).left(3), pressioni), 0, m);
        auto *e = new ui::DbLineEdit(pressioni);
        // Municipalities have only the pressure series here, so each editor is bound once, to
        // PRESSIONEGEN, PRESSIONEFEB and so on, unlike the province's monthly editors.
        const QString campo = QStringLiteral("PRESSIONE") + QLatin1String(kMesi[m]);
        e->setObjectName(QStringLiteral("cxDBTextEdit") + campo);
        e->setFixedWidth(60);
        e->bind(s, campo);
        gp->addWidget(e, 1, m);
    }
    v->addWidget(pressioni);

    menuComuni = new QMenu(this);
    menuComuni->addAction(QStringLiteral("Nuovo"), QKeySequence(QStringLiteral("Ctrl+Ins")), this,
                          &TTabellaDatiClimaticiForm::NuovoComune);
    menuComuni->addAction(QStringLiteral("Duplica"), QKeySequence(Qt::Key_F7), this,
                          &TTabellaDatiClimaticiForm::DuplicaComune);
    menuComuni->addAction(QStringLiteral("Rinomina"), this, &TTabellaDatiClimaticiForm::RinominaComune);
    menuComuni->addAction(QStringLiteral("Cambia Provincia"), this, &TTabellaDatiClimaticiForm::CambiaProvincia);
    menuComuni->addAction(QStringLiteral("Elimina"), QKeySequence(QStringLiteral("Ctrl+Del")), this,
                          &TTabellaDatiClimaticiForm::EliminaComune);
    connect(ButtonOPERAZIONICOMUNI, &QPushButton::clicked, this, [this] {
        menuComuni->popup(ButtonOPERAZIONICOMUNI->mapToGlobal(QPoint(0, ButtonOPERAZIONICOMUNI->height())));
    });
    connect(cxLookupComboBoxCOMUNE, &QComboBox::currentTextChanged, this, [this] {
        if (sospesiComuni_ == 0)
            cxLookupComboBoxCOMUNEPropertiesChange();
    });
    return parte;
}

void TTabellaDatiClimaticiForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window appears again, for example after being minimized;
    // the tables must be opened and the page chosen just once.
    if (!mostrato_) {
        mostrato_ = true;
        FormShow();
    }
}

void TTabellaDatiClimaticiForm::FormShow()
{
    ui::Hourglass clessidra;
    AttaccaGestoriEditor(this);
    const auto archivi = db::Database::openFolder(os::sharedArchivesFolder());
    // Two cursors on the same table: one follows the province being edited, the other is free to
    // run through all rows for the picker and the lookups.
    for (db::Table *t : {&DBISAMTableDATIPROVINCE, &DBISAMTablePROVINCERIF})
        if (!t->active()) {
            t->setDatabase(archivi);
            t->setTableName(kProvince);
            t->open();
            ImpostaTestoNumeroCampi(*t);
        }
    if (!DBISAMTableDATICOMUNI.active()) {
        DBISAMTableDATICOMUNI.setDatabase(archivi);
        DBISAMTableDATICOMUNI.setTableName(kComuni);
        // Linked before opening, and after the province table is open, so the municipality cursor
        // shows just the rows with the current province's SIGLA from the start.
        DBISAMTableDATICOMUNI.setMaster(&DBISAMTableDATIPROVINCE, QStringLiteral("SIGLA"), QStringLiteral("SIGLA"));
        DBISAMTableDATICOMUNI.open();
        ImpostaTestoNumeroCampi(DBISAMTableDATICOMUNI);
    }
    mostraProvinciaCorrente();
    cxComboBoxSCEGLIDATIMENSILI->setCurrentIndex(0);
    // The picker already stands at index 0 after being filled, so the line above sends no change
    // signal; without this direct call the monthly editors would stay unbound.
    cxComboBoxSCEGLIDATIMENSILIPropertiesChange();
    PanelStazioni->Apri(archivi);
    // the shipped archive has no station: what the certifier has to enter comes first
    if (PanelStazioni->isEnabled() && PanelStazioni->Vuoto())
        PageControl->setCurrentWidget(PanelStazioni);
}

void TTabellaDatiClimaticiForm::riempiProvince()
{
    // Clearing the picker and adding its first item both change its text. Unguarded, that would
    // run the change handler and move the province cursor while the list is still being built.
    SospendiPicker s(sospesiProvince_);
    cxLookupComboBox1->clear();
    // New, renamed or deleted provinces were posted through the other cursor, so this one is
    // refreshed before it is read.
    DBISAMTablePROVINCERIF.refresh();
    for (DBISAMTablePROVINCERIF.first(); !DBISAMTablePROVINCERIF.eof(); DBISAMTablePROVINCERIF.next())
        cxLookupComboBox1->addItem(DBISAMTablePROVINCERIF.field("PROVINCIA").asString(),
                                   DBISAMTablePROVINCERIF.field("SIGLA").asString());
}

void TTabellaDatiClimaticiForm::riempiComuni()
{
    SospendiPicker s(sospesiComuni_);
    cxLookupComboBoxCOMUNE->clear();
    db::Table &c = DBISAMTableDATICOMUNI;
    // The loop below runs on the very cursor the editors show, because only that one is narrowed
    // to the current province. Its row is therefore remembered by key and found again afterwards;
    // 0 means there was no row.
    const qint64 corrente = c.isEmpty() ? 0 : c.field("IDUNICO").asInteger();
    for (c.first(); !c.eof(); c.next())
        cxLookupComboBoxCOMUNE->addItem(c.field("COMUNE").asString(), c.field("IDUNICO").asInteger());
    if (corrente != 0)
        c.locate(QStringLiteral("IDUNICO"), corrente);
    else
        c.first();
}

// Brings the whole page in line with the province cursor, in order: the picker's list, its
// selection, the municipalities, the title. It is called after each change of province or of its
// data.
void TTabellaDatiClimaticiForm::mostraProvinciaCorrente()
{
    riempiProvince();
    {
        SospendiPicker s(sospesiProvince_);
        db::Table &p = DBISAMTableDATIPROVINCE;
        // The comparison ignores case. With no province at all, -1 leaves the picker without a
        // selection.
        cxLookupComboBox1->setCurrentIndex(
            p.isEmpty() ? -1 : cxLookupComboBox1->findText(p.field("PROVINCIA").asString(), Qt::MatchFixedString));
    }
    // Another province starts at its first municipality; mostraComuneCorrente then takes that row
    // as the current one.
    DBISAMTableDATICOMUNI.first();
    mostraComuneCorrente();
    titoloComuni->setText(DBISAMTableDATIPROVINCE.isEmpty()
                              ? QStringLiteral(" Dati climatici comunali della provincia selezionata")
                              : QStringLiteral("  Dati climatici comunali della provincia di ") +
                                    DBISAMTableDATIPROVINCE.field("PROVINCIA").asString());
}

void TTabellaDatiClimaticiForm::mostraComuneCorrente()
{
    riempiComuni();
    // The guard inside riempiComuni ended with that call, so selecting the item needs one of its
    // own.
    SospendiPicker s(sospesiComuni_);
    db::Table &c = DBISAMTableDATICOMUNI;
    // Found by IDUNICO, kept as the item's data, so municipalities of the same name are told
    // apart.
    cxLookupComboBoxCOMUNE->setCurrentIndex(
        c.isEmpty() ? -1 : cxLookupComboBoxCOMUNE->findData(c.field("IDUNICO").asInteger()));
}

void TTabellaDatiClimaticiForm::cxLookupComboBox1PropertiesChange()
{
    // Posted before the cursor moves, so that typed values end up in the province they were typed
    // for. A database error leaves here as an exception, before any move.
    PostaSeInModifica(DBISAMTableDATIPROVINCE);
    if (!DBISAMTableDATIPROVINCE.locate(QStringLiteral("PROVINCIA"), cxLookupComboBox1->currentText()))
        return;
    mostraProvinciaCorrente();
}

void TTabellaDatiClimaticiForm::cxComboBoxSCEGLIDATIMENSILIPropertiesChange()
{
    // An unselected picker reports -1, which counts as the first series.
    const int i = std::max(0, cxComboBoxSCEGLIDATIMENSILI->currentIndex());
    prefisso_ = QLatin1String(kSerie[i].prefisso);
    // Index 1 gives the prefix PRESSIONE, so the first editor is bound to PRESSIONEGEN and the
    // last to PRESSIONEDIC.
    for (int m = 0; m < 12; ++m)
        mensili[m]->bind(&wwDataSourceDATIPROVINCE, prefisso_ + QLatin1String(kMesi[m]));
}

void TTabellaDatiClimaticiForm::cxLookupComboBoxCOMUNEPropertiesChange()
{
    PostaSeInModifica(DBISAMTableDATICOMUNI);
    // The list itself has not changed, so moving the cursor is enough and the pickers are not
    // rebuilt.
    DBISAMTableDATICOMUNI.locate(QStringLiteral("IDUNICO"), cxLookupComboBoxCOMUNE->currentData());
}

// --- provinces ---

void TTabellaDatiClimaticiForm::NuovaProvincia()
{
    QString nome = QStringLiteral("NUOVA PROVINCIA");
    // The dialog takes the proposed name and writes the answer back into the same variable; on
    // cancel nothing has been touched yet.
    if (!ChiediTesto(QStringLiteral(" Nuova Provincia"), QStringLiteral("Digitare il nome della nuova provincia: "), nome))
        return;
    db::Table &p = DBISAMTableDATIPROVINCE;
    // Unposted changes to the current province are saved before append leaves its row.
    PostaSeInModifica(p);
    p.append();
    p.field("SIGLA").setString(QStringLiteral("--"));
    p.field("PROVINCIA").setString(nome.toUpper());
    p.post();
    mostraProvinciaCorrente();
}

void TTabellaDatiClimaticiForm::DuplicaProvincia()
{
    db::Table &p = DBISAMTableDATIPROVINCE;
    if (p.isEmpty())
        return;
    ui::Hourglass clessidra;
    // The source row is read below through a second cursor, so edits still pending in this one are
    // posted first and become part of the copy.
    PostaSeInModifica(p);
    // Appending moves the main cursor off the original, so the values have to come from a cursor
    // that stays on it.
    db::Table origine(p.database(), kProvince);
    origine.open();
    // IDUNICO is part of the search, so the exact row is found even when a name and code occur
    // more than once.
    if (!origine.locate(QStringLiteral("PROVINCIA;SIGLA;IDUNICO"),
                        {p.field("PROVINCIA").value(), p.field("SIGLA").value(), p.field("IDUNICO").value()}))
        return;
    CopiaCampiRecord(origine, p, true);
    // CopiaCampiRecord has already posted the copy with the original's name and code; the cursor
    // stands on the new row, which is opened again to change both.
    p.edit();
    p.field("PROVINCIA").setString(origine.field("PROVINCIA").asString() + QStringLiteral(" (copia)"));
    // Municipalities follow SIGLA, so a copy that kept the original's code would show the
    // original's municipalities as its own.
    p.field("SIGLA").setString(QStringLiteral("--"));
    p.post();
    mostraProvinciaCorrente();
}

void TTabellaDatiClimaticiForm::RinominaProvincia()
{
    db::Table &p = DBISAMTableDATIPROVINCE;
    if (p.isEmpty())
        return;
    QString nome = p.field("PROVINCIA").asString();
    if (!ChiediTesto(QStringLiteral(" Rinomina Provincia"), QStringLiteral("Digitare il nuovo nome della provincia: "),
                     nome))
        return;
    // When the user is already editing this row, those changes are kept and posted together with
    // the new name.
    if (!p.editing())
        p.edit();
    p.field("PROVINCIA").setString(nome.toUpper());
    p.post();
    mostraProvinciaCorrente();
}

void TTabellaDatiClimaticiForm::EliminaProvincia()
{
    db::Table &p = DBISAMTableDATIPROVINCE;
    if (p.isEmpty())
        return;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare la provincia di ") + p.field("PROVINCIA").asString() +
                                     QStringLiteral(" e tutti i comuni ad essa collegata?"),
                                 QStringLiteral("CANCEL")))
        return;
    ui::Hourglass clessidra;
    // Changes not yet posted belong to a row about to disappear, so they are dropped instead of
    // saved.
    if (p.editing())
        p.cancel();
    {
        // The municipalities and their province go in one transaction, so the deletions become
        // final together at the commit.
        db::Database::Transaction t(*p.database());
        db::Table &c = DBISAMTableDATICOMUNI;
        c.first();
        // The master link shows just this province's municipalities, and each removal shortens
        // that list until it is empty. This must come before removing the province: its cursor
        // would then move to another row and the list would hold that province's municipalities.
        while (!c.isEmpty())
            c.remove();
        p.remove();
        t.commit();
    }
    mostraProvinciaCorrente();
}

// --- municipalities ---

void TTabellaDatiClimaticiForm::NuovoComune()
{
    db::Table &p = DBISAMTableDATIPROVINCE;
    // Without a province there is no SIGLA to give the new municipality.
    if (p.isEmpty())
        return;
    QString nome = QStringLiteral("NUOVO COMUNE");
    if (!ChiediTesto(QStringLiteral(" Nuovo Comune"), QStringLiteral("Digitare il nome del nuovo comune: "), nome))
        return;
    db::Table &c = DBISAMTableDATICOMUNI;
    PostaSeInModifica(c);
    c.append();
    // This puts the row under the current province; with another code it would drop out of the
    // linked list as soon as it is posted.
    c.field("SIGLA").setString(p.field("SIGLA").asString());
    c.field("COMUNE").setString(nome.toUpper());
    c.post();
    mostraComuneCorrente();
}

void TTabellaDatiClimaticiForm::DuplicaComune()
{
    db::Table &c = DBISAMTableDATICOMUNI;
    if (c.isEmpty())
        return;
    ui::Hourglass clessidra;
    PostaSeInModifica(c);
    // This cursor has no master link and stays on the original while the linked one appends the
    // copy.
    db::Table origine(c.database(), kComuni);
    origine.open();
    if (!origine.locate(QStringLiteral("COMUNE;IDUNICO"), {c.field("COMUNE").value(), c.field("IDUNICO").value()}))
        return;
    // SIGLA is copied along with the rest, so the duplicate stays in the same province and only
    // its name needs changing.
    CopiaCampiRecord(origine, c, true);
    c.edit();
    c.field("COMUNE").setString(origine.field("COMUNE").asString() + QStringLiteral(" (copia)"));
    c.post();
    mostraComuneCorrente();
}

void TTabellaDatiClimaticiForm::RinominaComune()
{
    db::Table &c = DBISAMTableDATICOMUNI;
    if (c.isEmpty())
        return;
    QString nome = c.field("COMUNE").asString();
    if (!ChiediTesto(QStringLiteral(" Rinomina Comune"), QStringLiteral("Digitare il nuovo nome del comune: "), nome))
        return;
    // As with provinces, an edit already under way is continued, not restarted, and saved with the
    // name.
    if (!c.editing())
        c.edit();
    c.field("COMUNE").setString(nome.toUpper());
    c.post();
    mostraComuneCorrente();
}

void TTabellaDatiClimaticiForm::CambiaProvincia()
{
    db::Table &c = DBISAMTableDATICOMUNI;
    if (c.isEmpty())
        return;
    QString sigla = c.field("SIGLA").asString();
    if (!ChiediTesto(QStringLiteral("Cambia provincia"),
                     QStringLiteral("Digitare la sigla della nuova provincia di appartenenza:"), sigla))
        return;
    // Typing " mi " gives "MI". An empty answer or the code the row already has ends here with
    // nothing changed.
    sigla = sigla.trimmed().toUpper();
    if (sigla.isEmpty() || sigla == c.field("SIGLA").asString())
        return;
    PostaSeInModifica(c);
    const qint64 questo = c.field("IDUNICO").asInteger();
    c.next();
    // The neighbour is noted now because the row leaves the linked list once its code changes.
    // Moving 12 out of 11, 12, 13 remembers 13; moving 13 finds the end and remembers 0.
    const qint64 successivo = c.eof() ? 0 : c.field("IDUNICO").asInteger();
    // Looking for the neighbour moved the cursor, so it goes back to the row that is to change.
    c.locate(QStringLiteral("IDUNICO"), questo);
    c.edit();
    c.field("SIGLA").setString(sigla);
    c.post();  // it leaves this province's list
    // Puts the user on the municipality that followed. After the last one there is none, and the
    // cursor stays where the post left it.
    if (successivo != 0)
        c.locate(QStringLiteral("IDUNICO"), successivo);
    mostraComuneCorrente();
}

void TTabellaDatiClimaticiForm::EliminaComune()
{
    db::Table &c = DBISAMTableDATICOMUNI;
    if (c.isEmpty())
        return;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare il comune di ") + c.field("COMUNE").asString() +
                                     QStringLiteral("?"),
                                 QStringLiteral("CANCEL")))
        return;
    // A pending edit is given up before the removal, since its row is going anyway.
    if (c.editing())
        c.cancel();
    c.remove();
    mostraComuneCorrente();
}

// Closing happens only after the provinces, the municipalities and the stations page have all
// posted. A database error on the first two is shown to the user and the window stays open, so the
// value can be corrected.
void TTabellaDatiClimaticiForm::done(int result)
{
    try {
        if (DBISAMTableDATIPROVINCE.active())
            PostaSeInModifica(DBISAMTableDATIPROVINCE);
        if (DBISAMTableDATICOMUNI.active())
            PostaSeInModifica(DBISAMTableDATICOMUNI);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
        return;  // the typed values stay in the window
    }
    // The stations page answers for its own edits; when it returns false the window stays open as
    // well.
    if (!PanelStazioni->Posta())
        return;
    QDialog::done(result);
}

void ApriTabellaDatiClimatici(QWidget *parent)
{
    TTabellaDatiClimaticiForm f(parent);
    // Runs modally, and the result is not used: by the time exec returns, done has already posted
    // the edits.
    f.exec();
}
