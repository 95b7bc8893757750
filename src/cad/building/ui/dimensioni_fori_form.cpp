/*
 * Lets the user enter the sizes of a measure's openings in a grid, helped by a stored list of
 * standard sizes. TFinDimensioni::Mostra reads that list, gets the temporary openings, fills the
 * grid and runs the dialog; chiudi then writes list and openings back if OK was accepted, and
 * drops the temporary ones. conferma_ carries the outcome from the buttons to chiudi, and elenco_,
 * set before the grid is filled, decides what the third column holds. TFinInsDimFori is a child
 * dialog that asks for one new size and leaves it in Voce, with Salva set.
 */
#include "cad/building/ui/dimensioni_fori_form.h"

#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/properties/ui/modale.h"
#include "common/number_text.h"
#include "platform/db/error.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cad {

TFinInsDimFori::TFinInsDimFori(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FinInsDimFori"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Dimensioni")));
    Cornice = new QGroupBox(this);
    auto *g = new QGridLayout(Cornice);
    Edit1 = new QLineEdit(Cornice);
    Edit2 = new QLineEdit(Cornice);
    Edit3 = new QLineEdit(Cornice);
    Label3 = new QLabel(AssegnaTesto(QStringLiteral("Spessore:")), Cornice);
    g->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Larghezza:")), Cornice), 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Altezza:")), Cornice), 1, 0);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(Label3, 2, 0);
    g->addWidget(Edit3, 2, 1);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    // OK closes the dialog only when the sizes are valid; Cancel closes it at once and leaves
    // Salva false.
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
    auto *v = new QVBoxLayout(this);
    v->addWidget(Cornice);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(OKBtn);
    pulsanti->addWidget(CancelBtn);
    v->addLayout(pulsanti);
    Forma(false);
}

// Besides the layout this sets the mode: OKBtnClick reads the visibility of Edit3 to know whether
// a thickness is wanted. Call it before showing the dialog.
void TFinInsDimFori::Forma(bool spessore)
{
    Label3->setVisible(spessore);
    Edit3->setVisible(spessore);
    Cornice->setFixedHeight(spessore ? 90 : 65);
    setFixedSize(169, spessore ? 152 : 125);
}

// One dialog object serves many insertions. If Salva and Voce were not cleared, a Cancel after an
// earlier OK would make Button1Click add the old size again.
void TFinInsDimFori::FormShow()
{
    Salva = false;
    Voce.clear();
    for (QLineEdit *e : {Edit1, Edit2, Edit3})
        e->clear();
    Edit1->setFocus();
}

void TFinInsDimFori::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFinInsDimFori::OKBtnClick()
{
    // isHidden tells only whether the field itself was hidden by Forma, while isVisible would also
    // depend on the window being on screen.
    const bool spessore = !Edit3->isHidden();
    const DimensioneInserita d = ValidaDimensione({Edit1->text(), Edit2->text(), Edit3->text()}, spessore);
    if (!d.valida()) {
        MostraInformazione(AssegnaTesto(d.Errore));
        // Campo 0 is the width and 1 the height; any other number leads to the thickness.
        QLineEdit *e = d.Campo == 0 ? Edit1 : d.Campo == 1 ? Edit2 : Edit3;
        e->selectAll();
        e->setFocus();
        return;
    }
    // The fields take the texts returned by the check, which may differ from what was typed.
    Edit1->setText(d.Testi.value(0));
    Edit2->setText(d.Testi.value(1));
    if (spessore)
        Edit3->setText(d.Testi.value(2));
    Voce = d.Voce;
    Salva = true;
    done(kModaleOk);
}

namespace {

// Column 2 has no name here because it holds either the side letter or the thickness, as elenco_
// says.
enum ColonnaForo { kColonnaLarghezzaForo = 0, kColonnaAltezzaForo = 1 };

QString NumeroGrigliaFori(double v)
{
    return FormattaNumeroPunto(v, 2);
}

}  // namespace

TFinDimensioni::TFinDimensioni(const CartelleCAD &cartelle, QWidget *parent) : QDialog(parent), cartelle_(cartelle)
{
    setObjectName(QStringLiteral("FinDimensioni"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Dimensioni")));
    GrigliaFori = new QTableWidget(this);
    GrigliaFori->setObjectName(QStringLiteral("GrigliaFori"));
    GrigliaFori->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrigliaFori->setSelectionMode(QAbstractItemView::SingleSelection);
    GrigliaFori->horizontalHeader()->setStretchLastSection(true);

    auto *predefinite = new QGroupBox(AssegnaTesto(QStringLiteral(" Dimensioni predefinite")), this);
    ListBox1 = new QListWidget(predefinite);
    // Entries sort as text, not as numbers: "100X210" comes before "80X210". An added size can
    // land on any row.
    ListBox1->setSortingEnabled(true);
    // With this policy Qt builds the context menu from the actions added to the list, so no menu
    // code is needed.
    ListBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto voce = [this](const char *testo, auto gestore) {
        auto *a = new QAction(AssegnaTesto(QString::fromUtf8(testo)), ListBox1);
        connect(a, &QAction::triggered, this, gestore);
        ListBox1->addAction(a);
    };
    voce("Aggiungi dimensione predefinita", [this] { Button1Click(); });
    voce("Elimina dimensione predefinita", [this] { Button2Click(); });
    voce("Preleva dimensione", [this] { PrelevaDimensione(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { PrelevaDimensione(); });
    Button1 = new QPushButton(AssegnaTesto(QStringLiteral("Aggiungi dimensione")), predefinite);
    Button2 = new QPushButton(AssegnaTesto(QStringLiteral("Elimina dimensione")), predefinite);
    for (QPushButton *b : {Button1, Button2})
        b->setFlat(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    auto *vp = new QVBoxLayout(predefinite);
    vp->addWidget(ListBox1);
    vp->addWidget(Button1);
    vp->addWidget(Button2);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(AssegnaTesto(QStringLiteral("Annulla")), this);
    // A failed check leaves conferma_ false and the dialog stays open on the cell at fault.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        OKBtnClick();
        if (conferma_)
            done(kModaleOk);
    });
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        CancelBtnClick();
        done(kModaleAnnulla);
    });
    auto *v = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    h->addWidget(GrigliaFori, 3);
    h->addWidget(predefinite, 2);
    v->addLayout(h);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(OKBtn);
    pulsanti->addWidget(CancelBtn);
    v->addLayout(pulsanti);
    // Created once and reused for each new size; the parent deletes it.
    InsDimFori = new TFinInsDimFori(this);
    resize(560, 320);
}

TFinDimensioni::~TFinDimensioni()
{
    // Covers an exit that skips chiudi, such as an exception that Mostra does not catch. After a
    // normal Mostra this is a second call.
    EliminaForiTemp();
}

void TFinDimensioni::riempiGriglia(const std::vector<ForoMisura> &fori)
{
    QStringList colonne{AssegnaTesto(QStringLiteral("Larghezza")), AssegnaTesto(QStringLiteral("Altezza"))};
    if (elenco_.Lettera)
        colonne << AssegnaTesto(QStringLiteral("Lato (I/E)"));
    if (elenco_.Spessore)
        colonne << AssegnaTesto(QStringLiteral("Spessore"));
    // clear also removes the header items, so the labels have to be set again after it; the row
    // and column counts follow the new data.
    GrigliaFori->clear();
    GrigliaFori->setColumnCount(int(colonne.size()));
    GrigliaFori->setHorizontalHeaderLabels(colonne);
    GrigliaFori->setRowCount(int(fori.size()));
    for (int r = 0; r < int(fori.size()); ++r) {
        const ForoMisura &f = fori[std::size_t(r)];
        GrigliaFori->setItem(r, kColonnaLarghezzaForo, new QTableWidgetItem(NumeroGrigliaFori(f.Larghezza)));
        GrigliaFori->setItem(r, kColonnaAltezzaForo, new QTableWidgetItem(NumeroGrigliaFori(f.Altezza)));
        // Side and thickness share column 2, so the grid counts on a list that has at most one of
        // them.
        if (elenco_.Lettera)
            GrigliaFori->setItem(r, 2, new QTableWidgetItem(f.Lettera));
        if (elenco_.Spessore)
            GrigliaFori->setItem(r, 2, new QTableWidgetItem(NumeroGrigliaFori(f.Spessore)));
    }
    // Selecting the first row gives PrelevaDimensione a target at once; it does nothing without a
    // current row.
    if (!fori.empty())
        GrigliaFori->setCurrentCell(0, 0);
}

std::vector<ForoMisura> TFinDimensioni::foriGriglia() const
{
    std::vector<ForoMisura> fori;
    const auto testo = [this](int r, int c) {
        // A cell that never got an item returns null and is read as empty text.
        const QTableWidgetItem *i = GrigliaFori->item(r, c);
        return i ? i->text().trimmed() : QString();
    };
    for (int r = 0; r < GrigliaFori->rowCount(); ++r) {
        ForoMisura f;
        f.Larghezza = StringaAReale(testo(r, kColonnaLarghezzaForo));
        f.Altezza = StringaAReale(testo(r, kColonnaAltezzaForo));
        // A side typed as "i" is stored as "I".
        if (elenco_.Lettera)
            f.Lettera = testo(r, 2).toUpper();
        if (elenco_.Spessore)
            f.Spessore = StringaAReale(testo(r, 2));
        fori.push_back(f);
    }
    return fori;
}

bool TFinDimensioni::Mostra(const QString &titolo, int numeroFori, qint64 chiave, const LuogoMisure &luogo)
{
    chiave_ = chiave;
    luogo_ = luogo;
    setWindowTitle(titolo);
    // The title is more than a caption: the tag drawn from it selects the list, and with it the
    // columns and the file of standard sizes.
    elenco_ = ElencoForiTag(TagTitoloFori(titolo));
    setProperty("Tag", elenco_.Tag);
    // The object can be shown again, and closing the window by other means than the buttons must
    // not count as an earlier OK.
    conferma_ = false;
    fileDimensioni_ = FileDimensioniUtente(cartelle_, elenco_);
    const std::optional<QStringList> dimensioni = LeggiDimensioniPredefinite(fileDimensioni_);
    // No value means the file could not be read, which ends the call before any opening is
    // prepared. An empty list is valid and goes on.
    if (!dimensioni) {
        MostraErrore(AssegnaTesto(QStringLiteral("Impossibile leggere il file delle dimensioni \"%1\"")).arg(fileDimensioni_));
        return false;
    }
    ListBox1->clear();
    ListBox1->addItems(*dimensioni);
    try {
        riempiGriglia(PreparaForiTemp(luogo, elenco_, numeroFori, chiave));
        EseguiModale(*this);
        // Runs however the dialog was closed; conferma_ decides whether anything is written.
        chiudi();
    } catch (const db::Error &e) {
        // A database error makes the call return false even after an accepted OK.
        EliminaForiTemp();
        MostraErrore(e.message());
        return false;
    }
    return conferma_;
}

void TFinDimensioni::Button1Click()
{
    // The thickness is asked only when the current list has one, so a new size has the parts that
    // PrelevaDimensione later reads.
    InsDimFori->Forma(elenco_.Spessore);
    EseguiModale(*InsDimFori);
    if (InsDimFori->Salva && !InsDimFori->Voce.isEmpty())
        ListBox1->addItem(InsDimFori->Voce);  // the list stays sorted
}

void TFinDimensioni::Button2Click()
{
    const int riga = ListBox1->currentRow();
    // An item can stay current after its selection is removed; only a highlighted size is deleted.
    if (riga < 0 || !ListBox1->currentItem() || !ListBox1->currentItem()->isSelected())
        return;
    // takeItem gives up ownership of the item, so it must be deleted here.
    delete ListBox1->takeItem(riga);
    // The row now holds the following size: after removing row 1 of 4, the former row 2 is
    // current. Removing the last one leaves no current row.
    if (riga < ListBox1->count())
        ListBox1->setCurrentRow(riga);
    else
        ListBox1->setCurrentRow(-1);
}

void TFinDimensioni::PrelevaDimensione()
{
    const QListWidgetItem *scelta = ListBox1->currentItem();
    const int riga = GrigliaFori->currentRow();
    if (!scelta || riga < 0)
        return;
    // "90X210X30" gives 90, 210 and 30 for columns 0, 1 and 2; the third part is used only when
    // the list has a thickness. Only a capital X separates.
    const QStringList parti = scelta->text().split(QLatin1Char('X'), Qt::SkipEmptyParts);
    const auto metti = [&](int colonna, int parte) {
        // A part that is missing or not a number leaves the cell as it was.
        if (parte < parti.size() && ConvertiReale(parti[parte].trimmed()))
            GrigliaFori->setItem(riga, colonna, new QTableWidgetItem(parti[parte].trimmed()));
    };
    metti(kColonnaLarghezzaForo, 0);
    metti(kColonnaAltezzaForo, 1);
    if (elenco_.Spessore)
        metti(2, 2);
}

void TFinDimensioni::OKBtnClick()
{
    // A size typed in the list must be a number.
    for (int r = 0; r < GrigliaFori->rowCount(); ++r)
        for (int c = 0; c < GrigliaFori->columnCount(); ++c) {
            // The side column holds a letter, so the number test does not apply to it.
            if (elenco_.Lettera && c == 2)
                continue;
            const QTableWidgetItem *i = GrigliaFori->item(r, c);
            const QString t = i ? i->text().trimmed() : QString();
            // Empty cells pass the check. The message counts openings from 1, hence r + 1.
            if (!t.isEmpty() && !ConvertiReale(t)) {
                MostraInformazione(AssegnaTesto(QStringLiteral("Il valore \"%1\" del foro %2 non è un numero!")).arg(t).arg(r + 1));
                GrigliaFori->setCurrentCell(r, c);
                conferma_ = false;
                return;
            }
        }
    conferma_ = true;
}

void TFinDimensioni::CancelBtnClick()
{
    conferma_ = false;
}

void TFinDimensioni::chiudi()
{
    if (conferma_) {
        QStringList voci;
        for (int i = 0; i < ListBox1->count(); ++i)
            voci << ListBox1->item(i)->text();
        // A failure to write the standard sizes is only reported; the openings are still saved
        // below.
        if (QString errore; !ScriviDimensioniPredefinite(fileDimensioni_, voci, &errore))
            MostraErrore(errore);
        // The grid must reach the temporary openings first, because SalvaDimensioniFori is given
        // only the place and the key, not the openings.
        ScriviForiTemp(elenco_, foriGriglia());
        SalvaDimensioniFori(luogo_, chiave_);
    }
    // After a cancel the grid was never written, so dropping the temporary openings discards the
    // edits.
    EliminaForiTemp();
}

}  // namespace cad
