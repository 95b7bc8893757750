/*
 * Checks one structure for condensation and shows the yearly outcome with twelve monthly diagrams
 * on one page and the layer profile of a chosen month on the other. ApriCondensa sets the borrowed
 * tables, then the first show runs FormShow, which opens the archives and layers, creates the
 * yearly table and runs the check, passing the form itself along. A month button goes through
 * MostraMeseDettaglio to CambioCondizioni, which recalculates on the same structure and layer
 * tables the controls display. The current record of the structures table therefore drives
 * everything. Closing posts pending edits, drops the yearly table and puts the caller's table back
 * on the structure.
 */
#include "archives/envelope/ui/condensa_form.h"

#include "archives/envelope/condensation/condense_annuali.h"
#include "archives/envelope/condensation/glaser_mese.h"
#include "archives/envelope/structures/strutture_archivio.h"
#include "archives/envelope/ui/griglie_archivio.h"
#include "archives/envelope/condensation/verifica_condensa.h"
#include "common/drawing/structure_section.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/months.h"
#include "common/number_text.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/view_img_form.h"
#include "platform/db/error.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/popup_menu.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kTipoCondense = QStringLiteral("TIPO");
// The fields whose change handlers are cleared around a profile calculation, so that writing them
// does not start another one.
constexpr const char *kCampiCondizioni[] = {"GLASER_TI", "GLASER_TE", "UMIDITARELATIVAINT", "UMIDITARELATIVAEXT"};

QColor AzzurroCielo() { return QColor(166, 202, 240); }

// The results of the check: caption, name of the value label, what follows it.
struct RigaRisultato {
    const char *caption, *nome, *dopo;
    bool grassetto;
};
// The order here is the order of the rows on screen. Each name becomes a key of cxLabel and must
// match the keys used in mostraRisultato, where a missing one would give a null label. STRATO has
// no caption because its caption label can change at run time.
const RigaRisultato kRisultati[] = {
    {" Verifica interstiziale:", "VERIFICAINTERSTIZIALE", "", true},
    {" Q.tà stagionale di condensa:", "CONDENSASTAGIONALE", "Kg/m²", false},
    {" Evapora durante l'estate:", "EVAPORA", "", false},
    {" Mese di maggior accumulo:", "MESE", "", false},
    {nullptr, "STRATO", "", false},
    {" Verifica superficiale:", "VERIFICASUPERFICIALE", "", true},
    {" FRsi struttura:", "FRSISTRUTTURA", "", false},
    {" FRsi Max:", "FRSIMAX", "", false},
};

// The month's conditions on the structure row: caption, field, unit.
struct Condizione {
    const char *caption, *campo, *unita;
};
const Condizione kCondizioni[] = {
    {" Temperatura interna:", "GLASER_TI", "C°"},
    {" Umidità relativa interna:", "UMIDITARELATIVAINT", "%"},
    {" Pressione di saturazione interna:", "PSI", "Pa"},
    {" Pressione parziale interna:", "PPI", "Pa"},
    {" Temperatura esterna:", "GLASER_TE", "C°"},
    {" Umidità relativa esterna:", "UMIDITARELATIVAEXT", "%"},
    {" Pressione di saturazione esterna:", "PSE", "Pa"},
    {" Pressione parziale esterna:", "PPE", "Pa"},
    {" Adduttanza interna:", "ADDUTTANZAINTERNA", "W/m ² K"},
    {" Adduttanza esterna:", "ADDUTTANZAESTERNA", "W/m ² K"},
    {" Condensazione interstiziale mensile:", "CONDENSAMENSILE", "kg/m ²"},
};

// An empty field name is allowed: such a column gets its content from a `value` function assigned
// afterwards, as the description and permeability columns do.
ui::Column ColonnaCampo(const char *campo, const char *caption, int larghezza)
{
    ui::Column c;
    c.field = QLatin1String(campo);
    c.caption = QString::fromUtf8(caption);
    c.width = larghezza;
    c.editable = false;
    return c;
}

// The float fields shown as the common float text: 8 decimals without trailing zeros.
void TestoFloatCampi(db::Table &t)
{
    // Only Float fields are touched. In FormShow this runs after ImpostaTestoNumeroCampi, so for
    // those fields the handler set here is the later one.
    for (const db::FieldDef &def : t.fieldDefs())
        if (def.type == db::FieldType::Float)
            t.setOnGetText(def.name, TestoNumeroSenzaZeri);
}

// The permeability of a layer's item with the decimals its field declares; empty without one.
QString TestoPermeabilita(const QString &codice, const ArchiviStrati &archivi)
{
    const std::optional<QVariant> v = PermeabilitaStrato(codice, archivi);
    db::Table *archivio = ArchivioStrato(codice, archivi);
    // Both lookups can fail, for instance when the code belongs to none of the archives; the cell
    // then stays blank rather than showing a zero.
    if (!v || !archivio)
        return {};
    const int campo = archivio->fieldIndex(QStringLiteral("PERMEABILITA1"));
    const db::FieldDef &def = archivio->fieldDefs()[size_t(campo)];
    // A BCD field declared with size 3 is shown with three decimals, zeros included. Any other
    // type is written with eight decimals and then loses its trailing zeros.
    return def.type == db::FieldType::BCD ? FormattaNumero(v->toDouble(), def.size)
                                          : TogliZeriDecimali(FormattaNumero(v->toDouble(), 8));
}

} // namespace

TCondensaForm::TCondensaForm(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CondensaForm"));
    setWindowTitle(QStringLiteral("Verifica condensa (UNI EN ISO 13788)"));
    resize(1060, 720);
    // The structures table is assigned only after construction, so this source starts empty and is
    // connected in FormShow. The three sources must exist before the pages, which bind their
    // controls to them.
    dsStruttura_ = new ui::DataSource(nullptr, this);
    dsStrati_ = new ui::DataSource(&DBISAMTableSTRATISTRUTTURE, this);
    dsCondense_ = new ui::DataSource(&DBISAMTableCONDENSEANNUALI, this);
    auto *layout = new QVBoxLayout(this);
    PageControlMAIN = new QTabWidget(this);
    PageControlMAIN->setObjectName(QStringLiteral("PageControlMAIN"));
    PageControlMAIN->setDocumentMode(true);  // flat tab buttons
    PageControlMAIN->addTab(CreaPaginaCondensazioni(), QStringLiteral("Condensazioni struttura "));
    PageControlMAIN->addTab(CreaPaginaDettaglio(), QStringLiteral("Dettaglio mensile "));
    layout->addWidget(PageControlMAIN, 1);
    ButtonCHIUDI = AggiungiPulsanteChiudi(this, layout);
}

TCondensaForm::~TCondensaForm()
{
    // The grids and the structure source are released before the yearly table is removed, so that
    // no view is left on a deleted table. The structures table belongs to the caller and outlives
    // the form, so it must not keep handlers of this form. The removal is repeated here for a form
    // destroyed without passing through done.
    db::restoreOnExit([&] {
        cxGridCONDENSE->setSource(nullptr);
        cxGridSTRATI->setSource(nullptr);
        dsStruttura_->setTable(nullptr);
        if (DBISAMTableSTRUTTURE)
            staccaGestoriCondizioni(*DBISAMTableSTRUTTURE);
        EliminaTabellaSeEsiste(DBISAMTableCONDENSEANNUALI);
    });
}

QWidget *TCondensaForm::CreaPaginaCondensazioni()
{
    auto *pagina = new QWidget(this);
    auto *h = new QHBoxLayout(pagina);
    auto *sinistra = new QVBoxLayout;
    cxGridCONDENSE = new ui::DbGrid(pagina);
    cxGridCONDENSE->setObjectName(QStringLiteral("cxGridCONDENSE"));
    cxGridCONDENSE->setSource(dsCondense_);
    ImpostaGrigliaArchivio(cxGridCONDENSE);
    cxGridCONDENSE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridCONDENSE->addColumn(ColonnaCampo("DESCRIZIONE", "Mese", 195));
    cxGridCONDENSE->addColumn(ColonnaCampo("CONDENSAMENSILE", "Condensa mensile", 115));
    cxGridCONDENSE->addColumn(ColonnaCampo("CONDENSACUMULATA", "Condensa cumulata", 115));
    ui::Column tipo = ColonnaCampo("TIPO", "", 0);
    tipo.visible = false;
    cxGridCONDENSE->addColumn(tipo);
    // the month totals stand out from the interfaces of the month
    cxGridCONDENSE->gridModel()->setCellStyle([this](int row, int, ui::CellStyle &stile) {
        db::Table &t = DBISAMTableCONDENSEANNUALI;
        if (!t.active() || t.valueAt(row, t.fieldIndex(kTipoCondense)).toInt() != TipoTotaleMese)
            return;
        stile.bold = true;
        // The current row of a focused grid keeps its own background, so the selection remains
        // visible; the month total is then marked by bold alone.
        if (cxGridCONDENSE->currentIndex().row() != row || !cxGridCONDENSE->hasFocus())
            stile.background = AzzurroCielo();
    });
    RotellaGriglia(cxGridCONDENSE);
    sinistra->addWidget(cxGridCONDENSE, 1);

    auto *verifica = new QGroupBox(QStringLiteral("Verifica UNI EN ISO 13788"), pagina);
    verifica->setObjectName(QStringLiteral("PanelVERIFICA"));
    auto *g = new QGridLayout(verifica);
    int r = 0;
    for (const RigaRisultato &riga : kRisultati) {
        const QString nome = QLatin1String(riga.nome);
        auto *valore = new QLabel(verifica);
        valore->setObjectName(QStringLiteral("cxLabel") + nome);
        if (riga.grassetto) {
            QFont f = valore->font();
            f.setBold(true);
            valore->setFont(f);
        }
        cxLabel.insert(nome, valore);
        // This row differs from the others: its caption is kept as a member so that
        // mostraRisultato can replace it, and it holds three values instead of one, reading as
        // layer (condensate > admissible Kg/m²).
        if (nome == QLatin1String("STRATO")) {
            cxLabelCAPTIONLIMITE = new QLabel(QStringLiteral(" Condensa limite non verificata nello strato:"), verifica);
            cxLabelCAPTIONLIMITE->setObjectName(QStringLiteral("cxLabelCAPTIONLIMITE"));
            g->addWidget(cxLabelCAPTIONLIMITE, r, 0);
            auto *dettaglio = new QHBoxLayout;
            dettaglio->addWidget(valore);
            for (const char *n : {"CONDENSA", "CONDENSAAMMISSIBILE"})
                cxLabel.insert(QLatin1String(n), new QLabel(verifica));
            dettaglio->addWidget(new QLabel(QStringLiteral("("), verifica));
            dettaglio->addWidget(cxLabel.value(QStringLiteral("CONDENSA")));
            dettaglio->addWidget(new QLabel(QStringLiteral(">"), verifica));
            dettaglio->addWidget(cxLabel.value(QStringLiteral("CONDENSAAMMISSIBILE")));
            dettaglio->addWidget(new QLabel(QStringLiteral("Kg/m²)"), verifica));
            dettaglio->addStretch();
            g->addLayout(dettaglio, r++, 1);
            continue;
        }
        g->addWidget(new QLabel(QString::fromUtf8(riga.caption), verifica), r, 0);
        auto *dettaglio = new QHBoxLayout;
        dettaglio->addWidget(valore);
        // Tests the first character, so an empty suffix adds no label. The pointer itself must not
        // be null.
        if (*riga.dopo)
            dettaglio->addWidget(new QLabel(QString::fromUtf8(riga.dopo), verifica));
        if (nome == QLatin1String("FRSIMAX")) {
            dettaglio->addWidget(new QLabel(QStringLiteral(" nel mese di:"), verifica));
            auto *mese = new QLabel(verifica);
            mese->setObjectName(QStringLiteral("cxLabelFRSIMESE"));
            cxLabel.insert(QStringLiteral("FRSIMESE"), mese);
            dettaglio->addWidget(mese);
        }
        dettaglio->addStretch();
        g->addLayout(dettaglio, r++, 1);
    }
    // Takes the grid row after the last result, across both columns, and stays hidden until
    // mostraRisultato has a text for it.
    cxLabelOUTOFRANGE = new QLabel(verifica);
    cxLabelOUTOFRANGE->setObjectName(QStringLiteral("cxLabelOUTOFRANGE"));
    cxLabelOUTOFRANGE->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    cxLabelOUTOFRANGE->hide();
    g->addWidget(cxLabelOUTOFRANGE, r, 0, 1, 2);
    sinistra->addWidget(verifica);
    h->addLayout(sinistra, 2);

    auto *mesi = new QGridLayout;
    // Four pictures per row: i = 6, the seventh, goes to row 1, column 2, counting from 0.
    for (int i = 0; i < 12; ++i) {
        auto *riquadro = new QVBoxLayout;
        Panel[size_t(i)] = new QLabel(pagina);
        Panel[size_t(i)]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        Panel[size_t(i)]->setAlignment(Qt::AlignCenter);
        Image[size_t(i)] = new QLabel(pagina);
        Image[size_t(i)]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        Image[size_t(i)]->setFixedSize(150, 150);
        Image[size_t(i)]->setAlignment(Qt::AlignCenter);
        Image[size_t(i)]->setFrameShape(QFrame::StyledPanel);
        Image[size_t(i)]->setCursor(Qt::PointingHandCursor);
        // A QLabel has no click signal, so the form watches its mouse events and eventFilter opens
        // the full diagram.
        Image[size_t(i)]->installEventFilter(this);
        riquadro->addWidget(Panel[size_t(i)]);
        riquadro->addWidget(Image[size_t(i)]);
        mesi->addLayout(riquadro, i / 4, i % 4);
    }
    h->addLayout(mesi, 3);
    return pagina;
}

QWidget *TCondensaForm::CreaPaginaDettaglio()
{
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    auto *alto = new QWidget(pagina);
    alto->setObjectName(QStringLiteral("PanelCONDIZIONI"));
    auto *g = new QGridLayout(alto);
    int i = 0;
    for (const Condizione &c : kCondizioni) {
        auto *e = new ui::DbLineEdit(alto);
        e->setObjectName(QStringLiteral("cxDBEdit") + QLatin1String(c.campo));
        e->bind(dsStruttura_, QLatin1String(c.campo));
        // the month's condensate is a float of many decimals
        e->setFixedWidth(QLatin1String(c.campo) == QLatin1String("CONDENSAMENSILE") ? 130 : 100);
        e->setAlignment(Qt::AlignRight);
        ImpostaSolaLettura(e, true);
        // The values change through the month buttons alone, so the fields are kept out of the tab
        // order and cannot take the cursor.
        e->setFocusPolicy(Qt::NoFocus);
        cxDBEdit.insert(QLatin1String(c.campo), e);
        // Fields run down in groups of four, each group taking three grid columns for caption,
        // value and unit. Index 5, the outside humidity, gives row 5 % 4 = 1 and column (5 / 4) *
        // 3 = 3, so the inside values fill the first group and the outside ones begin the second.
        const int riga = i % 4, colonna = (i / 4) * 3;
        g->addWidget(new QLabel(QString::fromUtf8(c.caption), alto), riga, colonna);
        g->addWidget(e, riga, colonna + 1);
        g->addWidget(new QLabel(QString::fromUtf8(c.unita), alto), riga, colonna + 2);
        ++i;
    }
    v->addWidget(alto);
    auto *pulsanti = new QHBoxLayout;
    for (int m = 0; m < 12; ++m) {
        auto *b = new QPushButton(QLatin1String(MesiAbbreviati[size_t(m)]), pagina);
        b->setObjectName(QStringLiteral("Button") + QLatin1String(MesiAbbreviati[size_t(m)]));
        // Push buttons in a dialog are auto-default, so without this the Enter key could press a
        // month and start a recalculation.
        b->setAutoDefault(false);
        b->setFixedWidth(52);
        // The loop counts from 0 while MostraMeseDettaglio expects 1 to 12, hence m + 1. The
        // capture is by value because m changes at each turn.
        connect(b, &QPushButton::clicked, this, [this, m] { MostraMeseDettaglio(m + 1); });
        ButtonMESE[size_t(m)] = b;
        pulsanti->addWidget(b);
    }
    pulsanti->addStretch();
    v->addLayout(pulsanti);

    cxGridSTRATI = new ui::DbGrid(pagina);
    cxGridSTRATI->setObjectName(QStringLiteral("cxGridSTRATI"));
    cxGridSTRATI->setSource(dsStrati_);
    ImpostaGrigliaArchivio(cxGridSTRATI);
    cxGridSTRATI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui::Column icona = ColonnaCampo("CONDENSATO", "", 26);
    // The field holds a flag; returning an empty text hides the number and leaves the cell to the
    // icon set by the style function below.
    icona.text = [](const QVariant &, int) { return QString(); };
    cxGridSTRATI->addColumn(icona);
    // Reads the code of the row being painted, not of the current record, so painting does not
    // move the table. The column functions copy this lambda, since they outlive the method.
    const auto codice = [this](int row) {
        db::Table &t = DBISAMTableSTRATISTRUTTURE;
        return t.valueAt(row, t.fieldIndex(QStringLiteral("CODICESTRATO"))).toString();
    };
    ui::Column descrizione = ColonnaCampo("", "Descrizione strato", 240);
    descrizione.toolTip = true;
    // Looked up in the material archives for each row, so the column has content only after
    // FormShow has opened them.
    descrizione.value = [this, codice](int row) -> QVariant { return DescrizioneStrato(codice(row), Archivi()); };
    cxGridSTRATI->addColumn(descrizione);
    for (const auto &[campo, caption] : {std::pair{"TI", "Ti"}, std::pair{"TE", "Te"}, std::pair{"PSI", "PSi"},
                                         std::pair{"PSE", "PSe"}, std::pair{"PPI", "PPi"}, std::pair{"PPE", "PPe"}})
        cxGridSTRATI->addColumn(ColonnaCampo(campo, caption, 60));
    ui::Column permeabilita = ColonnaCampo("", "Permeabilità", 90);
    permeabilita.value = [this, codice](int row) -> QVariant { return TestoPermeabilita(codice(row), Archivi()); };
    permeabilita.alignment = Qt::AlignRight | Qt::AlignVCenter;
    cxGridSTRATI->addColumn(permeabilita);
    cxGridSTRATI->addColumn(ColonnaCampo("FATTOREIGROSCOPICO", "Resistenza igrosocopica", 155));
    cxGridSTRATI->addColumn(ColonnaCampo("SPESSOREEQUIVALENTE", "Spessore equivalente", 140));
    cxGridSTRATI->addColumn(ColonnaCampo("RESISTENZAVAPORE", "Resistenza al vapore", 140));
    cxGridSTRATI->addColumn(ColonnaCampo("CONDENSAMENSILE", "Condensa", 100));
    const QIcon goccia = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    cxGridSTRATI->gridModel()->setCellStyle([this, goccia](int row, int column, ui::CellStyle &stile) {
        db::Table &t = DBISAMTableSTRATISTRUTTURE;
        // Column 0 is the icon column only because it is added first; inserting another before it
        // would move the warning sign to the wrong place.
        if (column == 0 && t.active() && t.valueAt(row, t.fieldIndex(QStringLiteral("CONDENSATO"))).toInt() == 1)
            stile.icon = goccia;
    });
    RotellaGriglia(cxGridSTRATI);
    v->addWidget(cxGridSTRATI, 1);
    PopupMenuSTRATI = new ui::PopupMenu(this);
    PopupMenuSTRATI->addItem(QStringLiteral("Stratigrafia ..."), [this] { Stratigrafia(); });
    PopupMenuSTRATI->attachTo(cxGridSTRATI);
    return pagina;
}

void TCondensaForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mostrata_)
        return;
    // Set before the work starts, so a later show event does not repeat the check, not even after
    // an error.
    mostrata_ = true;
    try {
        FormShow();
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    }
}

void TCondensaForm::FormShow()
{
    ui::Hourglass attesa;
    AttaccaGestoriEditor(this);
    db::Table &s = *DBISAMTableSTRUTTURE;
    ImpostaTestoNumeroCampi(s);
    TestoFloatCampi(s);
    s.refresh();
    // When the structure is missing, dsStruttura_ keeps no table. MostraMeseDettaglio and
    // Stratigrafia take that as the sign that there is nothing to work on.
    if (!s.locate(QStringLiteral("CODICE"), cCodiceStruttura)) {
        MostraMessaggioErrore(QStringLiteral("Struttura ") + cCodiceStruttura + QStringLiteral(" non presente nel progetto"));
        return;
    }
    dsStruttura_->setTable(&s);

    // The archives are opened in the same database as the structures table, so the layer codes are
    // resolved against the materials kept beside it.
    const db::DatabasePtr cartella = s.database();
    const std::pair<db::Table *, const char *> archivi[] = {{&DBISAMTableLOOKMATERIALI, "MATERIALI"},
                                                            {&DBISAMTableLOOKSOLAI, "SOLAI"},
                                                            {&DBISAMTableLOOKMURATURE, "MURATURE"}};
    for (const auto &[t, nome] : archivi) {
        t->setDatabase(cartella);
        t->setTableName(QLatin1String(nome));
        t->open();
    }
    db::Table &strati = DBISAMTableSTRATISTRUTTURE;
    strati.setDatabase(cartella);
    // The layers table is named after the structures table: STRUTTURE gives STRATISTRUTTURE. The
    // same form can thus serve another structures table that has its own layers.
    strati.setTableName(QStringLiteral("STRATI") + s.tableName());
    strati.open();
    // From here on the layers table shows only the rows whose IDUNICOSTRUTTURA equals the IDUNICO
    // of the current structure. Moving the structures table to another record would change the
    // layers under the grid and the calculation.
    strati.setMaster(&s, QStringLiteral("IDUNICO"), QStringLiteral("IDUNICOSTRUTTURA"));
    ImpostaTestoNumeroCampi(strati);
    TestoFloatCampi(strati);

    // The table must exist before the check, which receives it as its first argument.
    CreaTabellaCondenseAnnuali(DBISAMTableCONDENSEANNUALI);
    TVerificaCondensa risultato;
    VerificaCondensaStruttura(DBISAMTableCONDENSEANNUALI, s, strati, *DBISAMTableELEMENTI, *DBISAMTableDATI, Archivi(),
                              this, risultato, true, lStrutturaHSuperiore);
    // The text handlers need the field list of the created table, so they come after its creation;
    // the refresh then makes the grid show the computed rows.
    TestoFloatCampi(DBISAMTableCONDENSEANNUALI);
    DBISAMTableCONDENSEANNUALI.refresh();

    // December's profile is computed with the detail page in front, then the first page returns,
    // so the form opens on the results with the detail already filled.
    PageControlMAIN->setCurrentIndex(1);
    MostraMeseDettaglio(12);
    PageControlMAIN->setCurrentIndex(0);
}

void TCondensaForm::MostraMeseDettaglio(int mese)
{
    // The range test protects the array access below, which uses mese - 1 as its index; a
    // structure that was not found also stops here.
    if (!DBISAMTableSTRUTTURE || !dsStruttura_->table() || mese < 1 || mese > 12)
        return;
    // Clearing all twelve first leaves a single highlighted button, whichever month was shown
    // before.
    for (QPushButton *b : ButtonMESE)
        b->setStyleSheet({});
    ButtonMESE[size_t(mese - 1)]->setStyleSheet(QStringLiteral("background-color: #a6caf0"));
    ButtonMESE[size_t(mese - 1)]->parentWidget()->setFocus();
    nMeseDettaglio = mese;
    try {
        // The month's conditions are written to the structure row first, because CambioCondizioni
        // calculates from that row.
        ImpostaCondizioniGlaserMese(mese, *DBISAMTableSTRUTTURE, *DBISAMTableDATI, *DBISAMTableELEMENTI, this);
        CambioCondizioni();
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    }
}

void TCondensaForm::CambioCondizioni()
{
    db::Table &s = *DBISAMTableSTRUTTURE;
    staccaGestoriCondizioni(s);
    // The local object runs its destructor on every way out, including a table error that goes on
    // to the catch in MostraMeseDettaglio. An exception leaving a destructor would end the
    // program, so the work there goes through db::restoreOnExit.
    struct Riattacca {
        TCondensaForm *f;
        db::Table &s;
        ~Riattacca() { db::restoreOnExit([&] { f->attaccaGestoriCondizioni(s); }); }
    } riattacca{this, s};
    CalcolaGlaserMese(s, DBISAMTableSTRATISTRUTTURE, nullptr, Archivi(), false, lStrutturaHSuperiore);
}

void TCondensaForm::Stratigrafia()
{
    if (!dsStruttura_->table())
        return;
    try {
        // Pending changes in the structure and its layers are posted before the drawing reads the
        // two tables.
        PostaSeInModifica(*DBISAMTableSTRUTTURE);
        PostaSeInModifica(DBISAMTableSTRATISTRUTTURE);
        QImage sezione;
        const ArchiviPattern archivi{&DBISAMTableLOOKMATERIALI, &DBISAMTableLOOKSOLAI, &DBISAMTableLOOKMURATURE, nullptr};
        DisegnaSezioneStruttura(*DBISAMTableSTRUTTURE, DBISAMTableSTRATISTRUTTURE, archivi, sezione, true, false, 240,
                                true, lStrutturaHSuperiore);
        if (!sezione.isNull())
            MostraImmagine(sezione);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    }
}

void TCondensaForm::staccaGestoriCondizioni(db::Table &struttura)
{
    // A closed table is skipped: it can be met here when the form is destroyed after the caller's
    // table was closed. On an open one, an empty function removes the handler of each field.
    if (!struttura.active())
        return;
    for (const char *campo : kCampiCondizioni)
        struttura.setOnChange(QLatin1String(campo), {});
}

void TCondensaForm::attaccaGestoriCondizioni(db::Table &struttura)
{
    // the conditions are read-only here: a change comes from a month button, which then runs
    // the profile itself; the handler only keeps the month's profile from being computed twice
    staccaGestoriCondizioni(struttura);
}

void TCondensaForm::mostraMese(int ordine, const QString &nomeMese, const QByteArray &diagramma)
{
    // `ordine` is a position from 1 to 12, and the month's name comes separately, so nothing here
    // assumes that position 1 is January. Values out of range are ignored.
    if (ordine < 1 || ordine > 12)
        return;
    const size_t i = size_t(ordine - 1);
    Panel[i]->setText(nomeMese);
    // The full-size picture is kept for the click, while the label gets a copy scaled to fit 146
    // by 146 pixels, its 150 less 4. Empty or unreadable data gives a null image, which clears the
    // label and so removes an earlier diagram.
    diagrammi_[i] = QImage::fromData(diagramma);
    if (diagrammi_[i].isNull())
        Image[i]->clear();
    else
        Image[i]->setPixmap(QPixmap::fromImage(diagrammi_[i]).scaled(Image[i]->size() - QSize(4, 4), Qt::KeepAspectRatio,
                                                                      Qt::SmoothTransformation));
}

void TCondensaForm::mostraRisultato(const TVerificaCondensa &r)
{
    // Pairs each label with a pointer to its text in `r`, without copying; the pointers are used
    // only during this call. Every name must have been put in cxLabel by CreaPaginaCondensazioni.
    const std::pair<const char *, const QString *> valori[] = {
        {"VERIFICAINTERSTIZIALE", &r.cVerificaInterstiziale},
        {"CONDENSASTAGIONALE", &r.cCondensaStagionale},
        {"EVAPORA", &r.cEvapora},
        {"MESE", &r.cMese},
        {"STRATO", &r.cStrato},
        {"CONDENSA", &r.cCondensa},
        {"CONDENSAAMMISSIBILE", &r.cCondensaAmmissibile},
        {"VERIFICASUPERFICIALE", &r.cVerificaSuperficiale},
        {"FRSISTRUTTURA", &r.cVerificaSuperficialeFRsiStruttura},
        {"FRSIMAX", &r.cVerificaSuperficialeFRsiMax},
        {"FRSIMESE", &r.cVerificaSuperficialeMese},
    };
    for (const auto &[nome, testo] : valori)
        cxLabel.value(QLatin1String(nome))->setText(*testo);
    // An empty caption keeps the one already shown, at first the text about the limit condensate
    // given at construction.
    if (!r.cCaptionLimite.isEmpty())
        cxLabelCAPTIONLIMITE->setText(u' ' + r.cCaptionLimite + QStringLiteral(": "));
    // An empty text hides the warning again, so a message from an earlier result does not remain.
    cxLabelOUTOFRANGE->setText(r.cOutOfRange);
    cxLabelOUTOFRANGE->setVisible(!r.cOutOfRange.isEmpty());
    if (!r.cOutOfRange.isEmpty())
        cxLabelOUTOFRANGE->raise();
}

bool TCondensaForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    // A press on one of the twelve pictures is consumed even when it has no diagram to enlarge.
    // Everything else goes on to the base class.
    if (evento->type() == QEvent::MouseButtonPress)
        for (size_t i = 0; i < 12; ++i)
            if (oggetto == Image[i]) {
                if (!diagrammi_[i].isNull())
                    MostraImmagine(diagrammi_[i]);
                return true;
            }
    return QDialog::eventFilter(oggetto, evento);
}

// Accepting, rejecting and closing the dialog all end in this method, so the clean-up is done here
// once for all of them.
void TCondensaForm::done(int result)
{
    try {
        if (DBISAMTableSTRUTTURE && DBISAMTableSTRUTTURE->active()) {
            db::Table &s = *DBISAMTableSTRUTTURE;
            staccaGestoriCondizioni(s);
            PostaSeInModifica(s);
            PostaSeInModifica(DBISAMTableSTRATISTRUTTURE);
            // The source is released after the posts and before the refresh, so the detail fields
            // do not follow the table while it moves.
            dsStruttura_->setTable(nullptr);
            // After reloading, the table is placed again on the structure by its code, so the
            // caller finds its cursor on the record it opened.
            s.refresh();
            s.locate(QStringLiteral("CODICE"), cCodiceStruttura);
        }
        EliminaTabellaSeEsiste(DBISAMTableCONDENSEANNUALI);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    }
    // Outside the try block, so the dialog closes even when the clean-up has reported a database
    // error.
    QDialog::done(result);
}

void ApriCondensa(const QString &codiceStruttura, db::Table &strutture, db::Table &elementi, bool strutturaHSuperiore,
                  db::Table &dati, QWidget *parent)
{
    // All members must be set before exec, because FormShow runs at the first show and
    // dereferences the table pointers without testing them. The tables are borrowed and have to
    // outlive this modal call.
    TCondensaForm f(parent);
    f.cCodiceStruttura = codiceStruttura;
    f.DBISAMTableSTRUTTURE = &strutture;
    f.DBISAMTableELEMENTI = &elementi;
    f.DBISAMTableDATI = &dati;
    f.lStrutturaHSuperiore = strutturaHSuperiore;
    f.exec();
}

// Draws the section with the same arguments as Stratigrafia but returns it as PNG bytes, a format
// that QImage::fromData can read back in mostraMese. The structure and layer tables must already
// be on the wanted records.
QByteArray DisegnaDiagrammaGlaser(db::Table &struttura, db::Table &strati, const ArchiviStrati &archivi, bool superiore)
{
    QImage immagine;
    const ArchiviPattern pattern{&archivi.materiali, &archivi.solai, &archivi.murature, nullptr};
    DisegnaSezioneStruttura(struttura, strati, pattern, immagine, true, false, 240, true, superiore);
    QByteArray dati;
    // With no picture drawn the result is an empty array, which mostraMese turns into a cleared
    // label.
    if (immagine.isNull())
        return dati;
    // The buffer writes straight into `dati`, so the array is complete once save has returned.
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "PNG");
    return dati;
}
