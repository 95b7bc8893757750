/*
 * Fills a tool window with the rooms that GestioneVani detects and lets the user pick one to
 * highlight or inspect. A detection result lands in Risultato, from which the table rows and the
 * totals line are written; the ID column then leads from a row back to its entity in the drawing.
 * The current mode lives in vani_ (ModoComputo and ModoSelezioneOggetti), not in the widgets:
 * handlers change it there and AggFin copies it to the buttons and the combo box. Drawing, layer
 * list and editor are reached through the callbacks in servizi_.
 */
#include "cad/building/ui/finestra_vani.h"

#include "cad/base/messaggi.h"
#include "cad/building/evidenzia_vano.h"
#include "cad/building/ui/finestre_strumento.h"
#include "cad/draw/orientamento.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace cad {

namespace {

// In the order of the header labels and of the cells written by RilevaVani; a new column changes
// all three, the loops up to 8 and possibly idRiga, which reads column 1.
constexpr int kLarghezzeColonneVani[] = {20, 30, 90, 58, 58, 43, 43, 43};

}  // namespace

// The parameter is moved into servizi_, so the body has to read the member, not `servizi`.
TFinGestVani::TFinGestVani(ContestoDisegno &ctx, GestioneVani &vani, ServiziVani servizi, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ctx_(ctx), vani_(vani), servizi_(std::move(servizi))
{
    setObjectName(QStringLiteral("FinGestVani"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Vani")));
    setWhatsThis(AssegnaTesto(QStringLiteral("Vani")));
    costruisci();
    // The same callbacks go to vani_, which is held by reference and can outlive the window; the
    // destructor clears them again.
    vani_.Rigenera = servizi_.Rigenera;
    vani_.AggiornaElencoLayer = servizi_.AggiornaElencoLayer;
}

TFinGestVani::~TFinGestVani()
{
    // The inspector is a child of this window's parent, so Qt would not delete it along with this
    // window. If the parent has already destroyed it, the QPointer is null and the delete does
    // nothing.
    delete ispettore_.data();
    vani_.Rigenera = nullptr;
    vani_.AggiornaElencoLayer = nullptr;
}

void TFinGestVani::costruisci()
{
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(2, 2, 2, 2);
    colonna->setSpacing(2);

    SgVani = new QTableWidget(0, 8, this);
    SgVani->setObjectName(QStringLiteral("SgVani"));
    SgVani->setHorizontalHeaderLabels({QStringLiteral("N°"), QStringLiteral("ID"), AssegnaTesto(QStringLiteral("Descrizione")),
                                       AssegnaTesto(QStringLiteral("Area")), AssegnaTesto(QStringLiteral("Perimetro")),
                                       AssegnaTesto(QStringLiteral("Muri")), AssegnaTesto(QStringLiteral("Porte")),
                                       AssegnaTesto(QStringLiteral("Infissi"))});
    // Has to precede the widths: the header raises a narrower section to its minimum, and the
    // first column is just 20 wide.
    SgVani->horizontalHeader()->setMinimumSectionSize(16);
    for (int c = 0; c < 8; ++c)
        SgVani->setColumnWidth(c, kLarghezzeColonneVani[c]);
    SgVani->verticalHeader()->hide();
    SgVani->verticalHeader()->setDefaultSectionSize(18);
    SgVani->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SgVani->setSelectionBehavior(QAbstractItemView::SelectRows);
    SgVani->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(SgVani, &QTableWidget::cellDoubleClicked, this, [this](int riga, int) { SgVaniDblClick(riga); });
    colonna->addWidget(SgVani, 1);

    LbAreaTot = new QLineEdit(this);
    LbAreaTot->setReadOnly(true);
    colonna->addWidget(LbAreaTot);
    LbNord = new QLabel(AssegnaTesto(QStringLiteral(
                            "Simbolo di orientamento assente: gli orientamenti dei muri prendono come nord l'asse est del disegno.")),
                        this);
    LbNord->setWordWrap(true);
    LbNord->setStyleSheet(QStringLiteral("color: #a00000;"));
    LbNord->hide();
    colonna->addWidget(LbNord);

    auto *modi = new QHBoxLayout;
    auto *gruppo = new QButtonGroup(this);
    // Builds one checkable button of the exclusive group. The captions contain accented letters,
    // hence fromUtf8.
    const auto modo = [&](const char *testo) {
        auto *b = new QToolButton(this);
        b->setText(AssegnaTesto(QString::fromUtf8(testo)));
        b->setCheckable(true);
        b->setAutoRaise(false);
        gruppo->addButton(b);
        modi->addWidget(b, 1);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    // Member names and captions cross over: SBModeModifica is the button of "Modalità computo",
    // while "Modalità modifica" belongs to SBModeInsert.
    SBModeInsert = modo("Modalità modifica");
    SBModeModifica = modo("Modalità computo");
    // `clicked` is not emitted by setChecked, so AggFin can update the buttons without running
    // these handlers again.
    connect(SBModeInsert, &QToolButton::clicked, this, [this] { SBModeInsertClick(); });
    connect(SBModeModifica, &QToolButton::clicked, this, [this] { SBModeModificaClick(); });
    colonna->addLayout(modi);

    auto *fondo = new QHBoxLayout;
    BtCalcolaVani = new QPushButton(AssegnaTesto(QStringLiteral("Anteprima vani")), this);
    BtChiudi = new QPushButton(AssegnaTesto(QStringLiteral("Chiudi")), this);
    fondo->addWidget(BtCalcolaVani);
    fondo->addStretch();
    fondo->addWidget(BtChiudi);
    colonna->addLayout(fondo);
    connect(BtCalcolaVani, &QPushButton::clicked, this, [this] { BtCalcolaVaniClick(); });
    connect(BtChiudi, &QPushButton::clicked, this, [this] { BtChiudiClick(); });

    // Reached from the main window's tool bar, never shown.
    GruppoNascosto = new QWidget(this);
    auto *nascosti = new QGridLayout(GruppoNascosto);
    ButtonCREAVANI = new QPushButton(AssegnaTesto(QStringLiteral("Crea Vani")), GruppoNascosto);
    ButtonSINCRONIZZAQVN = new QPushButton(AssegnaTesto(QStringLiteral("Sincronizza pratica")), GruppoNascosto);
    CBSelObjMode = new QComboBox(GruppoNascosto);
    // The position of an entry is the value stored in ModoSelezioneOggetti (0, 1 or 2), so the
    // order must not change.
    CBSelObjMode->addItems({QStringLiteral("Default - CAD "), QStringLiteral("Quovara Modifica"),
                            QStringLiteral("Quovara Computo")});
    CBPrecisione = new QComboBox(GruppoNascosto);
    CBPrecisione->setEditable(true);
    CBPrecisione->addItems({QStringLiteral("0.01"), QStringLiteral("0.02"), QStringLiteral("0.05"), QStringLiteral("0.10"),
                            QStringLiteral("0.15"), QStringLiteral("0.20"), QStringLiteral("0.25"), QStringLiteral("0.30"),
                            QStringLiteral("0.40"), QStringLiteral("0.50")});
    CBPrecisione->setEditText(TestoTreDecimali(TolleranzaVani));
    Button2 = new QPushButton(AssegnaTesto(QStringLiteral("Dati vano")), GruppoNascosto);
    ExCbSelectMode = new QPushButton(AssegnaTesto(QStringLiteral("Selezione Obj")), GruppoNascosto);
    nascosti->addWidget(ButtonCREAVANI, 0, 0);
    nascosti->addWidget(ButtonSINCRONIZZAQVN, 0, 1);
    nascosti->addWidget(CBSelObjMode, 1, 0);
    nascosti->addWidget(CBPrecisione, 1, 1);
    nascosti->addWidget(Button2, 2, 0);
    nascosti->addWidget(ExCbSelectMode, 2, 1);
    GruppoNascosto->hide();
    colonna->addWidget(GruppoNascosto);
    connect(ButtonCREAVANI, &QPushButton::clicked, this, [this] { ButtonCREAVANIClick(); });
    connect(ButtonSINCRONIZZAQVN, &QPushButton::clicked, this, [this] { ButtonSINCRONIZZAQVNClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(ExCbSelectMode, &QPushButton::clicked, this, [this] { CBSelObjModeChange(CBSelObjMode->currentIndex()); });
    // `activated` reports a user's choice and not setCurrentIndex, so AggFin does not come back
    // through here.
    connect(CBSelObjMode, &QComboBox::activated, this, [this](int i) { CBSelObjModeChange(i); });
    resize(420, 300);
}

void TFinGestVani::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormShow();
}

void TFinGestVani::FormShow()
{
    // Mode 0 becomes 1 when the window is shown; 1 and 2 stay as they are.
    if (vani_.ModoSelezioneOggetti == 0)
        vani_.ModoSelezioneOggetti = 1;
    CBPrecisione->setEditText(QStringLiteral("0.02"));
    AggFin();
}

void TFinGestVani::AggFin()
{
    // An exclusive group refuses to uncheck its checked button; checking the other one moves the
    // mark. Going to ModoComputo true, this first call has no effect and the second one does the
    // switch.
    SBModeInsert->setChecked(!vani_.ModoComputo);
    SBModeModifica->setChecked(vani_.ModoComputo);
    CBSelObjMode->setCurrentIndex(vani_.ModoSelezioneOggetti);
}

void TFinGestVani::MostraElencoVani(bool nascondi)
{
    // A window already visible is left where the user has moved it. Otherwise show() also runs
    // FormShow, which can change the selection mode before the caller goes on.
    if (!nascondi && !isVisible()) {
        PosizionaFinestraStrumento(*this, parentWidget(), Qt::TopLeftCorner);
        show();
        raise();
    }
}

TFinMuriObjInsp &TFinGestVani::Ispettore()
{
    // Created at the first request and then kept, even while hidden. Other methods test ispettore_
    // directly so that they don't create an inspector just to hide or empty it.
    if (!ispettore_) {
        ispettore_ = new TFinMuriObjInsp(ctx_, servizi_.Cartelle, parentWidget());
        ispettore_->Rigenera = servizi_.Rigenera;
    }
    return *ispettore_;
}

void TFinGestVani::mostraTotali()
{
    LbAreaTot->setText(AssegnaTesto(QStringLiteral(" Area vani = mq. %1 - Area totale = mq. %2"))
                           .arg(TestoTreDecimali(Risultato.AreaVani), TestoTreDecimali(Risultato.AreaTotale)));
}

void TFinGestVani::DisegnoCambiato()
{
    // Emptied before mostraTotali, which writes its text from Risultato.
    Risultato = {};
    SgVani->setRowCount(0);
    mostraTotali();
    LbNord->hide();
    if (ispettore_)
        ispettore_->DisegnoCambiato();
}

void TFinGestVani::RilevaVani(bool crea, bool nascondi)
{
    MostraElencoVani(nascondi);
    // Drops the old rows with their IDs before the new detection.
    SgVani->setRowCount(0);
    Risultato = vani_.RilevaVani(crea);
    SgVani->setRowCount(int(Risultato.Vani.size()));
    for (int i = 0; i < int(Risultato.Vani.size()); ++i) {
        const VanoRilevato &v = Risultato.Vani[std::size_t(i)];
        // A preview (`crea` false) leaves the ID cell empty. Double-clicking such a row gives ID 0
        // in idRiga, so EvidenziaVanoPerID just removes the previous highlight.
        const QString celle[] = {QString::number(v.Numero),
                                 crea ? QString::number(v.ID) : QString(),
                                 v.Descrizione,
                                 TestoTreDecimali(v.Area),
                                 TestoTreDecimali(v.Perimetro),
                                 QString::number(v.Muri),
                                 QString::number(v.Porte),
                                 QString::number(v.Infissi)};
        // The table takes ownership of the items and deletes them when the rows go.
        for (int c = 0; c < 8; ++c)
            SgVani->setItem(i, c, new QTableWidgetItem(celle[c]));
    }
    mostraTotali();
    LbNord->setVisible(!Risultato.ConNord);
    // A detection run for the list alone leaves the message line to the command in progress.
    if (!Risultato.ConNord && !nascondi)
        ctx_.Messaggi.ScriviMessaggio(LbNord->text());
}

void TFinGestVani::ImpostaLayerElementi(bool computo)
{
    // The two modes hide different windows: measurement mode the tracing window, editing mode this
    // one and the inspector.
    vani_.ImpostaLayerElementi(computo);
    if (computo) {
        if (servizi_.NascondiTracciamento)
            servizi_.NascondiTracciamento();
        return;
    }
    hide();
    if (ispettore_)
        ispettore_->hide();
}

void TFinGestVani::BtChiudiClick()
{
    // Closing just hides, so the list and Risultato are still there at the next opening.
    // ModoComputo is not touched.
    hide();
    vani_.ModoSelezioneOggetti = 2;
}

void TFinGestVani::ButtonCREAVANIClick()
{
    RilevaVani(true, false);
    vani_.EsistonoVani();
    // Gives 1 in editing mode and 2 in measurement mode, the same pairs the two mode buttons set.
    vani_.ModoSelezioneOggetti = 1 + (vani_.ModoComputo ? 1 : 0);
    // In editing mode this hides the window that RilevaVani has just shown.
    ImpostaLayerElementi(vani_.ModoComputo);
    AggFin();
}

void TFinGestVani::BtCalcolaVaniClick() { RilevaVani(false, false); }

void TFinGestVani::SBModeInsertClick()
{
    RimuoviEvidenziaVano(ctx_);
    // ModoComputo and ModoSelezioneOggetti change together, before AggFin reads them.
    vani_.ModoComputo = false;
    vani_.ModoSelezioneOggetti = 1;
    AggFin();
    ImpostaLayerElementi(false);
}

void TFinGestVani::SBModeModificaClick()
{
    DirezioneNord(ctx_);
    vani_.ModoComputo = true;
    vani_.ModoSelezioneOggetti = 2;
    AggFin();
    ImpostaLayerElementi(true);
}

int TFinGestVani::idRiga(int riga) const
{
    // A row out of range, including the -1 of no current row, a missing item and an empty cell all
    // end as 0, which stands for no room.
    const QTableWidgetItem *id = riga >= 0 && riga < SgVani->rowCount() ? SgVani->item(riga, 1) : nullptr;
    return id ? id->text().toInt() : 0;
}

void TFinGestVani::SgVaniDblClick(int riga)
{
    // Returns before the highlight is touched, whereas an ID of 0 passed on would remove it.
    if (riga < 0 || riga >= SgVani->rowCount())
        return;
    EvidenziaVanoPerID(idRiga(riga), true);
}

void TFinGestVani::EvidenziaVanoPerID(int id, bool ispettore)
{
    // Comes before the checks, so an unknown ID still clears the previous highlight; the
    // regeneration in the early exit then brings the screen up to date.
    RimuoviEvidenziaVano(ctx_);
    int indice = id > 0 ? CercaElementoPerID(ctx_, id) : -1;
    Mur_Entita vano;
    // The index test must come first, as -1 is no valid position in ListaEntita. The read also
    // fills `vano`, which the inspector receives below.
    if (indice < 0 || LeggiAttributiElemento(ctx_.ListaEntita, indice, vano) != tipo_elemento::Vano) {
        if (servizi_.Rigenera)
            servizi_.Rigenera();
        return;
    }
    if (ispettore)
        Ispettore().MostraElementoIspettore(vano);
    ctx_.ListaEntita[std::size_t(indice)]->Selezionato = 1;
    // The highlighter takes a position counted from 1, while ListaEntita and EvidenziaVano count
    // from 0: index 4 is passed here as 5. Without a canvas this step is skipped and the rest
    // still runs.
    if (TelaEvidenziazione *tela = servizi_.Tela ? servizi_.Tela() : nullptr)
        Evidenziatore(ctx_, *tela).EvidenziaPolilinea(QChar(entita::Polilinea), indice + 1, 1, false, true);
    EvidenziaVano(ctx_, indice);
    if (servizi_.Rigenera)
        servizi_.Rigenera();
}

void TFinGestVani::Button2Click()
{
    QString errore;
    // An empty file name means failure, with the reason in `errore`. With no current row, or with
    // a preview row, the ID passed is 0.
    const QString file = ScriviElencoElementiVano(ctx_, idRiga(SgVani->currentRow()), errore);
    if (file.isEmpty()) {
        MostraErrore(errore);
        return;
    }
    if (servizi_.ApriEditor)
        servizi_.ApriEditor(file);
}

void TFinGestVani::CBSelObjModeChange(int indice)
{
    // Ignores an index outside the three modes, such as the -1 of a combo box without a choice.
    // ModoComputo and the layers stay unchanged.
    if (indice >= 0 && indice <= 2)
        vani_.ModoSelezioneOggetti = indice;
}

void TFinGestVani::ButtonSINCRONIZZAQVNClick()
{
    // The callback is optional; without it the click does nothing.
    if (servizi_.Sincronizza)
        servizi_.Sincronizza();
}

}  // namespace cad
