/*
 * Builds and runs the dialog in which the user checks, completes and prints, or composes, a
 * 2009-layout energy certificate held as one record of a database table. The constructor makes all
 * pages and binds their fields through one data source; the first show then opens the table,
 * gathers the project data into the record and adapts the pages to the kind and layout. While the
 * window is open, change handlers on a few fields keep the computed results in step. Printing
 * stores pending edits, compiles a model from the record and passes it on. Closing takes the field
 * handlers off, posts and closes the table, so one window object serves one opening.
 */
#include "certificates/documents/ui/stampa_attestato_form.h"

#include "certificates/documents/componi_attestato_2009.h"
#include "certificates/documents/stampa_attestato_2009.h"
#include "certificates/documents/stampa_dati_mancanti_attestato.h"

#include "certificates/documents/indici_attestato_2009.h"
#include "certificates/documents/raccolta_dati_2009.h"
#include "certificates/documents/ui/archivio_soggetti_form.h"
#include "certificates/documents/ui/griglia_campi.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/picture_loading.h"
#include "common/ui/testo_descrizione.h"
#include "common/ui/view_img_form.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_image.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>

using namespace campi_attestato;

namespace {

// The six fields whose change keeps class, envelope quality and global index in step.
const char *const kCampiPrestazione[] = {"EPI", "EPEINV", "EPACS", "EPILL", "EPILIM", "ACSINCLUSO"};

// Holds the handler that takes the place of the built-in printing. It starts as an empty function,
// and btnStampaClick reads empty as "use the built-in route". Being a function-local static, it
// exists from its first use and is shared by all windows.
TStampaAttestatoForm::Stampa &StampaInstallata()
{
    static TStampaAttestatoForm::Stampa s;
    return s;
}

// The counterpart for composing, kept apart so that installing a print handler leaves composition
// on its built-in route, and the other way round.
TStampaAttestatoForm::Stampa &ComposizioneInstallata()
{
    static TStampaAttestatoForm::Stampa s;
    return s;
}

// A panel of its own grid, without margins, for the parts that the kind or the layout shows.
QWidget *PannelloCampi(const char *nome)
{
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    return p;
}

} // namespace

// Swaps the new handler in and hands back the previous one, so a caller can put the old one back
// afterwards. Passing an empty function restores the built-in printing.
TStampaAttestatoForm::Stampa TStampaAttestatoForm::ImpostaStampa(Stampa stampa)
{
    return std::exchange(StampaInstallata(), std::move(stampa));
}

TStampaAttestatoForm::Stampa TStampaAttestatoForm::ImpostaComposizione(Stampa componi)
{
    return std::exchange(ComposizioneInstallata(), std::move(componi));
}

// Only builds widgets; the table is opened later, by FormShow. All pages are made whatever the
// kind of certificate, because ImpostaPerTipo and MostraPannelliVersione later show or hide parts
// through the pointers stored here.
TStampaAttestatoForm::TStampaAttestatoForm(Pratica &pratica, int tipoStampa, qint64 zona, bool composizione, QWidget *parent)
    : QDialog(parent), contesto(pratica, tipoStampa, composizione, zona)
{
    setObjectName(QStringLiteral("StampaAttestatoForm"));
    // Must exist before the header and the pages are built, since their grids bind fields to it.
    DataSourceQUALIFICAZIONE = new ui::DataSource(&contesto.DBISAMTableQUALIFICAZIONE, this);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Intestazione());
    PageControlQUALIFICAZIONE = new QTabWidget;
    PageControlQUALIFICAZIONE->setObjectName(QStringLiteral("PageControlQUALIFICAZIONE"));
    PageControlQUALIFICAZIONE->addTab(PaginaDatiGenerali(), QStringLiteral("Dati generali"));
    PageControlQUALIFICAZIONE->addTab(PaginaPrestazioni(), QStringLiteral("Prestazioni energetiche"));
    // Kept in a member because ImpostaPerTipo finds the tab by its widget: its index would shift
    // if another page were put before it.
    TabSheetCLASSIFICAZIONE = PaginaClassificazione();
    PageControlQUALIFICAZIONE->addTab(TabSheetCLASSIFICAZIONE, QStringLiteral("Classificazione"));
    PageControlQUALIFICAZIONE->addTab(PaginaRaccomandazioni(), QStringLiteral("Raccomandazioni"));
    PageControlQUALIFICAZIONE->addTab(PaginaSoggetti(), QStringLiteral("Soggetti"));
    PageControlQUALIFICAZIONE->addTab(PaginaCertificatore(), QStringLiteral("Soggetto certificatore"));
    v->addWidget(PageControlQUALIFICAZIONE, 1);
    auto *pulsanti = new QHBoxLayout;
    ButtonPRELEVADATI = new QPushButton(QStringLiteral("Preleva dati"));
    ButtonPRELEVADATI->setObjectName(QStringLiteral("ButtonPRELEVADATI"));
    btnStampa = new QPushButton(QStringLiteral("Stampa"));
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    pulsanti->addWidget(ButtonPRELEVADATI);
    pulsanti->addStretch(1);
    pulsanti->addWidget(btnStampa);
    pulsanti->addWidget(ButtonCHIUDI);
    v->addLayout(pulsanti);
    connect(ButtonPRELEVADATI, &QPushButton::clicked, this, [this] { ButtonPRELEVADATIClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    // Closing this way does not discard edits: reject ends in done, which posts the record just as
    // accept would.
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);  // Esc too
    resize(900, 680);
}

// Covers a window destroyed without passing through done. After a normal close the table is no
// longer active and AgganciaIndici returns at once. The data source is cut from the table here
// because contesto, a member, is destroyed before QDialog deletes its child widgets, and these
// must not reach a table that is gone.
TStampaAttestatoForm::~TStampaAttestatoForm()
{
    db::restoreOnExit([&] {
        AgganciaIndici(false);
        DataSourceQUALIFICAZIONE->setTable(nullptr);
    });
}

void TStampaAttestatoForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and must not gather the data again. The flag also stops a second show() of the
    // same object from running FormShow, so a closed window cannot be reused; ApriStampaAttestato
    // makes a new one each time.
    if (!event->spontaneous() && !aperta_)
        FormShow();
}

// Common end of accept, reject and the title bar's close button. The flag lets the cleanup run
// once even if done is called again.
void TStampaAttestatoForm::done(int risultato)
{
    if (!chiusa_) {
        chiusa_ = true;
        // Comes before the handlers are taken off: if this changes one of the six performance
        // fields, CampoPrestazioneChange still brings class and index up to date before the record
        // is posted.
        ui::commitFocusedControl();
        AgganciaIndici(false);
        // Has to precede close(), as edits still pending in the record are stored here.
        PostaSeInModifica(contesto.DBISAMTableQUALIFICAZIONE);
        sCampiVuoti.clear();
        contesto.DBISAMTableQUALIFICAZIONE.close();
    }
    QDialog::done(risultato);
}

// --- the pages ---

QWidget *TStampaAttestatoForm::Intestazione()
{
    auto *w = new QWidget;
    Griglia g(w, DataSourceQUALIFICAZIONE);
    g.layout()->setContentsMargins(0, 0, 0, 0);
    auto *scopi = new QGroupBox(QStringLiteral(" Motivazione"));
    scopi->setObjectName(QStringLiteral("RadioGroupTIPOCERTIFICATO"));
    auto *hs = new QHBoxLayout(scopi);
    // The buttons carry the ids 1 to 4, which are the very values written to TIPOCERTIFICATO:
    // "Riqualificazione energetica", at i = 2, stores 3. Changing the order of the texts would
    // change the meaning of records already stored.
    RadioGroupTIPOCERTIFICATO = new QButtonGroup(this);
    const char *testi[] = {"Nuova costruzione", "Passaggio di proprietà", "Riqualificazione energetica", "Locazione"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(testi[i]));
        b->setObjectName(QStringLiteral("RadioTIPOCERTIFICATO%1").arg(i + 1));
        RadioGroupTIPOCERTIFICATO->addButton(b, i + 1);
        hs->addWidget(b);
    }
    // idClicked is emitted for user clicks and not for setChecked, so MostraTipoCertificato can
    // set the buttons from the record without writing the value back.
    connect(RadioGroupTIPOCERTIFICATO, &QButtonGroup::idClicked, this, [this](int scopo) {
        ScriviInteroRecord(contesto.DBISAMTableQUALIFICAZIONE, QStringLiteral("TIPOCERTIFICATO"), scopo);
    });
    g.layout()->addWidget(scopi, 0, 0, 1, 4);
    cxComboBoxTIPODOCUMENTO = new QComboBox;
    cxComboBoxTIPODOCUMENTO->setObjectName(QStringLiteral("cxComboBoxTIPODOCUMENTO"));
    g.layout()->addWidget(new QLabel(QStringLiteral(" Tipo documento:")), 1, 0, Qt::AlignRight);
    g.layout()->addWidget(cxComboBoxTIPODOCUMENTO, 1, 1);
    // The code and validity fields sit in a panel of their own so that ImpostaPerTipo can hide
    // them together, labels included.
    PanelCODICE = PannelloCampi("PanelCODICE");
    Griglia c(PanelCODICE, DataSourceQUALIFICAZIONE);
    c.layout()->setContentsMargins(0, 0, 0, 0);
    c.Testo(0, 0, QStringLiteral(" Codice certificato:"), "CODICECERTIFICATO");
    EditVALIDITA = c.Testo(0, 1, QStringLiteral(" Validità Certificato:"), "VALIDITA", true);
    // Disabled as well as read-only until its label is double-clicked; eventFilter undoes both.
    EditVALIDITA->setEnabled(false);
    // A label and field pair takes two grid columns, so the label of pair 1 is at column 2. The
    // object name given here is what eventFilter compares, so the two must stay equal.
    if (auto *etichetta = qobject_cast<QLabel *>(c.layout()->itemAtPosition(0, 2)->widget())) {
        etichetta->setObjectName(QStringLiteral("cxLabel18"));
        etichetta->installEventFilter(this);
    }
    g.layout()->addWidget(PanelCODICE, 1, 2, 1, 2);
    // the cadastral data in the record's layout
    auto *catastoVecchio = PannelloCampi("PanelCATASTOVECCHIO");
    Griglia cv(catastoVecchio, DataSourceQUALIFICAZIONE);
    cv.layout()->setContentsMargins(0, 0, 0, 0);
    auto *catastoNuovo = PannelloCampi("PanelCATASTONUOVO");
    Griglia cn(catastoNuovo, DataSourceQUALIFICAZIONE);
    cn.layout()->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char *campo, *etichetta;
    } catasto[] = {{"SEZIONE", " Sezione:"},     {"FOGLIO", " Foglio:"}, {"PARTICELLA", " Particella:"},
                   {"SUBALTERNO", " Subalterno:"}, {"CATEGORIA", " Categoria:"}, {"ZONA", " Zona:"},
                   {"CLASSE", " Classe:"},       {"CONSISTENZA", " Consistenza:"}};
    // Four pairs to a row: i = 5, "ZONA", goes to row 1, pair 1.
    for (int i = 0; i < 8; ++i)
        cn.Testo(i / 4, i % 4, QString::fromUtf8(catasto[i].etichetta), catasto[i].campo);
    g.layout()->addWidget(catastoVecchio, 2, 0, 1, 4);
    g.layout()->addWidget(catastoNuovo, 3, 0, 1, 4);
    // Both variants are built and put in these lists; MostraPannelliVersione shows one list and
    // hides the other. A panel left out of both would stay visible for either layout.
    PannelliVecchi << catastoVecchio;
    PannelliNuovi << catastoNuovo;
    // the old reference: a long text through its editor
    auto *riferimenti = cv.Testo(0, 0, QStringLiteral(" Riferimenti catastali:"), "RIFERIMENTICATASTALI", true, 2);
    auto *puntini = new QToolButton;
    puntini->setText(QStringLiteral("..."));
    cv.layout()->addWidget(puntini, 0, 4);
    connect(puntini, &QToolButton::clicked, this,
            [this] { ModificaTesto(QStringLiteral("RIFERIMENTICATASTALI"), QStringLiteral("Riferimenti catastali")); });
    Q_UNUSED(riferimenti);
    return w;
}

namespace {

// A read-only text with an ellipsis button that opens its editor.
struct CampoConEditor {
    // The window owns ModificaTesto, and the grid is held by reference, so this helper must not
    // outlive the function that declares the grid. The objects are therefore made as locals or
    // temporaries within the page builders.
    TStampaAttestatoForm *finestra;
    Griglia &griglia;
    // Lets the grid create the label and the bound field, then lifts the field out of its cell and
    // puts it back inside a container together with the button. A positive altezzaMemo gives a
    // multi-line field of that height, zero a single-line one. The field is read-only either way,
    // so its text changes through the editor opened by the button.
    void operator()(int riga, int coppia, const char *etichetta, const char *campo, const char *titolo, int colonne = 1,
                    int altezzaMemo = 0) const
    {
        QWidget *e = nullptr;
        if (altezzaMemo > 0) {
            ui::DbMemo *m = griglia.Memo(riga, coppia, QString::fromUtf8(etichetta), campo, altezzaMemo, colonne);
            m->setReadOnly(true);
            e = m;
        } else
            e = griglia.Testo(riga, coppia, QString::fromUtf8(etichetta), campo, true, colonne);
        auto *contenitore = new QWidget;
        auto *h = new QHBoxLayout(contenitore);
        h->setContentsMargins(0, 0, 0, 0);
        // The field must leave the grid before it enters the row layout, otherwise two layouts
        // would manage the same widget.
        griglia.layout()->removeWidget(e);
        h->addWidget(e, 1);
        auto *puntini = new QToolButton;
        puntini->setObjectName(QStringLiteral("Button") + QLatin1String(campo));
        puntini->setText(QStringLiteral("..."));
        h->addWidget(puntini, 0, Qt::AlignTop);
        // The container takes the cells the field had: for coppia 0 and colonne 2 it starts at
        // column 1 and spans 3, that is the field column of the first pair plus the whole second
        // pair.
        griglia.layout()->addWidget(contenitore, riga, coppia * 2 + 1, 1, colonne * 2 - 1);
        // The click handler captures the window pointer and copies of the texts, not the helper,
        // which is gone by the time the user clicks. Having the window as context also drops the
        // connection when the window is destroyed.
        TStampaAttestatoForm *f = finestra;
        const QString nome = QLatin1String(campo), testo = QString::fromUtf8(titolo);
        QObject::connect(puntini, &QToolButton::clicked, f, [f, nome, testo] { f->ModificaTesto(nome, testo); });
    }
};

} // namespace

// Builds four inner pages: building, systems, owner and picture. The grids are locals that only
// place and bind the fields; the widgets they create remain with the page. Where the two layouts
// store data differently, an old and a new panel are built one above the other, and some fields,
// such as PROPRIETAINDIRIZZO, are bound in both.
QWidget *TStampaAttestatoForm::PaginaDatiGenerali()
{
    QWidget *pagina = Pagina("TabSheetDATIGENERALI");
    PageControlDATIGENERALI = PagineInterne(pagina, "PageControlDATIGENERALI");

    QWidget *edificio = Pagina("TabSheetEDIFICIO");
    Griglia e(edificio, DataSourceQUALIFICAZIONE);
    const CampoConEditor lungo{this, e};
    lungo(0, 0, " Ubicazione:", "UBICAZIONE", "Ubicazione dell'edificio", 2);
    // Municipality, province and postcode have no old-layout twin, so this panel is in neither
    // list and MostraPannelliVersione switches it by name.
    PanelCOMUNEEDIFICIO = PannelloCampi("PanelCOMUNEEDIFICIO");
    Griglia ce(PanelCOMUNEEDIFICIO, DataSourceQUALIFICAZIONE);
    ce.layout()->setContentsMargins(0, 0, 0, 0);
    EditEDIFICIOCOMUNE = ce.Testo(0, 0, QStringLiteral(" Comune:"), "EDIFICIO_COMUNE", true);
    EditEDIFICIOCOMUNE->setEnabled(false);
    EditEDIFICIOPROV = ce.Testo(0, 1, QStringLiteral(" Provincia:"), "EDIFICIO_PROV", true);
    EditEDIFICIOPROV->setEnabled(false);
    ce.Testo(0, 2, QStringLiteral(" CAP:"), "EDIFICIO_CAP");
    // A double click on the "Comune" label unlocks municipality and province together; eventFilter
    // recognises the label by this name.
    if (auto *etichetta = qobject_cast<QLabel *>(ce.layout()->itemAtPosition(0, 0)->widget())) {
        etichetta->setObjectName(QStringLiteral("cxLabel135"));
        etichetta->installEventFilter(this);
    }
    e.layout()->addWidget(PanelCOMUNEEDIFICIO, 1, 0, 1, 4);
    lungo(2, 0, " Tipologia edilizia:", "TIPOLOGIA", "Tipologia edilizia", 2);
    lungo(3, 0, " Tipologia costruttiva:", "TIPOLOGIACOSTRUTTIVA", "Tipologia costruttiva", 2);
    e.Testo(4, 0, QStringLiteral(" Anno di costruzione:"), "ANNOCOSTRUZIONE");
    e.Testo(4, 1, QStringLiteral(" Volume lordo riscaldato [m³]:"), "VOLUMELORDO");
    e.Testo(5, 0, QStringLiteral(" Superficie utile [m²]:"), "SUPERFICIEUTILE");
    e.Testo(5, 1, QStringLiteral(" Superficie disperdente [m²]:"), "SUPERFICIEDISPERDENTE");
    e.Testo(6, 0, QStringLiteral(" Rapporto S/V:"), "RAPPORTOSV");
    e.Testo(6, 1, QStringLiteral(" Zona climatica:"), "ZONACLIMATICA");
    e.Testo(7, 0, QStringLiteral(" Gradi giorno:"), "GRADIGIORNO");
    e.Intero(7, 1, QStringLiteral(" Numero di appartamenti:"), "NUMAPPARTAMENTI");
    e.Testo(8, 0, QStringLiteral(" Destinazione d'uso:"), "DESTINAZIONEUSO");
    e.layout()->setRowStretch(9, 1);
    PageControlDATIGENERALI->addTab(edificio, QStringLiteral("EDIFICIO"));

    QWidget *impianti = Pagina("TabSheetIMPIANTI");
    auto *vi = new QVBoxLayout(impianti);
    // Makes one box for a heating, hot water or cooling system, the three differing only in field
    // names and titles. It returns the box, and the caller keeps only the cooling one because
    // ImpostaPerTipo has to hide it for some kinds.
    const auto servizio = [&](const char *titolo, const char *nome, const char *anno, const char *tipologia,
                              const char *titoloTipologia, const char *potenza, const char *combustibile,
                              const char *titoloCombustibile) {
        auto *r = Riquadro(QString::fromUtf8(titolo), nome);
        Griglia s(r, DataSourceQUALIFICAZIONE);
        const CampoConEditor l{this, s};
        s.Testo(0, 0, QStringLiteral(" Anno di installazione:"), anno);
        s.Testo(0, 1, QStringLiteral(" Potenza nominale [kW]:"), potenza);
        l(1, 0, " Tipologia:", tipologia, titoloTipologia, 2);
        l(2, 0, " Combustibile:", combustibile, titoloCombustibile, 2);
        vi->addWidget(r);
        return r;
    };
    servizio(" Riscaldamento", "PanelRISCALDAMENTO", "RISCALDAMENTOANNO", "TIPOGENERATORE", "Riscaldamento - Tipologia",
             "RISCALDAMENTOPOTENZANOMINALE", "COMBUSTIBILE", "Riscaldamento - Combustibile");
    servizio(" Acqua calda sanitaria", "PanelACS", "ACSANNO", "ACSTIPOLOGIA", "ACS - Tipologia", "ACSPOTENZANOMINALE",
             "ACSCOMBUSTIBILE", "ACS - Combustibile");
    PanelRAFFRESCAMENTO = servizio(" Raffrescamento", "PanelRAFFRESCAMENTO", "RAFFRESCAMENTOANNO", "RAFFRESCAMENTOTIPOLOGIA",
                                   "Raffrescamento - Tipologia", "RAFFRESCAMENTOPOTENZANOMINALE",
                                   "RAFFRESCAMENTOCOMBUSTIBILE", "Raffrescamento - Combustibile");
    // Makes the renewables box twice. The shared rows are bound to the same fields in both, while
    // the new version adds a separate year and energy for electricity.
    for (const bool nuovo : {false, true}) {
        auto *r = Riquadro(QStringLiteral(" Fonti rinnovabili"), nuovo ? "PanelRINNOVABILINUOVO" : "PanelRINNOVABILIVECCHIO");
        Griglia s(r, DataSourceQUALIFICAZIONE);
        const CampoConEditor l{this, s};
        l(0, 0, " Tipologia:", "TIPOLOGIARINNOVABILI", "Fonti rinnovabili - Tipologia", 2);
        s.Memo(1, 0, QStringLiteral(" Anno di installazione:"), "FRANNO", 40);
        s.Testo(1, 1, QStringLiteral(" Energia annua prodotta [kWh]:"), "FRENERGIAANNUALE");
        if (nuovo) {
            s.Testo(2, 0, QStringLiteral(" Anno (elettrico):"), "FRANNO_ELE");
            s.Testo(2, 1, QStringLiteral(" Energia elettrica annua [kWh]:"), "FRENERGIAANNUALE_ELE");
        }
        (nuovo ? PannelliNuovi : PannelliVecchi) << r;
        vi->addWidget(r);
    }
    vi->addStretch(1);
    PageControlDATIGENERALI->addTab(impianti, QStringLiteral("IMPIANTI"));

    QWidget *proprieta = Pagina("TabSheetPROPRIETA");
    auto *vp = new QVBoxLayout(proprieta);
    auto *vecchio = PannelloCampi("PanelPROPRIETAVECCHIO");
    Griglia pv(vecchio, DataSourceQUALIFICAZIONE);
    const CampoConEditor lv{this, pv};
    lv(0, 0, " Proprietà:", "PROPRIETA", "Proprietà", 2);
    lv(1, 0, " Indirizzo:", "PROPRIETAINDIRIZZO", "Proprietà - Indirizzo", 2);
    pv.Testo(2, 0, QStringLiteral(" Telefono/e-mail: "), "PROPRIETANUMTELEMAIL");
    auto *nuovo = PannelloCampi("PanelPROPRIETANUOVO");
    Griglia pn(nuovo, DataSourceQUALIFICAZIONE);
    pn.Testo(0, 0, QStringLiteral(" Cognome / Ragione sociale:"), "PROPRIETA_COGN");
    pn.Testo(0, 1, QStringLiteral(" Nome:"), "PROPRIETA_NOME");
    pn.Testo(1, 0, QStringLiteral(" Indirizzo:"), "PROPRIETAINDIRIZZO", false, 2);
    pn.Testo(2, 0, QStringLiteral(" Comune:"), "PROPRIETA_COMUNE");
    pn.Testo(2, 1, QStringLiteral(" Provincia:"), "PROPRIETA_PROV");
    pn.Testo(3, 0, QStringLiteral(" CAP:"), "PROPRIETA_CAP");
    pn.Testo(4, 0, QStringLiteral(" Telefono/e-mail: "), "PROPRIETANUMTELEMAIL");
    pn.Testo(4, 1, QStringLiteral(" E-mail:"), "PROPRIETANUMTELEMAIL2");
    // The label is kept because its text depends on the kind: the new layout has a separate e-mail
    // field beside it, and ImpostaPerTipo shortens the caption to the telephone alone for
    // performance certificates.
    LabelTELEFONOPROPRIETA = qobject_cast<QLabel *>(pn.layout()->itemAtPosition(4, 0)->widget());
    PannelliVecchi << vecchio;
    PannelliNuovi << nuovo;
    vp->addWidget(vecchio);
    vp->addWidget(nuovo);
    vp->addStretch(1);
    PageControlDATIGENERALI->addTab(proprieta, QStringLiteral("PROPRIETA'"));

    QWidget *immagine = Pagina("TabSheetIMMAGINE");
    auto *vf = new QVBoxLayout(immagine);
    auto *foto = new ui::DbImage;
    foto->setObjectName(QStringLiteral("cxDBImageFOTOEDIFICIO"));
    foto->setFit(true);
    foto->setMinimumSize(270, 250);
    foto->bind(DataSourceQUALIFICAZIONE, QStringLiteral("FOTOEDIFICIO"));
    auto *menu = new QMenu(foto);
    // Wraps a picture action in edit and post, so that the change is stored at once and does not
    // wait for the window to close. The post covers the whole record, including other edits
    // pending in it. The menu actions capture this wrapper by value because it is a local of this
    // function.
    const auto scriviFoto = [this](const std::function<void(db::Field)> &azione) {
        db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
        if (!q.editing())
            q.edit();
        azione(contesto.Campo(QStringLiteral("FOTOEDIFICIO")));
        PostaSeInModifica(q);
    };
    menu->addAction(QStringLiteral("Inserisci immagine"), this, [scriviFoto] { scriviFoto([](db::Field f) { CaricaImmagineInCampo(f); }); });
    menu->addAction(QStringLiteral("Elimina immagine"), this, [scriviFoto] { scriviFoto([](db::Field f) { f.clear(); }); });
    menu->addAction(QStringLiteral("Visualizza immagine"), this, [foto] {
        if (!foto->image().isNull())
            MostraImmagine(foto->image());
    });
    QAction *adatta = menu->addAction(QStringLiteral("Adatta alla cornice"));
    adatta->setCheckable(true);
    // Checked before the signal is connected, and in agreement with setFit(true) above, so menu
    // and picture start in the same state.
    adatta->setChecked(true);
    connect(adatta, &QAction::toggled, foto, [foto](bool si) { foto->setFit(si); });
    foto->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(foto, &QWidget::customContextMenuRequested, this, [menu, foto](const QPoint &p) { menu->popup(foto->mapToGlobal(p)); });
    vf->addWidget(foto, 1, Qt::AlignCenter);
    PageControlDATIGENERALI->addTab(immagine, QStringLiteral(" IMMAGINE "));
    return pagina;
}

// Of the fields here, EPI, EPILIM, EPACS and EPEINV have change handlers while the window is open:
// editing one of them recomputes results shown on the classification page. The others are stored
// as typed.
QWidget *TStampaAttestatoForm::PaginaPrestazioni()
{
    QWidget *pagina = Pagina("TabSheetPRESTAZIONI");
    auto *v = new QVBoxLayout(pagina);
    auto *rsc = Riquadro(QStringLiteral(" Riscaldamento"), "PanelPRESTAZIONIRISCALDAMENTO");
    Griglia r(rsc, DataSourceQUALIFICAZIONE);
    r.Testo(0, 0, QStringLiteral(" EPi:"), "EPI");
    r.Testo(0, 1, QStringLiteral(" Rendimento globale medio stagionale:"), "ETAG");
    r.Testo(1, 0, QStringLiteral(" EPi,invol:"), "EPIINV");
    r.Testo(1, 1, QStringLiteral(" EPi limite di legge:"), "EPILIM");
    r.Testo(2, 0, QStringLiteral(" Fonti rinnovabili:"), "FONTIRINNOVABILIRISC");
    v->addWidget(rsc);
    auto *acs = Riquadro(QStringLiteral(" Acqua calda sanitaria"), "PanelPRESTAZIONIACS");
    Griglia a(acs, DataSourceQUALIFICAZIONE);
    a.Testo(0, 0, QStringLiteral(" EPacs:"), "EPACS");
    a.Testo(0, 1, QStringLiteral(" Fonti rinnovabili:"), "FONTIRINNOVABILIACS");
    v->addWidget(acs);
    auto *rfc = Riquadro(QStringLiteral(" Raffrescamento"), "PanelPRESTAZIONIRAFFRESCAMENTO");
    PanelPRESTAZIONIRAFFRESCAMENTO = rfc;
    Griglia c(rfc, DataSourceQUALIFICAZIONE);
    c.Testo(0, 0, QStringLiteral(" EPe:"), "EPE");
    c.Testo(0, 1, QStringLiteral(" EPe limite:"), "EPELIMITE");
    c.Testo(1, 0, QStringLiteral(" EPe,invol:"), "EPEINV");
    c.Testo(1, 1, QStringLiteral(" Rendimento impianto:"), "RENDIMENTOIMPIANTORAFFRESC");
    c.Testo(2, 0, QStringLiteral(" Fonti rinnovabili:"), "FONTIRINNOVABILIRAFFRESC");
    v->addWidget(rfc);
    auto *emissioni = new QWidget;
    Griglia em(emissioni, DataSourceQUALIFICAZIONE);
    em.Testo(0, 0, QStringLiteral(" Emissioni di CO2 [kg/m²·anno]:"), "EMCO2");
    v->addWidget(emissioni);
    v->addStretch(1);
    return pagina;
}

// Class and envelope quality are read-only because CampoPrestazioneChange writes them from the
// indices. The heating tick is disabled, so the user sees that service but cannot change it,
// whereas the hot water tick takes part in the calculation.
QWidget *TStampaAttestatoForm::PaginaClassificazione()
{
    QWidget *pagina = Pagina("TabSheetCLASSIFICAZIONE");
    Griglia g(pagina, DataSourceQUALIFICAZIONE);
    g.Testo(0, 0, QStringLiteral(" Classe energetica:"), "CLASSEENERGETICA", true);
    g.Testo(0, 1, QStringLiteral(" Qualità involucro (raffrescamento):"), "QUALITAINVOLUCRO", true);
    auto *servizi = Riquadro(QStringLiteral(" Servizi inclusi nella classificazione"), "GroupBoxSERVIZI");
    Griglia s(servizi, DataSourceQUALIFICAZIONE);
    s.Spunta(0, 0, QStringLiteral("Riscaldamento"), "RISCALDAMENTOINCLUSO")->setEnabled(false);
    s.Spunta(0, 1, QStringLiteral("Raffrescamento"), "RAFFRESCAMENTOINCLUSO");
    s.Spunta(1, 0, QStringLiteral("Acqua calda sanitaria"), "ACSINCLUSO");
    s.Spunta(1, 1, QStringLiteral("Illuminazione"), "ILLUMINAZIONEINCLUSO")->setVisible(false);  // no lighting before 2015
    g.layout()->addWidget(servizi, 1, 0, 1, 4);
    auto *scala = Riquadro(QStringLiteral(" Scala delle classi"), "GroupBoxSCALACLASSI");
    auto *gs = new QGridLayout(scala);
    const char *classi[] = {"A+", "A", "B", "C", "D", "E", "F", "G"};
    for (int i = 0; i < 8; ++i) {
        gs->addWidget(new QLabel(QLatin1String(classi[i])), i, 0);
        // The eight labels are filled by AggiornaScalaClassi by position, so the rows here must
        // stay in the order in which EtichetteScalaClassi2009 returns its texts.
        LabelSCALACLASSI[size_t(i)] = new QLabel;
        LabelSCALACLASSI[size_t(i)]->setObjectName(QStringLiteral("LabelCLASSE") + QLatin1String(classi[i]));
        gs->addWidget(LabelSCALACLASSI[size_t(i)], i, 1);
    }
    g.layout()->addWidget(scala, 2, 0, 1, 4);
    g.layout()->setRowStretch(3, 1);
    return pagina;
}

// The five interventions use numbered fields: row 3 binds INTERVENTI3, PRESTAZIONEENERGETICA3,
// CLASSE3 and TEMPORITORNO3. The numbered CLASSE fields are different from the plain CLASSE of the
// cadastral data in the header.
QWidget *TStampaAttestatoForm::PaginaRaccomandazioni()
{
    QWidget *pagina = Pagina("TabSheetRACCOMANDAZIONI");
    Griglia g(pagina, DataSourceQUALIFICAZIONE);
    g.Memo(0, 0, QStringLiteral(" Note:"), "NOTE", 90, 2);
    for (int i = 1; i <= 5; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The joined name is a temporary, valid until the end of this statement, which is enough
        // for the call; a pointer to it must not be kept for later use.
        g.Testo(i, 0, QStringLiteral(" Intervento %1:").arg(i), QByteArray("INTERVENTI" + n).constData());
        auto *valori = new QWidget;
        Griglia vg(valori, DataSourceQUALIFICAZIONE);
        vg.layout()->setContentsMargins(0, 0, 0, 0);
        vg.Testo(0, 0, QStringLiteral("Prestazione:"), QByteArray("PRESTAZIONEENERGETICA" + n).constData());
        vg.Testo(0, 1, QStringLiteral("Classe:"), QByteArray("CLASSE" + n).constData());
        vg.Intero(0, 2, QStringLiteral("Anni:"), QByteArray("TEMPORITORNO" + n).constData(), 999);
        g.layout()->addWidget(valori, i, 2, 1, 2);
    }
    g.Testo(6, 0, QStringLiteral(" Prestazione raggiungibile:"), "PRESTENERGRAGG");
    g.Intero(6, 1, QStringLiteral(" Tempo di ritorno [anni]:"), "PRESTENERGRAGGTEMPORITORNO", 999);
    g.layout()->setRowStretch(7, 1);
    return pagina;
}

// Field and panel names come from a prefix per subject. The old layout keeps the whole name in the
// field called like the prefix, the new one splits it: PROGARCH becomes PROGARCH_COGN and
// PROGARCH_NOME. Address and first contact are the same fields in both panels, and their names
// have no underscore, as in PROGARCHINDIRIZZO.
QWidget *TStampaAttestatoForm::PaginaSoggetti()
{
    QWidget *pagina = Pagina("TabSheetSOGGETTI");
    PageControlSOGGETTI = PagineInterne(pagina, "PageControlSOGGETTI");
    const struct {
        const char *prefisso, *titolo, *titoloIndirizzo, *riquadro;
    } soggetti[] = {
        {"PROGARCH", "Progettista/i architettonico", "Progettista/i architettonico - Indirizzo", " Progettista architettonico"},
        {"PROGIMP", "Progettista/i impianti", "Progettista/i impianti - Indirizzo", " Progettista impianti"},
        {"COSTRUTTORE", "Costruttore", "Costruttore - Indirizzo", " Costruttore"},
        {"DIRLAV", "Direttore/i lavori", "Direttore/i lavori - Indirizzo", " Direttore dei lavori"},
    };
    for (int scheda = 0; scheda < 2; ++scheda) {
        QWidget *p = Pagina(scheda == 0 ? "TabSheetPROGETTAZIONE" : "TabSheetCOSTRUZIONE");
        auto *v = new QVBoxLayout(p);
        // Two subjects to a tab: tab 0 takes entries 0 and 1 of the table, tab 1 entries 2 and 3.
        // A new subject would need this arithmetic changed as well as the table.
        for (int k = scheda * 2; k < scheda * 2 + 2; ++k) {
            const auto &s = soggetti[k];
            const QByteArray p0 = s.prefisso;
            auto *r = Riquadro(QString::fromUtf8(s.riquadro), QByteArray("Panel" + p0).constData());
            auto *vr = new QVBoxLayout(r);
            auto *vecchio = PannelloCampi(QByteArray("Panel" + p0 + "VECCHIO").constData());
            Griglia gv(vecchio, DataSourceQUALIFICAZIONE);
            const CampoConEditor lv{this, gv};
            lv(0, 0, " Nominativo:", s.prefisso, s.titolo, 2);
            lv(1, 0, " Indirizzo:", QByteArray(p0 + "INDIRIZZO").constData(), s.titoloIndirizzo, 2);
            gv.Testo(2, 0, QStringLiteral(" Telefono/e-mail:"), QByteArray(p0 + "NUMTELEMAIL").constData());
            auto *nuovo = PannelloCampi(QByteArray("Panel" + p0 + "NUOVO").constData());
            Griglia gn(nuovo, DataSourceQUALIFICAZIONE);
            gn.Testo(0, 0, QStringLiteral(" Cognome / Ragione sociale:"), QByteArray(p0 + "_COGN").constData());
            gn.Testo(0, 1, QStringLiteral(" Nome:"), QByteArray(p0 + "_NOME").constData());
            gn.Testo(1, 0, QStringLiteral(" Indirizzo:"), QByteArray(p0 + "INDIRIZZO").constData(), false, 2);
            gn.Testo(2, 0, QStringLiteral(" Comune:"), QByteArray(p0 + "_COMUNE").constData());
            gn.Testo(2, 1, QStringLiteral(" Provincia:"), QByteArray(p0 + "_PROV").constData());
            gn.Testo(3, 0, QStringLiteral(" CAP:"), QByteArray(p0 + "_CAP").constData());
            gn.Testo(4, 0, QStringLiteral(" Telefono:"), QByteArray(p0 + "NUMTELEMAIL").constData());
            gn.Testo(4, 1, QStringLiteral(" E-mail:"), QByteArray(p0 + "NUMTELEMAIL2").constData());
            vr->addWidget(vecchio);
            vr->addWidget(nuovo);
            PannelliVecchi << vecchio;
            PannelliNuovi << nuovo;
            v->addWidget(r);
        }
        v->addStretch(1);
        PageControlSOGGETTI->addTab(p, scheda == 0 ? QStringLiteral("PROGETTAZIONE") : QStringLiteral("COSTRUZIONE"));
    }
    return pagina;
}

// Role, declaration, additional information, inspections and the works director's date each have
// their own panel, since ImpostaPerTipo shows them for one family of certificates and hides them
// for the other.
QWidget *TStampaAttestatoForm::PaginaCertificatore()
{
    QWidget *pagina = Pagina("TabSheetCERTIFICATORE");
    Griglia g(pagina, DataSourceQUALIFICAZIONE);
    // Fills RadioTIPOTECNICO, whose order matters: the button at index i stands for type i + 1
    // wherever the choice is read.
    PanelTIPOTECNICO = PulsantiTipoTecnico(this, RadioTIPOTECNICO, contesto.DBISAMTableQUALIFICAZIONE);
    g.layout()->addWidget(PanelTIPOTECNICO, 0, 0, 1, 4);
    g.Testo(1, 0, QStringLiteral(" Denominazione:"), "TECNICODENOMINAZIONE", false, 2);
    g.Testo(2, 0, QStringLiteral(" Indirizzo:"), "TECNICOINDIRIZZO", false, 2);
    g.Testo(3, 0, QStringLiteral(" Telefono/e-mail:"), "TECNICOTELEMAIL", false, 2);
    g.Testo(4, 0, QStringLiteral(" Titolo:"), "TECNICOTITOLO");
    g.Testo(4, 1, QStringLiteral(" Ordine/iscrizione:"), "TECNICOORDINE");
    PanelRUOLO = PannelloCampi("PanelRUOLO");
    Griglia ru(PanelRUOLO, DataSourceQUALIFICAZIONE);
    ru.layout()->setContentsMargins(0, 0, 0, 0);
    ru.Testo(0, 0, QStringLiteral(" Ruolo rispetto all'edificio:"), "TECNICORUOLO", false, 2);
    g.layout()->addWidget(PanelRUOLO, 5, 0, 1, 4);
    PanelDICHIARAZIONE = PannelloCampi("PanelDICHIARAZIONE");
    Griglia di(PanelDICHIARAZIONE, DataSourceQUALIFICAZIONE);
    di.layout()->setContentsMargins(0, 0, 0, 0);
    CampoConEditor{this, di}(0, 0, " Dichiarazione di indipendenza:", "TECNICODICHIARAZIONE",
                             "Soggetto certificatore - Dichiarazione di indipendenza", 2, 64);
    g.layout()->addWidget(PanelDICHIARAZIONE, 6, 0, 1, 4);
    PanelINFOAGGIUNTIVE = PannelloCampi("PanelINFOAGGIUNTIVE");
    Griglia in(PanelINFOAGGIUNTIVE, DataSourceQUALIFICAZIONE);
    in.layout()->setContentsMargins(0, 0, 0, 0);
    CampoConEditor{this, in}(0, 0, " Informazioni aggiuntive:", "INFOAGGIUNTIVE", "Informazioni aggiuntive", 2, 40);
    g.layout()->addWidget(PanelINFOAGGIUNTIVE, 7, 0, 1, 4);
    PanelSOPRALLUOGHI = PannelloCampi("PanelSOPRALLUOGHI");
    Griglia so(PanelSOPRALLUOGHI, DataSourceQUALIFICAZIONE);
    so.layout()->setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= 3; ++i)
        so.Testo(i - 1, 0, QStringLiteral(" Sopralluogo %1:").arg(i), QByteArray("SOPRALLUOGHI" + QByteArray::number(i)).constData(),
                 false, 2);
    g.layout()->addWidget(PanelSOPRALLUOGHI, 8, 0, 1, 4);
    g.Scelta(9, 0, QStringLiteral(" Dati di ingresso:"), "DATIINGRESSO",
             {{1, "Progetto energetico"}, {2, "Rilievo sull'edificio"}});
    g.Memo(10, 0, QStringLiteral(" Provenienza e responsabilità:"), "PROVRESPONSABILITA", 40, 2);
    GroupBoxDATE = Riquadro(QStringLiteral(" Date asseverazioni"), "GroupBoxDATE");
    Griglia d(GroupBoxDATE, DataSourceQUALIFICAZIONE);
    d.Data(0, 0, QStringLiteral(" Data asseverazione del Tecnico abilitato:"), "DATAASSTECNICO");
    // Kept because ImpostaPerTipo turns this caption from an assertion date into an issue date for
    // performance certificates, while the field behind it stays DATAASSTECNICO.
    LabelDATATECNICO = qobject_cast<QLabel *>(d.layout()->itemAtPosition(0, 0)->widget());
    PanelDATADIRLAV = PannelloCampi("PanelDATADIRLAV");
    Griglia dl(PanelDATADIRLAV, DataSourceQUALIFICAZIONE);
    dl.layout()->setContentsMargins(0, 0, 0, 0);
    dl.Data(0, 0, QStringLiteral(" Data asseverazione del Direttore dei lavori:"), "DATAASSDIRLAV");
    d.layout()->addWidget(PanelDATADIRLAV, 0, 2, 1, 2);
    g.layout()->addWidget(GroupBoxDATE, 11, 0, 1, 4);
    SpeedButtonPRELEVADATI = new QPushButton(QStringLiteral("Preleva dati da archivio "));
    SpeedButtonPRELEVADATI->setObjectName(QStringLiteral("SpeedButtonPRELEVADATI"));
    connect(SpeedButtonPRELEVADATI, &QPushButton::clicked, this, [this] {
        DestinazioneSoggetti d;
        d.attestatoPre2015 = &contesto.DBISAMTableQUALIFICAZIONE;
        ApriArchivioSoggetti(d, 2, 1, this);
        // The archive window is given the table itself as its target, so the type of technician is
        // read again from the record once it returns and the buttons are set to match.
        MostraTipoTecnico();
    });
    g.layout()->addWidget(SpeedButtonPRELEVADATI, 12, 1, Qt::AlignLeft);
    g.layout()->setRowStretch(13, 1);
    return pagina;
}

// --- showing ---

void TStampaAttestatoForm::FormShow()
{
    // Runs once, on the first show. The order matters: the tables must be open before the record
    // is read, gathering comes before the handlers are attached, and the layout flag and the
    // hidden buttons must be settled before the display methods at the end use them.
    aperta_ = true;
    chiusa_ = false;
    ui::Hourglass clessidra;
    AttaccaGestoriEditor(this);
    contesto.ApriTabelle();
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    campi_attestato::MostraRecord(q, DataSourceQUALIFICAZIONE);
    lAttestato502i = NuovoTracciato2009(contesto);
    OpzioniRaccolta2009 o;
    o.nuovoTracciato = lAttestato502i;
    o.mostraTipoTecnico = [this] { MostraTipoTecnico(); };
    // The performance handlers are not attached yet, so the values written here do not each
    // trigger a recalculation and a post.
    RaccogliDatiAttestato2009(contesto, o);
    AggiornaScalaClassi();
    // Read again once the data are gathered, so that the panels and the check on empty fields
    // follow the record as it now stands.
    lAttestato502i = NuovoTracciato2009(contesto);
    AgganciaIndici(true);
    // Keeps the purpose buttons in step when the field changes by some way other than a click on
    // them.
    q.setOnChange(QStringLiteral("TIPOCERTIFICATO"), [this](db::Field) { MostraTipoCertificato(); });
    // findChildren searches the whole tree, so the inner tab sets go back to their first page
    // along with the outer one.
    for (QTabWidget *t : findChildren<QTabWidget *>())
        t->setCurrentIndex(0);
    ImpostaPerTipo();
    // Keeps at least 44 pixels: a size hint of 30 gives 44, a hint of 120 gives 120.
    PanelPRESTAZIONIRAFFRESCAMENTO->setFixedHeight(std::max(44, PanelPRESTAZIONIRAFFRESCAMENTO->sizeHint().height()));
    MostraPannelliVersione();
    MostraTipoCertificato();
    MostraTipoTecnico();
    if (contesto.lComposizione) {
        QString titolo = windowTitle();
        // Relies on ImpostaPerTipo having just set a title that begins with "Stampa", a word of 6
        // letters: "Stampa attestato" becomes "Composizione attestato". A new title without that
        // word would have no position to replace at.
        titolo.replace(titolo.indexOf(QLatin1String("Stampa")), 6, QStringLiteral("Composizione"));
        setWindowTitle(titolo);
        btnStampa->setText(QStringLiteral("Componi"));
    }
}

// Adapts texts, panels and choices to the kind of certificate, which splits into qualification and
// performance; the residential or non-residential distinction affects only the title. It needs
// lAttestato502i to be set already, because the check on empty fields depends on it.
void TStampaAttestatoForm::ImpostaPerTipo()
{
    const int tipo = contesto.nTipoStampa;
    const bool qualificazione = TipoQualificazione2009(tipo);
    setWindowTitle(qualificazione ? QStringLiteral("Stampa attestato di qualificazione energetica  (D.M 26/06/2009 - Allegato A)")
                   : tipo == kStampa2009ACEResidenziale
                       ? QStringLiteral("Stampa attestato di prestazione energetica - Edifici residenziali (D.M 26/06/2009 - "
                                        "Allegato A)")
                       : QStringLiteral("Stampa attestato di prestazione energetica - Edifici non residenziali (D.M 26/06/2009 "
                                        "- Allegato A)"));
    // The tab is hidden, not removed, so its page, its bound fields and the scale labels still
    // exist and can be updated for every kind.
    PageControlQUALIFICAZIONE->setTabVisible(PageControlQUALIFICAZIONE->indexOf(TabSheetCLASSIFICAZIONE), !qualificazione);
    PanelRAFFRESCAMENTO->setVisible(qualificazione);
    PanelCODICE->setVisible(!qualificazione);
    LabelTELEFONOPROPRIETA->setText(qualificazione ? QStringLiteral(" Telefono/e-mail: ") : QStringLiteral(" Telefono: "));
    PanelRUOLO->setVisible(qualificazione);
    PanelDICHIARAZIONE->setVisible(!qualificazione);
    PanelINFOAGGIUNTIVE->setVisible(!qualificazione);
    PanelTIPOTECNICO->setVisible(!qualificazione);
    GroupBoxDATE->setTitle(qualificazione ? QStringLiteral(" Date asseverazioni") : QStringLiteral(" Data emissione"));
    LabelDATATECNICO->setText(qualificazione ? QStringLiteral(" Data asseverazione del Tecnico abilitato:")
                                             : QStringLiteral(" Data emissione certicato"));
    PanelDATADIRLAV->setVisible(qualificazione);
    PanelSOPRALLUOGHI->setVisible(!qualificazione);
    // The position in the list is what the rest of the code uses, not the text. In both lists
    // entry 1 is the "Atto Notorio" variant, which CompilaModello tests for, so new entries belong
    // at the end.
    cxComboBoxTIPODOCUMENTO->clear();
    if (qualificazione)
        cxComboBoxTIPODOCUMENTO->addItems({QStringLiteral("Attestato di Qualificazione Energetica"),
                                           QStringLiteral("Attestato di Qualificazione Energetica (Atto Notorio)")});
    else
        cxComboBoxTIPODOCUMENTO->addItems({QStringLiteral("Attestato di Prestazione Energetica"),
                                           QStringLiteral("Attestato di Prestazione Energetica (Atto Notorio)"),
                                           QStringLiteral("Attestato di Certificazione Energetica")});
    cxComboBoxTIPODOCUMENTO->setCurrentIndex(0);
    // Set after the entries are in, since the size hint depends on them. With a hint of 300 the
    // minimum becomes 315 for a qualification certificate and 300 for the others.
    cxComboBoxTIPODOCUMENTO->setMinimumWidth(cxComboBoxTIPODOCUMENTO->sizeHint().width() + (qualificazione ? 15 : 0));
    // the qualification certificates have no purpose "Locazione"
    RadioGroupTIPOCERTIFICATO->button(4)->setVisible(!qualificazione);
    // Empty fields are checked only for performance certificates in the new layout. CompilaModello
    // passes this on to the compilation that fills sCampiVuoti.
    lControllaCampi = !qualificazione && lAttestato502i;
    sCampiVuoti.clear();
}

// Sets the buttons from the record and never the reverse, so opening a certificate does not alter
// its stored purpose. ImpostaPerTipo must have run first, because a hidden button counts as
// absent.
void TStampaAttestatoForm::MostraTipoCertificato()
{
    const int scopo = int(contesto.Campo(QStringLiteral("TIPOCERTIFICATO")).asInteger());
    // a value with no button shown (4 on a qualification certificate) stays, shown by none
    QAbstractButton *b = RadioGroupTIPOCERTIFICATO->button(scopo);
    // isHidden tells whether the button itself was hidden. isVisible would also be false merely
    // because the window is not on screen yet.
    const bool visibile = b && !b->isHidden();
    // An exclusive group refuses to uncheck its checked button, so it could not show "none
    // selected". Exclusivity is lifted while the buttons are set and then restored.
    RadioGroupTIPOCERTIFICATO->setExclusive(false);
    for (QAbstractButton *r : RadioGroupTIPOCERTIFICATO->buttons()) {
        const QSignalBlocker blocco(r);
        r->setChecked(visibile && r == b);
    }
    RadioGroupTIPOCERTIFICATO->setExclusive(true);
}

// Copies the record's type to the buttons. It is also handed to the data gathering as a callback,
// so that code can refresh the buttons without knowing the window.
void TStampaAttestatoForm::MostraTipoTecnico() { MostraTipoTecnicoPulsanti(RadioTIPOTECNICO, contesto.TipoTecnicoRecord()); }

// Shows exactly one of the two sets, according to the layout flag. The flag must be current, as
// nothing is read from the record here.
void TStampaAttestatoForm::MostraPannelliVersione()
{
    for (QWidget *w : PannelliNuovi)
        w->setVisible(lAttestato502i);
    for (QWidget *w : PannelliVecchi)
        w->setVisible(!lAttestato502i);
    PanelCOMUNEEDIFICIO->setVisible(lAttestato502i);
}

// Writes label i from text i, so the function that supplies the texts may return no more than the
// eight the page has.
void TStampaAttestatoForm::AggiornaScalaClassi()
{
    const auto etichette = EtichetteScalaClassi2009(contesto);
    for (size_t i = 0; i < etichette.size(); ++i)
        LabelSCALACLASSI[i]->setText(etichette[i]);
}

// --- the indices ---

void TStampaAttestatoForm::AgganciaIndici(bool attiva)
{
    // Attaches or removes the handlers of the six performance fields. Calling it twice with the
    // same value does no harm, and on a table that is not active it does nothing, which lets the
    // destructor call it after done has closed the table.
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    if (!q.active())
        return;
    for (const char *campo : kCampiPrestazione) {
        const QString nome = QLatin1String(campo);
        if (attiva)
            q.setOnChange(nome, [this, nome](db::Field) { CampoPrestazioneChange(nome); });
        else
            q.clearOnChange(nome);
    }
}

// Recomputes what depends on the changed field and stores the record. EPI, EPACS and EPILL update
// class and global index; EPEINV updates envelope quality and global index but not the class;
// EPILIM updates scale and class but not the global index; ACSINCLUSO updates scale, class and
// global index.
void TStampaAttestatoForm::CampoPrestazioneChange(const QString &campo)
{
    // Off during the update, so that values written or posted here cannot start this method again.
    // The last line attaches the handlers again, even if they were off when the call was made, and
    // ButtonPRELEVADATIClick relies on that.
    AgganciaIndici(false);
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    // The hot water tick is read at the moment of the call, so a change of ACSINCLUSO is summed
    // with its new value.
    const auto globale = [this] {
        contesto.Campo(QStringLiteral("PRESTENERGGLOB"))
            .setDouble(SommaIndici2009(contesto, contesto.Campo(QStringLiteral("ACSINCLUSO")).asBool(), false, false));
    };
    if (campo == QLatin1String("EPILIM") || campo == QLatin1String("ACSINCLUSO"))
        AggiornaScalaClassi();
    if (!q.editing())
        q.edit();
    if (campo == QLatin1String("EPEINV")) {
        contesto.Campo(QStringLiteral("QUALITAINVOLUCRO"))
            .setString(QualitaInvolucro2009(contesto.Campo(QStringLiteral("EPEINV")).asDouble()));
        globale();
    } else {
        contesto.Campo(QStringLiteral("CLASSEENERGETICA")).setString(ClasseAttestato2009(contesto));
        if (campo != QLatin1String("EPILIM"))
            globale();
    }
    // Posts the whole record, so an edit to one of these fields also stores whatever else was
    // pending in it.
    q.post();
    AgganciaIndici(true);
}

// --- commands ---

void TStampaAttestatoForm::ButtonPRELEVADATIClick()
{
    // Gathers the project data again over the user's edits, hence the question first. If the user
    // declines, nothing in the record changes.
    if (ChiediConfermaSiNo(QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"),
                           QStringLiteral("NO"))) {
        ui::commitFocusedControl();
        ui::Hourglass clessidra;
        AgganciaIndici(false);
        OpzioniRaccolta2009 o;
        // This sets it apart from the gathering in FormShow, which leaves the option at its
        // default.
        o.sovrascrivi = true;
        o.nuovoTracciato = lAttestato502i;
        o.mostraTipoTecnico = [this] { MostraTipoTecnico(); };
        RaccogliDatiAttestato2009(contesto, o);
        // Stands in for the handlers that were off during the gathering: passing "EPI" recomputes
        // class and global index, posts the record and attaches the handlers again. Without this
        // call later edits would no longer update the results.
        CampoPrestazioneChange(QStringLiteral("EPI"));
        MostraTipoCertificato();
    }
    PageControlQUALIFICAZIONE->setFocus();
}

// Collects the choices that live in the window, not in the record, and compiles the model from
// both. The result tells whether the certificate is complete; sCampiVuoti receives the missing
// fields for the list that may be printed afterwards.
bool TStampaAttestatoForm::CompilaModello(ModelloAttestato2009 &modello)
{
    OpzioniModello2009 o;
    o.nuovoTracciato = lAttestato502i;
    o.controllaCampi = lControllaCampi;
    o.attoNotorio = cxComboBoxTIPODOCUMENTO->currentIndex() == 1;
    // With no button checked, tipoTecnico keeps the default of the options; otherwise the second
    // button, i = 1, gives 2.
    for (int i = 0; i < RadioTIPOTECNICO.size(); ++i)
        if (RadioTIPOTECNICO[i]->isChecked())
            o.tipoTecnico = i + 1;
    // Emptied on each run, or a second attempt would still list fields filled in since the first.
    sCampiVuoti.clear();
    return CompilaModello2009(contesto, modello, o, sCampiVuoti);
}

// Takes one of three routes: an installed handler, composition or the built-in print. Pending
// input is committed and posted first, so each of them works from the stored record.
void TStampaAttestatoForm::btnStampaClick()
{
    ui::commitFocusedControl();
    PostaSeInModifica(contesto.DBISAMTableQUALIFICAZIONE);
    const int tipoDocumento = cxComboBoxTIPODOCUMENTO->currentIndex();
    // The handler is chosen by the mode of the window, and an empty one falls through to the
    // built-in routes. An installed handler receives the compiled model and the completeness flag,
    // and the window stays open afterwards.
    if (const Stampa &installata = contesto.lComposizione ? ComposizioneInstallata() : StampaInstallata()) {
        ModelloAttestato2009 modello(contesto.nTipoStampa);
        const bool completo = CompilaModello(modello);
        installata(*this, modello, completo);
        return;
    }
    // No model is compiled here: composition gets the window's choices in a state object and the
    // record through contesto. An empty result leaves the window open; anything else closes it
    // with accept.
    if (contesto.lComposizione) {
        StatoComposizione2009 stato;
        stato.tipoStampa = contesto.nTipoStampa;
        stato.nuovoLayout = lAttestato502i;
        stato.tipoDocumento = tipoDocumento;
        for (int i = 0; i < RadioTIPOTECNICO.size(); ++i)
            if (RadioTIPOTECNICO[i]->isChecked())
                stato.tecnico = i + 1;
        if (!EseguiComposizione2009(contesto, stato).isEmpty())
            accept();
        return;
    }
    const DatiStampa2009 dati = DatiStampaRecord2009(contesto, tipoDocumento);
    bool fermato = true;  // the EPi question was answered Cancel: the window stays as it was
    ComandoStampa2009 comando;
    // The print command calls this when it goes ahead, and that call alone clears fermato.
    // Compiling at this point, not earlier, means the missing fields are worked out only for a
    // print that was not cancelled.
    comando.compilaModello = [&](std::vector<RigaStampa2009> &righe) {
        fermato = false;
        ModelloAttestato2009 modello(contesto.nTipoStampa);
        const bool completo = CompilaModello(modello);
        righe = RigheStampaModello2009(modello);
        return completo;
    };
    // Reads what CompilaModello left in sCampiVuoti, so it gives a meaningful list only after
    // compilaModello has run. The two lists are filled in parallel: entry n of one belongs to
    // entry n of the other.
    comando.stampaDatiMancanti = [this] {
        QStringList categorie, descrizioni;
        for (const CampoMancante2009 &m : sCampiVuoti) {
            categorie << m.categoria;
            descrizioni << m.descrizione;
        }
        StampaElencoDatiMancanti(categorie, descrizioni, ComandoDatiMancanti::StampaAttestato);
    };
    EseguiStampaAttestato2009(dati, comando);
    if (!fermato)
        accept();
}

// Edits a long text in its own window and stores the result at once. Pending input is committed
// first, so the post at the end includes it.
void TStampaAttestatoForm::ModificaTesto(const QString &campo, const QString &titolo)
{
    ui::commitFocusedControl();
    const QString testo = ModificaTestoDescrizione(titolo, contesto.Campo(campo).asString(), true, kSenzaArchivio);
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    if (!q.editing())
        q.edit();
    contesto.Campo(campo).setString(testo);
    q.post();
}

// Unlocks fields that start disabled when their label is double-clicked. The labels are told apart
// by object name, and the double click is consumed by returning true; everything else goes on to
// QDialog. The fields then stay editable while this window lives.
bool TStampaAttestatoForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (oggetto->objectName() == QLatin1String("cxLabel18")) {
            EditVALIDITA->setEnabled(true);
            ImpostaSolaLettura(EditVALIDITA, false);
            return true;
        }
        if (oggetto->objectName() == QLatin1String("cxLabel135")) {
            for (ui::DbLineEdit *e : {EditEDIFICIOCOMUNE, EditEDIFICIOPROV}) {
                e->setEnabled(true);
                ImpostaSolaLettura(e, false);
            }
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Opens the window modally and returns when it is closed. The dialog's result is not passed on, so
// a caller cannot tell printing from closing. As a local, the window and its table context are
// gone on return.
void ApriStampaAttestato(Pratica &pratica, int tipoStampa, qint64 zona, bool composizione, QWidget *parent)
{
    TStampaAttestatoForm f(pratica, tipoStampa, zona, composizione, parent);
    f.exec();
}
