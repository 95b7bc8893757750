/*
 * Shows a project's QUADROVENET record in a window of seven tabs and writes it out as the XML file
 * for VE.NET. The constructor builds the pages on two data sources; FormShow then opens the
 * tables, fills the record from the project and only afterwards attaches the change handlers that
 * recalculate the indices and set the owner's province. Pages, handlers and export all share the
 * one record held by contesto. Radio groups and long texts have no direct editing binding, so
 * their handlers write the field and post at once. The handlers come off during a bulk refill and
 * before closing.
 */
#include "certificates/regional/ui/esporta_venet_form.h"

#include "certificates/regional/veneto/dati_veneto.h"
#include "common/ui/sezione_campi.h"
#include "certificates/regional/ui/scelta_file_regionale.h"
#include "certificates/regional/veneto/xml_veneto.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/testo_descrizione.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "project/document/pratica.h"
#include "project/document/uscite_pratica.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// The chooser lives in a function-local static and is returned by reference, so
// ImpostaSceltaFileVENET can replace the very object that btnEsportaClick reads later. It is
// shared by every instance of the window, not kept per window.
TEsportaVENETForm::SceltaFileVENET &SceltaFileVeneto()
{
    static TEsportaVENETForm::SceltaFileVENET scelta;
    return scelta;
}

// The document's file name without its last four characters and without points, with ".XML";
// nothing for a project without a document name.
QString NomeFileVENETProposto(const Pratica &p)
{
    if (p.cNomeFileQuovara.isEmpty())
        return {};
    // The order matters: four characters are cut first, then the remaining points go.
    // "Villa.2.abc" becomes "Villa.2", then "Villa2", and the proposal is "Villa2.XML". Removing
    // the points first would give "Villa2abc" and the cut would eat the 2. The cut is by count, so
    // it fits an extension of a point and three letters.
    return QFileInfo(p.cNomeFileQuovara).fileName().chopped(4).remove(u'.') + QStringLiteral(".XML");
}

// Fields whose change starts RicalcolaIndiciVENET. ACSINCLUSO is not a number but the field of the
// check box heading the hot water section, so ticking that box recalculates as well.
// AttaccaGestoriIndici walks this list both to attach and to detach, so a field added here is
// covered in both directions.
const char *const kCampiIndiciVENET[] = {"EPI", "EPEINV", "EPACS", "EPILL", "EPILIM", "ACSINCLUSO"};

// Radio buttons of the values 1 to n, in the given number of columns.
QButtonGroup *GruppoRadioVENET(QWidget *parent, QGridLayout *griglia, const QStringList &voci, int colonne, const char *nome)
{
    auto *gruppo = new QButtonGroup(parent);
    gruppo->setObjectName(QLatin1String(nome));
    // Rounds up, so a last incomplete column still fits: 5 entries in 2 columns give (5 + 1) / 2 =
    // 3 rows. The buttons then run down each column: entry 3 goes to row 0, column 1, and entry 4
    // to row 1, column 1.
    const int righe = int((voci.size() + colonne - 1) / colonne);
    for (int i = 0; i < voci.size(); ++i) {
        auto *b = new QRadioButton(voci[i]);
        // The id is the position plus one and is exactly the number written to the record by the
        // click handlers. Reordering the texts passed in therefore changes the meaning of values
        // already stored.
        gruppo->addButton(b, i + 1);
        griglia->addWidget(b, i % righe, i / righe);
    }
    return gruppo;
}

// The code lists of the plants, each with its blank line first.
using VociVENET = std::initializer_list<std::pair<QVariant, const char *>>;

// An initializer_list only points to its elements. Declared at namespace scope, its array lasts as
// long as the program, which is why PaginaImpianti can pass this list by value to several
// sections.
const VociVENET kCombustibiliVENET = {
    {QString(), ""}, {QStringLiteral("1"), "Metano"}, {QStringLiteral("2"), "Gpl"}, {QStringLiteral("3"), "Gasolio"},
    {QStringLiteral("4"), "Elettricità"}, {QStringLiteral("5"), "Fonte rinnovabile"}};

} // namespace

// Hands back the chooser that was installed before, so a caller can put it back when done.
TEsportaVENETForm::SceltaFileVENET TEsportaVENETForm::ImpostaSceltaFileVENET(SceltaFileVENET scelta)
{
    return std::exchange(SceltaFileVeneto(), std::move(scelta));
}

TEsportaVENETForm::TEsportaVENETForm(Pratica &pratica, QWidget *parent) : FinestraRegionale(parent), contesto(pratica)
{
    setObjectName(QStringLiteral("EsportaVENETForm"));
    setWindowTitle(QStringLiteral("Esportazione file XML per VE.NET (Regione Veneto)"));
    contesto.finestra = this;
    // Both data sources must exist before the pages are built below, since the page methods read
    // these pointers while binding their fields. They are children of the window, so Qt deletes
    // them.
    DataSourceQUADROVENET = new ui::DataSource(&contesto.DBISAMTableQUADROVENET, this);
    DataSourceDATICOMUNI = new ui::DataSource(&pratica.DBISAMTableDATICOMUNI, this);

    cxPageControlVENET = new QTabWidget;
    cxPageControlVENET->setObjectName(QStringLiteral("cxPageControlVENET"));
    // The braces are evaluated left to right, so the pages are created in the same order as their
    // tabs. FormShow selects index 0 at each showing, which is the general data page as long as it
    // stays first here.
    const std::pair<QWidget *, const char *> pagine[] = {
        {PaginaDatiGenerali(), "Dati generali"},        {PaginaPrestazioni(), "Prestazioni energetiche"},
        {PaginaEdificio(), "Dati edificio"},            {PaginaImpianti(), "Impianti"},
        {PaginaRaccomandazioni(), "Raccomandazioni"},   {PaginaProgettazione(), "Progettazione e costruzione"},
        {PaginaCertificatore(), "Soggetto certificatore"},
    };
    for (const auto &[pagina, titolo] : pagine) {
        auto *scorrimento = new QScrollArea;
        scorrimento->setWidget(pagina);
        scorrimento->setWidgetResizable(true);
        scorrimento->setFrameShape(QFrame::NoFrame);
        cxPageControlVENET->addTab(scorrimento, QString::fromUtf8(titolo));
    }

    ButtonPRELEVADATI = new QPushButton(QStringLiteral("Preleva dati"));
    ButtonPRELEVADATI->setObjectName(QStringLiteral("ButtonPRELEVADATI"));
    btnEsporta = new QPushButton(QStringLiteral("Esporta"));
    btnEsporta->setObjectName(QStringLiteral("btnEsporta"));
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    for (QPushButton *p : {ButtonPRELEVADATI, btnEsporta, ButtonCHIUDI}) {
        p->setMinimumWidth(100);
        // In a dialog Qt makes push buttons auto-default, and Enter pressed in a field would then
        // click one of them. Turning it off keeps Enter from starting a refill, an export or a
        // close while data are being typed.
        p->setAutoDefault(false);
    }
    connect(ButtonPRELEVADATI, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { ButtonPRELEVADATIClick(); }); });
    connect(btnEsporta, &QPushButton::clicked, this, [this] { btnEsportaClick(); });
    connect(ButtonCHIUDI, &QPushButton::clicked, this, [this] { ButtonCHIUDIClick(); });
    auto *barra = new QHBoxLayout;
    barra->addWidget(ButtonPRELEVADATI);
    barra->addStretch();
    barra->addWidget(btnEsporta);
    barra->addWidget(ButtonCHIUDI);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cxPageControlVENET);
    layout->addLayout(barra);
    resize(900, 660);
}

TEsportaVENETForm::~TEsportaVENETForm()
{
    // The tables are detached here because contesto is a member and is destroyed right after this
    // body, while the data sources, as child objects, live until the QObject base is destroyed.
    // Without this they would still point to a table that no longer exists.
    db::restoreOnExit([&] {
        FormClose();
        DataSourceQUADROVENET->setTable(nullptr);
        DataSourceDATICOMUNI->setTable(nullptr);
    });
}

// Builds a line that cannot be typed in; its button opens the text editor on the field. The line
// is not bound here: the caller binds it, through Riga or through the lega helper of the
// recommendations page, and must pass the same field name to both.
ui::DbLineEdit *TEsportaVENETForm::TestoLungo(const char *campo, const QString &titolo)
{
    auto *e = new ui::DbLineEdit;
    e->link().setReadOnly(true);
    e->addButton({}, titolo);
    // The name is copied into a QString before the lambda captures it. Callers pass constData() of
    // temporary byte arrays, such as "NOTE" + i, which are gone long before the button is clicked,
    // so capturing the pointer would leave it dangling.
    const QString nome = QLatin1String(campo);
    connect(e, &ui::DbLineEdit::buttonClicked, this, [this, nome, titolo](int) {
        EseguiMostrandoErrore([&] { cxDBButtonEdit15PropertiesButtonClick(nome, titolo); });
    });
    return e;
}

QWidget *TEsportaVENETForm::PaginaDatiGenerali()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetDATIGENERALI", v);
    auto *motivo = new QGroupBox;
    auto *griglia = new QGridLayout(motivo);
    cxRadioGroupTIPOCERTIFICATO = GruppoRadioVENET(
        this, griglia,
        {QStringLiteral("Nuova costruzione"), QStringLiteral("Passaggio di proprietà"), QStringLiteral("Riqualificazione energetica"),
         QStringLiteral("Locazione"), QStringLiteral("Diagnosi energetica volontaria")},
        2, "cxDBRadioGroupTIPOCERTIFICATO");
    // idClicked comes only from a click, not from setChecked, so MostraTipoCertificato can update
    // the buttons without writing the record back. The ids 1 to 5 are stored as they are:
    // "Locazione" is the fourth text and writes 4 to TIPOCERTIFICATO.
    connect(cxRadioGroupTIPOCERTIFICATO, &QButtonGroup::idClicked, this, [this](int tipo) {
        db::Table &r = contesto.DBISAMTableQUADROVENET;
        r.edit();
        contesto.Campo(QStringLiteral("TIPOCERTIFICATO")).setInteger(tipo);
        r.post();
    });
    v->addWidget(motivo);

    SezioneCampi catasto(v, QStringLiteral(" Riferimenti catastali"), DataSourceQUADROVENET);
    catasto.Testi({{" Sezione:", "SEZIONE"}, {" Foglio:", "FOGLIO"}, {" Mappale:", "PARTICELLA"}, {" Subalterno:", "SUBALTERNO"}});

    SezioneCampi edificio(v, QStringLiteral(" Indirizzo edificio"), DataSourceQUADROVENET);
    edificio.Testo(QStringLiteral(" Comune:"), "EDIFICIO_COMUNE")->link().setReadOnly(true);
    edificio.Testo(QStringLiteral(" Prov.:"), "EDIFICIO_PROV")->link().setReadOnly(true);
    edificio.Testi({{" CAP:", "EDIFICIO_CAP"}, {" Indirizzo:", "UBICAZIONE"}, {" Num.:", "CIVICO"}, {" Interno:", "INTERNO"},
                    {" Scala:", "SCALA"}});

    SezioneCampi proprietario(v, QStringLiteral(" Dati proprietario"), DataSourceQUADROVENET);
    proprietario.Testi({{" Cognome:", "PROPRIETA_COGN"}, {" Nome:", "PROPRIETA_NOME"}});
    auto *comune = proprietario.Riga(QStringLiteral(" Residente in:"), "PROPRIETA_COMUNE", new ui::DbComboBox);
    comune->setEditable(true);
    // The lookup uses COMUNE both as the key and as the text shown, so the record holds the name
    // itself, not a code. A change of this field also runs ImpostaProvinciaProprietarioVENET, once
    // FormShow has attached that handler.
    comune->setLookup(DataSourceDATICOMUNI, QStringLiteral("COMUNE"), QStringLiteral("COMUNE"));
    proprietario.Testi({{" Prov.:", "PROPRIETA_PROV"}, {" CAP:", "PROPRIETA_CAP"}, {" Indirizzo:", "PROPRIETAINDIRIZZO"},
                        {" Num.:", "PROPRIETACIVICO"}, {" Telefono:", "PROPRIETANUMTELEMAIL"},
                        {" E-mail:", "PROPRIETANUMTELEMAIL2"}});
    v->addStretch();
    return pagina;
}

QWidget *TEsportaVENETForm::PaginaPrestazioni()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetPRESTAZIONI", v);
    const auto numeri = [](SezioneCampi &s, std::initializer_list<std::pair<const char *, const char *>> righe) {
        for (const auto &[etichetta, campo] : righe)
            s.Numero(QString::fromUtf8(etichetta), campo);
    };
    SezioneCampi emissioni(v, QStringLiteral(" Emissioni"), DataSourceQUADROVENET);
    emissioni.Numero(QStringLiteral(" Emissioni di CO2:"), "EMCO2");
    SezioneCampi riscaldamento(v, QStringLiteral(" Riscaldamento"), DataSourceQUADROVENET);
    numeri(riscaldamento, {{" EPi - Indice energia primaria:", "EPI"},
                           {" EPi limite di legge:", "EPILIM"},
                           {" EPi,inv - Indice involucro:", "EPIINV"},
                           {" EtaG - Rendimento medio stagionale:", "ETAG"},
                           {" Fonti rinnovabili - Energia termica:", "FONTIRINNOVABILIRISC"},
                           {" Fonti rinnovabili - Energia elettrica:", "FONT_RINN_ELE_RSC"}});
    SezioneCampi raffrescamento(v, QStringLiteral(" Raffrescamento"), DataSourceQUADROVENET);
    numeri(raffrescamento, {{" EPe - Indice energia primaria:", "EPE"},
                            {" EPe limite di legge:", "EPELIMITE"},
                            {" EPe,inv - Indice involucro:", "EPEINV"},
                            {" Rendimento impianto:", "RENDIMENTOIMPIANTORAFFRESC"},
                            {" Fonti rinnovabili - Energia termica:", "FONTIRINNOVABILIRAFFRESC"},
                            {" Fonti rinnovabili - Energia elettrica:", "FONT_RINN_ELE_RAFF"}});
    SezioneCampi acs(v, QStringLiteral(" Acqua Calda Sanitaria"), DataSourceQUADROVENET);
    numeri(acs, {{" EPacs - Indice energia primaria:", "EPACS"},
                 {" Fonti rinnovabili - Energia termica:", "FONTIRINNOVABILIACS"},
                 {" Fonti rinnovabili - Energia elettrica:", "FONT_RINN_ELE_ACS"}});
    // The lighting rows sit in a panel of their own so that FormShow can hide the whole section,
    // title included, with one call. The zero margins and spacing set below keep it flush with the
    // neighbouring sections, which go straight into the page layout.
    PanelILLUMINAZIONE = new QWidget;
    PanelILLUMINAZIONE->setObjectName(QStringLiteral("PanelILLUMINAZIONE"));
    auto *vi = new QVBoxLayout(PanelILLUMINAZIONE);
    vi->setContentsMargins(0, 0, 0, 0);
    vi->setSpacing(0);
    SezioneCampi illuminazione(vi, QStringLiteral(" Illuminazione"), DataSourceQUADROVENET);
    numeri(illuminazione, {{" EPill - Indice energia primaria:", "EPILL"},
                           {" EPill limite di legge:", "EPILLLIMITE"},
                           {" Fonti rinnovabili - Energia termica:", "FONTIRINNOVABILIILL"},
                           {" Fonti rinnovabili - Energia elettrica:", "FONT_RINN_ELE_ILL"}});
    v->addWidget(PanelILLUMINAZIONE);
    v->addStretch();
    return pagina;
}

QWidget *TEsportaVENETForm::PaginaEdificio()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetEDIFICIO", v);
    SezioneCampi edificio(v, QStringLiteral(" Dati edificio"), DataSourceQUADROVENET);
    // The position in this list is the stored code: entry i is saved as the text of i + 1, so
    // "Uffici e/o studi privati - E.2" is "19". Inserting, removing or sorting entries would shift
    // the codes that follow. Some texts occur twice with different codes, such as "Case di cura e
    // ospedali - E.3" as "23" and "39", so an entry cannot be found by its text. Literals split
    // over two lines without a comma form a single entry.
    static const char *const tipologie[] = {
        "Abitazione di tipo signorile - E.1 (1)", "Abitazione di tipo signorile - E.1 (2)",
        "Abitazione di tipo civile - E.1 (1)", "Abitazione di tipo civile - E.1 (2)",
        "Abitazione di tipo economico - E.1 (1)", "Abitazione di tipo economico - E.1 (2)",
        "Abitazione di tipo popolare - E.1 (1)", "Abitazione di tipo popolare - E.1 (2)",
        "Abitazione di tipo ultrapopolare - E.1 (1)", "Abitazione di tipo ultrapopolare - E.1 (2)",
        "Abitazione di tipo rurale - E.1 (1)", "Abitazione di tipo rurale - E.1 (2)", "Abitazione in villini - E.1 (1)",
        "Abitazione in villini - E.1 (2)", "Abitazione in ville - E.1 (1)", "Abitazione in ville - E.1 (2)",
        "Castelli, palazzi di pregio artistico o storico - E.1 (1)",
        "Castelli, palazzi di pregio artistico o storico - E.1 (2)", "Uffici e/o studi privati - E.2",
        "Abitazioni o alloggi tipici dei luoghi (es. rifugi, baite, trulli, ecc.) - E.1 (1)",
        "Abitazioni o alloggi tipici dei luoghi (es. rifugi, baite, trulli, ecc.) - E.1 (2)",
        "Collegi, convitti, educandati, ricoveri, orfanotrofi, ospizi, seminari, caserme, conventi - E.1 (1)",
        "Case di cura e ospedali - E.3", "Riformatori e prigioni - E.1 (1)", "Uffici pubblici - E.2",
        "Scuole e/o laboratori scientifici - E.7",
        "Pinacoteche, biblioteche, musei, gallerie d'arte, accademie che non hanno sede nella categoria A/9 - E.4 (2)",
        "Cappelle ed oratori non destinati all'esercizio pubblico del culto - E.4 (2)",
        "Magazzini sotterranei per depositi di derrate - E.8", "Negozi e botteghe - E.5", "Negozi e botteghe - E.4 (3)",
        "Magazzini e locali di deposito - E.8", "Laboratori e locali di deposito - E.8",
        "Fabbricati per arti e mestieri - E.8", "Stalle, scuderie, rimesse ed autorimesse - E.8", "Opifici - E.8",
        "Alberghi e pensioni - E.1 (3)", "Teatri, cinema, sale per concerti / spettacoli e simili - E.4 (1)",
        "Case di cura e ospedali - E.3", "Istituti di credito, cambio ed assicurazione - E.2",
        "Fabbricati e locali per attivita' sportive - E.6 (1)", "Fabbricati e locali per attivita' sportive - E.6 (2)",
        "Fabbricati e locali per attivita' sportive - E.6 (3)",
        "Fabbricati costruiti o adattati per speciali esigenze legate ad una attivita' industriale e non suscettibili "
        "di diversa utilizzazione - E.8",
        "Fabbricati costruiti o adattati per speciali esigenze di attivita' commerciale e non suscettibili di diversa "
        "utilizzazione- E.5",
        "Residence - E.1 (3)", "Scuole e/o laboratori scientifici privati - E.7",
    };
    auto *tipologia = edificio.Riga(QStringLiteral(" Tipologia edilizia:"), "TIPOLOGIA", new ui::DbComboBox);
    tipologia->addItem(QString(), QString());
    for (int i = 0; i < int(std::size(tipologie)); ++i)
        tipologia->addItem(QString::number(i + 1), QString::fromUtf8(tipologie[i]));
    edificio.Elenco(QStringLiteral(" Tipologia costruttiva:"), "TIPOLOGIACOSTRUTTIVA",
                    {QStringLiteral("Mista calcestruzzo armato e laterizio"), QStringLiteral("Muratura mattoni pieni"),
                     QStringLiteral("Blocchi CLS"), QStringLiteral("Legno"), QStringLiteral("Altro")});
    cxDBALTRATIPOLOGIACOSTRUTTIVA = edificio.Testo(QStringLiteral(" Altra tipologia costruttiva:"), "ALTRATIPOLOGIACOSTRUTTIVA");
    // Starts disabled; AbilitaAltraTipologiaVENET enables it when the construction type chosen
    // above is "Altro".
    cxDBALTRATIPOLOGIACOSTRUTTIVA->setEnabled(false);
    edificio.Testo(QStringLiteral(" Anno costruzione:"), "ANNOCOSTRUZIONE");
    edificio.Numero(QStringLiteral(" [V] Volume lordo riscaldato (m³) :"), "VOLUMELORDO");
    edificio.Numero(QStringLiteral(" [S] Superficie disperdente (m²):"), "SUPERFICIEDISPERDENTE");
    edificio.Numero(QStringLiteral(" Rapporto S/V:"), "RAPPORTOSV");
    edificio.Numero(QStringLiteral(" Superficie utile (m²):"), "SUPERFICIEUTILE");
    edificio.Testo(QStringLiteral(" Numero unità immobiliari:"), "NUMAPPARTAMENTI");
    v->addStretch();
    return pagina;
}

QWidget *TEsportaVENETForm::PaginaImpianti()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetIMPIANTI", v);
    // Opens a section whose heading is a check box bound to the "included" field of the service.
    // The section is allocated with new and the caller owns it, which is why each call below is
    // wrapped in a unique_ptr. It is only needed while rows are being added; the widgets stay in
    // the page after it is gone.
    const auto servizio = [&](QVBoxLayout *dove, const char *titolo, const char *incluso) {
        auto *c = new ui::DbCheckBox(QString::fromUtf8(titolo));
        c->setObjectName(QStringLiteral("cxDB") + QLatin1String(incluso));
        c->bind(DataSourceQUADROVENET, QLatin1String(incluso));
        return new SezioneCampi(dove, c, DataSourceQUADROVENET);
    };
    // The four plant sections share this layout because their field names differ only in the
    // prefix: "ACS" gives ACSANNO, ACSTIPOLOGIA, ACSPOTENZANOMINALE and ACSCOMBUSTIBILE. A new
    // service can use it only if its fields follow the same pattern.
    const auto impianto = [](SezioneCampi &s, const QByteArray &p, VociVENET tipologie, VociVENET combustibili) {
        s.Testo(QStringLiteral(" Anno di installazione:"), (p + "ANNO").constData());
        s.Scelta(QStringLiteral(" Tipologia:"), (p + "TIPOLOGIA").constData(), tipologie);
        s.Numero(QStringLiteral(" Potenza nominale (kW):"), (p + "POTENZANOMINALE").constData());
        // An empty fuel list means that the service has no fuel row at all, as for lighting, which
        // passes {}.
        if (combustibili.size() > 0)
            s.Scelta(QStringLiteral(" Combustibile:"), (p + "COMBUSTIBILE").constData(), combustibili);
    };
    const auto s = [](const char *codice) { return QVariant(QLatin1String(codice)); };
    std::unique_ptr<SezioneCampi> riscaldamento(servizio(v, "Riscaldamento", "RISCALDAMENTOINCLUSO"));
    // Here the code is written beside each text, so rows can be moved without changing stored
    // data, unlike the building types. Codes have gaps and belong to their own list: "4" is a heat
    // pump among the hot water types but "Elettricità" among the fuels.
    impianto(*riscaldamento, "RISCALDAMENTO",
             {{s(""), ""}, {s("1"), "Autonomo cds (camera stagna condensazione)"}, {s("2"), "Autonomo (camera stagna)"},
              {s("5"), "Teleriscaldamento"}, {s("11"), "Altro"}, {s("22"), "Centralizzato (camera stagna)"},
              {s("23"), "\tCentralizzato cds (camera stagna condesazione)"}, {s("24"), "Centralizzato (camera aperta)"},
              {s("25"), "Autonomo (camera aperta)"}, {s("26"), "Pompa di calore acqua-acqua"},
              {s("27"), "Pompa di calore acqua-aria"}, {s("28"), "Pompa di calore aria-aria"},
              {s("29"), "Pompa di calore aria-acqua"}, {s("30"), "Pompa di calore con sonde geotermiche-aria"},
              {s("31"), "Pompa di calore con sonde geotermiche-acqua"}},
             kCombustibiliVENET);
    std::unique_ptr<SezioneCampi> acs(servizio(v, "Acqua Calda Sanitaria", "ACSINCLUSO"));
    impianto(*acs, "ACS",
             {{s(""), ""}, {s("1"), "Autonomo cds (camera stagna condensazione)"}, {s("2"), "Autonomo (camera stagna)"},
              {s("3"), "Camera aperta"}, {s("4"), "Pompa di calore"}, {s("5"), "Teleriscaldamento"},
              {s("6"), "Boiler elettrico"}, {s("11"), "Altro"}, {s("22"), "Centralizzato (Camera stagna)"},
              {s("23"), "Centralizzato CDS (Camera stagna condensazione)"}, {s("24"), "Centralizzato (Camera aperta)"},
              {s("25"), "Autonomo (Camera aperta)"}},
             kCombustibiliVENET);
    std::unique_ptr<SezioneCampi> raffrescamento(servizio(v, "Raffrescamento", "RAFFRESCAMENTOINCLUSO"));
    // Cooling has its own short fuel list, which keeps the shared codes "1" and "4" but gives the
    // blank line the code "0". The two renewable source lists further down use "0" for their blank
    // line too.
    impianto(*raffrescamento, "RAFFRESCAMENTO",
             {{s(""), ""}, {s("4"), "Pompa di calore"}, {s("17"), "Teleraffrescamento"}, {s("18"), "Pompa di calore sonde geotermiche"}},
             {{s("0"), ""}, {s("1"), "Metano"}, {s("4"), "Elettricità"}});
    PanelILLUMINAZIONEIMPIANTO = new QWidget;
    PanelILLUMINAZIONEIMPIANTO->setObjectName(QStringLiteral("PanelILLUMINAZIONEIMPIANTO"));
    auto *vi = new QVBoxLayout(PanelILLUMINAZIONEIMPIANTO);
    vi->setContentsMargins(0, 0, 0, 0);
    vi->setSpacing(0);
    std::unique_ptr<SezioneCampi> illuminazione(servizio(vi, "Illuminazione", "ILLUMINAZIONEINCLUSO"));
    impianto(*illuminazione, "ILLUMINAZIONE",
             {{s(""), ""}, {s("7"), "Led"}, {s("8"), "Alta tensione"}, {s("9"), "Neon"}, {s("10"), "Incandescenza"}, {s("11"), "Altro"}},
             {});
    v->addWidget(PanelILLUMINAZIONEIMPIANTO);
    std::unique_ptr<SezioneCampi> fonti(servizio(v, "Fonti rinnovabili", "FRINCLUSO"));
    fonti->Testo(QStringLiteral(" Anno di installazione:"), "FRANNO");
    fonti->Scelta(QStringLiteral(" Tipologia (elettrico):"), "FRTIPOLOGIA_ELE",
                  {{s("0"), ""}, {s("11"), "Altro"}, {s("12"), "Minieolico"}, {s("13"), "Fotovoltaico"}});
    fonti->Scelta(QStringLiteral(" Tipologia (termico):"), "FRTIPOLOGIA",
                  {{s("0"), ""}, {s("11"), "Altro"}, {s("14"), "Biomassa"}, {s("15"), "Geotermia"}, {s("16"), "Solare"}});
    fonti->Numero(QStringLiteral(" Energia elettrica annuale (kW/h,ele):"), "FRENERGIAANNUALE_ELE");
    fonti->Numero(QStringLiteral(" Energia termica annuale (kW/h):"), "FRENERGIAANNUALE");
    v->addStretch();
    return pagina;
}

QWidget *TEsportaVENETForm::PaginaRaccomandazioni()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetRACCOMANDAZIONI", v);
    SezioneCampi raggiungibile(v, QStringLiteral(" Prestazione energetica raggiungibile"), DataSourceQUADROVENET);
    raggiungibile.Numero(QStringLiteral(" Prestazione energetica raggiungibile:"), "PRESTENERGRAGG");
    raggiungibile.Testo(QStringLiteral(" Tempo di ritorno:"), "PRESTENERGRAGGTEMPORITORNO");

    auto *misure = new QWidget;
    auto *griglia = new QGridLayout(misure);
    const char *const intestazioni[] = {"Interventi", "Prestazione energetica\na valle del singolo intervento",
                                        "Tempo di ritorno\nminore di 10 anni", "Note"};
    for (int c = 0; c < 4; ++c)
        griglia->addWidget(new QLabel(QString::fromUtf8(intestazioni[c])), 0, c);
    // Counting starts at 1 because row 0 of the grid holds the headings and because n is also the
    // suffix of the field names: the third row binds INTERVENTI3, PRESTAZIONEENERGETICA3,
    // TEMPORITORNO3 and NOTE3.
    for (int n = 1; n <= 5; ++n) {
        const QByteArray i = QByteArray::number(n);
        // Names the editor after its field, binds it and places it in row n. It returns the editor
        // so that the energy performance column can set its number rule in the same statement.
        const auto lega = [&](ui::DbLineEdit *e, const QByteArray &campo, int colonna) {
            e->setObjectName(QStringLiteral("cxDB") + QLatin1String(campo));
            e->bind(DataSourceQUADROVENET, QLatin1String(campo));
            griglia->addWidget(e, n, colonna);
            return e;
        };
        lega(new ui::DbLineEdit, "INTERVENTI" + i, 0);
        lega(new ui::DbLineEdit, "PRESTAZIONEENERGETICA" + i, 1)->setNumberRule({QStringLiteral("Prestazione energetica"), true});
        lega(new ui::DbLineEdit, "TEMPORITORNO" + i, 2);
        lega(TestoLungo(("NOTE" + i).constData(), QStringLiteral("Note intervento migliorativo")), "NOTE" + i, 3);
    }
    griglia->setColumnStretch(0, 3);
    griglia->setColumnStretch(3, 2);
    v->addWidget(misure);
    v->addStretch();
    return pagina;
}

QWidget *TEsportaVENETForm::PaginaProgettazione()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetPROGETTAZIONE", v);
    const std::pair<const char *, const char *> figure[] = {{" Progettista/i architettonico", "PROGARCH"},
                                                            {" Progettista/i impianti", "PROGIMP"},
                                                            {" Costruttore", "COSTRUTTORE"},
                                                            {" Direttore/i lavori", "DIRLAV"}};
    // Each figure uses three fields built from one base name. The base itself holds the person's
    // name, so "PROGARCH" gives PROGARCH, PROGARCHINDIRIZZO and PROGARCHNUMTELEMAIL. The first two
    // open in the long text editor; the contact is typed in place.
    for (const auto &[titolo, campo] : figure) {
        SezioneCampi s(v, QString::fromUtf8(titolo), DataSourceQUADROVENET);
        const QByteArray p = campo;
        s.Riga(QStringLiteral(" Nominativo:"), campo, TestoLungo(campo, QStringLiteral("Nominativo")));
        s.Riga(QStringLiteral(" Indirizzo:"), (p + "INDIRIZZO").constData(),
               TestoLungo((p + "INDIRIZZO").constData(), QStringLiteral("Indirizzo")));
        s.Testo(QStringLiteral(" Telefono/e-mail:"), (p + "NUMTELEMAIL").constData());
    }
    v->addStretch();
    return pagina;
}

QWidget *TEsportaVENETForm::PaginaCertificatore()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetCERTIFICATORE", v);
    SezioneCampi soggetto(v, QStringLiteral(" Soggetto certificatore"), DataSourceQUADROVENET);
    auto *tipi = new QWidget;
    auto *griglia = new QGridLayout(tipi);
    griglia->setContentsMargins(0, 0, 0, 0);
    // Despite its name the member is the whole group of four choices, with ids 1 to 4 stored in
    // TIPOTECNICO. It is not bound to the data source: MostraTipoTecnicoVENET reads the field into
    // it and cxRadioButtonSOCIETAClick, connected in FormShow, writes it back.
    cxRadioButtonSOCIETA = GruppoRadioVENET(this, griglia,
                                            {QStringLiteral("Ente / Organismo pubblico"), QStringLiteral("Tecnico abilitato"),
                                             QStringLiteral("Energy Manager"), QStringLiteral("Organismo / Società")},
                                            2, "cxRadioButtonSOCIETA");
    soggetto.AggiungiRiga(QString(), tipi);
    soggetto.Riga(QStringLiteral(" Informazioni aggiuntive:"), "INFOAGGIUNTIVE",
                  TestoLungo("INFOAGGIUNTIVE", QStringLiteral("Informazioni aggiuntive")));
    soggetto.Riga(QStringLiteral(" Sopralluoghi:"), "SOPRALLUOGHI", TestoLungo("SOPRALLUOGHI", QStringLiteral("Sopralluoghi")));
    SezioneCampi ingresso(v, QStringLiteral(" Dati di ingresso"), DataSourceQUADROVENET);
    ingresso.Elenco(QStringLiteral(" Provenienza:"), "PROVRESPONSABILITA",
                    {QStringLiteral("Attestato qualificazione a.q.e."), QStringLiteral("Progetto"), QStringLiteral("Rilievo sul posto")});
    SezioneCampi emissione(v, QStringLiteral(" Data emissione"), DataSourceQUADROVENET);
    emissione.Riga(QStringLiteral(" Data emissione certicato:"), "DATAEMISSIONE", new ui::DbDateEdit);
    v->addStretch();
    return pagina;
}

void TEsportaVENETForm::FormShow()
{
    ui::Hourglass clessidra;
    SegnaAperta();
    AttaccaGestoriEditor(this);
    contesto.CalcolaResidenziale();
    contesto.ApriTabelle();
    db::Table &record = contesto.DBISAMTableQUADROVENET;
    ImpostaTestoNumeroCampi(record);
    // Memo fields get their own display function, since the pages show them in single-line
    // editors.
    for (const db::FieldDef &f : record.fieldDefs())
        if (f.type == db::FieldType::Memo)
            record.setOnGetText(f.name, MostraTestoMemo);
    DataSourceQUADROVENET->setTable(&record);
    // The fill runs after the tables are open but before the change handlers are attached. With
    // the handlers already on, the values being written would start recalculations and a province
    // lookup in the middle of the fill.
    PrelevaDatiVENET(contesto, false);
    AttaccaGestoreComune(true);
    AttaccaGestoriIndici(true);
    record.setOnChange(QStringLiteral("TIPOLOGIACOSTRUTTIVA"), [this](db::Field) { AbilitaAltraTipologiaVENET(); });
    connect(DataSourceQUADROVENET, &ui::DataSource::recordChanged, this, [this] {
        MostraTipoCertificato();
        MostraTipoTecnicoVENET();
        AbilitaAltraTipologiaVENET();
    }, Qt::UniqueConnection);
    // The window may be shown more than once. With a member function as the slot, UniqueConnection
    // refuses a second identical connection, so one click still writes and posts once.
    connect(cxRadioButtonSOCIETA, &QButtonGroup::idClicked, this, &TEsportaVENETForm::cxRadioButtonSOCIETAClick,
            Qt::UniqueConnection);
    // The radio groups and the enabled state of the extra type field do not follow the data source
    // by themselves, so they are brought in line with the freshly filled record here.
    MostraTipoCertificato();
    MostraTipoTecnicoVENET();
    AbilitaAltraTipologiaVENET();
    // Lighting appears only for buildings that are not residential, on both the performance page
    // and the plants page. The flag is read after CalcolaResidenziale has run above. Hiding the
    // panels does not touch the lighting fields of the record.
    PanelILLUMINAZIONE->setVisible(!contesto.lResidenziale);
    PanelILLUMINAZIONEIMPIANTO->setVisible(!contesto.lResidenziale);
    cxPageControlVENET->setCurrentIndex(0);
}

void TEsportaVENETForm::AttaccaGestoriIndici(bool attacca)
{
    db::Table &record = contesto.DBISAMTableQUADROVENET;
    for (const char *campo : kCampiIndiciVENET) {
        const QString nome = QLatin1String(campo);
        // The field name is captured by value, so each handler tells RicalcolaIndiciVENET which
        // field was changed. Detaching takes the same names, and callers pair the two: off before
        // a bulk write, on again after it.
        if (attacca)
            record.setOnChange(nome, [this, nome](db::Field) { RicalcolaIndiciVENET(contesto, nome); });
        else
            record.clearOnChange(nome);
    }
}

void TEsportaVENETForm::AttaccaGestoreComune(bool attacca)
{
    db::Table &record = contesto.DBISAMTableQUADROVENET;
    if (attacca)
        record.setOnChange(QStringLiteral("PROPRIETA_COMUNE"), [this](db::Field) { ImpostaProvinciaProprietarioVENET(contesto); });
    else
        record.clearOnChange(QStringLiteral("PROPRIETA_COMUNE"));
}

// Copies TIPOCERTIFICATO to the buttons by comparing it with their ids: a value of 3 checks
// "Riqualificazione energetica". Signals are blocked on each button while it is set, so nothing
// listening to the buttons takes this for a user's choice.
void TEsportaVENETForm::MostraTipoCertificato()
{
    const int tipo = int(contesto.Campo(QStringLiteral("TIPOCERTIFICATO")).asInteger());
    for (QAbstractButton *b : cxRadioGroupTIPOCERTIFICATO->buttons()) {
        const QSignalBlocker blocco(b);
        b->setChecked(cxRadioGroupTIPOCERTIFICATO->id(b) == tipo);
    }
}

void TEsportaVENETForm::MostraTipoTecnicoVENET()
{
    const int tipo = int(contesto.Campo(QStringLiteral("TIPOTECNICO")).asInteger());
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity
    // must be off during the loop. With TIPOTECNICO at 0, for example, all four buttons end up
    // unchecked. It is switched on again afterwards so that a click selects one choice and
    // releases the others.
    cxRadioButtonSOCIETA->setExclusive(false);  // so that none stays selected for another value
    for (QAbstractButton *b : cxRadioButtonSOCIETA->buttons()) {
        const QSignalBlocker blocco(b);
        b->setChecked(cxRadioButtonSOCIETA->id(b) == tipo);
    }
    cxRadioButtonSOCIETA->setExclusive(true);
}

void TEsportaVENETForm::AbilitaAltraTipologiaVENET()
{
    // The table state is tested first, so the field is not read while the table is closed. The
    // comparison uses the text of the last entry of the construction type list in PaginaEdificio;
    // changing that text in one place only would leave the extra field disabled. Disabling it does
    // not clear what it already holds.
    const bool altro = contesto.DBISAMTableQUADROVENET.active()
                       && contesto.Campo(QStringLiteral("TIPOLOGIACOSTRUTTIVA")).asString() == QLatin1String("Altro");
    cxDBALTRATIPOLOGIACOSTRUTTIVA->setEnabled(altro);
}

void TEsportaVENETForm::cxRadioButtonSOCIETAClick(int tipo)
{
    db::Table &record = contesto.DBISAMTableQUADROVENET;
    // The record may already be in editing because of another field; then that edit is simply
    // continued, and the post below saves both changes together. Choosing "Energy Manager" stores
    // 3.
    if (!record.editing())
        record.edit();
    contesto.Campo(QStringLiteral("TIPOTECNICO")).setInteger(tipo);
    record.post();
}

// Serves every long text field: the button made by TestoLungo passes the field name and the title
// of the editor. Whatever text the editor returns is written back and posted, even if it equals
// the old one.
void TEsportaVENETForm::cxDBButtonEdit15PropertiesButtonClick(const QString &campo, const QString &titolo)
{
    // What is being typed in the focused control must reach the record first; otherwise it would
    // not yet be there when the record is edited and posted below.
    ui::commitFocusedControl();
    db::Table &record = contesto.DBISAMTableQUADROVENET;
    if (!record.editing())
        record.edit();
    const QString testo = ModificaTestoDescrizione(titolo, contesto.Campo(campo).asString(), true, kSenzaArchivio, {});
    contesto.Campo(campo).setString(testo);
    record.post();
}

void TEsportaVENETForm::ButtonPRELEVADATIClick()
{
    ui::commitFocusedControl();
    // Pending edits are posted before the question, so answering no leaves the record with
    // everything typed so far, and answering yes starts the refill from a record that is not in
    // editing.
    PostaSeInModifica(contesto.DBISAMTableQUADROVENET);
    if (!ChiediConfermaSiNo(QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"),
                            QStringLiteral("NO")))
        return;
    AttaccaGestoriIndici(false);
    AttaccaGestoreComune(false);
    // Attaches the handlers again when the function is left, also if the refill or the
    // recalculation throws. Without it a failure would leave the window open with indices and
    // province no longer following the edits.
    struct Riattacca {
        TEsportaVENETForm *f;
        ~Riattacca()
        {
            db::restoreOnExit([&] {
                f->AttaccaGestoreComune(true);
                f->AttaccaGestoriIndici(true);
            });
        }
    } riattacca{this};
    PrelevaDatiVENET(contesto, true);
    // The refill ran without handlers, so the indices are brought up to date with a single call
    // here, as if EPI had been changed. The handlers are still off at this point; riattacca puts
    // them back only at the end of the function.
    RicalcolaIndiciVENET(contesto, QStringLiteral("EPI"));
    cxPageControlVENET->setFocus();
}

void TEsportaVENETForm::btnEsportaClick()
{
    ui::commitFocusedControl();
    // The file is written from the tables, so the control in focus is committed and the open
    // tables posted before anything else. This happens even if the file choice is then cancelled,
    // so the edits are kept in the record either way.
    PostaTabelleAperte(contesto.Proprietario, true);
    const QString cartella = os::programSettings().DataPath;
    const QString file = ScegliFileRegionale(SceltaFileVeneto(), this, cartella, NomeFileVENETProposto(contesto.fPraticaForm),
                                             QStringLiteral("Formato VENET (*.XML)"));
    if (file.isEmpty())
        return;  // back to the window, nothing lost of what was typed
    // The window closes only when ScriviXMLVENET returns true. On false it stays open with the
    // data in place, and the export can be tried again.
    if (ScriviXMLVENET(contesto, file))
        accept();
}

void TEsportaVENETForm::ButtonCHIUDIClick() { reject(); }

// The handlers capture this window, so they must not stay on the record once it closes. The one on
// TIPOLOGIACOSTRUTTIVA is removed by itself because neither Attacca method covers it. A table that
// is not open is left alone.
void TEsportaVENETForm::PrimaDellaChiusura()
{
    db::Table &record = contesto.DBISAMTableQUADROVENET;
    if (record.active()) {
        AttaccaGestoriIndici(false);
        AttaccaGestoreComune(false);
        record.clearOnChange(QStringLiteral("TIPOLOGIACOSTRUTTIVA"));
    }
}

// Blocks until the window is closed, then destroys it together with its context. The result of
// exec is dropped, so the caller cannot tell an export from a plain close.
void ApriEsportaVENET(Pratica &pratica, QWidget *parent)
{
    TEsportaVENETForm f(pratica, parent);
    f.exec();
}
