/*
 * Edits a project's self-declaration record in a modal dialog and composes the document from it.
 * FormShow opens the table in the project folder, makes sure a record exists and pre-fills it; the
 * bound fields then edit it directly. Composing posts the record first, hands the table to
 * ComponiDocumento and closes the dialog. FormClose saves and closes the table, called from both
 * done and the destructor, with chiusa_ making the second call do nothing.
 */
#include "certificates/documents/ui/autodichiarazione_g_form.h"

#include "certificates/documents/autodichiarazione_g.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/sezione_campi.h"
#include "documents/templates/componi_documento.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/field_link.h"
#include "project/document/pratica.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

TAutodichiarazioneGForm::TAutodichiarazioneGForm(Pratica &pratica, QWidget *parent)
    : QDialog(parent), fPraticaForm(pratica)
{
    setObjectName(QStringLiteral("AutodichiarazioneGForm"));
    setWindowTitle(QStringLiteral("Autodichiarazione di prestazione energetica (D.M. 26/06/2009)"));
    // The data source is given the table while it is still closed, so the fields can be bound by
    // name now and receive data once FormShow opens it.
    DataSourceAUTODICHIARAZIONEG = new ui::DataSource(&DBISAMTableAUTODICHIARAZIONEG, this);
    ui::DataSource *d = DataSourceAUTODICHIARAZIONEG;

    QVBoxLayout *v = nullptr;
    // NuovaPaginaCampi sets v, which is null until then; the sections below add themselves to that
    // layout, so their order here is their order on the page.
    QWidget *pagina = NuovaPaginaCampi("PanelDATI", v);
    SezioneCampi dichiarante(v, QStringLiteral(" Dati del dichiarante"), d, 150);
    dichiarante.Testi({{" Cognome e Nome:", "NOMINATIVO"}, {" Nato a:", "CITTANASCITA"}, {" Provincia:", "PROVINCIANASCITA"}});
    dichiarante.Riga(QStringLiteral(" Nato il:"), "DATANASCITA", new ui::DbDateEdit);
    dichiarante.Testi({{" Residente a:", "CITTARESIDENZA"}, {" Provincia:", "PROVINCIARESIDENZA"},
                       {" Indirizzo:", "VIARESIDENZA"}, {" Telefono:", "TELEFONO"}, {" Codice Fiscale:", "CODICEFISCALE"},
                       {" Partita I.V.A. : ", "PARTITAIVA"}});
    // Auto-post is requested for the two choice lists, here and under CATASTOTIPO. Text and dates
    // may stay pending until btnComponiClick or FormClose posts them.
    dichiarante.Elenco(QStringLiteral(" In qualità di:  "), "QUALITA", {QStringLiteral("PROPRIETARIO"), QStringLiteral("PROCURATORE")})
        ->link().setAutoPost(true);
    SezioneCampi edificio(v, QStringLiteral(" Dati dell'edificio"), d, 150);
    edificio.Testi({{" Comune:", "CITTAEDIFICIO"}, {" Provincia:", "PROVINCIAEDIFICIO"}, {" Indirizzo:", "VIAEDIFICIO"},
                    {" n.civico:", "CIVICOEDIFICIO"}, {" Foglio:", "CATASTOFOGLIO"}, {" Mappale: ", "CATASTOMAPPALE"}});
    edificio.Elenco(QStringLiteral(" Catasto: "), "CATASTOTIPO", {QStringLiteral("Terreni"), QStringLiteral("Fabbricati")})
        ->link().setAutoPost(true);
    SezioneCampi documento(v, QStringLiteral(" Dati del documento: "), d, 150);
    documento.Testo(QStringLiteral(" Luogo di firma:"), "LUOGO");
    documento.Riga(QStringLiteral(" Data firma: "), "DATA", new ui::DbDateEdit);
    documento.Testo(QStringLiteral(" Ente destinatario:"), "ENTEDESTINATARIO");
    v->addStretch();
    auto *scorrimento = new QScrollArea;
    scorrimento->setWidgetResizable(true);
    scorrimento->setWidget(pagina);

    btnPrelevaDati = new QPushButton(QStringLiteral("Preleva dati"));
    btnPrelevaDati->setObjectName(QStringLiteral("btnPrelevaDati"));
    btnComponi = new QPushButton(QStringLiteral("Componi"));
    btnComponi->setObjectName(QStringLiteral("btnComponi"));
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"));
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    auto *barra = new QHBoxLayout;
    barra->addWidget(btnPrelevaDati);
    barra->addStretch();
    for (QPushButton *p : {btnComponi, btnChiudi}) {
        barra->addWidget(p);
        p->setMinimumWidth(100);
    }
    for (QPushButton *p : {btnPrelevaDati, btnComponi, btnChiudi})
        p->setAutoDefault(false);
    connect(btnPrelevaDati, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { btnPrelevaDatiClick(); }); });
    connect(btnComponi, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { btnComponiClick(); }); });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scorrimento);
    layout->addLayout(barra);
    resize(560, 720);
}

// FormClose covers a window destroyed without passing through done. The data source is a child
// object deleted after the member table, so it has to let go of the table first.
TAutodichiarazioneGForm::~TAutodichiarazioneGForm()
{
    db::restoreOnExit([&] {
        FormClose();
        DataSourceAUTODICHIARAZIONEG->setTable(nullptr);
    });
}

void TAutodichiarazioneGForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Expects a closed table, which FormClose leaves behind, so the dialog can be shown again. The
// flag is cleared before the open, so that a failure further down still gets the table closed.
void TAutodichiarazioneGForm::FormShow()
{
    chiusa_ = false;
    db::Table &t = DBISAMTableAUTODICHIARAZIONEG;
    t.setDatabase(db::Database::openFolder(fPraticaForm.cArchivioPath));
    t.setTableName(QStringLiteral("AUTODICHIARAZIONEG"));
    t.open();
    ImpostaTestoNumeroCampi(t);
    // The form edits a single record; on first use one is appended and stays pending until
    // something posts it.
    if (t.isEmpty())
        t.append();
    DataSourceAUTODICHIARAZIONEG->setTable(&t);
    // Passes false, whereas btnPrelevaDatiClick passes true after warning that edited data will be
    // overwritten.
    PrelevaDatiDichiarazione(fPraticaForm, t, false);
    AttaccaGestoriEditor(this);
}

// Fetches the project data again over what was edited, with "NO" as the default answer. The
// focused control is committed first, so its text cannot be written later on top of the fetched
// values. The new values are not posted here.
void TAutodichiarazioneGForm::btnPrelevaDatiClick()
{
    ui::commitFocusedControl();
    if (!ChiediConfermaSiNo(QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"),
                            QStringLiteral("NO")))
        return;
    PrelevaDatiDichiarazione(fPraticaForm, DBISAMTableAUTODICHIARAZIONEG, true);
}

// The post comes before the composition, which is given the table itself, and accept comes last
// because it leads through done to FormClose, which closes that table. An exception while
// composing skips accept and leaves the dialog open.
void TAutodichiarazioneGForm::btnComponiClick()
{
    ui::commitFocusedControl();
    PostaSeInModifica(DBISAMTableAUTODICHIARAZIONEG);
    OpzioniComposizione opzioni;
    opzioni.apri = apriDocumento;
    const QString modello = QDir(os::programSettings().TestiPath).filePath(QString::fromLatin1(kModelloAutodichiarazioneG));
    // Kept in a member so the caller can still read it after the dialog has closed.
    documentoComposto = ComponiDocumento(fPraticaForm, modello, &DBISAMTableAUTODICHIARAZIONEG, opzioni);
    accept();
}

// The record is saved before the base class hides the dialog and ends exec, so a caller that
// resumes finds the table closed.
void TAutodichiarazioneGForm::done(int risultato)
{
    FormClose();
    QDialog::done(risultato);
}

// The flag starts as true, so a dialog that was never shown has nothing to save. It is set before
// the work below, and later calls return at once.
void TAutodichiarazioneGForm::FormClose()
{
    if (chiusa_)
        return;
    chiusa_ = true;
    ui::commitFocusedControl();
    if (DBISAMTableAUTODICHIARAZIONEG.active()) {
        PostaSeInModifica(DBISAMTableAUTODICHIARAZIONEG);
        DBISAMTableAUTODICHIARAZIONEG.close();
    }
}

// Leaves apriDocumento unset and does not pass on documentoComposto; a caller that needs either
// has to create the form itself.
void ApriAutodichiarazioneG(Pratica &pratica, QWidget *parent)
{
    TAutodichiarazioneGForm f(pratica, parent);
    f.exec();
}
