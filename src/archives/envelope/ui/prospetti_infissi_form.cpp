/*
 * Three modal pickers show a shared reference table each and hand the caller a row of it. A form
 * is built with its table closed; the first showEvent opens the table and goes to the row whose
 * key the caller supplied beforehand, and Scegli takes whatever row is current. The frame and
 * glazing forms leave key and transmittance in their own fields, which ApriProspettoTrasmittanza
 * copies out after exec, while the curtain form writes straight into the caller's table. In the
 * glazing form the four lists move the table's current row, and the bound edit shows its
 * transmittance.
 */
#include "archives/envelope/ui/prospetti_infissi_form.h"

#include "archives/envelope/ui/griglie_archivio.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

// A read-only grid of "Descrizione" and "Valore" over one reference table.
ui::DbGrid *GrigliaProspetto(QWidget *genitore, ui::DataSource *sorgente, const char *valore, const QString &tabella)
{
    auto *g = new ui::DbGrid(genitore);
    g->setSource(sorgente);
    // `valore` names the field of the second column: TRASMITTANZA for the frames, VALORE for the
    // curtains.
    for (const auto &[campo, caption, larghezza] : {std::tuple{"DESCRIZIONE", "Descrizione", 460}, std::tuple{valore, "Valore", 80}}) {
        ui::Column c;
        c.field = QLatin1String(campo);
        c.caption = QString::fromUtf8(caption);
        c.width = larghezza;
        c.editable = false;
        g->addColumn(c);
    }
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    ImpostaGrigliaArchivio(g);
    g->setEmptyText(QStringLiteral("La tabella %1 degli archivi condivisi non ha righe: compilarla con i valori della norma")
                        .arg(tabella));
    return g;
}

// "OK" (or "Ok") and "Chiudi" at the right of the bottom row.
void PulsantiProspetto(QDialog *d, QVBoxLayout *layout, QPushButton *&ok, QPushButton *&chiudi, const QString &testoOk)
{
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    // Both pointers are references to the form's members, so a constructor must call this before
    // it connects ButtonOK; only the closing button gets its action here.
    ok = new QPushButton(testoOk, d);
    chiudi = new QPushButton(QStringLiteral("Chiudi"), d);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    chiudi->setObjectName(QStringLiteral("ButtonCHIUDI"));
    for (QPushButton *b : {ok, chiudi}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        basso->addWidget(b);
    }
    layout->addLayout(basso);
    QObject::connect(chiudi, &QPushButton::clicked, d, &QDialog::reject);
}

// Opens the shared archive table; a missing one is said, and the dialog shows nothing.
bool ApriProspetto(db::Table &t, const QString &nome)
{
    // A false return tells showEvent to stop before it looks for a row in a table that did not
    // open.
    try {
        ApriTabellaArchivio(t, nome);
    } catch (const ErroreCalcolo &e) {
        MostraMessaggioErrore(e.messaggio());
        return false;
    }
    ImpostaTestoNumeroCampi(t);
    return true;
}

// The transmittance of the current row of a frame or glazing table, and its key: the pick.
template <class Form>
void ScegliTrasmittanzaProspetto(Form &f, db::Table &t)
{
    if (!t.active() || t.isEmpty())
        return;
    f.nResult = t.field(QStringLiteral("TRASMITTANZA")).asDouble();
    f.nIdProspetto = t.field(QStringLiteral("IDUNICO")).asInteger();
    // lScelto is what the caller tests, since a transmittance of 0 or an unchanged key can't tell
    // a pick from a refusal.
    f.lScelto = true;
    f.accept();
}

// The frame or glazing picker opened on the row of `chiave`: the key of the row left current,
// the value only when picked.
template <class Form>
bool ApriProspettoTrasmittanza(qint64 &chiave, double &valore, QWidget *parent)
{
    Form f(parent);
    // Must precede exec(): the first showEvent reads it to find the starting row.
    f.nIdProspetto = chiave;
    f.exec();
    // Only Scegli changes nIdProspetto, so after a refusal this gives the caller's own key back: 7
    // in, 7 out, with `valore` untouched.
    chiave = f.nIdProspetto;
    if (f.lScelto)
        valore = f.nResult;
    return f.lScelto;
}

} // namespace

// --- frames ---

TTabellaUFProspettoC2Form::TTabellaUFProspettoC2Form(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TabellaUFProspettoC2Form"));
    setWindowTitle(QStringLiteral("Trasmittanza termica di telai per componenti finestrati (Prospetto C.2)"));
    resize(640, 420);
    dsPROSPETTOC2 = new ui::DataSource(&DBISAMTablePROSPETTOC2, this);
    auto *layout = new QVBoxLayout(this);
    cxGridPROSPETTOC2 = GrigliaProspetto(this, dsPROSPETTOC2, "TRASMITTANZA", QStringLiteral("PROSPETTOC2"));
    cxGridPROSPETTOC2->setObjectName(QStringLiteral("cxGridPROSPETTOC2"));
    layout->addWidget(cxGridPROSPETTOC2, 1);
    PulsantiProspetto(this, layout, ButtonOK, ButtonCHIUDI, QStringLiteral("OK"));
    connect(ButtonOK, &QPushButton::clicked, this, &TTabellaUFProspettoC2Form::Scegli);
    connect(cxGridPROSPETTOC2, &QAbstractItemView::doubleClicked, this, &TTabellaUFProspettoC2Form::Scegli);
}

// The table is a member and dies before QDialog deletes its child widgets, so the grid must let go
// of it first.
TTabellaUFProspettoC2Form::~TTabellaUFProspettoC2Form() { cxGridPROSPETTOC2->setSource(nullptr); }

void TTabellaUFProspettoC2Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event at every showing; the table is opened and placed just once.
    if (mostrata_)
        return;
    mostrata_ = true;
    if (!ApriProspetto(DBISAMTablePROSPETTOC2, QStringLiteral("PROSPETTOC2")))
        return;
    RotellaGriglia(cxGridPROSPETTOC2);
    // A key of 0 or less means no previous choice; a key the table does not hold falls back to the
    // first row.
    if (nIdProspetto > 0 && !DBISAMTablePROSPETTOC2.locate(QStringLiteral("IDUNICO"), nIdProspetto))
        DBISAMTablePROSPETTOC2.first();
    SelezionaSoloRigaCorrente(cxGridPROSPETTOC2);
}

void TTabellaUFProspettoC2Form::Scegli() { ScegliTrasmittanzaProspetto(*this, DBISAMTablePROSPETTOC2); }

bool ApriTabellaUFProspettoC2(qint64 &chiave, double &valore, QWidget *parent)
{
    return ApriProspettoTrasmittanza<TTabellaUFProspettoC2Form>(chiave, valore, parent);
}

// --- glazing ---

TPrelevaUGPROSPETTOC1Form::TPrelevaUGPROSPETTOC1Form(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrelevaUGPROSPETTOC1Form"));
    setWindowTitle(QStringLiteral("UNI/TS 11300-1 Prospetto C.1 - U vetrate"));
    resize(520, 300);
    dsPROSPETTOC1UG = new ui::DataSource(&DBISAMTablePROSPETTOC1UG, this);
    auto *layout = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    const auto lista = [this, g](const char *caption, const char *nome, std::initializer_list<const char *> voci) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        // The item data is the code stored in the table, counted from 1 in list order, so
        // reordering the entries would change what gets looked up.
        int codice = 1;
        for (const char *v : voci)
            c->addItem(QString::fromUtf8(v), codice++);
        // Adding the first entry selects it, so the choice is cleared here; connecting comes
        // after, because CambiaScelta reads all four list pointers and they are not all set while
        // the lists are being built.
        c->setCurrentIndex(-1);
        c->setMinimumWidth(240);
        // A new QGridLayout already counts one row, so the first list goes to row 1, the fourth to
        // row 4 and the transmittance to row 5.
        const int r = g->rowCount();
        g->addWidget(new QLabel(QString::fromUtf8(caption), this), r, 0);
        g->addWidget(c, r, 1, 1, 3);
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!cambiando_)
                CambiaScelta();
        });
        return c;
    };
    cxComboBoxTIPO = lista(" Tipo componente finestrato:", "cxComboBoxTIPO", {"Vetrata doppia", "Vetrata tripla"});
    cxComboBoxEMISSIVITA = lista(" Emissività della superficie:", "cxComboBoxEMISSIVITA",
                                 {"Superficie non trattata", "Emissività <=0,20", "Emissività <=0,15", "Emissività <=0,10",
                                  "Emissività <=0,05"});
    cxComboBoxSPESSORE = lista(" Spessore dell'intercapedine: ", "cxComboBoxSPESSORE", {"6", "8", "12", "16", "20"});
    cxComboBoxGAS = lista(" Tipo di gas nell'intercapedine: ", "cxComboBoxGAS", {"Aria", "Argon", "Krypton", "SF6", "Xenon"});
    cxDBTextEditTRASMITTANZA = new ui::DbLineEdit(this);
    cxDBTextEditTRASMITTANZA->setObjectName(QStringLiteral("cxDBTextEditTRASMITTANZA"));
    cxDBTextEditTRASMITTANZA->bind(dsPROSPETTOC1UG, QStringLiteral("TRASMITTANZA"));
    ImpostaSolaLettura(cxDBTextEditTRASMITTANZA, true);
    cxDBTextEditTRASMITTANZA->setFocusPolicy(Qt::NoFocus);
    cxDBTextEditTRASMITTANZA->setFixedWidth(90);
    cxDBTextEditTRASMITTANZA->setAlignment(Qt::AlignRight);
    const int r = g->rowCount();
    g->addWidget(new QLabel(QStringLiteral(" Trasmittanza vetri: "), this), r, 0);
    g->addWidget(new QLabel(QStringLiteral("Ug"), this), r, 1, Qt::AlignRight);
    g->addWidget(cxDBTextEditTRASMITTANZA, r, 2);
    g->addWidget(new QLabel(QStringLiteral("W/m ² K"), this), r, 3);
    g->setColumnStretch(3, 1);
    layout->addLayout(g);
    layout->addWidget(new QLabel(QStringLiteral("NB: da prospetto lo spessore del vetro è di 4 mm"), this));
    layout->addStretch();
    PulsantiProspetto(this, layout, ButtonOK, ButtonCHIUDI, QStringLiteral("OK"));
    connect(ButtonOK, &QPushButton::clicked, this, &TPrelevaUGPROSPETTOC1Form::Scegli);
}

// The edit, a child deleted after the member table, is detached from it first.
TPrelevaUGPROSPETTOC1Form::~TPrelevaUGPROSPETTOC1Form() { cxDBTextEditTRASMITTANZA->link().unbind(); }

void TPrelevaUGPROSPETTOC1Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mostrata_)
        return;
    mostrata_ = true;
    AttaccaGestoriEditor(this);
    db::Table &t = DBISAMTablePROSPETTOC1UG;
    if (!ApriProspetto(t, QStringLiteral("PROSPETTOC1UG")))
        return;
    if (t.isEmpty())
        cxDBTextEditTRASMITTANZA->setPlaceholderText(QStringLiteral("PROSPETTOC1UG vuota"));
    if (nIdProspetto > 0 && t.locate(QStringLiteral("IDUNICO"), nIdProspetto)) {
        // Codes count from 1 and list positions from 0: code 3 gives position 2.
        const auto posizione = [&t](const char *campo) { return int(t.field(QLatin1String(campo)).asInteger()) - 1; };
        // All four are read before any list is set, since a list change runs CambiaScelta, which
        // can move the table to another row.
        const int tipo = posizione("TIPO"), emissivita = posizione("EMISSIVITA"), spessore = posizione("SPESSORE"),
                  gas = posizione("GASINTERCAPEDINE");
        // the kind first: it decides how many thicknesses the list offers
        cxComboBoxTIPO->setCurrentIndex(tipo);
        cxComboBoxEMISSIVITA->setCurrentIndex(emissivita);
        cxComboBoxSPESSORE->setCurrentIndex(spessore);
        cxComboBoxGAS->setCurrentIndex(gas);
    }
}

void TPrelevaUGPROSPETTOC1Form::CambiaScelta()
{
    // Editing the entries can shift the list's own current index; the flag keeps that from calling
    // back in here.
    cambiando_ = true;
    QComboBox *spessori = cxComboBoxSPESSORE;
    // A triple kind offers three thicknesses, 6, 8 and 12; the count test makes the step run only
    // when the entries don't yet fit the kind. The last entry goes first, because removing
    // position 3 before it would shift 20 into that place.
    if (cxComboBoxTIPO->currentIndex() == 1 && spessori->count() == 5) {
        spessori->removeItem(4);
        spessori->removeItem(3);
    } else if (cxComboBoxTIPO->currentIndex() == 0 && spessori->count() == 3) {
        // The codes 4 and 5 are those the constructor gave these entries, so the lookup works the
        // same after a switch to triple and back.
        spessori->addItem(QStringLiteral("16"), 4);
        spessori->addItem(QStringLiteral("20"), 5);
    }
    cambiando_ = false;
    db::Table &t = DBISAMTablePROSPETTOC1UG;
    const QList<QComboBox *> liste{cxComboBoxTIPO, cxComboBoxEMISSIVITA, cxComboBoxSPESSORE, cxComboBoxGAS};
    if (!t.active())
        return;
    // The codes follow the order of the field names passed to locate: triple, <=0,10, 8, Krypton
    // gives 2, 4, 2, 3. One list without a choice ends the search.
    QVariantList codici;
    for (QComboBox *c : liste) {
        if (c->currentIndex() < 0)
            return;
        codici << c->currentData();
    }
    // a combination the table lacks leaves the row that was current
    const db::Bookmark corrente = t.bookmark();
    if (!t.locate(QStringLiteral("TIPO;EMISSIVITA;SPESSORE;GASINTERCAPEDINE"), codici))
        t.gotoBookmark(corrente);
}

void TPrelevaUGPROSPETTOC1Form::Scegli() { ScegliTrasmittanzaProspetto(*this, DBISAMTablePROSPETTOC1UG); }

bool ApriPrelevaUGProspettoC1(qint64 &chiave, double &valore, QWidget *parent)
{
    return ApriProspettoTrasmittanza<TPrelevaUGPROSPETTOC1Form>(chiave, valore, parent);
}

// --- curtains ---

TProspettoG5Form::TProspettoG5Form(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ProspettoG5Form"));
    setWindowTitle(QStringLiteral(" Prospetto B.6 UNI/TS 11300-1:2014"));
    resize(640, 420);
    dsPROSPETTOG5 = new ui::DataSource(&DBISAMTablePROSPETTOG5, this);
    auto *layout = new QVBoxLayout(this);
    cxGridPROSPETTOG5 = GrigliaProspetto(this, dsPROSPETTOG5, "VALORE", QStringLiteral("PROSPETTOG5"));
    cxGridPROSPETTOG5->setObjectName(QStringLiteral("cxGridPROSPETTOG5"));
    layout->addWidget(cxGridPROSPETTOG5, 1);
    PulsantiProspetto(this, layout, ButtonOK, ButtonCHIUDI, QStringLiteral("Ok"));
    connect(ButtonOK, &QPushButton::clicked, this, &TProspettoG5Form::Scegli);
}

TProspettoG5Form::~TProspettoG5Form() { cxGridPROSPETTOG5->setSource(nullptr); }

void TProspettoG5Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mostrata_)
        return;
    mostrata_ = true;
    AttaccaGestoriEditor(this);
    RotellaGriglia(cxGridPROSPETTOG5);
    // fTabella must be set before the dialog is shown, since this runs just once and decides
    // whether a choice is possible at all.
    if (!fTabella) {
        ButtonOK->hide();  // shown only: nothing to write into
    } else {
        connect(cxGridPROSPETTOG5, &QAbstractItemView::doubleClicked, this, &TProspettoG5Form::Scegli);
    }
    if (!ApriProspetto(DBISAMTablePROSPETTOG5, QStringLiteral("PROSPETTOG5")))
        return;
    if (fTabella && fTabella->active() && !fTabella->isEmpty()) {
        // The stored key places the cursor on the factor chosen earlier; 0 stands for none, and a
        // key not found goes to the first row.
        const qint64 id = fTabella->field(QStringLiteral("IDFATTORETENDAGGI")).asInteger();
        if (id != 0 && !DBISAMTablePROSPETTOG5.locate(QStringLiteral("IDUNICO"), id))
            DBISAMTablePROSPETTOG5.first();
    }
    SelezionaSoloRigaCorrente(cxGridPROSPETTOG5);
}

void TProspettoG5Form::Scegli()
{
    db::Table &t = DBISAMTablePROSPETTOG5;
    // Choosing needs a current row on both sides; otherwise the dialog stays open and nothing is
    // written.
    if (!fTabella || !fTabella->active() || fTabella->isEmpty() || !t.active() || t.isEmpty())
        return;
    // A row already being edited is left in that state, so its other pending changes are posted
    // together with the factor.
    if (!fTabella->editing())
        fTabella->edit();
    fTabella->field(QStringLiteral("FATTORETENDAGGI")).setValue(t.field(QStringLiteral("VALORE")).value());
    fTabella->field(QStringLiteral("IDFATTORETENDAGGI")).setInteger(t.field(QStringLiteral("IDUNICO")).asInteger());
    fTabella->post();
    accept();
}

void ApriProspettoG5(db::Table *tabella, QWidget *parent)
{
    TProspettoG5Form f(parent);
    f.fTabella = tabella;
    // The exec() result is not needed: a choice is already posted in `tabella` when the dialog
    // closes, and with null there is nothing to choose.
    f.exec();
}
