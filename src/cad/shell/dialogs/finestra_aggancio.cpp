/*
 * Dialog that picks an external CAD program, its DXF format and parameters, and starts the link.
 * It works in two modes chosen by TipoApp2 in the INI file: empty shows the fixed programs as
 * radio buttons, otherwise the user's own list appears in the same frame. Both share the folder,
 * format and parameter fields, so these are saved under the entry being left before another is
 * loaded. F10 flips the mode and closes the dialog, and ApriCollegamentoCAD opens a new one. OK
 * saves first and closes once the link succeeds.
 */
#include "cad/shell/dialogs/finestra_aggancio.h"

#include "cad/base/messaggi.h"
#include "cad/files/formato_dxf.h"
#include "platform/ui/hourglass.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace cad {

namespace {

// The quotes stay in StringaAggancio and in the fields campi reads from it; mostraProgramma strips
// them before touching the disk.
QString q(const QString &t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

// The files a program can be started from: executables, and the kinds of the design's mask.
bool fileEseguibile(const QFileInfo &f)
{
    // Suffixes are compared in lower case, so SETUP.EXE passes even where the system does not flag
    // it as executable.
    static const QStringList kEstensioni = {QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"),
                                            QStringLiteral("pif"), QStringLiteral("lnk")};
    return f.isFile() && (f.isExecutable() || kEstensioni.contains(f.suffix().toLower()));
}

}  // namespace

// Creates the widgets of both modes and leaves it to FormShow to hide those not wanted. FormShow
// runs last because it fills these widgets and relies on the connections.
TFinAggancioCAD::TFinAggancioCAD(AggancioCAD &aggancio, const QString &percorsoIni, const QString &cartellaProgramma,
                                 QWidget *parent)
    : QDialog(parent), aggancio_(aggancio), ini_(percorsoIni), bin_(cartellaProgramma)
{
    setObjectName(QStringLiteral("FinAggancioCAD"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Collega")));
    // Asks for a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *griglia = new QGridLayout(this);

    ElencoApplicazioni = new QGroupBox(AssegnaTesto(QStringLiteral("Scegliere l'applicazione desiderata:")), this);
    auto *elenco = new QVBoxLayout(ElencoApplicazioni);
    auto *gruppo = new QButtonGroup(this);
    for (int n = 0; n < kApplicazioniFisse; ++n) {
        auto *r = new QRadioButton(ElencoApplicazioni);
        elenco->addWidget(r);
        // The button's id equals its index in Voci, so a click delivers the program number
        // directly.
        gruppo->addButton(r, n);
        Voci.push_back(r);
    }
    // The user list takes the place of the fixed one, inside the same frame.
    ListaApp = new QListWidget(ElencoApplicazioni);
    elenco->addWidget(ListaApp);
    auto *codice = new QHBoxLayout;
    CodeApp = new QLineEdit(QStringLiteral("CODEAPP"), ElencoApplicazioni);
    Nuovo = new QPushButton(AssegnaTesto(QStringLiteral("Nuovo")), ElencoApplicazioni);
    Elimina = new QPushButton(AssegnaTesto(QStringLiteral("Elimina")), ElencoApplicazioni);
    codice->addWidget(CodeApp, 1);
    codice->addWidget(Nuovo);
    codice->addWidget(Elimina);
    elenco->addLayout(codice);
    elenco->addStretch(1);
    griglia->addWidget(ElencoApplicazioni, 0, 0, 9, 1);

    griglia->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Scegliere la directory e l'eseguibile desiderati:")), this), 0, 1, 1, 2);
    CartellaCorrente = new QLabel(this);
    griglia->addWidget(CartellaCorrente, 1, 1, 1, 2);
    ElencoDirectory = new QListWidget(this);
    ElencoEseguibili = new QListWidget(this);
    // Watches for F10 while the executable list has the focus.
    ElencoEseguibili->installEventFilter(this);
    griglia->addWidget(ElencoDirectory, 2, 1);
    griglia->addWidget(ElencoEseguibili, 2, 2);
    StringaAggancio = new QLineEdit(this);
    griglia->addWidget(StringaAggancio, 3, 1, 1, 2);
    griglia->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Scegliere il formato del DXF:")), this), 4, 1);
    ElencoFormati = new QComboBox(this);
    griglia->addWidget(ElencoFormati, 4, 2);
    EtichettaNome = new QLabel(AssegnaTesto(QStringLiteral("Inserire il nome dell'applicazione:")), this);
    NomeApplicazione = new QLineEdit(this);
    griglia->addWidget(EtichettaNome, 5, 1);
    griglia->addWidget(NomeApplicazione, 5, 2);
    EtichettaParametri = new QLabel(AssegnaTesto(QStringLiteral("Inserire i parametri da passare all'applicazione:")), this);
    griglia->addWidget(EtichettaParametri, 6, 1, 1, 2);
    auto *parametri = new QHBoxLayout;
    UsaPrototipo = new QCheckBox(AssegnaTesto(QStringLiteral("Usa impostazioni da disegno AutoCAD (DWG):")), this);
    Parametri = new QLineEdit(this);
    SfogliaButton = new QPushButton(AssegnaTesto(QStringLiteral("Sfoglia...")), this);
    parametri->addWidget(UsaPrototipo);
    parametri->addWidget(Parametri, 1);
    parametri->addWidget(SfogliaButton);
    griglia->addLayout(parametri, 7, 1, 1, 2);
    Verifica = new QCheckBox(AssegnaTesto(QStringLiteral("Controlla disegni esistenti")), this);
    Verifica->setChecked(true);
    griglia->addWidget(Verifica, 8, 1);
    auto *pulsanti = new QHBoxLayout;
    OkButton = new QPushButton(AssegnaTesto(QStringLiteral("Ok")), this);
    OkButton->setDefault(true);
    AnnullaButton = new QPushButton(AssegnaTesto(QStringLiteral("Annulla")), this);
    pulsanti->addStretch(1);
    pulsanti->addWidget(OkButton);
    pulsanti->addWidget(AnnullaButton);
    griglia->addLayout(pulsanti, 9, 0, 1, 3);
    griglia->setColumnMinimumWidth(1, 220);
    griglia->setColumnMinimumWidth(2, 220);

    // idClicked reports user clicks and not setChecked, so ticking the stored program in FormShow
    // saves nothing.
    connect(gruppo, &QButtonGroup::idClicked, this, &TFinAggancioCAD::ElencoApplicazioniClick);
    connect(ListaApp, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { ListaAppClick(ListaApp->row(i)); });
    connect(ElencoDirectory, &QListWidget::itemActivated, this, [this](QListWidgetItem *i) {
        // Taken as a copy, since ImpostaCartella clears the list and deletes the item.
        const QString scelta = i->data(Qt::UserRole).toString();
        ImpostaCartella(scelta, QString());
    });
    connect(ElencoEseguibili, &QListWidget::currentRowChanged, this, [this] { aggiornaStringa(); });
    connect(OkButton, &QPushButton::clicked, this, &TFinAggancioCAD::OkButtonClick);
    connect(AnnullaButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Nuovo, &QPushButton::clicked, this, &TFinAggancioCAD::NuovoClick);
    connect(Elimina, &QPushButton::clicked, this, &TFinAggancioCAD::EliminaClick);
    connect(CodeApp, &QLineEdit::editingFinished, this, [this] {
        // The code can be edited after Nuovo enables the box; otherwise a finished edit is
        // ignored.
        if (CodeApp->isEnabled())
            CodeAppExit();
    });
    // textEdited reports typing and not setText, so loading a record does not write it back.
    connect(NomeApplicazione, &QLineEdit::textEdited, this, &TFinAggancioCAD::NomeApplicazioneChange);
    connect(UsaPrototipo, &QCheckBox::clicked, this, &TFinAggancioCAD::UsaPrototipoClick);
    connect(SfogliaButton, &QPushButton::clicked, this, &TFinAggancioCAD::SfogliaButtonClick);

    FormShow();
}

// Looks at the list's own shown or hidden state. isVisible() would be false until the dialog is on
// screen, and FormShow runs before that.
bool TFinAggancioCAD::ModoUtente() const { return !ListaApp->isHidden(); }

// -1 stands for the user mode as well as for no button checked.
int TFinAggancioCAD::Selezionato() const
{
    if (ModoUtente())
        return -1;
    for (int n = 0; n < int(Voci.size()); ++n)
        if (Voci[n]->isChecked())
            return n;
    return -1;
}

// Called right after the dialog's changes to ini_, because the next dialog ApriCollegamentoCAD
// opens reads the settings again from the path.
void TFinAggancioCAD::salvaIni() { ini_.save(); }

// A TipoApp2 that is not blank selects the user mode and returns early. Otherwise the user widgets
// are hidden, the stored program is loaded and its button ticked.
void TFinAggancioCAD::FormShow()
{
    riempimento_ = true;
    ElencoFormati->clear();
    ElencoFormati->addItems(NomiPresetCompatibilita(ini_));
    if (!ini_.readString(QStringLiteral("AGGANCIO"), QStringLiteral("TipoApp2")).trimmed().isEmpty()) {
        for (QRadioButton *r : Voci)
            r->hide();
        elencaUtente(true);
        riempimento_ = false;
        return;
    }
    const QStringList didascalie = DidascalieApplicazioni();
    for (int n = 0; n < int(Voci.size()); ++n) {
        Voci[n]->setText(didascalie[n]);
        Voci[n]->show();
    }
    ListaApp->hide();
    CodeApp->hide();
    Nuovo->hide();
    Elimina->hide();
    // A number outside the list is brought back into it: -3 selects program 0.
    const int n = std::clamp(ini_.readInteger(QStringLiteral("AGGANCIO"), QStringLiteral("TipoApp"), 0), 0, kApplicazioniFisse - 1);
    caricaProgramma(n);
    // These two programs carry names given by the user, which replace the standard captions.
    for (int k : {11, 12})
        Voci[k]->setText(LeggiApplicazioneFissa(ini_, k, bin_).Nome);
    Voci[n]->setChecked(true);
    // From here on the fields belong to program n, and the next click saves them under it.
    modificato_ = n;
    riempimento_ = false;
}

// Moves both lists to a folder: an empty one means the program folder, and one that does not exist
// falls back to the program folder, or to the home folder when that is empty. `file` is selected
// if its name matches exactly; otherwise no executable is current.
void TFinAggancioCAD::ImpostaCartella(const QString &cartella, const QString &file)
{
    QDir dir(cartella.isEmpty() ? bin_ : cartella);
    if (!dir.exists())
        dir = QDir(bin_.isEmpty() ? QDir::homePath() : bin_);
    cartella_ = dir.absolutePath();
    CartellaCorrente->setText(QDir::toNativeSeparators(cartella_));
    // Clearing and filling would report row changes and rebuild the path from half-filled lists.
    // The call at the end does it once.
    const QSignalBlocker b1(ElencoDirectory), b2(ElencoEseguibili);
    ElencoDirectory->clear();
    // A root has no parent, so it gets no ".." row. For /opt/cad that row leads to /opt.
    if (!dir.isRoot()) {
        auto *su = new QListWidgetItem(QStringLiteral(".."), ElencoDirectory);
        su->setData(Qt::UserRole, QFileInfo(cartella_).absolutePath());
    }
    for (const QFileInfo &d : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *i = new QListWidgetItem(d.fileName(), ElencoDirectory);
        i->setData(Qt::UserRole, d.absoluteFilePath());
    }
    ElencoEseguibili->clear();
    for (const QFileInfo &f : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (fileEseguibile(f)) {
            auto *i = new QListWidgetItem(f.fileName(), ElencoEseguibili);
            if (f.fileName() == file)
                ElencoEseguibili->setCurrentItem(i);
        }
    aggiornaStringa();
}

void TFinAggancioCAD::aggiornaStringa()
{
    const QListWidgetItem *i = ElencoEseguibili->currentItem();
    // Without a selected executable the path is the folder with a trailing slash: "/opt/cad/",
    // quotes included.
    const QString percorso = i ? QDir(cartella_).absoluteFilePath(i->text()) : cartella_ + QLatin1Char('/');
    StringaAggancio->setText(q(percorso.trimmed()));
}

// Gathers the shared fields for saving. With no format selected, index -1 becomes preset 0. The
// name is trimmed, while the parameters are kept as typed.
CampiApplicazione TFinAggancioCAD::campi() const
{
    CampiApplicazione c;
    const QString programma = StringaAggancio->text().trimmed();
    c.Cartella = ParteCartella(programma);
    c.File = ParteFile(programma);
    c.Preset = std::max(0, ElencoFormati->currentIndex());
    c.UsaPrototipo = UsaPrototipo->isChecked();
    c.Parametri = Parametri->text();
    c.Nome = NomeApplicazione->text().trimmed();
    return c;
}

void TFinAggancioCAD::mostraProgramma(const CampiApplicazione &c)
{
    // The stored program in the pickers when it is there, else the program folder alone.
    const QString cartella = CartellaSenzaVirgolette(c.Cartella);
    const QString file = FileSenzaVirgolette(c.File);
    if (!file.isEmpty() && QFileInfo(QDir(cartella).absoluteFilePath(file)).isFile())
        ImpostaCartella(cartella, file);
    else
        ImpostaCartella(bin_, QString());
    // A preset beyond the list selects nothing: 5 with four formats gives -1, which campi reads
    // back as 0.
    ElencoFormati->setCurrentIndex(c.Preset < ElencoFormati->count() ? c.Preset : -1);
}

// Fills the fields from program n and adapts them to its kind. Numbers up to 8 take a prototype
// drawing, so the parameter box holds its path and opens once the check box is ticked. From 9 on
// the box holds plain parameters and is open at once, and 11 and 12 also show a name.
void TFinAggancioCAD::caricaProgramma(int n)
{
    riempimento_ = true;
    const CampiApplicazione c = LeggiApplicazioneFissa(ini_, n, bin_);
    mostraProgramma(c);
    const bool autocad = n <= 8;
    const bool nominato = n == 11 || n == 12;
    EtichettaNome->setVisible(nominato);
    NomeApplicazione->setVisible(nominato);
    EtichettaParametri->setVisible(!autocad);
    UsaPrototipo->setVisible(autocad);
    // Cleared for the other programs, so a stored flag cannot reach the link through the hidden
    // box.
    UsaPrototipo->setChecked(autocad && c.UsaPrototipo);
    SfogliaButton->setVisible(autocad);
    Parametri->setText(c.Parametri);
    Parametri->setEnabled(!autocad || c.UsaPrototipo);
    SfogliaButton->setEnabled(autocad && c.UsaPrototipo);
    if (nominato) {
        NomeApplicazione->setText(c.Nome);
        Voci[n]->setText(c.Nome);
    }
    riempimento_ = false;
}

void TFinAggancioCAD::ElencoApplicazioniClick(int n)
{
    // The fields belong to the program being left until another is loaded.
    if (modificato_ >= 0) {
        // Saved before caricaProgramma overwrites the fields campi reads.
        SalvaApplicazioneFissa(ini_, modificato_, campi());
        salvaIni();
    }
    modificato_ = n;
    Voci[n]->setChecked(true);
    caricaProgramma(n);
}

// Both branches save the entry, notify the caller and set the type; program, format and check
// boxes are then read alike. In the fixed mode, no checked button means nothing is saved and the
// dialog stays open.
void TFinAggancioCAD::OkButtonClick()
{
    ParametriAggancio p;
    if (ModoUtente()) {
        // Also makes this record the current one, unlike the saves done while moving through the
        // list.
        salvaUtente(true);
        if (AggiornaVoceUltimoCAD)
            AggiornaVoceUltimoCAD();
        p.Tipo = TipoApplicazioneDaCodice(CodeApp->text().trimmed().toUpper());
        // The percent marks of user parameters are converted here; the fixed programs pass their
        // text as it stands.
        p.Parametri = MarcatoriDaPercentuali(Parametri->text().trimmed());
    } else {
        const int n = Selezionato();
        if (n < 0)
            return;
        {
            // The block ends the wait cursor before the callback and the link run.
            ui::Hourglass attesa;
            ConfermaApplicazioneFissa(ini_, n, campi());
            salvaIni();
        }
        if (AggiornaVoceUltimoCAD)
            AggiornaVoceUltimoCAD();
        p.Tipo = n;
        p.Parametri = Parametri->text().trimmed();
    }
    p.Programma = StringaAggancio->text().trimmed();
    p.Preset = std::max(0, ElencoFormati->currentIndex());
    p.UsaPrototipo = UsaPrototipo->isChecked();
    p.Verifica = Verifica->isChecked();
    // A failed link leaves the dialog open for another choice, with the settings already saved.
    if (aggancio_.CollegaProgrammaEsterno(p))
        accept();
}

// Rebuilds the user list and loads the chosen record. With usaScelta the choice comes from
// TipoApp2, as on opening; without it from CodeApp, as after adding or deleting.
void TFinAggancioCAD::elencaUtente(bool usaScelta)
{
    riempimento_ = true;
    CodeApp->setEnabled(false);
    ListaApp->show();
    CodeApp->show();
    Nuovo->show();
    Elimina->show();
    const QStringList chiavi = ini_.keys(QStringLiteral("AGGANCIO"));
    // User records are the keys starting with an underscore. This has to be found out before
    // ElencaApplicazioniUtente, which writes a default record when there are none.
    const bool vuoto = std::none_of(chiavi.cbegin(), chiavi.cend(), [](const QString &k) { return k.startsWith(QLatin1Char('_')); });
    QString scelta = usaScelta ? ini_.readString(QStringLiteral("AGGANCIO"), QStringLiteral("TipoApp2"), QStringLiteral("ACAD2000"))
                               : CodeApp->text();
    const auto voci = ElencaApplicazioniUtente(ini_);
    if (vuoto) {
        // The default record was just written: it is the one shown.
        salvaIni();
        scelta = QStringLiteral("ACAD2000");
        CodeApp->setText(scelta);
    }
    // Codes are compared trimmed and in upper case, so " acad2000" finds ACAD2000.
    scelta = scelta.trimmed().toUpper();
    ListaApp->clear();
    for (const auto &v : voci) {
        auto *i = new QListWidgetItem(v.Codice + QStringLiteral(" - ") + v.Nome, ListaApp);
        if (v.Codice.trimmed().toUpper() == scelta) {
            ListaApp->setCurrentItem(i);
            CodeApp->setText(v.Codice);
        }
    }
    riempimento_ = false;
    caricaUtente();
}

// Fills the fields from the record whose code is in CodeApp. Here the code itself tells an AutoCAD
// program, where caricaProgramma goes by number.
void TFinAggancioCAD::caricaUtente()
{
    riempimento_ = true;
    const QString codice = CodeApp->text().trimmed();
    const CampiApplicazione c = LeggiApplicazioneUtente(ini_, codice);
    mostraProgramma(c);
    const bool autocad = CodiceAutoCAD(codice);
    EtichettaNome->setVisible(!autocad);
    NomeApplicazione->setVisible(!autocad);
    EtichettaParametri->setVisible(!autocad);
    // Filled even while hidden, because salvaUtente writes the name back from this box.
    NomeApplicazione->setText(c.Nome);
    UsaPrototipo->setVisible(autocad);
    UsaPrototipo->setChecked(autocad && c.UsaPrototipo);
    Parametri->setText(c.Parametri);
    Parametri->setEnabled(UsaPrototipo->isChecked() || !autocad);
    SfogliaButton->setVisible(autocad);
    SfogliaButton->setEnabled(UsaPrototipo->isChecked());
    riempimento_ = false;
}

void TFinAggancioCAD::salvaUtente(bool rendiCorrente)
{
    const QString codice = CodeApp->text().trimmed();
    // The check answers the reason for refusing a code, empty when it is accepted. A refused code
    // saves nothing and shows no message here; CodeAppExit is the one that tells the user.
    if (!ControllaCodiceApplicazione(codice).isEmpty())
        return;
    CampiApplicazione c = campi();
    // Replaces the trimmed name from campi with the text as typed.
    c.Nome = NomeApplicazione->text();
    SalvaApplicazioneUtente(ini_, codice, c, rendiCorrente);
    salvaIni();
}

void TFinAggancioCAD::ListaAppClick(int riga)
{
    if (riga < 0)
        return;
    // Has to come before CodeApp changes, since the fields are saved under the code it holds.
    salvaUtente(false);
    // A row reading "ACAD2000 - Nome" gives ACAD2000: the text is cut at the first " - ".
    CodeApp->setText(ListaApp->item(riga)->text().section(QStringLiteral(" - "), 0, 0));
    caricaUtente();
}

// Opens the code box and leaves the other fields alone, so the new record starts with the values
// of the one shown. The old code is kept in case the new one is refused.
void TFinAggancioCAD::NuovoClick()
{
    codiceRicordato_ = CodeApp->text();
    CodeApp->setEnabled(true);
    CodeApp->selectAll();
    CodeApp->setFocus();
}

// A refused code is replaced by the remembered one, with the box still open for another try. An
// accepted one is put in upper case, saved with the fields on screen and selected in the rebuilt
// list, which closes the box again.
void TFinAggancioCAD::CodeAppExit()
{
    const QString motivo = ControllaCodiceApplicazione(CodeApp->text());
    if (!motivo.isEmpty()) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione! %1")).arg(motivo));
        CodeApp->setText(codiceRicordato_);
        CodeApp->setFocus();
        return;
    }
    CodeApp->setText(CodeApp->text().trimmed().toUpper());
    salvaUtente(false);
    elencaUtente(false);
}

// Deletes the record and moves to a remaining one. If it was the last, elencaUtente finds no
// records and brings back the default.
void TFinAggancioCAD::EliminaClick()
{
    const QString codice = CodeApp->text().trimmed();
    EliminaApplicazioneUtente(ini_, codice);
    salvaIni();
    CodeApp->clear();
    // The first program left in the list is the one shown.
    for (int i = 0; i < ListaApp->count(); ++i) {
        const QString altro = ListaApp->item(i)->text().section(QStringLiteral(" - "), 0, 0);
        // The list has not been rebuilt yet and still shows the deleted code, which must be passed
        // over.
        if (altro != codice) {
            CodeApp->setText(altro);
            break;
        }
    }
    elencaUtente(false);
}

// In the user mode each edit is saved and copied to the list row. In the fixed mode it changes the
// caption of entry 11 or 12, and the name is stored on leaving the entry or on OK.
void TFinAggancioCAD::NomeApplicazioneChange()
{
    if (riempimento_)
        return;
    if (ModoUtente()) {
        salvaUtente(false);
        const int riga = ListaApp->currentRow();
        if (riga >= 0)
            ListaApp->item(riga)->setText(CodeApp->text().trimmed() + QStringLiteral(" - ") + NomeApplicazione->text());
        return;
    }
    if (modificato_ == 11 || modificato_ == 12)
        Voci[modificato_]->setText(NomeApplicazione->text().trimmed());
}

// Unticking disables the path without clearing it, so it is still saved and returns when the box
// is ticked again.
void TFinAggancioCAD::UsaPrototipoClick()
{
    Parametri->setEnabled(UsaPrototipo->isChecked());
    SfogliaButton->setEnabled(UsaPrototipo->isChecked());
}

void TFinAggancioCAD::SfogliaButtonClick()
{
    const QString inizio = QFileInfo(Parametri->text().trimmed()).absolutePath();
    // ScegliPrototipo, when set, takes the place of the file dialog. An empty answer means
    // cancelled and keeps the present path.
    const QString scelto = ScegliPrototipo ? ScegliPrototipo(inizio)
                                           : QFileDialog::getOpenFileName(this, AssegnaTesto(QStringLiteral("Seleziona prototipo")), inizio,
                                                                          AssegnaTesto(QStringLiteral("File prototipo (*.dwg)")));
    if (!scelto.isEmpty())
        Parametri->setText(QFileInfo(scelto).absoluteFilePath());
}

// Blank leads to the fixed mode, ACAD2000 to the user mode with that record. Tag 1 tells
// ApriCollegamentoCAD that this closing is a switch of mode, since reject() is also how Annulla
// ends.
void TFinAggancioCAD::CommutaModo()
{
    ini_.writeString(QStringLiteral("AGGANCIO"), QStringLiteral("TipoApp2"), ModoUtente() ? QString() : QStringLiteral("ACAD2000"));
    salvaIni();
    Tag = 1;
    reject();
}

bool TFinAggancioCAD::eventFilter(QObject *o, QEvent *e)
{
    // Acts when the key is released, and consumes that event.
    if (o == ElencoEseguibili && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F10) {
        CommutaModo();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void ApriCollegamentoCAD(AggancioCAD &aggancio, const QString &percorsoIni, const QString &cartellaProgramma,
                         const std::function<void()> &aggiornaVoce, QWidget *parent)
{
    // A new dialog is built on each round, because the mode is read during construction. Tag other
    // than 1, after OK or Annulla, ends the loop.
    for (;;) {
        TFinAggancioCAD finestra(aggancio, percorsoIni, cartellaProgramma, parent);
        finestra.AggiornaVoceUltimoCAD = aggiornaVoce;
        finestra.exec();
        if (finestra.Tag != 1)
            break;
    }
}

}  // namespace cad
