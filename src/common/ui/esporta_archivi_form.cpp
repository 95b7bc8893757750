/*
 * Lets the user pack chosen tables of an archive folder into one .QVK file. The constructor lays
 * out the folder box, the check boxes, ticked at first, and the two buttons, and fills two
 * replaceable pickers, sceltaPacchetto and sceltaCartella. A click on Esporta turns the ticks into
 * a list of tables, compares it with the folder, asks for the target file and writes the package.
 * The dialog closes with accept after a written package and with reject after a database or zip
 * error. It stays open when the folder holds none of the tables or when no target file is picked.
 */
#include "common/ui/esporta_archivi_form.h"

#include "common/messages.h"
#include "common/pacchetto_archivi.h"
#include "common/ui/scelta_file.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/ui/hourglass.h"
#include "platform/zip/zip_error.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace {

QString CartellaArchiviCondivisi()
{
    return QDir::toNativeSeparators(os::sharedArchivesFolder());
}

QString FiltroPacchetti()
{
    return QStringLiteral("Archivi di Quovara Certificazione Energetica (*.QVK *.qvk)");
}

} // namespace

TEsportaArchiviForm::TEsportaArchiviForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EsportaArchiviForm"));
    setWindowTitle(QStringLiteral("Esportazione archivi Quovara Certificazione Energetica"));
    auto *layout = new QVBoxLayout(this);

    auto *riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral(" Cartella archivi:"), this));
    cxButtonEditPATH = new QLineEdit(this);
    cxButtonEditPATH->setObjectName(QStringLiteral("cxButtonEditPATH"));
    cxButtonEditPATH->setMinimumWidth(380);
    riga->addWidget(cxButtonEditPATH, 1);
    auto *sfoglia = new QToolButton(this);
    sfoglia->setObjectName(QStringLiteral("cxButtonEditPATHButton"));
    sfoglia->setText(QStringLiteral("..."));
    riga->addWidget(sfoglia);
    layout->addLayout(riga);

    auto *titolo = new TTitoloPanelVel(QStringLiteral(" Selezionare gli archivi da esportare"), this);
    titolo->setMinimumHeight(21);
    layout->addWidget(titolo);
    // The pointer comes in by reference, so each call fills the member that ButtonESPORTAClick
    // reads later. A member without its call here would still be null when the export reads it.
    const auto casella = [&](QCheckBox *&c, const char *nome, const char *testo) {
        c = new QCheckBox(QString::fromUtf8(testo), this);
        c->setObjectName(QLatin1String(nome));
        c->setChecked(true);
        layout->addWidget(c);
    };
    casella(cxCheckBoxGENERATORI, "cxCheckBoxGENERATORI", "Archivio Generatori");
    casella(cxCheckBoxINFISSI, "cxCheckBoxINFISSI", "Archivio Infissi");
    casella(cxCheckBoxSTRUTTUREV, "cxCheckBoxSTRUTTUREV", "Archivio Strutture verticali");
    casella(cxCheckBoxSTRUTTUREH, "cxCheckBoxSTRUTTUREH", "Archivio Strutture orizzontali");
    casella(cxCheckBoxPONTITERMICI, "cxCheckBoxPONTITERMICI", "Archivio Ponti termici");
    casella(cxCheckBoxMURATURE, "cxCheckBoxMURATURE", "Archivio Materiali non omogenei - Murature");
    casella(cxCheckBoxSOLAI, "cxCheckBoxSOLAI", "Archivio Materiali non omogenei - Solai");
    casella(cxCheckBoxMATERIALI, "cxCheckBoxMATERIALI", "Archivio Materiali omogenei");

    auto *basso = new QHBoxLayout;
    basso->addStretch();
    ButtonESPORTA = new QPushButton(QStringLiteral("Esporta"), this);
    ButtonESPORTA->setObjectName(QStringLiteral("ButtonESPORTA"));
    ButtonESPORTA->setDefault(true);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"), this);
    ButtonANNULLA->setObjectName(QStringLiteral("ButtonANNULLA"));
    basso->addWidget(ButtonESPORTA);
    basso->addWidget(ButtonANNULLA);
    layout->addLayout(basso);

    // The two pickers are members rather than direct calls, so a caller can swap them after
    // construction and drive the handlers without opening a real file dialog.
    sceltaPacchetto = [](QWidget *p, const QString &cartella) {
        return ScegliFileDaSalvare(p, cartella, QString(), FiltroPacchetti(), QStringLiteral("QVK"));
    };
    sceltaCartella = [](QWidget *p, const QString &iniziale) {
        return QFileDialog::getExistingDirectory(p, QStringLiteral("Scegli la cartella"), iniziale);
    };
    // The box shows native separators; ButtonESPORTAClick turns them back into Qt's form before it
    // uses the path.
    cxButtonEditPATH->setText(CartellaArchiviCondivisi());

    connect(sfoglia, &QToolButton::clicked, this, &TEsportaArchiviForm::cxButtonEditPATHPropertiesButtonClick);
    connect(ButtonESPORTA, &QPushButton::clicked, this, &TEsportaArchiviForm::ButtonESPORTAClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
}

void TEsportaArchiviForm::cxButtonEditPATHPropertiesButtonClick()
{
    // Browsing starts from the configured SystemPath2015, not from the path now in the box. A
    // cancelled choice comes back empty and leaves the box as it was.
    const QString scelta = sceltaCartella(this, os::programSettings().SystemPath2015);
    if (!scelta.isEmpty())
        cxButtonEditPATH->setText(QDir::toNativeSeparators(scelta));
}

void TEsportaArchiviForm::ButtonESPORTAClick()
{
    ArchiviDaEsportare s;
    s.generatori = cxCheckBoxGENERATORI->isChecked();
    s.infissi = cxCheckBoxINFISSI->isChecked();
    s.struttureVerticali = cxCheckBoxSTRUTTUREV->isChecked();
    s.struttureOrizzontali = cxCheckBoxSTRUTTUREH->isChecked();
    s.pontiTermici = cxCheckBoxPONTITERMICI->isChecked();
    s.murature = cxCheckBoxMURATURE->isChecked();
    s.solai = cxCheckBoxSOLAI->isChecked();
    s.materiali = cxCheckBoxMATERIALI->isChecked();
    const QStringList tabelle = TabellePacchetto(s);
    const QString cartella = QDir::fromNativeSeparators(cxButtonEditPATH->text().trimmed());

    const QStringList mancanti = TabelleMancanti(cartella, tabelle);
    // Refuses only when every requested table is missing: 3 asked and 3 missing stops here, 3
    // asked and 2 missing goes on and tells it in the note. The test for an empty list comes first
    // because 0 missing out of 0 would also count as all missing.
    if (!tabelle.isEmpty() && mancanti.size() == tabelle.size()) {
        MostraMessaggio(QStringLiteral("Impossibile procedere all'esportazione, nel percorso indicato non è presente un "
                                       "archivio di Quovara certificazione Energetica"));
        return;
    }
    const QString nota = NotaTabelleMancanti(mancanti);

    // Held in an optional so that reset() can end the hourglass before a message is shown; on the
    // early return its destructor ends it.
    std::optional<ui::Hourglass> clessidra(std::in_place);
    const QString file = sceltaPacchetto(this, os::programSettings().TempPath);
    if (file.isEmpty())
        return;  // nothing written, the dialog stays open
    try {
        ScriviPacchettoArchivi(cartella, tabelle, file);
    } catch (const db::Error &e) {
        clessidra.reset();
        // The dialog is closed before the message appears, so the error is read without the form
        // behind it, and the caller of exec gets a rejected result.
        reject();
        MostraMessaggioErrore(e.message());
        return;
    } catch (const zipfile::Error &e) {
        clessidra.reset();
        reject();
        MostraMessaggioErrore(e.message());
        return;
    }
    clessidra.reset();
    // The note was made before the writing, from the tables missing at that moment; it is added to
    // the final message only when it has text.
    MostraMessaggio(nota.isEmpty() ? QStringLiteral("Operazione completata")
                                   : QStringLiteral("Operazione completata. ") + nota);
    accept();
}

void ApriEsportaArchivi(QWidget *parent)
{
    TEsportaArchiviForm f(parent);
    f.exec();
}
