/*
 * Drives the tracing of walls, doors and windows as polylines and attaches the building data typed
 * here to each side drawn. ApriTracciamentoMuri cancels any drawing in progress, selects a kind
 * and starts the polyline command; the command code then calls back through the two hooks set in
 * the constructor. comandi_.ElementoTracciato, -1 when nothing is being traced, is the shared
 * state that the buttons, the attributes and the undo depend on. Choosing a structure presses the
 * matching kind button again, which starts a new tracing if none is active.
 */
#include "cad/building/ui/finestra_tracciamento.h"

#include "cad/base/liste_disegno.h"
#include "cad/base/messaggi.h"
#include "cad/base/numeri.h"
#include "cad/building/elementi.h"
#include "cad/building/scelta_struttura.h"
#include "cad/building/ui/finestre_strumento.h"
#include "cad/geometry/costruttori.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace cad {

namespace {

// Starts the polyline command and, compared with ctx_.Comando.Codice, tells whether it is the one
// in progress.
constexpr int kCodicePolilinea = 3;

struct ModoTracciamento {
    // Kind of element: the index into PulsantiTipo, LayerElementi and ColoriElementi, and the
    // value given to ElementoTracciato.
    int Tipo;
    const char *Didascalia;
    int Pagina;       // 0 walls, 1 door, 2 windows
    int Altezza;      // window
    // Fixed height of the stacked pages; the window page has seven rows and needs more than the
    // others.
    int AltezzaPagine;
    // Whether the adjoining zone and its label are shown.
    bool Zona;
};

// Indexed by modo - 1: mode 5 takes the fifth row, kind 4, which shows the door page.
// rieseguiPulsanteMuri searches the window title for parts of these captions, so rewording them
// affects which wall button it presses.
constexpr ModoTracciamento kModiTracciamento[] = {
    {0, "Tracciamento muri confinanti verso l'esterno", 0, 112, 53, false},
    {1, "Tracciamento muri confinanti verso altre zone", 0, 132, 53, true},
    {2, "Tracciamento tramezzature interne alla zona", 0, 112, 53, false},
    {3, "Tracciamento divisori verso altre unità immobiliari", 0, 124, 53, true},
    {4, "Tracciamento porte", 1, 112, 53, false},
    {5, "Tracciamento infissi (finestre e vetrate)", 2, 220, 160, false},
};

QLineEdit *campoTracciamento(QWidget *parent, bool solaLettura = false)
{
    auto *e = new QLineEdit(parent);
    e->setReadOnly(solaLettura);
    return e;
}

}  // namespace

// The two hooks capture this window, so it must exist for as long as comandi_ can call them. They
// are set after costruisci because both read widgets created there.
TFinGestMuri::TFinGestMuri(ContestoDisegno &ctx, ComandiDisegno &comandi, ServiziTracciamento servizi, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ctx_(ctx), comandi_(comandi), servizi_(std::move(servizi))
{
    setObjectName(QStringLiteral("FinGestMuri"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Tracciamento")));
    costruisci();
    comandi_.ScriviAttributiUltimoLato = [this] { ScriviAttributiUltimoLato(); };
    comandi_.AggiornaTracciamento = [this] { AggFin(); };
}

TFinGestMuri::~TFinGestMuri() = default;

void TFinGestMuri::costruisci()
{
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(2, 2, 2, 2);
    colonna->setSpacing(2);

    // The kind buttons hold the kind state; the program presses them, the user never sees them.
    auto *tipi = new QWidget(this);
    auto *rigaTipi = new QHBoxLayout(tipi);
    const char *const didascalie[] = {"Muro esterno", "Muro vano scale", "Muro tramezza", "Muro divisorio", "Porta", "Finestra"};
    for (int k = 0; k < 6; ++k) {
        auto *b = new QToolButton(tipi);
        b->setText(AssegnaTesto(QString::fromUtf8(didascalie[k])));
        b->setCheckable(true);
        // The kind travels with the button as a property; SBMuroExtClick and AggFin read it back
        // from there.
        b->setProperty("tag", k);
        connect(b, &QToolButton::clicked, this, [this, b] { SBMuroExtClick(b); });
        rigaTipi->addWidget(b);
        PulsantiTipo[std::size_t(k)] = b;
    }
    // Named aliases of the same six buttons, for code that means one particular kind; the array
    // serves the loops.
    SBMuroExt = PulsantiTipo[0], SBMuroVano = PulsantiTipo[1], SBMuroTram = PulsantiTipo[2];
    SBMuroDivi = PulsantiTipo[3], SBPorta = PulsantiTipo[4], SBFinestra = PulsantiTipo[5];
    // Operations of the main window's toolbar, kept here without action.
    for (const char *t : {"Spezza su vertice", "Spezza su intersez", "Spezza libero", "Sposta vertice", "Cancella"})
        rigaTipi->addWidget(new QPushButton(AssegnaTesto(QString::fromUtf8(t)), tipi));
    tipi->hide();
    colonna->addWidget(tipi);

    PageControlTRACCIAMENTO = new QStackedWidget(this);
    // Adds one row: label in column 0, code in column 1, description with its buttons in column 2.
    // tipoScelta is captured by value, since the click handlers outlive this call, and it is also
    // the index under which the buttons are stored.
    const auto riga = [this](QGridLayout *g, int r, const char *etichetta, QLineEdit *codice, QLineEdit *descrizione,
                             int tipoScelta, bool cancella) {
        auto *l = new QLabel(AssegnaTesto(QString::fromUtf8(etichetta)), g->parentWidget());
        g->addWidget(l, r, 0);
        if (codice)
            g->addWidget(codice, r, 1);
        if (descrizione) {
            auto *scelta = new QHBoxLayout;
            scelta->setSpacing(0);
            scelta->addWidget(descrizione, 1);
            auto *b = new QToolButton(g->parentWidget());
            b->setText(QStringLiteral("..."));
            connect(b, &QToolButton::clicked, this, [this, tipoScelta] { cxButtonEditSTRUTTURAPropertiesButtonClick(tipoScelta); });
            PulsantiScelta[std::size_t(tipoScelta)] = b;
            scelta->addWidget(b);
            if (cancella) {
                auto *d = new QToolButton(g->parentWidget());
                d->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
                d->setToolTip(AssegnaTesto(QStringLiteral("Cancella")));
                connect(d, &QToolButton::clicked, this, [this, tipoScelta] { cxButtonEditPONTETERMICODELPropertiesButtonClick(tipoScelta); });
                PulsantiCancella[std::size_t(tipoScelta)] = d;
                scelta->addWidget(d);
            }
            g->addLayout(scelta, r, 2);
        }
    };
    const auto altezza = [](QGridLayout *g, int r, QLineEdit *campo) {
        g->addWidget(new QLabel(AssegnaTesto(QStringLiteral(" Altezza [m]:")), g->parentWidget()), r, 0);
        campo->setMaximumWidth(70);
        g->addWidget(campo, r, 1);
    };
    // Creates a page and stores it in the member passed by reference, which the calls below then
    // use as parent for their fields. The order of the calls fixes the indices used by the Pagina
    // column: walls 0, door 1, windows 2.
    const auto pagina = [this](QWidget *&foglio) {
        foglio = new QWidget(PageControlTRACCIAMENTO);
        auto *g = new QGridLayout(foglio);
        g->setContentsMargins(0, 0, 0, 0);
        g->setVerticalSpacing(1);
        g->setColumnStretch(2, 1);
        PageControlTRACCIAMENTO->addWidget(foglio);
        return g;
    };
    QGridLayout *muri = pagina(TabSheetMURI);
    cxTextEditCODICESTRUTTURA = campoTracciamento(TabSheetMURI, true);
    cxButtonEditSTRUTTURA = campoTracciamento(TabSheetMURI, true);
    cxSpinEditALTEZZAMURI = campoTracciamento(TabSheetMURI);
    riga(muri, 0, " Codice struttura:", cxTextEditCODICESTRUTTURA, cxButtonEditSTRUTTURA, tipo_scelta::Muri, false);
    altezza(muri, 1, cxSpinEditALTEZZAMURI);

    QGridLayout *porta = pagina(TabSheetPORTA);
    cxTextEditCODICEPORTA = campoTracciamento(TabSheetPORTA, true);
    cxButtonEditPORTA = campoTracciamento(TabSheetPORTA, true);
    cxSpinEditALTEZZAPORTA = campoTracciamento(TabSheetPORTA);
    riga(porta, 0, " Codice porta:", cxTextEditCODICEPORTA, cxButtonEditPORTA, tipo_scelta::Porte, false);
    altezza(porta, 1, cxSpinEditALTEZZAPORTA);

    QGridLayout *infissi = pagina(TabSheetINFISSI);
    cxTextEditCODICEINFISSO = campoTracciamento(TabSheetINFISSI, true);
    cxButtonEditINFISSO = campoTracciamento(TabSheetINFISSI, true);
    cxSpinEditALTEZZAINFISSO = campoTracciamento(TabSheetINFISSI);
    cxTextEditCODICEPARAPETTO = campoTracciamento(TabSheetINFISSI, true);
    cxButtonEditPARAPETTO = campoTracciamento(TabSheetINFISSI, true);
    cxSpinEditALTEZZAPARAPETTO = campoTracciamento(TabSheetINFISSI);
    cxTextEditCODICECASSONETTO = campoTracciamento(TabSheetINFISSI, true);
    cxButtonEditCASSONETTO = campoTracciamento(TabSheetINFISSI, true);
    cxSpinEditALTEZZACASSONETTO = campoTracciamento(TabSheetINFISSI);
    cxTextEditCODICEPONTETERMICO = campoTracciamento(TabSheetINFISSI, true);
    cxButtonEditPONTETERMICO = campoTracciamento(TabSheetINFISSI, true);
    riga(infissi, 0, " Codice infisso:", cxTextEditCODICEINFISSO, cxButtonEditINFISSO, tipo_scelta::Infissi, false);
    altezza(infissi, 1, cxSpinEditALTEZZAINFISSO);
    riga(infissi, 2, " Parapetto:", cxTextEditCODICEPARAPETTO, cxButtonEditPARAPETTO, tipo_scelta::Parapetti, true);
    altezza(infissi, 3, cxSpinEditALTEZZAPARAPETTO);
    riga(infissi, 4, " Cassonetto:", cxTextEditCODICECASSONETTO, cxButtonEditCASSONETTO, tipo_scelta::Cassonetti, true);
    altezza(infissi, 5, cxSpinEditALTEZZACASSONETTO);
    riga(infissi, 6, " Ponte Termico:", cxTextEditCODICEPONTETERMICO, cxButtonEditPONTETERMICO, tipo_scelta::PontiTermici,
         true);
    // A window without parapet and box has height 0 for both. FormShow does not touch these two,
    // so a chosen value survives hiding and showing again.
    for (QLineEdit *h : {cxSpinEditALTEZZAPARAPETTO, cxSpinEditALTEZZACASSONETTO})
        h->setText(QStringLiteral("0"));
    colonna->addWidget(PageControlTRACCIAMENTO);

    auto *zona = new QHBoxLayout;
    LabelPanelVelCONFINE = new QLabel(AssegnaTesto(QStringLiteral(" Zona confinante:")), this);
    cxImageComboBoxCONFINE = new QComboBox(this);
    zona->addWidget(LabelPanelVelCONFINE);
    zona->addWidget(cxImageComboBoxCONFINE, 1);
    colonna->addLayout(zona);

    auto *fondo = new QHBoxLayout;
    BtChiudiMuro = new QPushButton(AssegnaTesto(QStringLiteral("Chiudi muro")), this);
    BtAnnullaUltimo = new QPushButton(AssegnaTesto(QStringLiteral("Annulla ultimo")), this);
    BtEsci = new QPushButton(AssegnaTesto(QStringLiteral("Esci")), this);
    fondo->addWidget(BtChiudiMuro);
    fondo->addStretch();
    fondo->addWidget(BtAnnullaUltimo);
    fondo->addWidget(BtEsci);
    colonna->addLayout(fondo);
    connect(BtChiudiMuro, &QPushButton::clicked, this, [this] { BtChiudiMuroClick(); });
    connect(BtAnnullaUltimo, &QPushButton::clicked, this, [this] { BtAnnullaUltimoClick(); });
    // The tracing in progress goes on.
    connect(BtEsci, &QPushButton::clicked, this, &QWidget::close);
}

// Runs a step of the drawing command. With the Passo service set, the service decides how the
// action runs and which target it gets; otherwise the action runs at once with a null target.
void TFinGestMuri::passo(const std::function<void(Bersaglio *)> &azione)
{
    if (servizi_.Passo)
        servizi_.Passo(azione);
    else
        azione(nullptr);
}

void TFinGestMuri::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormShow();
}

void TFinGestMuri::FormShow()
{
    for (int k = 0; k < 6; ++k) {
        QPalette p = PulsantiTipo[std::size_t(k)]->palette();
        const int c = ColoriElementi[std::size_t(k)];
        // The colour is stored with red in the lowest byte, then green, then blue: the value 255
        // gives (255, 0, 0), pure red.
        p.setColor(QPalette::ButtonText, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        PulsantiTipo[std::size_t(k)]->setPalette(p);
    }
    AggFin();
    // An empty combo box may also mean a project without zones, so zoneLette_ tells that case from
    // a list not read yet.
    if (cxImageComboBoxCONFINE->count() == 0 && !zoneLette_)
        riempiZone();
    // These defaults, in metres, are written again at each show event and replace what was typed
    // before. A window that is already visible gets no such event from show() and keeps its
    // values.
    cxSpinEditALTEZZAMURI->setText(QStringLiteral("2.7"));
    cxSpinEditALTEZZAPORTA->setText(QStringLiteral("2.1"));
    cxSpinEditALTEZZAINFISSO->setText(QStringLiteral("1.4"));
}

// The thermal zones and the zones not served by the plant of the open project, once.
void TFinGestMuri::riempiZone()
{
    // Raised before reading, so a failed read is reported once and not repeated at every showing.
    zoneLette_ = true;
    QString errore;
    // IDUNICO is stored as the item's data, and that is the number zonaScelta returns, not the
    // position in the list. Without the Cartelle service the project folder is passed as an empty
    // string.
    for (const ZonaConfinante &z : ZoneConfinanti(servizi_.Cartelle ? servizi_.Cartelle().Progetto : QString(), &errore))
        cxImageComboBoxCONFINE->addItem(z.Descrizione, z.IDUNICO);
    if (!errore.isEmpty())
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Impossibile leggere le zone della pratica: ")) + errore);
    if (cxImageComboBoxCONFINE->count() > 0)
        cxImageComboBoxCONFINE->setCurrentIndex(0);
}

// The value of the chosen zone; 0 when the project has no zone to choose.
int TFinGestMuri::zonaScelta() const
{
    return cxImageComboBoxCONFINE->currentIndex() >= 0 ? cxImageComboBoxCONFINE->currentData().toInt() : 0;
}

// Opens one of the six modes, numbered from 1; other values are ignored. The previous command is
// cancelled first, then the kind button is pressed by code, which starts the new polyline, and the
// window is finally laid out for the mode.
void TFinGestMuri::ApriTracciamentoMuri(int modo)
{
    if (modo < 1 || modo > 6)
        return;
    const ModoTracciamento &m = kModiTracciamento[modo - 1];
    // The cancel of a polyline in progress.
    passo([this](Bersaglio *b) { comandi_.PassoMouse(0, 0, 1, b); });
    // ScegliTipoElemento starts a polyline only when no kind is active. Without this reset a
    // change of mode would merely change the layer.
    comandi_.ElementoTracciato = -1;
    if (servizi_.ModalitaModificaVani)
        servizi_.ModalitaModificaVani();
    QToolButton *pulsante = PulsantiTipo[std::size_t(m.Tipo)];
    // setChecked does not emit clicked, so the handler has to be called explicitly on the next
    // line.
    pulsante->setChecked(true);
    SBMuroExtClick(pulsante);
    setWindowTitle(AssegnaTesto(QString::fromUtf8(m.Didascalia)));
    PageControlTRACCIAMENTO->setCurrentIndex(m.Pagina);
    PageControlTRACCIAMENTO->setFixedHeight(m.AltezzaPagine);
    LabelPanelVelCONFINE->setVisible(m.Zona);
    cxImageComboBoxCONFINE->setVisible(m.Zona);
    // The width only grows: 300 becomes 360, while a window the user widened to 500 stays at 500.
    // The height is always that of the mode.
    resize(std::max(width(), 360), m.Altezza);
    if (modo <= 3) {
        // Modes 1 to 3 each remember the last structure chosen, stored as code, tab and
        // description. The code goes to the left field and the description to the right one; with
        // nothing remembered both are emptied.
        const QString &ricordata = modo == 1 ? cCodStrMuroExt : modo == 2 ? cCodStrMuroVan : cCodStrMuroTra;
        const QString tab = QStringLiteral("\t");
        cxTextEditCODICESTRUTTURA->setText(ricordata.isEmpty() ? QString() : TestoPrimaDi(ricordata, tab));
        cxButtonEditSTRUTTURA->setText(ricordata.isEmpty() ? QString() : TestoDopo(ricordata, tab));
    }
    // Mode 4 traces kind 3, for which ScriviAttributiUltimoLato takes neither a code nor a height
    // from the fields, so tracing goes on without the window.
    if (modo == 4) {
        hide();
    } else {
        PosizionaFinestraStrumento(*this, parentWidget(), Qt::TopRightCorner);
        show();
        raise();
    }
}

void TFinGestMuri::SBMuroExtClick(QToolButton *sender)
{
    // The next identifier is worked out again from the entities in the drawing before a kind is
    // chosen. A null sender does only this and the refresh of the buttons.
    AggiornaProssimoIDElemento(ctx_.ListaEntita);
    if (sender)
        ScegliTipoElemento(sender->property("tag").toInt());
    AggFin();
}

void TFinGestMuri::ScegliTipoElemento(int tipo)
{
    if (tipo < 0 || tipo > 5)
        return;
    // Missing layers are added for all the kinds, not just the chosen one. The current layer is
    // looked up by name afterwards, because its index depends on what the list contains by then.
    for (int k = 0; k < kTipiElemento; ++k)
        if (CercaNomeLayer(QLatin1String(LayerElementi[std::size_t(k)]), ctx_.ListaLayer) < 0)
            AggiungiLayer(QLatin1String(LayerElementi[std::size_t(k)]), ColoriElementi[std::size_t(k)], 0, ctx_.ListaLayer, 0);
    ctx_.LayerCorrente = CercaNomeLayer(QLatin1String(LayerElementi[std::size_t(tipo)]), ctx_.ListaLayer);
    if (servizi_.AggiornaElencoLayer)
        servizi_.AggiornaElencoLayer();
    // During a tracing only the current layer changes here: the kind and the polyline stay as they
    // are. When idle, the kind is stored before Avvia, so anything the command calls back already
    // finds it.
    if (comandi_.ElementoTracciato < 0) {
        comandi_.ElementoTracciato = tipo;
        passo([this](Bersaglio *b) { comandi_.Avvia(kCodicePolilinea, b); });
    }
}

// Brings the buttons in line with ElementoTracciato; with -1 none stays pressed. It can be called
// from the click handler without recursion, since setChecked does not emit clicked.
void TFinGestMuri::AggFin()
{
    const int tipo = comandi_.ElementoTracciato;
    for (QToolButton *b : PulsantiTipo)
        b->setChecked(b->property("tag").toInt() == tipo);
    // Closing needs a wall, kinds 0 to 3, and at least three vertices: at step 2 the button is
    // still disabled, at step 3 it becomes available. BtChiudiMuroClick checks the same limits
    // again.
    BtChiudiMuro->setEnabled(tipo >= 0 && tipo <= 3 && ctx_.Comando.Passo >= 3);
    BtAnnullaUltimo->setEnabled(tipo >= 0);
    // The zone stays selectable before any tracing starts, so it can be set in advance.
    const bool zona = tipo == -1 || tipo == 1 || tipo == 3 || tipo == 4;
    LabelPanelVelCONFINE->setEnabled(zona);
    cxImageComboBoxCONFINE->setEnabled(zona);
}

// Writes the data in the fields onto the last entity of the list, so it must run after the vertex
// that ends the side has been added and before another entity follows. With no kind active or an
// empty list it does nothing and uses up no identifier.
void TFinGestMuri::ScriviAttributiUltimoLato()
{
    const int tipo = comandi_.ElementoTracciato;
    if (tipo < 0 || ctx_.ListaEntita.empty())
        return;
    ListaRecord &l = ctx_.ListaEntita;
    const int indice = int(l.size()) - 1;
    // Each call takes one identifier. BtAnnullaUltimoClick recomputes the counter after removing a
    // side.
    const int id = ProssimoIDElemento++;
    const double muri = StringaAReale(cxSpinEditALTEZZAMURI->text());
    const QString struttura = cxTextEditCODICESTRUTTURA->text();
    switch (tipo) {
    case tipo_elemento::MuroEsterno: ScriviAttributiMuroEsterno(l, indice, id, 0, 0, struttura, muri, 0, 0); break;
    case tipo_elemento::MuroNonRiscaldato:
        ScriviAttributiMuroNonRiscaldato(l, indice, id, zonaScelta(), 0, struttura, muri, 0, 0);
        break;
    case tipo_elemento::MuroTramezza: ScriviAttributiMuroTramezza(l, indice, id, 0, 0, struttura, muri, 0, 0); break;
    // A dividing wall gets an empty code and zero height, whatever the wall fields contain.
    case tipo_elemento::MuroDivisorio: ScriviAttributiMuroDivisorio(l, indice, id, 0, 0, QString(), 0, 0, 0); break;
    case tipo_elemento::Porta:
        // The door carries the chosen zone, as does the wall of kind 1; the other kinds are
        // written without it.
        ScriviAttributiPorta(l, indice, id, zonaScelta(), 0, 0, 0, false, cxTextEditCODICEPORTA->text(),
                             StringaAReale(cxSpinEditALTEZZAPORTA->text()), 0, 0);
        break;
    case tipo_elemento::Finestra:
        ScriviAttributiFinestra(l, indice, id, 0, 0, 0, cxTextEditCODICEINFISSO->text(), cxTextEditCODICEPARAPETTO->text(),
                                cxTextEditCODICECASSONETTO->text(), StringaAReale(cxSpinEditALTEZZAINFISSO->text()),
                                StringaAReale(cxSpinEditALTEZZAPARAPETTO->text()),
                                StringaAReale(cxSpinEditALTEZZACASSONETTO->text()), 0, 0, false,
                                cxTextEditCODICEPONTETERMICO->text());
        break;
    default: break;
    }
}

// Puts the command back to idle. Since the kind becomes -1, whatever still needs it, such as
// ScriviAttributiUltimoLato, must come first.
void TFinGestMuri::fineTracciamento()
{
    DatiComando &c = ctx_.Comando;
    c.Codice = 0;
    c.Passo = 0;
    c.Elastico = false;
    comandi_.ElementoTracciato = -1;
}

// Takes back one vertex, or the whole command when only the first is left. With two vertices
// placed, the first click removes the second vertex and goes from step 2 to step 1; the next click
// removes the polyline head with its first vertex and ends the command. At step 0 nothing is
// removed and the command just ends.
void TFinGestMuri::BtAnnullaUltimoClick()
{
    DatiComando &c = ctx_.Comando;
    if (c.Codice != kCodicePolilinea) {
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Non è stata trovata nessuna entità da annullare - ")));
        return;
    }
    if (comandi_.ElementoTracciato == -1) {
        ctx_.Messaggi.ScriviMessaggio(
            AssegnaTesto(QStringLiteral("- Non è stata trovata nessuna entità muro, finestre, porte da annullare - ")));
        return;
    }
    ListaRecord &l = ctx_.ListaEntita;
    if (c.Passo >= 2 && !l.empty()) {
        l.pop_back();
        --c.Passo;
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Ultimo vertice annullato -")));
        // The rubber band is switched off and the last point moves to the vertex that is now last,
        // so the next side starts from there and not from the removed one.
        c.Elastico = false;
        c.UltimoPunto.Est = l.back()->Est1;
        c.UltimoPunto.Nord = l.back()->Nord1;
    } else {
        if (c.Passo == 1 && l.size() >= 2) {
            // The polyline head and its first vertex.
            l.resize(l.size() - 2);
            // The polyline counted as one entity, so the counter drops by one, never below zero.
            ctx_.ContatoreEntita = std::max(0, ctx_.ContatoreEntita - 1);
        }
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Comando annullato -")));
        comandi_.RigaComando.clear();
        if (servizi_.FocusComando)
            servizi_.FocusComando();
        fineTracciamento();
    }
    // The identifier of a side taken back is given again.
    AggiornaProssimoIDElemento(l);
    // The entities taken out of the list stay on screen until the drawing is regenerated.
    if (servizi_.Rigenera)
        servizi_.Rigenera();
    AggFin();
}

// Closes the wall being traced by adding a vertex on top of its first one. The three refusals at
// the start leave the command running, so the user can go on placing vertices.
void TFinGestMuri::BtChiudiMuroClick()
{
    DatiComando &c = ctx_.Comando;
    const int tipo = comandi_.ElementoTracciato;
    if (c.Codice != kCodicePolilinea) {
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Non è stata trovata nessuna entità da chiudere - ")));
        return;
    }
    if (c.Passo <= 2) {
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Numero di vertici insufficenti per la chiusura - ")));
        return;
    }
    if (tipo < 0 || tipo > 3) {
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Non è stata trovata nessuna entità muro da chiudere - ")));
        return;
    }
    ListaRecord &l = ctx_.ListaEntita;
    // Searches backwards for the nearest polyline head, which is the one being traced, as its
    // vertices are the last entities in the list. The result is -1 when there is none.
    int testa = int(l.size()) - 1;
    while (testa >= 0 && !(l[std::size_t(testa)]->testata() && l[std::size_t(testa)]->Entita == QChar(entita::Polilinea)))
        --testa;
    // The head must be followed by at least one vertex. In a list of five with the head at index
    // 1, the first vertex is at index 2, and 5 is passed as the position of the closing one.
    if (testa >= 0 && testa < int(l.size()) - 1) {
        // A copy, so the coordinates do not depend on the list while the new vertex is being
        // created.
        const InfoEntita primo = *l[std::size_t(testa + 1)];
        CreaVerticePolilinea(ctx_, ctx_.LayerCorrente, ctx_.TipoLineaCorrente, ctx_.ColoreCorrente, primo.Est1, primo.Nord1,
                             primo.Quota1, 0, 0, 0, int(l.size()), QLatin1Char(' '), 0, kCodicePolilinea, ctx_.ContatoreUndo);
        // The closing side gets its attributes like any other. This has to precede
        // fineTracciamento, which resets the kind and would make the call return without writing.
        ScriviAttributiUltimoLato();
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Muro chiuso -")));
        ctx_.DisegnoModificato = true;
        fineTracciamento();
        AggFin();
        if (servizi_.Rigenera)
            servizi_.Rigenera();
        return;
    }
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("- Impossibile trovare il muro -")));
    fineTracciamento();
}

// Presses a wall button again after a structure was chosen, so that the tracing goes on or
// restarts with it. Once a tracing has ended the kind is -1 and AggFin has released the buttons;
// the window title then still tells which wall mode was opened. The external wall is the default.
void TFinGestMuri::rieseguiPulsanteMuri()
{
    const int tipo = comandi_.ElementoTracciato;
    const QString didascalia = windowTitle();
    QToolButton *pulsante = SBMuroExt;
    if (SBMuroVano->isChecked() || tipo == 1 || didascalia.contains(QLatin1String("altre zone")))
        pulsante = SBMuroVano;
    else if (SBMuroTram->isChecked() || tipo == 2 || didascalia.contains(QLatin1String("tramezzature interne")))
        pulsante = SBMuroTram;
    pulsante->setChecked(true);
    SBMuroExtClick(pulsante);
}

void TFinGestMuri::cxButtonEditSTRUTTURAPropertiesButtonClick(int tipoScelta)
{
    // An empty answer means nothing was chosen, and fields and tracing are left untouched.
    const QString scelta = SelezionaStruttura(servizi_.Cartelle ? servizi_.Cartelle() : CartelleStrutture{}, tipoScelta, this);
    if (scelta.isEmpty())
        return;
    const QString tab = QStringLiteral("\t");
    switch (tipoScelta) {
    case tipo_scelta::Muri: {
        cxTextEditCODICESTRUTTURA->setText(TestoPrimaDi(scelta, tab));
        cxButtonEditSTRUTTURA->setText(TestoDopo(scelta, tab));
        const QString ricordata = cxTextEditCODICESTRUTTURA->text() + tab + cxButtonEditSTRUTTURA->text();
        // The structure is remembered for the kind being traced, and ApriTracciamentoMuri offers
        // it again when that mode is next opened. With no tracing active only the fields change.
        switch (comandi_.ElementoTracciato) {
        case 0: cCodStrMuroExt = ricordata; break;
        case 1: cCodStrMuroVan = ricordata; break;
        case 2: cCodStrMuroTra = ricordata; break;
        default: break;
        }
        rieseguiPulsanteMuri();
        return;
    }
    case tipo_scelta::Porte:
        cxTextEditCODICEPORTA->setText(TestoPrimaDi(scelta, tab));
        cxButtonEditPORTA->setText(TestoDopo(scelta, tab));
        SBPorta->setChecked(true);
        SBMuroExtClick(SBPorta);
        return;
    // A window frame brings its parapet, box and thermal bridge along, replacing whatever had been
    // chosen for them. The height of the frame itself is not part of the choice and stays as
    // typed.
    case tipo_scelta::Infissi: {
        const SceltaInfisso s = LeggiSceltaInfisso(scelta);
        cxTextEditCODICEINFISSO->setText(s.Codice);
        cxButtonEditINFISSO->setText(s.Descrizione);
        cxTextEditCODICEPARAPETTO->setText(s.CodiceParapetto);
        cxButtonEditPARAPETTO->setText(s.DescrizioneParapetto);
        cxSpinEditALTEZZAPARAPETTO->setText(s.AltezzaParapetto);
        cxTextEditCODICECASSONETTO->setText(s.CodiceCassonetto);
        cxButtonEditCASSONETTO->setText(s.DescrizioneCassonetto);
        cxSpinEditALTEZZACASSONETTO->setText(s.AltezzaCassonetto);
        cxTextEditCODICEPONTETERMICO->setText(s.CodicePonteTermico);
        // Leaves the switch for the common end below, where the window button is pressed; walls
        // and doors have returned by then.
        break;
    }
    case tipo_scelta::Parapetti:
        cxTextEditCODICEPARAPETTO->setText(TestoPrimaDi(scelta, tab));
        cxButtonEditPARAPETTO->setText(TestoDopo(scelta, tab));
        break;
    case tipo_scelta::Cassonetti:
        cxTextEditCODICECASSONETTO->setText(TestoPrimaDi(scelta, tab));
        cxButtonEditCASSONETTO->setText(TestoDopo(scelta, tab));
        break;
    case tipo_scelta::PontiTermici: cxTextEditCODICEPONTETERMICO->setText(TestoPrimaDi(scelta, tab)); break;
    // An unknown kind of choice returns here, so it does not start the tracing of a window.
    default: return;
    }
    // Shared by the frame and its three accessories. If a tracing is already active it keeps its
    // kind; otherwise a window tracing begins.
    SBFinestra->setChecked(true);
    SBMuroExtClick(SBFinestra);
}

// Removes an accessory: the sides traced from now on are written with an empty code, and with
// height 0 for parapet and box. Sides already drawn keep their attributes, and no kind button is
// pressed, so the tracing is not restarted.
void TFinGestMuri::cxButtonEditPONTETERMICODELPropertiesButtonClick(int tipoScelta)
{
    switch (tipoScelta) {
    case tipo_scelta::Parapetti:
        cxTextEditCODICEPARAPETTO->clear();
        cxSpinEditALTEZZAPARAPETTO->setText(QStringLiteral("0"));
        break;
    case tipo_scelta::Cassonetti:
        cxTextEditCODICECASSONETTO->clear();
        cxSpinEditALTEZZACASSONETTO->setText(QStringLiteral("0"));
        break;
    case tipo_scelta::PontiTermici: cxTextEditCODICEPONTETERMICO->clear(); break;
    default: break;
    }
}

}  // namespace cad
