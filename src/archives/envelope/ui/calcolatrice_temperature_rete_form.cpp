/*
 * Edits the one TEMPERATURERETE row of a pipe run and hands back its T_ANNUALE value, or -1 when
 * cancelled. The controls are bound to that row, and change handlers on its fields drive the rest:
 * a new valve flow or temperature recomputes the circuit, and a new component type switches the
 * page. FormShow opens the table, finds the row and remembers its values before attaching the
 * handlers. Code that writes the row itself, the recalculation and the cancel, detaches the valve
 * handlers first. OK posts the row, while Annulla removes it if it was new or puts the remembered
 * values back.
 */
#include "archives/envelope/ui/calcolatrice_temperature_rete_form.h"

#include "archives/envelope/distribution/temperature_rete.h"
#include "common/field_display.h"
#include "common/months.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/page_stack.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The fields whose change starts a recalculation. The return flows V1R and V2R are missing because
// they are read-only on both valve pages.
const char *const kCampiRicalcolo[] = {"V1M", "T1M", "V2M", "T2M", "T1R", "T2R"};

struct CampoCircuito {
    const char *campo;
    const char *legenda;
    const char *unita;
};
// Both valve pages show all eight quantities in this order, one grid row each; what differs
// between the pages is which of them are inputs.
const CampoCircuito kCircuito[] = {
    {"V1M", "Portata di mandata a monte della valvola", "l/h"},
    {"T1M", "Temperatura di mandata a monte della valvola", "°C"},
    {"V1R", "Portata di ritorno a monte della valvola", "l/h"},
    {"T1R", "Temperatura di ritorno a monte della valvola", "°C"},
    {"V2M", "Portata di mandata a valle della valvola", "l/h"},
    {"T2M", "Temperatura di mandata a valle della valvola", "°C"},
    {"V2R", "Portata di ritorno a valle della valvola", "l/h"},
    {"T2R", "Temperatura di ritorno a valle della valvola", "°C"},
};

// The four inputs of a valve page in the order of TIPODATOVALVOLA.
QStringList IngressiValvola(bool miscelatrice)
{
    // Position plus one is the TIPODATOVALVOLA value that makes the field the computed one. Value
    // 2 is T1M on both pages, while value 4 is T2M for the mixing valve and T1R for the diverting
    // valve, as the items of the page's combo box say. Reordering a list would mark the wrong
    // field.
    return miscelatrice ? QStringList{"V1M", "T1M", "V2M", "T2M"} : QStringList{"V1M", "T1M", "V2M", "T1R"};
}

// The page has no parent yet; it gets one when it is added to the page stack. Adding the content
// layout to the page's own layout also makes the page the parent of the widgets in it.
QWidget *PaginaTitolata(const QString &titolo, QLayout *contenuto)
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new TTitoloPanelVel(titolo, p));
    v->addLayout(contenuto);
    v->addStretch(1);
    return p;
}

ui::DbLineEdit *CampoTemperaturaRete(ui::DataSource *ds, const QString &campo)
{
    auto *e = new ui::DbLineEdit;
    e->setObjectName(QStringLiteral("cxDBTextEdit") + campo);
    e->bind(ds, campo);
    e->setFixedWidth(110);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

// Builds the five pages and the buttons. The controls are bound here although the table is opened
// only in FormShow.
TCalcolatriceTemperatureReteForm::TCalcolatriceTemperatureReteForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CalcolatriceTemperatureReteForm"));
    setWindowTitle(QStringLiteral(" Calcolatrice temperature e portate"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral(" Selezionare il tipo componente del circuito di distribuzione"), this));
    auto *componente = new QHBoxLayout;
    componente->setContentsMargins(10, 4, 10, 4);
    componente->addWidget(new QLabel(QStringLiteral(" Componente da calcolare: ")));
    cxDBImageComboBoxTIPOCALCOLO = new ui::DbComboBox;
    cxDBImageComboBoxTIPOCALCOLO->setObjectName(QStringLiteral("cxDBImageComboBoxTIPOCALCOLO"));
    cxDBImageComboBoxTIPOCALCOLO->bind(&ds_, QStringLiteral("TIPOCALCOLO"));
    cxDBImageComboBoxTIPOCALCOLO->addItem(3, QStringLiteral("Calcolo temperatura o portata con VALVOLA MISCELATRICE"));
    cxDBImageComboBoxTIPOCALCOLO->addItem(4, QStringLiteral("Calcolo temperatura o portata con VALVOLA DEVIATRICE"));
    componente->addWidget(cxDBImageComboBoxTIPOCALCOLO, 1);
    layout->addLayout(componente);

    // The order of the tabs is part of the logic: 0 choice, 1 yearly value, 2 monthly values, 3
    // mixing valve, 4 diverting valve. The last two match the TIPOCALCOLO values 3 and 4, nTipo is
    // an index into this list, and AggiornaCampiValvola tells the valves apart by index 4.
    PageControl = new ui::PageStack;
    PageControl->setObjectName(QStringLiteral("PageControl"));
    {
        auto *f = new QFormLayout;
        f->setContentsMargins(10, 6, 10, 6);
        auto *tipo = new ui::DbComboBox;
        // Bound to the same field as the selector at the top, so a choice on this page switches
        // the page through the same change handler.
        tipo->bind(&ds_, QStringLiteral("TIPOCALCOLO"));
        tipo->addItem(3, QStringLiteral("Calcolo temperatura o portata con VALVOLA MISCELATRICE"));
        tipo->addItem(4, QStringLiteral("Calcolo temperatura o portata con VALVOLA DEVIATRICE"));
        f->addRow(QStringLiteral(" Tipo di calcolo temperatura: "), tipo);
        PageControl->addTab(PaginaTitolata(QStringLiteral(" Selezionare il tipo di input desiderato per le temperature mensili"), f),
                            QStringLiteral("SCEGLI"));
    }
    {
        auto *f = new QFormLayout;
        f->setContentsMargins(10, 6, 10, 6);
        f->addRow(QStringLiteral(" Annuale: "), CampoTemperaturaRete(&ds_, QStringLiteral("T_ANNUALE")));
        PageControl->addTab(PaginaTitolata(QStringLiteral(" Inserire la temperatura da impostare come media per tutti i mesi dell'anno"), f),
                            QStringLiteral("FISSA"));
    }
    {
        auto *f = new QFormLayout;
        f->setContentsMargins(10, 6, 10, 6);
        for (int m = 0; m < 12; ++m) {
            // NomeMese counts months from 1 and MesiAbbreviati from 0, so m = 0 pairs the name of
            // month 1 with the first abbreviation. The abbreviation completes the name of the
            // bound field.
            QString nome = NomeMese(m + 1);
            nome[0] = nome[0].toUpper();
            f->addRow(QStringLiteral(" %1: ").arg(nome),
                      CampoTemperaturaRete(&ds_, QStringLiteral("TEMPERATURA_") + QLatin1String(MesiAbbreviati[size_t(m)])));
        }
        PageControl->addTab(PaginaTitolata(QStringLiteral(" Inserire le temperature medie mensili della tratta in esame"), f),
                            QStringLiteral("MENSILI"));
    }
    PageControl->addTab(CreaPaginaValvola(true), QStringLiteral("MISCELATRICE"));
    PageControl->addTab(CreaPaginaValvola(false), QStringLiteral("DEVIATRICE"));
    layout->addWidget(PageControl, 1);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->setContentsMargins(10, 0, 10, 0);
    pulsanti->addStretch(1);
    OkButton = new QPushButton(QStringLiteral("&OK"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    AnnullaButton = new QPushButton(QStringLiteral("Annulla"));
    AnnullaButton->setObjectName(QStringLiteral("AnnullaButton"));
    pulsanti->addWidget(OkButton);
    pulsanti->addWidget(AnnullaButton);
    layout->addLayout(pulsanti);
    connect(OkButton, &QPushButton::clicked, this, &TCalcolatriceTemperatureReteForm::OkButtonClick);
    connect(AnnullaButton, &QPushButton::clicked, this, &TCalcolatriceTemperatureReteForm::AnnullaButtonClick);
}

// The handlers capture this, so they are taken off before the members they use are destroyed.
TCalcolatriceTemperatureReteForm::~TCalcolatriceTemperatureReteForm()
{
    db::restoreOnExit([&] {
        AgganciaEventiValvola(false);
        DBISAMTableTEMPERATURERETE.clearOnChange(QStringLiteral("TIPOCALCOLO"));
    });
}

// Builds one valve page and records its controls in the members of that valve, where
// AggiornaCampiValvola finds them by field name.
QWidget *TCalcolatriceTemperatureReteForm::CreaPaginaValvola(bool miscelatrice)
{
    auto *g = new QGridLayout;
    g->setContentsMargins(10, 6, 10, 6);
    auto *datoRiga = new QHBoxLayout;
    datoRiga->addWidget(new QLabel(QStringLiteral(" Tipo dato da calcolare: ")));
    auto *dato = new ui::DbComboBox;
    dato->setObjectName(miscelatrice ? QStringLiteral("cxImageComboBoxTIPOMISCELATRICE")
                                     : QStringLiteral("cxImageComboBoxTIPODEVIATRICE"));
    dato->bind(&ds_, QStringLiteral("TIPODATOVALVOLA"));
    // Only two of the four inputs are offered as the unknown, the second and the fourth. The
    // numbers are positions in IngressiValvola, so they must change together with it.
    dato->addItem(2, QStringLiteral("Temperatura di mandata a monte della valvola"));
    dato->addItem(4, miscelatrice ? QStringLiteral("Temperatura di mandata a valle della valvola")
                                  : QStringLiteral("Temperatura di ritorno a monte della valvola"));
    datoRiga->addWidget(dato, 1);
    (miscelatrice ? cxImageComboBoxTIPOMISCELATRICE : cxImageComboBoxTIPODEVIATRICE) = dato;
    g->addLayout(datoRiga, 0, 0, 1, 4);
    const QStringList ingressi = IngressiValvola(miscelatrice);
    QHash<QString, ui::DbLineEdit *> &campi = miscelatrice ? CampiMiscelatrice : CampiDeviatrice;
    int riga = 1;
    for (const CampoCircuito &c : kCircuito) {
        const QString nome = QLatin1String(c.campo);
        ui::DbLineEdit *e = CampoTemperaturaRete(&ds_, nome);
        // The four inputs get a button and stay editable for now; AggiornaCampiValvola later locks
        // the one to compute. Of the remaining fields only T2R can be typed, and the others just
        // show results. Both pages have fields of the same name, so the buttons are keyed with a
        // prefix: V1M is stored as MV1M or DV1M.
        if (ingressi.contains(nome))
            // The button only marks an input: it carries no action.
            pulsanti_.insert((miscelatrice ? QStringLiteral("M") : QStringLiteral("D")) + nome, e->addButton());
        else if (nome != QLatin1String("T2R"))
            ImpostaSolaLettura(e, true);
        campi.insert(nome, e);
        g->addWidget(new QLabel(QStringLiteral(" %1: ").arg(nome)), riga, 0);
        g->addWidget(e, riga, 1);
        g->addWidget(new QLabel(QString::fromUtf8(c.unita)), riga, 2);
        auto *legenda = new QLabel(QString::fromUtf8(c.legenda));
        legenda->setEnabled(false);
        g->addWidget(legenda, riga, 3);
        ++riga;
    }
    g->setColumnStretch(3, 1);
    return PaginaTitolata(miscelatrice ? QStringLiteral(" Calcolo temperatura o portata con VALVOLA MISCELATRICE")
                                       : QStringLiteral(" Calcolo temperatura o portata con VALVOLA DEVIATRICE"),
                          g);
}

void TCalcolatriceTemperatureReteForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show loads the row. Showing the dialog again must not reopen the table or
    // collect the initial values a second time.
    if (!mostrato_) {
        mostrato_ = true;
        FormShow();
    }
}

// Needs cArchivioPath, nIDUnicoTubazioni and nTipo set before the dialog is shown. The handlers
// are attached last, so loading and positioning start no recalculation.
void TCalcolatriceTemperatureReteForm::FormShow()
{
    AttaccaGestoriEditor(this);
    db::Table &t = DBISAMTableTEMPERATURERETE;
    t.setDatabase(db::Database::openFolder(cArchivioPath));
    t.setTableName(QStringLiteral("TEMPERATURERETE"));
    t.open();
    ImpostaTestoNumeroCampi(t);
    // One row per run: an earlier opening's row is taken up again, not repeated.
    rigaNuova_ = PosizionaRigaTemperaturaRete(t, nIDUnicoTubazioni);
    // Values are kept in field order, which AnnullaButtonClick relies on to write them back by
    // index. A new row has nothing to remember, as a cancel removes it.
    if (!rigaNuova_)
        for (int i = 0; i < t.fieldCount(); ++i)
            valoriIniziali_ << t.field(i).value();
    PageControl->setTabsHidden(true);
    // An nTipo out of range is brought to the nearest page: with five pages, 7 opens page 4 and -1
    // opens page 0. The page must be set before AggiornaCampiValvola, which reads the current
    // index.
    PageControl->setCurrentIndex(qBound(0, nTipo, PageControl->count() - 1));
    AggiornaCampiValvola();
    AgganciaEventiValvola(true);
    t.setOnChange(QStringLiteral("TIPOCALCOLO"), [this](db::Field) { DBISAMTableTIPOCALCOLOChange(); });
}

// Attaches or removes the handlers that lead to a recalculation. The one on TIPOCALCOLO is not
// among them: it only switches the page and is managed separately.
void TCalcolatriceTemperatureReteForm::AgganciaEventiValvola(bool aggancia)
{
    db::Table &t = DBISAMTableTEMPERATURERETE;
    for (const char *campo : kCampiRicalcolo) {
        if (aggancia)
            t.setOnChange(QLatin1String(campo), [this](db::Field) { RicalcolaValvola(); });
        else
            t.clearOnChange(QLatin1String(campo));
    }
    if (aggancia)
        t.setOnChange(QStringLiteral("TIPODATOVALVOLA"),
                      [this](db::Field) { cxImageComboBoxTIPOMISCELATRICEPropertiesChange(); });
    else
        t.clearOnChange(QStringLiteral("TIPODATOVALVOLA"));
}

void TCalcolatriceTemperatureReteForm::DBISAMTableTIPOCALCOLOChange()
{
    // Value 3 opens the mixing valve page; every other value opens the diverting valve page.
    PageControl->setCurrentIndex(DBISAMTableTEMPERATURERETE.field(QStringLiteral("TIPOCALCOLO")).asInteger() == 3 ? 3 : 4);
}

// Runs when another quantity is chosen as the unknown: the fields are locked and unlocked first,
// then the circuit is solved for the new unknown.
void TCalcolatriceTemperatureReteForm::cxImageComboBoxTIPOMISCELATRICEPropertiesChange()
{
    AggiornaCampiValvola();
    RicalcolaValvola();
}

// Makes the unknown of the shown valve page read-only, bold and unreachable by keyboard or mouse
// focus, and gives the other inputs back to the user. With TIPODATOVALVOLA 4 on the mixing page
// the loop hits i = 3, so T2M is locked while V1M, T1M and V2M can be typed. A value outside 1 to
// 4 leaves the fields as they are.
void TCalcolatriceTemperatureReteForm::AggiornaCampiValvola()
{
    db::Table &t = DBISAMTableTEMPERATURERETE;
    if (!t.active() || t.isEmpty())
        return;
    const int dato = int(t.field(QStringLiteral("TIPODATOVALVOLA")).asInteger());
    if (dato < 1 || dato > 4)
        return;
    // The shown valve page, as the selector on top says.
    const bool miscelatrice = PageControl->currentIndex() != 4;
    const QStringList ingressi = IngressiValvola(miscelatrice);
    const QHash<QString, ui::DbLineEdit *> &campi = miscelatrice ? CampiMiscelatrice : CampiDeviatrice;
    for (int i = 0; i < ingressi.size(); ++i) {
        ui::DbLineEdit *e = campi.value(ingressi[i]);
        const bool calcolato = i + 1 == dato;
        ImpostaSolaLettura(e, calcolato);
        QFont f = e->font();
        f.setBold(calcolato);
        e->setFont(f);
        e->setFocusPolicy(calcolato ? Qt::NoFocus : Qt::StrongFocus);
        if (QAction *a = pulsanti_.value((miscelatrice ? QStringLiteral("M") : QStringLiteral("D")) + ingressi[i]))
            a->setVisible(!calcolato);
    }
}

// Solves the circuit from the values in the row and writes the outcome back to it. The row is left
// in edit; posting or cancelling is up to the buttons.
void TCalcolatriceTemperatureReteForm::RicalcolaValvola()
{
    db::Table &t = DBISAMTableTEMPERATURERETE;
    if (!t.active() || t.isEmpty())
        return;
    // Writing the results changes fields that themselves start a recalculation, so without
    // detaching the method would call itself again.
    AgganciaEventiValvola(false);
    // Attaches the handlers again however the method is left, including the early return below and
    // an exception.
    struct Riaggancia {
        TCalcolatriceTemperatureReteForm *f;
        ~Riaggancia() { db::restoreOnExit([&] { f->AgganciaEventiValvola(true); }); }
    } riaggancia{this};
    if (!t.editing())
        t.edit();
    CircuitoValvola c = LeggiCircuitoValvola(t);
    const std::optional<double> valore = CalcolaValvola(int(t.field(QStringLiteral("TIPOCALCOLO")).asInteger()),
                                                        int(t.field(QStringLiteral("TIPODATOVALVOLA")).asInteger()), c);
    // Without a result the circuit fields and T_ANNUALE keep their previous values.
    if (!valore)
        return;
    ScriviCircuitoValvola(t, c);
    // The computed quantity also becomes the yearly value, which is what OkButtonClick returns.
    // The fixed temperature page reaches the same result by editing this field directly.
    t.field(QStringLiteral("T_ANNUALE")).setDouble(*valore);
}

void TCalcolatriceTemperatureReteForm::OkButtonClick()
{
    db::Table &t = DBISAMTableTEMPERATURERETE;
    // Brings the text still in a control into the row first. The handlers are still attached, so a
    // valve value typed last is recomputed before the row is posted and T_ANNUALE is read.
    ds_.commitControls();
    PostaSeInModifica(t);
    nResult = t.active() && !t.isEmpty() ? t.field(QStringLiteral("T_ANNUALE")).asDouble() : -1;
    accept();
}

// Undoes the whole session. Cancelling the open edit is not enough, since the row may have been
// posted while the dialog was open, so the initial state is restored explicitly.
void TCalcolatriceTemperatureReteForm::AnnullaButtonClick()
{
    nResult = -1;
    db::Table &t = DBISAMTableTEMPERATURERETE;
    if (t.active() && !t.isEmpty()) {
        // Handlers go first: otherwise putting the old values back would recompute the circuit
        // over them and switch pages.
        AgganciaEventiValvola(false);
        t.clearOnChange(QStringLiteral("TIPOCALCOLO"));
        if (t.editing())
            t.cancel();
        if (rigaNuova_)
            t.remove();
        else if (!valoriIniziali_.isEmpty()) {
            t.edit();
            // Writes only the fields that differ from the values remembered in FormShow.
            for (int i = 0; i < t.fieldCount(); ++i)
                if (t.field(i).value() != valoriIniziali_[i])
                    t.field(i).setValue(valoriIniziali_[i]);
            t.post();
        }
    }
    // Called with the class name because the dialog's own reject() leads back to this method and
    // would recurse without end.
    QDialog::reject();
}

// Escape and the close box arrive here, so they undo the row just like the button does.
void TCalcolatriceTemperatureReteForm::reject() { AnnullaButtonClick(); }

// Shows the dialog modally for one pipe run, starting on page primaPagina. A return of -1 means
// cancelled, or that no row was available on OK.
double ApriCalcolatriceTemperatureRete(qint64 idTubazione, int primaPagina, const QString &cartellaLavoro)
{
    TCalcolatriceTemperatureReteForm f;
    f.nIDUnicoTubazioni = idTubazione;
    f.nTipo = primaPagina;
    f.cArchivioPath = cartellaLavoro;
    f.exec();
    return f.nResult;
}
