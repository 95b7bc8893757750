/*
 * Shows the seven-page wizard that gathers the data of a new certificate and hands them to a
 * callback. The pages hold no values of their own: their editors and grids are bound through data
 * sources to the working tables in `dati`, so one row seen on two pages is the same row. Change
 * handlers on those tables, with the signals of the sources, enable, fill or hide the widgets.
 * Next and Back go through Pulsante, which asks `dati` for the target page or the message that
 * stops the move, and MostraPagina then brings the page up to date. Finish posts the rows and runs
 * the callback while the tables still exist.
 */
#include "shell/guided_composition/composizione_guidata_form.h"

#include "archives/generators/ui/calcola_eta_gn_biomasse_form.h"
#include "archives/generators/ui/calcola_eta_gn_form.h"
#include "archives/generators/ui/calcola_eta_gn_pdc_form.h"
#include "archives/generators/ui/scegli_coeff_correttivi_rfc_form.h"
#include "archives/generators/ui/tabella_generatori_form.h"
#include "common/numbers.h"
#include "archives/generators/biomasse.h"
#include "calc/routines/generation/ausiliari_bruciatore.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_spin_edit.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/field_link.h"
#include "platform/ui/wizard_frame.h"
#include "shell/dialogs/righe_dialogo.h"
#include "archives/generators/voci_codificate.h"
#include "shell/project_window/pages/valori_pulsanti.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// " Tipo di zona " in the grid of the zones not served
constexpr int kColonnaTipoZona = 2;

// Title and description per page, read by index in the constructor: row i belongs to page i of
// PaginaComposizione. A page inserted in the enum needs its row here at the same position, or the
// later titles slip by one. The title of the generator page is a starting text, replaced by
// TitoloGeneratore() whenever MostraPagina shows that page.
const char *const kTitoli[][2] = {
    {"Dati generali del sistema Edificio-Impianto",
     "In questa sezione dovranno essere specificati i dati  principali relativi all'edificio e la struttura generale "
     "dell'impianto. In particolare, si dovranno indicare come numero di zone termiche riscaldate il numero di unità "
     "immobiliari servite dall'impianto."},
    {"Edificio",
     "In questa sezione dovrà essere specificata la classificazione (destinazione d'uso) per ciascuna zona termica "
     "servita dall'impianto e definite le caratteristiche per le altre zone termiche sulla base del relativo prospetto "
     "della UNI/TS:11300-1"},
    {"Emissione e Regolazione",
     "In questa sezione dovranno essere specificate, per ciascuna zona termica servita dall'impianto, le "
     "caratteristiche dei sottosistemi di emissione e di regolazione sulla base dei prospetti e delle indicazioni di "
     "cui alla UNI/TS:11300-2."},
    {"Distribuzione",
     "In questa sezione dovranno essere specificate, per ciascun servizio (riscaldamento ed acqua calda sanitaria), "
     "le caratteristiche del sottosistema di distribuzione sulla base dei prospetti e delle indicazioni di cui alla "
     "UNI/TS:11300-2."},
    {"Generatore",
     "In questa sezione dovranno essere specificati, per il generatore sopra indicato, la tipologia, i servizi cui è "
     "dedicato ed i relativi dati tecnici. Tramite il pulsante \"Preleva da archivio\" sarà possibile utilizzare i "
     "generatori presenti negli archivi di sistema."},
    {"Raffrescamento",
     "In questa sezione dovranno essere specificate, per il servizio di raffrescamento, le caratteristiche dei "
     "sottosistemi di emissione, regolazione, distribuzione e generazione sulla base dei prospetti e delle "
     "indicazioni di cui alla UNI/TS:11300-3."},
    {"Riepilogo",
     "Verrà ora creata una pratica sulla base dei dati forniti. Sarà necessario indicare, per ciascuna zona servita "
     "dal generatore, gli elementi disperdenti (solai, pareti, infissi e ponti termici) e completare le schede "
     "relative ad eventuali impianti solari termici e/o fotovoltaici."},
};

// Pairs of the code held by CATEGORIAZONA and the text shown for it. The code has no dot after the
// E ("E1 (1)") while its text has one ("E.1 (1) ..."), so the two must not be mixed when
// comparing. The grids turn codes into texts through this list and the combo box offers the same
// pairs, which keeps the two in step.
const QList<QPair<QString, QString>> &Categorie()
{
    // Built once, on the first call; the reference handed out stays valid until the program ends.
    static const QList<QPair<QString, QString>> c{
        {"E1 (1)", "E.1 (1) Abitazioni adibite a residenza con carattere continuativo"},
        {"E1 (2)", "E.1 (2) Abitazioni adibite a residenza con occupazione saltuaria"},
        {"E1 (3)", "E.1 (3) Edifici adibiti ad albergo, pensione ed attività similari"},
        {"E1 (A)", "E.1 (A) Edifici adibiti a collegi, conventi, case di pena e caserme"},
        {"E2", "E.2 Edifici adibiti a uffici e assimilabili"},
        {"E3", "E.3 Edifici adibiti a ospedali, cliniche o case di cura e assimilabili"},
        {"E4 (1)", "E.4 (1) Edifici adibiti a cinema e teatri, sale di riunione per congressi"},
        {"E4 (2)", "E.4 (2) Edifici adibiti a mostre, musei e biblioteche, luoghi di culto"},
        {"E4 (3)", "E.4 (3) Edifici adibiti a bar, ristoranti, sale da ballo"},
        {"E5", "E.5 Edifici adibiti ad attività commerciali e assimilabili"},
        {"E6 (1)", "E.6 (1) Edifici adibiti a piscine, saune e assimilabili"},
        {"E6 (2)", "E.6 (2) Edifici adibiti a palestre e assimilabili"},
        {"E6 (3)", "E.6 (3) Edifici adibiti a servizi di supporto alle attività sportive"},
        {"E7", "E.7 Edifici adibiti ad attività scolastiche a tutti i livelli e assimilabili"},
        {"E8", "E.8 Edifici adibiti ad attività industriali ed artigianali e assimilabili"},
    };
    return c;
}

// Pairs for FATTOREBTRX, the kind of a zone that is not conditioned. The numbers are strings,
// because TestoDi compares them as text: "1" finds its line, whereas "01" would not.
const QList<QPair<QString, QString>> &TipiZona()
{
    static const QList<QPair<QString, QString>> t{
        {"1", "Ambiente con una parete esterna"},
        {"2", "Ambiente senza serramenti esterni e con almeno due pareti esterne"},
        {"3", "Ambiente con serramenti esterni e almeno due pareti esterne"},
        {"4", "Ambiente con tre pareti esterne"},
        {"5", "Piano interrato o seminterrato senza serramenti esterni"},
        {"6", "Piano interrato o seminterrato con serramenti esterni"},
        {"7", "Sottotetto con tasso di ventilazione elevato senza rivestimento con feltro o assito"},
        {"8", "Sottotetto con altro tipo di tetto non isolato"},
        {"9", "Sottotetto isolato"},
        {"10", "Aree interne di circolazione senza muri esterni (ricambio aria < 0,5)"},
        {"11", "Aree interne di circolazione liberamente ventilate (rapporto aperture/volume > 0,005)"},
        {"12", "Solette sospese (solette sopra vespaio)"},
        {"13", "Pavimento o parete controterra"},
    };
    return t;
}

// The text paired with a stored code, found by a linear search with exact comparison. With
// Categorie(), "E2" gives "E.2 Edifici adibiti a uffici e assimilabili".
QString TestoDi(const QList<QPair<QString, QString>> &lista, const QString &valore)
{
    for (const auto &[v, t] : lista)
        if (v == valore)
            return t;
    // A code not in the list is shown as it is, so a cell with an unexpected value stays readable
    // instead of going blank; an empty value gives an empty text.
    return valore;
}

// Replaces the items of a combo box, so it can be called again on a filled one. The values travel
// as QVariant and keep their own type, which lets one helper serve string, integer and
// floating-point fields.
void Riempi(ui::DbComboBox *c, const QList<QPair<QVariant, QString>> &righe)
{
    c->clearItems();
    for (const auto &[v, t] : righe)
        c->addItem(v, t);
}

// Builds the (value, text) rows for Riempi from a literal list. T decides the type inside the
// QVariant: Righe<int> gives integers, Righe<double> doubles, and Righe<const char *> strings,
// since QVariant turns a C string into a QString. Choose T to suit the bound field.
template <typename T>
QList<QPair<QVariant, QString>> Righe(std::initializer_list<std::pair<T, const char *>> righe)
{
    QList<QPair<QVariant, QString>> r;
    // The texts are narrow literals with accents and signs such as "4 Piani o più" or "°C"; read
    // as Latin-1 they would come out garbled, hence fromUtf8.
    for (const auto &[v, t] : righe)
        r.append({QVariant(v), QString::fromUtf8(t)});
    return r;
}

// Makes a grid on a data source with its columns in the order given; that order fixes the column
// numbers a cell style sees. The grid has no parent yet: the caller must add it to a layout, which
// makes the enclosing widget its owner.
ui::DbGrid *Griglia(ui::DataSource *ds, std::initializer_list<ui::Column> colonne)
{
    auto *g = new ui::DbGrid;
    g->setSource(ds);
    for (const ui::Column &c : colonne)
        g->addColumn(c);
    return g;
}

// Shorthand for a column bound to a field. It is editable unless the last argument says otherwise;
// what the helper does not cover, such as `text` or `checkBox`, is set by the caller on the
// returned copy before the column goes into Griglia.
ui::Column Colonna(const char *campo, const char *titolo, int larghezza, bool modificabile = true)
{
    ui::Column c;
    c.field = QLatin1String(campo);
    c.caption = QString::fromUtf8(titolo);
    c.width = larghezza;
    c.editable = modificabile;
    return c;
}

} // namespace

// The order matters: first the data sources, because the pages bind to them while being built;
// then the pages; then the handlers and the first Regola... calls, which work on widgets the pages
// have made.
TComposizioneGuidataAPEForm::TComposizioneGuidataAPEForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Composizione guidata Attestato di Prestazione Energetica"));
    dsDATI = new ui::DataSource(&dati.DATICOMPOSIZIONE, this);
    dsZONE = new ui::DataSource(&dati.ZONECOMPOSIZIONE, this);
    dsZONENNRSC = new ui::DataSource(&dati.ZONENNRSCCOMPOSIZIONE, this);
    dsGENERATORE = new ui::DataSource(&dati.GENERATORECOMPOSIZIONE, this);
    // The two archive tables may be closed when the archives lack them. Their source then gets no
    // table, and the pages test active() again before setting a lookup, so the combo boxes still
    // work as plain fields without a list.
    dsCOMUNI = new ui::DataSource(dati.DATICOMUNI.active() ? &dati.DATICOMUNI : nullptr, this);
    dsCOMBUSTIBILI = new ui::DataSource(dati.COMBUSTIBILI.active() ? &dati.COMBUSTIBILI : nullptr, this);
    // The BCD fields of these three tables take their displayed text from TestoNumeroCampo. They
    // are found by type in the field definitions, so a BCD column added to one of the tables is
    // covered without a line here.
    for (db::Table *t : {&dati.DATICOMPOSIZIONE, &dati.ZONECOMPOSIZIONE, &dati.GENERATORECOMPOSIZIONE})
        for (const db::FieldDef &d : t->fieldDefs())
            if (d.type == db::FieldType::BCD)
                t->setOnGetText(d.name, TestoNumeroCampo);

    auto *v = new QVBoxLayout(this);
    mago = new ui::WizardFrame(this);
    v->addWidget(mago);
    // The position in this array becomes the page number, so it must follow PaginaComposizione. A
    // braced list is evaluated from left to right, so the summary page is built last; code of
    // earlier pages that refers to its grids has to test the pointer when it runs, not while the
    // page is being built.
    QWidget *const pagine[] = {PaginaDatiGenerali(), PaginaEdificio(),       PaginaEmissione(), PaginaDistribuzione(),
                               PaginaGeneratore(),   PaginaRaffrescamento(), PaginaRiepilogo()};
    // The bound 7 ties together three lists: this array, kTitoli and the enum, whose last value
    // kPaginaRiepilogo is 6. A new page means changing all of them.
    for (int i = 0; i < 7; ++i)
        mago->addPage(pagine[i], QString::fromUtf8(kTitoli[i][0]), QString::fromUtf8(kTitoli[i][1]));
    // Pulsante sees the button first and may claim it through its bool argument. Closing the
    // dialog is left to the frame's own rejected and accepted signals, connected below.
    connect(mago, &ui::WizardFrame::buttonClicked, this, &TComposizioneGuidataAPEForm::Pulsante);
    connect(mago, &ui::WizardFrame::rejected, this, &QDialog::reject);
    connect(mago, &ui::WizardFrame::accepted, this, &QDialog::accept);

    db::Table &d = dati.DATICOMPOSIZIONE;
    d.setOnChange(QStringLiteral("COMUNE"), [this](db::Field) {
        dati.DATICOMPOSIZIONE.clearOnChange(QStringLiteral("COMUNE"));
        dati.CambiaComune();
        dati.DATICOMPOSIZIONE.setOnChange(QStringLiteral("COMUNE"), [this](db::Field) { dati.CambiaComune(); });
    });
    // A new plant type brings other distribution and insulation lists and may switch off the pump
    // data, so the distribution page is adjusted at once.
    d.setOnChange(QStringLiteral("ETAD_TIPOIMPIANTO"), [this](db::Field) { RegolaTipoImpianto(); });
    // The energy carrier decides whether the cooling machine burns a fuel, and with it whether the
    // fuel list and "Fiamma diretta" can be used.
    d.setOnChange(QStringLiteral("VETTOREENERGETICO_RFC"), [this](db::Field) { RegolaRaffrescamento(); });
    // These three fields settle which generator sub-page and which of its sections are seen. The
    // archive button takes the same three handlers off and puts them back, so a field added here
    // belongs in its list too.
    for (const char *campo : {"TIPOGENERATORE", "SERVIZIO_RSC", "SERVIZIO_ACS"})
        dati.GENERATORECOMPOSIZIONE.setOnChange(QLatin1String(campo), [this](db::Field) { AggiornaPaginaGeneratore(); });
    // The handlers run on a change only, and the general-data row already has its defaults by now.
    // These two calls bring the widgets into line with those defaults; without them the
    // distribution and insulation lists would stay empty until the plant type was changed.
    RegolaTipoImpianto();
    RegolaRaffrescamento();
    AttaccaGestoriEditor(this);
    resize(820, 640);
}

// The data sources are children of the dialog, so Qt deletes them in the base-class destructor,
// after the member `dati` and its tables are gone. Taking the table away from each source here
// keeps it from pointing at a destroyed table in between.
TComposizioneGuidataAPEForm::~TComposizioneGuidataAPEForm()
{
    db::restoreOnExit([&] {
        for (ui::DataSource *s : {dsDATI, dsZONE, dsZONENNRSC, dsGENERATORE, dsCOMUNI, dsCOMBUSTIBILI})
            s->setTable(nullptr);
    });
}

// First page: building and plant data, bound to the single row of DATICOMPOSIZIONE. The zone and
// generator counts entered here steer the later pages.
QWidget *TComposizioneGuidataAPEForm::PaginaDatiGenerali()
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    auto *edificio = new QGroupBox(QStringLiteral(" Edificio"));
    auto *f = new QFormLayout(edificio);
    auto *comune = new ui::DbComboBox;
    comune->setObjectName(QStringLiteral("COMUNE"));
    comune->bind(dsDATI, QStringLiteral("COMUNE"));
    // Editable so that a municipality can be typed as well as picked; when the archive is closed
    // there is no list and typing is the way left.
    comune->setEditable(true);
    if (dati.DATICOMUNI.active())
        comune->setLookup(dsCOMUNI, QStringLiteral("COMUNE"), QStringLiteral("COMUNE"));
    auto *sigla = new ui::DbLineEdit;
    sigla->setObjectName(QStringLiteral("SIGLA"));
    sigla->bind(dsDATI, QStringLiteral("SIGLA"));
    // typed where the municipality's name is that of several provinces
    sigla->setFixedWidth(40);
    auto *riga = new QHBoxLayout;
    riga->addWidget(comune, 1);
    riga->addWidget(sigla);
    f->addRow(QStringLiteral(" Comune di riferimento:"), riga);
    dialogo::numero(f, dsDATI, "SUPERFICIEINVOLUCRO", " Superficie involucro edilizio: ", "m²");
    f->addRow(new QLabel(QStringLiteral("(S) Superficie che delimita verso l'esterno (ovvero verso zone non dotate di "
                                        "impianto di riscaldamento) ")));
    dialogo::numero(f, dsDATI, "VOLUMELORDO", " Volume lordo:  ", "m³");
    f->addRow(new QLabel(QStringLiteral("(V) Volume lordo riscaldato")));
    // Makes a spin box for a whole number from 0 to 100 on the general-data row. The field name
    // serves as object name too, and the layout is a parameter because the building and plant
    // groups both use the helper.
    const auto spin = [&](QFormLayout *l, const char *campo, const char *didascalia) {
        auto *s = new ui::DbSpinEdit;
        s->setObjectName(QLatin1String(campo));
        s->setRange(0, 100);
        s->bind(dsDATI, QLatin1String(campo));
        l->addRow(QString::fromUtf8(didascalia), s);
        return s;
    };
    spin(f, "NUMZONE", " Numero delle zone termiche dell'edificio servite dall'impianto: ");
    spin(f, "NUMZONENNRSC", " Numero delle zone termiche non riscaldate o non servite dall'impianto:");
    f->addRow(new QLabel(QStringLiteral("(es. vano scale, sottotetti, cantine ecc.)")));
    v->addWidget(edificio);
    auto *impianto = new QGroupBox(QStringLiteral(" Impianto"));
    auto *fi = new QFormLayout(impianto);
    // Kept in a variable, like the two check boxes below, because the handler at the end of the
    // page has to enable and disable it.
    ui::DbSpinEdit *generatori = spin(fi, "NUMGENERATORI", " Numero di generatori a servizio dell'impianto: ");
    dialogo::spunta(fi, dsDATI, "IMPIANTORSCASSENTE", "Edificio non dotato di impianto per la climatizzazione invernale");
    ui::DbCheckBox *st = dialogo::spunta(fi, dsDATI, "IMPIANTOST", "Impianto Solare termico");
    dialogo::spunta(fi, dsDATI, "IMPIANTORFC", "Impianto per la climatizzazione estiva");
    ui::DbCheckBox *fv = dialogo::spunta(fi, dsDATI, "IMPIANTOFV", "Impianto Fotovoltaico");
    v->addWidget(impianto);
    v->addStretch(1);
    // Without winter heating the number of generators, solar thermal and photovoltaic inputs are
    // switched off; the summer-cooling box is not among them and stays usable. The state comes
    // from the field handed to the handler, so clearing the flag enables the three again.
    dati.DATICOMPOSIZIONE.setOnChange(QStringLiteral("IMPIANTORSCASSENTE"), [this, generatori, st, fv](db::Field campo) {
        const bool assente = campo.asBool();
        for (QWidget *w : {static_cast<QWidget *>(generatori), static_cast<QWidget *>(st), static_cast<QWidget *>(fv)})
            w->setEnabled(!assente);
        // The summary grid is made by the last page, after this handler has been set. Here the
        // grid itself is hidden, while MostraPagina hides the group box around it from the same
        // flag.
        if (RiepilogoGeneratori)
            RiepilogoGeneratori->setVisible(!assente);
    });
    return p;
}

// Second page: the two zone lists, each with a menu to append or delete rows and a combo box below
// the grid. A combo box edits the row its grid stands on, since both share one data source.
QWidget *TComposizioneGuidataAPEForm::PaginaEdificio()
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    ui::Column categoria = Colonna("CATEGORIAZONA", " Classificazione (D.P.R. 412/1993): ", 420);
    // The field keeps the short code; this hook changes only what the cell displays. With "E7"
    // stored, the cell reads "E.7 Edifici adibiti ad attività scolastiche...".
    categoria.text = [](const QVariant &valore, int) { return TestoDi(Categorie(), valore.toString()); };
    auto *zone = new QGroupBox(QStringLiteral(" Zone termiche dell'edificio servite dall'impianto"));
    auto *vz = new QVBoxLayout(zone);
    categoria.editable = false;  // chosen from the list below the grid
    ui::DbGrid *griglia = Griglia(dsZONE, {Colonna("DESCRIZIONEBREVE", "Descrizione", 220), categoria});
    griglia->setObjectName(QStringLiteral("cxGridZONE"));
    RotellaGrigliaDB(griglia);
    vz->addWidget(griglia);
    // One menu for both grids: the flag picks the wording, the table and the argument given to
    // AppendiZona or EliminaZona. These also keep the zone count of the general data in step with
    // the rows, so rows must not be added or removed on the table directly.
    const auto menu = [this](ui::DbGrid *g, bool nonServita) {
        auto *m = new ui::PopupMenu(g);
        m->addItem(nonServita ? QStringLiteral("Appendi nuova Zona NON servita") : QStringLiteral("Appendi nuova Zona"),
                   [this, nonServita] { dati.AppendiZona(nonServita); });
        m->addItem(nonServita ? QStringLiteral("Elimina Zona NON servita") : QStringLiteral("Elimina Zona"), [this, nonServita] {
            db::Table &z = nonServita ? dati.ZONENNRSCCOMPOSIZIONE : dati.ZONECOMPOSIZIONE;
            // With no rows there is no current zone to name in the question or to delete.
            if (z.isEmpty())
                return;
            // The question names the current row by its description, so the user can tell which
            // zone is about to go before confirming.
            const QString domanda = (nonServita ? QStringLiteral("Eliminare la Zona NON servita [") : QStringLiteral("Eliminare la Zona ["))
                                    + z.field(QStringLiteral("DESCRIZIONEBREVE")).asString() + QLatin1Char(']');
            if (ChiediConfermaOkAnnulla(domanda, QStringLiteral("CANCEL")))
                dati.EliminaZona(nonServita);
        });
        m->attachTo(g);
    };
    menu(griglia, false);
    auto *fz = new QFormLayout;
    ui::DbComboBox *sceltaCategoria = dialogo::scelta(fz, dsZONE, "CATEGORIAZONA", " Classificazione (D.P.R. 412/1993): ", 420);
    for (const auto &[valore, testo] : Categorie())
        sceltaCategoria->addItem(valore, testo);
    vz->addLayout(fz);
    v->addWidget(zone, 1);
    auto *altre = new QGroupBox(QStringLiteral(" Zone termiche non riscaldate o non servite dall'impianto"));
    auto *va = new QVBoxLayout(altre);
    ui::Column nonClimatizzata = Colonna("ZONANONRISCALDATA", "Zona non climatizzata", 140);
    nonClimatizzata.checkBox = true;
    ui::Column tipo = Colonna("FATTOREBTRX", " Tipo di zona ", 420, false);
    // The row keeps its FATTOREBTRX even when the zone is not marked as not conditioned; the cell
    // just shows nothing for it. Ticking the box again brings the stored kind back into view.
    tipo.text = [this](const QVariant &valore, int riga) {
        return TipoZonaApplicabile(riga) ? TestoDi(TipiZona(), valore.toString()) : QString();
    };
    // Columns count from 0, so the third one, the kind of zone, is number 2, the value of
    // kColonnaTipoZona. If a column is put before it, the constant must change as well, or the
    // read-only colour lands on the wrong cells.
    GrigliaNonServite = Griglia(dsZONENNRSC, {Colonna("DESCRIZIONEBREVE", "Descrizione", 220), nonClimatizzata, tipo});
    GrigliaNonServite->setObjectName(QStringLiteral("cxGridZONENNRSC"));
    // the kind of a zone that is not "non climatizzata" does not apply: its empty cell is drawn read only
    GrigliaNonServite->gridModel()->setCellStyle([this](int riga, int colonna, ui::CellStyle &stile) {
        if (colonna == kColonnaTipoZona && !TipoZonaApplicabile(riga))
            stile.background = ColoreSolaLettura();
    });
    va->addWidget(GrigliaNonServite);
    menu(GrigliaNonServite, true);
    RotellaGrigliaDB(GrigliaNonServite);
    auto *fa = new QFormLayout;
    ui::DbComboBox *sceltaTipo = dialogo::scelta(fa, dsZONENNRSC, "FATTOREBTRX", " Tipo di zona ", 420);
    for (const auto &[valore, testo] : TipiZona())
        sceltaTipo->addItem(valore, testo);
    va->addLayout(fa);
    // the kind of zone only for a zone not conditioned
    const auto abilita = [this, sceltaTipo] {
        // The combo box works on the current row, so the test is made on that row, and isEmpty()
        // comes first because an empty table has no row to read the flag from.
        db::Table &t = dati.ZONENNRSCCOMPOSIZIONE;
        sceltaTipo->setEnabled(!t.isEmpty() && t.field(QStringLiteral("ZONANONRISCALDATA")).asBool());
    };
    // Both signals are needed: recordChanged covers a move to another zone, fieldChanged the
    // ticking of "Zona non climatizzata" on the zone already selected.
    connect(dsZONENNRSC, &ui::DataSource::recordChanged, this, abilita);
    connect(dsZONENNRSC, &ui::DataSource::fieldChanged, this, abilita);
    altre->setObjectName(QStringLiteral("GroupBoxNONSERVITE"));
    v->addWidget(altre, 1);
    return p;
}

// Third page: a read-only grid of the served zones on top, serving as selector, and below it the
// emission and regulation data of the zone selected. The lower controls are bound to the same
// source and so change content with the grid's row.
QWidget *TComposizioneGuidataAPEForm::PaginaEmissione()
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    ui::Column categoria = Colonna("CATEGORIAZONA", " Classificazione (D.P.R. 412/1993): ", 420, false);
    categoria.text = [](const QVariant &valore, int) { return TestoDi(Categorie(), valore.toString()); };
    // the wheel moves from zone to zone under the detail panel
    ui::DbGrid *zone = Griglia(dsZONE, {Colonna("DESCRIZIONEBREVE", "Descrizione", 220, false), categoria});
    zone->setObjectName(QStringLiteral("cxGridZONEEMISSIONE"));
    RotellaGrigliaDB(zone);
    v->addWidget(zone, 1);
    LabelDettaglioZona = new QLabel;
    v->addWidget(LabelDettaglioZona);
    auto *emissione = new QGroupBox(QStringLiteral("      Rendimento di emissione "));
    auto *f = new QFormLayout(emissione);
    ui::DbComboBox *terminale = dialogo::scelta(f, dsZONE, "TIPOEMISSIONE", " Terminale di erogazione: ", 380);
    // An entry with value "0" and an empty text is put before the emitters, so the choice can be
    // left or made blank. The rule below reads it as 0, a number in neither of its two sets, and
    // switches off both the auxiliaries and the correction.
    Riempi(terminale, Righe<QVariant>({{QStringLiteral("0"), ""}}) + Righe(kTerminaliEmissione));
    auto *correzione = new QPushButton(QStringLiteral("..."));
    correzione->setObjectName(QStringLiteral("ButtonFATTCORREMISSIONE"));
    // Read only because the factor is not typed: it is worked out from the flow temperature asked
    // for by the "..." button.
    dialogo::numero(f, dsZONE, "FATTCORREMISSIONE", " Fattore correttivo:", "", correzione)->setReadOnly(true);
    dialogo::numero(f, dsZONE, "ALTEZZALOCALI", " Altezza dei locali", "m");
    auto *prospetto36 = new QPushButton(QStringLiteral("Valori da UNI/TS 11300-2:2014 - Prospetto 36"));
    prospetto36->setObjectName(QStringLiteral("ButtonPROSPETTO36"));
    ui::DbLineEdit *ausiliari =
        dialogo::numero(f, dsZONE, "ENERGIAEMISSIONE", " Potenza elettrica degli ausiliari:", "W", prospetto36);
    ui::DbCheckBox *continui = dialogo::spunta(f, dsZONE, "AUXEMISSIONESEMPREACCESA", "Ausiliari elettrici a funzionamento continuo");
    // the emitter rule: auxiliaries for fan and air emitters, the correction for radiators and wall panels
    const auto regola = [this, correzione, prospetto36, ausiliari, continui] {
        // TIPOEMISSIONE is a string; toInt gives 0 for an empty or non-numeric one, and an empty
        // table counts as 0 too. The two sets below do not overlap: type 2 enables the auxiliaries
        // and not the correction, type 5 the correction and not the auxiliaries, type 3 neither.
        // Disabling a control does not clear the value already stored.
        db::Table &z = dati.ZONECOMPOSIZIONE;
        const int e = z.isEmpty() ? 0 : z.field(QStringLiteral("TIPOEMISSIONE")).asString().toInt();
        const bool aux = e == 1 || e == 2 || e == 12 || e == 13 || e == 14;
        for (QWidget *w : {static_cast<QWidget *>(prospetto36), static_cast<QWidget *>(ausiliari), static_cast<QWidget *>(continui)})
            w->setEnabled(aux);
        correzione->setEnabled(e == 4 || e == 5 || e == 6 || e == 11);
    };
    connect(dsZONE, &ui::DataSource::recordChanged, this, regola);
    connect(dsZONE, &ui::DataSource::fieldChanged, this, regola);
    // The signals report later changes only; this call sets the state the page starts with.
    regola();
    // Asks for the flow temperature, with 55 °C proposed, and stores the factor derived from it.
    // The temperature is not kept, so the next press proposes 55 again whatever was entered
    // before.
    connect(correzione, &QPushButton::clicked, this, [this] {
        QString testo = QStringLiteral("55");
        if (!ChiediTesto(QStringLiteral("Temperatura di mandata"), QStringLiteral("Digitare la temperatura di mandata [°C]:"), testo))
            return;
        // A text that is no number leaves the optional empty; the message then quotes what was
        // typed and the row is not touched.
        const std::optional<double> t = TestoInNumero(testo);
        if (!t) {
            MostraMessaggio(QStringLiteral("Valore non valido: ") + testo);
            return;
        }
        db::Table &z = dati.ZONECOMPOSIZIONE;
        // The row may already be in edit through one of the bound controls; edit() is called only
        // when it is not.
        if (!z.editing())
            z.edit();
        z.field(QStringLiteral("FATTCORREMISSIONE")).setDouble(FattoreCorrettivoEmissione(*t));
        z.post();
    });
    // Fills in the auxiliary power from the table that suits the emitter of the current zone,
    // replacing what was typed.
    connect(prospetto36, &QPushButton::clicked, this, [this] {
        db::Table &z = dati.ZONECOMPOSIZIONE;
        const int e = z.field(QStringLiteral("TIPOEMISSIONE")).asString().toInt();
        const int tipo = ListaProspetto36(e);
        // A list number of 0 means that the emitter has no table: the picker is not opened and the
        // power becomes 0. Otherwise it opens on the present value.
        const double valore = tipo ? ScegliValoreDaTabella(tipo, z.field(QStringLiteral("ENERGIAEMISSIONE")).asDouble()).valore : 0;
        if (!z.editing())
            z.edit();
        z.field(QStringLiteral("ENERGIAEMISSIONE")).setDouble(valore);
        z.post();
    });
    v->addWidget(emissione);
    auto *regolazione = new QGroupBox(QStringLiteral("       Rendimento di regolazione "));
    auto *fr = new QFormLayout(regolazione);
    dialogo::scelta(fr, dsZONE, "SISTEMAREGOLAZIONE", " Sistema di regolazione: ", 320)
        ->setTextItems({"Regolazione manuale", "Solo climatica (con sonda esterna)", "Solo ambiente con regolatore",
                        "Climatica + ambiente con regolatore", "Solo zona con regolatore", "Climatica + zona con regolatore"});
    dialogo::scelta(fr, dsZONE, "TIPOPRODOTTO", " Tipologia di prodotto: ", 320)
        ->setTextItems({"On Off", "PI o PID", "Regolatore modulante (banda passante 0,5 °C)",
                        "Regolatore modulante (banda passante 1 °C)", "Regolatore modulante (banda passante 2 °C)"});
    v->addWidget(regolazione);
    // Keeps the heading of the detail part on the zone selected in the grid, so the user sees
    // whose data the controls below are changing.
    connect(dsZONE, &ui::DataSource::recordChanged, this, [this] {
        LabelDettaglioZona->setText(QStringLiteral(" DETTAGLIO RELATIVO ALLA  ZONA TERMICA ")
                                    + dati.ZONECOMPOSIZIONE.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
    });
    return p;
}

// Fourth page: heating and hot-water distribution on the general-data row. Several controls are
// kept in members because RegolaTipoImpianto fills or enables them according to the plant type.
QWidget *TComposizioneGuidataAPEForm::PaginaDistribuzione()
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    auto *rsc = new QGroupBox(QStringLiteral(" Distribuzione impianto di riscaldamento"));
    auto *f = new QFormLayout(rsc);
    // The entries stand in reading order, not in order of value: 1, 4, 2, 3, 5. The value is what
    // is stored and what ListeTipoImpianto receives, so an entry may be moved in the list but must
    // keep its number.
    Riempi(dialogo::scelta(f, dsDATI, "ETAD_TIPOIMPIANTO", " Tipologia impianto: ", 420),
           Righe<const char *>({{"1", "Prospetto 21.1 - Impianti autonomi in edificio condominiale"},
                                {"4", "Prospetto 21.2 - Impianti autonomi in edificio singolo (1 piano)"},
                                {"2", "Prospetto 22 - Impianti unifamiliari a zone in edificio condominiale"},
                                {"3", "Prospetto 23  - Impianti centralizzati tradizionali a montanti"},
                                {"5", "Impianti a espansione diretta"}}));
    // Left without items here, like the insulation box below. RegolaTipoImpianto fills both, first
    // at the end of the constructor and again when the plant type changes.
    cxDistribuzione = dialogo::scelta(f, dsDATI, "ETAD_TIPODISTRIBUZIONE", " Tipo di distribuzione: ", 420);
    // Put together by hand instead of through dialogo::scelta, because the label has to be kept:
    // its wording changes with the plant type.
    cxIsolamento = new ui::DbComboBox;
    cxIsolamento->setObjectName(QStringLiteral("ETAD_ISOLAMENTO"));
    cxIsolamento->bind(dsDATI, QStringLiteral("ETAD_ISOLAMENTO"));
    LabelIsolamento = new QLabel(QStringLiteral(" Isolamento distribuzione orizzontale: "));
    f->addRow(LabelIsolamento, cxIsolamento);
    cxAltezza = dialogo::scelta(f, dsDATI, "ETAD_ALTEZZA", " Altezza: ");
    Riempi(cxAltezza, Righe<const char *>({{"1", "1 Piano"}, {"2", "2 Piani"}, {"3", "3 Piani"}, {"4", "4 Piani o più"}}));
    auto *sceltaDelta = new QPushButton(QStringLiteral("..."));
    sceltaDelta->setObjectName(QStringLiteral("ButtonDELTAT"));
    DeltaT = dialogo::numero(f, dsDATI, "ETAD_DELTATPROGETTO", " Delta temperatura tubazione-ambiente: ", "°C", sceltaDelta);
    // Opens table 20 on the present value and writes back the result. No post follows, so the row
    // stays in edit, as after typing in a field; Finish runs PostaSeInModifica on this table
    // before the data are used.
    connect(sceltaDelta, &QPushButton::clicked, this, [this] {
        db::Table &d = dati.DATICOMPOSIZIONE;
        if (!d.editing())
            d.edit();
        d.field(QStringLiteral("ETAD_DELTATPROGETTO"))
            .setDouble(ScegliValoreDaTabella(20, d.field(QStringLiteral("ETAD_DELTATPROGETTO")).asDouble()).valore);
    });
    PotenzaPompa = dialogo::numero(f, dsDATI, "ENERGIAPOMPE", " Potenza elettrica pompa di distribuzione:", "W");
    cxVelocitaPompa = dialogo::scelta(f, dsDATI, "VELOCITAPOMPA", " Velocità pompa:");
    // The stored value is the number itself, 1.0 or 0.6, hence Righe<double>: as strings the items
    // would not have the type of a number.
    Riempi(cxVelocitaPompa, Righe<double>({{1.0, "Costante"}, {0.6, "Variabile"}}));
    v->addWidget(rsc);
    auto *acs = new QGroupBox(QStringLiteral(" Distribuzione impianto ACS"));
    auto *fa = new QFormLayout(acs);
    dialogo::spunta(fa, dsDATI, "ACSPRECEDENTE76", "Sistemi installati prima dell'entrata in vigore della L.373/1976");
    dialogo::numero(fa, dsDATI, "ACSENERGIAPOMPE", " Potenza elettrica pompa di distribuzione:", "W");
    v->addWidget(acs);
    v->addStretch(1);
    return p;
}

// Fifth page, shared by all the generators: there is one set of controls, and moving
// GENERATORECOMPOSIZIONE to another row shows another generator. The upper group is common to the
// types; the stacked widget below holds the data of the type chosen.
QWidget *TComposizioneGuidataAPEForm::PaginaGeneratore()
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    auto *comune = new QGroupBox;
    auto *f = new QFormLayout(comune);
    auto *descrizione = new ui::DbLineEdit;
    descrizione->setObjectName(QStringLiteral("DESCRIZIONE"));
    descrizione->bind(dsGENERATORE, QStringLiteral("DESCRIZIONE"));
    f->addRow(QStringLiteral(" Descrizione generatore:"), descrizione);
    // The spelling of these items matters: AggiornaPaginaGeneratore and the buttons of this page
    // compare TIPOGENERATORE with the same upper-case texts. If one is reworded here alone, its
    // generators fall through to the boiler sub-page.
    dialogo::scelta(f, dsGENERATORE, "TIPOGENERATORE", " Tipologia: ", 300)
        ->setTextItems({"BOLLITORE PER A.C.S.", "CALDAIA A COMBUSTIONE STANDARD", "CALDAIA A GAS A CONDENSAZIONE",
                        "CALDAIA A BASSA TEMPERATURA", "CALDAIA ELETTRICA", "GENERATORE A BIOMASSA", "POMPA DI CALORE",
                        "TELERISCALDAMENTO"});
    dialogo::scelta(f, dsGENERATORE, "FLUIDOTERMOVETTORE", " Fluido termovettore:")->setTextItems({"ARIA", "ACQUA"});
    ui::DbComboBox *combustibile = dialogo::scelta(f, dsGENERATORE, "COMBUSTIBILE", " Combustibile:", 300);
    if (dati.COMBUSTIBILI.active())
        combustibile->setLookup(dsCOMBUSTIBILI, QStringLiteral("DESCRIZIONE"), QStringLiteral("DESCRIZIONE"));
    dialogo::spunta(f, dsGENERATORE, "SERVIZIO_RSC", "Servizio RISCALDAMENTO");
    dialogo::spunta(f, dsGENERATORE, "SERVIZIO_ACS", "Servizio A.C.S.");
    auto *archivio = new QPushButton(QStringLiteral("Preleva da archivio"));
    archivio->setObjectName(QStringLiteral("ButtonPRELEVA"));
    f->addRow(archivio);
    // Lets the user take a generator from the archive into the current row. Pending edits are
    // posted before the picker gets the table.
    connect(archivio, &QPushButton::clicked, this, [this] {
        db::Table &g = dati.GENERATORECOMPOSIZIONE;
        PostaSeInModifica(g);
        const QStringList campi{QStringLiteral("TIPOGENERATORE"), QStringLiteral("SERVIZIO_RSC"), QStringLiteral("SERVIZIO_ACS")};
        // The picker may set the type and the two services one after the other. With the handlers
        // off, the page does not jump through half-filled states; it is adjusted once, at the end.
        for (const QString &c : campi)
            g.clearOnChange(c);
        ApriTabellaGeneratoriComposizione(g, this);
        // The same handler the constructor installs. Without this step, later changes of type or
        // service would no longer switch the sub-page.
        for (const QString &c : campi)
            g.setOnChange(c, [this](db::Field) { AggiornaPaginaGeneratore(); });
        // The heat-pump tables are read again after the picker, so that the rows it may have
        // written are seen; a table that is not open is passed over.
        for (db::Table *t : {&dati.PDCPOTENZETERMICHE, &dati.PDCCOP, &dati.PDCPOTENZEAUX, &dati.PDCPOTENZERESIDUE,
                             &dati.PDCPROSPETTO2728})
            if (t->active())
                t->refresh();
        AggiornaPaginaGeneratore();
    });
    v->addWidget(comune);

    // AggiornaPaginaGeneratore selects the sub-pages by number, which is the order of the
    // addWidget calls: 0 boilers, 1 heat pump, 2 district heating, 3 electric boiler. A new
    // sub-page goes at the end, or those numbers must change with it.
    SottoPagineGeneratore = new QStackedWidget;
    // boilers
    auto *caldaie = new QWidget;
    auto *vc = new QVBoxLayout(caldaie);
    // This section and the hot-water one share sub-page 0 and are shown or hidden separately, so
    // both are kept in members.
    SezioneRiscaldamento = new QGroupBox(QStringLiteral(" Riscaldamento"));
    auto *fr = new QFormLayout(SezioneRiscaldamento);
    dialogo::numero(fr, dsGENERATORE, "POTENZANOMINALE", " Potenza termica utile nominale: ", "kW");
    dialogo::numero(fr, dsGENERATORE, "POTENZANOMINALEINT", " Potenza termica utile a carico intermedio: ", "kW");
    auto *calcola = new QPushButton(QStringLiteral("Calcola rendimento di generazione"));
    calcola->setObjectName(QStringLiteral("ButtonCALCOLAETAGN"));
    dialogo::numero(fr, dsGENERATORE, "ETAGN", " Rendimento generazione:", "", calcola);
    dialogo::numero(fr, dsGENERATORE, "ENERGIABRUCIATORE", " Potenza elettrica ausiliari (a carico nominale):", "W");
    dialogo::numero(fr, dsGENERATORE, "ENERGIABRUCIATOREINT", " Potenza elettrica ausiliari (a carico intermedio):", "W");
    dialogo::numero(fr, dsGENERATORE, "ENERGIABRUCIATOREZERO", " Potenza elettrica ausiliari (a carico nullo):", "W");
    auto *b4 = new QPushButton(QStringLiteral("potenza ausiliari da Prospetto B.4"));
    b4->setObjectName(QStringLiteral("ButtonB4"));
    ButtonPotenzaMinima = new QPushButton(QStringLiteral("Potenza minima del generatore"));
    ButtonPotenzaMinima->setObjectName(QStringLiteral("ButtonPOTENZAMINIMA"));
    auto *rigaB4 = new QHBoxLayout;
    rigaB4->addWidget(b4);
    rigaB4->addWidget(ButtonPotenzaMinima);
    rigaB4->addStretch(1);
    fr->addRow(rigaB4);
    // Fills in the auxiliary powers from Prospetto B.4 in one of two ways. A biomass generator
    // goes straight to its own calculation; for the other types the user is asked first, because
    // the values entered would be replaced, and Cancel leaves them alone.
    connect(b4, &QPushButton::clicked, this, [this] {
        db::Table &g = dati.GENERATORECOMPOSIZIONE;
        if (g.field(QStringLiteral("TIPOGENERATORE")).asString() == QLatin1String("GENERATORE A BIOMASSA")) {
            CalcolaAusiliariProspettoB4(g);
            return;
        }
        if (!ChiediConfermaOkAnnulla(QStringLiteral("Inserire i valori di potenza degli ausiliari elettrici come da Prospetto "
                                                    "B4 e formula B.18 della UNI/TS 11300-2?"),
                                     QStringLiteral("CANCEL")))
            return;
        PostaSeInModifica(g);
        CalcolaAusiliariBruciatoreProspettoB4(g);
    });
    // Meant for biomass generators: AggiornaPaginaGeneratore shows the button for that type and
    // hides it for the other boilers.
    connect(ButtonPotenzaMinima, &QPushButton::clicked, this, [this] { ImpostaPotenzaMinimaBiomasse(dati.GENERATORECOMPOSIZIONE); });
    Riempi(dialogo::scelta(fr, dsGENERATORE, "B2_TIPOBRUCIATORE", " Tipo bruciatore:"),
           Righe(kTipiBruciatore));
    vc->addWidget(SezioneRiscaldamento);
    SezioneACS = new QGroupBox(QStringLiteral(" Acqua Calda Sanitaria"));
    auto *fs = new QFormLayout(SezioneACS);
    // The same field POTENZANOMINALE is already edited in the heating section. The separate object
    // name lets AggiornaPaginaGeneratore find this second editor and disable it while the heating
    // one is in use.
    dialogo::numero(fs, dsGENERATORE, "POTENZANOMINALE", " Potenza nominale: ", "kW")->setObjectName(QStringLiteral("POTENZANOMINALEACS"));
    Riempi(dialogo::scelta(fs, dsGENERATORE, "ACSPROSPETTO31INDEX", " Rendimento da Prospetto 35: ", 380),
           Righe(kGeneratoriProspetto31));
    vc->addWidget(SezioneACS);
    vc->addStretch(1);
    SottoPagineGeneratore->addWidget(caldaie);
    // heat pump
    auto *pompa = new QGroupBox(QStringLiteral(" Pompa di calore"));
    auto *fp = new QFormLayout(pompa);
    dialogo::numero(fp, dsGENERATORE, "POTENZANOMINALE", " Potenza nominale utile:", "kW");
    dialogo::numero(fp, dsGENERATORE, "COPPOMPA", " Coefficienti di prestazione (COP/GUE) UNI EN 14511:");
    dialogo::numero(fp, dsGENERATORE, "PDC_PN_AUX_ESTERNI", " Potenza elettrica ausiliari:", "W");
    Riempi(dialogo::scelta(fp, dsGENERATORE, "PDC_FONTESORGFREDDA", " Fonte energetica: "),
           Righe(kFontiPompaCalore));
    Riempi(dialogo::scelta(fp, dsGENERATORE, "PDC_TIPOLOGIAPOMPA", " Tipologia pompa:"),
           Righe(kTipologiePompaCalore));
    dialogo::numero(fp, dsGENERATORE, "PDC_T_FREDDA_OFF", " Temperatura minima di Cut-Off:", "°C");
    dialogo::numero(fp, dsGENERATORE, "PDC_T_CALDA_OFF", " Temperatura massima di Cut-Off:", "°C");
    ui::DbLineEdit *bruciatore = dialogo::numero(fp, dsGENERATORE, "PDC_T_NOMINALE_BRUCIATORE", " Temperatura nominale bruciatore:", "°C");
    ui::DbLineEdit *sorgente = dialogo::numero(fp, dsGENERATORE, "PDC_T_SORGFREDDA", " Temperatura della Sorgente Fredda:", "°C");
    // the burner temperature for absorption pumps only, the cold-source one but for outdoor air
    const auto regolaPompa = [this, bruciatore, sorgente] {
        db::Table &g = dati.GENERATORECOMPOSIZIONE;
        // With no generator row there is nothing to judge by, and both fields stay as they were.
        // Otherwise the two tests are independent: pump type "2" with cold source "2" enables the
        // burner temperature and disables the source temperature.
        if (g.isEmpty())
            return;
        bruciatore->setEnabled(g.field(QStringLiteral("PDC_TIPOLOGIAPOMPA")).asString() == QLatin1String("2"));
        sorgente->setEnabled(g.field(QStringLiteral("PDC_FONTESORGFREDDA")).asString() != QLatin1String("2"));
    };
    connect(dsGENERATORE, &ui::DataSource::recordChanged, this, regolaPompa);
    connect(dsGENERATORE, &ui::DataSource::fieldChanged, this, regolaPompa);
    dialogo::numero(fp, dsGENERATORE, "PDC_T_POZZOCALDO_H", " Temperatura del Pozzo Caldo:", "°C");
    auto *prestazioni = new QPushButton(QStringLiteral("Calcola prestazioni della pompa di calore"));
    prestazioni->setObjectName(QStringLiteral("ButtonCALCOLAPDC"));
    fp->addRow(prestazioni);
    SottoPagineGeneratore->addWidget(pompa);
    // district heating
    auto *tr = new QGroupBox(QStringLiteral(" Teleriscaldamento"));
    auto *ft = new QFormLayout(tr);
    dialogo::spunta(ft, dsGENERATORE, "TR_KSS_NOTO", "Fattore di perdita della sottostazione Kss noto e dichiarato dal fornitore");
    dialogo::numero(ft, dsGENERATORE, "TR_KSS", " Fattore di perdita della sottostazione:", "W/K");
    auto *prospetto33 = new QPushButton(QStringLiteral("Valore da 11300-4 - Prospetto 33"));
    prospetto33->setObjectName(QStringLiteral("ButtonPROSPETTO33"));
    dialogo::numero(ft, dsGENERATORE, "TR_TETA_SS_W", " Temperatura media del fluido termovettore nella sottostazione:", "°C",
                    prospetto33);
    // Takes the mean fluid temperature from table 17 and posts it at once.
    connect(prospetto33, &QPushButton::clicked, this, [this] {
        db::Table &g = dati.GENERATORECOMPOSIZIONE;
        if (g.isEmpty())
            return;
        if (!g.editing())
            g.edit();
        // a cancelled picker gives back the value it was opened with
        g.field(QStringLiteral("TR_TETA_SS_W"))
            .setDouble(ScegliValoreDaTabella(17, g.field(QStringLiteral("TR_TETA_SS_W")).asDouble()).valore);
        g.post();
    });
    dialogo::numero(ft, dsGENERATORE, "POTENZANOMINALE", " Potenza nominale della sottostazione: ", "kW");
    Riempi(dialogo::scelta(ft, dsGENERATORE, "TR_UBICAZIONE_SS", " Ubicazione della sottostazione: "),
           Righe<int>({{1, "In centrale termica"}, {2, "In ambiente riscaldato"}, {3, "All'esterno"}}));
    SottoPagineGeneratore->addWidget(tr);
    // electric boiler
    auto *el = new QGroupBox(QStringLiteral(" Caldaia elettrica"));
    auto *fe = new QFormLayout(el);
    dialogo::numero(fe, dsGENERATORE, "POTENZANOMINALE", " Potenza elettrica nominale: ", "kW");
    dialogo::numero(fe, dsGENERATORE, "GELE_TMEDIA", " Temperatura media effettiva del generatore elettrico:", "°C");
    dialogo::numero(fe, dsGENERATORE, "GELE_DELTA_T",
                    " Differenza di temperatura tra il generatore e l'ambiente di installazione:", "°C");
    dialogo::spunta(fe, dsGENERATORE, "GELE_FATTORE_PERDITA_NOTO", "");
    dialogo::numero(fe, dsGENERATORE, "GELE_FATTORE_PERDITA", "     Fattore di perdita della caldaia dichiarato dal produttore:");
    SottoPagineGeneratore->addWidget(el);
    v->addWidget(SottoPagineGeneratore, 1);

    // Posts first, then opens the calculator for the type: biomass has its own, the other boilers
    // share one. The result is a percentage, and ImpostaRendimentoGenerazione stores it only when
    // above 0, so a result of 0 leaves the ETAGN already there.
    connect(calcola, &QPushButton::clicked, this, [this] {
        db::Table &g = dati.GENERATORECOMPOSIZIONE;
        PostaSeInModifica(g);
        const bool biomassa = g.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper() == QLatin1String("GENERATORE A BIOMASSA");
        dati.ImpostaRendimentoGenerazione(biomassa ? ApriCalcolaEtaGNBiomasse(g) : ApriCalcolaEtaGN(g, 1));
    });
    // The check comes before the calculator, because an electric pump of the absorption type has
    // no performance to compute; the message tells why and nothing is opened.
    connect(prestazioni, &QPushButton::clicked, this, [this] {
        const QString errore = dati.ErrorePrestazioniPompa();
        if (!errore.isEmpty()) {
            MostraMessaggio(errore);
            return;
        }
        // The calculator works on the current generator row and on the wizard's own heat-pump
        // tables. The PDCPROSPETTO2728 table is passed only when open, otherwise as a null
        // pointer.
        ApriCalcolaEtaGNPdC(dati.GENERATORECOMPOSIZIONE, &dati.PDCPOTENZETERMICHE, &dati.PDCCOP, false,
                            dati.PDCPROSPETTO2728.active() ? &dati.PDCPROSPETTO2728 : nullptr, &dati.PDCPOTENZERESIDUE,
                            &dati.PDCPOTENZEAUX, this);
    });
    return p;
}

// Sixth page: cooling. It edits the general-data row alone, because the wizard keeps one cooling
// machine for the whole building, in fields ending in RFC, instead of a row per machine as for the
// heating generators.
QWidget *TComposizioneGuidataAPEForm::PaginaRaffrescamento()
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    auto *emissione = new QGroupBox;
    auto *f = new QFormLayout(emissione);
    Riempi(dialogo::scelta(f, dsDATI, "TIPOEMISSIONERFC", " Terminali di emissione: ", 420),
           Righe<int>({{1, "Ventilconvettori idronici"},
                       {2, "Terminali ad espansione diretta, unità interne sistemi split, ecc"},
                       {3, "Armadi autonomi, ventilconvettori industriali posti in ambiente, travi fredde"},
                       {4, "Bocchette di sistemi ad aria canalizzata, anemostati, diffusori lineari a soffitto, terminali "
                           "sistemi a dislocamento"},
                       {5, "Pannelli isolati annegati a pavimento"},
                       {6, "Pannelli isolati annegati a soffitto"}}));
    auto *prospetto8 = new QPushButton(QStringLiteral("Valori da UNI/TS 11300-3 - Prospetto 8"));
    prospetto8->setObjectName(QStringLiteral("ButtonPROSPETTO8"));
    dialogo::numero(f, dsDATI, "W_AUX_EMISSIONE_RFC", " Potenza elettrica dei ventilatori: ", "W", prospetto8);
    // The row is posted before the picker opens and put in edit again afterwards, so it is not
    // left in edit while the other window is up. The picker starts from the fan power already
    // stored.
    connect(prospetto8, &QPushButton::clicked, this, [this] {
        db::Table &d = dati.DATICOMPOSIZIONE;
        PostaSeInModifica(d);
        const double v = ScegliValoreDaTabella(10, d.field(QStringLiteral("W_AUX_EMISSIONE_RFC")).asDouble()).valore;
        d.edit();
        d.field(QStringLiteral("W_AUX_EMISSIONE_RFC")).setDouble(v);
        d.post();
    });
    Riempi(dialogo::scelta(f, dsDATI, "SISTEMAREGOLAZIONERFC", " Sistema di controllo: "),
           Righe<int>({{1, "Regolazione centralizzata"}, {2, "Controllori di zona"}, {3, "Controllo singolo ambiente"}}));
    Riempi(dialogo::scelta(f, dsDATI, "TIPOREGOLAZIONERFC", " Tipologia di regolazione: "),
           Righe<int>({{1, "Regolazione On-Off"}, {2, "Regolatore modulante (banda passante 1 °C)"},
                       {3, "Regolatore modulante (banda passante 2 °C)"}}));
    v->addWidget(emissione);
    auto *macchina = new QGroupBox(QStringLiteral("            Dati macchina frigorifera"));
    auto *fm = new QFormLayout(macchina);
    dialogo::numero(fm, dsDATI, "POTENZANOMINALE_RFC", " Potenza termica nominale: ", "kW");
    Riempi(dialogo::scelta(fm, dsDATI, "TIPOMACCHINA_RFC", " Tipo di macchina frigorifera:"),
           Righe(kTipiMacchinaFrigorifera));
    auto *prospetto9 = new QPushButton(QStringLiteral("Valori da UNI/TS 11300-3 - Prospetto 9"));
    prospetto9->setObjectName(QStringLiteral("ButtonPROSPETTO9"));
    dialogo::numero(fm, dsDATI, "W_AUX_GENERAZIONE_RFC", " Potenza elettrica ausiliari:", "W", prospetto9);
    connect(prospetto9, &QPushButton::clicked, this, [this] {
        db::Table &d = dati.DATICOMPOSIZIONE;
        PostaSeInModifica(d);
        // the table gives W per kW of cooling power
        const double v = ScegliValoreDaTabella(11, d.field(QStringLiteral("W_AUX_GENERAZIONE_RFC")).asDouble()).valore;
        d.edit();
        d.field(QStringLiteral("W_AUX_GENERAZIONE_RFC")).setDouble(v * d.field(QStringLiteral("POTENZANOMINALE_RFC")).asDouble());
        d.post();
    });
    Riempi(dialogo::scelta(fm, dsDATI, "VETTOREENERGETICO_RFC", " Vettore energetico:"),
           Righe(kVettoriMacchinaFrigorifera));
    // Enabled and disabled by RegolaRaffrescamento, together with the "Fiamma diretta" box beside
    // it; that is why both are kept in members.
    cxCombustibileRFC = new ui::DbComboBox;
    cxCombustibileRFC->setObjectName(QStringLiteral("COMBUSTIBILERFC"));
    cxCombustibileRFC->bind(dsDATI, QStringLiteral("COMBUSTIBILERFC"));
    if (dati.COMBUSTIBILI.active())
        cxCombustibileRFC->setLookup(dsCOMBUSTIBILI, QStringLiteral("DESCRIZIONE"), QStringLiteral("DESCRIZIONE"));
    auto *riga = new QHBoxLayout;
    riga->addWidget(cxCombustibileRFC, 1);
    auto *fiamma = new ui::DbCheckBox(QStringLiteral("Fiamma diretta"));
    fiamma->setObjectName(QStringLiteral("FIAMMADIRETTA_RFC"));
    fiamma->bind(dsDATI, QStringLiteral("FIAMMADIRETTA_RFC"));
    FiammaDiretta = fiamma;
    riga->addWidget(fiamma);
    fm->addRow(QString(), riga);
    auto *eer = new QGroupBox(QStringLiteral(" EER - Coefficienti di prestazione  "));
    auto *fe = new QFormLayout(eer);
    dialogo::numero(fe, dsDATI, "EER1_RFC", " 100%: ");
    dialogo::numero(fe, dsDATI, "EER2_RFC", " 75%:");
    dialogo::numero(fe, dsDATI, "EER3_RFC", " 50%:");
    dialogo::numero(fe, dsDATI, "EER4_RFC", " 25%:");
    fm->addRow(eer);
    auto *coefficienti = new QPushButton(QStringLiteral("Imposta coefficienti di correzione"));
    coefficienti->setObjectName(QStringLiteral("ButtonCOEFFICIENTIRFC"));
    dialogo::numero(fm, dsDATI, "RFC_ETAMM_ETA2TO7", " Prodotto dei coefficienti correttivi: ", "%", coefficienti)->setReadOnly(true);
    // The product of the coefficients is read only on the page and comes from this picker. The
    // picker reaches the row by the database name "MEMORY", not through this table object: hence
    // the post before, so that it finds the current values, and the refresh after, so that the
    // page shows what it wrote.
    connect(coefficienti, &QPushButton::clicked, this, [this] {
        db::Table &d = dati.DATICOMPOSIZIONE;
        PostaSeInModifica(d);
        // with MEMORY the picker edits this wizard's general-data row
        ApriScegliCoeffCorrettiviRFC(int(d.field(QStringLiteral("TIPOMACCHINA_RFC")).asInteger()), -1, QStringLiteral("MEMORY"),
                                     QString(), 2);
        d.refresh();
        // The table has a single row; first() makes sure the controls stand on it after the
        // refresh.
        d.first();
    });
    v->addWidget(macchina);
    auto *rete = new QGroupBox;
    auto *fr = new QFormLayout(rete);
    Riempi(dialogo::scelta(fr, dsDATI, "TIPOQLDWRFC", " Tipo di rete distribuzione: ", 420),
           Righe<int>({{1, "Nessuna rete di distribuzione acqua (assenza di sistemi ad acqua) "},
                       {2, "Ad anello nel piano terreno e montanti verticali "},
                       {3, "A distribuzione orizzontale di piano "}}));
    dialogo::numero(fr, dsDATI, "NUMEROPIANIQLDW", " Numero di piani serviti dalla rete: ");
    v->addWidget(rete);
    v->addStretch(1);
    return p;
}

// Last page: read-only grids on the same data sources as the pages before. Nothing is copied, so
// going back and changing a zone is seen here without further work.
QWidget *TComposizioneGuidataAPEForm::PaginaRiepilogo()
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    ui::Column categoria = Colonna("CATEGORIAZONA", "Classificazione", 420, false);
    categoria.text = [](const QVariant &valore, int) { return TestoDi(Categorie(), valore.toString()); };
    // Puts a grid into a titled box, which becomes its parent. MostraPagina relies on that: it
    // hides title and grid together through parentWidget(), so no other widget may come between
    // the grid and its box.
    const auto gruppo = [&](const char *titolo, ui::DbGrid *g) {
        auto *b = new QGroupBox(QString::fromUtf8(titolo));
        (new QVBoxLayout(b))->addWidget(g);
        v->addWidget(b, 1);
        return b;
    };
    gruppo(" Elenco zone termiche dell'edificio servite dall'impianto",
           Griglia(dsZONE, {Colonna("DESCRIZIONEBREVE", "Descrizione", 220, false), categoria}));
    ui::Column rsc = Colonna("SERVIZIO_RSC", "Riscaldamento", 100, false), acs = Colonna("SERVIZIO_ACS", "ACS", 80, false);
    rsc.checkBox = acs.checkBox = true;
    // Kept in a member for two users: the handler of IMPIANTORSCASSENTE on the first page and
    // MostraPagina.
    RiepilogoGeneratori = Griglia(dsGENERATORE, {Colonna("DESCRIZIONE", "Descrizione", 300, false), rsc, acs});
    gruppo(" Elenco dei generatori a servizio dell'impianto", RiepilogoGeneratori);
    ui::Column nonClimatizzata = Colonna("ZONANONRISCALDATA", "Zona non climatizzata", 140, false);
    nonClimatizzata.checkBox = true;
    ui::Column tipo = Colonna("FATTOREBTRX", " Tipo di zona ", 380, false);
    tipo.text = [](const QVariant &valore, int) { return TestoDi(TipiZona(), valore.toString()); };
    RiepilogoNonServite = Griglia(dsZONENNRSC, {Colonna("DESCRIZIONEBREVE", "Descrizione", 220, false), nonClimatizzata, tipo});
    gruppo(" Elenco zone termiche non riscaldate o non servite dall'impianto", RiepilogoNonServite);
    return p;
}

// Tells whether the kind of zone has a meaning for a grid row, that is, whether the zone is marked
// as not conditioned. It reads by row number and not from the current record, because the grid
// asks while drawing rows other than the selected one.
bool TComposizioneGuidataAPEForm::TipoZonaApplicabile(int riga)
{
    db::Table &t = dati.ZONENNRSCCOMPOSIZIONE;
    return t.valueAt(riga, t.fieldIndex(QStringLiteral("ZONANONRISCALDATA"))).toBool();
}

// Brings the distribution page into line with the plant type, following what ListeTipoImpianto
// returns. It changes lists, label and enabled state; the fields of the row are not written here.
void TComposizioneGuidataAPEForm::RegolaTipoImpianto()
{
    // Nothing to adjust as long as the distribution page has not made its controls.
    if (!cxDistribuzione)
        return;
    const ListeDistribuzione l = ListeTipoImpianto(dati.DATICOMPOSIZIONE.field(QStringLiteral("ETAD_TIPOIMPIANTO")).asString());
    // When the type offers no distribution choice the old items are left in the boxes, which are
    // just disabled below. Clearing happens only where new items follow.
    if (l.distribuzioneAbilitata) {
        cxDistribuzione->clearItems();
        // The stored value is the position counted from 1: the first line gets "1", the second
        // "2", the third "3". The order of the lines in ListeDistribuzione is therefore part of
        // the data. The insulation items instead bring their own values.
        for (int i = 0; i < l.distribuzione.size(); ++i)
            cxDistribuzione->addItem(QString::number(i + 1), l.distribuzione[i]);
        cxIsolamento->clearItems();
        for (const auto &[valore, testo] : l.isolamento)
            cxIsolamento->addItem(valore, testo);
    }
    // An empty label means unchanged, so the wording set by an earlier plant type stays.
    if (!l.etichettaIsolamento.isEmpty())
        LabelIsolamento->setText(l.etichettaIsolamento);
    cxDistribuzione->setEnabled(l.distribuzioneAbilitata);
    cxIsolamento->setEnabled(l.distribuzioneAbilitata);
    cxAltezza->setEnabled(l.altezzaAbilitata);
    for (QWidget *w : {DeltaT, PotenzaPompa, static_cast<QWidget *>(cxVelocitaPompa)})
        w->setEnabled(l.pompaAbilitata);
}

// Enables the fuel list and the direct-flame box when the cooling machine burns a fuel, and
// disables them otherwise. The values stored in the two fields are left as they are.
void TComposizioneGuidataAPEForm::RegolaRaffrescamento()
{
    const bool combustibile = dati.CombustibileRaffrescamento();
    if (cxCombustibileRFC)
        cxCombustibileRFC->setEnabled(combustibile);
    if (FiammaDiretta)
        FiammaDiretta->setEnabled(combustibile);
}

// Chooses the sub-page and sections for the current generator. It runs when the type or one of the
// services changes, after the archive picker and on entering the page, because moving to another
// row is not a change of those fields.
void TComposizioneGuidataAPEForm::AggiornaPaginaGeneratore()
{
    db::Table &g = dati.GENERATORECOMPOSIZIONE;
    if (!SottoPagineGeneratore || g.isEmpty())
        return;
    const QString tipo = g.field(QStringLiteral("TIPOGENERATORE")).asString();
    const bool rsc = g.field(QStringLiteral("SERVIZIO_RSC")).asBool(), acs = g.field(QStringLiteral("SERVIZIO_ACS")).asBool();
    const bool biomassa = tipo == QLatin1String("GENERATORE A BIOMASSA");
    // The comparison is exact, and a type without its own sub-page, an empty one included, ends on
    // the boiler page.
    if (tipo == QLatin1String("CALDAIA ELETTRICA"))
        SottoPagineGeneratore->setCurrentIndex(3);
    else if (tipo == QLatin1String("TELERISCALDAMENTO"))
        SottoPagineGeneratore->setCurrentIndex(2);
    else if (tipo == QLatin1String("POMPA DI CALORE"))
        SottoPagineGeneratore->setCurrentIndex(1);
    else {
        SottoPagineGeneratore->setCurrentIndex(0);
        // Biomass shows the heating section whatever its services are and never the hot-water one.
        // A standard boiler follows its ticks: with both services both sections are seen, with
        // neither of them both are hidden.
        SezioneRiscaldamento->setVisible(rsc || biomassa);
        SezioneACS->setVisible(acs && !biomassa);
        ButtonPotenzaMinima->setVisible(biomassa);
        // Both sections edit POTENZANOMINALE. When heating is on, its section is the place to
        // enter the power and the hot-water copy is disabled; with hot water alone this editor is
        // the one to use.
        if (QWidget *potenza = SezioneACS->findChild<QWidget *>(QStringLiteral("POTENZANOMINALEACS")))
            potenza->setEnabled(!rsc);
    }
}

// Prepares what depends on the data and then shows the page. The visibility tests run at each
// move, since zones, counts and flags may have changed on the page just left.
void TComposizioneGuidataAPEForm::MostraPagina(int pagina)
{
    if (pagina == kPaginaGeneratore) {
        // The title names the current generator, so it is set again each time the page is entered,
        // also when the wizard goes from one generator to the next.
        mago->setPageTitle(kPaginaGeneratore, dati.TitoloGeneratore());
        AggiornaPaginaGeneratore();
    }
    // The two boxes for zones not served use different tests: on the building page the number
    // entered in NUMZONENNRSC, in the summary the rows that exist. With the number at 0 the
    // building page shows only the served zones.
    const bool nonServite = !dati.ZONENNRSCCOMPOSIZIONE.isEmpty();
    if (GrigliaNonServite)
        GrigliaNonServite->parentWidget()->setVisible(dati.Intero("NUMZONENNRSC") > 0);
    if (RiepilogoNonServite)
        RiepilogoNonServite->parentWidget()->setVisible(nonServite);
    if (RiepilogoGeneratori)
        RiepilogoGeneratori->parentWidget()->setVisible(!dati.Flag("IMPIANTORSCASSENTE"));
    // Next or Back between two generators ends on the page already shown. Then the title and
    // sub-page set above are all that has to change, and the frame is not asked to move.
    if (pagina != mago->currentPage())
        mago->setCurrentPage(pagina);
}

// Answers the four buttons of the frame. Next and Back are decided here, while Finish and Cancel
// do their part and leave the closing to the frame.
void TComposizioneGuidataAPEForm::Pulsante(ui::WizardButton b, bool *gestito)
{
    // A value still being typed is in the control, not yet in the row. Committing it first lets
    // the page checks, and the project made by Finish, see it.
    ui::commitFocusedControl();
    switch (b) {
    case ui::WizardButton::Next:
    case ui::WizardButton::Back: {
        *gestito = true;
        // `dati` makes the checks of the page and the changes to the rows, and returns the page to
        // show; this window does not compute page numbers itself.
        const Passo p = b == ui::WizardButton::Next ? dati.Avanti(mago->currentPage()) : dati.Indietro(mago->currentPage());
        // A message means that the move was refused: it is shown and the wizard stays where it is.
        // The button was already claimed above, so the frame does not move on by itself.
        if (!p.messaggio.isEmpty()) {
            MostraMessaggio(p.messaggio);
            return;
        }
        MostraPagina(p.pagina);
        break;
    }
    case ui::WizardButton::Finish:
        // Rows left in edit, for instance by the delta T button, are posted before the callback
        // reads the tables.
        for (db::Table *t : {&dati.DATICOMPOSIZIONE, &dati.ZONECOMPOSIZIONE, &dati.ZONENNRSCCOMPOSIZIONE,
                             &dati.GENERATORECOMPOSIZIONE})
            PostaSeInModifica(*t);
        // The callback is optional; without one, Finish creates no project. It runs here, before
        // the dialog closes, with the working tables still open.
        if (CreaPraticaDaComposizione)
            CreaPraticaDaComposizione(dati);
        break;
    // Nothing to undo: the working tables are dropped when `dati` is destroyed with the dialog.
    case ui::WizardButton::Cancel: break;
    }
}

// Runs the wizard as a modal dialog and returns when it is closed. `crea` is called on Finish,
// inside exec(), and gets a reference to data that live in the dialog; it must take what it needs
// during the call, because the tables are gone once this function returns. After Cancel it is not
// called.
void ApriComposizioneGuidataAPE(QWidget *parent, std::function<void(ComposizioneGuidata &)> crea)
{
    TComposizioneGuidataAPEForm f(parent);
    f.CreaPraticaDaComposizione = std::move(crea);
    f.exec();
}
