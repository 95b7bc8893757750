#include "analysis/ui/finestra_protocollo.h"

#include "analysis/protocols/protocollo.h"
#include "analysis/protocols/stampa_protocollo.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/report/report_system.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "project/document/pratica.h"
#include "project/document/visualizza_stampa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Detaches the window's change handlers for its lifetime; they come back on every way out.
class GuardiaEventi {
public:
    explicit GuardiaEventi(FinestraProtocollo &f) : f_(f) { f_.AgganciaEventi(false); }
    ~GuardiaEventi()
    {
        try {
            f_.AgganciaEventi(true);
        } catch (...) {  // only a closed table refuses them, and it needs none
        }
    }
    GuardiaEventi(const GuardiaEventi &) = delete;
    GuardiaEventi &operator=(const GuardiaEventi &) = delete;

private:
    FinestraProtocollo &f_;
};

// Gives the focus to the widget on every way out of the block.
class RidaiFuoco {
public:
    explicit RidaiFuoco(QWidget *w) : w_(w) {}
    ~RidaiFuoco() { w_->setFocus(); }
    RidaiFuoco(const RidaiFuoco &) = delete;
    RidaiFuoco &operator=(const RidaiFuoco &) = delete;

private:
    QWidget *w_;
};

constexpr int kLarghezzaSimbolo = 80, kLarghezzaValore = 120, kLarghezzaUnita = 80;

} // namespace

FinestraProtocollo::FinestraProtocollo(Pratica &pratica, const Protocollo &p, Prelievo preleva, QWidget *parent)
    : QDialog(parent), fPraticaForm(pratica), protocollo(p), preleva_(preleva)
{
    setWindowTitle(p.titoloFinestra);
    DBISAMTable.setObjectName(QStringLiteral("DBISAMTable") + p.tabella);
    wwDataSource = new ui::DataSource(&DBISAMTable, this);
    wwDataSource->setObjectName(QStringLiteral("wwDataSource") + p.tabella);

    PageControlITACA = new QTabWidget;
    PageControlITACA->setObjectName(QStringLiteral("PageControlITACA"));
    PageControlITACA->setDocumentMode(true);
    for (const SezioneProtocollo &s : p.sezioni) {
        const int indice = PageControlITACA->addTab(Pagina(s), s.pagina);
        PageControlITACA->setTabVisible(indice, !s.nascosta);
    }

    ButtonPRELEVADATI = new QPushButton(QStringLiteral("Preleva dati"));
    ButtonPRELEVADATI->setObjectName(QStringLiteral("ButtonPRELEVADATI"));
    btnStampa = new QPushButton(QStringLiteral("Stampa"));
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    auto *barra = new QHBoxLayout;
    barra->addWidget(ButtonPRELEVADATI);
    barra->addStretch();
    barra->addWidget(btnStampa);
    barra->addWidget(ButtonCHIUDI);
    for (QPushButton *b : {ButtonPRELEVADATI, btnStampa, ButtonCHIUDI}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
    }
    connect(ButtonPRELEVADATI, &QPushButton::clicked, this,
            [this] { EseguiMostrandoErrore([this] { ButtonPRELEVADATIClick(); }); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { EseguiMostrandoErrore([this] { btnStampaClick(); }); });
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControlITACA);
    layout->addLayout(barra);
    resize(920, 340);
}

FinestraProtocollo::~FinestraProtocollo()
{
    db::restoreOnExit([&] {
        FormClose();
        wwDataSource->setTable(nullptr);
    });
}

QWidget *FinestraProtocollo::Pagina(const SezioneProtocollo &s)
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(new TTitoloPanelVel(s.titolo));
    auto *righe = new QGridLayout;
    righe->setContentsMargins(8, 8, 8, 8);
    righe->setColumnMinimumWidth(0, kLarghezzaSimbolo);
    righe->setColumnStretch(1, 1);
    righe->setColumnMinimumWidth(3, kLarghezzaUnita);
    int n = 0;
    for (const RigaProtocollo &r : s.righe) {
        if (r.tipo == RigaProtocollo::Tipo::Spunta) {
            auto *c = new ui::DbCheckBox(r.DescrizioneFinestra());
            c->setObjectName(QStringLiteral("cxDB") + r.campo);
            c->bind(wwDataSource, r.campo);
            righe->addWidget(c, n++, 1, 1, 2);
            editori_.insert(r.campo, c);
            continue;
        }
        righe->addWidget(new QLabel(r.simbolo), n, 0);
        auto *descrizione = new QLabel(u' ' + r.DescrizioneFinestra());
        descrizione->setWordWrap(true);
        righe->addWidget(descrizione, n, 1);
        auto *e = new ui::DbLineEdit;
        e->setObjectName(QStringLiteral("cxDB") + r.campo);
        e->bind(wwDataSource, r.campo);
        e->setNumberRule({ui::captionWithoutUnit(r.DescrizioneFinestra())});
        e->setFixedWidth(kLarghezzaValore);
        e->setAlignment(Qt::AlignRight);
        if (protocollo.ECriterio(r.campo))
            e->setPlaceholderText(kCriterioNonValutato);
        descrizione->setBuddy(e);
        righe->addWidget(e, n, 2);
        auto *unita = new QLabel;
        righe->addWidget(unita, n, 3);
        editori_.insert(r.campo, e);
        unita_.insert(r.campo, unita);
        testiUnita_.insert(r.campo, r.UnitaFinestra());
        ++n;
    }
    v->addLayout(righe);
    v->addStretch();
    AggiornaUnita();
    return pagina;
}

void FinestraProtocollo::AggiornaUnita()
{
    for (auto i = unita_.cbegin(); i != unita_.cend(); ++i)
        i.value()->setText(UnitaProtocollo(testiUnita_.value(i.key()), cUMis));
}

void FinestraProtocollo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        EseguiMostrandoErrore([this] { FormShow(); });
}

void FinestraProtocollo::ApriTabella()
{
    db::Table &t = DBISAMTable;
    t.setDatabase(db::Database::openFolder(fPraticaForm.cArchivioPath));
    t.setTableName(protocollo.tabella);
    t.open();
    ImpostaTestoNumeroCampi(t);
}

void FinestraProtocollo::FormShow()
{
    chiusa_ = false;
    ui::Hourglass clessidra;
    AttaccaGestoriEditor(this);
    db::Table &t = DBISAMTable;
    ApriTabella();
    t.refresh();
    if (t.isEmpty()) {
        t.append();
        t.post();
    }
    t.first();
    wwDataSource->setTable(&t);
    PageControlITACA->setCurrentIndex(0);
    PrelevaDati(true);
    AgganciaEventi(true);
}

void FinestraProtocollo::PrelevaDati(bool sovrascrivi)
{
    ui::Hourglass clessidra;
    GuardiaEventi guardia(*this);
    PostaSeInModifica(DBISAMTable);
    cUMis = preleva_(fPraticaForm, DBISAMTable, sovrascrivi);
    AggiornaUnita();
}

void FinestraProtocollo::ButtonPRELEVADATIClick()
{
    RidaiFuoco fuoco(PageControlITACA);
    ui::commitFocusedControl();
    if (ChiediConfermaSiNo(QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"),
                           QStringLiteral("NO")))
        PrelevaDati(true);
}

void FinestraProtocollo::AgganciaEventi(bool aggancia)
{
    db::Table &t = DBISAMTable;
    if (!t.active())
        return;
    for (const CriterioProtocollo &c : protocollo.criteri)
        for (const QString &campo : c.ingressi) {
            if (aggancia)
                t.setOnChange(campo, [this, &c](db::Field) { Ricalcola(c); });
            else
                t.clearOnChange(campo);
        }
}

void FinestraProtocollo::Ricalcola(const CriterioProtocollo &criterio)
{
    GuardiaEventi guardia(*this);
    db::Table &t = DBISAMTable;
    PostaSeInModifica(t);
    t.edit();
    RicalcolaCriterio(t, criterio);
    t.post();
}

void FinestraProtocollo::btnStampaClick()
{
    ui::commitFocusedControl();
    ui::Hourglass clessidra;
    db::Table &t = DBISAMTable;
    if (!t.active()) {
        ApriTabella();
        t.first();
    }
    PostaSeInModifica(t);
    try {
        fileStampato = StampaProspettoProtocollo(protocollo, t, cUMis);
    } catch (const report::Error &e) {
        fileStampato.clear();
        MostraMessaggioErrore(e.message());
        return;
    }
    if (apriStampa)
        apriStampa(fileStampato);
    else
        VisualizzaStampa(fileStampato);
}

void FinestraProtocollo::done(int risultato)
{
    FormClose();
    QDialog::done(risultato);
}

void FinestraProtocollo::FormClose()
{
    if (chiusa_)
        return;
    chiusa_ = true;
    ui::commitFocusedControl();
    AgganciaEventi(false);
    if (DBISAMTable.active()) {
        PostaSeInModifica(DBISAMTable);
        DBISAMTable.close();
    }
}
