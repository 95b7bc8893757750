/*
 * Shows and edits the single SCHEDAINFORMATIVA record of a project on three tabs, and composes a
 * document from it. The constructor only builds the controls; FormShow opens the table, makes sure
 * a record exists, fills it from the project and attaches the data source. Item buttons go through
 * ModificaVoce, which looks up title and help text in a static table. Each way of closing passes
 * through done(), where FormClose posts and closes the table once, with chiusa_ as its guard.
 */
#include "analysis/ui/scheda_informativa_form.h"

#include "analysis/diagnosis/scheda_informativa.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/sezione_campi.h"
#include "common/ui/testo_descrizione.h"
#include "documents/templates/componi_documento.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/field_link.h"
#include "project/document/pratica.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One item of the sheet: campo is both the database field and the lookup key, titolo the caption
// of the description window, aiuto its help text. The last two hold accented letters and are
// decoded as UTF-8, while campo is compared as Latin-1 and must stay plain ASCII.
struct Voce {
    const char *campo, *titolo, *aiuto;
};

// Line breaks of the help texts are CR LF, as the editor keeps them.
constexpr Voce kVoci[] = {
    {"DATIANAGRAFICI", "Dati anagrafici del soggetto",
     "Dati anagrafici del soggetto che ha sostenuto le spese.\r\n"
     "Se persona fisica indicare: Codice fiscale, cognome, nome, comune e data di nascita, sesso.\r\n"
     "Se persona giuridica indicare: Denominazione, partita IVA, Sede sociale.\r\n"
     "Se gli interventi riguardano parti comuni condominiali indicare: Codice fiscale del condominio e se il soggetto "
     "che trasmette la scheda informativa è l'amministratore o un condomino."},
    {"TITOLOLAVORI", "Titolo a cui sono stati fatti i lavori",
     "Titolo a cui sono stati fatti i lavori: possessore, detentore, contitolare."},
    {"UBICAZIONE", "Ubicazione dell'edificio",
     "Ubicazione dell'edificio, definire l'indirizzo preciso dell'immobile con provincia, comune e CAP, oppure i dati "
     "catastali (codice comune, foglio, mappale e subalterno)."},
    {"OGGETTOINTERVENTO", "Oggetto dell'intervento", "Indicare se l'oggetto dell'opera ha/non ha parti comuni condominiali."},
    {"RISPARMIOENERGIA", "Risparmio annuo energia",
     "Indicare il risparmio annuo di energia in fonti primarie previsto con l'intervento."},
    {"COSTOINTERVENTO", "Costo di qualificazione energetica",
     "Indicare il costo dell'intervento di qualificazione energetica al netto delle spese professionali."},
    {"IMPORTOUTILIZZATO", "Importo utilizzato", "Indicare l'importo utilizzato per il calcolo della detrazione."},
    {"COSTOSPESE", "Costo delle spese professionali", "Indicare il costo delle spese professionali sostenute."},
    {"TIPOESISTENTEINFISSO", "Tipologia infisso esistente",
     "Indicare la tipologia esistente.\r\nMateriale: Legno, alluminio, acciaio, materiali plastici, misto\r\n"
     "Tipo di vetro: Singolo, doppio, a bassa emissione ..."},
    {"SOSTITUZIONEINFISSO", "Sostituzione infisso", "Indicare la nuova tipologia del telaio e del vetro."},
};

// Linear, case-sensitive search that returns a pointer into the static table, valid for the whole
// run, or nullptr for a field without an entry. A field given to the voce helper of the
// constructor needs an entry here, or its buttons do nothing.
const Voce *CercaVoce(const QString &campo)
{
    for (const Voce &v : kVoci)
        if (campo == QLatin1String(v.campo))
            return &v;
    return nullptr;
}

// The works' description, typed in place across its section.
void RigaMemo(SezioneCampi &s, const char *campo)
{
    auto *m = new ui::DbMemo;
    s.Lega(m, QLatin1String(campo));
    m->setMinimumHeight(48);
    s.Righe()->addRow(m);
}

void Memo(QVBoxLayout *v, const QString &titolo, const char *campo, ui::DataSource *d)
{
    SezioneCampi s(v, titolo, d, 0);
    RigaMemo(s, campo);
}

} // namespace

// No record is available yet at this point: the table gets its folder and name only in FormShow,
// so nothing here may read field values.
TSchedaInformativaForm::TSchedaInformativaForm(Pratica &pratica, QWidget *parent) : QDialog(parent), fPraticaForm(pratica)
{
    setObjectName(QStringLiteral("SchedaInformativaForm"));
    setWindowTitle(QStringLiteral("Scheda informativa per interventi"));
    DataSourceSCHEDAINFORMATIVA = new ui::DataSource(&DBISAMTableSCHEDAINFORMATIVA, this);
    ui::DataSource *d = DataSourceSCHEDAINFORMATIVA;
    const QIcon iconaAiuto = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    // an item read only with its editor (ellipsis) and help, or typed with the help only
    const auto voce = [&](SezioneCampi &s, const char *etichetta, const char *campo, bool editore) {
        auto *e = s.Testo(QString::fromUtf8(etichetta), QLatin1String(campo));
        const QString nome = QLatin1String(campo);
        if (editore) {
            e->link().setReadOnly(true);
            e->setReadOnly(true);
            e->addButton({}, QStringLiteral("Modifica"));
        }
        e->addButton(iconaAiuto, QStringLiteral("Aiuto"));
        // Name and flag are captured by value because the handler outlives this constructor. For
        // DATIANAGRAFICI (editore true) button 0 gives aiuto = false and opens the editor, button
        // 1 gives true. For TITOLOLAVORI (editore false) !editore is already true, so its button 0
        // shows the help.
        connect(e, &ui::DbLineEdit::buttonClicked, this, [this, nome, editore](int pulsante) {
            EseguiMostrandoErrore([&] { ModificaVoce(nome, !editore || pulsante == 1); });
        });
        return e;
    };

    PageControl = new QTabWidget;
    // NuovaPaginaCampi points v at the layout of the page it creates, so sections added afterwards
    // land on the latest page. The order of the calls below therefore decides which tab a section
    // belongs to.
    QVBoxLayout *v = nullptr;
    QWidget *generali = NuovaPaginaCampi("TabSheetDATIGENERALI", v);
    SezioneCampi datiGenerali(v, QStringLiteral(" Dati generali"), d, 230);
    voce(datiGenerali, " Dati anagrafici:", "DATIANAGRAFICI", true);
    voce(datiGenerali, " Titolo a cui sono stati fatti i lavori:", "TITOLOLAVORI", false);
    voce(datiGenerali, " Ubicazione:", "UBICAZIONE", true);
    voce(datiGenerali, " Oggetto dell'intervento:", "OGGETTOINTERVENTO", true);
    v->addStretch();
    PageControl->addTab(generali, QStringLiteral(" DATI GENERALI"));

    QWidget *interventi = NuovaPaginaCampi("TabSheetDATIINTERVENTI", v);
    SezioneCampi tipologia(v, QStringLiteral(" Identificazione della tipologia di intervento eseguito"), d, 120);
    auto *commi = new QHBoxLayout;
    // The number makes both the caption and the field name: 344 gives "Comma 344" bound to
    // COMMA344. Widening the range needs matching columns in the table.
    for (int comma = 344; comma <= 347; ++comma) {
        auto *c = new ui::DbCheckBox(QStringLiteral("Comma %1").arg(comma));
        tipologia.Lega(c, QStringLiteral("COMMA%1").arg(comma));
        commi->addWidget(c);
    }
    commi->addStretch();
    auto *riga = new QWidget;
    riga->setLayout(commi);
    tipologia.AggiungiRiga(QStringLiteral(" Commi applicati: "), riga);
    Memo(v, QStringLiteral(" Pareti verticali"), "MEMOSTRVERTICALI", d);
    Memo(v, QStringLiteral(" Pareti orizzontali o inclinate"), "MEMOSTRORIZZONTALI", d);
    // This section is built by hand instead of through Memo() because the description and two
    // items share it.
    SezioneCampi infisso(v, QStringLiteral(" Infissi"), d, 230);
    RigaMemo(infisso, "MEMOINFISSI");
    voce(infisso, " Tipologia esistente:", "TIPOESISTENTEINFISSO", true);
    voce(infisso, " Sostituzione infisso:", "SOSTITUZIONEINFISSO", true);
    Memo(v, QStringLiteral(" Solare termico"), "MEMOSOLARE", d);
    Memo(v, QStringLiteral(" Climatizzazione invernale"), "MEMOCLIMATIZZATORE", d);
    PageControl->addTab(interventi, QStringLiteral("DATI DEGLI INTERVENTI"));

    QWidget *risultati = NuovaPaginaCampi("TabSheetRISULTATI", v);
    SezioneCampi r(v, QStringLiteral(" Risultati degli interventi effettuati "), d, 230);
    voce(r, " Risparmio annuo energia: ", "RISPARMIOENERGIA", false);
    voce(r, " Costo di qualificazione energetica:", "COSTOINTERVENTO", false);
    voce(r, " Costo delle spese professionali:", "COSTOSPESE", false);
    voce(r, " Importo utilizzato:", "IMPORTOUTILIZZATO", false);
    v->addStretch();
    PageControl->addTab(risultati, QStringLiteral("RISULTATI"));

    ButtonPRELEVADATI = new QPushButton(QStringLiteral("Preleva dati"));
    ButtonPRELEVADATI->setObjectName(QStringLiteral("ButtonPRELEVADATI"));
    btnComponi = new QPushButton(QStringLiteral("Componi"));
    btnComponi->setObjectName(QStringLiteral("btnComponi"));
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    auto *barra = new QHBoxLayout;
    barra->addWidget(ButtonPRELEVADATI);
    barra->addStretch();
    for (QPushButton *p : {btnComponi, ButtonCHIUDI}) {
        barra->addWidget(p);
        p->setMinimumWidth(100);
    }
    // Push buttons in a QDialog are auto-default, so Enter pressed in a line edit could otherwise
    // trigger one of them, such as "Preleva dati" or "Componi".
    for (QPushButton *p : {ButtonPRELEVADATI, btnComponi, ButtonCHIUDI})
        p->setAutoDefault(false);
    connect(ButtonPRELEVADATI, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { ButtonPRELEVADATIClick(); }); });
    connect(btnComponi, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { btnComponiClick(); }); });
    // Closing with reject() loses nothing: done() saves the record whatever the result code.
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(barra);
    resize(720, 680);
}

TSchedaInformativaForm::~TSchedaInformativaForm()
{
    // After a normal close FormClose returns at once; it does the work here only if the window is
    // destroyed while still open. The data source is a child deleted later by the base class, so
    // it must let go of the table member first.
    db::restoreOnExit([&] {
        FormClose();
        DataSourceSCHEDAINFORMATIVA->setTable(nullptr);
    });
}

void TSchedaInformativaForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Running FormShow for them would reopen the table, pull the project data again and
    // jump back to the first tab.
    if (!event->spontaneous())
        FormShow();
}

void TSchedaInformativaForm::FormShow()
{
    // Cleared before the table is opened, so that FormClose also runs after a failed opening,
    // where its active() test skips the post and the close.
    chiusa_ = false;
    db::Table &t = DBISAMTableSCHEDAINFORMATIVA;
    t.setDatabase(db::Database::openFolder(fPraticaForm.cArchivioPath));
    t.setTableName(QStringLiteral("SCHEDAINFORMATIVA"));
    t.open();
    ImpostaTestoNumeroCampi(t);
    // Chosen by field type and not by name, so a Memo column added to the table gets the same text
    // handler without a change here.
    for (const db::FieldDef &campo : t.fieldDefs())
        if (campo.type == db::FieldType::Memo)
            t.setOnGetText(campo.name, MostraTestoMemo);
    // The controls edit the current record and never add one, so an empty table gets its single
    // record before the data source is attached.
    if (t.isEmpty()) {
        t.append();
        t.post();
    }
    DataSourceSCHEDAINFORMATIVA->setTable(&t);
    // The last argument is false for the automatic filling at opening; only the "Preleva dati"
    // button passes true, after the user has agreed to have edited data overwritten.
    PrelevaDatiScheda(fPraticaForm, t, false);
    AttaccaGestoriEditor(this);
    PageControl->setCurrentIndex(0);
}

// Help and editing share the same description window. The help branch returns before the record is
// touched, so reading a help text neither edits nor posts anything. An unknown field is ignored.
void TSchedaInformativaForm::ModificaVoce(const QString &campo, bool aiuto)
{
    const Voce *v = CercaVoce(campo);
    if (!v)
        return;
    const QString titolo = QString::fromUtf8(v->titolo);
    if (aiuto) {
        ModificaTestoDescrizione(titolo, QString::fromUtf8(v->aiuto), false);
        return;
    }
    // Typing still pending in another control goes into the record first, so that the post below
    // includes it.
    ui::commitFocusedControl();
    db::Table &t = DBISAMTableSCHEDAINFORMATIVA;
    t.edit();
    // The window receives the current text, and whatever it returns is stored and posted. The
    // write goes through the table, not the line edit, which is read-only for these items.
    t.field(campo).setString(ModificaTestoDescrizione(titolo, t.field(campo).asString()));
    t.post();
}

void TSchedaInformativaForm::ButtonPRELEVADATIClick()
{
    // Committed before the question: a value still pending in the focused editor could otherwise
    // be written later, on top of the data just taken from the project.
    ui::commitFocusedControl();
    if (ChiediConfermaSiNo(QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"),
                           QStringLiteral("NO")))
        PrelevaDatiScheda(fPraticaForm, DBISAMTableSCHEDAINFORMATIVA, true);
    PageControl->setFocus();
}

// The order matters: pending edits are posted, the list of the applied paragraphs is composed into
// the record and posted, and only then is the template filled from the table.
void TSchedaInformativaForm::btnComponiClick()
{
    ui::commitFocusedControl();
    db::Table &t = DBISAMTableSCHEDAINFORMATIVA;
    PostaSeInModifica(t);
    ComponiElencoCommi(t);
    t.post();
    OpzioniComposizione opzioni;
    opzioni.apri = apriDocumento;
    const QString modello = QDir(os::programSettings().TestiPath).filePath(QString::fromLatin1(kModelloSchedaInformativa));
    // ComponiDocumento reads the open table, so accept() has to come last: it leads through done()
    // to FormClose, which closes it. If composing throws, accept() is not reached and the window
    // stays open.
    documentoComposto = ComponiDocumento(fPraticaForm, modello, &t, opzioni);
    accept();
}

void TSchedaInformativaForm::done(int risultato)
{
    // The table is saved and closed before the base class hides the window and ends exec().
    // Showing the same window again opens it anew through FormShow.
    FormClose();
    QDialog::done(risultato);
}

void TSchedaInformativaForm::FormClose()
{
    // Makes a second call harmless: "Componi" reaches this through accept() and done(), and the
    // destructor calls it again. The flag starts true, so a window never shown has nothing to
    // close either.
    if (chiusa_)
        return;
    // Set before the work, so if the post throws, the destructor does not try it a second time.
    chiusa_ = true;
    ui::commitFocusedControl();
    if (DBISAMTableSCHEDAINFORMATIVA.active()) {
        PostaSeInModifica(DBISAMTableSCHEDAINFORMATIVA);
        DBISAMTableSCHEDAINFORMATIVA.close();
    }
}

void ApriSchedaInformativa(Pratica &pratica, QWidget *parent)
{
    // The wrapper covers construction as well as exec(). documentoComposto is dropped with the
    // window, and apriDocumento stays empty on this path.
    EseguiMostrandoErrore([&] {
        TSchedaInformativaForm f(pratica, parent);
        f.exec();
    });
}
