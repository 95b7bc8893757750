/*
 * Runs the dialog that replaces one structure or window code with another throughout a project.
 * Both lists are filled from the project's own table for the kind being replaced, while the
 * destination may instead come from an archive picker, whose answer is kept with its prefix until
 * it is used. OK asks for confirmation, rewrites the project, marks it modified and recalculates
 * if real-time calculation is on. Cancelling goes through reject(), which first deletes the
 * records that archive picks brought into the project. The success flag, not the dialog result,
 * tells the caller whether the replacement was completed.
 */
#include "archives/envelope/ui/sostituisci_strutture_form.h"

#include "archives/envelope/structures/sostituzione_strutture.h"
#include "archives/envelope/ui/archivio_form.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/envelope/calcola_elementi_disperdenti.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/ui/hourglass.h"
#include "project/document/pratica.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Display text only: AbilitaOk() tests cCodiceStrutturaDaArchivio, so this placeholder can never
// be taken for a chosen code.
const QString kSenzaScelta = QStringLiteral(" < Premere il pulsante per selezionare una scheda dall'archivio > ");

// The structure or window archive in replace mode on the shared archives (20 °C inside, 0 °C outside).
QString ScegliInArchivio(Pratica &pratica, int tipo, QWidget *padre)
{
    if (tipo == 5)
        return ApriTabellaInfissi(&pratica, true, true, true, {}, -1, false, padre);
    // Kind 3 is passed on as 1 and every other kind reaching this line as 2; kind 5 has already
    // returned above.
    return ApriTabellaStrutture(&pratica, true, tipo == 3 ? 1 : 2, 20, 0, true, true, false, {}, padre);
}

} // namespace

TSostituisciStruttureForm::TSostituisciStruttureForm(Pratica &pratica, int tipo, const QString &codice, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), fPraticaForm(pratica), nTipo(tipo),
      cElementoSorg(codice)
{
    setObjectName(QStringLiteral("SostituisciStruttureForm"));
    setProperty("helpContext", 144);
    // PrelevaDaArchivio() calls the picker only through this member. The lambda captures the
    // dialog, so it must not outlive it.
    ScegliDaArchivio = [this](int t) { return ScegliInArchivio(fPraticaForm, t, this); };
    const bool finestre = tipo == 5;
    const QString cosa = tipo == 3 ? QStringLiteral("strutture verticali") : QStringLiteral("strutture orizzontali");
    setWindowTitle(finestre ? QStringLiteral(" Sostituisci Infissi") : QStringLiteral(" Sostituisci Strutture"));
    auto *v = new QVBoxLayout(this);
    LabelSORGENTE = new QLabel(finestre ? QStringLiteral(" Sostituisci tutti gli infissi con codice: ")
                                        : QStringLiteral(" Sostituisci tutte le ") + cosa + QStringLiteral(" con codice: "), this);
    cxComboBoxSORGENTE = new QComboBox(this);
    cxComboBoxSORGENTE->setObjectName(QStringLiteral("cxComboBoxSORGENTE"));
    LabelDESTINAZIONE = new QLabel(finestre ? QStringLiteral(" con altrettanti infissi con codice: ")
                                            : QStringLiteral(" con altrettante ") + cosa + QStringLiteral(" con codice: "), this);
    RadioButtonPRATICA = new QRadioButton(finestre ? QStringLiteral("Infisso già presente nella pratica: ")
                                                   : QStringLiteral("Struttura già presente nella pratica: "), this);
    RadioButtonARCHIVIO = new QRadioButton(finestre ? QStringLiteral("Preleva infisso da archivio: ")
                                                    : QStringLiteral("Preleva struttura da archivio: "), this);
    RadioButtonPRATICA->setChecked(true);
    cxComboBoxDESTINAZIONE = new QComboBox(this);
    cxComboBoxDESTINAZIONE->setObjectName(QStringLiteral("cxComboBoxDESTINAZIONE"));
    cxButtonEditARCHIVIO = new QLineEdit(kSenzaScelta, this);
    cxButtonEditARCHIVIO->setObjectName(QStringLiteral("cxButtonEditARCHIVIO"));
    cxButtonEditARCHIVIO->setReadOnly(true);
    ImpostaSolaLettura(cxButtonEditARCHIVIO, true);
    QAction *preleva = cxButtonEditARCHIVIO->addAction(QIcon(), QLineEdit::TrailingPosition);
    preleva->setText(QStringLiteral("..."));
    preleva->setToolTip(QStringLiteral("Selezionare una scheda dall'archivio"));
    connect(preleva, &QAction::triggered, this, [this] { EseguiMostrandoErrori([this] { PrelevaDaArchivio(); }); });
    auto *pulsantePreleva = new QPushButton(QStringLiteral("..."), this);
    pulsantePreleva->setObjectName(QStringLiteral("ButtonPRELEVA"));
    pulsantePreleva->setAutoDefault(false);
    pulsantePreleva->setFixedWidth(30);
    connect(pulsantePreleva, &QPushButton::clicked, preleva, &QAction::trigger);
    for (QComboBox *c : {cxComboBoxSORGENTE, cxComboBoxDESTINAZIONE}) {
        c->setMinimumWidth(500);
        c->view()->setMinimumWidth(500);
        connect(c, &QComboBox::activated, this, &TSostituisciStruttureForm::AbilitaOk);
    }
    // Needs ButtonOK, because it ends in AbilitaOk(). The button is created further down, so this
    // must not run before then.
    const auto cambioScelta = [this, pulsantePreleva] {
        const bool pratica = RadioButtonPRATICA->isChecked();
        cxComboBoxDESTINAZIONE->setEnabled(pratica);
        cxButtonEditARCHIVIO->setEnabled(!pratica);
        pulsantePreleva->setEnabled(!pratica);
        AbilitaOk();
    };
    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // choosing either one toggles this one.
    connect(RadioButtonPRATICA, &QRadioButton::toggled, this, cambioScelta);

    v->addWidget(LabelSORGENTE);
    v->addWidget(cxComboBoxSORGENTE);
    v->addSpacing(8);
    v->addWidget(LabelDESTINAZIONE);
    auto *g = new QGridLayout;
    g->addWidget(RadioButtonPRATICA, 0, 0);
    g->addWidget(cxComboBoxDESTINAZIONE, 0, 1, 1, 2);
    g->addWidget(RadioButtonARCHIVIO, 1, 0);
    g->addWidget(cxButtonEditARCHIVIO, 1, 1);
    g->addWidget(pulsantePreleva, 1, 2);
    g->setColumnStretch(1, 1);
    v->addLayout(g);
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    ButtonOK = new QPushButton(QStringLiteral("Ok"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"), this);
    ButtonANNULLA->setObjectName(QStringLiteral("ButtonANNULLA"));
    for (QPushButton *b : {ButtonOK, ButtonANNULLA}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        basso->addWidget(b);
    }
    v->addLayout(basso);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { EseguiMostrandoErrori([this] { ButtonOKClick(); }); });
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TSostituisciStruttureForm::reject);

    Riempi(cxComboBoxSORGENTE);
    Riempi(cxComboBoxDESTINAZIONE);
    // A code that is not in the list gives -1 from findData(), the same as no code at all, and the
    // user starts without a source.
    const int proposto = cElementoSorg.isEmpty() ? -1 : cxComboBoxSORGENTE->findData(cElementoSorg);
    cxComboBoxSORGENTE->setCurrentIndex(proposto);
    // Qt selects the first item by itself when an empty combo box is filled. Without this reset
    // the first code would stand as a destination nobody chose.
    cxComboBoxDESTINAZIONE->setCurrentIndex(-1);
    // Sets the initial enabled states by hand: the radio button was checked before its signal was
    // connected, and setCurrentIndex() does not emit activated().
    cambioScelta();
    AttaccaGestoriEditor(this);
}

// Lists the project's records in the order of CodiceIndex, with the bare code as item data. The
// list stays empty when the kind has no table name or the project lacks that table; records
// without a code are left out.
void TSostituisciStruttureForm::Riempi(QComboBox *elenco)
{
    elenco->clear();
    const QString tabella = TabellaSostituzione(nTipo);
    const db::DatabasePtr progetto = db::Database::openFolder(fPraticaForm.cArchivioPath);
    if (tabella.isEmpty() || !progetto->tableExists(tabella))
        return;
    db::Table t(progetto, tabella);
    t.setIndexName(QStringLiteral("CodiceIndex"));
    t.open();
    for (t.first(); !t.eof(); t.next()) {
        const QString codice = t.field(QStringLiteral("CODICE")).asString();
        if (codice.isEmpty())
            continue;
        // Keeps the entry on one line by taking the description only up to its first line break:
        // code "M01" with "Muro\nisolato" is shown as "M01    Muro".
        const QString descrizione = t.field(QStringLiteral("DESCRIZIONEBREVE")).asString().section(u'\n', 0, 0);
        elenco->addItem(codice + QStringLiteral("    ") + descrizione, codice);
    }
}

// Reads the item data, not the visible text, which also holds the description. No selection gives
// an empty string.
QString TSostituisciStruttureForm::CodiceScelto(const QComboBox *elenco) const
{
    return elenco->currentIndex() < 0 ? QString() : elenco->currentData().toString();
}

// Only the destination belonging to the checked radio button counts, so a code left in the
// disabled alternative does not enable OK.
void TSostituisciStruttureForm::AbilitaOk()
{
    const bool sorgente = !CodiceScelto(cxComboBoxSORGENTE).isEmpty();
    ButtonOK->setEnabled(RadioButtonPRATICA->isChecked() ? sorgente && !CodiceScelto(cxComboBoxDESTINAZIONE).isEmpty()
                                                         : sorgente && !cCodiceStrutturaDaArchivio.isEmpty());
}

// An empty answer leaves the previous pick in force. A new pick replaces it as destination, but
// the earlier code stays in copiati_ so that cancelling still removes its record.
void TSostituisciStruttureForm::PrelevaDaArchivio()
{
    const QString risposta = ScegliDaArchivio ? ScegliDaArchivio(nTipo) : QString();
    if (risposta.isEmpty())
        return;
    cCodiceStrutturaDaArchivio = risposta;
    // The prefix takes four characters: "OK -M01" gives "M01". An answer with another prefix is
    // cut in the same way, but its code is not listed for removal.
    const QString codice = risposta.mid(4);
    // every pick that brought a record into the project, so that "Annulla" takes all away
    if (risposta.startsWith(QLatin1String("OK -")) && !copiati_.contains(codice))
        copiati_ << codice;
    cxButtonEditARCHIVIO->setText(codice);
    AbilitaOk();
}

// The order of the tests matters: the flag is read only once the table is known to be open and to
// hold a record.
void TSostituisciStruttureForm::RicalcolaSeTempoReale()
{
    db::Table &dati = fPraticaForm.DBISAMTableDATI;
    if (dati.active() && !dati.isEmpty() && dati.field(QStringLiteral("CALCOLIREALTIME")).asBool())
        CalcolaElementiDisperdenti(fPraticaForm, ArchiviCalcoloPratica(fPraticaForm));
}

// The early returns, for a missing code, equal codes or a refused confirmation, leave the dialog
// open with its choices intact. Once confirmed, it closes whatever happens.
void TSostituisciStruttureForm::ButtonOKClick()
{
    const QString destinazione =
        RadioButtonPRATICA->isChecked() ? CodiceScelto(cxComboBoxDESTINAZIONE) : cCodiceStrutturaDaArchivio.mid(4);
    const QString sorgente = CodiceScelto(cxComboBoxSORGENTE);
    if (sorgente.isEmpty() || destinazione.isEmpty())
        return;
    if (sorgente == destinazione) {
        MostraMessaggio(QStringLiteral("Codici uguali. Impossibile completare l'operazione"));
        return;
    }
    if (!ChiediConfermaOkAnnulla(TestoConfermaSostituzione(nTipo, sorgente, destinazione), QStringLiteral("CANCEL")))
        return;
    // Calls QDialog::accept() on leaving the scope, so the undo in reject() does not run and
    // copied records stay in the project. Declared before the hourglass, it is destroyed after it.
    struct Chiudi {
        TSostituisciStruttureForm *f;
        ~Chiudi() { f->QDialog::accept(); }  // also after an error
    } chiudi{this};
    ui::Hourglass attesa;
    SostituisciElementiProgetto(db::Database::openFolder(fPraticaForm.cArchivioPath), nTipo, sorgente, destinazione);
    fPraticaForm.SegnaPraticaModificata();
    RicalcolaSeTempoReale();
    // Reached only if nothing above has thrown, so a failed replacement closes the dialog without
    // reporting success.
    lPremutoOk = true;
}

// Qt also brings Esc and the window's close button here, so they undo the archive picks just as
// "Annulla" does.
void TSostituisciStruttureForm::reject()
{
    lPremutoOk = false;
    EseguiMostrandoErrori([this] {
        bool tolti = false;
        const db::DatabasePtr progetto = db::Database::openFolder(fPraticaForm.cArchivioPath);
        // The deletion stands to the left of || on purpose: with tolti first, short-circuiting
        // would skip every record after the first one removed.
        for (const QString &codice : std::as_const(copiati_))
            tolti = EliminaComponenteProgetto(progetto, nTipo, codice) || tolti;
        copiati_.clear();
        if (tolti)
            RicalcolaSeTempoReale();
    });
    QDialog::reject();
}

// Blocks until the dialog closes. The result of exec() is ignored because the dialog is accepted
// after an error too; lPremutoOk tells the two apart.
bool ApriSostituisciStrutture(Pratica &pratica, int tipo, const QString &codiceDaSostituire, QWidget *parent)
{
    TSostituisciStruttureForm f(pratica, tipo, codiceDaSostituire, parent);
    f.exec();
    return f.lPremutoOk;
}
