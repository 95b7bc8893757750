/*
 * Runs the dialog that imports archives from a folder, and the import of a package, which needs no
 * visible dialog. For a folder, the path decides which tables are present, VerificaCartellaArchivi
 * stores them in presenti_, and ApplicaRegole derives the state of the boxes and of OK from that
 * set. OK hands the ticked tables to ImportaCartellaArchivi, whose callbacks drive the progress
 * bar and the same boxes. ApriImportaArchivi10x chooses between the two ways.
 */
#include "upgrades/ui/importa_archivi_10x_form.h"

#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/ui/hourglass.h"
#include "platform/zip/zip_error.h"
#include "upgrades/imports/importa_cartella_archivi.h"
#include "upgrades/imports/importa_pacchetto.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace {

const QString kNonPresente = QStringLiteral(" (NON PRESENTE NELLA CARTELLA)");
const QString kCaption = QStringLiteral("Importazione archivi da v. 2.0x e superiore");

QStringList TabelleScelte() { return TabelleArchiviPrecedenti().mid(0, kTabelleArchiviScelte); }

// The tables a structure import depends on; ApplicaRegole ticks and locks them while a structure
// is ticked.
bool Materiale(const QString &t)
{
    return t == QLatin1String("MATERIALI") || t == QLatin1String("MURATURE") || t == QLatin1String("SOLAI");
}

} // namespace

TImportaArchivi10xForm::TImportaArchivi10xForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportaArchivi10xForm"));
    auto *layout = new QVBoxLayout(this);

    auto *riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral(" Percorso archivi:"), this));
    cxButtonEditPATH = new QLineEdit(this);
    cxButtonEditPATH->setObjectName(QStringLiteral("cxButtonEditPATH"));
    cxButtonEditPATH->setReadOnly(true);
    cxButtonEditPATH->setMinimumWidth(380);
    riga->addWidget(cxButtonEditPATH, 1);
    cxButtonEditPATHButton = new QToolButton(this);
    cxButtonEditPATHButton->setObjectName(QStringLiteral("cxButtonEditPATHButton"));
    cxButtonEditPATHButton->setText(QStringLiteral("..."));
    riga->addWidget(cxButtonEditPATHButton);
    layout->addLayout(riga);

    cxGroupBox1 = new QGroupBox(QStringLiteral(" Selezionare le tipologie di archivio da importare: "), this);
    cxGroupBox1->setObjectName(QStringLiteral("cxGroupBox1"));
    auto *caselle = new QVBoxLayout(cxGroupBox1);
    // The object name is built from the table name, and CasellaTabella and ApplicaRegole rely on
    // that to get from one to the other.
    const auto casella = [&](QCheckBox *&c, const char *tabella, const char *testo) {
        c = new QCheckBox(QString::fromUtf8(testo), cxGroupBox1);
        c->setObjectName(QStringLiteral("cxCheckBox") + QLatin1String(tabella));
        c->setChecked(true);
        caselle->addWidget(c);
    };
    casella(cxCheckBoxGENERATORI, "GENERATORI", "Archivio Generatori");
    casella(cxCheckBoxINFISSI, "INFISSI", "Archivio Infissi");
    casella(cxCheckBoxSTRUTTUREH, "STRUTTUREH", "Archivio Strutture orizzontali");
    casella(cxCheckBoxSTRUTTUREV, "STRUTTUREV", "Archivio Strutture verticali");
    casella(cxCheckBoxMATERIALI, "MATERIALI", "Archivio Materiali omogenei");
    casella(cxCheckBoxSOLAI, "SOLAI", "Archivio Materiali non omogenei - Solai");
    casella(cxCheckBoxMURATURE, "MURATURE", "Archivio Materiali non omogenei - Murature");
    layout->addWidget(cxGroupBox1);

    cxProgressBar1 = new QProgressBar(this);
    cxProgressBar1->setObjectName(QStringLiteral("cxProgressBar1"));
    cxProgressBar1->setTextVisible(false);
    cxProgressBar1->hide();
    layout->addWidget(cxProgressBar1);

    auto *basso = new QHBoxLayout;
    basso->addStretch();
    cxButtonOK = new QPushButton(QStringLiteral("OK"), this);
    cxButtonOK->setObjectName(QStringLiteral("cxButtonOK"));
    cxButtonOK->setEnabled(false);
    cxButtonANNULLA = new QPushButton(QStringLiteral("Annulla"), this);
    cxButtonANNULLA->setObjectName(QStringLiteral("cxButtonANNULLA"));
    basso->addWidget(cxButtonOK);
    basso->addWidget(cxButtonANNULLA);
    layout->addLayout(basso);

    // Both choosers return an empty string when the user cancels, and their callers then stop
    // without changing anything.
    sceltaCartella = [](QWidget *p, const QString &iniziale) {
        return QFileDialog::getExistingDirectory(p, QString(), iniziale, QFileDialog::ShowDirsOnly);
    };
    sceltaPacchetto = [](QWidget *p, const QString &cartella) {
        return QFileDialog::getOpenFileName(p, QString(), cartella,
                                            QStringLiteral("Archivi di Quovara Certificazione Energetica (*.QVK *.qvk)"));
    };

    connect(cxButtonEditPATHButton, &QToolButton::clicked, this,
            &TImportaArchivi10xForm::cxButtonEditPATHPropertiesButtonClick);
    // Connected only now, when all boxes and the OK button exist: the setChecked calls above would
    // otherwise run ApplicaRegole on a half-built form.
    for (const QString &t : TabelleScelte()) {
        QCheckBox *c = CasellaTabella(t);
        if (c == cxCheckBoxSTRUTTUREV || c == cxCheckBoxSTRUTTUREH)
            connect(c, &QCheckBox::toggled, this, &TImportaArchivi10xForm::cxCheckBoxSTRUTTUREVPropertiesEditValueChanged);
        else
            connect(c, &QCheckBox::toggled, this, [this] { ApplicaRegole(); });
    }
    connect(cxButtonOK, &QPushButton::clicked, this, &TImportaArchivi10xForm::cxButtonOKClick);
    connect(cxButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns null for a table without a box, such as a layer table.
QCheckBox *TImportaArchivi10xForm::CasellaTabella(const QString &tabella) const
{
    return cxGroupBox1->findChild<QCheckBox *>(QStringLiteral("cxCheckBox") + tabella);
}

void TImportaArchivi10xForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first showing sets the form up; showing it again keeps the path and the choices
    // made.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

// The path must be in the edit field before VerificaCartellaArchivi, which reads the folder from
// there.
void TImportaArchivi10xForm::FormShow()
{
    AttaccaGestoriEditor(this);
    sNomiTabelle = TabelleArchiviPrecedenti();
    cxButtonEditPATH->setText(QDir::toNativeSeparators(os::programSettings().SystemPath + QStringLiteral("/ARCHIVI2")));
    setWindowTitle(kCaption);
    VerificaCartellaArchivi();
}

// Reads the folder again and brings labels, boxes and OK into line with it. After a failure
// presenti_ is empty, so every table is marked as absent and OK goes off.
void TImportaArchivi10xForm::VerificaCartellaArchivi()
{
    QString errore;
    try {
        presenti_ = TabellePresentiInCartella(QDir::fromNativeSeparators(cxButtonEditPATH->text()), TabelleScelte());
    } catch (const db::Error &e) {
        presenti_.clear();  // nothing of it can be imported while the reason stands
        errore = e.message();
    }
    for (const QString &t : TabelleScelte()) {
        QCheckBox *c = CasellaTabella(t);
        QString testo = c->text();
        if (presenti_.contains(t)) {
            // The suffix is added once and taken off once, so going from one folder without the
            // table to another does not repeat it.
            if (testo.contains(QLatin1String("NON PRESENTE")) && testo.endsWith(kNonPresente))
                c->setText(testo.chopped(kNonPresente.size()));
        } else if (!testo.contains(QLatin1String("NON PRESENTE"))) {
            c->setText(testo + kNonPresente);
        }
    }
    ApplicaRegole();
    // Shown last, so that the form behind the message already reflects the failed folder.
    if (!errore.isEmpty())
        MostraMessaggioErrore(errore);
}

// Recomputes all boxes in two passes, first by presence in the folder, then by the needs of the
// structures. With only GENERATORI and STRUTTUREV present, the second pass ticks the absent
// materials and OK stays off; once STRUTTUREV is unticked the materials are unticked too,
// GENERATORI alone remains and OK comes on.
void TImportaArchivi10xForm::ApplicaRegole()
{
    if (!regoleAttive_ || inRegole_)
        return;
    // Each setChecked below that changes a box emits toggled, which calls this method again; the
    // flag turns those nested calls away.
    inRegole_ = true;
    for (const QString &t : TabelleScelte()) {
        QCheckBox *c = CasellaTabella(t);
        if (presenti_.contains(t)) {
            // Only a box that these rules unticked is ticked again when its table turns up. One
            // the user unticked is not in toltePerAssenza_ and stays off.
            if (toltePerAssenza_.remove(t))
                c->setChecked(true);
            c->setEnabled(true);
        } else {
            // An absent material is left ticked here, because whether it must stay so depends on
            // the structures, whose boxes are not settled until this loop ends.
            if (c->isChecked() && !Materiale(t)) {
                toltePerAssenza_.insert(t);
                c->setChecked(false);
            }
            c->setEnabled(false);
        }
    }
    const bool strutture = cxCheckBoxSTRUTTUREV->isChecked() || cxCheckBoxSTRUTTUREH->isChecked();
    for (QCheckBox *c : {cxCheckBoxMATERIALI, cxCheckBoxMURATURE, cxCheckBoxSOLAI}) {
        // Cuts the prefix off the object name: "cxCheckBoxMATERIALI" gives "MATERIALI".
        const QString t = c->objectName().mid(int(qstrlen("cxCheckBox")));
        if (strutture) {
            // Ticked even when the table is absent; `tutte` then turns false and keeps OK off.
            // When the last structure is unticked, a present material stays ticked and is free to
            // change again.
            c->setChecked(true);
            c->setEnabled(false);
        } else if (!presenti_.contains(t) && c->isChecked()) {
            toltePerAssenza_.insert(t);
            c->setChecked(false);
        }
    }
    // OK needs at least one ticked box and every ticked table present. `tutte` alone would also be
    // true with nothing ticked.
    bool qualcuna = false, tutte = true;
    for (const QString &t : TabelleScelte())
        if (CasellaTabella(t)->isChecked()) {
            qualcuna = true;
            tutte = tutte && presenti_.contains(t);
        }
    cxButtonOK->setEnabled(qualcuna && tutte);
    inRegole_ = false;
}

void TImportaArchivi10xForm::cxCheckBoxSTRUTTUREVPropertiesEditValueChanged() { ApplicaRegole(); }

void TImportaArchivi10xForm::cxButtonEditPATHPropertiesButtonClick()
{
    const QString scelta = sceltaCartella(this, QDir::fromNativeSeparators(cxButtonEditPATH->text()));
    // A cancelled or vanished folder leaves the old path and the state of the boxes as they were.
    if (scelta.isEmpty() || !QDir(scelta).exists())
        return;
    cxButtonEditPATH->setText(QDir::toNativeSeparators(scelta));
    VerificaCartellaArchivi();
}

void TImportaArchivi10xForm::cxButtonOKClick()
{
    // With the rules on, unticking MATERIALI when it is done would tick it again at once while
    // STRUTTUREV is still waiting.
    regoleAttive_ = false;  // the boxes now show the import's progress
    cxProgressBar1->show();
    QString errore;
    try {
        ImportaArchiviSelezionati();
    } catch (const db::Error &e) {
        errore = e.message();
    }
    if (errore.isEmpty()) {
        accept();
    } else {
        // The dialog closes before the error appears; on success the message comes earlier, from
        // ImportaArchiviSelezionati, while the dialog is still open.
        reject();
        MostraMessaggioErrore(errore);
    }
}

// Runs the import in the interface thread and lets db::Error pass to cxButtonOKClick, so the
// closing message is reached only on success.
void TImportaArchivi10xForm::ImportaArchiviSelezionati()
{
    QStringList scelte;
    for (const QString &t : TabelleScelte())
        if (CasellaTabella(t)->isChecked())
            scelte << t;
    AvanzamentoImportazione avanzamento;
    avanzamento.inizio = [this](const QString &tabella, int righe) {
        if (QCheckBox *c = CasellaTabella(tabella))
            c->setEnabled(false);
        // An empty table gets the range 0 to 1, since QProgressBar shows a moving busy bar for 0
        // to 0.
        cxProgressBar1->setRange(0, std::max(righe, 1));
        cxProgressBar1->setValue(0);
        cxProgressBar1->repaint();
    };
    avanzamento.riga = [this] {
        cxProgressBar1->setValue(cxProgressBar1->value() + 1);
        // repaint draws immediately; an update would wait for the event loop, which does not run
        // during the import.
        cxProgressBar1->repaint();
    };
    // A box loses its tick as its table ends, so the ticks left show what is still to come. They
    // do not prove a lasting import, as a later failure undoes all tables.
    avanzamento.fine = [this](const QString &tabella) {
        if (QCheckBox *c = CasellaTabella(tabella)) {
            c->setChecked(false);
            c->repaint();
        }
    };
    {
        // The inner block ends the hourglass before the message below waits for the user.
        ui::Hourglass clessidra;
        ImportaCartellaArchivi(QDir::fromNativeSeparators(cxButtonEditPATH->text()), scelte, os::sharedArchivesFolder(),
                               avanzamento);
    }
    MostraMessaggio(QStringLiteral("Importazione completata con successo."));
}

// Returns false only when the user picks no file; a failure already shown to the user still
// returns true.
bool TImportaArchivi10xForm::ImportaPacchettoArchivi()
{
    // A file set beforehand means the caller deals with the outcome: no message appears and
    // exceptions pass through. A file picked here has its result shown here.
    const bool sceltoDallUtente = cQvkFile.isEmpty();
    const QString file = sceltoDallUtente ? sceltaPacchetto(this, os::programSettings().TempPath) : cQvkFile;
    if (file.isEmpty())
        return false;
    // Held in an optional so that it can be ended before a message box opens.
    std::optional<ui::Hourglass> clessidra(std::in_place);
    // The leading :: below is needed because this member has the same name as the free function
    // and hides it.
    if (!sceltoDallUtente) {
        ::ImportaPacchettoArchivi(file, os::sharedArchivesFolder());
        return true;
    }
    QString errore;
    try {
        ::ImportaPacchettoArchivi(file, os::sharedArchivesFolder());
    } catch (const db::Error &e) {
        errore = e.message();
    } catch (const zipfile::Error &e) {
        errore = e.message();
    }
    clessidra.reset();
    if (errore.isEmpty())
        MostraMessaggio(QStringLiteral("Operazione completata"));
    else
        MostraMessaggioErrore(errore);
    return true;
}

// With `modo` 2 the form is built but not shown, so FormShow does not run and no folder is read.
// Any other value opens the dialog and waits for it to close. The fields are set first because
// both ways may read them.
void ApriImportaArchivi10x(int modo, const QString &file, QWidget *parent)
{
    TImportaArchivi10xForm f(parent);
    f.sNomiTabelle.clear();
    f.nTipoChiamata = modo;
    f.cQvkFile = file;
    if (modo == 2)
        f.ImportaPacchettoArchivi();
    else
        f.exec();
}
