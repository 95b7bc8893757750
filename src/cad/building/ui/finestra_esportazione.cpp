/*
 * Runs a two-step modal dialog that edits the rows of one plan in PLANIMETRIE and then writes the
 * plan into the project. ApriFinestraEsportazione builds the window, calls FormShow before exec,
 * and goes on to CompletaEsportazione only when Esportato is set. The rooms page and the elements
 * page share one table, one data source and one cursor; they differ in the filter set by
 * filtroVani or filtroElementi. Cursor moves are handled by AfterScroll, which
 * aggancioScorrimento_ silences while BtOKClick works. Checks and bulk changes read the rows
 * afresh from the database, so posta has to run before them.
 */
#include "cad/building/ui/finestra_esportazione.h"

#include "cad/base/messaggi.h"
#include "cad/building/assegnamento_multiplo.h"
#include "cad/building/controlli_esportazione.h"
#include "cad/building/elementi.h"
#include "cad/building/scelta_struttura.h"
#include "cad/building/scrivi_planimetria.h"
#include "cad/building/sincronizza_planimetria.h"
#include "platform/db/query.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace cad {

namespace {

// The values serve as indices of the stacked property pages and of the object names in
// paginaProprieta. costruisci adds the pages by counting from 0 up to kPagine, so a new page goes
// before kPagine and needs its name at the same position.
enum Pagine { PaginaNulla, PaginaMurExt, PaginaMurDiv, PaginaMurTra, PaginaPorta, PaginaFinestra, kPagine };

// Turns a stored boundary number into its caption by a linear search; a null or a number not in
// the list gives an empty text.
QString testoConfine(const std::vector<VoceConfine> &voci, const QVariant &valore)
{
    // The null test matters because a null QVariant converts to 0 and would otherwise match an
    // entry whose Valore is 0.
    for (const VoceConfine &v : voci)
        if (!valore.isNull() && v.Valore == valore.toInt())
            return v.Testo;
    return {};
}

// The clear button's picture: a cross.
QIcon iconaCancella()
{
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0xa0, 0, 0), 2));
    g.drawLine(2, 2, 10, 10);
    g.drawLine(10, 2, 2, 10);
    return QIcon(p);
}

// Refills a plain combo with signals blocked, so that clearing and adding notify nobody. The
// number travels as item data: AfterScroll finds the entry with findData and the activated handler
// reads it back with currentData.
void riempi(QComboBox *combo, const std::vector<VoceConfine> &voci)
{
    const QSignalBlocker blocco(combo);
    combo->clear();
    for (const VoceConfine &v : voci)
        combo->addItem(v.Testo, v.Valore);
}

}  // namespace

// Maps a row's TIPO to a page index; rooms and unknown kinds fall to the empty page, so the result
// is a valid index for any input.
int TFinEsportaQVN::PaginaProprieta(int tipo)
{
    switch (tipo) {
    case tipo_riga::MuroEsterno: return PaginaMurExt;
    case tipo_riga::MuroNonRiscaldato: return PaginaMurDiv;
    case tipo_riga::Tramezza: return PaginaMurTra;
    case tipo_riga::Porta: return PaginaPorta;
    case tipo_riga::Finestra: return PaginaFinestra;
    default: return PaginaNulla;
    }
}

// The services are moved into servizi_, so the body must read that member and not the emptied
// parameter. CaricaZone comes before costruisci because the combos are filled once from the lists
// it builds. The table gets only its database and name here; FormShow opens it.
TFinEsportaQVN::TFinEsportaQVN(ServiziEsportazione servizi, int idTavola, int idZona, QWidget *parent)
    : QDialog(parent), nIDTavola(idTavola), nIDZonaQVN(idZona), servizi_(std::move(servizi))
{
    setObjectName(QStringLiteral("FinEsportaQVN"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Esportazione elementi in ")) + QLatin1String(kTitoloProgrammaPrincipale));
    pratica_ = db::Database::openFolder(servizi_.Cartelle.Progetto);
    DBISAMTablePLANIMETRIE.setDatabase(pratica_);
    DBISAMTablePLANIMETRIE.setTableName(QStringLiteral("PLANIMETRIE"));
    DataSourcePLANIMETRIE = new ui::DataSource(&DBISAMTablePLANIMETRIE, this);
    CaricaZone();
    costruisci();
    resize(860, 520);
}

// Both callbacks capture this, so they are detached before the members they use are destroyed.
TFinEsportaQVN::~TFinEsportaQVN()
{
    DBISAMTablePLANIMETRIE.afterScroll = nullptr;
    DBISAMTablePLANIMETRIE.afterPost = nullptr;
}

// Builds the three boundary lists from one vector by position: the fixed entries at 0 to 2, the
// neighbouring zones from 3 on. With two zones the vector has 5 entries, so ConfiniInf gets 5,
// ConfiniSup 4 and ConfiniElementi 2. A new fixed entry shifts the offsets used below.
void TFinEsportaQVN::CaricaZone()
{
    std::vector<VoceConfine> tutte = {{confine::Esterno, QStringLiteral("Esterno")},
                                      {confine::InternoZona, QStringLiteral("Interno alla zona")},
                                      {confine::SuTerreno, QStringLiteral("Su terreno")}};
    for (const ZonaConfinante &z : ZoneConfinanti(servizi_.Cartelle.Progetto))
        tutte.push_back({z.IDUNICO, z.Descrizione});
    ConfiniInf = tutte;
    ConfiniSup = tutte;
    // Drops index 2, "Su terreno": the ground is offered below a room, not above it.
    ConfiniSup.erase(ConfiniSup.begin() + 2);
    ConfiniElementi.assign(tutte.begin() + 3, tutte.end());
}

// Builds the widgets once. The order of the two addWidget calls on PageControlESPORTAQVN fixes
// index 0 for rooms and 1 for elements, which AfterScroll, BtOKClick and BtIndietroClick rely on.
void TFinEsportaQVN::costruisci()
{
    auto *colonna = new QVBoxLayout(this);
    PageControlESPORTAQVN = new QStackedWidget(this);
    colonna->addWidget(PageControlESPORTAQVN, 1);

    // Page 1: the rooms.
    auto *vani = new QWidget(PageControlESPORTAQVN);
    auto *cv = new QVBoxLayout(vani);
    cv->addWidget(new QLabel(AssegnaTesto(QStringLiteral(" Elenco vani")), vani));
    cxGridVANI = new ui::DbGrid(vani);
    cxGridVANI->setObjectName(QStringLiteral("cxGridVANI"));
    cxGridVANI->setSource(DataSourcePLANIMETRIE);
    // The caption goes through AssegnaTesto while the field name stays literal, since it must
    // match the table's column.
    const auto colonnaGriglia = [this](const char *campo, const char *titolo, int larghezza, bool modificabile) {
        ui::Column c;
        c.field = QLatin1String(campo);
        c.caption = AssegnaTesto(QString::fromUtf8(titolo));
        c.width = larghezza;
        c.editable = modificabile;
        return c;
    };
    cxGridVANI->addColumn(colonnaGriglia("DESCRIZIONE", "Descrizione", 180, true));
    cxGridVANI->addColumn(colonnaGriglia("IDENTIFICATIVOVANO", "ID", 140, false));
    cxGridVANI->addColumn(colonnaGriglia("SUPERFICIENETTA", "Sup. netta", 70, false));
    cxGridVANI->addColumn(colonnaGriglia("ALTEZZA", "Altezza media", 80, true));
    cxGridVANI->addColumn(colonnaGriglia("SOLAIOSUP", "Solaio superiore", 100, true));
    ui::Column sup = colonnaGriglia("CONFINESUP", "Confine superiore", 110, false);
    // The cell shows the caption while the record keeps the number. The lambda reads ConfiniSup
    // through this at each call, so the list has to live as long as the grid uses it.
    sup.text = [this](const QVariant &v, int) { return testoConfine(ConfiniSup, v); };
    cxGridVANI->addColumn(sup);
    cxGridVANI->addColumn(colonnaGriglia("SOLAIOINF", "Solaio inferiore", 100, false));
    ui::Column inf = colonnaGriglia("CONFINEINF", "Confine inferiore", 110, false);
    inf.text = [this](const QVariant &v, int) { return testoConfine(ConfiniInf, v); };
    cxGridVANI->addColumn(inf);
    // "ID" and "Sup. netta" are never typed: their unfocused cells in the read-only style.
    cxGridVANI->setCellPainter([](QPainter *g, const QStyleOptionViewItem &o, int, int colonna) {
        // Columns 1 and 2 are counted in the order of the addColumn calls above, so moving a
        // column means changing these numbers. Returning false leaves the cell undrawn by this
        // painter, as for focused or selected cells, which keep their usual look.
        if ((colonna != 1 && colonna != 2) || (o.state & (QStyle::State_HasFocus | QStyle::State_Selected)))
            return false;
        g->fillRect(o.rect, QColor(0xf0, 0xf0, 0xf0));
        g->setPen(QColor(0x60, 0x60, 0x60));
        g->drawText(o.rect.adjusted(3, 0, -3, 0), int(o.displayAlignment | Qt::AlignVCenter), o.text);
        return true;
    });
    cv->addWidget(cxGridVANI, 1);
    auto *vano = new QHBoxLayout;
    BtSolaioSup = new QToolButton(vani);
    BtSolaioSup->setText(AssegnaTesto(QStringLiteral("Solaio superiore...")));
    BtSolaioInf = new QToolButton(vani);
    BtSolaioInf->setText(AssegnaTesto(QStringLiteral("Solaio inferiore...")));
    ComboConfineSup = new QComboBox(vani);
    ComboConfineInf = new QComboBox(vani);
    riempi(ComboConfineSup, ConfiniSup);
    riempi(ComboConfineInf, ConfiniInf);
    vano->addWidget(BtSolaioSup);
    vano->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Confine superiore")), vani));
    vano->addWidget(ComboConfineSup, 1);
    vano->addWidget(BtSolaioInf);
    vano->addWidget(new QLabel(AssegnaTesto(QStringLiteral("Confine inferiore")), vani));
    vano->addWidget(ComboConfineInf, 1);
    cv->addLayout(vano);
    // The false says "choose": slabs have no clear button here. The field name passed on is the
    // one PulsanteStruttura writes for a room.
    connect(BtSolaioSup, &QToolButton::clicked, this, [this] { PulsanteStruttura(QStringLiteral("SOLAIOSUP"), false); });
    connect(BtSolaioInf, &QToolButton::clicked, this, [this] { PulsanteStruttura(QStringLiteral("SOLAIOINF"), false); });
    // The boundary lists post at once.
    for (auto [combo, campo] : {std::pair{ComboConfineSup, "CONFINESUP"}, std::pair{ComboConfineInf, "CONFINEINF"}})
        connect(combo, &QComboBox::activated, this, [this, combo, campo](int) {
            // The activated signal comes from a choice made by the user and not from
            // setCurrentIndex, so AfterScroll can move the combo to another room's value without
            // posting anything. With no room in the list there is no record to edit.
            if (DBISAMTablePLANIMETRIE.isEmpty())
                return;
            DBISAMTablePLANIMETRIE.edit();
            DBISAMTablePLANIMETRIE.field(QLatin1String(campo)).setInteger(combo->currentData().toInt());
            DBISAMTablePLANIMETRIE.post();
        });
    PageControlESPORTAQVN->addWidget(vani);

    // Page 2: the elements.
    auto *elementi = new QWidget(PageControlESPORTAQVN);
    auto *ce = new QVBoxLayout(elementi);
    ce->addWidget(new QLabel(AssegnaTesto(QStringLiteral(" Elenco elementi")), elementi));
    auto *divisione = new QSplitter(elementi);
    cxDBTreeList1 = new ui::DbTreeList(divisione);
    cxDBTreeList1->setObjectName(QStringLiteral("cxDBTreeList1"));
    // A row hangs under the row whose IDENTITA equals its PADRE; 0 is the parent value of the
    // rooms, the same one filtroVani selects.
    cxDBTreeList1->setKeyFields(QStringLiteral("IDENTITA"), QStringLiteral("PADRE"), 0);
    cxDBTreeList1->setSource(DataSourcePLANIMETRIE);
    ui::Column d;
    d.field = QStringLiteral("DESCRIZIONE");
    d.caption = AssegnaTesto(QStringLiteral("Descrizione"));
    d.width = 260;
    d.editable = false;
    cxDBTreeList1->addColumn(d);
    // A room as a folder of its elements; walls, doors and windows each with a picture of their own.
    cxDBTreeList1->setImageField(QStringLiteral("ICONA"), [this](const QVariant &v) {
        switch (v.toInt()) {
        case icona_riga::Vano: return style()->standardIcon(QStyle::SP_DirIcon);
        case icona_riga::Finestra: return style()->standardIcon(QStyle::SP_FileDialogDetailedView);
        case icona_riga::Porta: return style()->standardIcon(QStyle::SP_ArrowRight);
        default: return style()->standardIcon(QStyle::SP_FileIcon);
        }
    });
    // The tree serves to move the cursor; the values of the focused row are edited on the property
    // page beside it.
    cxDBTreeList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PageControlPROPRIETAELEMENTI = new QStackedWidget(divisione);
    // Pages are added in the order of the enum, so a Pagine value can be passed directly to
    // setCurrentIndex. The stacked widget must exist first, because paginaProprieta uses it as
    // parent.
    for (int p = 0; p < kPagine; ++p)
        PageControlPROPRIETAELEMENTI->addWidget(paginaProprieta(p));
    divisione->addWidget(cxDBTreeList1);
    divisione->addWidget(PageControlPROPRIETAELEMENTI);
    ce->addWidget(divisione, 1);
    PageControlESPORTAQVN->addWidget(elementi);

    auto *fondo = new QHBoxLayout;
    SpeedButtonASSEGNAMENTOMULTIPLO = new QPushButton(AssegnaTesto(QStringLiteral("Assegnamento multiplo")), this);
    BtIndietro = new QPushButton(AssegnaTesto(QStringLiteral("< Indietro")), this);
    BtOK = new QPushButton(AssegnaTesto(QStringLiteral("Avanti >")), this);
    BtEsci = new QPushButton(AssegnaTesto(QStringLiteral("Esci")), this);
    // Push buttons in a QDialog are auto-default from the start; switching this off keeps Enter
    // typed in a field from picking this one as the default button.
    BtOK->setAutoDefault(false);
    fondo->addWidget(SpeedButtonASSEGNAMENTOMULTIPLO);
    fondo->addStretch();
    fondo->addWidget(BtIndietro);
    fondo->addWidget(BtOK);
    fondo->addWidget(BtEsci);
    colonna->addLayout(fondo);
    connect(SpeedButtonASSEGNAMENTOMULTIPLO, &QPushButton::clicked, this, [this] { SpeedButtonASSEGNAMENTOMULTIPLOClick(); });
    connect(BtIndietro, &QPushButton::clicked, this, [this] { BtIndietroClick(); });
    connect(BtOK, &QPushButton::clicked, this, [this] { BtOKClick(); });
    connect(BtEsci, &QPushButton::clicked, this, [this] { BtEsciClick(); });
}

// Builds one property page, with its fields bound to the shared data source, so the pages follow
// the same current row. It also fills confiniPagine_ and etichetteConfine_, whose order depends on
// the order in which the pages are built.
QWidget *TFinEsportaQVN::paginaProprieta(int pagina)
{
    auto *w = new QWidget(PageControlPROPRIETAELEMENTI);
    w->setObjectName(QStringList{QStringLiteral("TabSheetNULL"), QStringLiteral("TabSheetMUREXT"), QStringLiteral("TabSheetMURDIV"),
                                 QStringLiteral("TabSheetMURTRA"), QStringLiteral("TabSheetPORTA"), QStringLiteral("TabSheetFINESTRA")}[pagina]);
    pagine_.push_back(w);
    if (pagina == PaginaNulla)
        return w;
    auto *f = new QFormLayout(w);
    // Makes a code field that cannot be typed into: the code comes from the picker behind the
    // first button, number 0. A clearable field gets a second button, number 1, which is why b ==
    // 1 becomes the cancella argument.
    const auto codice = [&](const char *etichetta, const char *campo, bool cancellabile) {
        auto *e = new ui::DbLineEdit(w);
        e->setObjectName(QLatin1String(campo));
        e->bind(DataSourcePLANIMETRIE, QLatin1String(campo));
        e->link().setReadOnly(true);
        e->addButton();
        if (cancellabile)
            e->addButton(iconaCancella(), AssegnaTesto(QStringLiteral("Annulla valore")));
        // The field name is copied into a QString for the click handler, which outlives this call;
        // the outer lambdas capture by reference and may be used only while the page is being
        // built.
        const QString nome = QLatin1String(campo);
        connect(e, &ui::DbLineEdit::buttonClicked, this, [this, nome](int b) { PulsanteStruttura(nome, b == 1); });
        f->addRow(AssegnaTesto(QString::fromUtf8(etichetta)), e);
        return e;
    };
    const auto numero = [&](const char *etichetta, const char *campo) {
        auto *e = new ui::DbLineEdit(w);
        e->setObjectName(QLatin1String(campo));
        e->bind(DataSourcePLANIMETRIE, QLatin1String(campo));
        f->addRow(AssegnaTesto(QString::fromUtf8(etichetta)), e);
        return e;
    };
    const auto confineLista = [&](const char *etichetta) {
        auto *c = new ui::DbComboBox(w);
        c->setObjectName(QStringLiteral("CONFINE"));
        c->bind(DataSourcePLANIMETRIE, QStringLiteral("CONFINE"));
        auto *l = new QLabel(AssegnaTesto(QString::fromUtf8(etichetta)), w);
        f->addRow(l, c);
        // Only four pages call this, so the position is not the page number: external wall 0, wall
        // toward unheated rooms 1, door 2, window 3. The partition page adds nothing.
        // mostraConfineSuPagina uses 2 and 3, so another page with this list, built earlier, would
        // shift them.
        confiniPagine_.push_back(c);
        etichetteConfine_.push_back(l);
        return c;
    };
    const bool muro = pagina == PaginaMurExt || pagina == PaginaMurDiv || pagina == PaginaMurTra;
    codice(pagina == PaginaFinestra ? " Codice infisso:" : " Codice struttura:", "STRUTTURA", false);
    if (pagina == PaginaMurExt) {
        // For an external wall CONFINE holds a sector from 0 to 7. It is shown and not edited,
        // hence both the read-only link and the disabled combo.
        ui::DbComboBox *c = confineLista(" Orientamento:");
        for (int s = 0; s < 8; ++s)
            c->addItem(s, NomeSettore(s));
        c->link().setReadOnly(true);
        c->setEnabled(false);
    } else if (pagina == PaginaMurDiv) {
        // Here CONFINE holds the IDUNICO of a neighbouring zone, so the same column has a
        // different meaning from that on the external wall page.
        ui::DbComboBox *c = confineLista(" Confine:");
        for (const VoceConfine &v : ConfiniElementi)
            c->addItem(v.Valore, v.Testo);
    } else if (pagina == PaginaPorta || pagina == PaginaFinestra) {
        // The list is left empty: its entries and label depend on DIVISORIA of the current row,
        // and mostraConfineSuPagina supplies them at each scroll.
        confineLista(" Orientamento:");
    }
    numero(" Altezza [m]:", "ALTEZZA");
    if (pagina == PaginaFinestra) {
        codice(" Codice parapetto:", "STRUTTURAPARA", true);
        numero(" Altezza parap. [m]:", "ALTEZZAPARA");
        codice(" Codice cassonetto:", "STRUTTURACASSO", true);
        numero(" Altezza casson.[m]:", "ALTEZZACASSO");
    }
    if (muro || pagina == PaginaFinestra)
        codice(" Codice PT:", "STRUTTURAPT", true);
    if (muro) {
        auto *dimensione = new ui::DbComboBox(w);
        dimensione->setObjectName(QStringLiteral("DIMENSIONEPT"));
        // These texts do not pass through AssegnaTesto. The lambda below compares currentText with
        // the literal "Manuale", so a translated entry would leave the length disabled.
        dimensione->setTextItems({QStringLiteral("Orizzontale"), QStringLiteral("Verticale"), QStringLiteral("Manuale")});
        dimensione->bind(DataSourcePLANIMETRIE, QStringLiteral("DIMENSIONEPT"));
        f->addRow(AssegnaTesto(QStringLiteral(" Dimensione PT:")), dimensione);
        ui::DbLineEdit *lunghezza = numero(" Lunghezza PT [m]:", "LUNGHEZZAPT");
        // Typed only when the length is "Manuale".
        const auto abilita = [lunghezza, dimensione] { lunghezza->setEnabled(dimensione->currentText() == QLatin1String("Manuale")); };
        // The length field is the context object, so the connection ends with it. The direct call
        // that follows sets the starting state, since no change of text has been signalled yet.
        connect(dimensione, &QComboBox::currentTextChanged, lunghezza, abilita);
        abilita();
    }
    return w;
}

// Counts from 1 while the stacked widget counts from 0: index 0 is page 1. Code that compares
// currentIndex directly must use the lower number.
int TFinEsportaQVN::Pagina() const { return PageControlESPORTAQVN->currentIndex() + 1; }

// Shows the rooms of this plan, leaving out a row when either of its boundaries is
// kConfineVanoUnito. The second arg call fills both places marked %2. The cursor ends on the first
// room.
void TFinEsportaQVN::filtroVani()
{
    DBISAMTablePLANIMETRIE.setFilter(QStringLiteral("(IDTAVOLA = %1) AND (PADRE = 0) AND (CONFINESUP <> %2) AND (CONFINEINF <> %2)")
                                         .arg(nIDTavola)
                                         .arg(kConfineVanoUnito));
    DBISAMTablePLANIMETRIE.setFiltered(true);
    DBISAMTablePLANIMETRIE.first();
}

// Shows rooms and elements together, since the tree needs the parents too, and leaves out rows
// flagged ENTITAFITTIZIA.
void TFinEsportaQVN::filtroElementi()
{
    DBISAMTablePLANIMETRIE.setFilter(QStringLiteral("(IDTAVOLA = %1) AND (ENTITAFITTIZIA = FALSE)").arg(nIDTavola));
    DBISAMTablePLANIMETRIE.setFiltered(true);
    DBISAMTablePLANIMETRIE.first();
}

// Prepares the window before exec and is called by hand, not by a show event. The table is opened
// and filtered before the callbacks are attached, so the first positioning does not run
// AfterScroll on a half-prepared window; the explicit call below then does it once.
void TFinEsportaQVN::FormShow()
{
    DBISAMTablePLANIMETRIE.open();
    filtroVani();
    DBISAMTablePLANIMETRIE.afterPost = [this](db::Table &) { descrizioneCambiata(); };
    DBISAMTablePLANIMETRIE.afterScroll = [this](db::Table &) { AfterScroll(); };
    aggancioScorrimento_ = true;
    PageControlESPORTAQVN->setCurrentIndex(0);
    PageControlPROPRIETAELEMENTI->setCurrentIndex(PaginaNulla);
    BtIndietro->hide();
    AfterScroll();
    BtOK->setEnabled(!DBISAMTablePLANIMETRIE.isEmpty());
    if (servizi_.SenzaNord)
        MostraInformazione(MessaggioSenzaNord());
    // Before any step: the structures the plan needs and nobody holds, and where to add them.
    const QString archivio = CartellaArchiviStrutture(servizi_.Cartelle.RadiceArchivi);
    // The archive is opened only when its root is set and its folder holds STRUTTUREV; otherwise
    // archivi stays null.
    const db::DatabasePtr archivi = !servizi_.Cartelle.RadiceArchivi.isEmpty()
                                            && db::Database::folderHasTable(archivio, QStringLiteral("STRUTTUREV"))
                                        ? db::Database::openFolder(archivio)
                                        : nullptr;
    std::vector<int> assenti;
    // A kind is reported only when neither database holds it: one found in the project but not in
    // the archive, or the other way round, is left out of the message.
    for (int scelta : ScelteDaFare(righeTavola()))
        if (!VociSceltaPresenti(pratica_, scelta) && !VociSceltaPresenti(archivi, scelta))
            assenti.push_back(scelta);
    if (const QString messaggio = MessaggioStruttureAssenti(assenti, QLatin1String(kTitoloProgrammaPrincipale));
        !messaggio.isEmpty())
        MostraInformazione(messaggio);
}

// Adapts the boundary list of the door and window pages to the current row. With DIVISORIA set,
// CONFINE is a zone the user may change; otherwise it is an orientation, or kConfineParetInterna,
// and is only shown. Other pages are left as built.
void TFinEsportaQVN::mostraConfineSuPagina()
{
    const int pagina = PageControlPROPRIETAELEMENTI->currentIndex();
    if (pagina != PaginaPorta && pagina != PaginaFinestra)
        return;
    const bool divisoria = DBISAMTablePLANIMETRIE.field(QStringLiteral("DIVISORIA")).asBool();
    // Positions in confiniPagine_, not page numbers: the door's list was the third one added and
    // the window's the fourth.
    ui::DbComboBox *c = confiniPagine_[pagina == PaginaPorta ? 2 : 3];
    QLabel *l = etichetteConfine_[pagina == PaginaPorta ? 2 : 3];
    l->setText(AssegnaTesto(divisoria ? QStringLiteral(" Confine:") : QStringLiteral(" Orientamento:")));
    // Clearing and refilling would otherwise signal index changes that the user never made.
    const QSignalBlocker blocco(c);
    c->clearItems();
    if (divisoria) {
        for (const VoceConfine &v : ConfiniElementi)
            c->addItem(v.Valore, v.Testo);
    } else {
        for (int s = 0; s < 8; ++s)
            c->addItem(s, NomeSettore(s));
        c->addItem(kConfineParetInterna, QStringLiteral("Parete Interna"));
    }
    c->link().setReadOnly(!divisoria);
    c->setEnabled(divisoria);
    // The refilled list has lost its selection, so the field is read again, after the entries
    // exist, to select the row's value.
    c->link().reread();
}

// Brings everything outside the data-bound controls in line with the current row. On the elements
// page it picks the property page and returns before the highlight; on the rooms page it sets the
// two boundary combos and highlights the room. It does nothing while the hook is off or the filter
// leaves no row.
void TFinEsportaQVN::AfterScroll()
{
    if (!aggancioScorrimento_ || DBISAMTablePLANIMETRIE.isEmpty())
        return;
    const RigaPlanimetria r = LeggiRigaPlanimetria(DBISAMTablePLANIMETRIE);
    if (PageControlESPORTAQVN->currentIndex() == 1) {
        PageControlPROPRIETAELEMENTI->setCurrentIndex(PaginaProprieta(r.TIPO));
        mostraConfineSuPagina();
        return;
    }
    for (auto [combo, valore] : {std::pair{ComboConfineSup, r.CONFINESUP}, std::pair{ComboConfineInf, r.CONFINEINF}}) {
        const QSignalBlocker blocco(combo);
        // findData gives -1 for a value not in the list, and the combo then shows no entry. An
        // upper boundary holding confine::SuTerreno would do so, since ConfiniSup lacks it.
        combo->setCurrentIndex(combo->findData(valore));
    }
    if (servizi_.MostraVano)
        servizi_.MostraVano(r.IDENTITA);
}

// Reads the plan's rows from the database and not through the filtered table, so rows hidden by
// the page's filter are included. An edit not yet posted would be missed.
std::vector<RigaPlanimetria> TFinEsportaQVN::righeTavola()
{
    return LeggiRighePlanimetria(*pratica_, QStringLiteral("PLANIMETRIE"), nIDTavola);
}

// Pushes the text still in the controls into the record, then posts it. The order matters: posting
// first would leave out what the user has just typed. Without an open edit nothing is posted.
void TFinEsportaQVN::posta()
{
    DataSourcePLANIMETRIE->commitControls();
    if (DBISAMTablePLANIMETRIE.active() && DBISAMTablePLANIMETRIE.editing())
        DBISAMTablePLANIMETRIE.post();
}

// Runs after each post of the table and carries a room's description to the rows joined with it.
// Rows that are not rooms, or have no IDVANOPADRE, are skipped.
void TFinEsportaQVN::descrizioneCambiata()
{
    if (inAggiornamento_)
        return;
    const RigaPlanimetria r = LeggiRigaPlanimetria(DBISAMTablePLANIMETRIE);
    if (r.PADRE != 0 || r.IDVANOPADRE <= 0)
        return;
    // The combined room and both its parts carry one description.
    inAggiornamento_ = true;
    // For a part with IDVANOPADRE 10, this updates row 10 and each row whose IDVANOPADRE is 10.
    // The last condition skips rows already equal, so an unchanged description gives a count of 0
    // and spares the refresh.
    db::Query q(pratica_, QStringLiteral("UPDATE PLANIMETRIE SET DESCRIZIONE = ?1 WHERE IDTAVOLA = ?2 AND "
                                         "(IDVANOPADRE = ?3 OR IDENTITA = ?3) AND DESCRIZIONE <> ?1"));
    q.bind(1, r.DESCRIZIONE);
    q.bind(2, nIDTavola);
    q.bind(3, r.IDVANOPADRE);
    if (q.exec() > 0) {
        // The query writes past the open table, so the table must be refreshed to show the new
        // text; the bookmark brings the cursor back to the edited room. inAggiornamento_ stays set
        // meanwhile, so a post in this stretch cannot start the update again.
        const db::Bookmark segno = DBISAMTablePLANIMETRIE.bookmark();
        DBISAMTablePLANIMETRIE.refresh();
        DBISAMTablePLANIMETRIE.gotoBookmark(segno);
    }
    inAggiornamento_ = false;
}

// Serves the structure buttons of both pages. The thermal bridge, parapet and box fields are
// recognised by name first; only then does TIPO decide which picker opens. An empty choice means
// the picker was cancelled and changes no field. The record is posted at the end.
void TFinEsportaQVN::PulsanteStruttura(const QString &campo, bool cancella)
{
    db::Table &t = DBISAMTablePLANIMETRIE;
    if (t.isEmpty())
        return;
    const int tipo = t.field(QStringLiteral("TIPO")).asString().trimmed().toInt();
    const auto scegli = [this](int kind) { return SelezionaStruttura(servizi_.Cartelle, kind, this); };
    const auto codice = [](const QString &scelta) { return TestoPrimaDi(scelta, QStringLiteral("\t")); };
    // Goes back into edit mode if the record has left it, for instance while a picker was open.
    const auto metti = [&t](const QString &f, const QVariant &v) {
        if (!t.editing())
            t.edit();
        t.field(f).setValue(v);
    };
    t.edit();
    if (campo == QLatin1String("STRUTTURAPT")) {
        if (cancella) {
            metti(campo, QString());
        } else if (const QString s = scegli(tipo_scelta::PontiTermici); !s.isEmpty()) {
            metti(campo, codice(s));
        }
    } else if (campo == QLatin1String("STRUTTURAPARA") || campo == QLatin1String("STRUTTURACASSO")) {
        const bool para = campo == QLatin1String("STRUTTURAPARA");
        const QString altezza = para ? QStringLiteral("ALTEZZAPARA") : QStringLiteral("ALTEZZACASSO");
        if (cancella) {
            metti(campo, QString());
            // Clearing the code also sets its height to zero, so no height remains for a part that
            // is gone. Choosing a code leaves the height as it is.
            metti(altezza, 0.0);
        } else if (const QString s = scegli(para ? tipo_scelta::Parapetti : tipo_scelta::Cassonetti); !s.isEmpty()) {
            metti(campo, codice(s));
        }
    } else if (tipo == tipo_riga::Vano) {
        if (const QString s = scegli(tipo_scelta::Solai); !s.isEmpty())
            metti(campo, codice(s));
    } else if (tipo == tipo_riga::Finestra) {
        if (const QString s = scegli(tipo_scelta::Infissi); !s.isEmpty()) {
            // A window choice may bring a parapet, a box and a thermal bridge along. Each is
            // written only if its code is not empty, so a plain window keeps the values already in
            // the row.
            const SceltaInfisso f = LeggiSceltaInfisso(s);
            metti(QStringLiteral("STRUTTURA"), f.Codice);
            if (!f.CodiceParapetto.isEmpty()) {
                metti(QStringLiteral("STRUTTURAPARA"), f.CodiceParapetto);
                metti(QStringLiteral("ALTEZZAPARA"), NumeroTollerante(f.AltezzaParapetto));
            }
            if (!f.CodiceCassonetto.isEmpty()) {
                metti(QStringLiteral("STRUTTURACASSO"), f.CodiceCassonetto);
                metti(QStringLiteral("ALTEZZACASSO"), NumeroTollerante(f.AltezzaCassonetto));
            }
            if (!f.CodicePonteTermico.isEmpty())
                metti(QStringLiteral("STRUTTURAPT"), f.CodicePonteTermico);
        }
    } else if (const QString s = scegli(tipo == tipo_riga::Porta ? tipo_scelta::Porte : tipo_scelta::Muri); !s.isEmpty()) {
        metti(QStringLiteral("STRUTTURA"), codice(s));
    }
    if (t.editing())
        t.post();
}

// Moves from rooms to elements, or checks and exports. The pending edit is posted before the rows
// are read, and the scroll hook is off from here until each exit turns it on again; a new early
// return must do the same.
void TFinEsportaQVN::BtOKClick()
{
    posta();
    aggancioScorrimento_ = false;
    const std::vector<RigaPlanimetria> righe = righeTavola();
    if (Pagina() == 1) {
        if (!SolaiAssegnati(righe)) {
            MostraInformazione(QString::fromUtf8(kMessaggioSolaiMancanti));
            aggancioScorrimento_ = true;
            return;
        }
        // Removes the highlight here because AfterScroll does not touch it on the elements page.
        if (servizi_.MostraVano)
            servizi_.MostraVano(0);
        // The page changes before AfterScroll runs, since that method decides by the current
        // index. The filter is changed with the hook still off, so the row is handled once.
        PageControlESPORTAQVN->setCurrentIndex(1);
        BtOK->setText(AssegnaTesto(QStringLiteral("Fine")));
        BtIndietro->show();
        filtroElementi();
        aggancioScorrimento_ = true;
        AfterScroll();
        return;
    }
    // Missing structures come before missing heights. Even when the pickers fill all the gaps, the
    // method returns, and the export starts only at the next "Fine", which checks the rows again.
    if (const QString messaggio = MessaggioStruttureMancanti(righe); !messaggio.isEmpty()) {
        MostraInformazione(messaggio);
        scegliStruttureMancanti(righe);
        filtroElementi();
        aggancioScorrimento_ = true;
        return;
    }
    if (const QString messaggio = MessaggioAltezzeMancanti(righe); !messaggio.isEmpty()) {
        MostraInformazione(messaggio);
        filtroElementi();
        aggancioScorrimento_ = true;
        return;
    }
    const EsitoScritturaPlanimetria esito =
        ScriviPlanimetriaInPratica(servizi_.Cartelle.Progetto, CartellaArchiviStrutture(servizi_.Cartelle.RadiceArchivi),
                                   nIDTavola, nIDZonaQVN, servizi_.Misure);
    aggancioScorrimento_ = true;
    // A failed write leaves the window open with its edits still in PLANIMETRIE, so "Fine" can be
    // pressed again.
    if (!esito.Riuscita) {
        MostraErrore(esito.Errore);
        return;
    }
    // Both results are set before accept, because ApriFinestraEsportazione reads them once exec
    // has returned.
    Esportato = true;
    Terreno = esito.Terreno;
    accept();
}

// Takes the rows by value as a working copy: the choices are applied in memory and written
// together at the end. The choices made before a cancelled picker are still written.
void TFinEsportaQVN::scegliStruttureMancanti(std::vector<RigaPlanimetria> righe)
{
    bool cambiato = false;
    for (int tipo : TipiSenzaStruttura(righe)) {
        const QString scelta = SelezionaStruttura(servizi_.Cartelle, SceltaDelTipo(tipo), this);
        if (scelta.isEmpty())
            break;
        // The call stands to the left of || so that it runs for each kind; the other way round,
        // the first success would skip the later assignments.
        cambiato = AssegnaStrutturaMancante(righe, tipo, scelta) || cambiato;
    }
    if (cambiato)
        scriviRighe(righe);
}

// Writes the given rows in one transaction, past the open table. The inner block ends the
// transaction before the refresh, and the controls stay disabled until the cursor is back on its
// bookmark.
void TFinEsportaQVN::scriviRighe(const std::vector<RigaPlanimetria> &righe)
{
    db::Table &t = DBISAMTablePLANIMETRIE;
    const db::Bookmark segno = t.bookmark();
    t.disableControls();
    {
        db::Database::Transaction transazione(*pratica_);
        for (const RigaPlanimetria &r : righe)
            AggiornaRigaPlanimetria(*pratica_, r);
        transazione.commit();
    }
    t.refresh();
    t.gotoBookmark(segno);
    t.enableControls();
}

// Returns to the rooms without undoing anything: edits made on the elements page are posted and
// kept. The index changes before the filter and AfterScroll, which act on the page then shown.
void TFinEsportaQVN::BtIndietroClick()
{
    if (Pagina() != 2)
        return;
    posta();
    PageControlESPORTAQVN->setCurrentIndex(0);
    BtOK->setText(AssegnaTesto(QStringLiteral("Avanti >")));
    BtIndietro->hide();
    filtroVani();
    AfterScroll();
}

// Leaving keeps the edits in PLANIMETRIE. Esportato stays false, so the caller skips the
// completion.
void TFinEsportaQVN::BtEsciClick()
{
    posta();
    reject();
    if (servizi_.ModalitaModifica)
        servizi_.ModalitaModifica();
}

// Closing the window by its frame also posts the pending edit before the base class handles the
// event.
void TFinEsportaQVN::closeEvent(QCloseEvent *e)
{
    posta();
    QDialog::closeEvent(e);
}

// Applies one set of values to many rows: the listed rooms on page 1, the non-fictitious rows on
// page 2. The dialog receives the proposed values in valori and returns the user's in the same
// list; a false result ends the method before anything is changed.
void TFinEsportaQVN::SpeedButtonASSEGNAMENTOMULTIPLOClick()
{
    posta();
    db::Table &t = DBISAMTablePLANIMETRIE;
    std::vector<RigaPlanimetria> righe;
    for (const RigaPlanimetria &r : righeTavola())
        if (Pagina() == 1 ? r.VanoDellElenco() : !r.ENTITAFITTIZIA)
            righe.push_back(r);
    QStringList valori;
    bool cambiato = false;
    if (Pagina() == 2) {
        valori = ValoriPropostiElementi(righe);
        if (!ApriAssegnamentoMultiplo(servizi_.Cartelle, 0, valori, {}, {}, this))
            return;
        cambiato = ApplicaValoriElementi(righe, valori);
    } else {
        if (righe.empty() || t.isEmpty())
            return;
        // The proposals for rooms come from the focused room, which is why an empty table was
        // ruled out above; those for elements are drawn from all the collected rows.
        valori = ValoriPropostiVano(LeggiRigaPlanimetria(t));
        if (!ApriAssegnamentoMultiplo(servizi_.Cartelle, tipo_riga::Vano, valori, ConfiniSup, ConfiniInf, this))
            return;
        cambiato = ApplicaValoriVani(righe, valori);
    }
    if (cambiato)
        scriviRighe(righe);
}

// Each service is optional and tested first, because calling an empty std::function throws. The
// highlight goes before the save, so the drawing is saved without it, and ChiudiDisegno comes last
// because it ends the program.
void CompletaEsportazione(const ServiziEsportazione &servizi, bool terreno)
{
    if (servizi.MostraVano)
        servizi.MostraVano(0);
    if (servizi.Salva)
        servizi.Salva();
    db::Database::memory()->dropTableIfExists(QLatin1String(kTabellaPlanimetrieTemp));
    if (terreno)
        MostraInformazione(MessaggioVaniSuTerreno(QLatin1String(kTitoloProgrammaPrincipale)));
    MostraInformazione(QStringLiteral("Esportazione completata con successo!"));
    if (servizi.Trasmetti)
        servizi.Trasmetti();
    if (servizi.ChiudiDisegno)
        servizi.ChiudiDisegno();
}

// The inner block destroys the window, with its table, before the completion runs; terreno is
// copied out for that reason. A window left without a successful "Fine" returns false and starts
// no completion.
bool ApriFinestraEsportazione(const ServiziEsportazione &servizi, int idTavola, int idZona, QWidget *parent)
{
    bool terreno = false;
    {
        TFinEsportaQVN f(servizi, idTavola, idZona, parent);
        f.FormShow();
        f.exec();
        if (!f.Esportato)
            return false;
        terreno = f.Terreno;
    }
    CompletaEsportazione(servizi, terreno);
    return true;
}

}  // namespace cad
