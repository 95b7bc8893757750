/*
 * Builds the user's toolbars from their sections of an ini file, which is the master copy: a menu
 * command writes the section first and then rebuilds the bar from it. A bar is either a floating
 * tool window or a docked QToolBar, kept by number in one of two maps, and a rebuild removes the
 * existing one before reading the section again. The bars and the menu bar share one pop-up, and
 * Tag, set before it opens, tells its commands which bar they act on. Floating windows write their
 * place back when they lose activation, when they are removed and in the general save.
 */
#include "cad/shell/window/barre_utente.h"

#include "cad/base/cartella_utente.h"
#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/properties/passo_impostazioni.h"
#include "cad/shell/window/finestra_principale.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace cad {

namespace {

constexpr int kLatoPulsante = 21;
const QString kMain = QStringLiteral("MAIN");

// Takes the stored AnchorType; 3 and any value not listed dock at the top.
Qt::ToolBarArea areaDi(int ancora)
{
    switch (ancora) {
    case 1: return Qt::LeftToolBarArea;
    case 2: return Qt::RightToolBarArea;
    case 4: return Qt::BottomToolBarArea;
    default: return Qt::TopToolBarArea;
    }
}

QSize schermo()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1920, 1080);
}

}  // namespace

int NumeroMassimoBarre(const IniFile &ini) { return ini.readInteger(kMain, QStringLiteral("NMaxWin"), 10); }

int NumeroMassimoPulsanti(const IniFile &ini) { return ini.readInteger(kMain, QStringLiteral("NMaxIco"), 40); }

QString SezioneBarra(int numero) { return QStringLiteral("TOOLSBAR") + QString::number(numero); }

// A missing section gives a hidden bar, so numbers never configured build nothing.
ImpostazioniBarra LeggiBarra(const IniFile &ini, int n)
{
    const QString s = SezioneBarra(n);
    ImpostazioniBarra b;
    b.Numero = n;
    b.Visible = ini.readBool(s, QStringLiteral("Visible"), false);
    b.Title = ini.readString(s, QStringLiteral("Title"), AssegnaTesto(QStringLiteral("Barra personalizzata")));
    b.AnchorType = ini.readInteger(s, QStringLiteral("AnchorType"), 0);
    // The default places step down the screen by bar number: bar 2 starts at (40, 50).
    b.Left = ini.readInteger(s, QStringLiteral("Left"), 5 * n + 30);
    b.Top = ini.readInteger(s, QStringLiteral("Top"), 10 * n + 30);
    b.ILeft = ini.readInteger(s, QStringLiteral("ILeft"), 0);
    b.ITop = ini.readInteger(s, QStringLiteral("ITop"), 0);
    b.Buttons = ini.readString(s, QStringLiteral("Buttons"));
    return b;
}

std::vector<int> CodiciPulsantiBarra(const TabellaComandi &tabella, const QString &buttons, int nMaxIco)
{
    std::vector<int> codici;
    if (buttons.trimmed().isEmpty())
        return codici;
    const QStringList campi = buttons.split(QLatin1Char(','));
    // The limit counts fields, not accepted buttons: with a limit of 3, "10,,x,25" never reaches
    // 25. Empty or non-numeric fields turn into 0 and are dropped.
    for (int k = 1; k <= nMaxIco && k <= campi.size(); ++k) {
        const int codice = ConvertiIntero(campi[k - 1].trimmed()).value_or(0);
        // Only codes found in the command table pass; the code that fills the bar relies on this
        // when it indexes the table without a check.
        if (codice != 0 && IndiceComando(tabella, codice) > 0)
            codici.push_back(codice);
    }
    return codici;
}

// Brings back a window whose top left corner is off the screen or almost so. On a screen 1920
// wide, a window 200 wide at x 1918 moves to 1720, while x 1900 stays.
QPoint PosizioneFinestraBarra(QPoint p, QSize f, QSize s, int n)
{
    if (p.x() > s.width() - 5)
        p.setX(s.width() - f.width());
    // Tested after the right edge, so a window wider than the screen, moved to a negative x above,
    // ends at 0.
    if (p.x() < 0)
        p.setX(0);
    if (p.y() > s.height() - 2)
        p.setY(s.height() - f.height());
    // A top of 0 or less goes to a height that depends on the number, so that such bars do not
    // cover one another's title: bar 3 goes to 25.
    if (p.y() <= 0)
        p.setY(5 * n + 10);
    return p;
}

int NumeroBarraDaNome(const QString &nome)
{
    const QString n = nome.toUpper();
    if (!n.startsWith(QLatin1String("TOOLSBAR")))
        return 0;
    // At most two characters after the prefix are read, so "toolsbar12" gives 12; a rest that is
    // not a number gives 0, the same as a foreign name.
    return ConvertiIntero(n.mid(8, 2)).value_or(0);
}

TFinStrumenti::TFinStrumenti(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Strumenti")));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(1, 1, 1, 1);
    BoxBt = new QToolBar(this);
    BoxBt->setObjectName(QStringLiteral("BoxBt"));
    BoxBt->setIconSize(QSize(kLatoPulsante - 5, kLatoPulsante - 5));
    BoxBt->setMovable(false);
    l->addWidget(BoxBt);
}

bool TFinStrumenti::event(QEvent *e)
{
    // The callback runs in addition to Qt's own handling, while a context menu request is consumed
    // once the callback has taken it.
    if (e->type() == QEvent::WindowDeactivate && FormDeactivate)
        FormDeactivate();
    if (e->type() == QEvent::ContextMenu && MenuContestuale) {
        MenuContestuale(static_cast<QContextMenuEvent *>(e)->globalPos());
        return true;
    }
    return QWidget::event(e);
}

BarreStrumenti::BarreStrumenti(TFinPrincipale &finestra) : QObject(&finestra), finestra_(finestra)
{
    PMFunzioniFS = new QMenu(&finestra);
    PMFunzioniFS->setObjectName(QStringLiteral("PMFunzioniFS"));
    QMenu *posizione = PMFunzioniFS->addMenu(AssegnaTesto(QStringLiteral("Posizione")));
    Posizione1 = posizione->menuAction();
    // The number given to each item is the AnchorType it stores: 1 to 4 dock left, right, top and
    // bottom, 0 floats as a row and -1 as a column.
    const auto ancora = [this, posizione](const char *testo, int tipo) {
        QAction *a = posizione->addAction(AssegnaTesto(QString::fromUtf8(testo)));
        connect(a, &QAction::triggered, this, [this, tipo] { Ancora(tipo); });
        return a;
    };
    Attaccaa1 = ancora("Ancora A Sinistra", 1);
    Attaccaadestra1 = ancora("Ancora A Destra", 2);
    Attaccasopra2 = ancora("Ancora Sopra", 3);
    Attaccasopra1 = ancora("Ancora Sotto", 4);
    posizione->addSeparator();
    FinestraOrizzontale1 = ancora("Finestra Orizzontale", 0);
    FinestraVerticale1 = ancora("Finestra Verticale", -1);
    Adattadimensione1 = PMFunzioniFS->addAction(AssegnaTesto(QStringLiteral("Adatta dimensione")));
    connect(Adattadimensione1, &QAction::triggered, this, &BarreStrumenti::AdattaDimensione);
    N1 = PMFunzioniFS->addSeparator();
    connect(PMFunzioniFS, &QMenu::aboutToShow, this, &BarreStrumenti::PMFunzioniFSPopup);
    // The menu bar shares the pop-up, without the items of a bar: the way to switch bars on
    // while none is shown.
    finestra.menuBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(finestra.menuBar(), &QMenuBar::customContextMenuRequested, this,
            [this](const QPoint &p) { menuSu(0, finestra_.menuBar()->mapToGlobal(p)); });
}

BarreStrumenti::~BarreStrumenti() = default;

QString BarreStrumenti::File() const
{
    return FileUtente(finestra_.Contesto().Cartelle, QLatin1String(kFileBarreStrumenti));
}

void BarreStrumenti::CaricaBarreStrumenti()
{
    const IniFile cad(PercorsoCadIni(finestra_.Contesto()));
    finestra_.menuBar()->setVisible(cad.readInteger(QStringLiteral("STRUMENTI"), QStringLiteral("Barra"), 1) == 1);
    const int massimo = NumeroMassimoBarre(IniFile(File()));
    // The ceiling of 99 matches the two digits that NumeroBarraDaNome reads back.
    for (int n = 1; n <= massimo && n <= 99; ++n)
        CostruisciBarraUtente(n);
}

// Opens, changes and saves the file in one go, because the rebuild that follows reads it again
// through its own IniFile.
void BarreStrumenti::scrivi(int numero, const std::function<void(IniFile &, const QString &)> &azione)
{
    IniFile ini(File());
    azione(ini, SezioneBarra(numero));
    ini.save();
}

// Takes down the bar in whichever form it exists. Returns true only when it has changed `ini`,
// which the caller must then save.
bool BarreStrumenti::rimuovi(int n, IniFile &ini)
{
    const QString s = SezioneBarra(n);
    bool scritto = false;
    if (auto it = Finestre.find(n); it != Finestre.end()) {
        if (TFinStrumenti *f = it->second) {
            // The window's place survives its rebuild.
            ini.writeInteger(s, QStringLiteral("Left"), f->x());
            ini.writeInteger(s, QStringLiteral("Top"), f->y());
            scritto = true;
            // Closing can deactivate the window; with the callback still set, that would write the
            // file through a second IniFile while `ini` is open with its own copy.
            f->FormDeactivate = nullptr;
            f->close();
            delete f;
        }
        Finestre.erase(it);
    }
    if (auto it = Agganciate.find(n); it != Agganciate.end()) {
        if (QToolBar *b = it->second) {
            // Qt only takes the bar out of the layout and hides it here; the delete is what frees
            // it.
            finestra_.removeToolBar(b);
            delete b;
        }
        Agganciate.erase(it);
    }
    return scritto;
}

void BarreStrumenti::pulsanti(QToolBar *barra, const std::vector<int> &codici, bool verticale)
{
    barra->setIconSize(QSize(kLatoPulsante - 5, kLatoPulsante - 5));
    barra->setToolButtonStyle(Qt::ToolButtonFollowStyle);
    const TabellaComandi &t = finestra_.Tabella();
    int k = 0;
    for (int codice : codici) {
        // Counts the buttons from 1 for their object names, Bt1, Bt2 and so on.
        ++k;
        // Each button shows its own command: the item of the window when it has one.
        QAction *a = finestra_.AzioneComando(codice);
        // Without an item of the window, the bar gets an action of its own, which has the bar as
        // parent and is therefore deleted with it.
        if (!a) {
            a = new QAction(t[std::size_t(IndiceComando(t, codice))].Descr, barra);
            connect(a, &QAction::triggered, &finestra_, [this, codice] { finestra_.EseguiComando(codice); });
        }
        barra->addAction(a);
        if (QWidget *w = barra->widgetForAction(a)) {
            w->setObjectName(QStringLiteral("Bt%1").arg(k));
            w->setToolTip(t[std::size_t(IndiceComando(t, codice))].Descr);
        }
    }
    barra->setOrientation(verticale ? Qt::Vertical : Qt::Horizontal);
}

void BarreStrumenti::CostruisciBarraUtente(int n)
{
    IniFile ini(File());
    // The old window's place goes into `ini` before LeggiBarra reads from the same object, so the
    // new window opens where the old one stood.
    if (rimuovi(n, ini))
        ini.save();
    ImpostazioniBarra b = LeggiBarra(ini, n);
    // Switching a bar off ends here: the old one has already been removed above.
    if (!b.Visible)
        return;
    const std::vector<int> codici = CodiciPulsantiBarra(finestra_.Tabella(), b.Buttons, NumeroMassimoPulsanti(ini));
    const QString nome = SezioneBarra(n);
    if (b.AnchorType <= 0) {
        auto *f = new TFinStrumenti(&finestra_);
        f->setObjectName(nome);
        f->setWindowTitle(b.Title);
        const bool verticale = b.AnchorType == -1;
        pulsanti(f->BoxBt, codici, verticale);
        // The window fits its buttons, one row (or column) of them.
        f->ensurePolished();
        // Sums the buttons along the bar and takes the widest across it. Three buttons of 21 by 21
        // without spacing, with a margin of 2, give 63 by 21 plus a border of 16: 79 by 37 for a
        // row.
        int lungo = 0, largo = 0;
        for (QAction *a : f->BoxBt->actions())
            if (QWidget *w = f->BoxBt->widgetForAction(a)) {
                const QSize d = w->sizeHint();
                lungo += (verticale ? d.height() : d.width()) + f->BoxBt->layout()->spacing();
                largo = std::max(largo, verticale ? d.width() : d.height());
            }
        const int bordo = 2 * f->BoxBt->layout()->contentsMargins().left() + 12;
        f->BoxBt->setMinimumSize(verticale ? QSize(largo + bordo, lungo + bordo) : QSize(lungo + bordo, largo + bordo));
        f->adjustSize();
        f->move(PosizioneFinestraBarra({b.Left, b.Top}, f->size(), schermo(), n));
        // The window is captured as a plain pointer, which holds because the callback belongs to
        // that window and is cleared before its deletion.
        f->FormDeactivate = [this, n, f] {
            scrivi(n, [f](IniFile &i, const QString &s) {
                i.writeInteger(s, QStringLiteral("Left"), f->x());
                i.writeInteger(s, QStringLiteral("Top"), f->y());
            });
        };
        f->MenuContestuale = [this, n](const QPoint &p) { menuSu(n, p); };
        Finestre[n] = f;
        f->show();
        f->adjustSize();  // once shown its buttons have their final size
        // The place is worked out again from the stored values, since the correction at the screen
        // edge depends on the final size.
        f->move(PosizioneFinestraBarra({b.Left, b.Top}, f->size(), schermo(), n));
        return;
    }
    auto *barra = new QToolBar(b.Title, &finestra_);
    barra->setObjectName(nome);
    // Floating is left to the separate tool window, so a docked bar cannot be torn off by Qt.
    barra->setFloatable(false);
    barra->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(barra, &QToolBar::customContextMenuRequested, this,
            [this, n, barra](const QPoint &p) { menuSu(n, barra->mapToGlobal(p)); });
    // Bars docked left or right stand upright.
    pulsanti(barra, codici, b.AnchorType == 1 || b.AnchorType == 2);
    finestra_.addToolBar(areaDi(b.AnchorType), barra);
    barra->show();
    Agganciate[n] = barra;
}

void BarreStrumenti::SalvaBarreStrumenti()
{
    IniFile ini(File());
    // Docked bars write ILeft and ITop, floating ones Left and Top, so docking a bar leaves its
    // floating place in the file untouched.
    for (auto &[n, b] : Agganciate)
        if (b) {
            ini.writeInteger(SezioneBarra(n), QStringLiteral("ILeft"), b->x());
            ini.writeInteger(SezioneBarra(n), QStringLiteral("ITop"), b->y());
        }
    for (auto &[n, f] : Finestre)
        if (f) {
            ini.writeInteger(SezioneBarra(n), QStringLiteral("Left"), f->x());
            ini.writeInteger(SezioneBarra(n), QStringLiteral("Top"), f->y());
        }
    ini.save();
}

void BarreStrumenti::menuSu(int numero, const QPoint &globale)
{
    // Must precede popup, because the handler run as the menu opens reads Tag to decide which
    // items to show. It keeps its value afterwards for the item that is clicked.
    Tag = numero;
    PMFunzioniFS->popup(globale);
}

void BarreStrumenti::PMFunzioniFSPopup()
{
    // Opened from the menu bar, with Tag 0, the menu offers only the list of bars.
    Posizione1->setVisible(Tag != 0);
    Adattadimensione1->setVisible(Tag != 0);
    N1->setVisible(Tag != 0);
    // Only the bars that can be built are offered.
    const int massimo = NumeroMassimoBarre(IniFile(File()));
    for (int n = 1; n <= massimo && n <= 99; ++n)
        AggiornaVoceBarra(n);
}

void BarreStrumenti::AggiornaVoceBarra(int n)
{
    const IniFile ini(File());
    const QString s = SezioneBarra(n);
    const bool visibile = ini.readBool(s, QStringLiteral("Visible"), false);
    const QString titolo = ini.readString(s, QStringLiteral("Title"));
    // A bar without a title in the file gets no item; the default title of LeggiBarra does not
    // count here.
    if (titolo.isEmpty())
        return;
    // An existing item only has its check mark refreshed and keeps its first title. setChecked
    // does not emit triggered, so this does not switch the bar.
    if (auto it = Voci.find(n); it != Voci.end()) {
        it->second->setChecked(visibile);
        return;
    }
    QAction *a = PMFunzioniFS->addAction(titolo);
    a->setObjectName(QStringLiteral("LINK") + s);
    a->setCheckable(true);
    a->setChecked(visibile);
    connect(a, &QAction::triggered, this, [this, n] { EsempioLinkClick(n); });
    Voci[n] = a;
}

void BarreStrumenti::EsempioLinkClick(int n)
{
    // The new state is the opposite of what the file says, not of the item's check mark, which is
    // then set to match.
    const bool visibile = IniFile(File()).readBool(SezioneBarra(n), QStringLiteral("Visible"), false);
    scrivi(n, [visibile](IniFile &i, const QString &s) { i.writeBool(s, QStringLiteral("Visible"), !visibile); });
    if (auto it = Voci.find(n); it != Voci.end())
        it->second->setChecked(!visibile);
    CostruisciBarraUtente(n);
}

void BarreStrumenti::Ancora(int anchorType)
{
    if (Tag == 0)
        return;
    // Stored before the rebuild, which picks the form from it: 1 on floating bar 3 removes its
    // window, saving its place, and docks the bar upright on the left.
    scrivi(Tag, [anchorType](IniFile &i, const QString &s) { i.writeInteger(s, QStringLiteral("AnchorType"), anchorType); });
    CostruisciBarraUtente(Tag);
}

void BarreStrumenti::AdattaDimensione()
{
    if (Tag == 0)
        return;
    // A plain rebuild is enough, as the size of a floating bar is computed from its buttons each
    // time it is built.
    CostruisciBarraUtente(Tag);
}

}  // namespace cad
