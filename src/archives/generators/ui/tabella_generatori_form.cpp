/*
 * Runs the archive dialog for heat generators: a tree on the left and, on the right, the selected
 * row's header, services and a page chosen by its kind. The constructor builds all the widgets,
 * recording rows in righe and pages in pagine_; FormShow opens the tables and hooks the events.
 * After that, a scroll or a change of kind or method goes through PaginaDelTipo to choose page,
 * method row and title. scorrimento_ switches this reaction off while code moves through the
 * table. The select buttons copy the current generator out and set lCopiato, which the two opening
 * functions return.
 */
#include "archives/generators/ui/tabella_generatori_form.h"
#include "archives/generators/ui/limiti_campi.h"

#include "archives/envelope/common/posizione_archivio.h"
#include "archives/generators/archivio_generatori.h"
#include "archives/generators/cogeneratore.h"
#include "archives/generators/copia_generatore.h"
#include "archives/generators/ui/calcola_eta_gn_biomasse_form.h"
#include "archives/generators/ui/calcola_eta_gn_form.h"
#include "archives/generators/ui/calcola_eta_gn_pdc_form.h"
#include "archives/generators/voci_codificate.h"
#include "common/messages.h"
#include "common/field_display.h"
#include "common/record_order.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/field_link.h"
#include "platform/ui/popup_menu.h"
#include "project/document/pratica.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Also compared with an upper-cased field name in the fieldChanged handler, so it has to stay in
// capitals.
const QString kTipoGen = QStringLiteral("TIPOGENERATORE");
const QString kIdUnicoGen = QStringLiteral("IDUNICO");

// The method fields that share one place of the header, and the pages.
const char *const kMetodiGeneratore[] = {"METODO_ETAGN", "METODO_BM", "METODO_PDC", "CG_METODOCALCOLO"};

// What the detail side shows for one kind: pagina is a key of pagine_, metodo the one method row
// to show, or empty for none, and titolo the text above the page.
struct PaginaGeneratore {
    QString pagina, metodo, titolo;
};

// Page, method field and title of a kind (the scroll handler's table).
PaginaGeneratore PaginaDelTipo(const QString &tipo, int metodoPdc, int metodoCogeneratore)
{
    // Kinds are matched as whole strings, so these literals must equal the text stored in
    // TIPOGENERATORE; even a stray space would send a row to the fallback at the end.
    const QString combustione = QStringLiteral(" Dati tecnici del generatore a combustione");
    if (tipo == QLatin1String("CALDAIA A COMBUSTIONE STANDARD") || tipo == QLatin1String("CALDAIA A GAS A CONDENSAZIONE")
        || tipo == QLatin1String("CALDAIA A BASSA TEMPERATURA"))
        return {QStringLiteral("TabSheetCOMBUSTIONE"), QStringLiteral("METODO_ETAGN"), combustione};
    if (tipo == QLatin1String("GENERATORE A BIOMASSA"))
        return {QStringLiteral("TabSheetCOMBUSTIONE"), QStringLiteral("METODO_BM"), combustione};
    // Only the value 1 selects the first page; everything else, 0 included, gives METODOB.
    if (tipo == QLatin1String("POMPA DI CALORE"))
        return {metodoPdc == 1 ? QStringLiteral("TabSheetPOMPECALORE_METODOA") : QStringLiteral("TabSheetPOMPECALORE_METODOB"),
                QStringLiteral("METODO_PDC"), QStringLiteral(" Dati tecnici della pompa di calore")};
    // The same rule as for the heat pump: CG_METODOCALCOLO 1 gives METODOA, and 0, 2 or any other
    // value gives METODOB.
    if (tipo == QLatin1String("COGENERATORE"))
        return metodoCogeneratore == 1
                   ? PaginaGeneratore{QStringLiteral("TabSheetCOGENERATORE_METODOA"), QStringLiteral("CG_METODOCALCOLO"),
                                      QStringLiteral(" Metodo del contributo frazionale mensile - Dati delle macchine "
                                                     "cogenerative")}
                   : PaginaGeneratore{QStringLiteral("TabSheetCOGENERATORE_METODOB"), QStringLiteral("CG_METODOCALCOLO"),
                                      QStringLiteral(" Metodo basato sul profilo del giorno-tipo mensile - Dati delle "
                                                     "macchine cogenerative")};
    if (tipo == QLatin1String("CALDAIA ELETTRICA"))
        return {QStringLiteral("TabSheetCALDAIAELETTRICA"), {}, QStringLiteral(" Dati tecnici della caldaia elettrica")};
    // An empty or unknown kind still gets a valid page, so the caller doesn't have to handle a
    // missing one, but no method row.
    return {QStringLiteral("TabSheetCOMBUSTIONE"), {}, combustione};
}

// The second column takes the spare width, so the captions in the first keep their natural size
// and the entries start right beside them.
QGridLayout *GrigliaPaginaGeneratori(QWidget *pagina)
{
    auto *g = new QGridLayout(pagina);
    g->setColumnStretch(1, 1);
    return g;
}

} // namespace

// Only builds the widgets. The tables are opened in FormShow, and fPraticaForm and fComposizione
// are set by the opening functions after construction, so nothing here may depend on them.
TTabellaGeneratoriForm::TTabellaGeneratoriForm(QWidget *parent) : TArchivioForm(parent)
{
    setObjectName(QStringLiteral("TabellaGeneratoriForm"));
    setWindowTitle(QStringLiteral("Tabella generatori di calore"));
    resize(1040, 700);
    // The sources exist before the widgets because the tree, the entries and the grids made below
    // are bound to them.
    dsGENERATORI = new ui::DataSource(&DBISAMTableGENERATORI, this);
    dsCOMBUSTIBILI = new ui::DataSource(&DBISAMTableCOMBUSTIBILI, this);
    dsCOGENERATORI = new ui::DataSource(&DBISAMTableCOGENERATORI, this);
    dsCOGENCURVE = new ui::DataSource(&DBISAMTableCOGENCURVE, this);
    SegnaRisultato(DBISAMTableGENERATORI);

    auto *layout = new QVBoxLayout(this);
    auto *divisore = new QSplitter(Qt::Horizontal, this);
    divisore->setChildrenCollapsible(false);
    auto *elenco = new QGroupBox(QStringLiteral(" Elenco dei generatori"), divisore);
    elenco->setMinimumWidth(280);
    cxDBTreeListGENERATORI = CreaAlbero(elenco, dsGENERATORI, QStringLiteral("DESCRIZIONE"));
    cxDBTreeListGENERATORI->setObjectName(QStringLiteral("cxDBTreeListGENERATORI"));
    (new QVBoxLayout(elenco))->addWidget(cxDBTreeListGENERATORI);
    divisore->addWidget(elenco);
    divisore->addWidget(CreaDettaglio());
    divisore->setStretchFactor(1, 1);
    divisore->setSizes({300, 720});
    layout->addWidget(divisore, 1);

    auto *basso = new QHBoxLayout;
    basso->addStretch(1);
    ButtonSELEZIONA = new QPushButton(QStringLiteral("Seleziona"), this);
    ButtonSELEZIONA->setObjectName(QStringLiteral("ButtonSELEZIONA"));
    ButtonSELEZIONA->setDefault(true);
    // Both select buttons start hidden; FormShow shows at most one of them, according to which
    // target the caller has set.
    ButtonSELEZIONA->hide();
    // in the same place, for the guided composition
    ButtonSELEZIONACOMPOSIZIONE = new QPushButton(QStringLiteral("Seleziona"), this);
    ButtonSELEZIONACOMPOSIZIONE->setObjectName(QStringLiteral("ButtonSELEZIONACOMPOSIZIONE"));
    ButtonSELEZIONACOMPOSIZIONE->hide();
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"), this);
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    ButtonCHIUDI->setAutoDefault(false);
    for (QPushButton *b : {ButtonSELEZIONA, ButtonSELEZIONACOMPOSIZIONE, ButtonCHIUDI}) {
        b->setMinimumWidth(90);
        basso->addWidget(b);
    }
    layout->addLayout(basso);
    connect(ButtonSELEZIONA, &QPushButton::clicked, this, [this] { Esegui([this] { ButtonSELEZIONAClick(); }); });
    connect(ButtonSELEZIONACOMPOSIZIONE, &QPushButton::clicked, this,
            [this] { Esegui([this] { ButtonSELEZIONACOMPOSIZIONEClick(); }); });
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);
    CreaMenu();
}

// The data sources are children of the form and are deleted by the QObject base, later than the
// form's own members. Detaching them and the tree now keeps the widgets from reaching a table
// while everything is torn down; scorrimento_ goes first, so a scroll caused by the detaching
// finds the handler switched off.
TTabellaGeneratoriForm::~TTabellaGeneratoriForm()
{
    db::restoreOnExit([&] {
        scorrimento_ = false;
        cxDBTreeListGENERATORI->setSource(nullptr);
        for (ui::DataSource *d : {dsGENERATORI, dsCOMBUSTIBILI, dsCOGENERATORI, dsCOGENCURVE})
            d->setTable(nullptr);
    });
}

// Builds the right side from top to bottom: description, header rows, services, title and stacked
// pages. The row handles go into righe and the pages into pagine_, from which the scroll and kind
// handlers later show and hide them.
QWidget *TTabellaGeneratoriForm::CreaDettaglio()
{
    auto *pannello = new QGroupBox(QStringLiteral(" Dettaglio generatore selezionato"));
    auto *v = new QVBoxLayout(pannello);
    auto *alto = new QGridLayout;
    alto->setColumnStretch(1, 1);
    ButtonOPERAZIONI = new QPushButton(QStringLiteral("OPERAZIONI"), pannello);
    ButtonOPERAZIONI->setObjectName(QStringLiteral("ButtonOPERAZIONI"));
    ButtonOPERAZIONI->setAutoDefault(false);
    cxDBMemoDESCRIZIONE = new ui::DbMemo(pannello);
    cxDBMemoDESCRIZIONE->setObjectName(QStringLiteral("cxDBMemoDESCRIZIONE"));
    cxDBMemoDESCRIZIONE->bind(dsGENERATORI, QStringLiteral("DESCRIZIONE"));
    cxDBMemoDESCRIZIONE->setFixedHeight(48);
    alto->addWidget(new QLabel(QStringLiteral(" Descrizione:")), 0, 0, Qt::AlignTop);
    alto->addWidget(cxDBMemoDESCRIZIONE, 0, 1);
    alto->addWidget(ButtonOPERAZIONI, 0, 2, Qt::AlignTop);
    v->addLayout(alto);

    auto *intestazione = new QGridLayout;
    intestazione->setColumnStretch(1, 1);
    // Only a placing helper that counts rows; the grid and its widgets go on living after it.
    RigheDialogo r(intestazione, dsGENERATORI);
    cxDBComboBoxTIPOGENERATORE = new ui::DbComboBox;
    cxDBComboBoxTIPOGENERATORE->setObjectName(QStringLiteral("cxDBComboBoxTIPOGENERATORE"));
    cxDBComboBoxTIPOGENERATORE->bind(dsGENERATORI, kTipoGen);
    cxDBComboBoxTIPOGENERATORE->setTextItems(TipiGeneratoreArchivio());
    righe.insert(kTipoGen, r.riga(QStringLiteral(" Tipologia: "), cxDBComboBoxTIPOGENERATORE));
    auto *fluido = new ui::DbComboBox;
    fluido->setObjectName(QStringLiteral("FLUIDOTERMOVETTORE"));
    fluido->setEditable(true);
    fluido->bind(dsGENERATORI, QStringLiteral("FLUIDOTERMOVETTORE"));
    fluido->setTextItems({QStringLiteral("ARIA"), QStringLiteral("ACQUA")});
    righe.insert(QStringLiteral("FLUIDOTERMOVETTORE"), r.riga(QStringLiteral(" Fluido termovettore:"), fluido));
    cxDBComboBoxCOMBUSTIBILE = new ui::DbComboBox;
    cxDBComboBoxCOMBUSTIBILE->setObjectName(QStringLiteral("COMBUSTIBILE"));
    cxDBComboBoxCOMBUSTIBILE->bind(dsGENERATORI, QStringLiteral("COMBUSTIBILE"));
    // Both columns named are DESCRIZIONE, so a generator refers to its fuel by the description
    // text and not by a numeric key.
    cxDBComboBoxCOMBUSTIBILE->setLookup(dsCOMBUSTIBILI, QStringLiteral("DESCRIZIONE"), QStringLiteral("DESCRIZIONE"));
    righe.insert(QStringLiteral("COMBUSTIBILE"), r.riga(QStringLiteral(" Combustibile:"), cxDBComboBoxCOMBUSTIBILE));
    // The four method rows take successive grid rows. Since no more than one is shown at a time
    // and the hidden ones collapse, they appear to the user as a single line whose choices change
    // with the kind.
    righe.insert("METODO_ETAGN", r.scelta("METODO_ETAGN", " Metodo di calcolo: ",
                                          {{1, "UNI/TS 11300-2 Prospetti 25-29"}, {3, "UNI/TS 11300-2 Appendice B.2 "},
                                           {4, "UNI/TS 11300-2 Appendice B.3 "}, {2, "Valore dichiarato "}}));
    righe.insert("METODO_BM", r.scelta("METODO_BM", " Metodo di calcolo: ",
                                       {{1, "UNI/TS 11300-4 Prospetti 12-17"}, {3, "UNI/TS 11300-2 Appendice B.2 "},
                                        {2, "Valore dichiarato "}}));
    righe.insert("METODO_PDC", r.scelta("METODO_PDC", " Metodo di calcolo: ",
                                        {{1, "Pompe di calore di Tipo A"}, {2, "Pompe di caolore di Tipo B (solo ACS)"}}));
    righe.insert("CG_METODOCALCOLO",
                 r.scelta("CG_METODOCALCOLO", " Metodo di calcolo: ",
                          {{1, "Metodo A - Contributo frazionale mensile"}, {2, "Metodo B - Profilo del giorno tipo mensile"}}));
    // The cast is valid because each of these rows was made by scelta, which creates a DbComboBox.
    // A method row added with another control would break it.
    for (const char *m : kMetodiGeneratore)
        static_cast<ui::DbComboBox *>(righe[QLatin1String(m)].controllo)->setMinimumWidth(320);
    v->addLayout(intestazione);

    GroupBoxSERVIZI = new QGroupBox(QStringLiteral(" Servizi gestiti del generatore"), pannello);
    auto *servizi = new QHBoxLayout(GroupBoxSERVIZI);
    for (const auto &[campo, testo] : {std::pair{"SERVIZIO_RSC", "Servizio RISCALDAMENTO"},
                                       std::pair{"SERVIZIO_ACS", "Servizio A.C.S."},
                                       std::pair{"SERVIZIO_RFC", "Servizio RAFFRESCAMENTO"}}) {
        auto *c = new ui::DbCheckBox(QString::fromUtf8(testo), GroupBoxSERVIZI);
        c->setObjectName(QLatin1String(campo));
        c->bind(dsGENERATORI, QLatin1String(campo));
        servizi->addWidget(c);
    }
    servizi->addStretch(1);
    v->addWidget(GroupBoxSERVIZI);

    LabelTITOLO = new TTitoloPanelVel(QString(), pannello);
    LabelTITOLO->setObjectName(QStringLiteral("LabelTITOLO"));
    v->addWidget(LabelTITOLO);
    PageControlGENERATORE = new QStackedWidget(pannello);
    PageControlGENERATORE->setObjectName(QStringLiteral("PageControlGENERATORE"));
    // These names must match the ones PaginaDelTipo returns: a name missing here would make
    // pagine_.value() give a null page.
    const std::pair<QString, QWidget *> pagine[] = {
        {QStringLiteral("TabSheetCOMBUSTIONE"), CreaPaginaCombustione()},
        {QStringLiteral("TabSheetPOMPECALORE_METODOA"), CreaPaginaPompaA()},
        {QStringLiteral("TabSheetPOMPECALORE_METODOB"), CreaPaginaPompaB()},
        {QStringLiteral("TabSheetCOGENERATORE_METODOA"), CreaPaginaCogeneratore(false)},
        {QStringLiteral("TabSheetCOGENERATORE_METODOB"), CreaPaginaCogeneratore(true)},
        {QStringLiteral("TabSheetCALDAIAELETTRICA"), CreaPaginaCaldaiaElettrica()},
    };
    for (const auto &[nome, pagina] : pagine) {
        pagina->setObjectName(nome);
        pagine_.insert(nome, pagina);
        PageControlGENERATORE->addWidget(pagina);
    }
    v->addWidget(PageControlGENERATORE, 1);
    return pannello;
}

// Serves the combustion boilers, the biomass generator and any unknown kind. The rows are entered
// in righe under their plain field names; the other pages add a suffix where they repeat one of
// those fields.
QWidget *TTabellaGeneratoriForm::CreaPaginaCombustione()
{
    auto *p = new QWidget;
    RigheDialogo r(GrigliaPaginaGeneratori(p), dsGENERATORI);
    const std::tuple<const char *, const char *, const char *> campi[] = {
        {"POTENZANOMINALE", " Potenza termica utile nominale:", "kW"},
        {"POTENZANOMINALEINT", " Potenza termica utile a carico intermedio:", "kW"},
        {"ENERGIABRUCIATORE", " Potenza elettrica ausiliari (a carico nominale):", "W"},
        {"ENERGIABRUCIATOREINT", " Potenza elettrica ausiliari (a carico intermedio):", "W"},
        {"ENERGIABRUCIATOREZERO", " Potenza elettrica ausiliari (a carico nullo):", "W"},
        {"RENDIMENTOUTILE100", " Rendimento utile al 100% di potenza: ", "%"},
        {"RENDIMENTOUTILE30", " Rendimento utile al 30% di potenza: ", "%"},
        {"ETAGN", " Rendimento di generazione per riscaldamento:", ""},
    };
    for (const auto &[campo, didascalia, unita] : campi)
        righe.insert(QLatin1String(campo), r.numero(campo, didascalia, unita));
    // The null caption lets the button start in the caption column. Its row goes into righe as
    // well, so it can be hidden or disabled like a field.
    const RigaDialogo pulsante = r.riga(QString(), ButtonCALCOLAETAGN = new QPushButton(QStringLiteral("Calcola rendimento di generazione")));
    righe.insert(QStringLiteral("ButtonCALCOLAETAGN"), pulsante);
    righe.insert(QStringLiteral("ACSETAGN"), r.numero("ACSETAGN", " Rendimento di generazione per ACS: "));
    ButtonCALCOLAETAGN->setObjectName(QStringLiteral("ButtonCALCOLAETAGN"));
    ButtonCALCOLAETAGN->setAutoDefault(false);
    connect(ButtonCALCOLAETAGN, &QPushButton::clicked, this, [this] { Esegui([this] { ButtonCALCOLAETAGNClick(); }); });
    return p;
}

// POTENZANOMINALE and COPPOMPA are shown on more than one page, so their rows get the suffix _A in
// righe. Under the bare field name, a later insert would replace the handle of the earlier page's
// row.
QWidget *TTabellaGeneratoriForm::CreaPaginaPompaA()
{
    auto *p = new QWidget;
    RigheDialogo r(GrigliaPaginaGeneratori(p), dsGENERATORI);
    righe.insert("POTENZANOMINALE_A", r.numero("POTENZANOMINALE", " Potenza nominale utile:", "kW"));
    righe.insert("COPPOMPA_A", r.numero("COPPOMPA", " Coefficienti di prestazione (COP o GUE)"));
    righe.insert("PDC_PN_AUX_ESTERNI", r.numero("PDC_PN_AUX_ESTERNI", " Potenza elettrica ausiliari:", "W"));
    righe.insert("PDC_FONTESORGFREDDA",
                 r.scelta("PDC_FONTESORGFREDDA", " Fonte energetica: ", kFontiPompaCalore));
    righe.insert("PDC_TIPOLOGIAPOMPA", r.scelta("PDC_TIPOLOGIAPOMPA", " Tipologia pompa:", kTipologiePompaCalore));
    const std::pair<const char *, const char *> temperature[] = {
        {"PDC_T_NOMINALE_BRUCIATORE", " Temperatura nominale bruciatore:"},
        {"PDC_T_FREDDA_OFF", " Temperatura minima di Cut-Off:"},
        {"PDC_T_CALDA_OFF", " Temperatura massima di Cut-Off:"},
        {"PDC_T_SORGFREDDA", " Temperatura della Sorgente Fredda:"},
        {"PDC_T_POZZOCALDO_H", " Temperatura del Pozzo Caldo:"},
        {"PDC_T_TOL", " Temperatura Limite - TOL:"},
    };
    for (const auto &[campo, didascalia] : temperature)
        righe.insert(QLatin1String(campo), r.numero(campo, didascalia, "°C"));
    ButtonCALCOLAPDC = new QPushButton(QStringLiteral("Calcola prestazioni della pompa di calore"));
    ButtonCALCOLAPDC->setObjectName(QStringLiteral("ButtonCALCOLAPDC"));
    ButtonCALCOLAPDC->setAutoDefault(false);
    // This handle isn't kept: the button is visible whenever its page is.
    r.riga(QString(), ButtonCALCOLAPDC);
    connect(ButtonCALCOLAPDC, &QPushButton::clicked, this, [this] { Esegui([this] { ButtonCALCOLAPDCClick(); }); });
    return p;
}

QWidget *TTabellaGeneratoriForm::CreaPaginaPompaB()
{
    auto *p = new QWidget;
    RigheDialogo r(GrigliaPaginaGeneratori(p), dsGENERATORI);
    // Each entry gives first the key in righe and then the table field. They differ only for the
    // two fields shared with other pages, as in POTENZANOMINALE_B for POTENZANOMINALE.
    const std::tuple<const char *, const char *, const char *, const char *> campi[] = {
        {"POTENZANOMINALE_B", "POTENZANOMINALE", " Potenza termica resa:", "kW"},
        {"PDC_POTENZAELETTRICAASSOR", "PDC_POTENZAELETTRICAASSOR", " Potenza elettrica assorbita:", "kW"},
        {"COPPOMPA_B", "COPPOMPA", " COP Pompa:", ""},
        {"PDC_PORTATAARIAMAX", "PDC_PORTATAARIAMAX", " Portata d'aria max:", ""},
        {"ACCUMULATOREACSKBOLL", "ACCUMULATOREACSKBOLL", " Dispersione termica accumulatore (K_boll):", ""},
        {"PDC_TEMPMINIMAARIA", "PDC_TEMPMINIMAARIA", " Temperatura minima aria ingresso:", "°C"},
        {"PDC_TEMPMAXARIA", "PDC_TEMPMAXARIA", " Temperatura massima aria ingresso:", "°C"},
        {"PDC_TEMPMAXACQUAPOMPA", "PDC_TEMPMAXACQUAPOMPA", " Temperatura massima acqua prodotta solo pompa:", "°C"},
        {"PDC_TEMPMAXACQUARESISTENZA", "PDC_TEMPMAXACQUARESISTENZA",
         " Temperatura massima acqua prodotta con resistenza:", "°C"},
    };
    for (const auto &[chiave, campo, didascalia, unita] : campi)
        righe.insert(QLatin1String(chiave), r.numero(campo, didascalia, unita));
    return p;
}

// Makes one grid of cogeneration units; each cogenerator page has its own, and both read
// dsCOGENERATORI. They therefore share the current unit, and a unit selected in one is also the
// current one in the other.
ui::DbGrid *TTabellaGeneratoriForm::CreaGrigliaUnita(QWidget *genitore)
{
    auto *g = new ui::DbGrid(genitore);
    g->setSource(dsCOGENERATORI);
    const std::tuple<const char *, const char *, int> colonne[] = {
        {"MODULOATTIVO", "Unità Attiva", 80}, {"NOMEMODULO", "Descrizione", 180},
        {"P_EL_OUT_NOM", "Potenza elettrica nominale [kW]", 190}, {"P_TH_OUT_NOM", "Potenza termica nominale [kW]", 190}};
    for (const auto &[campo, titolo, larghezza] : colonne) {
        ui::Column c;
        c.field = QLatin1String(campo);
        c.caption = QString::fromUtf8(titolo);
        c.width = larghezza;
        // Only MODULOATTIVO is drawn as a check box; it is the first column, which the cell
        // painter below relies on.
        c.checkBox = c.field == QLatin1String("MODULOATTIVO");
        g->addColumn(c);
    }
    // an inactive unit reads grey and struck out
    g->setCellPainter([g](QPainter *painter, const QStyleOptionViewItem &opzioni, int riga, int colonna) {
        // The table is asked for at each painting, because the grid may have none, or one without
        // the field; the cell is then not drawn here.
        db::Table *t = g->table();
        const int campo = t ? t->fieldIndex(QStringLiteral("MODULOATTIVO")) : -1;
        // Column 0 holds the check box and must keep its normal look, otherwise an inactive unit
        // would show text in its place.
        if (campo < 0 || colonna == 0)
            return false;
        const QVariant attiva = t->valueAt(riga, campo);
        // A null flag counts as active: only an explicit false gets the grey, struck-out text.
        if (attiva.isNull() || attiva.toBool())
            return false;
        QFont f = opzioni.font;
        f.setStrikeOut(true);
        // The painter goes on to draw other cells, so its font and pen have to be put back as they
        // were.
        painter->save();
        painter->setFont(f);
        painter->setPen(Qt::gray);
        painter->drawText(opzioni.rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          g->gridModel()->text(riga, colonna));
        painter->restore();
        return true;
    });
    RotellaGriglia(g);
    g->setMinimumHeight(110);
    return g;
}

// Called once for each method. Both pages have the motor kind, the grid of units and the data of
// the selected unit; method B adds the minimum load factor and the performance curve.
QWidget *TTabellaGeneratoriForm::CreaPaginaCogeneratore(bool metodoB)
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    auto *motore = new QGridLayout;
    motore->setColumnStretch(1, 1);
    RigheDialogo r(motore, dsGENERATORI);
    // The two pages edit the same field, so only the key tells their rows apart.
    righe.insert(metodoB ? QStringLiteral("CG_TIPOMOTORE_B") : QStringLiteral("CG_TIPOMOTORE_A"),
                 r.scelta("CG_TIPOMOTORE", " Tipo motore: ",
                          {{1, "Motore a Combustione Interna"}, {2, "Turbina a Gas"}, {3, "Motore Stirling"}}));
    v->addLayout(motore);
    ui::DbGrid *unita = CreaGrigliaUnita(p);
    unita->setObjectName(metodoB ? QStringLiteral("cxGridUNITA_B") : QStringLiteral("cxGridUNITA_A"));
    (metodoB ? cxGridUNITA_B : cxGridUNITA_A) = unita;
    v->addWidget(unita, 1);
    auto *dati = new QGroupBox(QStringLiteral(" Dati dell'unità cogenerativa selezionata"), p);
    // These rows are bound to the units' table, not to the generator's, and their handles are
    // dropped: they are shown and hidden with the page and never one by one.
    RigheDialogo d(GrigliaPaginaGeneratori(dati), dsCOGENERATORI);
    d.spunta("MODULOATTIVO", "Unità di cogenerazione attiva");
    d.numero("P_EL_OUT_NOM", " Potenza elettrica nominale: ", "kW");
    d.numero("P_TH_OUT_NOM", " Potenza termica nominale: ", "kW");
    d.numero("ETA_EL_NOM", " Rendimento elettrico nominale: ");
    d.numero("ETA_TH_NOM", " Rendimento termico nominale: ");
    if (metodoB)
        d.numero("FC_EL_MIN", " Fattore di carico elettrico minimo: ");
    // Method A ends here, so cxGridCURVA and PopupMenuCURVA are created only by the call with
    // metodoB true, and no second call overwrites them.
    if (!metodoB) {
        v->addWidget(dati);
        return p;
    }
    auto *basso = new QHBoxLayout;
    basso->addWidget(dati, 1);
    auto *curva = new QGroupBox(QStringLiteral(" Curva prestazionale normalizzata dell'unità"), p);
    cxGridCURVA = new ui::DbGrid(curva);
    cxGridCURVA->setObjectName(QStringLiteral("cxGridCURVA"));
    cxGridCURVA->setSource(dsCOGENCURVE);
    for (const auto &[campo, titolo] : {std::pair{"FC_EL", "FC elettrico"}, std::pair{"PARAMETRO_GAMMA", "Parametro Gamma"},
                                        std::pair{"PARAMETRO_DELTA", "Parametro Delta"}}) {
        ui::Column c;
        c.field = QLatin1String(campo);
        c.caption = QLatin1String(titolo);
        c.width = 100;
        cxGridCURVA->addColumn(c);
    }
    RotellaGriglia(cxGridCURVA);
    (new QVBoxLayout(curva))->addWidget(cxGridCURVA);
    PopupMenuCURVA = new ui::PopupMenu(this);
    PopupMenuCURVA->addItem(QStringLiteral("Inserisci curva prestazionale standard"),
                            [this] { Esegui([this] { CaricaCurveStandardClick(); }); });
    PopupMenuCURVA->addItem(QStringLiteral("Elimina tutti i record della curva prestazionale"),
                            [this] { Esegui([this] { SvuotaCurvaClick(); }); });
    PopupMenuCURVA->attachTo(cxGridCURVA);
    basso->addWidget(curva, 1);
    v->addLayout(basso);
    return p;
}

QWidget *TTabellaGeneratoriForm::CreaPaginaCaldaiaElettrica()
{
    auto *p = new QWidget;
    RigheDialogo r(GrigliaPaginaGeneratori(p), dsGENERATORI);
    righe.insert("POTENZANOMINALE_E", r.numero("POTENZANOMINALE", " Potenza elettrica nominale: ", "kW"));
    righe.insert("GELE_TMEDIA", r.numero("GELE_TMEDIA", " Temperatura media effettiva del generatore elettrico:", "°"));
    righe.insert("GELE_DELTA_T",
                 r.numero("GELE_DELTA_T", " Differenza di temperatura tra il generatore e l'ambiente di installazione:", "°"));
    auto *noto = new ui::DbCheckBox(QStringLiteral("     Fattore di perdita della caldaia dichiarato dal produttore:"));
    noto->setObjectName(QStringLiteral("GELE_FATTORE_PERDITA_NOTO"));
    noto->bind(dsGENERATORI, QStringLiteral("GELE_FATTORE_PERDITA_NOTO"));
    auto *perdita = new ui::DbLineEdit;
    perdita->setObjectName(QStringLiteral("GELE_FATTORE_PERDITA"));
    perdita->bind(dsGENERATORI, QStringLiteral("GELE_FATTORE_PERDITA"));
    perdita->setFixedWidth(110);
    perdita->setAlignment(Qt::AlignRight);
    perdita->setNumberRule({QStringLiteral("Fattore di perdita della caldaia")});
    // The check box and its entry share one line, but a RigaDialogo has room for one control.
    // Wrapping both in a widget lets the row's handle hide or disable them together.
    auto *riga = new QWidget;
    auto *h = new QHBoxLayout(riga);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(noto);
    h->addWidget(perdita);
    h->addStretch(1);
    righe.insert("GELE_FATTORE_PERDITA", r.riga(QString(), riga));
    return p;
}

// The commands that change the archive go through Verbo, which stops them when the folder can't be
// written. The two searches only move the current row, so they skip it and still work on a
// read-only archive.
void TTabellaGeneratoriForm::CreaMenu()
{
    auto *m = PopupMenuALBERO = new ui::PopupMenu(this);
    m->setObjectName(QStringLiteral("PopupMenuALBERO"));
    ui::PopupMenu *appendi = m->addSubMenu(QStringLiteral("Appendi"));
    appendi->menuAction()->setObjectName(QStringLiteral("ItemAPPENDI"));
    appendi->addItem(QStringLiteral("Nuovo generatore"), [this] { Verbo([this] { ItemNUOVOGENERATOREClick(); }, false); },
                     QKeySequence(QStringLiteral("Ctrl+Ins")));
    appendi->addItem(QStringLiteral("Nuova categoria"), [this] { Verbo([this] { ItemNUOVACATEGORIAClick(); }, false); });
    m->addItem(QStringLiteral("Elimina"), [this] { Verbo([this] { ItemELIMINAClick(); }, false); },
               QKeySequence(QStringLiteral("Ctrl+Del")));
    m->addItem(QStringLiteral("Duplica"), [this] { Verbo([this] { ItemDUPLICAClick(); }, false); }, QKeySequence(Qt::Key_F7));
    m->addSeparator();
    m->addItem(QStringLiteral("Sposta in Alto"), [this] { Verbo([this] { SpostaClick(true); }, false); },
               QKeySequence(QStringLiteral("Ctrl+Up")));
    m->addItem(QStringLiteral("Sposta in Basso"), [this] { Verbo([this] { SpostaClick(false); }, false); },
               QKeySequence(QStringLiteral("Ctrl+Down")));
    m->addSeparator();
    m->addItem(QStringLiteral("Trova ..."), [this] { Trova(); }, QKeySequence(QStringLiteral("Ctrl+F")));
    m->addItem(QStringLiteral("Trova il prossimo"), [this] { TrovaProssimo(); }, QKeySequence(Qt::Key_F3));
    m->attachTo(cxDBTreeListGENERATORI);
    // The button opens the same menu as the tree, so a command added above appears in both places.
    connect(ButtonOPERAZIONI, &QPushButton::clicked, m, [this] { PopupMenuALBERO->popupBelow(ButtonOPERAZIONI); });
}

// Common path of the menu commands that change the archive. The command is captured by reference,
// so the wrapper has to run before this method returns.
void TTabellaGeneratoriForm::Verbo(const std::function<void()> &verbo, bool)
{
    Esegui([this, &verbo] {
        // What is still being typed must reach the row before the command acts on it; a duplicate,
        // for example, would otherwise miss the last change.
        ui::commitFocusedControl();
        if (lSolaLettura)
            return;
        verbo();
    });
}

// Describes to the search which table to scan and what to do around it. The scan may pass over
// many rows, so the detail is kept still from prima to dopo and refreshed once for the row where
// the search stops.
ArchivioRicerca TTabellaGeneratoriForm::ArchivioDaCercare()
{
    ArchivioRicerca a;
    a.tabella = &DBISAMTableGENERATORI;
    a.soloDescrizione = true;
    a.prima = [this] { StaccaAttaccaMetodi(false); };
    a.dopo = [this] {
        StaccaAttaccaMetodi(true);
        DBISAMTableGENERATORIAfterScroll();
    };
    return a;
}

// Opens the tables and connects them to the widgets. The order matters: the write check comes
// before the tree rules that use it, the opening before the handlers that read the tables, and the
// first refresh after all of them.
void TTabellaGeneratoriForm::FormShow()
{
    RotellaAlbero(cxDBTreeListGENERATORI);
    const QString cartella = CartellaArchivio(true, {});
    // Decides here whether this is a read-only session: the tree rules, Verbo, the curve commands
    // and ApplicaSolaLettura all depend on it.
    lSolaLettura = !CartellaScrivibile(cartella);
    ApriTabellaDaArchivio(DBISAMTableCOMBUSTIBILI, QStringLiteral("COMBUSTIBILI"), true, {});
    ApriTabellaDaArchivio(DBISAMTableGENERATORI, QStringLiteral("GENERATORI"), true, {});
    for (auto [t, nome] : {std::pair{&DBISAMTablePDCPOTENZETERMICHE, "PDCPOTENZETERMICHE"},
                           std::pair{&DBISAMTablePDCPOTENZEAUX, "PDCPOTENZEAUX"}, std::pair{&DBISAMTablePDCCOP, "PDCCOP"},
                           std::pair{&DBISAMTablePDCPOTENZERESIDUE, "PDCPOTENZERESIDUE"},
                           std::pair{&DBISAMTablePDCPROSPETTO2728, "PDCPROSPETTO2728"},
                           std::pair{&DBISAMTableCOGENERATORI, "COGENERATORI"}})
        ApriTabellaDaArchivio(*t, QLatin1String(nome), true, {});
    // Ties the curve points to the current unit: IDCOGENERATORE of a point has to equal IDUNICO of
    // the unit. With this link the curve grid follows the selected unit without a handler of its
    // own.
    DBISAMTableCOGENCURVE.setMaster(&DBISAMTableCOGENERATORI, QStringLiteral("IDUNICO"), QStringLiteral("IDCOGENERATORE"));
    ApriTabellaDaArchivio(DBISAMTableCOGENCURVE, QStringLiteral("COGENCURVE"), true, {});
    for (db::Table *t : {&DBISAMTableGENERATORI, &DBISAMTableCOGENERATORI, &DBISAMTableCOGENCURVE})
        ImpostaTestoNumeroCampi(*t);
    // what physics allows of the efficiencies and powers the archive gives the projects
    ApplicaLimitiCampi(*this, &DBISAMTableCOMBUSTIBILI);
    // The hook passed to the tree switches the scroll reaction off and on through the same flag as
    // SenzaScorrimento, so the tree's own work doesn't redraw the detail for each row it touches.
    albero_ = std::make_unique<AlberoArchivio>(
        DBISAMTableGENERATORI, RegoleAlberoGeneratori(lSolaLettura),
        AgganciAlberoGeneratori(DBISAMTableGENERATORI.database(), [this](bool a) { StaccaAttaccaMetodi(a); }));

    // with a wizard its "Seleziona" takes the place of the project's
    ButtonSELEZIONACOMPOSIZIONE->setVisible(fComposizione != nullptr);
    ButtonSELEZIONACOMPOSIZIONE->setDefault(fComposizione != nullptr);
    ButtonSELEZIONA->setVisible(fPraticaForm != nullptr && fComposizione == nullptr);
    // Where the user is choosing a generator for someone else, leaving by this button means
    // choosing none.
    if (fPraticaForm || fComposizione)
        ButtonCHIUDI->setText(QStringLiteral("Annulla"));
    else
        ButtonCHIUDI->setDefault(false);

    // Hooked only after the opening, so that opening the table doesn't start the handler before
    // the related tables and the tree are ready.
    DBISAMTableGENERATORI.afterScroll = [this](db::Table &) { DBISAMTableGENERATORIAfterScroll(); };
    // Changing the kind or one of these two methods can call for another page. METODO_ETAGN and
    // METODO_BM are left out because PaginaDelTipo doesn't look at them.
    connect(dsGENERATORI, &ui::DataSource::fieldChanged, this, [this](int campo) {
        // A negative index names no column, so it must be refused before it is used on fieldDefs.
        if (!scorrimento_ || campo < 0)
            return;
        const QString nome = DBISAMTableGENERATORI.fieldDefs()[size_t(campo)].name.toUpper();
        if (nome == kTipoGen || nome == QLatin1String("METODO_PDC") || nome == QLatin1String("CG_METODOCALCOLO"))
            DBISAMTableTIPOGENERATOREChange();
    });
    DBISAMTableGENERATORI.first();
    DBISAMTableGENERATORIAfterScroll();
    DBISAMTableTIPOGENERATOREChange();
    ApplicaSolaLettura();
}

// The events stay connected; they only find scorrimento_ false and return.
void TTabellaGeneratoriForm::StaccaAttaccaMetodi(bool attacca) { scorrimento_ = attacca; }

// Runs work that moves through or rewrites the generator table without the detail following each
// step. The flag is not a counter, so a nested call would switch the reaction back on as soon as
// the inner one ended. Nothing is refreshed afterwards: callers whose work ends on another row
// must call the scroll handler themselves.
void TTabellaGeneratoriForm::SenzaScorrimento(const std::function<void()> &lavoro)
{
    StaccaAttaccaMetodi(false);
    // A destructor does the switching back, so the reaction also returns when lavoro throws;
    // otherwise the detail would stay frozen on the old row.
    struct Riattacca {
        TTabellaGeneratoriForm *f;
        ~Riattacca() { db::restoreOnExit([&] { f->StaccaAttaccaMetodi(true); }); }
    } riattacca{this};
    lavoro();
}

// Brings the detail in line with the current row: page, buttons, units and visible rows. It also
// copes with an empty table, where no row counts as a generator.
void TTabellaGeneratoriForm::DBISAMTableGENERATORIAfterScroll()
{
    if (!scorrimento_ || inScorrimento_ || !DBISAMTableGENERATORI.active())
        return;
    // The calls below might scroll again and come back here. The flag stops that second entry, and
    // Fine clears it on every way out, exceptions included.
    inScorrimento_ = true;
    struct Fine {
        bool &b;
        ~Fine() { b = false; }
    } fine{inScorrimento_};
    DBISAMTableTIPOGENERATOREChange();
    db::Table &g = DBISAMTableGENERATORI;
    // Only a row with TIPO above 0 is handled as a generator; a category fails the test, so it
    // can't be selected and its detail is hidden.
    const bool voce = !g.isEmpty() && g.field(QStringLiteral("TIPO")).asInteger() > 0;
    ButtonSELEZIONA->setEnabled(voce);
    ButtonSELEZIONACOMPOSIZIONE->setEnabled(voce);
    if (DBISAMTableCOGENERATORI.active()) {
        // The same value at both ends keeps only the units of this generator: with IDUNICO 12 the
        // range runs from 12 to 12. An empty table uses -1 in place of an id.
        const qint64 id = g.isEmpty() ? -1 : g.field(kIdUnicoGen).asInteger();
        DBISAMTableCOGENERATORI.setRange({id}, {id});
    }
    for (const QString &campo : {kTipoGen, QStringLiteral("FLUIDOTERMOVETTORE"), QStringLiteral("COMBUSTIBILE")})
        righe[campo].mostra(voce);
    // Has to come after the call above, which shows services, title and page without looking at
    // TIPO. In the opposite order a category would end up with the page of a generator.
    if (!voce) {
        for (const char *m : kMetodiGeneratore)
            righe[QLatin1String(m)].mostra(false);
        GroupBoxSERVIZI->hide();
        LabelTITOLO->hide();
        PageControlGENERATORE->hide();
    }
}

// Applies PaginaDelTipo to the current row. It runs on each scroll and also while the row is being
// edited, so choosing another kind changes the page before the row is posted.
void TTabellaGeneratoriForm::DBISAMTableTIPOGENERATOREChange()
{
    db::Table &g = DBISAMTableGENERATORI;
    if (!g.active() || g.isEmpty())
        return;
    const PaginaGeneratore p = PaginaDelTipo(g.field(kTipoGen).asString(), int(g.field(QStringLiteral("METODO_PDC")).asInteger()),
                                             int(g.field(QStringLiteral("CG_METODOCALCOLO")).asInteger()));
    // At most one name can match. For an electric boiler metodo is empty, so all four rows are
    // hidden.
    for (const char *m : kMetodiGeneratore)
        righe[QLatin1String(m)].mostra(p.metodo == QLatin1String(m));
    PageControlGENERATORE->setCurrentWidget(pagine_.value(p.pagina));
    LabelTITOLO->setText(p.titolo);
    // a biomass generator has no efficiency for hot water: the button takes its place
    righe[QStringLiteral("ACSETAGN")].mostra(p.metodo != QLatin1String("METODO_BM"));
    GroupBoxSERVIZI->show();
    LabelTITOLO->show();
    PageControlGENERATORE->show();
}

// Asks for visibility relative to the form, so the answer is right even while the dialog itself
// isn't on screen. An empty string means the pages are hidden.
QString TTabellaGeneratoriForm::PaginaCorrente() const
{
    QWidget *w = PageControlGENERATORE->currentWidget();
    return PageControlGENERATORE->isVisibleTo(this) && w ? w->objectName() : QString();
}

QString TTabellaGeneratoriForm::Titolo() const { return LabelTITOLO->isVisibleTo(this) ? LabelTITOLO->text() : QString(); }

// An id of 0 or less means no row was added, so the focus stays where it was. The refresh at the
// end is explicit because the tree's hooks may have kept the scroll handler off while the row was
// made.
void TTabellaGeneratoriForm::ItemNUOVOGENERATOREClick()
{
    const qint64 id = NuovoGeneratoreArchivio(*albero_);
    if (id > 0)
        cxDBTreeListGENERATORI->focusKey(id);
    DBISAMTableGENERATORIAfterScroll();
}

void TTabellaGeneratoriForm::ItemNUOVACATEGORIAClick()
{
    const qint64 id = albero_->NuovaCategoria();
    if (id > 0)
        cxDBTreeListGENERATORI->focusKey(id);
    DBISAMTableGENERATORIAfterScroll();
}

// After a deletion the current row is another one, or none, and the scroll handler brings the
// detail up to date for both cases.
void TTabellaGeneratoriForm::ItemELIMINAClick()
{
    EliminaVoceArchivioGeneratori(*albero_);
    DBISAMTableGENERATORIAfterScroll();
}

void TTabellaGeneratoriForm::ItemDUPLICAClick()
{
    const qint64 id = albero_->Duplica();
    if (id > 0)
        cxDBTreeListGENERATORI->focusKey(id);
    DBISAMTableGENERATORIAfterScroll();
}

// The move changes the order of rows, which can leave the table on a different one. Going back by
// IDUNICO keeps the moved generator current, so the detail already on screen is still the right
// one and isn't redrawn.
void TTabellaGeneratoriForm::SpostaClick(bool su)
{
    if (!DBISAMTableGENERATORI.active() || DBISAMTableGENERATORI.isEmpty())
        return;
    SenzaScorrimento([this, su] {
        const qint64 id = DBISAMTableGENERATORI.field(kIdUnicoGen).asInteger();
        SpostaRecordPerOrdine(DBISAMTableGENERATORI, su, true);
        DBISAMTableGENERATORI.locate(kIdUnicoGen, id);
    });
}

// Opens the calculation that fits the kind and its method. The entry in use is committed and the
// row posted first, so the calculation starts from what the user sees. Method 2, the declared
// value, opens nothing.
void TTabellaGeneratoriForm::ButtonCALCOLAETAGNClick()
{
    db::Table &g = DBISAMTableGENERATORI;
    if (!g.active() || g.isEmpty() || g.field(QStringLiteral("TIPO")).asInteger() <= 0)
        return;
    ui::commitFocusedControl();
    PostaSeInModifica(g);
    // Stays negative unless a method 1 calculation gives a result, so closing the others leaves
    // ETAGN untouched here.
    double rendimento = -1;
    SenzaScorrimento([&] {
        if (g.field(kTipoGen).asString() == QLatin1String("GENERATORE A BIOMASSA")) {
            // For biomass, method 1 has a dialog of its own, while method 3 uses the general one
            // with argument 2, the same as method 3 of the other boilers.
            const int metodo = int(g.field(QStringLiteral("METODO_BM")).asInteger());
            if (metodo == 1)
                rendimento = ApriCalcolaEtaGNBiomasse(g);
            else if (metodo == 3)
                ApriCalcolaEtaGN(g, 2);
        } else {
            // Method 1 passes 1; methods 3 and 4 pass 2 and 3, since the declared value takes
            // number 2 in the list of methods but has no calculation. Only method 1 has its
            // returned value written below.
            const int metodo = int(g.field(QStringLiteral("METODO_ETAGN")).asInteger());
            if (metodo == 1)
                rendimento = ApriCalcolaEtaGN(g, 1);
            else if (metodo == 3 || metodo == 4)
                ApriCalcolaEtaGN(g, metodo - 1);
        }
    });
    if (rendimento > 0) {
        // The calculation works in percent and the field holds a fraction: 92.5 is stored as
        // 0.925. The write happens after SenzaScorrimento has ended, with the event handlers
        // active again.
        g.edit();
        g.field(QStringLiteral("ETAGN")).setDouble(rendimento / 100);
        g.post();
    }
}

// Posts the row before testing it, so PrestazioniPdcApribili judges the values just typed. When it
// refuses, no dialog opens.
void TTabellaGeneratoriForm::ButtonCALCOLAPDCClick()
{
    db::Table &g = DBISAMTableGENERATORI;
    if (!g.active() || g.isEmpty() || g.field(QStringLiteral("TIPO")).asInteger() <= 0)
        return;
    ui::commitFocusedControl();
    PostaSeInModifica(g);
    if (!PrestazioniPdcApribili(g))
        return;
    // The calculation receives the performance tables opened in FormShow, so it works on the same
    // open tables as this dialog.
    SenzaScorrimento([this, &g] {
        ApriCalcolaEtaGNPdC(g, &DBISAMTablePDCPOTENZETERMICHE, &DBISAMTablePDCCOP, true, &DBISAMTablePDCPROSPETTO2728,
                            &DBISAMTablePDCPOTENZERESIDUE, &DBISAMTablePDCPOTENZEAUX, this);
    });
}

// Needs a current unit, because the curve belongs to a unit and not to the generator. The
// confirmation comes before any change, as the points already there are replaced.
void TTabellaGeneratoriForm::CaricaCurveStandardClick()
{
    db::Table &u = DBISAMTableCOGENERATORI;
    if (lSolaLettura || !u.active() || u.isEmpty())
        return;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Inserire per questa unità la curva prestazionale standard da UNI 11300-4 "
                                                "Appendice I?\n\nNB: i dati della curva attualmente caricati saranno "
                                                "sovrascritti"),
                                 QStringLiteral("CANCEL")))
        return;
    // The motor kind is read from the generator, while the id is the unit's: all units of a
    // generator get the curve of the same kind of motor.
    CaricaCurveStandardCogeneratore(DBISAMTableCOGENCURVE, int(DBISAMTableGENERATORI.field(QStringLiteral("CG_TIPOMOTORE")).asInteger()),
                                    u.field(kIdUnicoGen).asInteger());
}

// The master link limits the curve table to the selected unit, so the curves of the other units
// aren't touched.
void TTabellaGeneratoriForm::SvuotaCurvaClick()
{
    db::Table &c = DBISAMTableCOGENCURVE;
    if (lSolaLettura || !c.active() || c.isEmpty())
        return;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare tutti i record che formano la curva prestazionale di questa unità?"),
                                 QStringLiteral("CANCEL")))
        return;
    // Starts from the first point, so the emptying doesn't depend on the row the user had selected
    // in the grid.
    c.first();
    SvuotaCurvaCogeneratore(c);
}

// Copies the current generator into the row of the guided composition and closes. The checks are
// repeated here because a category or an empty table has nothing to copy.
void TTabellaGeneratoriForm::ButtonSELEZIONACOMPOSIZIONEClick()
{
    ui::commitFocusedControl();
    db::Table &g = DBISAMTableGENERATORI;
    if (!fComposizione || !g.active() || g.isEmpty() || g.field(QStringLiteral("TIPO")).asInteger() <= 0)
        return;
    PostaSeInModifica(g);
    SenzaScorrimento([this, &g] {
        CopiaGeneratoreInComposizione(g, *fComposizione);
        // Set only after the copy has returned: if the copy throws, the caller is still told that
        // nothing was copied.
        lCopiato = true;
    });
    PostaTabelleAperte(Proprietario, true);
    accept();
}

// The same steps for a project, with a confirmation before an existing generator is replaced. The
// row is posted first, so the copy takes the values just typed.
void TTabellaGeneratoriForm::ButtonSELEZIONAClick()
{
    ui::commitFocusedControl();
    db::Table &g = DBISAMTableGENERATORI;
    if (!fPraticaForm || !g.active() || g.isEmpty() || g.field(QStringLiteral("TIPO")).asInteger() <= 0)
        return;
    PostaSeInModifica(g);
    // A refusal skips the copy but not the rest: the dialog still closes with accept() and
    // lCopiato stays false.
    if (ConfermaSostituzioneGeneratore(*fPraticaForm, lNuovoGeneratore))
        SenzaScorrimento([this, &g] {
            CopiaGeneratoreInPratica(*fPraticaForm, g, AgganciaEventiPratica);
            lCopiato = true;
        });
    PostaTabelleAperte(Proprietario, true);
    accept();
}

// The result is lCopiato and not the outcome of exec, because the dialog can be accepted without
// anything having been copied.
bool ApriTabellaGeneratori(Pratica *pratica, bool nuovoGeneratore, std::function<void(bool)> agganciaEventi,
                           QWidget *parent)
{
    TTabellaGeneratoriForm f(parent);
    f.fPraticaForm = pratica;
    f.lNuovoGeneratore = nuovoGeneratore;
    f.AgganciaEventiPratica = std::move(agganciaEventi);
    f.exec();
    return f.lCopiato;
}

// The table is passed by address and used until exec returns, so it must stay alive and open for
// that time. With fComposizione set, the composition's select button is the one shown.
bool ApriTabellaGeneratoriComposizione(db::Table &generatore, QWidget *parent)
{
    TTabellaGeneratoriForm f(parent);
    f.fComposizione = &generatore;
    f.exec();
    return f.lCopiato;
}
