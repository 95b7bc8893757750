/*
 * Builds a dialog over the current row of one table, with three angle editors and the factor bound
 * to it through a single data source. An angle's button runs CalcolaAngolo, which puts the
 * calculator's result in the row and leaves the row in edit state. The OK handler then posts the
 * row. Both paths call commitControls first, because typed text may still sit in an editor. The
 * factor is only displayed here.
 */
#include "archives/envelope/ui/calcolo_fattore_ombreggiatura_form.h"

#include "archives/envelope/ui/calcola_angolo_form.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/table.h"
#include "platform/ui/colors.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_line_edit.h"
#include "project/document/pratica.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr quint32 kColoreCalcolato = 10930928;  // read-only computed fields

} // namespace

// A table passed in wins over the project's ELEMENTI. With neither, Tabella stays null, which is
// why the OK handler and CalcolaAngolo test it. Both pointers are borrowed from the caller.
TCalcoloFattoreOmbreggiaturaForm::TCalcoloFattoreOmbreggiaturaForm(Pratica *pratica, db::Table *tabella, QWidget *parent)
    : QDialog(parent), fPraticaForm(pratica), Tabella(tabella ? tabella : pratica ? &pratica->DBISAMTableELEMENTI : nullptr)
{
    setObjectName(QStringLiteral("CalcoloFattoreOmbreggiaturaForm"));
    setWindowTitle(QStringLiteral(" Calcolo fattore di ombreggiatura "));
    sorgente_ = new ui::DataSource(Tabella, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral("  UNI/TS 11300-1 - Appendice \"D\"  "), this));
    auto *g = new QGridLayout;
    layout->addLayout(g);
    // `tipo` does two jobs: above 0 it adds the calculator button and names the kind of angle,
    // while 0 gives a plain field.
    const auto riga = [&](int r, const char *sigla, const char *didascalia, const char *campo, const char *nota, int tipo) {
        g->addWidget(new QLabel(QString::fromUtf8(sigla)), r, 0);
        g->addWidget(new QLabel(QString::fromUtf8(didascalia)), r, 1);
        auto *e = new ui::DbLineEdit;
        e->setObjectName(QStringLiteral("cxDBTextEdit") + QLatin1String(campo));
        e->bind(sorgente_, QLatin1String(campo));
        e->setFixedWidth(100);
        if (tipo > 0) {
            e->addButton({}, QStringLiteral("Calcolatrice ombreggiature"));
            // `tipo` is captured by value, since the parameters of `riga` no longer exist when the
            // button is clicked.
            connect(e, &ui::DbLineEdit::buttonClicked, this, [this, tipo] { CalcolaAngolo(tipo); });
        }
        g->addWidget(e, r, 2);
        g->addWidget(new QLabel(QString::fromUtf8(nota)), r, 3);
        return e;
    };
    cxDBTextEditOSTRUZIONIESTERNE = riga(0, "Fh", " Ostruzioni esterne:", "OSTRUZIONIESTERNE", "Angolo d'ombra in gradi", 1);
    // The kinds do not follow the grid rows: row 1 uses kind 3 and row 2 uses kind 2. They must
    // agree with the field choice in CalcolaAngolo.
    cxDBTextEditAGGETTIORIZZONTALI = riga(1, "Fo", " Aggetti orizzontali:", "AGGETTIORIZZONTALI", "Angolo d'ombra in gradi", 3);
    cxDBTextEditAGGETTIVERTICALI = riga(2, "Ff", " Aggetti verticali:", "AGGETTIVERTICALI", "Angolo d'ombra in gradi", 2);
    cxDBTextEditFATTOREOMBREGGIATURA = riga(3, "FS", " Fattore di ombreggiatura:", "FATTOREOMBREGGIATURA", "= Fh · Fo · Ff", 0);
    cxDBTextEditFATTOREOMBREGGIATURA->setReadOnly(true);
    cxDBTextEditFATTOREOMBREGGIATURA->setEnabled(false);
    // computed at once in real time: the colour of calculated fields; else a plain disabled look
    bool tempoReale = false;
    // The flag is read once, at construction. Without a project, or with DATI closed or empty, the
    // plain disabled look is used.
    if (fPraticaForm) {
        db::Table &dati = fPraticaForm->DBISAMTableDATI;
        tempoReale = dati.active() && !dati.isEmpty() && dati.field(QStringLiteral("CALCOLIREALTIME")).asBool();
    }
    QPalette p = cxDBTextEditFATTOREOMBREGGIATURA->palette();
    const QColor sfondo = tempoReale ? ui::colorFromBgr(kColoreCalcolato, p) : p.color(QPalette::Button);
    const QColor testo = tempoReale ? p.color(QPalette::WindowText) : p.color(QPalette::Dark);
    // The field is disabled, so it paints with the Disabled group; filling all three groups keeps
    // the look the same in every state.
    for (QPalette::ColorGroup gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppo, QPalette::Base, sfondo);
        p.setColor(gruppo, QPalette::Text, testo);
    }
    cxDBTextEditFATTOREOMBREGGIATURA->setPalette(p);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    pulsanti->addWidget(ButtonOK);
    layout->addLayout(pulsanti);
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        // Editor text goes into the row before the post; the other way round, the last typed value
        // would miss it.
        sorgente_->commitControls();
        if (Tabella)
            PostaSeInModifica(*Tabella);
        accept();
    });
    AttaccaGestoriEditor(this);
}

void TCalcoloFattoreOmbreggiaturaForm::CalcolaAngolo(int tipo)
{
    if (!Tabella || !Tabella->active() || Tabella->isEmpty())
        return;
    sorgente_->commitControls();
    double angolo = 0;
    // A cancelled calculator leaves the row as it was.
    if (!ApriCalcolaAngolo(*Tabella, tipo, angolo, this))
        return;
    if (!Tabella->editing())
        Tabella->edit();
    // Kind 1 goes to OSTRUZIONIESTERNE and 2 to AGGETTIVERTICALI; any other value, normally 3,
    // lands in AGGETTIORIZZONTALI.
    Tabella->field(tipo == 1   ? QStringLiteral("OSTRUZIONIESTERNE")
                   : tipo == 2 ? QStringLiteral("AGGETTIVERTICALI")
                               : QStringLiteral("AGGETTIORIZZONTALI"))
        .setDouble(angolo);
}

void ApriCalcoloFattoreOmbreggiatura(Pratica *pratica, db::Table *tabella, QWidget *parent)
{
    TCalcoloFattoreOmbreggiaturaForm form(pratica, tabella, parent);
    form.exec();
}
