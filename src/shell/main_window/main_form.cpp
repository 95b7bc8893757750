/*
 * Runs the frame of the program: one action per command, placed in the menus and on the tool bar,
 * and the project windows in an MDI area. Documents are opened by btnApriClick, whoever asks,
 * which makes a work folder and puts a TPraticaForm into a CorniceDocumento; SalvaDocumento writes
 * the folder back to the file while the tables are closed. UpdateItems sets again what is enabled
 * or visible when the focus, the active window or the page may have changed. The first show starts
 * a timer that opens the document named on the command line.
 */
#include "shell/main_window/main_form.h"

#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/guided_composition/composizione_guidata_form.h"

#include "archives/envelope/ui/comandi_tabelle.h"
#include "archives/generators/ui/tabella_generatori_form.h"
#include "calc/verification/ui/tabella_parametri_edificio_rif.h"
#include "certificates/documents/ui/archivio_soggetti_form.h"
#include "common/messages.h"
#include "common/ui/dati_climatici_form.h"
#include "common/ui/esporta_archivi_form.h"
#include "common/ui/tabelle_riferimento_form.h"
#include "common/ui/tabella_pattern_form.h"
#include "documents/templates/controllo_tx.h"
#include "documents/templates/ui/tabella_descrizioni_form.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/os/program_start.h"
#include "platform/os/settings.h"
#include "platform/os/shell_open.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/page_stack.h"
#include "project/items/appunti.h"
#include "project/document/cartelle.h"
#include "project/document/documento.h"
#include "project/document/documento_condiviso.h"
#include "shell/main_window/about_form.h"
#include "shell/main_window/aggiornamento.h"
#include "shell/main_window/auto_update_form.h"
#include "shell/commands/comandi_principali.h"
#include "shell/main_window/dati_produttore.h"
#include "shell/main_window/db_browser_form.h"
#include "shell/main_window/impostazioni_form.h"
#include "shell/commands/comandi_aiuto.h"
#include "shell/main_window/info_sistema.h"
#include "shell/main_window/info_sistema_form.h"
#include "shell/main_window/messaggio_cad.h"
#include "shell/project_window/pratica_form.h"
#include "upgrades/chain/aggiorna_archivi.h"
#include "upgrades/ui/importa_archivi_10x_form.h"
#include "project/document/versioni.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPointer>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVariant>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace {

// More than a caption: a path containing this text marks a document that was not saved under a
// name of its own. SalvaDocumento then asks for a name, and such a path stays out of the recent
// documents.
const QString kNuovoDocumento = QStringLiteral("Nuovo documento");
const QString kFiltro = QStringLiteral("Documento di Quovara Certificazione Energetica (*.QVN *.qvn)");

// The commands that this program does not have yet: they say so.
const char *const kDisponibili[] = {
    "btnNuovo", "btnNuovoDaWizard", "btnApri", "btnChiudi", "btnSalva", "btnSalvaConNome", "btnImportaArchiviVersione10x",
    "btnEsci", "btnEliminaTempDir",
    "BtnFinestreOrizzontali", "brnFinestreVerticali", "btnFinestreCascata", "btnHelp", "btnManuale", "BtnGuida192",
    "btnTabellaGeneratoriCalore",
    "btnArchivioSoggetti", "btnArchivioCertificatori", "btnTabellaDescrizioni",
    "btnEsportaArchiviDiSistema", "btnImportaArchiviDiSistema", "btnTabellaDatiClimatici",
    "btnAppendiceD1", "btnAppendiceD2", "btnAppendiceD3", "btnProspetto20_11300_1", "btnProspettiA10A11",
    "btnProspettiA12A13", "btnImpostazioni", "btnModificaTestiBase", "btnDatabaseBrowser", "btnInfoSistema",
    "btnRicercaAggiornamentiInternet", "btnAssistenza", "btnConsultaFAQ", "btnAssistenzaRemota", "btnCertificatoCTI",
    "btnLogoCTI", "btnAbout", "btnTabellaPattern",
};

// A command not in the table gets a null icon. CreaMenu relies on that to choose between a button
// with only a picture and one with text.
QIcon iconaDi(const QString &nome)
{
    const struct {
        const char *nome;
        QStyle::StandardPixmap icona;
    } icone[] = {
        {"btnNuovo", QStyle::SP_FileIcon},         {"btnApri", QStyle::SP_DialogOpenButton},
        {"btnSalva", QStyle::SP_DialogSaveButton}, {"btnElimina", QStyle::SP_TrashIcon},
        {"btnSpostaSu", QStyle::SP_ArrowUp},       {"btnSpostaGiu", QStyle::SP_ArrowDown},
        {"btnTornaIndietro", QStyle::SP_ArrowBack}, {"btnHelp", QStyle::SP_DialogHelpButton},
        {"btnEsci", QStyle::SP_DialogCloseButton},
    };
    for (const auto &i : icone)
        if (nome == QLatin1String(i.nome))
            return QApplication::style()->standardIcon(i.icona);
    return {};
}

// The caption of a project window: the document's file name without its extension, and, while
// another window or program holds the document, that this one is read-only.
QString DidascaliaDocumento(const QString &percorso, bool solaLettura)
{
    const QString nome = QFileInfo(percorso).fileName();
    // The 4 is the length of ".QVN": "Casa.qvn" gives "Casa", while a name with another ending is
    // shown whole.
    const QString didascalia = nome.endsWith(QLatin1String(".QVN"), Qt::CaseInsensitive) ? nome.chopped(4) : nome;
    return solaLettura ? didascalia + QStringLiteral(" (sola lettura)") : didascalia;
}

// Where a project window stands, its page and the item of its tree, found again once its tables
// were closed and opened again (a save): opened, the tree stands on its first item.
class PosizioneFinestra {
public:
    // Must be built while the tables are still open, since it reads the current item from the
    // tree's table. The item is remembered by its IDUNICO value, which can be looked up again in
    // the reopened table; with a closed table or no current record voce_ stays invalid and
    // Riprendi leaves the tree alone.
    explicit PosizioneFinestra(TPraticaForm &f) : f_(f), pagina_(f.PageControlDATI->currentWidget())
    {
        const db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
        if (albero.active() && albero.currentRowid() != 0)
            voce_ = f.pratica.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).value();
    }
    void Riprendi()
    {
        db::Table &albero = f_.pratica.DBISAMTableEDIFICIO;
        // The tree comes first: its after-scroll handler shows the page of the item, and the
        // remembered page is set over it afterwards. In the other order the handler would replace
        // that page.
        if (voce_.isValid() && albero.active() && albero.locate(QStringLiteral("IDUNICO"), voce_)) {
            f_.cxDBTreeListSTRUCT->followCursor();
            f_.DBISAMTableEDIFICIOAfterScroll();
        }
        // a page of its own ("Dati dell'opera", the checks) is shown again over the tree's
        if (pagina_ && f_.PageControlDATI->indexOf(pagina_) >= 0)
            f_.PageControlDATI->setCurrentWidget(pagina_);
    }

private:
    TPraticaForm &f_;
    // A QPointer, so a page destroyed while the tables were closed reads as null and is skipped.
    QPointer<QWidget> pagina_;
    QVariant voce_;
};

} // namespace

// The file dialogs are kept as functions in a structure, so that others can be put in their place.
// An empty string means cancelled, and the callers go by that.
DialoghiDocumento DialoghiDocumentoQt()
{
    DialoghiDocumento d;
    d.apri = [](QWidget *padre, const QString &cartella) {
        return QFileDialog::getOpenFileName(padre, QStringLiteral("Apri documento"), cartella, kFiltro, nullptr,
                                            QFileDialog::ReadOnly);
    };
    d.testoBase = [](QWidget *padre, const QString &cartella) {
        return QFileDialog::getOpenFileName(padre, QStringLiteral("Selezione testo base"), cartella,
                                            QStringLiteral("Testi Base Pennalo (*.VEL *.vel)"));
    };
    d.salva = [](QWidget *padre, const QString &cartella, const QString &nome) {
        // Built as an object and not through the static call, because the default suffix has to be
        // set: "Casa" typed without an extension comes back as "Casa.QVN".
        QFileDialog dialogo(padre, QStringLiteral("Salva con nome"), cartella, kFiltro);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setDefaultSuffix(QStringLiteral("QVN"));
        if (!nome.isEmpty())
            dialogo.selectFile(nome);
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().first()
                                                                                        : QString();
    };
    return d;
}

namespace {
// The start-up changes the current folder: a document named relative to the folder the
// program was started from is resolved before that.
QStringList argomentiAssoluti(const QStringList &argomenti)
{
    // Started in /home/utente/lavori, "Casa.QVN" becomes "/home/utente/lavori/Casa.QVN". Empty
    // arguments stay empty, which TimerOpenTimer reads as no document; FormShow later makes the
    // program's folder the current one.
    QStringList out;
    for (const QString &a : argomenti)
        out << (a.isEmpty() || a.startsWith(QLatin1Char('/')) ? a : QFileInfo(a).absoluteFilePath());
    return out;
}

// The frame of a project window. The window goes before its frame: its end may still save
// and update the menus, which ask the frame for its window, so the frame must still be one.
class CorniceDocumento : public QMdiSubWindow {
public:
    ~CorniceDocumento() override { delete widget(); }
};
} // namespace

// Builds the window in an order that its parts depend on, reads the recent documents and prepares
// the folders. No document is opened here: that waits for the first show and the timer. The
// arguments are made absolute in the initialiser list, while the current folder is still that of
// the start.
TMainForm::TMainForm(const QStringList &argomenti, QWidget *parent)
    : QMainWindow(parent), argomenti_(argomentiAssoluti(argomenti)), dialoghi_(DialoghiDocumentoQt()), mdiArea_(new QMdiArea(this)),
      timerOpen_(new QTimer(this)), ricevitore_(new RicevitoreMessaggioCAD(this))
{
    setWindowTitle(QStringLiteral("Quovara Certificazione Energetica"));
    setCentralWidget(mdiArea_);
    mdiArea_->setBackground(palette().brush(QPalette::Dark));
    // One shot, started by FormShow: the opening of the document runs from the event loop, once
    // the window has been shown.
    timerOpen_->setSingleShot(true);
    timerOpen_->setInterval(100);
    connect(timerOpen_, &QTimer::timeout, this, &TMainForm::TimerOpenTimer);
    connect(ricevitore_, &RicevitoreMessaggioCAD::ricevuto, this, &TMainForm::RicaricaFinestraAttiva);
    // The Cut command depends on which control has the focus, so a change of focus alone must
    // refresh the commands.
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateItems(); });
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] { UpdateItems(); });
    // a text copied anywhere is the last copy: a paste of project items then waits for new ones
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [] { AppuntiSuperatiDaTesto(); });

    // The order matters: CreaMenu looks up the actions made by CreaComandi, and AggiornaRecenti
    // below needs the "File" menu and its separator from CreaMenu.
    CreaComandi();
    CreaMenu();
    CreaBarraStato();
    // From here this window serves as the progress bar through showBar, setPosition and hideBar.
    // The bar in force before is kept and put back by the destructor, so that nobody is left with
    // a pointer to a destroyed window.
    barraPrecedente_ = setStatusProgressBar(this);

    // With one symbol for both uses a number such as 1.234 could be read in two ways.
    if (QLocale::system().decimalPoint() == QLocale::system().groupSeparator())
        MostraMessaggio(QStringLiteral(
            "ATTENZIONE! Per un corretto funzionamento del programma\r\nè necessario specificare in Impostazioni "
            "Internazionali\r\nsimboli diversi per il separatore decimale e per quello\r\ndelle migliaia. E' "
            "consigliato utilizzare rispettivamente\r\nla virgola ed il punto."));

    recenti_ = os::readRecentDocuments();
    AggiornaRecenti();
    const os::ProgramSettings &s = os::programSettings();
    // An empty BinPath means that the program settings are absent; FormShow then disables most of
    // the commands, and no folder is checked or made.
    if (!s.BinPath.isEmpty()) {
        if (QFileInfo(s.DataPath).isDir())
            cartellaIniziale_ = s.DataPath;
        // mkdir makes only the last level of the path, so a missing parent folder ends in the
        // message too. Folders that are not set are skipped.
        for (const QString &cartella : {s.TempPath, s.StampePath})
            if (!cartella.isEmpty() && !QFileInfo::exists(cartella) && !QDir().mkdir(cartella))
                MostraMessaggioErrore(QStringLiteral("Impossibile creare la cartella ") + QDir::toNativeSeparators(cartella));
    }
    // Maximised; where no window manager maximises, the size of the screen all the same.
    if (QScreen *schermo = QApplication::primaryScreen())
        setGeometry(schermo->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    // The work folders of copies that were killed go whatever else runs; only the one running
    // copy may take the empty ones that earlier runs left behind.
    RimuoviCartelleOrfane(s.TempPath);
    if (ContaProcessiAttivi(QStringLiteral("Quovara8.exe")) == 1)
        PulisciCartelleTemporanee(true, s.TempPath);
    UpdateItems();
}

TMainForm::~TMainForm()
{
    // Destroying the project windows moves the focus, and the signal would otherwise run
    // UpdateItems on a window that is being taken apart.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The project windows go first: their end may still ask to save through this window.
    for (TPraticaForm *f : FinestreAperte())
        delete f->parentWidget();
    // The list is stored only when the user's key is already there; the destructor does not create
    // it.
    if (os::Settings(os::SettingsRoot::User, QLatin1String(os::kRecentKey)).exists())
        os::writeRecentDocuments(recenti_);
    SvuotaAppuntiMemoria();
    setStatusProgressBar(barraPrecedente_);
}

// --- commands, menus and bars ---

void TMainForm::CreaComandi()
{
    // Each action gets at most one connection here: "btnTornaIndietro" repeats "btnDiagnosi", a
    // positive azione goes to the active project window, the envelope tables have a handler of
    // their own, and the rest says it is not available. Names in kDisponibili are left unconnected
    // for collega below. A new command of this window therefore needs both its name in that list
    // and a collega line; with the line alone it would run and also show the message.
    for (const ComandoPrincipale &c : ComandiPrincipali()) {
        const QString nome = QLatin1String(c.nome);
        auto *a = new QAction(QString::fromUtf8(c.testo), this);
        a->setObjectName(nome);
        a->setIcon(iconaDi(nome));
        if (*c.scorciatoia)
            a->setShortcut(QKeySequence(QLatin1String(c.scorciatoia)));
        a->setVisible(!c.maiMostrato);
        voci_.insert(nome, a);
        if (nome == QLatin1String("btnTornaIndietro"))  // a click of "Diagnosi"
            connect(a, &QAction::triggered, this, [this] { voci_[QStringLiteral("btnDiagnosi")]->trigger(); });
        else if (c.azione > 0)
            connect(a, &QAction::triggered, this, [this, nome] { btnCallTrafficatorClick(nome); });
        else if (ComandoTabellaInvolucro(nome))
            connect(a, &QAction::triggered, this, [this, nome] { EseguiComandoTabellaInvolucro(nome, this); });
        else if (!std::any_of(std::begin(kDisponibili), std::end(kDisponibili),
                              [&](const char *d) { return nome == QLatin1String(d); }))
            connect(a, &QAction::triggered, this, &TMainForm::NonDisponibile);
    }
    // Set before CreaMenu runs, because the tool bar button copies this property from its command
    // when it is made.
    voci_[QStringLiteral("btnDiagnosi")]->setCheckable(true);
    // The name must be one that the loop above created; for another there is no action to connect
    // to.
    const auto collega = [this](const char *nome, auto azione) {
        connect(voci_[QLatin1String(nome)], &QAction::triggered, this, azione);
    };
    collega("btnNuovo", [this] { btnNuovoClick(); });
    collega("btnNuovoDaWizard", [this] { btnNuovoDaWizardClick(); });
    collega("btnApri", [this] { btnApriClick(Origine::Dialogo); });
    collega("btnChiudi", [this] { btnChiudiClick(); });
    collega("btnSalva", [this] { btnSalvaClick(false); });
    collega("btnSalvaConNome", [this] { btnSalvaClick(true); });
    collega("btnEsci", [this] { btnEsciClick(); });
    // The work folders are cleaned only while a single copy of the program is running, since
    // another copy may be using its own.
    collega("btnEliminaTempDir", [] {
        if (ContaProcessiAttivi(QStringLiteral("Quovara8.exe")) == 1)
            PulisciCartelleTemporanee(false);
    });
    collega("btnArchivioSoggetti", [this] { ApriArchivioSoggetti({}, kSoggettiProgetto, 1, this); });
    collega("btnArchivioCertificatori", [this] { ApriArchivioSoggetti({}, kCertificatori, 1, this); });
    collega("btnTabellaDescrizioni", [this] { ApriTabellaDescrizioni(false, QString(), this); });
    collega("BtnFinestreOrizzontali", [this] { AffiancaFinestre(Qt::Horizontal); });
    collega("brnFinestreVerticali", [this] { AffiancaFinestre(Qt::Vertical); });
    collega("btnFinestreCascata", [this] { mdiArea_->cascadeSubWindows(); });
    collega("btnTabellaGeneratoriCalore", [this] { ApriTabellaGeneratori(nullptr, true, {}, this); });
    collega("btnEsportaArchiviDiSistema", [this] { ApriEsportaArchivi(this); });
    collega("btnTabellaDatiClimatici", [this] { ApriTabellaDatiClimatici(this); });
    collega("btnAppendiceD1", [this] { ApriAppendiceD(1, this); });
    collega("btnTabellaPattern", [this] { ApriTabellaPattern(this); });
    collega("btnAppendiceD2", [this] { ApriAppendiceD(2, this); });
    collega("btnAppendiceD3", [this] { ApriAppendiceD(3, this); });
    // True means that the documents folder was changed, so the next file dialogs start from the
    // new one.
    collega("btnImpostazioni", [this] {
        if (ApriImpostazioni(this))
            cartellaIniziale_ = os::programSettings().DataPath;
    });
    collega("btnModificaTestiBase", [this] { btnModificaTestiBaseClick(); });
    collega("btnDatabaseBrowser", [this] { ApriDBBrowser(CartellaDatabaseBrowser(), this); });
    collega("btnInfoSistema", [this] { ApriInfoSistema(this); });
    collega("btnRicercaAggiornamentiInternet", [this] { ApriAutoUpdate(false, this); });
    collega("btnAbout", [this] { ApriInformazioniProdotto(this); });
    collega("btnAssistenza", [] { btnAssistenzaClick(); });
    collega("btnConsultaFAQ", [] { btnConsultaFAQClick(); });
    collega("btnAssistenzaRemota", [] {
        const QString strumento = os::programSettings().BinPath + QStringLiteral("/AssistenzaRemota");
        if (!QFileInfo(strumento).isExecutable())
            MostraMessaggio(QStringLiteral("Lo strumento di assistenza remota non è installato su questo computer: il file "
                                           "\"AssistenzaRemota\" non si trova nella cartella del programma\r\n")
                            + QDir::toNativeSeparators(os::programSettings().BinPath));
        else
            os::startProgram(strumento, {}, os::programSettings().BinPath);
    });
    collega("btnProspetto20_11300_1", [this] { ApriProspetto20(this); });
    collega("btnProspettiA10A11", [this] { ApriProspettiA10A13(1, this); });
    collega("btnProspettiA12A13", [this] { ApriProspettiA10A13(2, this); });
    collega("btnImportaArchiviDiSistema", [this] { ApriImportaArchivi10x(2, QString(), this); });
    collega("btnImportaArchiviVersione10x", [this] { ApriImportaArchivi10x(3, QString(), this); });
    // The user guide is also the on-line guide.
    collega("btnHelp", [] { ApriGuida(QStringLiteral("guida all'uso del programma"), QStringLiteral("MANUALE.PDF")); });
    collega("btnManuale", [] { ApriGuida(QStringLiteral("guida all'uso in formato PDF"), QStringLiteral("MANUALE.PDF")); });
    collega("BtnGuida192", [] { ApriGuida(QStringLiteral("guida normativa"), QStringLiteral("GUIDA192.PDF")); });
    collega("btnCertificatoCTI", [] {
        ApriGuida(QStringLiteral("copia del certificato di conformità del software"), QStringLiteral("CERTIFICATO_CTI.PDF"));
    });
    collega("btnLogoCTI", [] {
        ApriGuida(QStringLiteral("copia del logo di conformità alle norme UNI/TS 11300"), QStringLiteral("LOGO_CTI.PDF"));
    });
}

QAction *TMainForm::Aggiungi(QMenu *menu, const QString &nome)
{
    // An unknown name gives null and adds nothing, so a menu may list a command that does not
    // exist without failing.
    QAction *a = voci_.value(nome);
    if (a)
        menu->addAction(a);
    return a;
}

void TMainForm::CreaMenu()
{
    // The entries of a menu are a small language: "|" is a separator, "[Titolo" opens a submenu,
    // "]" closes it, "@ParametriEdificioRif" inserts a ready-made group, and other text is a
    // command name. The vector is the stack of open menus: "[Tabelle", "btnAppendiceD1", "]",
    // "btnApri" puts the first command into the submenu "Tabelle" and the second beside it. The
    // brackets must balance, because a "]" too many would take the main menu itself off the stack.
    for (const MenuPrincipale &m : MenuPrincipali()) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(m.titolo));
        menu_.insert(QString::fromUtf8(m.titolo), menu);
        std::vector<QMenu *> aperti{menu};
        for (const char *voce : m.voci) {
            const QString v = QString::fromUtf8(voce);
            if (v == QLatin1String("|"))
                aperti.back()->addSeparator();
            else if (v.startsWith(QLatin1Char('[')))
                aperti.push_back(aperti.back()->addMenu(v.mid(1)));
            else if (v == QLatin1String("]"))
                aperti.pop_back();
            else if (v == QLatin1String("@ParametriEdificioRif"))
                AggiungiMenuParametriEdificioRif(aperti.back(), this);
            else
                Aggiungi(aperti.back(), v);
        }
    }
    menuFinestre_ = menu_[QStringLiteral("Finestra")]->addMenu(QStringLiteral("Finestre aperte"));
    menuFinestre_->setObjectName(QStringLiteral("btnWindows"));
    // The list of windows is made again each time the menu is about to open, so opening or closing
    // a window need not touch it.
    connect(menuFinestre_, &QMenu::aboutToShow, this, &TMainForm::AggiornaFinestre);
    // Added after the entries of the "File" menu, so the recent documents, which are appended at
    // the end, come below it.
    separatoreRecenti_ = menu_[QStringLiteral("File")]->addSeparator();

    barra_ = addToolBar(QStringLiteral("Toolbar"));
    barra_->setObjectName(QStringLiteral("Toolbar"));
    barra_->setMovable(false);
    barra_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const PulsanteBarra &p : BarraPrincipale()) {
        const QString nome = QLatin1String(p.nome);
        if (nome == QLatin1String("|")) {
            barra_->addSeparator();
            continue;
        }
        // A button is an action of its own, with a shorter caption, that passes its click on to
        // the command. Checked state travels back through toggled; enabling and visibility do not,
        // which is why AbilitaVoce and MostraVoce set both. The name must belong to an existing
        // command, since voce is used without a test.
        QAction *voce = voci_.value(nome);
        auto *pulsante = new QAction(voce->icon(), QString::fromUtf8(p.testo), this);
        pulsante->setObjectName(nome);
        // The hint is the menu text without its mnemonic mark: "&Salva" gives "Salva".
        pulsante->setToolTip(voce->text().remove(QLatin1Char('&')));
        pulsante->setStatusTip(pulsante->toolTip());
        pulsante->setCheckable(voce->isCheckable());
        pulsante->setVisible(voce->isVisible());
        // With neither caption nor picture the button would be blank, so it takes the text of the
        // command.
        if (!*p.testo && voce->icon().isNull())
            pulsante->setText(voce->text());
        connect(pulsante, &QAction::triggered, voce, [voce] { voce->trigger(); });
        connect(voce, &QAction::toggled, pulsante, &QAction::setChecked);
        barra_->addAction(pulsante);
        // A button with a picture shows only the picture (its caption is the hint): the bar fits.
        if (auto *b = qobject_cast<QToolButton *>(barra_->widgetForAction(pulsante)); b && !pulsante->icon().isNull())
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        pulsanti_.insert(nome, pulsante);
    }
}

void TMainForm::CreaBarraStato()
{
    pannelloSuggerimento_ = new QLabel(this);
    pannelloVersione_ = new QLabel(this);
    pannelloVersione_->setAlignment(Qt::AlignCenter);
    pannelloVersione_->setMinimumWidth(90);
    // The progress bar sits in a container of fixed width, 2 + 151 + 2 = 155 pixels, so that
    // showing and hiding it does not shift the panels beside it.
    auto *contenitore = new QWidget(this);
    contenitore->setFixedWidth(155);
    barraAvanzamento_ = new QProgressBar(contenitore);
    barraAvanzamento_->setGeometry(2, 2, 151, 14);
    barraAvanzamento_->setRange(0, 100);
    barraAvanzamento_->setTextVisible(false);
    barraAvanzamento_->hide();
    // The program cannot read the lock keys on every platform: the panel names them.
    pannelloTastiera_ = new QLabel(QStringLiteral("MAIU  NUM"), this);
    pannelloTastiera_->setEnabled(false);
    statusBar()->addWidget(pannelloSuggerimento_, 1);
    statusBar()->addPermanentWidget(pannelloVersione_);
    statusBar()->addPermanentWidget(contenitore);
    statusBar()->addPermanentWidget(pannelloTastiera_);
}

QAction *TMainForm::Voce(const QString &nome) const { return voci_.value(nome); }
QMenu *TMainForm::Menu(const QString &titolo) const { return menu_.value(titolo); }

// The menu action and the tool bar button are separate objects and are set together; a name known
// to neither, or to just one of them, is no error.
void TMainForm::AbilitaVoce(const QString &nome, bool abilitata)
{
    if (QAction *a = voci_.value(nome))
        a->setEnabled(abilitata);
    if (QAction *a = pulsanti_.value(nome))
        a->setEnabled(abilitata);
}

void TMainForm::MostraVoce(const QString &nome, bool visibile)
{
    // A command marked maiMostrato stays hidden even when the caller asks to show it, so
    // UpdateItems can pass whole lists of names without knowing the exceptions.
    const ComandoPrincipale *c = CercaComando(nome);
    visibile = visibile && !(c && c->maiMostrato);
    if (QAction *a = voci_.value(nome))
        a->setVisible(visibile);
    if (QAction *a = pulsanti_.value(nome))
        a->setVisible(visibile);
}

void TMainForm::NonDisponibile()
{
    MostraMessaggio(QStringLiteral("Funzione non ancora disponibile in questa versione del programma"));
}

bool TMainForm::event(QEvent *e)
{
    // Handled here and not passed on: QMainWindow would show the hint as a temporary message of
    // the status bar, which covers the panel at its left.
    if (e->type() == QEvent::StatusTip) {  // the hint of the control under the mouse
        pannelloSuggerimento_->setText(static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void TMainForm::showBar()
{
    barraAvanzamento_->setValue(0);
    barraAvanzamento_->show();
    // Painted at once, because the work that reports its progress may not return to the event loop
    // until it ends.
    barraAvanzamento_->repaint();
}

void TMainForm::setPosition(int percent)
{
    barraAvanzamento_->setValue(percent);
    barraAvanzamento_->repaint();
}

void TMainForm::hideBar() { barraAvanzamento_->hide(); }

// --- recent documents and open windows ---

void TMainForm::AggiornaRecenti()
{
    QMenu *file = menu_.value(QStringLiteral("File"));
    // The old entries are recognised by their shared object name. actions() returns a copy of the
    // list, so deleting an action, which also takes it out of the menu, does not disturb the loop.
    for (QAction *a : file->actions())
        if (a->objectName() == QLatin1String("btnMRUItem"))
            delete a;
    for (const QString &percorso : recenti_) {
        auto *a = new QAction(QDir::toNativeSeparators(percorso), file);
        a->setObjectName(QStringLiteral("btnMRUItem"));
        a->setData(percorso);
        connect(a, &QAction::triggered, this, [this, percorso] { btnApriClick(Origine::Recenti, percorso); });
        file->addAction(a);
    }
    separatoreRecenti_->setVisible(!recenti_.isEmpty());
}

// Qt::Horizontal gives strips of full width one below the other, Qt::Vertical columns side by
// side. Hidden and minimised windows take no share of the area, and with no window left the loop
// does not run, so there is no division by zero.
void TMainForm::AffiancaFinestre(Qt::Orientation disposizione)
{
    QList<QMdiSubWindow *> finestre;
    for (QMdiSubWindow *w : mdiArea_->subWindowList())
        if (w->isVisible() && !w->isMinimized())
            finestre << w;
    const QRect area = mdiArea_->viewport()->rect();
    const int n = int(finestre.size());
    for (int i = 0; i < n; ++i) {
        finestre[i]->showNormal();
        if (disposizione == Qt::Horizontal) {
            // Each edge is computed from the whole area and not by adding up a rounded height, so
            // no pixels are lost: 1000 pixels for 3 windows give edges at 0, 333, 666 and 1000,
            // that is heights of 333, 333 and 334.
            const int alto = area.height() * i / n;
            finestre[i]->setGeometry(0, alto, area.width(), area.height() * (i + 1) / n - alto);
        } else {
            const int sinistra = area.width() * i / n;
            finestre[i]->setGeometry(sinistra, 0, area.width() * (i + 1) / n - sinistra, area.height());
        }
    }
}

void TMainForm::AggiornaFinestre()
{
    menuFinestre_->clear();
    const TPraticaForm *attiva = FinestraAttiva();
    for (const auto &[didascalia, finestra] : btnWindows) {
        if (!finestra)
            continue;
        QAction *a = menuFinestre_->addAction(didascalia);
        a->setCheckable(true);
        a->setChecked(finestra == attiva);
        // The action outlives the building of the menu, so it holds a guarded pointer and does
        // nothing when the window has gone in the meantime.
        QPointer<TPraticaForm> f = finestra;
        connect(a, &QAction::triggered, this, [this, f] {
            if (f)
                mdiArea_->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(f->parentWidget()));
        });
    }
}

void TMainForm::RegistraFinestra(TPraticaForm *finestra) { btnWindows.emplace_back(finestra->windowTitle(), finestra); }

void TMainForm::RimuoviFinestra(TPraticaForm *finestra)
{
    // Entries whose window has already been destroyed are swept out along with the one asked for.
    std::erase_if(btnWindows, [finestra](const auto &voce) { return voce.second == finestra || !voce.second; });
}

TPraticaForm *TMainForm::FinestraAttiva() const
{
    // The current window stays current while the frame itself is not active.
    QMdiSubWindow *sub = mdiArea_->currentSubWindow();
    // Null both without a current window and when the frame holds something else than a project
    // window; the callers must test it.
    return sub ? qobject_cast<TPraticaForm *>(sub->widget()) : nullptr;
}

QList<TPraticaForm *> TMainForm::FinestreAperte() const
{
    QList<TPraticaForm *> out;
    // Oldest first, which closeEvent turns round. The result is a list of its own, so the callers
    // may close or delete windows while going through it.
    for (QMdiSubWindow *sub : mdiArea_->subWindowList(QMdiArea::CreationOrder))
        if (auto *f = qobject_cast<TPraticaForm *>(sub->widget()))
            out << f;
    return out;
}

// --- start-up ---

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show events come again, for example after the window was hidden; the start-up steps must run
    // once, or the timer would open the document a second time.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

void TMainForm::FormShow()
{
    // Either limits the program to its help, when the settings are absent, or makes the program's
    // folder current and arms the timer. The shared archives are updated here too; a failure there
    // is told and does not stop the start.
    os::ProgramSettings s = os::programSettings();
    if (s.BinPath.isEmpty()) {
        // Without the settings only the "?" menu and "Esci" work.
        senzaImpostazioni_ = true;
        const MenuPrincipale &aiuto = MenuPrincipali().back();
        for (auto it = voci_.begin(); it != voci_.end(); ++it)
            it.value()->setEnabled(it.key() == QLatin1String("btnEsci")
                                   || std::any_of(aiuto.voci.begin(), aiuto.voci.end(),
                                                  [&](const char *v) { return it.key() == QLatin1String(v); }));
        // The loops stop one short of the end, so the last menu and the last item of the tool bar
        // stay enabled. Moving another menu to the end of MenuPrincipali would change which one
        // remains usable. senzaImpostazioni_ keeps UpdateItems from enabling the others again.
        const QList<QAction *> menu = menuBar()->actions();
        for (int i = 0; i + 1 < menu.size(); ++i)
            menu[i]->setEnabled(false);
        const QList<QAction *> barra = barra_->actions();
        for (int i = 0; i + 1 < barra.size(); ++i)
            barra[i]->setEnabled(false);
    } else {
        QDir::setCurrent(s.BinPath);
        timerOpen_->start();
        // An unset folder for the plans takes its default for this run; this code does not write
        // it to the stored settings.
        if (s.PlanimetriePath.isEmpty()) {
            s.PlanimetriePath = os::defaultProgramSettings().PlanimetriePath;
            os::setProgramSettings(s);
        }
        if (const EsitoPratica esito = AggiornaArchiviCondivisi(); !esito)
            MostraMessaggioErrore(esito.messaggio);
    }
    pannelloVersione_->setText(QStringLiteral("v. ") + QLatin1String(VersioneCorrente));
}

void TMainForm::TimerOpenTimer()
{
    timerOpen_->stop();
    // btnApriClick empties this field as soon as it takes the path from it. At the test below it
    // is thus empty with no argument or with a file that exists, and still filled after a path
    // that does not exist, which skips the update schedule.
    cFileNameParametro = argomenti_.value(0);
    if (!cFileNameParametro.isEmpty()) {
        if (QFileInfo::exists(cFileNameParametro))
            btnApriClick(Origine::Timer);
        else
            MostraMessaggio(cFileNameParametro + QStringLiteral("\r\nParametro non valido"));
    }
    // The update schedule runs after a document named on the command line was opened, not
    // after one that could not be.
    if (cFileNameParametro.isEmpty()) {
        // The check itself is passed as a function, for the schedule to call when it is due;
        // VerificaAutomatica, when set, takes the place of the update window. A database error is
        // shown and the program goes on.
        try {
            EseguiProgrammaAggiornamenti(os::programSettings().SystemPath2015, QDate::currentDate(),
                                         [this] { return VerificaAutomatica ? VerificaAutomatica() : ApriAutoUpdate(true, this); });
        } catch (const db::Error &e) {
            MostraMessaggioErrore(e.message());
        }
    }
    cFileNameParametro.clear();
}

QString TMainForm::CartellaDatabaseBrowser() const
{
    // Empty without an active project window; otherwise the work folder of its document, not the
    // place of the document file.
    const TPraticaForm *f = FinestraAttiva();
    return f ? f->pratica.cArchivioPath : QString();
}

void TMainForm::btnModificaTestiBaseClick()
{
    const os::ProgramSettings &s = os::programSettings();
    // An unset testoBase falls back to the Qt dialog, so a caller that replaces the dialogs need
    // not supply this one.
    const QString scelto = dialoghi_.testoBase ? dialoghi_.testoBase(this, s.TestiPath)
                                               : DialoghiDocumentoQt().testoBase(this, s.TestiPath);
    if (scelto.isEmpty() || !QFileInfo::exists(scelto))
        return;
    AvviaEditorPennalo(s.EditorBinPath, QLatin1Char('"') + scelto + QLatin1Char('"'), QString(), s.TestiPath);
}

// --- document commands ---

QString TMainForm::NomeNuovoDocumento() const
{
    // The count of open project windows gives the number: none open gives "Nuovo documento.QVN",
    // two open "Nuovo documento (2).QVN". Only a name is made here, no file.
    const QString cartella = os::programSettings().DataPath;
    if (nMdiChilds < 1)
        return cartella + QLatin1Char('/') + kNuovoDocumento + QStringLiteral(".QVN");
    return cartella + QLatin1Char('/') + kNuovoDocumento + QStringLiteral(" (%1).QVN").arg(nMdiChilds);
}

void TMainForm::btnNuovoClick()
{
    nomeDaAprire_ = NomeNuovoDocumento();
    btnApriClick(Origine::Nuovo);
}

void TMainForm::btnNuovoDaWizardClick()
{
    nomeDaAprire_ = NomeNuovoDocumento();
    ApriComposizioneGuidataAPE(this, [this](ComposizioneGuidata &c) { CreaPraticaDaComposizione(c); });
}

void TMainForm::CreaPraticaDaComposizione(ComposizioneGuidata &composizione)
{
    // named now: another window may have opened while the wizard was shown
    nomeDaAprire_ = NomeNuovoDocumento();
    // The composition is lent to btnApriClick for this one call. The guard's destructor clears the
    // pointer on every way out, an exception included; left set, the next new document would be
    // filled from a composition that may no longer exist.
    composizione_ = &composizione;
    struct Dimentica {
        ComposizioneGuidata *&c;
        ~Dimentica() { c = nullptr; }
    } dimentica{composizione_};
    btnApriClick(Origine::Nuovo);
}

// The one way in for a document. The origin decides where the path comes from; then the document
// is claimed, unpacked or created in a work folder, and given a window whose tables are opened
// before it is shown. An empty path, as after a cancelled dialog, ends without a message.
void TMainForm::btnApriClick(Origine origine, const QString &percorsoRecente)
{
    QString percorso;
    switch (origine) {
    case Origine::Recenti: percorso = percorsoRecente; break;
    case Origine::Timer:
        percorso = cFileNameParametro;
        // Cleared as it is taken, which tells TimerOpenTimer that the argument was dealt with.
        cFileNameParametro.clear();
        break;
    case Origine::Dialogo:
        nomeDaAprire_.clear();
        percorso = dialoghi_.apri(this, cartellaIniziale_);
        break;
    case Origine::Nuovo: percorso = nomeDaAprire_; break;
    }
    if (percorso.isEmpty())
        return;
    // The recent list and the caption work on full paths. The name of a new document is left as
    // NomeNuovoDocumento made it.
    if (origine != Origine::Nuovo)
        percorso = QFileInfo(percorso).absoluteFilePath();
    // Another window or another copy of the program may have it open: told, and opened
    // read-only or not at all.
    AperturaDocumento condiviso;
    // A new document, or a path with no file behind it, has nothing to claim: condiviso keeps its
    // default values, and these must let the opening go on at the test below. The missing file is
    // then reported by ApriPratica.
    if (origine != Origine::Nuovo && QFileInfo(percorso).isFile())
        condiviso = PrendiDocumentoDaAprire(percorso);
    if (!condiviso.apri)
        return;
    {
        ui::Hourglass clessidra;
        // the document's and the archives' databases are opened once while the window is made
        std::optional<db::Database::KeepOpen> aperti(std::in_place);
        QString cartella;
        const EsitoPratica esito = origine == Origine::Nuovo ? NuovaPratica(cartella) : ApriPratica(percorso, false, cartella);
        // Success alone is not enough: the folder must be named and must really contain a project
        // before a window is built on it.
        if (esito && !cartella.isEmpty() && ContienePratica(cartella)) {
            static int progressivo = 0;  // component names stay unique for the whole run
            auto *finestra = new TPraticaForm(this, QStringLiteral("PraticaForm%1").arg(++progressivo));
            finestra->pratica.cArchivioPath = cartella;
            finestra->pratica.cNomeFileQuovara = percorso;
            // The claim on the document moves into the window's project, where it lasts beyond
            // this function. Path, folder, claim and read-only state are all set before
            // InizializzaDocumento opens the tables.
            finestra->pratica.bloccoDocumento = std::move(condiviso.blocco);
            finestra->pratica.lSolaLettura = condiviso.solaLettura;
            finestra->setWindowTitle(DidascaliaDocumento(percorso, condiviso.solaLettura));
            QMdiSubWindow *sub = new CorniceDocumento;
            sub->setWidget(finestra);
            mdiArea_->addSubWindow(sub);
            // Qt sets this by itself only for frames that addSubWindow creates; for a frame made
            // by the caller it has to be asked for, or closed windows would pile up in memory.
            sub->setAttribute(Qt::WA_DeleteOnClose);
            try {
                // A document from the wizard hands InizializzaDocumento a step that writes the
                // composition into the new project. The inner function lets the writer attach or
                // detach the zone and generator handlers together, according to its flag.
                if (composizione_ && origine == Origine::Nuovo)
                    finestra->InizializzaDocumento([finestra, c = composizione_] {
                        ScriviComposizioneInPratica(finestra->pratica, *c, [finestra](bool aggancia) {
                            AgganciaEventiZona(*finestra, aggancia);
                            finestra->AgganciaEventiGeneratore(aggancia);
                        });
                    });
                else
                    finestra->InizializzaDocumento();
                sub->showMaximized();
                // Active, also while the frame is not; with the focus, the frame's activation
                // brings this window forward and not the one that had the focus before.
                mdiArea_->setActiveSubWindow(sub);
                QWidget *fuoco = finestra->cxDBTreeListSTRUCT;
                if (!fuoco->isEnabled())  // general data first: the municipality
                    fuoco = finestra->TabSheetDATIOPERA->findChild<QLineEdit *>();
                if (fuoco)
                    fuoco->setFocus();
                // A new document has no file yet, so it enters the recent list when it is first
                // saved under a name of its own.
                if (!percorso.contains(kNuovoDocumento)) {
                    recenti_ = os::withRecentDocument(recenti_, percorso);
                    AggiornaRecenti();
                }
            } catch (const std::exception &e) {
                // A document whose tables cannot be opened is not shown half open.
                MostraMessaggioErrore(QStringLiteral("Impossibile aprire il documento ") + QDir::toNativeSeparators(percorso)
                                      + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
                // The half-opened project holds nothing worth saving; with the flag down it does
                // not count as changed when the frame is closed two lines below.
                finestra->pratica.lPraticaModificata = false;
                aperti.reset();  // before the window lets its folder go
                sub->close();
            }
        } else {
            // A path that could not be opened leaves the recent list, so the menu does not offer
            // it again.
            recenti_ = os::withoutRecentDocument(recenti_, percorso);
            AggiornaRecenti();
            MostraMessaggio(!esito ? esito.messaggio
                                   : QStringLiteral("Impossibile aprire il documento ") + QDir::toNativeSeparators(percorso));
        }
    }
    // Runs after the block, when the hourglass and the kept databases have been released, and on
    // the failed openings as well.
    UpdateItems();
}

void TMainForm::btnSalvaClick(bool conNome)
{
    if (TPraticaForm *f = FinestraAttiva())
        SalvaDocumento(f, conNome);
}

// Saves the project of f and gives true only when the file was written; a cancelled dialog, a
// refused destination and a failed write all give false. The steps are: choose the name, ask for
// the destination, close the tables, write, open them again and restore page, focus and active
// window. The tables are opened again after a failed write too, so the user can go on working.
bool TMainForm::SalvaDocumento(TPraticaForm *f, bool conNome)
{
    ui::commitFocusedControl();  // the toolbar and the menus take no focus from the control typed in
    Pratica &p = f->pratica;
    if (p.cNomeFileQuovara.isEmpty())
        return false;
    if (p.cNomeFileQuovara.contains(kNuovoDocumento) || p.lSolaLettura)
        conNome = true;  // read-only: never over the document another has open
    QString scelto;
    if (conNome) {
        // A document saved before proposes its own file name, as "Casa.QVN"; a new one proposes
        // nothing, so the placeholder name is not offered.
        const QString proposto = p.cNomeFileQuovara.contains(kNuovoDocumento) ? QString()
                                                                               : QFileInfo(p.cNomeFileQuovara).fileName();
        scelto = dialoghi_.salva(this, cartellaIniziale_, proposto);
        // A dialog put in place of the Qt one may return the bare name; "Casa" then becomes
        // "Casa.QVN" before the destination is checked.
        if (!scelto.isEmpty() && QFileInfo(scelto).suffix().isEmpty())
            scelto += QStringLiteral(".QVN");
    }
    // Never over a document another holds, nor over one changed on disk without asking.
    std::unique_ptr<BloccoDocumento> bloccoNuovo;
    // Asked before anything is closed, so a refusal leaves the window untouched. A cancelled
    // dialog leaves scelto empty and skips the question; neither branch below then saves, and
    // scritto stays false.
    if (const QString destinazione = conNome ? scelto : p.cNomeFileQuovara;
        !destinazione.isEmpty() && !ConsentiSalvataggio(p, destinazione, bloccoNuovo))
        return false;
    bool scritto = false;
    // Disabled while its tables are closed, the window gives the focus away, and with it its
    // place as the active document: both are given back after.
    auto *finestra = qobject_cast<QMdiSubWindow *>(f->parentWidget());
    // Guarded, because the control may be destroyed while the tables are closed and opened again.
    // A focus outside this project window is not recorded and not restored.
    const QPointer<QWidget> fuoco = f->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
    {
        ui::Hourglass clessidra;
        // Taken before ChiudiTutto, as the current item can be read only from the open table.
        PosizioneFinestra posizione(*f);
        // the connection that wrote the work folder stays through the save, which checks the
        // database through it, and serves the tables opened again after
        const db::DatabasePtr lavoro = ContienePratica(p.cArchivioPath) ? db::Database::openFolder(p.cArchivioPath) : nullptr;
        // Disabled until the tables are open again: input reaching the window in between would
        // work on closed tables.
        f->setEnabled(false);
        f->ChiudiTutto();
        // the diagnosis view keeps cursors of its own on the work folder
        if (f->fDiagnosiForm)
            f->fDiagnosiForm->ChiudiTuttoDGN();
        EsitoPratica esito;
        if (!conNome) {
            esito = SalvaPratica(p.cArchivioPath, p.cNomeFileQuovara);
            scritto = bool(esito);
        } else if (!scelto.isEmpty()) {
            esito = SalvaPratica(p.cArchivioPath, scelto);
            // A failed write keeps the window on the document it came from.
            if (esito) {
                // From here the window belongs to the chosen file: the next plain save, the
                // caption and the proposed name all follow this path.
                p.cNomeFileQuovara = QFileInfo(scelto).absoluteFilePath();
                if (!p.cNomeFileQuovara.contains(kNuovoDocumento)) {
                    recenti_ = os::withRecentDocument(recenti_, p.cNomeFileQuovara);
                    AggiornaRecenti();
                }
                scritto = true;
            }
        }
        if (scritto) {
            // Receives the claim on the new destination, and comes before the caption is built
            // because the read-only state that the caption shows is read after it.
            SalvataggioRiuscito(p, std::move(bloccoNuovo));
            // the caption of the document it holds now, no longer read-only
            const QString vecchia = f->windowTitle(), nuova = DidascaliaDocumento(p.cNomeFileQuovara, p.lSolaLettura);
            // The list of open windows keeps its own copy of the caption, so it is renamed along
            // with the window.
            for (auto &voce : btnWindows)
                if (voce.first == vecchia)
                    voce.first = nuova;
            f->setWindowTitle(nuova);
        }
        if (!esito)
            MostraMessaggioErrore(esito.messaggio);
        // The error is caught here so that the window is enabled again below even when its tables
        // do not open.
        try {
            f->ApriTutto();
            if (f->fDiagnosiForm)
                f->fDiagnosiForm->ApriTuttoDGN();
            posizione.Riprendi();
        } catch (const db::Error &e) {
            MostraMessaggioErrore(e.message());
        }
        f->setEnabled(true);
        // Done after the tables are open and the position restored, so that a change flagged by
        // those steps does not leave a freshly saved document marked as modified.
        if (scritto) {
            p.lPraticaModificata = false;
            p.RegistraContenutoSalvato();
        }
    }
    // The window is looked up in the area before it is activated, so one that has left it is not
    // touched.
    if (finestra && mdiArea_->subWindowList().contains(finestra))
        mdiArea_->setActiveSubWindow(finestra);
    if (fuoco && fuoco->isVisible() && fuoco->isEnabled())
        fuoco->setFocus();
    UpdateItems();
    return scritto;
}

void TMainForm::btnChiudiClick()
{
    if (TPraticaForm *f = FinestraAttiva())
        f->parentWidget()->close();
}

// Every project window closes, each asking once about its own changes, and the program ends;
// a window whose question is cancelled keeps the program open.
void TMainForm::btnEsciClick() { close(); }

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Newest first. A window that stays open after its question keeps nMdiChilds above zero, and
    // the program then stays open too. The count must fall during close() itself, because Qt
    // deletes a closed frame only later, from the event loop.
    const QList<TPraticaForm *> finestre = FinestreAperte();
    for (auto it = finestre.rbegin(); it != finestre.rend(); ++it)
        (*it)->parentWidget()->close();
    if (nMdiChilds > 0) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// --- project commands ---

void TMainForm::btnCallTrafficatorClick(const QString &voce)
{
    // Without an active project window, or for a name with no action number, nothing is run. The
    // refresh follows in either case, since the action may have changed the page.
    const ComandoPrincipale *c = CercaComando(voce);
    TPraticaForm *f = FinestraAttiva();
    if (c && c->azione > 0 && f)
        f->Trafficator(c->azione);
    UpdateItems();
}

// Answers the message of the CAD program. Closing and opening the tables makes the cursors read
// the rows written from outside; the project is marked as modified at the end even when the reload
// failed, because the work folder has changed all the same.
void TMainForm::RicaricaFinestraAttiva()
{
    TPraticaForm *f = FinestraAttiva();
    if (!f)
        return;
    try {
        f->ChiudiTutto();
        f->ApriTutto();
        // The rooms and elements the CAD program wrote: the areas and volumes of their zones and
        // of the building, which the calculation of the losses sums, follow them at once, with
        // the page of the current item.
        if (f->CalcolaElementiDisperdenti) {
            f->CalcolaElementiDisperdenti();
            f->DBISAMTableEDIFICIOAfterScroll();
        }
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
    // the CAD program wrote its rooms and plans into the work folder: the document lacks them
    f->pratica.SegnaPraticaModificata();
}

// Works out the state of the commands from scratch at each call, from the active window, its page
// and the focus, so it can be called at any time and no caller has to undo a former state. It runs
// at every change of focus and must therefore not move the focus itself.
void TMainForm::UpdateItems()
{
    if (senzaImpostazioni_)
        return;
    TPraticaForm *f = FinestraAttiva();
    const bool aperta = f != nullptr;
    for (const QString &m : {QStringLiteral("Modifica"), QStringLiteral("Stampe")})
        menu_[m]->menuAction()->setEnabled(aperta);
    for (const char *nome : {"btnSalva", "btnSalvaConNome", "btnChiudi", "btnAppendi", "btnInserisci", "btnElimina",
                             "btnEspandiTutto", "btnComprimiTutto", "btnAssociaTuttiaTutte", "btnDiagnosi", "btnCopia",
                             "btnIncolla"})
        AbilitaVoce(QLatin1String(nome), aperta);
    // The reverse of the others: cleaning the work folders is offered only without an active
    // document, which has its own folder in use.
    AbilitaVoce(QStringLiteral("btnEliminaTempDir"), !aperta);
    if (!aperta) {
        for (const char *nome : {"btnDuplica", "btnSpostaSu", "btnSpostaGiu", "btnStampaSchedaElemento",
                                 "btnComponiSchedaElemento", "btnEsportaXLS", "btnTaglia", "btnAssociaGenAlleZone"})
            AbilitaVoce(QLatin1String(nome), false);
        // setChecked emits toggled but not triggered: the mark on the tool bar button follows,
        // while the command itself is not run. The same holds for the assignment further down.
        voci_[QStringLiteral("btnDiagnosi")]->setChecked(false);
        MostraVoce(QStringLiteral("btnTornaIndietro"), false);
        return;
    }
    // Cut needs a text being edited; copy and paste also serve the project's items.
    QWidget *fuoco = QApplication::focusWidget();
    // inherits also accepts classes derived from these, such as the program's own edits. The
    // control must lie inside the active project window; a text box elsewhere in the frame does
    // not enable Cut.
    const bool testo = fuoco && f->isAncestorOf(fuoco)
                       && (fuoco->inherits("QLineEdit") || fuoco->inherits("QPlainTextEdit") || fuoco->inherits("QTextEdit"));
    AbilitaVoce(QStringLiteral("btnTaglia"), testo);

    const QString p = f->PaginaAttiva();
    const auto su = [&p](std::initializer_list<const char *> pagine) {
        return std::any_of(pagine.begin(), pagine.end(), [&p](const char *n) { return p == QLatin1String(n); });
    };
    AbilitaVoce(QStringLiteral("btnStampaSchedaElemento"), su({"TabSheetZONA", "TabSheetVANO", "TabSheetTRASMITTANZE", "TabSheetIMPIANTO"}));
    AbilitaVoce(QStringLiteral("btnComponiSchedaElemento"), su({"TabSheetZONA", "TabSheetVANO", "TabSheetIMPIANTO"}));
    // Two places allow it: the page of a generator, and the system page while its inner page is
    // the list of generators.
    AbilitaVoce(QStringLiteral("btnAssociaGenAlleZone"),
                su({"TabSheetGENERATORE"}) || (su({"TabSheetIMPIANTO"}) && f->PaginaImpianto() == QLatin1String("TabSheetELENCO_GENERATORI")));
    AbilitaVoce(QStringLiteral("btnEsportaXLS"), su({"TabSheetCALCOLI", "TabSheetFABBISOGNICOMBUSTIBILE"}));
    const bool diagnosi = su({"TabSheetDIAGNOSI"});
    for (const char *nome : {"btnDuplica", "btnSpostaSu", "btnSpostaGiu"})
        AbilitaVoce(QLatin1String(nome), !diagnosi);

    // The certificate items give way to those of the energy diagnosis on its page.
    const char *const certificati[] = {
        "btnStampaCalcoli", "btnComponiVerificheComplete", "btnStampaGeneratore", "btnStampaZone",
        "btnStampaVerificaTrasmittanze", "btnStampaBilancio", "btnComposizioneRelazione",
        "btnComponiAsseverazione", "btnGraficoDispersioni", "btnStampaCertificazione", "btnQuadroSIPEE",
        "btnStampaCertificatoLiguria", "btnComponiAPE", "btnAttestatoQualificazione", "btnComponiAQE",
        "btnStampaAnnuncio", "btnComponiANNUNCIO", "btnStampaQuadroSACE", "btnStampaProtocolloITACA",
        "btnStampaITACA_FVG", "btnSchedaInformativa", "btnStampaDetrFiscaliENEA", "btnEsportaXMLVENET",
        "btnEsportaCsvEneaAbruzzo",
    };
    voci_[QStringLiteral("btnDiagnosi")]->setChecked(diagnosi);
    MostraVoce(QStringLiteral("btnTornaIndietro"), diagnosi);
    for (const char *nome : certificati)
        MostraVoce(QLatin1String(nome), !diagnosi);
    // The submenu has no command name, so it is found by its caption; a change of that text in the
    // menu table must be repeated here.
    for (QAction *a : menu_[QStringLiteral("Stampe")]->actions())
        if (a->menu() && a->text() == QLatin1String("Gestione interventi migliorativi"))
            a->setVisible(!diagnosi);
    for (const char *nome : {"btnComponiRelazioneDGN", "btnComponiRelazioneDLGS_102_2014"})
        MostraVoce(QLatin1String(nome), diagnosi);
    MostraVoce(QStringLiteral("btnDicSost1152008"), false);
    for (const char *nome : {"btnStampaStrutture", "btnEsportaDatiPartimoIV"})
        MostraVoce(QLatin1String(nome), true);
    // Must follow the loop over certificati, which has just shown these two commands as well: here
    // they are narrowed to documents dated from 1 October 2015. A date of 30/09/2015 hides them,
    // 01/10/2015 shows them.
    if (!diagnosi) {
        db::Table &dati = f->pratica.DBISAMTableDATI;
        // The table is closed for a while during a save or a reload, and a change of focus can
        // bring the control here just then; active() is tested first so that the field is not read
        // from a closed or empty table, and the two commands stay hidden.
        const bool dal2015 = dati.active() && !dati.isEmpty()
                             && dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() >= QDate(2015, 10, 1);
        for (const char *nome : {"btnComponiAQE", "btnComponiANNUNCIO"})
            MostraVoce(QLatin1String(nome), dal2015);
    }
}
