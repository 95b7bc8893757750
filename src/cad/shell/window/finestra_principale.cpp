/*
 * Builds the main drawing window and keeps its controls in step with the shared drawing context
 * ctx_. Menus, toolbars and the quick menu share one action per command code; a click on it goes
 * through EseguiTagClick to the command table. AggiornaDisponibilita then fills in texts and hints
 * from that table and switches off what cannot be run, so it has to follow each rebuilding of the
 * table. The controls must exist before the menus, and the menus before the toolbars, since each
 * step uses what the one before it made. Changes to the drawing end in RigeneraDisegno, which
 * redraws the view and counts the objects again.
 */
#include "cad/shell/window/finestra_principale.h"

#include "cad/shell/commands/zoom_estensione.h"
#include "cad/properties/ui/modale.h"
#include "cad/shell/dialogs/finestra_unita.h"
#include "cad/shell/bindings/legame_sfondo.h"
#include "cad/shell/bindings/legame_blocchi.h"
#include "cad/shell/bindings/legame_comandi.h"
#include "cad/shell/bindings/legame_elementi.h"
#include "cad/shell/bindings/legame_modifica.h"
#include "cad/shell/bindings/legame_offset_stira.h"
#include "cad/shell/bindings/legame_proprieta.h"
#include "cad/shell/bindings/legame_preferenze.h"
#include "cad/shell/window/barre_utente.h"
#include "cad/shell/bindings/legame_elenco.h"
#include "cad/shell/bindings/legame_esterni.h"
#include "cad/shell/bindings/legame_misure.h"
#include "cad/shell/bindings/legame_rilievo.h"
#include "cad/shell/bindings/legame_taglia.h"
#include "cad/shell/bindings/legame_vani.h"
#include "cad/shell/dialogs/finestra_ucs.h"
#include "cad/shell/printing/finestra_stampa.h"
#include "cad/properties/preferenze.h"

#include "cad/base/cartella_utente.h"
#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "platform/os/output_file.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestre_richiesta.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/window/servizi_finestra.h"
#include "cad/shell/commands/stato_comando.h"
#include "cad/shell/window/vista_disegno.h"

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QPixmap>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cad {

namespace {

constexpr int kRigheMessaggio = 3;
constexpr int kAltezzaRigaMessaggio = 15;

// Makes a flat button that stays down when clicked. The parent given here owns it.
QToolButton *pulsanteStato(const QString &testo, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(testo);
    b->setCheckable(true);
    b->setAutoRaise(true);
    return b;
}

// Short captions of the tool buttons; the hint is the command's description.
QString testoBreve(int codice)
{
    // A code without a caption gives an empty string, which azioneComando takes as the sign to use
    // the menu text instead.
    switch (codice) {
    case 1: return QStringLiteral("Linea");
    case 2: return QStringLiteral("Punto");
    case 3: return QStringLiteral("Polilinea");
    case 4: return QStringLiteral("Cerchio");
    case 7: return QStringLiteral("Arco");
    case 10: return QStringLiteral("Testo");
    case 11: return QStringLiteral("Area");
    case 12: return QStringLiteral("Tratteggio");
    case 101: return QStringLiteral("Finestra");
    case 102: return QStringLiteral("Zoom +");
    case 103: return QStringLiteral("Zoom -");
    case 104: return QStringLiteral("Estensione");
    case 105: return QStringLiteral("Tutto");
    case 106: return QStringLiteral("Precedente");
    case 119: return QStringLiteral("Ridisegna");
    case 123: return QStringLiteral("Pan");
    case 120: return QStringLiteral("Annulla");
    case 121: return QStringLiteral("Proprietà");
    case 122: return QStringLiteral("Cancella");
    case 201: return QStringLiteral("Sposta");
    case 203: return QStringLiteral("Duplica");
    case 205: return QStringLiteral("Ruota");
    case 209: return QStringLiteral("Taglia");
    case 211: return QStringLiteral("Estendi");
    case 216: return QStringLiteral("Offset");
    case 400: return QStringLiteral("Coord.");
    case 401: return QStringLiteral("Distanza");
    case 402: return QStringLiteral("Area");
    case 451: return QStringLiteral("Nessuno");
    case 453: return QStringLiteral("Fine");
    case 454: return QStringLiteral("Medio");
    case 456: return QStringLiteral("Interse.");
    case 457: return QStringLiteral("Perpend.");
    case 458: return QStringLiteral("Vicino");
    default: return {};
    }
}

QIcon iconaStandard(int codice, QStyle *s)
{
    // Codes not listed get a null icon, and their action then shows text alone.
    switch (codice) {
    case 600: return s->standardIcon(QStyle::SP_FileIcon);
    case 601: return s->standardIcon(QStyle::SP_DialogOpenButton);
    case 602: return s->standardIcon(QStyle::SP_DialogSaveButton);
    case 120: return s->standardIcon(QStyle::SP_ArrowBack);
    case 122: return s->standardIcon(QStyle::SP_TrashIcon);
    case 119: return s->standardIcon(QStyle::SP_BrowserReload);
    default: return {};
    }
}

}  // namespace

// The program's own name in its title bar, whatever drawing it shows.
QString TFinPrincipale::TitoloProgramma() { return AssegnaTesto(QStringLiteral("QuovaraCAD v. 3.01i")); }

// The menu handlers read members such as Comandi, Blocchi and Eventi only when they are triggered,
// so they can be connected before those objects are made further down.
TFinPrincipale::TFinPrincipale(const CartelleCAD &cartelle, const QStringList &parametri, QWidget *parent)
    : QMainWindow(parent), parametri_(parametri)
{
    // Set before anything else, because the path of the INI file is worked out from these folders.
    ctx_.Cartelle = cartelle;
    setObjectName(QStringLiteral("FinPrincipale"));
    setMinimumSize(640, 480);
    costruisciControlli();
    costruisciMenu();
    costruisciBarre();
    fingen = new Tfingen(this);
    fingen2 = new Tfingen2(this);
    // Before the selection: its filters then see the events first.
    Eventi = new EventiFinestra(*this);
    Selezione = new SelezioneFinestra(*this);
    Comandi = new LegameComandi(*this);
    Blocchi = new LegameBlocchi(*this);
    Modifica = new LegameModifica(*this);
    Taglia = new LegameTaglia(*this);
    Elementi = new LegameElementi(*this);
    Vani = new LegameVani(*this);
    OffsetStira = new LegameOffsetStira(*this);
    Ucs = new LegameUcs(*this);
    Proprieta = new LegameProprieta(*this);
    Stampa = new LegameStampa(*this);
    Sfondo = new LegameSfondo(*this);
    Preferenze = new LegamePreferenze(*this);
    BarreUtente = new BarreStrumenti(*this);
    new LegameElenco(*this);
    Esterni = new LegameEsterni(*this);
    Misure = new LegameMisure(*this);
    Rilievo = new LegameRilievo(*this);
    // The list is rebuilt from all the lines at each change and scrolled to the newest one.
    ctx_.Messaggi.aggiornata = [this] {
        Messaggio->clear();
        Messaggio->addItems(ctx_.Messaggi.righe());
        Messaggio->scrollToBottom();
        Messaggio->clearSelection();
        // repaint draws at once, whereas update would wait for the event loop. Messages written
        // during a long operation can thus be seen while it still runs.
        Messaggio->repaint();
    };
}

TFinPrincipale::~TFinPrincipale()
{
    // The callback uses the message list, so it is taken away first; a message written during the
    // teardown then finds no callback.
    ctx_.Messaggi.aggiornata = nullptr;
    delete Proprieta;
    // Each pointer is set to null after its delete because methods such as RigeneraDisegno,
    // AggiornaElenchi and AzzeraAusili test it and may still be reached while the rest goes.
    Proprieta = nullptr;
    // The selection filters the drawing's and the command line's events: it goes while this
    // window is still whole, before the children are destroyed and send their last events.
    delete Vani;
    Vani = nullptr;
    delete Elementi;
    Elementi = nullptr;
    delete Modifica;
    Modifica = nullptr;
    delete Blocchi;
    Blocchi = nullptr;
    delete Comandi;
    Comandi = nullptr;
    delete Selezione;
    Selezione = nullptr;
    delete Eventi;
    Eventi = nullptr;
}

// Lays out the drawing with its scroll bars above, the counter, messages and command line below,
// then the status bar, and last the lists and timers. The lists get their place later, when the
// toolbars are built.
void TFinPrincipale::costruisciControlli()
{
    auto *centro = new QWidget(this);
    auto *griglia = new QGridLayout(centro);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->setSpacing(0);

    auto *PanelDisegno = new QWidget(centro);
    PanelDisegno->setObjectName(QStringLiteral("PanelDisegno"));
    // Without this a plain widget does not paint the black background set in its palette.
    PanelDisegno->setAutoFillBackground(true);
    QPalette nero = PanelDisegno->palette();
    nero.setColor(QPalette::Window, Qt::black);
    PanelDisegno->setPalette(nero);
    auto *pannello = new QGridLayout(PanelDisegno);
    pannello->setContentsMargins(0, 0, 0, 0);
    pannello->setSpacing(0);
    Disegno = new VistaDisegno(ctx_, PanelDisegno);
    Disegno->setObjectName(QStringLiteral("Disegno"));
    ScrollBarVerticale = new QScrollBar(Qt::Vertical, PanelDisegno);
    ScrollBarOrizzontale = new QScrollBar(Qt::Horizontal, PanelDisegno);
    // The bars run from 0 to 100 and start in the middle, which leaves room to move either way.
    for (QScrollBar *s : {ScrollBarVerticale, ScrollBarOrizzontale}) {
        s->setRange(0, 100);
        s->setValue(50);
    }
    pannello->addWidget(Disegno, 0, 0);
    pannello->addWidget(ScrollBarVerticale, 0, 1);
    pannello->addWidget(ScrollBarOrizzontale, 1, 0);
    griglia->addWidget(PanelDisegno, 0, 0);

    // The command line over the message line, the object counter on their left.
    auto *BarraStato = new QFrame(centro);
    BarraStato->setObjectName(QStringLiteral("BarraStato"));
    auto *riga = new QHBoxLayout(BarraStato);
    riga->setContentsMargins(2, 2, 2, 2);
    Oggetti = new QLabel(TestoContatoreOggetti(0, 0), BarraStato);
    Oggetti->setToolTip(AssegnaTesto(QStringLiteral("Numero totale di oggetti/numero di oggetti selezionati")));
    Oggetti->setMinimumWidth(110);
    Oggetti->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *Tratto3 = new QFrame(BarraStato);
    Tratto3->setFrameShape(QFrame::VLine);
    auto *linee = new QVBoxLayout;
    linee->setSpacing(1);
    Messaggio = new QListWidget(BarraStato);
    Messaggio->setObjectName(QStringLiteral("Messaggio"));
    Messaggio->setFrameShape(QFrame::NoFrame);
    // A click on the messages must not take the keyboard away from the command line.
    Messaggio->setFocusPolicy(Qt::NoFocus);
    Messaggio->setUniformItemSizes(true);
    // Three rows of 15 pixels and 4 more give a fixed height of 49.
    Messaggio->setFixedHeight(kRigheMessaggio * kAltezzaRigaMessaggio + 4);
    Comando = new QLineEdit(BarraStato);
    Comando->setObjectName(QStringLiteral("Comando"));
    Comando->setFrame(false);
    linee->addWidget(Messaggio);
    linee->addWidget(Comando);
    riga->addWidget(Oggetti);
    riga->addWidget(Tratto3);
    riga->addLayout(linee, 1);
    griglia->addWidget(BarraStato, 1, 0);
    // The fixed height here and the stretch on row 0 below work together: all the height gained by
    // enlarging the window goes to the drawing.
    BarraStato->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    griglia->setRowStretch(0, 1);
    setCentralWidget(centro);

    // Lets eventFilter see Escape before the line edit does. Qt calls the filter installed last
    // first, so filters put on the same line later come before this one.
    Comando->installEventFilter(this);

    // The status bar: coordinates, drawing-aid switches, progress, keyboard state.
    auto *stato = statusBar();
    Coordinate = new QLabel(QStringLiteral("0,0"), stato);
    Coordinate->setMinimumWidth(220);
    stato->addWidget(Coordinate);
    SpeedBozza = pulsanteStato(QStringLiteral("BOZZA"), stato);
    SpeedOrto = pulsanteStato(QStringLiteral("ORTO"), stato);
    SpeedGriglia = pulsanteStato(QStringLiteral("GRIGLIA"), stato);
    SpeedSnap = pulsanteStato(QStringLiteral("SNAP"), stato);
    SpeedUcs = pulsanteStato(QStringLiteral("UCS"), stato);
    for (QToolButton *b : {SpeedBozza, SpeedOrto, SpeedGriglia, SpeedSnap, SpeedUcs})
        stato->addWidget(b);
    // The button starts out hidden, but its menu item is made with the others and drives the same
    // switch.
    SpeedUcs->hide();
    Barra = new QProgressBar(stato);
    Barra->hide();
    stato->addWidget(Barra, 1);
    for (const char *tasto : {"MAIU", "NUM", "SCRL", "INS"}) {
        auto *l = new QLabel(QLatin1String(tasto), stato);
        l->setEnabled(false);
        stato->addPermanentWidget(l);
    }
    // The settings are read at each mouse move, so a change of axis order, decimals or format
    // shows at the next move.
    connect(Disegno, &VistaDisegno::mouseSpostato, this, [this](double est, double nord) {
        const bool nordPrima = ctx_.Impostazioni.AsseNordPrima != 0;
        const int d = ctx_.Impostazioni.DecimaliCoordinate;
        // An empty format stands for the default one, made with the number of decimals from the
        // settings. A format of the user's own is passed on as it is, and the decimals are then
        // not used here.
        const QString formato = ctx_.Impostazioni.FormatoCoordinate.isEmpty() ? FormatoCoordinatePredefinito(d)
                                                                              : ctx_.Impostazioni.FormatoCoordinate;
        // With the north axis first the two values change places: east 10 and north 20 are passed
        // as 20, 10.
        Coordinate->setText(ApplicaFormatoCoordinate(formato, nordPrima ? nord : est, nordPrima ? est : nord));
    });
    connect(Disegno, &VistaDisegno::dimensioniCambiate, this, [this] {
        // While the window closes, a change of size must not start a redraw.
        if (FlagChiusura)
            return;
        // A drawing fitted before the window took its size is fitted to the size it has now.
        RiadattaVista(ctx_.Vista);
        RigeneraDisegno();
    });

    ElencoLayer = new QComboBox(this);
    ElencoLayer->setMinimumWidth(140);
    ElencoTipoLinea = new QComboBox(this);
    ElencoTipoLinea->setMinimumWidth(120);

    Timer = new QTimer(this);
    TimerZOOMTUTTO = new QTimer(this);
    TimerZOOMTUTTO->setInterval(50);
    // Starting a running timer begins its wait again, so several starts less than 50 ms apart end
    // in a single timeout.
    TimerZOOMTUTTO->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, &TFinPrincipale::TimerTimer);
    connect(TimerZOOMTUTTO, &QTimer::timeout, this, &TFinPrincipale::TimerZOOMTUTTOTimer);
}

// Only looks an action up and returns null when the code has none. The method with the small
// initial letter makes the action when it is missing.
QAction *TFinPrincipale::AzioneComando(int codice) const
{
    const auto it = azioni_.find(codice);
    return it == azioni_.end() ? nullptr : it->second;
}

// Gives one action per code, made at the first request and owned by the window. Later requests get
// the same action and their text is ignored, so the first caller decides the wording.
QAction *TFinPrincipale::azioneComando(int codice, const QString &testo)
{
    if (auto it = azioni_.find(codice); it != azioni_.end())
        return it->second;
    auto *a = new QAction(testo, this);
    a->setData(codice);
    a->setIconText(testoBreve(codice).isEmpty() ? testo : testoBreve(codice));
    a->setIcon(iconaStandard(codice, style()));
    // Goes through EseguiTagClick rather than straight to the command, so that the snap marks
    // follow a click.
    connect(a, &QAction::triggered, this, [this, codice] { EseguiTagClick(codice); });
    azioni_[codice] = a;
    return a;
}

// Creates nearly all the command actions, with the texts and shortcuts that the toolbars and the
// quick menu then reuse. Entries without a code call their object directly: they skip
// EseguiComando, so they are not offered for repeating and do not set the modified mark there.
void TFinPrincipale::costruisciMenu()
{
    // An empty text is allowed: AggiornaDisponibilita later replaces it with the command's
    // description from the table.
    const auto voce = [this](QMenu *m, int codice, const char *testo, const QKeySequence &tasti = {}) {
        QAction *a = azioneComando(codice, AssegnaTesto(QString::fromUtf8(testo)));
        if (!tasti.isEmpty())
            a->setShortcut(tasti);
        m->addAction(a);
        return a;
    };
    QMenu *file = menuBar()->addMenu(AssegnaTesto(QStringLiteral("&File")));
    voce(file, 600, "&Nuovo", QKeySequence::New);
    voce(file, 601, "&Apri...", QKeySequence::Open);
    voce(file, 602, "&Salva", QKeySequence::Save);
    voce(file, 603, "Salva &con nome...");
    voce(file, 604, "&Importa...");
    file->addSeparator();
    voce(file, 605, "S&tampa...", QKeySequence::Print);
    file->addSeparator();
    // An empty result means that no file was chosen, and also that no file chooser has been set.
    const auto bitmap = [this](const QString &filtro) {
        return ScegliFileSalva ? ScegliFileSalva(AssegnaTesto(QStringLiteral("Esporta")), filtro, Comandi->File().CartellaDisegno())
                               : QString();
    };
    connect(file->addAction(AssegnaTesto(QStringLiteral("Esporta come DXF..."))), &QAction::triggered, this,
            [this] { Comandi->File().EsportaDisegnoDxf(); });
    // The helper is captured by value because it is local to this method, while the connected
    // function lives on with the window.
    connect(file->addAction(AssegnaTesto(QStringLiteral("Esporta come Bitmap..."))), &QAction::triggered, this, [this, bitmap] {
        QString nome = bitmap(QStringLiteral("Bitmap (*.bmp)"));
        if (nome.isEmpty())
            return;
        // The extension is added only when there is none: "pianta" becomes "pianta.bmp", but
        // "pianta.v2" already has a suffix and stays as it is.
        if (QFileInfo(nome).suffix().isEmpty())
            nome += QStringLiteral(".bmp");
        if (const QString errore = os::writeWholeImageError(nome, Disegno->Immagine(), "BMP"); !errore.isEmpty())
            MostraErrore(errore);
    });
    connect(file->addAction(AssegnaTesto(QStringLiteral("Esporta Selezione come Bitmap"))), &QAction::triggered, this,
            [this, bitmap] {
                QString nome = bitmap(QStringLiteral("Bitmap (*.bmp);;Tutti i files (*)"));
                if (nome.isEmpty())
                    return;
                if (QFileInfo(nome).suffix().isEmpty())
                    nome += QStringLiteral(".bmp");
                // A write error has already been shown by EsportaBitmapDisegno, so only success is
                // reported here.
                if (EsportaBitmapDisegno(nome, false))
                    MostraInformazione(AssegnaTesto(QStringLiteral("Il file %1 è stato salvato.")).arg(nome));
            });
    file->addSeparator();
    QAction *esci = file->addAction(AssegnaTesto(QStringLiteral("&Esci")));
    connect(esci, &QAction::triggered, this, &QWidget::close);

    QMenu *modifica = menuBar()->addMenu(AssegnaTesto(QStringLiteral("&Modifica")));
    ModificaAnnulla = voce(modifica, 120, "&Annulla", QKeySequence::Undo);
    Ripeticomando1 = modifica->addAction(AssegnaTesto(QStringLiteral("Ripeti comando")));
    Ripeticomando1->setShortcut(Qt::Key_F4);
    // Hidden until EseguiComando has run a command; before that there is nothing to repeat.
    Ripeticomando1->setVisible(false);
    // The last command is read when the item is chosen, not when it is connected.
    connect(Ripeticomando1, &QAction::triggered, this, [this] { Eventi->Gestore().RipetiComando(UltimoComando); });
    modifica->addSeparator();
    // The texts are left empty on purpose, so that each item takes its description from the
    // command table.
    for (int c :
         {122, 121, 124, 201, 203, 205, 225, 207, 209, 211, 213, 214, 215, 216, 219, 221, 223, 230, 296, 298, 299})
        voce(modifica, c, "")->setText(QString());
    connect(modifica->addAction(AssegnaTesto(QStringLiteral("Cont&rolla Entità..."))), &QAction::triggered, this,
            [this] { Blocchi->ComandoControllaEntita(); });
    QAction *copia = modifica->addAction(AssegnaTesto(QStringLiteral("Copia Immagine")));
    copia->setShortcut(QKeySequence::Copy);
    connect(copia, &QAction::triggered, this, [this] { EsportaBitmapDisegno(QString(), true); });
    QMenu *sfondo = modifica->addMenu(AssegnaTesto(QStringLiteral("Sfondo")));
    for (const char *t : {"Sposta sfondo", "Seleziona sfondo", "Congela/Scongela sfondo", "Elimina sfondo",
                          "Calibrazione sfondo"}) {
        QAction *a = sfondo->addAction(AssegnaTesto(QString::fromUtf8(t)));
        a->setEnabled(false);
        a->setStatusTip(MessaggioNonDisponibile(a->text()));
        connect(a, &QAction::triggered, this, [this, a] { ctx_.Messaggi.ScriviMessaggio(MessaggioNonDisponibile(a->text())); });
        // The key is the text as written in the source, not the one returned by AssegnaTesto, so
        // looking an item up does not depend on the wording shown.
        VociSfondo[QString::fromUtf8(t)] = a;
    }

    QMenu *vista = menuBar()->addMenu(AssegnaTesto(QStringLiteral("&Visualizza")));
    for (int c : {101, 102, 103, 104, 105, 106, 123, 119})
        voce(vista, c, "");
    vista->addSeparator();
    // A section named here must also be in kNomi and in kMessaggi below, because at() throws for a
    // missing key.
    for (const char *sezione : {"BOZZA", "ORTO", "GRIGLIA", "SNAP", "UCS"}) {
        static const std::map<QString, QString> kNomi = {
            {QStringLiteral("BOZZA"), QStringLiteral("Modalità &bozza")},
            {QStringLiteral("ORTO"), QStringLiteral("Modalità &orto")},
            {QStringLiteral("GRIGLIA"), QStringLiteral("Modalità &griglia")},
            {QStringLiteral("SNAP"), QStringLiteral("Modalità &snap")},
            {QStringLiteral("UCS"), QStringLiteral("Modalità &UCS")}};
        QAction *a = vista->addAction(AssegnaTesto(kNomi.at(QLatin1String(sezione))));
        a->setCheckable(true);
        // The key is also the name of the INI section that CommutaModalita writes, and
        // AggiornaControlliDopoReset uses it to find the item.
        modalita_[QLatin1String(sezione)] = a;
    }
    const std::pair<QToolButton *, const char *> switches[] = {
        {SpeedBozza, "BOZZA"}, {SpeedOrto, "ORTO"}, {SpeedGriglia, "GRIGLIA"}, {SpeedSnap, "SNAP"}, {SpeedUcs, "UCS"}};
    static const std::map<QString, QString> kMessaggi = {
        {QStringLiteral("BOZZA"), QStringLiteral("Modalità bozza ")}, {QStringLiteral("ORTO"), QStringLiteral("Modalità orto ")},
        {QStringLiteral("GRIGLIA"), QStringLiteral("Modalità griglia ")}, {QStringLiteral("SNAP"), QStringLiteral("Modalità snap ")},
        {QStringLiteral("UCS"), QStringLiteral("Modalità UCS ")}};
    for (const auto &[pulsante, sezione] : switches) {
        QAction *a = modalita_.at(QLatin1String(sezione));
        const QString s = QLatin1String(sezione);
        const QString m = kMessaggi.at(s);
        // Qt has already flipped the clicked control when its signal arrives, so its own checked
        // state is the new value. The other control is brought into line by CommutaModalita.
        connect(a, &QAction::triggered, this, [this, pulsante, a, s, m] { CommutaModalita(pulsante, a, s, m, a->isChecked()); });
        connect(pulsante, &QToolButton::clicked, this,
                [this, pulsante, a, s, m] { CommutaModalita(pulsante, a, s, m, pulsante->isChecked()); });
    }

    QMenu *operazioni = menuBar()->addMenu(AssegnaTesto(QStringLiteral("Operazioni")));
    QMenu *disegna = operazioni->addMenu(AssegnaTesto(QStringLiteral("&Disegna")));
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 30, 10, 13, 11, 12, 16, 20, 21, 98, 99})
        voce(disegna, c, "");
    QMenu *termo = operazioni->addMenu(AssegnaTesto(QStringLiteral("&Termodinamica")));
    for (int c : {40, 41, 42, 43, 44})
        voce(termo, c, "");
    QMenu *orientamento = operazioni->addMenu(AssegnaTesto(QStringLiteral("O&rientamento")));
    connect(orientamento->addAction(AssegnaTesto(QStringLiteral("Inserisci orientamento"))), &QAction::triggered, this,
            [this] { Blocchi->InserisciOrientamento(); });
    connect(orientamento->addAction(AssegnaTesto(QStringLiteral("Modifica orientamento"))), &QAction::triggered, this,
            [this] { Blocchi->ModificaOrientamento(); });
    connect(orientamento->addAction(AssegnaTesto(QStringLiteral("Imposta orientamento"))), &QAction::triggered, this,
            [this] { Blocchi->ImpostaOrientamento(); });
    QMenu *seleziona = operazioni->addMenu(AssegnaTesto(QStringLiteral("&Seleziona")));
    for (int c : {397, 398, 399})
        voce(seleziona, c, "");
    QMenu *interroga = operazioni->addMenu(AssegnaTesto(QStringLiteral("&Interroga")));
    for (int c : {400, 401, 402})
        voce(interroga, c, "");
    QMenu *osnap = operazioni->addMenu(AssegnaTesto(QStringLiteral("&Osnap")));
    // Makes an item for each code from 450 to 462, thirteen in all. The loop further down that
    // makes some of them checkable relies on this one having run.
    for (int c = 450; c <= 462; ++c)
        voce(osnap, c, "");
    QMenu *imposta = operazioni->addMenu(AssegnaTesto(QStringLiteral("I&mposta")));
    MenuImposta = imposta;
    for (int c : {500, 501, 502, 503, 504, 505, 506, 508, 509, 510})
        voce(imposta, c, "");
    connect(imposta->addAction(AssegnaTesto(QStringLiteral("Unità del disegno..."))), &QAction::triggered, this, [this] {
        // The dialog lives on the stack and the choice is read after it closes. Anything but OK
        // leaves the drawing as it was.
        TFinUnitaDisegno finestra(ctx_.Conservati.UnitaLetta, this);
        if (EseguiModale(finestra) != kModaleOk)
            return;
        ComandiFile &file = Comandi->File();
        const int unita = finestra.UnitaScelta();
        // The drawing's records changed: the picture is made again from them, with nothing of
        // the cursor's aids left where the view before had them.
        if (finestra.FileSbagliato() ? file.CorreggiUnitaFile(unita) : file.ImpostaUnitaDisegno(unita)) {
            AzzeraAusili();
            RigeneraDisegno(true);
        }
    });

    QMenu *utility = operazioni->addMenu(AssegnaTesto(QStringLiteral("&Utility")));
    // The empty name stands for a new text; the folder for it is passed along.
    connect(utility->addAction(AssegnaTesto(QStringLiteral("Edita &nuovo file..."))), &QAction::triggered, this,
            [this] { ApriInBloccoNote(QString(), ctx_.Cartelle.OutTxtPath); });
    connect(utility->addAction(AssegnaTesto(QStringLiteral("Edita File Esistente"))), &QAction::triggered, this, [this] {
        const QString nome = ScegliFileApri ? ScegliFileApri(AssegnaTesto(QStringLiteral("EditaFile")),
                                                             QStringLiteral("Tutti i files (*)"), ctx_.Cartelle.OutTxtPath)
                                            : QString();
        if (!nome.isEmpty())
            ApriInBloccoNote(nome, ctx_.Cartelle.OutTxtPath);
    });

    QMenu *aiuto = menuBar()->addMenu(AssegnaTesto(QStringLiteral("&?")));
    QAction *guida = aiuto->addAction(AssegnaTesto(QStringLiteral("&Guida...")));
    guida->setEnabled(false);
    QAction *info = aiuto->addAction(AssegnaTesto(QStringLiteral("&Informazioni sul programma...")));
    info->setEnabled(false);

    // Only these five codes keep a check mark. Code 451 is left out, since choosing it means that
    // none of them is marked, which is what AggiornaOsnap relies on.
    for (int c : {453, 454, 456, 457, 458}) {
        azioni_.at(c)->setCheckable(true);
        AzioniOsnap[c] = azioni_.at(c);
    }

    // The quick menu holds the same actions as the menu bar, so a text, a mark or an enabled state
    // changed in one place changes in both.
    MenuRapido = new QMenu(this);
    MenuRapido->addAction(QString())->setVisible(false);
    MenuRapido->addAction(Ripeticomando1);
    MenuRapido->addAction(azioneComando(399, {}));
    MenuRapido->addSeparator();
    for (int c : {123, 102, 103, 101, 104, 106})
        MenuRapido->addAction(azioneComando(c, {}));
    MenuRapido->addSeparator();
    MenuRapido->addAction(azioneComando(450, {}));
    MenuRapido->addAction(azioneComando(121, {}));
    MenuRapido->addSeparator();
    MenuRapido->addAction(AssegnaTesto(QStringLiteral("Esci")));
}

// Runs after the menus, so the codes below find the actions already made there, with their texts
// and shortcuts.
void TFinPrincipale::costruisciBarre()
{
    // A negative code stands for a separator. Bars show text only, unless the caller changes the
    // style of the bar it gets back.
    const auto barra = [this](const char *nome, std::initializer_list<int> codici, bool visibile) {
        auto *b = new QToolBar(AssegnaTesto(QString::fromUtf8(nome)), this);
        // The object name is the fixed source text, while the title goes through AssegnaTesto.
        // Qt's saving of a window's layout identifies bars by object name, so it should stay the
        // same and be unique.
        b->setObjectName(QString::fromUtf8(nome));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (int c : codici)
            c < 0 ? (void)b->addSeparator() : (void)b->addAction(azioneComando(c, {}));
        addToolBar(Qt::TopToolBarArea, b);
        b->setVisible(visibile);
        Barre[QString::fromUtf8(nome)] = b;
        return b;
    };
    QToolBar *standard = barra("Standard", {600, 601, 602, 605, -1, 120, 122, -1, 101, 102, 103, 104, 105, 106, 123, 119}, true);
    standard->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    standard->addSeparator();
    // The toolbar takes over this list and the next one as its children. Both must already have
    // been made by costruisciControlli.
    standard->addWidget(ElencoLayer);
    standard->addWidget(ElencoTipoLinea);
    SpeedColore = new QToolButton(standard);
    SpeedColore->setObjectName(QStringLiteral("SpeedColore"));
    SpeedColore->setToolTip(AssegnaTesto(QStringLiteral("Imposta colore")));
    standard->addWidget(SpeedColore);
    barra("Seleziona", {397, 398, 399}, false);
    barra("Interroga", {400, 401, 402}, false);
    barra("Imposta", {500, 501, 502, 503, 504, 505, 506, 508}, false);
    // Bars added from here on start a second row.
    addToolBarBreak();
    barra("Disegna", {1, 2, 3, 4, 7, 10, 11, 12}, true);
    barra("Modifica", {201, 203, 205, 209, 211, 216}, true);
    barra("Vista", {101, 102, 103, 104, 106, 123}, false);
    barra("Osnap", {451, 453, 454, 456, 457, 458}, true);
    // This bar starts empty and out of sight. MostraBarraMisurazioni looks it up by this exact
    // name.
    barra("Misurazioni", {}, false);
    barra("Modalità Misurazione", {}, false);
    barra("Termodinamica", {40, 41, 42, 43, 44}, false);
    barra("Legge 10", {}, false);
}

QString TFinPrincipale::cadIni() const { return FileUtente(ctx_.Cartelle, QStringLiteral("CAD.INI")); }

void TFinPrincipale::AggiornaDisponibilita()
{
    // Every item with a code shows the command's description as hint; a command of a later
    // release stays visible but cannot be chosen.
    for (auto &[codice, azione] : azioni_) {
        // Index 0 means that the table does not have the code, so a real command must never stand
        // at position 0. Such an item is switched off and keeps its text.
        const int i = IndiceComando(tabella_, codice);
        if (i == 0) {
            azione->setEnabled(false);
            continue;
        }
        const InfoOper &voce = tabella_[i];
        // Only empty texts are filled. Items given a text in the menus keep it, along with its
        // shortcut letter, when the table is rebuilt.
        if (azione->text().isEmpty())
            azione->setText(voce.Descr);
        if (azione->iconText().isEmpty() || azione->iconText() == QStringLiteral("&"))
            azione->setIconText(voce.Descr);
        azione->setEnabled(voce.Disponibile);
        // An item that cannot be chosen says so in its hint. The status bar tip below repeats the
        // same words.
        azione->setToolTip(voce.Disponibile ? voce.Descr : MessaggioNonDisponibile(voce.Descr));
        azione->setStatusTip(azione->toolTip());
    }
}

// at() throws if the bar is missing, so the toolbars must have been built before.
void TFinPrincipale::MostraBarraMisurazioni() { Barre.at(QStringLiteral("Misurazioni"))->setVisible(true); }

// Fills the cursor slots 1 to 4 from one of two sets of files. The position in the array is one
// less than the slot: CROCE1.CUR, at index 1, goes to slot 2.
void TFinPrincipale::CaricaCursori(bool acad)
{
    static const char *const kNormali[] = {"CROCE.CUR", "CROCE1.CUR", "CROCE2.CUR", "LISTA.CUR"};
    static const char *const kACad[] = {"CROCEA.CUR", "CROCE1A.CUR", "CROCE2A.CUR", "CROCEA.CUR"};
    for (int i = 0; i < 4; ++i) {
        const QPixmap figura(FileSupportoUtente(ctx_.Cartelle, QLatin1String(acad ? kACad[i] : kNormali[i])));
        // The picking cursor points with its top left corner, the others with their centre, which
        // is Qt's default. The second set has a cross in the last place too, so there every slot
        // is centred.
        const bool selezione = i + 1 == kCursoreSelezione && !acad;
        // Without its file a slot takes the system's cross, or its pointing hand for picking.
        if (figura.isNull())
            cursori_[i + 1] = QCursor(selezione ? Qt::PointingHandCursor : Qt::CrossCursor);
        else
            cursori_[i + 1] = selezione ? QCursor(figura, 0, 0) : QCursor(figura);
    }
}

void TFinPrincipale::RicaricaCursori()
{
    // The entry is read again at each call, and without it the normal set is used.
    CaricaCursori(IniFile(cadIni()).readBool(QStringLiteral("CURSOREACAD"), QStringLiteral("Attivare"), false));
    ImpostaCursore(kCursoreCroce);
}

// Remembers the slot as asked for, but shows the nearest one that exists: 0 shows slot 1 and 9
// shows slot 4. CursoreAttuale can therefore lie outside the range.
void TFinPrincipale::ImpostaCursore(int slot)
{
    CursoreAttuale = slot;
    Disegno->setCursor(cursori_[std::clamp(slot, 1, 4)]);
}

// For steps that may have no cursor to propose: zero or less keeps the present one.
void TFinPrincipale::ImpostaCursoreSe(int slot)
{
    if (slot > 0)
        ImpostaCursore(slot);
}

// Redraws the view and counts the objects again, storing the totals in ctx_ as well as in the
// label. The argument goes on to the view's own regeneration.
void TFinPrincipale::RigeneraDisegno(bool ricostruisci)
{
    // The selection is told before the redraw, so that its marker is not kept from the old
    // picture. It is null while the window is being built and once the destructor has deleted it.
    if (Selezione) {
        Selezione->DisegnoCambiato();
        Selezione->CancellaMarcatoreSeFermo();
    }
    Disegno->Rigenera(ricostruisci);
    int selezionati = 0;
    ctx_.ContatoreEntita = cad::AggiornaContatoreOggetti(ctx_, selezionati);
    ctx_.ContatoreSelezione = selezionati;
    Oggetti->setText(TestoContatoreOggetti(ctx_.ContatoreEntita, selezionati));
}

// Counts and updates the label without drawing. Unlike RigeneraDisegno, it leaves the totals in
// ctx_ alone and returns the number of objects.
int TFinPrincipale::AggiornaContatoreOggetti()
{
    int selezionati = 0;
    // The prefix reaches the free function that the member hides. The number of selected objects
    // comes back through the second argument.
    const int oggetti = cad::AggiornaContatoreOggetti(ctx_, selezionati);
    Oggetti->setText(TestoContatoreOggetti(oggetti, selezionati));
    return oggetti;
}

void TFinPrincipale::resizeEvent(QResizeEvent *e)
{
    if (FlagChiusura)
        return;
    QMainWindow::resizeEvent(e);
}

// Escape in the command line drops the running command, empties the line, and brings back the
// cross and a fresh picture.
bool TFinPrincipale::eventFilter(QObject *o, QEvent *e)
{
    if (o == Comando && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        AnnullaComandoCorrente(ctx_);
        Comando->clear();
        ImpostaCursore(kCursoreCroce);
        RigeneraDisegno();
        // True ends the handling of the key, so the line edit never gets it. All other events go
        // on to the base class.
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

// Applies a switch in every place that holds it: both controls, the INI file and the settings in
// use. Neither setChecked call emits the signal that leads here, so the method does not call
// itself again.
void TFinPrincipale::CommutaModalita(QToolButton *pulsante, QAction *voce, const QString &sezione, const QString &nome,
                                     bool nuovo)
{
    // The menu item and the status-bar button show one switch.
    voce->setChecked(nuovo);
    pulsante->setChecked(nuovo);
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(nome)
                                  + AssegnaTesto(nuovo ? QStringLiteral("attivata") : QStringLiteral("disattivata")));
    IniFile ini(cadIni());
    ini.writeBool(sezione, QStringLiteral("Attivata"), nuovo);
    // A file that cannot be written only gives a message; the switch still takes effect for this
    // session.
    if (QString errore; !ini.save(&errore))
        ctx_.Messaggi.ScriviMessaggio(errore);
    // The names must match the keys of modalita_. A section not listed here would be written to
    // the file but change no setting.
    if (sezione == QLatin1String("BOZZA"))
        ctx_.Impostazioni.Bozza = nuovo;
    else if (sezione == QLatin1String("ORTO"))
        ctx_.Impostazioni.Orto = nuovo;
    else if (sezione == QLatin1String("GRIGLIA"))
        ctx_.Impostazioni.Griglia.Attivata = nuovo;
    else if (sezione == QLatin1String("SNAP"))
        ctx_.Impostazioni.Snap = nuovo;
    else if (sezione == QLatin1String("UCS"))
        ctx_.Impostazioni.Ucs.Attivo = nuovo;
    // A click on a button or menu may have moved the focus, and typed commands need it back in the
    // line.
    Comando->setFocus();
    // The regeneration draws the axis icon while the system is on, and leaves it out once off.
    RigeneraDisegno(true);
    // The circle and arc commands do not work in a user coordinate system.
    if (sezione == QLatin1String("UCS"))
        ApplicaStatoUcs();
}

}  // namespace cad
