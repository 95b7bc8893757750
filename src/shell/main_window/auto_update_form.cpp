/*
 * Runs the update check as a small wizard on four stacked pages: welcome, result, news and end.
 * The page index decides what the forward button does, and the caption of the cancel button
 * decides whether closing needs a confirmation. EseguiVerifica stores the offered version, link
 * and news, which the news page and the download step then use. The outcome is collected in
 * cResult, which ApriAutoUpdate returns to its caller after the window closes.
 */
#include "shell/main_window/auto_update_form.h"

#include "common/messages.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/http_client.h"
#include "platform/os/shell_open.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/hourglass.h"
#include "shell/main_window/dati_produttore.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const QString kAnnulla = QStringLiteral("Annulla");
const QString kNovita = QStringLiteral("Novità");
const QString kIndietro = QStringLiteral("<< Indietro");
const QString kTabellaNovita = QStringLiteral("FACTSHEET");

// The download address comes from outside: only a web page is asked or opened, never a file
// or a program of this machine.
bool PaginaWeb(const QUrl &indirizzo)
{
    // A link without a scheme, such as "pagina.aspx", fails this test too.
    const QString schema = indirizzo.scheme().toLower();
    return indirizzo.isValid() && (schema == QLatin1String("https") || schema == QLatin1String("http"));
}
} // namespace

TAutoUpdateForm::TAutoUpdateForm(bool automatico, QWidget *parent)
    : QDialog(parent), lAuto(automatico), urlServizio(IndirizzoRichiestaAggiornamenti(HostAggiornamenti()))
{
    setObjectName(QStringLiteral("AutoUpdateForm"));
    setWindowTitle(QStringLiteral("Auto aggiornamento"));
    resize(560, 380);
    auto *layout = new QVBoxLayout(this);
    // The handlers address the pages by number, so the order in which they are added here must
    // stay 0 to 3.
    PageControl = new QStackedWidget(this);
    layout->addWidget(PageControl, 1);

    // 0 welcome
    benvenuto_ = new QLabel(this);
    benvenuto_->setWordWrap(true);
    benvenuto_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PageControl->addWidget(benvenuto_);
    // 1 result
    MemoRISULTATO = new QTextEdit(this);
    MemoRISULTATO->setReadOnly(true);
    PageControl->addWidget(MemoRISULTATO);
    // 2 news
    GridNOVITA = new ui::DbGrid(this);
    PageControl->addWidget(GridNOVITA);
    // 3 end
    fine_ = new QLabel(this);
    fine_->setWordWrap(true);
    fine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PageControl->addWidget(fine_);

    auto *pulsanti = new QHBoxLayout;
    ButtonNOVITA = new QPushButton(kNovita, this);
    // Shown only when a free update is found, since just that branch offers the news.
    ButtonNOVITA->hide();
    ButtonAVANTI = new QPushButton(QStringLiteral("Avanti >>"), this);
    ButtonAVANTI->setDefault(true);
    ButtonANNULLA = new QPushButton(kAnnulla, this);
    pulsanti->addWidget(ButtonNOVITA);
    pulsanti->addStretch(1);
    pulsanti->addWidget(ButtonAVANTI);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    connect(ButtonAVANTI, &QPushButton::clicked, this, &TAutoUpdateForm::ButtonAVANTIClick);
    connect(ButtonNOVITA, &QPushButton::clicked, this, &TAutoUpdateForm::ButtonNOVITAClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TAutoUpdateForm::ButtonANNULLAClick);
}

TAutoUpdateForm::~TAutoUpdateForm()
{
    db::restoreOnExit([&] {
        // Takes the table away from the grid's source before closing it, and drops it last. The
        // two tests cover a window whose news page was never opened, which has neither source nor
        // database.
        if (sorgenteNovita_)
            sorgenteNovita_->setTable(nullptr);
        TableFACTSHEET.close();
        if (TableFACTSHEET.database())
            TableFACTSHEET.database()->dropTableIfExists(TableFACTSHEET.tableName());
    });
}

void TAutoUpdateForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A later show event must not throw the user back to the welcome page.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

void TAutoUpdateForm::FormShow()
{
    QString testo = QStringLiteral("<p><b>Benvenuti nella funzione di auto aggiornamento</b></p>"
                                   "<p>Premere \"Avanti &gt;&gt;\" per verificare la disponibilità di "
                                   "aggiornamenti del programma.</p>");
    if (lAuto)
        testo += QStringLiteral("<p>E' possibile disabilitare questa funzione tramite il menù Strumenti | "
                                "Parametri generali ...</p>");
    benvenuto_->setText(testo);
    PageControl->setCurrentIndex(0);
}

void TAutoUpdateForm::Scrivi(const QString &riga, bool grassetto)
{
    // The memo is rebuilt from all the lines so far. Each line is escaped, so text from the
    // service and the ">>" of the button names appear literally instead of as markup.
    righe_ << riga;
    html_ << (grassetto ? QStringLiteral("<b>%1</b>").arg(riga.toHtmlEscaped()) : riga.toHtmlEscaped());
    MemoRISULTATO->setHtml(html_.join(QStringLiteral("<br>")));
}

void TAutoUpdateForm::ButtonAVANTIClick()
{
    switch (PageControl->currentIndex()) {
    case 0:
        // Turned off before the request, so a second click cannot start another check. In
        // EseguiVerifica only the free update turns it on again; every other outcome leaves the
        // user with the cancel button alone.
        ButtonAVANTI->setEnabled(false);
        PageControl->setCurrentIndex(1);
        EseguiVerifica();
        break;
    case 1: ApriPaginaDownload(); break;
    case 3:
        // On the end page the forward button closes the window with the link as its result, as the
        // cancel button does there too.
        cResult = cLink;
        accept();
        break;
    default: break;
    }
}

void TAutoUpdateForm::EseguiVerifica()
{
    ui::Hourglass clessidra;
    Scrivi(QStringLiteral("Connessione in corso"));
    const os::HttpAnswer risposta = os::httpRequest(urlServizio);
    if (risposta.status == 0) {
        // No answer at all: the client's reason; the page stays as it is.
        MostraMessaggioErrore(QStringLiteral("Impossibile contattare il servizio di aggiornamento\r\n") + risposta.error);
        return;
    }
    Scrivi(QStringLiteral("Connessione disponibile, collegamento al database in corso"));
    // Here the server did answer, but not with success. The caption "Chiudi" lets
    // ButtonANNULLAClick close at once, giving "NOUPDATE".
    if (!risposta.ok()) {
        Scrivi(QStringLiteral("Connessione non disponibile"));
        Scrivi(QStringLiteral("Impossibile stabilire il collegamento al sito"));
        ButtonANNULLA->setText(QStringLiteral("Chiudi"));
        ButtonAVANTI->setEnabled(false);
        return;
    }
    const RispostaAggiornamento letta = LeggiRispostaAggiornamento(TestoRisposta(risposta.body));
    cVersioneSito = letta.versione;
    cLink = letta.link;
    cNovita = letta.novita;
    // Without a link there is nothing to offer: the forward button stays off and the caption stays
    // "Annulla", so closing asks for confirmation.
    if (cLink.isEmpty())
        return;
    esito = ValutaAggiornamento(cVersioneSito, letta.anno);
    switch (esito) {
    case EsitoAggiornamento::Nessuno:
        Scrivi(QStringLiteral("Nessun aggiornamento attualmente disponibile"));
        ButtonAVANTI->setEnabled(false);
        ButtonANNULLA->setText(QStringLiteral("Fine"));
        break;
    case EsitoAggiornamento::APagamento:
        Scrivi(QStringLiteral("E' disponibile un aggiornamento a pagamento alla v. ") + cVersioneSito);
        ButtonAVANTI->hide();
        ButtonANNULLA->setText(QStringLiteral("Chiudi"));
        Scrivi(QStringLiteral("Contattare Velmora per conoscere le modalità di upgrade"), true);
        Scrivi(QLatin1String(produttore::RecapitoCommerciale), true);
        break;
    case EsitoAggiornamento::Gratuito: {
        Scrivi(QStringLiteral("E' disponibile un aggiornamento gratuito alla versione ") + cVersioneSito);
        // This request serves only to show the file size, and is skipped when the link is not a
        // web address. The size is in whole units of 1024 bytes, rounded down: 25600500 bytes are
        // shown as "25.000 Kb.".
        const os::HttpAnswer intestazioni = PaginaWeb(QUrl(cLink)) ? os::httpRequest(QUrl(cLink), true) : os::HttpAnswer{};
        if (intestazioni.contentLength >= 0)
            Scrivi(QStringLiteral("Dimensione del file: ") + QLocale(QLocale::Italian).toString(intestazioni.contentLength / 1024)
                   + QStringLiteral(" Kb."));
        ButtonAVANTI->setEnabled(true);
        ButtonNOVITA->show();
        Scrivi(QStringLiteral("Premere \"Novità\" per leggere le novità delle versioni."));
        Scrivi(QStringLiteral("Premere \"Avanti >>\" per aprire nel browser la pagina di download dell'aggiornamento."));
        break;
    }
    }
}

void TAutoUpdateForm::ButtonNOVITAClick()
{
    // The same button opens the news and leads back from it, swapping its caption each time.
    if (PageControl->currentIndex() == 2) {
        PageControl->setCurrentIndex(1);
        ButtonNOVITA->setText(kNovita);
        ButtonAVANTI->setEnabled(true);
        return;
    }
    PageControl->setCurrentIndex(2);
    ButtonNOVITA->setText(kIndietro);
    // The forward button has no action on the news page, so it is off until the user goes back.
    ButtonAVANTI->setEnabled(false);
    RiempiNovita();
}

void TAutoUpdateForm::RiempiNovita()
{
    // An open table means the news was loaded on an earlier visit; going on would add the rows and
    // the grid columns twice.
    if (TableFACTSHEET.active())
        return;
    auto memoria = db::Database::memory();
    // One name per window, so that two checks never share a table.
    const QString nome = kTabellaNovita + QStringLiteral("_%1").arg(quintptr(this), 0, 16);
    // The name comes from the window's address, which a later window may get again, so a leftover
    // table is dropped first.
    memoria->dropTableIfExists(nome);
    // The five characters of VERSIONE match the length to which VociNovita cuts the version.
    memoria->createTable(nome, {{QStringLiteral("VERSIONE"), db::FieldType::String, 5},
                                {QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0},
                                {QStringLiteral("DESCRIZIONE"), db::FieldType::Memo, 0}});
    TableFACTSHEET.setDatabase(memoria);
    TableFACTSHEET.setTableName(nome);
    TableFACTSHEET.open();
    for (const VoceNovita &v : VociNovita(cNovita)) {
        TableFACTSHEET.append();
        TableFACTSHEET.field(QStringLiteral("VERSIONE")).setString(v.versione);
        TableFACTSHEET.field(QStringLiteral("DESCRIZIONE")).setString(v.descrizione);
        TableFACTSHEET.post();
    }
    // Appending leaves the table on the last entry; this puts the grid back at the top.
    TableFACTSHEET.first();
    sorgenteNovita_ = new ui::DataSource(&TableFACTSHEET, this);
    GridNOVITA->setSource(sorgenteNovita_);
    ui::Column versione{QStringLiteral("VERSIONE"), QStringLiteral("Ver."), 60};
    versione.editable = false;
    ui::Column descrizione{QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione"), 420};
    descrizione.editable = false;
    // Descriptions can span several lines, so the full text is also offered as a tool tip.
    descrizione.toolTip = true;
    GridNOVITA->addColumn(versione);
    GridNOVITA->addColumn(descrizione);
    GridNOVITA->horizontalHeader()->setStretchLastSection(true);
    GridNOVITA->resizeRowsToContents();
}

void TAutoUpdateForm::ApriPaginaDownload()
{
    // The scheme is tested before the link reaches the system. On failure the result page keeps
    // its buttons, so the user can try again.
    if (!PaginaWeb(QUrl(cLink)) || !os::openAddress(QUrl(cLink))) {
        MostraMessaggioErrore(QStringLiteral("Impossibile aprire nel browser la pagina di download:\r\n") + cLink);
        return;
    }
    ButtonNOVITA->hide();
    // The version comes from the service and goes into rich text, hence the escaping.
    fine_->setText(QStringLiteral("<p><b>La pagina di download dell'aggiornamento alla versione %1 è stata aperta nel "
                                  "browser.</p><p>Scaricare e installare l'aggiornamento da quella pagina dopo aver "
                                  "chiuso il programma.</p>")
                       .arg(cVersioneSito.toHtmlEscaped()));
    PageControl->setCurrentIndex(3);
    ButtonANNULLA->setText(QStringLiteral("Fine"));
}

void TAutoUpdateForm::ButtonANNULLAClick()
{
    // The caption serves as the state: "Fine" and "Chiudi" mean the check has reached an outcome,
    // so no question is asked.
    const QString testo = ButtonANNULLA->text();
    if (testo == QLatin1String("Fine") || testo == QLatin1String("Chiudi")) {
        // A result already set is kept. Otherwise the end page gives the link and the other pages
        // "NOUPDATE".
        if (cResult.isEmpty())
            cResult = PageControl->currentIndex() == 3 ? cLink : QStringLiteral("NOUPDATE");
        // The call names the base class because this class's own reject() leads back to this
        // method and would recurse without end.
        QDialog::reject();
        return;
    }
    // Cancelling from the welcome or news page closes without a question and leaves cResult empty.
    // EseguiProgrammaAggiornamenti takes an empty answer as a reason not to move its date.
    if (PageControl->currentIndex() != 1) {
        QDialog::reject();
        return;
    }
    // If the user declines, the window stays open as it was.
    if (ChiediConfermaOkAnnulla(QStringLiteral("Annullare la ricerca degli aggiornamenti?"), QStringLiteral("CANCEL"))) {
        cResult = QStringLiteral("ANNULLAOP");
        QDialog::reject();
    }
}

// Qt calls reject() for the Esc key and the title bar's close button, so both follow the same
// rules as the cancel button.
void TAutoUpdateForm::reject() { ButtonANNULLAClick(); }

QString ApriAutoUpdate(bool automatico, QWidget *parent)
{
    TAutoUpdateForm finestra(automatico, parent);
    finestra.cResult.clear();
    finestra.exec();
    // The caller gets the link, "NOUPDATE", "ANNULLAOP", or an empty string when the wizard was
    // left early.
    return finestra.cResult;
}
