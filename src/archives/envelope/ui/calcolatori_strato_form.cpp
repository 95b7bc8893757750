/*
 * Runs a small modal calculator directly on the current row of a table that the caller owns. The
 * base dialog builds one editor per described line, and the two derived forms only supply the
 * lines, the trigger fields and the computing function. On show, the row is put into edit, the
 * editors are bound and the change handlers of the trigger fields are borrowed. From then on each
 * change of a trigger field runs the function, which works on that same row. On close, the
 * handlers go back first, and then the row is posted or cancelled.
 */
#include "archives/envelope/ui/calcolatori_strato_form.h"

#include "archives/envelope/structures/calcolatori_strato.h"
#include "common/field_display.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_line_edit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TCalcolatoreStratoForm::TCalcolatoreStratoForm(const QString &caption, std::vector<Riga> righe,
                                               std::vector<QString> campiCalcolo,
                                               std::function<void(db::Table &)> calcola, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), righe_(std::move(righe)),
      campiCalcolo_(std::move(campiCalcolo)), calcola_(std::move(calcola))
{
    setWindowTitle(caption);
    // Starts without a table. The editors are bound in showEvent, once the caller has set the
    // table pointer.
    dsMATERIALI = new ui::DataSource(nullptr, this);
    auto *layout = new QVBoxLayout(this);
    auto *griglia = new QGridLayout;
    int r = 0;
    for (const Riga &riga : righe_) {
        auto *edit = new ui::DbLineEdit(this);
        edit->setObjectName(QStringLiteral("cxDBTextEdit") + QLatin1String(riga.campo));
        edit->setFixedWidth(120);
        edit->setAlignment(Qt::AlignRight);
        // Leaving an editor must not save the row, otherwise the cancel in done() would have
        // nothing left to undo.
        edit->link().setAutoPost(false);
        ui::NumberRule regola;
        regola.caption = ui::captionWithoutUnit(QString::fromUtf8(riga.caption));
        regola.nonNegative = true;
        edit->setNumberRule(regola);
        // A result line is only filled by the computation. Taking away its focus also makes
        // showEvent skip it when it looks for the first editor to type in.
        if (riga.solaLettura) {
            ImpostaSolaLettura(edit, true);
            edit->setFocusPolicy(Qt::NoFocus);
        }
        griglia->addWidget(new QLabel(QString::fromUtf8(riga.caption), this), r, 0);
        griglia->addWidget(new QLabel(QString::fromUtf8(riga.simbolo), this), r, 1);
        griglia->addWidget(edit, r, 2);
        griglia->addWidget(new QLabel(QString::fromUtf8(riga.unita), this), r, 3);
        // editori_ runs parallel to righe_: the same index means the same line. Editor() and
        // showEvent both depend on this.
        editori_.push_back(edit);
        ++r;
    }
    layout->addLayout(griglia);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    ButtonOK = new QPushButton(QStringLiteral("&Ok"), this);
    ButtonANNULLA = new QPushButton(QStringLiteral("&Annulla"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonANNULLA->setObjectName(QStringLiteral("ButtonANNULLA"));
    // Qt makes the push buttons of a dialog auto-default, so Enter in an editor could press one of
    // them and close the calculator in mid-entry.
    ButtonOK->setAutoDefault(false);
    ButtonANNULLA->setAutoDefault(false);
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
}

// Linear search by field name, which is case-sensitive. A field without a line in this calculator
// gives nullptr.
ui::DbLineEdit *TCalcolatoreStratoForm::Editor(const QString &campo) const
{
    for (size_t i = 0; i < righe_.size(); ++i)
        if (campo == QLatin1String(righe_[i].campo))
            return editori_[i];
    return nullptr;
}

// Swaps the handlers of the trigger fields between the computing one and those saved in
// precedenti_. showEvent must have filled precedenti_ before the first attach, one entry per
// trigger field. A call that asks for the present state returns at once.
void TCalcolatoreStratoForm::Attacca(bool attacca)
{
    db::Table &t = *MyDBISAMTableMATERIALI;
    if (attacca == attaccato_)
        return;
    attaccato_ = attacca;
    for (size_t i = 0; i < campiCalcolo_.size(); ++i) {
        if (!attacca) {
            t.setOnChange(campiCalcolo_[i], precedenti_[i]);
            continue;
        }
        // While calcola_ runs, the fields have their earlier handlers back, so these still react
        // to what it writes. The handler is attached again even if the computation throws, and the
        // exception then goes on to the caller.
        t.setOnChange(campiCalcolo_[i], [this](db::Field) {
            // the values computed here start no second computation
            Attacca(false);
            try {
                calcola_(*MyDBISAMTableMATERIALI);
            } catch (...) {
                Attacca(true);
                throw;
            }
            Attacca(true);
        });
    }
}

void TCalcolatoreStratoForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Set up once per opening: a repeated show event while the dialog is open must not save the
    // computing handlers as if they were the earlier ones. done() clears the flag.
    if (mostrata_ || !MyDBISAMTableMATERIALI)
        return;
    mostrata_ = true;
    AttaccaGestoriEditor(this);
    lPremutoOk = false;
    db::Table &t = *MyDBISAMTableMATERIALI;
    // Posts what was pending on the row beforehand, so that a cancel here drops only what was
    // changed in the calculator.
    PostaSeInModifica(t);
    dsMATERIALI->setTable(&t);
    for (size_t i = 0; i < righe_.size(); ++i) {
        const QString campo = QLatin1String(righe_[i].campo);
        if (t.field(campo).type() == db::FieldType::BCD)
            t.setOnGetText(campo, TestoNumeroCampo);  // the archive dialog shows them so too
        editori_[i]->bind(dsMATERIALI, campo);
    }
    t.edit();
    // Saved before attaching, because afterwards onChange would return the calculator's own
    // handler.
    precedenti_.clear();
    for (const QString &campo : campiCalcolo_)
        precedenti_.push_back(t.onChange(campo));
    Attacca(true);
    for (ui::DbLineEdit *e : editori_)
        if (e->focusPolicy() != Qt::NoFocus) {
            e->setFocus();
            break;
        }
}

// Every way of closing ends here, OK, Annulla and Escape alike. The last typed value is committed
// while the handlers are still attached, so it is computed too. Only then are the handlers
// restored and the editors unbound, before the row is posted or cancelled.
void TCalcolatoreStratoForm::done(int result)
{
    if (MyDBISAMTableMATERIALI && mostrata_) {
        db::Table &t = *MyDBISAMTableMATERIALI;
        lPremutoOk = result == QDialog::Accepted;
        if (lPremutoOk)
            ui::commitFocusedControl();  // what was typed last counts
        Attacca(false);
        for (ui::DbLineEdit *e : editori_)
            e->link().unbind();
        dsMATERIALI->setTable(nullptr);
        if (lPremutoOk)
            PostaSeInModifica(t);
        else if (t.active() && t.editing())
            t.cancel();
        mostrata_ = false;
    }
    QDialog::done(result);
}

// Only the resistance factor is typed and triggers the computation; the permeability line is
// read-only and shows the outcome.
TCalcolaPermeabilitaForm::TCalcolaPermeabilitaForm(QWidget *parent)
    : TCalcolatoreStratoForm(QStringLiteral(" Calcolatrice Permeabilità al Vapore"),
                             {{"RESISTENZAVAPORE", " Coefficiente di resistenza al vapore:", "Rv", ""},
                              {"PERMEABILITA1", " Permeabilità al vapore:", "δ", " kg/msPa", true}},
                             {QStringLiteral("RESISTENZAVAPORE")}, PermeabilitaDaResistenzaVapore, parent)
{
    setObjectName(QStringLiteral("CalcolaPermeabilitaForm"));
}

// Either of the two inputs recomputes the read-only resistance, so they can be typed in any order.
TCalcolaResistenzaTermicaForm::TCalcolaResistenzaTermicaForm(QWidget *parent)
    : TCalcolatoreStratoForm(QStringLiteral(" Calcolatrice Resistenza Termica "),
                             {{"SPESSORE", " Spessore:", "d", " mm"},
                              {"CONDUTTIVITATERMICA", " Conduttività termica complessiva: ", "λ", " W/mK"},
                              {"RESISTENZAGIUNTO12MM", " Resistenza termica:", "R", " m ² K/W", true}},
                             {QStringLiteral("SPESSORE"), QStringLiteral("CONDUTTIVITATERMICA")}, ResistenzaTermicaBlocco,
                             parent)
{
    setObjectName(QStringLiteral("CalcolaResistenzaTermicaForm"));
}

namespace {

template <class Form>
bool Apri(db::Table &materiali, QWidget *parent)
{
    // The calculator edits an existing row. With a closed or empty table no dialog appears and the
    // answer is the same as after a cancel.
    if (!materiali.active() || materiali.isEmpty())
        return false;
    Form f(parent);
    f.MyDBISAMTableMATERIALI = &materiali;
    f.exec();
    return f.lPremutoOk;
}

} // namespace

bool ApriCalcolaPermeabilita(db::Table &materiali, QWidget *parent)
{
    return Apri<TCalcolaPermeabilitaForm>(materiali, parent);
}

bool ApriCalcolaResistenzaTermica(db::Table &materiali, QWidget *parent)
{
    return Apri<TCalcolaResistenzaTermicaForm>(materiali, parent);
}
