/*
 * Shows the Liguria record in three tabbed pages and exports it to a file. The constructor builds
 * the widgets around one data source; FormShow then opens the record, fills it and runs the
 * transmittance check that the export depends on. Export and archive lookup both work on the
 * table, so each first moves pending input from the editors into the posted record. The window
 * closes itself after a successful export, and its destructor releases the table.
 */
#include "certificates/regional/ui/certificato_liguria_form.h"

#include "calc/verification/verifica_trasmittanze_limite.h"
#include "certificates/documents/archivio_soggetti.h"
#include "certificates/documents/ui/archivio_soggetti_form.h"
#include "certificates/regional/liguria/dati_liguria.h"
#include "certificates/regional/liguria/esporta_celeste.h"
#include "common/ui/sezione_campi.h"
#include "common/field_display.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "project/document/pratica.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// One chooser serves every window of the process; being a local static, it is created at first
// use.
TCertificatoLiguriaForm::SceltaFileCeleste &SceltaFile()
{
    static TCertificatoLiguriaForm::SceltaFileCeleste scelta;
    return scelta;
}

} // namespace

// Replaces the file chooser and hands back the previous one, so that a caller can put it back
// afterwards.
TCertificatoLiguriaForm::SceltaFileCeleste TCertificatoLiguriaForm::ImpostaSceltaFileCeleste(SceltaFileCeleste scelta)
{
    return std::exchange(SceltaFile(), std::move(scelta));
}

TCertificatoLiguriaForm::TCertificatoLiguriaForm(Pratica &pratica, QWidget *parent) : FinestraRegionale(parent), contesto(pratica)
{
    setObjectName(QStringLiteral("CertificatoLiguriaForm"));
    setWindowTitle(QStringLiteral("Esportazione file XML per CELESTE (Regione Liguria)"));
    // Created before the pages, because each section of fields receives this pointer when it is
    // built.
    DataSourceLIGURIA = new ui::DataSource(&contesto.DBISAMTableLIGURIA, this);

    cxPageControlCERTIFICATOLIGURIA = new QTabWidget;
    cxPageControlCERTIFICATOLIGURIA->setObjectName(QStringLiteral("cxPageControlCERTIFICATOLIGURIA"));
    cxPageControlCERTIFICATOLIGURIA->addTab(PaginaDatiGenerali(), QStringLiteral("Dati generali"));
    cxPageControlCERTIFICATOLIGURIA->addTab(PaginaDatiEdificio(), QStringLiteral("Dati edificio"));
    cxPageControlCERTIFICATOLIGURIA->addTab(PaginaCertificatore(), QStringLiteral("Soggetto certificatore "));

    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    btnEsporta = new QPushButton(QStringLiteral("Esporta"));
    btnEsporta->setObjectName(QStringLiteral("btnEsporta"));
    for (QPushButton *p : {ButtonCHIUDI, btnEsporta}) {
        p->setMinimumWidth(100);
        // In a dialog, push buttons are auto-default, so Enter in a field could press Esporta or
        // Chiudi; this turns that off.
        p->setAutoDefault(false);
    }
    connect(ButtonCHIUDI, &QPushButton::clicked, this, [this] { ButtonCHIUDIClick(); });
    connect(btnEsporta, &QPushButton::clicked, this, [this] { btnEsportaClick(); });
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(btnEsporta);
    barra->addWidget(ButtonCHIUDI);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cxPageControlCERTIFICATOLIGURIA);
    layout->addLayout(barra);
    resize(640, 560);
}

// The data source is a child object and outlives the `contesto` member, since Qt deletes children
// in the base destructor. It is detached from the table here, while the table still exists.
TCertificatoLiguriaForm::~TCertificatoLiguriaForm()
{
    db::restoreOnExit([&] {
        FormClose();
        DataSourceLIGURIA->setTable(nullptr);
    });
}

QWidget *TCertificatoLiguriaForm::PaginaDatiGenerali()
{
    // NuovaPaginaCampi sets `v` to the layout of the new page; the sections and the final stretch
    // are added to it.
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetDATIGENERALI", v);
    SezioneCampi attestato(v, QStringLiteral(" Dati attestato"), DataSourceLIGURIA);
    attestato.Testo(QStringLiteral("Numero certificato"), "NUMCERTIFICATO");
    // Each choice pairs a code with its caption. The codes are integers for this field and texts
    // for the other lists of the window, so a new entry must keep the kind used by its own list.
    attestato.Scelta(QStringLiteral("Motivazione rilascio certificato"), "TIPOLOGIAAPE",
                     {{1, "Nuova costruzione"}, {2, "Passaggio di proprietà"}, {3, "Locazione"}});
    attestato.Scelta(QStringLiteral("Tipo valutazione"), "TIPOVALUTAZIONE",
                     {{QStringLiteral("1"), "Edifici nuovi"}, {QStringLiteral("2"), "Edifici esistenti"},
                      {QStringLiteral("3"), "Edifici ristrutturati"}});
    attestato.Riga(QStringLiteral("Data rilascio"), "DATARILASCIO", new ui::DbDateEdit);
    attestato.Testo(QStringLiteral("Comune"), "COMUNEEDIFICIO")->setEnabled(false);  // the project's
    attestato.Testi({{"Indirizzo", "UBICAZIONE"}, {"Sezione", "SEZIONEEDIFICIO"}, {"Foglio", "FOGLIOEDIFICIO"},
                     {"Mappale", "MAPPALEEDIFICIO"}, {"Subalterno", "SUBEDIFICIO"}});

    SezioneCampi proprietario(v, QStringLiteral(" Dati proprietario"), DataSourceLIGURIA);
    proprietario.Testi({{"Cognome", "PROPRIETA_COGN"}, {"Nome", "PROPRIETA_NOME"}, {"Ubicazione", "PROPRIETAINDIRIZZO"},
                        {"Telefono", "PROPRIETANUMTEL"}, {"E-mail", "PROPRIETAEMAIL"}});
    v->addStretch();
    return pagina;
}

QWidget *TCertificatoLiguriaForm::PaginaDatiEdificio()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetDATIEDIFICIO", v);
    SezioneCampi edificio(v, QStringLiteral(" Dati dell'edificio"), DataSourceLIGURIA);
    // Elenco takes plain texts with no separate code, unlike Scelta. The empty last entry lets the
    // year be left blank.
    edificio.Elenco(QStringLiteral("Anno di costruzione"), "ANNOCOSTRUZIONELIGURIA",
                    {QStringLiteral("Prima del 1976"), QStringLiteral("1976 - 1985"), QStringLiteral("1986 - 1991"),
                     QStringLiteral("1992 - 2001"), QStringLiteral("2002 - 2011"), QStringLiteral("Dopo il 2011"), QString()});
    // The codes start at "0" here, so "0" means a real choice, Centro storico, and must not be
    // read as an absent value.
    edificio.Scelta(QStringLiteral("Contesto territoriale"), "CONTESTOTERRITORIALE",
                    {{QStringLiteral("0"), "Centro storico"}, {QStringLiteral("1"), "Centro urbano"},
                     {QStringLiteral("2"), "Periferia"}, {QStringLiteral("3"), "Campagna"}});
    edificio.Scelta(QStringLiteral("Tipologia edilizia"), "TIPOLOGIAEDILIZIA",
                    {{QStringLiteral("1"), "Mono/bifamiliare bassa"}, {QStringLiteral("2"), "Mono/bifamiliare alta"},
                     {QStringLiteral("3"), "Schiera bassa"}, {QStringLiteral("4"), "Schiera alta"},
                     {QStringLiteral("5"), "Blocco basso"}, {QStringLiteral("6"), "Palazzo basso"},
                     {QStringLiteral("7"), "Blocco alto"}, {QStringLiteral("8"), "Palazzo alto"},
                     {QStringLiteral("9"), "Torre"}});
    // Again plain texts without codes, but with no empty entry.
    edificio.Elenco(QStringLiteral("Struttura portante"), "STRUTTURAPORTANTELIGURIA",
                    {QStringLiteral("Muratura portante"), QStringLiteral("Struttura mista in c.a.+muratura"),
                     QStringLiteral("Cemento armato")});
    edificio.Numero(QStringLiteral("Superficie utile (m²)"), "SUPCALPESTABILE");
    edificio.Numero(QStringLiteral("Volume lordo (m³)"), "VOLUMELORDO");
    edificio.Numero(QStringLiteral("Rapporto S/V"), "RAPPORTOSV");
    v->addStretch();
    return pagina;
}

QWidget *TCertificatoLiguriaForm::PaginaCertificatore()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = NuovaPaginaCampi("TabSheetCERTIFICATORE", v);
    SezioneCampi certificatore(v, QStringLiteral(" Dati del soggetto certificatore"), DataSourceLIGURIA);
    certificatore.Testi({{"Numero certificatore", "NUMEROCERTIFICATORE"},
                         {"Nome e cognome / Denominazione", "NOMECERTIFICATORE"},
                         {"Indirizzo", "INDIRIZZOCERTIFICATORE"}, {"Telefono", "TELCERTIFICATORE"},
                         {"e-mail", "EMAILCERTIFICATORE"}, {"Titolo", "TITOLOCERTIFICATORE"}});
    // Kept as a member and given an object name like the other buttons; the click goes to a method
    // of the window, which opens the archive of certifiers.
    SpeedButtonPRELEVADATI = new QPushButton(QStringLiteral("Preleva dati da archivio "));
    SpeedButtonPRELEVADATI->setObjectName(QStringLiteral("SpeedButtonPRELEVADATI"));
    SpeedButtonPRELEVADATI->setFlat(true);
    SpeedButtonPRELEVADATI->setAutoDefault(false);
    connect(SpeedButtonPRELEVADATI, &QPushButton::clicked, this, [this] { SpeedButtonPRELEVADATIClick(); });
    certificatore.Pulsante(SpeedButtonPRELEVADATI);
    v->addStretch();
    return pagina;
}

// The order matters: the record is opened before its fields are set up and bound, and filled
// before the certifier sees it. The command-line export repeats the same steps of opening,
// preparing, opening the municipalities and checking, so a change here usually needs one there.
// The hourglass lasts until the method returns.
void TCertificatoLiguriaForm::FormShow()
{
    ui::Hourglass clessidra;
    SegnaAperta();
    contesto.ApriRecordLiguria();
    ImpostaTestoNumeroCampi(contesto.DBISAMTableLIGURIA);
    // Bound once the table is open and ImpostaTestoNumeroCampi has gone over its fields.
    DataSourceLIGURIA->setTable(&contesto.DBISAMTableLIGURIA);
    PreparaDatiLiguria(contesto);
    contesto.ApriComuni();
    cxPageControlCERTIFICATOLIGURIA->setCurrentIndex(0);
    // the export reads the transmittances of structures and windows from the check's table
    VerificaTrasmittanzeLimite(contesto.fPraticaForm, 2, false);
    AttaccaGestoriEditor(this);
}

// Closes without exporting and posts nothing itself; the closing work is left to the destructor.
void TCertificatoLiguriaForm::ButtonCHIUDIClick() { reject(); }

void TCertificatoLiguriaForm::btnEsportaClick()
{
    // The text still being typed must reach the record first, and the record must then be posted,
    // or the export could miss the last change.
    ui::commitFocusedControl();
    PostaSeInModifica(contesto.DBISAMTableLIGURIA);
    const Pratica &p = contesto.fPraticaForm;
    const QString file = ScegliFileRegionale(SceltaFile(), this, CartellaFileCeleste(p), NomeFileCelesteProposto(p),
                                             QStringLiteral("Formato Celeste (*.XML)"));
    // An empty name means that no file was chosen: the window stays open and nothing is written.
    if (file.isEmpty())
        return;
    // The inner block ends the hourglass before the window closes. When the export fails, the
    // window stays open so that the data can be completed and the export tried again.
    bool scritto = false;
    {
        ui::Hourglass clessidra;
        scritto = WriteCelesteXml(contesto, file);
    }
    if (scritto)
        accept();
}

void TCertificatoLiguriaForm::SpeedButtonPRELEVADATIClick()
{
    // The archive window receives a pointer to this same table, so the pending edit is posted
    // before another window can write to the record.
    ui::commitFocusedControl();
    PostaSeInModifica(contesto.DBISAMTableLIGURIA);
    DestinazioneSoggetti destinazione;
    // Borrowed, not owned: the table belongs to `contesto`, which lives as long as this window.
    destinazione.liguria = &contesto.DBISAMTableLIGURIA;
    ApriArchivioSoggetti(destinazione, kCertificatori, 2, this);
}

// Runs the window modally and returns when it is closed. The caller's options are stored in the
// context before exec, so the code that runs while the window is open finds them set. The window
// is a local object, so its destructor has released the table by the time this function returns.
void ApriCertificatoLiguria(Pratica &pratica, bool nuovaCostruzione, bool pompaDiCalore, bool ricircoloACS, qint64 zona,
                            QWidget *parent)
{
    TCertificatoLiguriaForm f(pratica, parent);
    f.contesto.lNuovaCostruzione = nuovaCostruzione;
    f.contesto.lPompaDiCalore = pompaDiCalore;
    f.contesto.lRicircoloACS = ricircoloACS;
    f.contesto.nIDUnicoZona = zona;
    f.exec();
}
