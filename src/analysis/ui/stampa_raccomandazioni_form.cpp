/*
 * Shows and edits the record that compares the project with a reference document, and prints the
 * result. RaffrontoRiferimento owns the table and does the calculations; the window binds editors
 * to that table through one data source and copies the remaining texts in Aggiorna. FormShow opens
 * the record, field changes and commands refresh the display, and done posts and closes it through
 * FormClose. The flag chiusa_ ties these together, so that opening and closing each take effect
 * once per showing.
 */
#include "analysis/ui/stampa_raccomandazioni_form.h"

#include "archives/envelope/ui/tabella_combustibili_form.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "common/ui/sezione_campi.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/report/report_system.h"
#include "platform/ui/data_source.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "project/document/pratica.h"
#include "project/document/visualizza_stampa.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Stands in the name box whenever no reference name is known; MostraNome puts it back when given
// an empty name.
const QString kPrompt = QStringLiteral(" Premere il pulsante per inserire la pratica con i dati originali (pre-interventi)");

// Holds the one chooser shared by the program. An empty function means that the file dialog is
// used.
SceltaPraticaRiferimento &Scelta()
{
    static SceltaPraticaRiferimento scelta;
    return scelta;
}

// Returns the chosen path, or an empty string when the dialog is cancelled. An installed chooser
// replaces the dialog entirely and receives the same parent and folder.
QString ScegliPratica(QWidget *parent, const QString &cartella)
{
    if (Scelta())
        return Scelta()(parent, cartella);
    QFileDialog dialogo(parent, QString(), cartella,
                        QStringLiteral("Pratica di Quovara Certificazione Energetica (*.QVN *.qvn)"));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(QStringLiteral("QVN"));
    return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().front()
                                                                                     : QString();
}

// What one service page needs: the tab title, the symbol put before the units, the three field
// names of the record (before, attainable, saving) and the service's name as it reads in the
// saving label.
struct PaginaServizio {
    const char *titolo, *simbolo, *prec, *ragg, *risparmio, *servizio;
};

// The order here is the order of the tabs. Aggiorna hides lighting and ventilation by their
// positions 3 and 4, so a row added or moved before them means changing those indices too.
constexpr PaginaServizio kPagine[] = {
    {"RISCALDAMENTO", "Ep,H", "QPREC", "QRAGG", "RISPARMIORISCALDAMENTO", "riscaldamento"},
    {"ACS", "Ep,W", "QWPREC", "QWRAGG", "RISPARMIOACS", "acqua calda sanitaria"},
    {"RAFFRESCAMENTO", "Ep,C", "EPCPREC", "EPCRAGG", "RISPARMIORAFFRESCAMENTO", "raffrescamento"},
    {"ILLUMINAZIONE", "Ep,L", "EPLPREC", "EPLRAGG", "RISPARMIOILLUMINAZIONE", "illuminazione"},
    {"VENTILAZIONE", "Ep,V", "EPVPREC", "EPVRAGG", "RISPARMIOVENTILAZIONE", "ventilazione"},
};

QLabel *Unita(const QString &testo) { return new QLabel(testo); }

// Adds a numeric editor bound to the field and locks it, for figures that the comparison writes
// and the user only reads.
void SolaLettura(SezioneCampi &s, const QString &etichetta, const char *campo, const QString &unita)
{
    ImpostaSolaLettura(s.Numero(etichetta, QLatin1String(campo), Unita(unita)), true);
}

} // namespace

SceltaPraticaRiferimento ImpostaSceltaPraticaRiferimento(SceltaPraticaRiferimento scelta)
{
    // The old chooser is moved out before the new one is stored, so a caller can hand the returned
    // value back later to restore it.
    SceltaPraticaRiferimento precedente = std::move(Scelta());
    Scelta() = std::move(scelta);
    return precedente;
}

TStampaRaccomandazioniForm::TStampaRaccomandazioniForm(Pratica &pratica, qint64 zona, QWidget *parent)
    : QDialog(parent), raffronto(pratica, zona)
{
    setObjectName(QStringLiteral("StampaRaccomandazioniForm"));
    setWindowTitle(QStringLiteral("Interventi migliorativi"));
    DataSourceRACCOMANDAZIONI = new ui::DataSource(&raffronto.DBISAMTableRACCOMANDAZIONI, this);
    auto *layout = new QVBoxLayout(this);

    auto *alto = new QWidget;
    alto->setObjectName(QStringLiteral("PanelALTO"));
    // The panel must accept focus, because eventFilter sends it here whenever the name box
    // receives it.
    alto->setFocusPolicy(Qt::StrongFocus);
    auto *riga = new QHBoxLayout(alto);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->addWidget(new QLabel(QStringLiteral(" Pratica di riferimento:")));
    cxButtonEditPRATICARIFERIMENTO = new QLineEdit(kPrompt);
    cxButtonEditPRATICARIFERIMENTO->setObjectName(QStringLiteral("cxButtonEditPRATICARIFERIMENTO"));
    cxButtonEditPRATICARIFERIMENTO->setReadOnly(true);
    // The filter catches the double click and the focus of the box, which have no signal on a
    // QLineEdit.
    cxButtonEditPRATICARIFERIMENTO->installEventFilter(this);
    riga->addWidget(cxButtonEditPRATICARIFERIMENTO, 1);
    ButtonSCEGLIRIFERIMENTO = new QToolButton;
    ButtonSCEGLIRIFERIMENTO->setObjectName(QStringLiteral("ButtonSCEGLIRIFERIMENTO"));
    ButtonSCEGLIRIFERIMENTO->setText(QStringLiteral("…"));
    riga->addWidget(ButtonSCEGLIRIFERIMENTO);
    layout->addWidget(alto);

    auto *colonne = new QVBoxLayout;
    SezioneCampi costi(colonne, QStringLiteral(" Costi"), DataSourceRACCOMANDAZIONI);
    costi.Numero(QStringLiteral(" Costo intervento/i [€]: "), QStringLiteral("COSTOINTERVENTO"));
    costi.Numero(QStringLiteral(" Detrazioni fiscali  [€]: "), QStringLiteral("DETRAZIONI"));
    costi.Numero(QStringLiteral(" in anni:"), QStringLiteral("ANNIDETRAZIONI"));
    SpeedButtonMODCUCOMBUSTIBILI = new QPushButton(QStringLiteral("Modifica costo unitario combustibili"));
    SpeedButtonMODCUCOMBUSTIBILI->setObjectName(QStringLiteral("SpeedButtonMODCUCOMBUSTIBILI"));
    costi.Pulsante(SpeedButtonMODCUCOMBUSTIBILI);
    layout->addLayout(colonne);

    PageControlSERVIZI = new QTabWidget;
    PageControlSERVIZI->setObjectName(QStringLiteral("PageControlSERVIZI"));
    // One tab for each row of kPagine. For the first row the units read "Ep,H,prec [kWh]" and
    // "Ep,H,ragg [kWh]", and the editors show QPREC, QRAGG and RISPARMIORISCALDAMENTO.
    for (const PaginaServizio &p : kPagine) {
        QVBoxLayout *v = nullptr;
        QWidget *pagina = NuovaPaginaCampi(p.titolo, v);
        SezioneCampi s(v, QLatin1Char(' ') + QLatin1String(p.titolo), DataSourceRACCOMANDAZIONI, 330);
        const QString simbolo = QLatin1String(p.simbolo);
        SolaLettura(s, QStringLiteral(" Energia primaria non rinnovabile [precedente]: "), p.prec,
                    simbolo + QStringLiteral(",prec [kWh]"));
        SolaLettura(s, QStringLiteral(" Energia primaria non rinnovabile [raggiungibile]: "), p.ragg,
                    simbolo + QStringLiteral(",ragg [kWh]"));
        SolaLettura(s, QStringLiteral(" Risparmio energetico conseguito per ") + QLatin1String(p.servizio) + QStringLiteral(": "),
                    p.risparmio, QStringLiteral("[kWh]"));
        v->addStretch();
        PageControlSERVIZI->addTab(pagina, QLatin1String(p.titolo));
    }
    layout->addWidget(PageControlSERVIZI);

    auto *riepilogo = new QVBoxLayout;
    SezioneCampi totale(riepilogo, QStringLiteral(" Riepilogo totale"), DataSourceRACCOMANDAZIONI, 330);
    SolaLettura(totale, QStringLiteral(" Indice di prestazione energetica globale [precedente]: "), "EPGLPREC",
                QStringLiteral("EPgl,prec [kWh/") + raffronto.cUnitaMisura + u']');
    SolaLettura(totale, QStringLiteral(" Indice di prestazione energetica globale [raggiungibile]: "), "EPGLRAGG",
                QStringLiteral("EPgl,ragg [kWh/") + raffronto.cUnitaMisura + u']');
    SolaLettura(totale, QStringLiteral(" Totale risparmio energetico conseguito:"), "RISPARMIOTOTALE",
                QStringLiteral("[kWh]"));
    // This box and the payback label below are not bound to a field: their texts are ready-made
    // strings of raffronto, copied in by Aggiorna.
    cxTextEditIMCOSTOCM = new QLineEdit;
    cxTextEditIMCOSTOCM->setObjectName(QStringLiteral("cxTextEditIMCOSTOCM"));
    cxTextEditIMCOSTOCM->setAlignment(Qt::AlignRight);
    QFont grassetto = cxTextEditIMCOSTOCM->font();
    grassetto.setBold(true);
    cxTextEditIMCOSTOCM->setFont(grassetto);
    ImpostaSolaLettura(cxTextEditIMCOSTOCM, true);
    totale.AggiungiRiga(QStringLiteral(" Totale risparmio economico conseguito:"), cxTextEditIMCOSTOCM);
    cxLabelTEMPORITORNO = new QLabel;
    cxLabelTEMPORITORNO->setObjectName(QStringLiteral("cxLabelTEMPORITORNO"));
    cxLabelTEMPORITORNO->setAlignment(Qt::AlignCenter);
    cxLabelTEMPORITORNO->setFont(grassetto);
    totale.AggiungiRiga(QStringLiteral(" Tempo di ritorno dell'intervento: "), cxLabelTEMPORITORNO);
    layout->addLayout(riepilogo);

    ButtonPRELEVADATI = new QPushButton(QStringLiteral("Preleva dati"));
    ButtonPRELEVADATI->setObjectName(QStringLiteral("ButtonPRELEVADATI"));
    btnStampa = new QPushButton(QStringLiteral("Stampa"));
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    auto *barra = new QHBoxLayout;
    barra->addWidget(ButtonPRELEVADATI);
    barra->addStretch();
    for (QPushButton *p : {btnStampa, ButtonCHIUDI}) {
        barra->addWidget(p);
        p->setMinimumWidth(100);
    }
    // Push buttons in a dialog are auto-default, so Enter pressed in a cost editor would otherwise
    // trigger one of them.
    for (QPushButton *p : {ButtonPRELEVADATI, btnStampa, ButtonCHIUDI, SpeedButtonMODCUCOMBUSTIBILI})
        p->setAutoDefault(false);
    layout->addLayout(barra);

    // Turns a member function into a slot that runs it inside EseguiMostrandoErrore, as the two
    // lambdas below do by hand because their method needs an argument.
    const auto comando = [this](auto azione) { return [this, azione] { EseguiMostrandoErrore([this, azione] { (this->*azione)(); }); }; };
    connect(ButtonSCEGLIRIFERIMENTO, &QToolButton::clicked, this,
            [this] { EseguiMostrandoErrore([this] { cxButtonEditPRATICARIFERIMENTOPropertiesButtonClick(0); }); });
    connect(ButtonPRELEVADATI, &QPushButton::clicked, this,
            [this] { EseguiMostrandoErrore([this] { cxButtonEditPRATICARIFERIMENTOPropertiesButtonClick(1); }); });
    connect(SpeedButtonMODCUCOMBUSTIBILI, &QPushButton::clicked, this,
            comando(&TStampaRaccomandazioniForm::SpeedButtonMODCUCOMBUSTIBILIClick));
    connect(btnStampa, &QPushButton::clicked, this, comando(&TStampaRaccomandazioniForm::btnStampaClick));
    // reject ends in the overridden done, so "Chiudi" also posts what was typed; there is no way
    // here to leave and discard it.
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);
    // A change to any field refreshes everything outside the bound editors; which field it was
    // does not matter.
    connect(DataSourceRACCOMANDAZIONI, &ui::DataSource::fieldChanged, this, [this](int) { Aggiorna(); });
    resize(760, 640);
}

TStampaRaccomandazioniForm::~TStampaRaccomandazioniForm()
{
    // Ended without being closed (done posts what was typed): an edit still open is let go, as
    // nothing is written from a destructor.
    db::restoreOnExit([&] {
        chiusa_ = true;
        raffronto.DBISAMTableRACCOMANDAZIONI.close();
        // The data source is a child object, deleted by the QObject base only after the member
        // raffronto and its table are gone. Detaching it here keeps it from pointing at a
        // destroyed table.
        DataSourceRACCOMANDAZIONI->setTable(nullptr);
    });
}

void TStampaRaccomandazioniForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and must not start the opening again.
    if (!event->spontaneous())
        FormShow();
}

void TStampaRaccomandazioniForm::FormShow()
{
    // chiusa_ starts true and is true again after FormClose, so the record is opened on the first
    // show and on a show after closing, but not while it is already open.
    if (!chiusa_)
        return;
    chiusa_ = false;
    ui::Hourglass clessidra;
    raffronto.Apri();
    DataSourceRACCOMANDAZIONI->setTable(&raffronto.DBISAMTableRACCOMANDAZIONI);
    MostraNome(raffronto.NomeRiferimento());
    AttaccaGestoriEditor(this);
    PageControlSERVIZI->setCurrentIndex(0);
    Aggiorna();
}

// A stored name gets a leading space, matching the prompt, which begins with one too.
void TStampaRaccomandazioniForm::MostraNome(const QString &nome)
{
    cxButtonEditPRATICARIFERIMENTO->setText(nome.isEmpty() ? kPrompt : QLatin1Char(' ') + nome);
}

// What follows the record: "Stampa" once a reference is stored, the pages of lighting and
// ventilation only where the project has them, the last comparison's figures.
void TStampaRaccomandazioniForm::Aggiorna()
{
    // With the table closed there are no field values to read, so the display stays as it was.
    if (!raffronto.DBISAMTableRACCOMANDAZIONI.active())
        return;
    btnStampa->setEnabled(raffronto.RiferimentoPresente());
    // Positions 3 and 4 are the ILLUMINAZIONE and VENTILAZIONE rows of kPagine. A figure of 0
    // hides the page; anything above 0 shows it.
    PageControlSERVIZI->setTabVisible(3, raffronto.Valore("EPLRAGG") > 0);
    PageControlSERVIZI->setTabVisible(4, raffronto.Valore("EPVRAGG") > 0);
    cxTextEditIMCOSTOCM->setText(raffronto.cRisparmioEconomico);
    cxLabelTEMPORITORNO->setText(raffronto.cTempoRitorno);
}

// Settles on a file and a display name, then has raffronto read that document and refreshes the
// window. Both the stored and the newly chosen reference end in the same PrelevaRiferimento call.
void TStampaRaccomandazioniForm::cxButtonEditPRATICARIFERIMENTOPropertiesButtonClick(int indice)
{
    // The editor being typed in is committed first, so that its value is in the record before the
    // comparison uses it.
    ui::commitFocusedControl();
    const QString memorizzato = raffronto.Campo("FILENAME").asString();
    QString file, nome;
    if (indice == 1 && !memorizzato.isEmpty()) {
        file = memorizzato;
        nome = raffronto.NomeRiferimento();
        // Without a stored name the file gives one: "Casa.v2.QVN" becomes "Casa.v2", since only
        // the last extension is dropped.
        if (nome.isEmpty())
            nome = QFileInfo(file).completeBaseName();
    } else {
        file = ScegliPratica(this, os::programSettings().DataPath);
        // Cancelled: the name shown and the stored reference both stay as they are.
        if (file.isEmpty())
            return;
        nome = QFileInfo(file).fileName();
        nome.chop(4);  // the dot and the extension
    }
    MostraNome(nome);
    ui::Hourglass clessidra;
    raffronto.PrelevaRiferimento(file, nome);
    Aggiorna();
}

// The indices are summarised again after the fuel table is closed, on the same project that
// raffronto compares, with senzaVideo passed in place of a balance window.
void TStampaRaccomandazioniForm::SpeedButtonMODCUCOMBUSTIBILIClick()
{
    ApriTabellaCombustibili(this);
    FinestraBilancioSenzaVideo senzaVideo;
    RiepilogaIndiciPrestazioneEnergetica(raffronto.fPraticaForm, senzaVideo, -1);
}

void TStampaRaccomandazioniForm::btnStampaClick()
{
    // A cost still being typed has to reach the record before the report reads it.
    ui::commitFocusedControl();
    ui::Hourglass clessidra;
    try {
        fileStampato = StampaRaffrontoNellaCartella(raffronto);
    } catch (const report::Error &e) {
        // Cleared so that the path of an earlier print is not taken for the result of this one.
        fileStampato.clear();
        // The comparison may have been made again before the printing failed, so the figures are
        // refreshed on this path as well.
        Aggiorna();
        MostraMessaggioErrore(e.message());
        return;
    }
    Aggiorna();
    if (fileStampato.isEmpty())
        return;
    // A function set in apriStampa takes the place of the viewer and gets the path of the file
    // just printed.
    if (apriStampa)
        apriStampa(fileStampato);
    else
        VisualizzaStampa(fileStampato);
}

// A double click acts as the ellipsis button and is consumed. A focus event only moves the focus
// on and still goes through the normal handling.
bool TStampaRaccomandazioniForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == cxButtonEditPRATICARIFERIMENTO) {
        if (evento->type() == QEvent::MouseButtonDblClick) {
            EseguiMostrandoErrore([this] { cxButtonEditPRATICARIFERIMENTOPropertiesButtonClick(0); });
            return true;
        }
        if (evento->type() == QEvent::FocusIn)  // never typed into: the focus goes to its panel
            cxButtonEditPRATICARIFERIMENTO->parentWidget()->setFocus(Qt::OtherFocusReason);
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Accepting, rejecting and closing the window all pass through done, which makes it the one place
// to save. FormClose runs first, while the editors are still on screen and can be committed.
void TStampaRaccomandazioniForm::done(int risultato)
{
    FormClose();
    QDialog::done(risultato);
}

void TStampaRaccomandazioniForm::FormClose()
{
    // A second call finds the flag set and does nothing, so the record is not posted or closed
    // twice.
    if (chiusa_)
        return;
    chiusa_ = true;
    // Order matters: the focused editor is committed into the record, the record is posted, and
    // only then is the table closed.
    ui::commitFocusedControl();
    db::Table &t = raffronto.DBISAMTableRACCOMANDAZIONI;
    if (t.active()) {
        // Posted only when an edit is open; a record that was merely looked at is closed without a
        // write.
        if (t.editing())
            t.post();
        t.close();
    }
}

// Blocks until the window is closed. Here the parent comes before the zone, while the constructor
// takes the zone first.
void ApriStampaRaccomandazioni(Pratica &pratica, QWidget *parent, qint64 zona)
{
    TStampaRaccomandazioniForm f(pratica, zona, parent);
    f.exec();
}
