/*
 * Builds and runs a three-tab dialog that edits one record of the ENEA table in the project's
 * folder and prints the summary sheet from it. The constructor only creates controls bound to a
 * shared data source; the table is opened, given its record and attached when the dialog is shown.
 * Edits go from control to field to posted record, and a change reported by the data source brings
 * back AggiornaSottopagine, which picks the visible sub-pages and enables the fields that suit the
 * choices. Printing and gathering first flush the focused control and post the record, because
 * both work on the table and not on the widgets. Closing follows the same order, then closes the
 * table.
 */
#include "certificates/documents/ui/prospetto_enea_form.h"

#include "certificates/documents/dati_enea.h"
#include "certificates/documents/stampa_enea.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/sezione_campi.h"
#include "common/ui/testo_descrizione.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "project/document/pratica.h"
#include "project/document/visualizza_stampa.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Label width in pixels, given to the sections and also set on the labels built by hand, so that
// both kinds of row line up in one column.
constexpr int kEtichetteEnea = 230;

// Ties a memo field to the texts of its two buttons. The field name is the key by which both
// button handlers find their entry.
struct MemoEnea {
    const char *campo;
    const char *titolo;       // of its editor
    const char *titoloGuida;  // of its guidance
    const char *guida;
};

// Entries are looked up by field name, so their order is free. The texts hold accented letters and
// are read with fromUtf8 where they are used. A new memo row needs an entry here, or its two
// buttons do nothing.
const MemoEnea kMemoEnea[] = {
    {"EVENTUALIINTERVENTI", "Eventuali interventi di manutenzione straordinaria o ristrutturazione", "Eventuali interventi ",
     "Eventuali interventi di manutenzione straordinaria o ristrutturazione\r\nIndicare la data e la tipologia degli "
     "inteventi effettuati, ove tali dati siano disponibili"},
    {"EVENTUALIINTERVENTI_IMPIANTO", "Eventuali interventi di manutenzione straordinaria o ristrutturazione su IMPIANTO",
     "Eventuali interventi ",
     "Eventuali interventi di manutenzione straordinaria o ristrutturazione su impianto di riscaldamento\r\nIndicare la "
     "data e la tipologia degli inteventi effettuati su impianto di riscaldamento"},
    {"NORMETECNICHE", "Riferimento alle norme tecniche utilizzate", "Riferimento alle Norme tecniche ",
     "Richiamare, con riferimento all'Allegato B del DM 26/6/2009, le norme tecniche utilizzate\r\nper il calcolo dei "
     "fabbisogni energetici e dell'indice di prestazione"},
    {"DESCRIZIONEEDIFICIO", "Descrizione dell'edificio, localizzazione e destinazione d'uso", "Descrizione edificio ",
     "Fornire una descrizione sintetica dell'edificio (numero di piani, numero di appartamenti per piano, tipo di paramento "
     "esterno, tipo di copertura superiore, eccetera) e dell'uso a cui è adibito"},
    {"METODOVALUTAZIONE", "Metodo di valutazione della prestazione energetica", "Metodo di valutazione ",
     "Richiamare, con riferimenti al DPR 59/2009, la metodologia utilizzata per il calcolo dei fabbisogni di energia e "
     "dell'indice di prestazione energetica.\r\nNel caso di utilizzo del metodo semplificato di cui all'Allegato G del "
     "decreto attuativo del 19/04/2008 evidenziare l'applicazione delle Raccomandazioni CTI 03/3 e successive modifiche"},
    {"RACCOMANDAZIONI", "Lista delle raccomandazioni", "Lista delle raccomandazioni ",
     "Elencare i possibili interventi di miglioramento dell'efficienza energetica tecnicamente ed economicamente "
     "applicabili all'edificio e ai suoi impianti, specificando la tipologia, il costo indicativo e il risparmio energetico "
     "atteso"},
    {"DATITECNICO", "Dati del tecnico compilatore", "Dati del tecnico compilatore ",
     "Indicare il nome, cognome, luogo e data di nascita, residenza, ruolo in relazione all'edificio in oggetto, estremi "
     "dell'iscrizione all'albo professionale del tecnico abilitato che produce l'attestazione di qualificazion energetica"},
};

// Compares the characters and not the pointers, so equal names from different literals match; case
// counts. The result points into the constant table and must not be freed; it is null for a field
// without an entry.
const MemoEnea *MemoDiCampo(const char *campo)
{
    for (const MemoEnea &m : kMemoEnea)
        if (qstrcmp(m.campo, campo) == 0)
            return &m;
    return nullptr;
}

// Converts from UTF-8 because several entries contain accented letters, and keeps the order in
// which they are given.
QStringList Voci(std::initializer_list<const char *> testi)
{
    QStringList voci;
    for (const char *t : testi)
        voci << QString::fromUtf8(t);
    return voci;
}

const QStringList kNoSiEnea = {QStringLiteral("No"), QStringLiteral("Si")};

// A page of a stack, its sections laid out from the top.
QWidget *PaginaPila(QStackedWidget *pila, const char *nome, QVBoxLayout *&v)
{
    // The stack takes ownership of the page, and the page's index is the order of these calls.
    // AggiornaSottopagine selects pages by that number, so calls for one stack cannot be reordered
    // or inserted without changing it too.
    QWidget *p = NuovaPaginaCampi(nome, v);
    pila->addWidget(p);
    return p;
}

// Greys the label together with its control. The label lookup gives null when the control has no
// label in this layout, hence the test.
void Abilita(QFormLayout *righe, QWidget *controllo, bool attivo)
{
    controllo->setEnabled(attivo);
    if (QWidget *etichetta = righe->labelForField(controllo))
        etichetta->setEnabled(attivo);
}

} // namespace

// Creates the widgets without opening the table, which waits for FormShow. The data source comes
// first because the page builders bind their controls to it.
TStampaProspettoENEAForm::TStampaProspettoENEAForm(Pratica &pratica, QWidget *parent) : QDialog(parent), fPraticaForm(pratica)
{
    setObjectName(QStringLiteral("StampaProspettoENEAForm"));
    setWindowTitle(QStringLiteral("Prospetto riassuntivo ENEA per detrazioni fiscali "));
    DataSourceENEA = new ui::DataSource(&DBISAMTableENEA, this);

    PageControlENEA = new QTabWidget;
    PageControlENEA->setObjectName(QStringLiteral("PageControlENEA"));
    // The scroll area owns the page and, being resizable, lets it follow the tab's width, with
    // scroll bars only when the page does not fit.
    const auto scorrevole = [](QWidget *pagina) {
        auto *s = new QScrollArea;
        s->setWidgetResizable(true);
        s->setWidget(pagina);
        return s;
    };
    PageControlENEA->addTab(scorrevole(PaginaBeneficiario()), QStringLiteral(" 01. BENEFICIARIO "));
    PageControlENEA->addTab(scorrevole(PaginaImmobile()), QStringLiteral(" 02. IMMOBILE "));
    PageControlENEA->addTab(scorrevole(PaginaIntervento()), QStringLiteral(" 03. INTERVENTO "));

    btnPrelevaDati = new QPushButton(QStringLiteral("Preleva dati"));
    btnPrelevaDati->setObjectName(QStringLiteral("btnPrelevaDati"));
    btnStampa = new QPushButton(QStringLiteral("Stampa"));
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"));
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    auto *barra = new QHBoxLayout;
    barra->addWidget(btnPrelevaDati);
    barra->addStretch();
    for (QPushButton *p : {btnStampa, btnChiudi}) {
        barra->addWidget(p);
        p->setMinimumWidth(100);
    }
    // Push buttons in a QDialog are auto-default, so Enter pressed in a field could start a print
    // or a gathering. Turning this off leaves them to explicit clicks.
    for (QPushButton *p : {btnPrelevaDati, btnStampa, btnChiudi})
        p->setAutoDefault(false);
    connect(btnPrelevaDati, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { btnPrelevaDatiClick(); }); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { btnStampaClick(); }); });
    // reject() leads to the overridden done(), so this button saves and closes the table by the
    // same path as Esc.
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    // The changed field's index is ignored: any change recomputes all sub-pages. This cannot loop,
    // since AggiornaSottopagine reads fields and sets widget states but writes nothing to the
    // table.
    connect(DataSourceENEA, &ui::DataSource::fieldChanged, this, [this](int) { AggiornaSottopagine(); });
    connect(DataSourceENEA, &ui::DataSource::recordChanged, this, [this] { AggiornaSottopagine(); });

    // Adding the tab widget to this layout makes it a descendant of the dialog. The findChildren
    // call below depends on that: run earlier, it would find no combo box.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControlENEA);
    layout->addLayout(barra);
    // the long texts of the lists are shown in full only when the list opens
    for (QComboBox *c : findChildren<QComboBox *>()) {
        // Otherwise the size hint would follow the longest entry, and a whole sentence would push
        // the page wider than the dialog. The hint is now based on 24 characters, with 200 pixels
        // as the least width.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(24);
        c->setMinimumWidth(200);
    }
    resize(800, 780);
}

// Covers a form destroyed without passing through done(); after a normal close FormClose returns
// at once. The data source is a child object, deleted by the base class after the form's own
// members are gone, so it is detached from the table here, while both exist.
TStampaProspettoENEAForm::~TStampaProspettoENEAForm()
{
    db::restoreOnExit([&] {
        FormClose();
        DataSourceENEA->setTable(nullptr);
    });
}

// --- pages ---

namespace {

// A memo shown read-only with its two buttons: the editor and the guidance.
void RigaMemoEnea(TStampaProspettoENEAForm *form, SezioneCampi &sezione, ui::DataSource *d, const QString &etichetta,
                  const char *campo)
{
    // The click handlers keep the campo pointer itself and not a copy of the text, so callers must
    // pass a string literal or something else that outlives the form.
    auto *riga = new QWidget;
    auto *h = new QHBoxLayout(riga);
    h->setContentsMargins(0, 0, 0, 0);
    auto *memo = new ui::DbMemo;
    memo->setObjectName(QStringLiteral("cxDB") + QLatin1String(campo));
    memo->bind(d, QLatin1String(campo));
    // The text is changed only through the editor button, whose handler writes the field and posts
    // it; the memo just shows the field's value.
    memo->setReadOnly(true);
    memo->setFixedHeight(48);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    h->addWidget(memo);
    auto *modifica = new QToolButton;
    modifica->setObjectName(QStringLiteral("btnModifica") + QLatin1String(campo));
    modifica->setText(QStringLiteral("…"));
    auto *guida = new QToolButton;
    guida->setObjectName(QStringLiteral("btnGuida") + QLatin1String(campo));
    guida->setText(QStringLiteral("?"));
    guida->setToolTip(QStringLiteral("Guida alla compilazione"));
    for (QToolButton *b : {modifica, guida}) {
        b->setFixedWidth(24);
        h->addWidget(b, 0, Qt::AlignTop);
    }
    // The form is the context object, so the connection ends with it. Editing goes through the
    // error wrapper because it writes to the table; the guidance below touches no data and is
    // called directly.
    QObject::connect(modifica, &QToolButton::clicked, form,
                     [form, campo] { EseguiMostrandoErrore([form, campo] { form->ModificaMemo(campo); }); });
    QObject::connect(guida, &QToolButton::clicked, form, [form, campo] { form->MostraGuida(campo); });
    // The row holds a composite widget, so its label is made here and needs the common width set
    // by hand.
    auto *l = new QLabel(etichetta);
    l->setMinimumWidth(kEtichetteEnea);
    sezione.Righe()->addRow(l, riga);
}

// The section of a choice, and below it the stack of the sub-pages that the choice selects.
QStackedWidget *SceltaSottopagineEnea(QVBoxLayout *v, const QString &titolo, ui::DataSource *d, const QString &etichetta,
                                      const char *campo, std::initializer_list<std::pair<QVariant, const char *>> voci,
                                      const char *nomePila)
{
    // The stack is returned empty and the caller adds its pages. Choice values start at 1 and page
    // indexes at 0: with the beneficiary type, 1 shows page 0 and 2 shows page 1. The section
    // object is a local helper; the widgets it made stay in the layout.
    SezioneCampi tipo(v, titolo, d, kEtichetteEnea);
    // Auto-post is set on the fields that select a sub-page, here and for COMMAINTERVENTO, and not
    // on the ordinary ones.
    tipo.Scelta(etichetta, campo, voci)->link().setAutoPost(true);
    auto *pila = new QStackedWidget;
    pila->setObjectName(QLatin1String(nomePila));
    v->addWidget(pila);
    return pila;
}

} // namespace

// Both sub-pages edit the same record and partly the same fields. COGNOME_RAGSOC is the surname on
// one and the company name on the other, and the address, tax code and telephone are shared too,
// so changing the type keeps what was typed.
QWidget *TStampaProspettoENEAForm::PaginaBeneficiario()
{
    ui::DataSource *d = DataSourceENEA;
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetBENEFICIARIO", v);
    PageControlBENEFICIARIO = SceltaSottopagineEnea(v, QStringLiteral(" 01. Dati anagrafici beneficiario della detrazione"), d,
                                                    QStringLiteral(" Tipo beneficiario:"), "TIPOBENEFICIARIO",
                                                    {{1, "Persona Fisica"}, {2, "Persona Giuridica"}}, "PageControlBENEFICIARIO");
    v->addStretch();

    QVBoxLayout *f = nullptr;
    // Added first, so it is page 0, shown when TIPOBENEFICIARIO is 1.
    PaginaPila(PageControlBENEFICIARIO, "TabSheetPERSONAFISICA", f);
    SezioneCampi fisica(f, QStringLiteral(" Persona fisica"), d, kEtichetteEnea);
    fisica.Testi({{" Nome: ", "NOME"}, {" Cognome: ", "COGNOME_RAGSOC"}});
    fisica.Scelta(QStringLiteral(" Sesso: "), "SESSO", {{QStringLiteral("M"), "Maschio"}, {QStringLiteral("F"), "Femmina"}});
    fisica.Riga(QStringLiteral(" Data di nascita: "), "DATA_NASCITA", new ui::DbDateEdit);
    fisica.Testi({{" Comune di nascita: ", "COMUNE_NASCITA"}, {" Provincia: ", "PROVINCIA_NASCITA"},
                  {" Regione di nascita: ", "REGIONE_NASCITA"}, {" Nazione di nascita: ", "NAZIONE_NASCITA"},
                  {" Indirizzo di residenza: ", "INDIRIZZO_RESIDENZA"}, {" CAP: ", "CAP_RESIDENZA"},
                  {" Civico:", "CIVICO_RESIDENZA"}, {" Comune di residenza: ", "COMUNE_RESIDENZA"},
                  {" Provincia: ", "PROVINCIA_RESIDENZA"}, {" Regione di residenza: ", "REGIONE_RESIDENZA"},
                  {" Nazione di residenza: ", "NAZIONE_RESIDENZA"}, {" Codice Fiscale:", "CODFISC"}, {" Telefono:", "TEL"}});
    f->addStretch();

    QVBoxLayout *g = nullptr;
    PaginaPila(PageControlBENEFICIARIO, "TabSheetPERSONAGIURIDICA", g);
    SezioneCampi giuridica(g, QStringLiteral(" Persona giuridica"), d, kEtichetteEnea);
    giuridica.Testi({{" Ragione Sociale", "COGNOME_RAGSOC"}, {" Indirizzo sede legale: ", "INDIRIZZO_RESIDENZA"},
                     {" CAP: ", "CAP_RESIDENZA"}, {" Civico:", "CIVICO_RESIDENZA"}, {" Comune sede legale: ", "COMUNE_RESIDENZA"},
                     {" Provincia: ", "PROVINCIA_RESIDENZA"}, {" Regione sede legale: ", "REGIONE_RESIDENZA"},
                     {" Nazione sede legale: ", "NAZIONE_RESIDENZA"}, {" Partita IVA:", "PIVA"}, {" Codice Fiscale:", "CODFISC"},
                     {" Telefono:", "TEL"}});
    // The check box carries its own text, so it is added without a label and spans both columns of
    // the form layout.
    auto *condominio = new ui::DbCheckBox(
        QStringLiteral("Condominio senza partita IVA (se selezionato compilare il campo Codice Fiscale)"));
    condominio->setObjectName(QStringLiteral("cxDBCONDOMINIO_NOPIVA"));
    condominio->bind(d, QStringLiteral("CONDOMINIO_NOPIVA"));
    giuridica.Righe()->addRow(condominio);
    g->addStretch();
    return pagina;
}

// The stack switches only between the two ways of identifying the property; the general data stay
// visible with either.
QWidget *TStampaProspettoENEAForm::PaginaImmobile()
{
    ui::DataSource *d = DataSourceENEA;
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetIMMOBILE", v);
    PageControlIMMOBILE = SceltaSottopagineEnea(v, QStringLiteral(" 02. Dati immobile oggetto di intervento"), d,
                                                QStringLiteral(" Tipo dati identificatifi:"), "TIPODATICATASTALI",
                                                {{1, "Dati Catastali"}, {2, "Ubicazione"}}, "PageControlIMMOBILE");

    QVBoxLayout *c = nullptr;
    // Page 0, for TIPODATICATASTALI equal to 1; the location page added next is page 1.
    PaginaPila(PageControlIMMOBILE, "TabSheetCATASTO", c);
    SezioneCampi catasto(c, QStringLiteral(" Dati catastali"), d, kEtichetteEnea);
    catasto.Testi({{" Codice catastale comune: ", "CODICECATASTALE"}, {" Foglio:", "FOGLIO"}, {" Mappale: ", "MAPPALE"},
                   {" Subalterno: ", "SUBALTERNO"}});
    c->addStretch();
    QVBoxLayout *u = nullptr;
    PaginaPila(PageControlIMMOBILE, "TabSheetUBICAZIONE", u);
    SezioneCampi ubicazione(u, QStringLiteral(" Ubicazione"), d, kEtichetteEnea);
    ubicazione.Testi({{" Indirizzo ", "INDIRIZZO_IMMOBILE"}, {" CAP: ", "CAP_IMMOBILE"}, {" Civico:", "CIVICO_IMMOBILE"},
                      {" Scala: ", "SCALA_IMMOBILE"}, {" Interno: ", "INTERNO_IMMOBILE"}, {" Comune: ", "COMUNE_IMMOBILE"},
                      {" Provincia: ", "PROVINCIA_IMMOBILE"}, {" Regione: ", "REGIONE_IMMOBILE"}});
    u->addStretch();

    // Built on the outer layout after the stack, which places it below the sub-pages and outside
    // the switching.
    SezioneCampi immobile(v, QStringLiteral(" Dati generali dell'immobile"), d, kEtichetteEnea);
    immobile.Elenco(QStringLiteral(" Titolo di possesso:"), "TITOLOPOSSESSO",
                    Voci({"Proprietario o comproprietario",
                          "Detentore o co-detentore (es. locatore, comodotario, usufruttuario, ecc.)",
                          "Familiare convivente con il possessore o con il detentore", "Condominio"}));
    immobile.Numero(QStringLiteral(" Numero unità immobiliari:"), "NUMEROIMMOBILI");
    immobile.Testo(QStringLiteral(" Anno di costruzione: "), "ANNOCOSTRUZIONE");
    immobile.Elenco(QStringLiteral(" Destinazione uso generale:"), "DESTINAZIONEUSOGENERALE",
                    Voci({"Residenziale", "Non residenziale", "Misto"}));
    immobile.Elenco(
        QStringLiteral(" Destinazione uso particolare: "), "DESTINAZIONEUSOPARTICOLARE",
        Voci({"Edifici adibiti a residenza e assimilabili (continuativo o saltuario, alberghi e similari)",
              "Edifici adibiti a uffici e assimilabili", "Edifici adibiti a ospedali, cliniche o case di cura e assimilabili",
              "Edifici adibiti ad attività ricreative, associative o di culto e assimilabili (cinema, sale riunioni, musei, "
              "chiese e similari)",
              "Edifici adibiti ad attività commerciali e assimilabili",
              "Edifici adibiti ad attività sportive (piscine, palestre, servizi di supporto alle attività sportive)",
              "Edifici adibiti ad attività scolastiche a tutti i livelli e assimilabili",
              "Edifici adibiti ad attività industriali e artigianali e assimilabili"}));
    immobile.Elenco(QStringLiteral(" Tipologia edilizia:"), "TIPOLOGIAEDILIZIA",
                    Voci({"Edificio il linea e condominio oltre i tre piani fuori terra",
                          "Edificio a schiera e condominio fino a tre piani", "Costruzione isolata (es. mono o plurifamiliare)",
                          "Edificio industriale, artigianale o commerciale", "Altro"}));
    immobile.Numero(QStringLiteral(" Sup. utile calpestabile [mq]: "), "SUPERFICIEUTILE");
    v->addStretch();
    return pagina;
}

// Four sub-pages serve all the kinds of intervention. Groups of rows that recur are built by local
// lambdas, each call making new controls bound to the same fields, so a value entered on one page
// also belongs to the others.
QWidget *TStampaProspettoENEAForm::PaginaIntervento()
{
    ui::DataSource *d = DataSourceENEA;
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetINTERVENTO", v);
    SezioneCampi tipo(v, QStringLiteral(" 03. Tipo di intervento"), d, kEtichetteEnea);
    // The stored value is the list position plus one, so the first entry is 1. AggiornaSottopagine
    // tests these numbers directly, and reordering the list would change which page and fields an
    // existing record gets.
    ui::DbComboBox *commi = tipo.Riga(QStringLiteral(" Seleziona il comma:"), "COMMAINTERVENTO", new ui::DbComboBox);
    for (int i = 0; i < CommiInterventoENEA().size(); ++i)
        commi->addItem(i + 1, CommiInterventoENEA()[i]);
    commi->link().setAutoPost(true);
    PageControlINTERVENTO = new QStackedWidget;
    PageControlINTERVENTO->setObjectName(QStringLiteral("PageControlINTERVENTO"));
    v->addWidget(PageControlINTERVENTO);
    v->addStretch();

    // Used by pages 0, 1 and 2; the page of Allegato E does not ask for these two fields.
    const auto unita = [&](SezioneCampi &s) {
        s.Elenco(QStringLiteral(" Informazione su immobile:"), "DESTINAZIONE_A",
                 Voci({"Intero Edificio", "Unità facente parte dell'edificio per parti comuni",
                       "Unità facente parte dell'edificio per interventi singoli"}));
        s.Numero(QStringLiteral(" Num. unità in intero edificio: "), "DESTINAZIONE_B");
    };
    // Used by pages 1, 2 and 3. The amounts are separate fields to fill in: nothing here derives
    // the deduction from the two costs.
    const auto dateCosti = [&](SezioneCampi &s) {
        s.Elenco(QStringLiteral(" Richiesta anche per contro di altri:"), "RICHIESTACONTOALTRI", kNoSiEnea);
        s.Riga(QStringLiteral(" Data di compilazione: "), "DATACOMPILAZIONE", new ui::DbDateEdit);
        s.Riga(QStringLiteral(" Data fine lavori: "), "DATAFINELAVORI", new ui::DbDateEdit);
        s.Riga(QStringLiteral(" Data inizio lavori: "), "DATAINIZIOLAVORI", new ui::DbDateEdit);
        s.Numero(QStringLiteral(" Costo intervento al netto di spese professionali: "), "COSTOINTERVENTONETTO");
        s.Numero(QStringLiteral(" Costo delle spese professionali: "), "COSTOSPESEPROF");
        s.Numero(QStringLiteral(" Detrazione fiscale (55% o 65% del totale costi): "), "IMPORTOINDETRAZIONE");
    };
    // Hands back the three check boxes through reference parameters, because each page keeps its
    // own set: AggiornaSottopagine enables them differently on the solar page and on the Allegato
    // E page.
    const auto automazione = [&](SezioneCampi &s, QWidget *&acs, QWidget *&riscaldamento, QWidget *&raffrescamento) {
        auto *riga = new QWidget;
        auto *h = new QHBoxLayout(riga);
        h->setContentsMargins(0, 0, 0, 0);
        const auto casella = [&](const char *testo, const char *campo) {
            auto *c = new ui::DbCheckBox(QString::fromUtf8(testo));
            // Both pages that use this group give their boxes the same object names, so a search
            // by name is ambiguous; the stored pointers tell them apart.
            c->setObjectName(QStringLiteral("cxDB") + QLatin1String(campo));
            c->bind(d, QLatin1String(campo));
            h->addWidget(c);
            return c;
        };
        acs = casella("A.C.S. ", "BA_W");
        riscaldamento = casella("Riscaldamento", "BA_H");
        raffrescamento = casella("Raffrescamento", "BA_C");
        h->addStretch();
        auto *l = new QLabel(QStringLiteral(" Sistemi di Building Automation per il controllo di:"));
        l->setMinimumWidth(kEtichetteEnea);
        s.Righe()->addRow(l, riga);
    };

    // "344": Allegato A
    QVBoxLayout *a = nullptr;
    // Page 0, selected by values 1 and 2 of COMMAINTERVENTO.
    PaginaPila(PageControlINTERVENTO, "TabSheet344", a);
    SezioneCampi allegatoA(a, QStringLiteral(" Allegato A"), d, kEtichetteEnea);
    unita(allegatoA);
    allegatoA.Elenco(QStringLiteral(" Tipologia costruttiva:"), "TIPOLOGIACOSTRUTTIVA",
                     Voci({"a. Muratura portante", "b. Telaio in cemento armato", "c. Telaio in acciaio", "d. Mista",
                           "e. Pannelli prefabbricati"}));
    // The field names passed to the memo rows must match those in kMemoEnea, which supplies the
    // editor title and the guidance.
    RigaMemoEnea(this, allegatoA, d, QStringLiteral(" Eventuali interventi: "), "EVENTUALIINTERVENTI");
    allegatoA.Numero(QStringLiteral(" Anno istallazione generatore: "), "ANNOGENERATORE");
    // the letters as the gathering writes them and the print reads them, in upper case
    allegatoA.Scelta(QStringLiteral(" Tipo impianto riscaldamento:"), "TIPOIMPIANTO_H",
                     {{QStringLiteral("A"), "a - impianto autonomo"},
                      {QStringLiteral("B"), "b - impianto centralizzato"},
                      {QStringLiteral("C"), "c - impianto centralizzato con contabilizzazione per singolo utente"},
                      {QStringLiteral("D"), "d - impianto centralizzato con più generatori di calore"},
                      {QStringLiteral("E"), "e - impianto centralizzato con più generatori di calore e contabilizzatore calore"},
                      {QStringLiteral("F"), "f - altro"}});
    allegatoA.Scelta(QStringLiteral(" Tipo di distribuzione:"), "TIPODISTRIBUZIONE_H",
                     {{QStringLiteral("A"), "a - a colonne montanti all'interno di ambienti riscaldati"},
                      {QStringLiteral("B"), "b - a colonne montanti, non isolate, poste all'interno di pareti"},
                      {QStringLiteral("C"), "c - a colonne montanti, isolate scondo normativa, poste all'interno di pareti"},
                      {QStringLiteral("D"), "d - distribuzione orizzontale o ad anello"},
                      {QStringLiteral("E"), "e - altro"}});
    RigaMemoEnea(this, allegatoA, d, QStringLiteral(" Interventi su impianto: "), "EVENTUALIINTERVENTI_IMPIANTO");
    RigaMemoEnea(this, allegatoA, d, QStringLiteral(" Norme tecniche utilizzate: "), "NORMETECNICHE");
    RigaMemoEnea(this, allegatoA, d, QStringLiteral(" Descrizione dell'edificio:"), "DESCRIZIONEEDIFICIO");
    RigaMemoEnea(this, allegatoA, d, QStringLiteral(" Metodo valutazione:"), "METODOVALUTAZIONE");
    RigaMemoEnea(this, allegatoA, d, QStringLiteral(" Raccomandazioni: "), "RACCOMANDAZIONI");
    RigaMemoEnea(this, allegatoA, d, QStringLiteral(" Tecnico compilatore:"), "DATITECNICO");
    allegatoA.Testo(QStringLiteral(" Luogo di compilazione: "), "LUOGOCOMPILAZIONE");
    // The same field as the compilation date in the dates and costs group of the other pages, so
    // the date is entered once for the record.
    allegatoA.Riga(QStringLiteral(" Data di compilazione: "), "DATACOMPILAZIONE", new ui::DbDateEdit);
    a->addStretch();

    // "345b": Allegato F of windows and solar shading
    QVBoxLayout *b = nullptr;
    // Page 1, for values 3 and 4 and for any value without a page of its own.
    PaginaPila(PageControlINTERVENTO, "TabSheet345b", b);
    SezioneCampi allegatoF(b, QStringLiteral(" Allegato F"), d, kEtichetteEnea);
    unita(allegatoF);
    dateCosti(allegatoF);
    // The control and its form layout are both kept, because Abilita needs the layout to find the
    // label to grey with it.
    risparmio345b_ = allegatoF.Numero(QStringLiteral(" Risparmio energetico stimato [kWh]"), "RISPARMIOENERGETICO");
    righe345b_ = allegatoF.Righe();
    b->addStretch();

    // "346": Allegato F of solar thermal panels
    QVBoxLayout *s = nullptr;
    // Page 2, selected only by value 5.
    PaginaPila(PageControlINTERVENTO, "TabSheet346", s);
    SezioneCampi solare(s, QStringLiteral(" Allegato F"), d, kEtichetteEnea);
    unita(solare);
    dateCosti(solare);
    solare.Numero(QStringLiteral(" Risparmio energetico stimato [kWh]"), "RISPARMIOENERGETICO");
    solare.Numero(QStringLiteral(" Superficie (o area apertura) netta pannelli piani:"), "SOLARE_SUPERFICIEPIANI");
    solare.Numero(QStringLiteral(" Superficie (o apertura) netta pannelli sottovuoto:"), "SOLARE_SUPERFICIEVUOTO");
    solare.Elenco(QStringLiteral(" Tipo installazione: "), "SOLARE_TIPOINSTALLAZIONE",
                  Voci({"i. Tetto piano", "ii. Falda", "iii. A terra"}));
    solare.Numero(QStringLiteral(" Accumulo [litri]: "), "SOLARE_ACCUMULO");
    solare.Elenco(QStringLiteral(" Solare termico utilizzato per riscaldamento: "), "SOLARE_SERVIZIO_H", kNoSiEnea);
    solare.Elenco(QStringLiteral(" Solare termico utilizzato per ACS: "), "SOLARE_SERVIZIO_W", kNoSiEnea);
    solare.Elenco(QStringLiteral(" Tipo di impianto integrato o sostituito:"), "SOLARE_VECCHIOIMPIANTO",
                  Voci({"i. Boiler elettrico", "ii. Scaldacqua a gas/gasolio", "iii. Nessuno"}));
    // On this page only the hot water box can be used: the heating and cooling boxes are shown but
    // disabled at each refresh.
    automazione(solare, acs346_, riscaldamento346_, raffrescamento346_);
    s->addStretch();

    // "AllegatoE": biomass generators and building automation
    QVBoxLayout *e = nullptr;
    // Page 3, shared by values 6 and 7, which differ in the fields enabled and in one label.
    PaginaPila(PageControlINTERVENTO, "TabSheetAllegatoE", e);
    SezioneCampi allegatoE(e, QStringLiteral(" Allegato E"), d, kEtichetteEnea);
    dateCosti(allegatoE);
    QWidget *risparmio = allegatoE.Numero(QStringLiteral(" Risparmio energetico per impianto termico [kWh]"), "RISPARMIOENERGETICO");
    righeE_ = allegatoE.Righe();
    // The label is kept because its wording depends on the value chosen: the same
    // RISPARMIOENERGETICO field is described in one way for 7 and in another for 6.
    etichettaRisparmioE_ = qobject_cast<QLabel *>(allegatoE.Righe()->labelForField(risparmio));
    risparmioAcsE_ = allegatoE.Numero(QStringLiteral(" Risparmio energetico stimato per a.c.s. [kWh]"), "RISPARMIOENERGETICOACS");
    automazione(allegatoE, acsE_, riscaldamentoE_, raffrescamentoE_);
    e->addStretch();
    return pagina;
}

// Derives the whole state of the sub-pages from the current record, so it can be called at any
// time and in any order. Before the table is open there is nothing to read and the call has no
// effect. Pages out of sight are updated as well, which makes them right as soon as they are
// selected.
void TStampaProspettoENEAForm::AggiornaSottopagine()
{
    db::Table &t = DBISAMTableENEA;
    if (!t.active())
        return;
    // Only 1 selects the first page; any other number falls to the second, so the stack is never
    // left without a valid page.
    PageControlBENEFICIARIO->setCurrentIndex(t.field(QStringLiteral("TIPOBENEFICIARIO")).asInteger() == 1 ? 0 : 1);
    PageControlIMMOBILE->setCurrentIndex(t.field(QStringLiteral("TIPODATICATASTALI")).asInteger() == 1 ? 0 : 1);
    // For example, 2 gives page 0, 4 keeps the initial page 1, 5 gives page 2 and 7 gives page 3.
    // The indexes are the order in which PaginaIntervento adds the pages.
    const qint64 comma = t.field(QStringLiteral("COMMAINTERVENTO")).asInteger();
    int pagina = 1;  // "345b", also for a kind outside the list
    if (comma == 1 || comma == 2)
        pagina = 0;
    else if (comma == 5)
        pagina = 2;
    else if (comma == 6 || comma == 7)
        pagina = 3;
    PageControlINTERVENTO->setCurrentIndex(pagina);
    // Values 3 and 4 share this page, but with 3 the estimated saving is not asked for and its row
    // is greyed. Greying does not clear a value already stored.
    Abilita(righe345b_, risparmio345b_, comma != 3);
    for (QWidget *w : {riscaldamento346_, raffrescamento346_})
        w->setEnabled(false);
    acs346_->setEnabled(true);
    acsE_->setEnabled(true);
    // With 7 the heating and cooling boxes open up, the separate hot water saving is greyed and
    // the remaining saving is labelled as primary energy. With 6 it is the reverse: hot water box
    // only, both savings editable.
    riscaldamentoE_->setEnabled(comma == 7);
    raffrescamentoE_->setEnabled(comma == 7);
    Abilita(righeE_, risparmioAcsE_, comma != 7);
    etichettaRisparmioE_->setText(comma == 7 ? QStringLiteral(" Risparmio energetico in fonti primarie [kWh]")
                                             : QStringLiteral(" Risparmio energetico per impianto termico [kWh]"));
}

// --- opening, buttons, closing ---

void TStampaProspettoENEAForm::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them avoids opening the table and gathering again while the user is
    // working.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TStampaProspettoENEAForm::FormShow()
{
    // Cleared at each opening, so that a form shown again after closing will once more save and
    // close its table.
    chiusa_ = false;
    ui::Hourglass clessidra;
    db::Table &t = DBISAMTableENEA;
    // The folder and the table name must be set before open(). The table lives in the project's
    // own folder, so each project has its own data.
    t.setDatabase(db::Database::openFolder(fPraticaForm.cArchivioPath));
    t.setTableName(QStringLiteral("ENEA"));
    t.open();
    ImpostaTestoNumeroCampi(t);
    t.refresh();
    // The form works on a single record. An empty table gets a blank one, posted at once, so that
    // the controls, the gathering and the print have a row to work on.
    if (t.isEmpty()) {
        t.append();
        t.post();
    }
    t.first();
    // Attached only when the table is open and placed on its record, so the controls do not follow
    // the steps above.
    DataSourceENEA->setTable(&t);
    // Passes false, while the button's handler passes true after warning that edited data will be
    // overwritten. Opening the form gives no such warning, so the two values must not be
    // exchanged.
    PrelevaDatiENEA(fPraticaForm, t, false);
    AttaccaGestoriEditor(this);
    // Called directly so that the first display is right whether or not the steps above made the
    // data source signal a change.
    AggiornaSottopagine();
    PageControlENEA->setCurrentIndex(0);
}

void TStampaProspettoENEAForm::btnPrelevaDatiClick()
{
    // Moves text still being typed into its field before the question is asked, so that it is part
    // of the record if the user declines.
    ui::commitFocusedControl();
    if (ChiediConfermaSiNo(QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"),
                           QStringLiteral("NO"))) {
        ui::Hourglass clessidra;
        // The pending edit is closed first, so the gathering starts from a posted record.
        PostaSeInModifica(DBISAMTableENEA);
        PrelevaDatiENEA(fPraticaForm, DBISAMTableENEA, true);
        AggiornaSottopagine();
    }
    PageControlENEA->setFocus();
}

// Can also run before the form has been shown: it then opens the table itself, without attaching
// the controls or gathering data, and prints the first record.
void TStampaProspettoENEAForm::btnStampaClick()
{
    ui::commitFocusedControl();
    ui::Hourglass clessidra;
    db::Table &t = DBISAMTableENEA;
    if (!t.active()) {
        t.setDatabase(db::Database::openFolder(fPraticaForm.cArchivioPath));
        t.setTableName(QStringLiteral("ENEA"));
        t.open();
        t.first();
    }
    // The print is made from the table, so changes still in edit are posted first.
    PostaSeInModifica(t);
    try {
        fileStampato = StampaProspettoRiassuntivoENEA(fPraticaForm, t);
    } catch (const report::Error &e) {
        // Clears the name so that a failed print does not leave the previous file looking like the
        // current one. Only report errors are handled here; others pass to the wrapper around the
        // click.
        fileStampato.clear();
        MostraMessaggioErrore(e.message());
        return;
    }
    // When set, this callable receives the file name in place of the normal viewer.
    if (apriStampa)
        apriStampa(fileStampato);
    else
        VisualizzaStampa(fileStampato);
}

// Does nothing for a field without an entry or with the table closed. Otherwise it reads the
// field, lets the user edit the text and stores the result.
void TStampaProspettoENEAForm::ModificaMemo(const char *campo)
{
    const MemoEnea *m = MemoDiCampo(campo);
    if (!m || !DBISAMTableENEA.active())
        return;
    // Done before reading the field, so that a change pending in the focused control is not left
    // behind when the editor takes the focus.
    ui::commitFocusedControl();
    db::Table &t = DBISAMTableENEA;
    const QString testo = ModificaTestoDescrizione(QString::fromUtf8(m->titolo), t.field(QLatin1String(campo)).asString(), true,
                                                   kSenzaArchivio);
    // The record may already be in edit because of another field, and then that edit is continued.
    // The post below therefore saves those other changes too, along with the memo.
    if (!t.editing())
        t.edit();
    // The returned text is written without comparing it with the old one, so the record is posted
    // even when nothing has changed.
    t.field(QLatin1String(campo)).setString(testo);
    t.post();
}

void TStampaProspettoENEAForm::MostraGuida(const char *campo)
{
    // Uses the same text window as the editor, with the flag that is true there set to false, and
    // ignores what it returns. No table is involved, so none needs to be open.
    if (const MemoEnea *m = MemoDiCampo(campo))
        ModificaTestoDescrizione(QString::fromUtf8(m->titoloGuida), QString::fromUtf8(m->guida), false, kSenzaArchivio);
}

// accept(), reject(), Esc and the window's close button all end here. Saving before the base call
// means that the table is already closed when exec() returns.
void TStampaProspettoENEAForm::done(int risultato)
{
    FormClose();
    QDialog::done(risultato);
}

// Reached from done() and again from the destructor; the flag makes the second call harmless. It
// is set before the work starts, so a call arriving in the middle also returns at once.
void TStampaProspettoENEAForm::FormClose()
{
    if (chiusa_)
        return;
    chiusa_ = true;
    // The order matters: the control's text goes into the field, the record is posted, and only
    // then is the table closed. Closing earlier would leave the last change with no open record to
    // go to.
    ui::commitFocusedControl();
    if (DBISAMTableENEA.active()) {
        PostaSeInModifica(DBISAMTableENEA);
        DBISAMTableENEA.close();
    }
}

// Runs modally and returns when the dialog is closed. The form is a local object, so the project
// must outlive only this call.
void ApriStampaProspettoENEA(Pratica &pratica, QWidget *parent)
{
    TStampaProspettoENEAForm f(pratica, parent);
    f.exec();
}
