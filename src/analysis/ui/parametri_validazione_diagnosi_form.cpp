/*
 * Edits a few model parameters directly in the DATI_DGN table of a folder and tells the caller
 * whether one of them changed. The constructor opens the table and binds one spin box and three
 * line edits to its current record through a shared data source. Field change handlers raise
 * modificato_, and done() posts the pending edit on the way out. ApriParametriValidazioneDiagnosi
 * runs the dialog and returns that flag, not the dialog result.
 */
#include "analysis/ui/parametri_validazione_diagnosi_form.h"

#include "analysis/ui/controlli_diagnosi.h"
#include "analysis/diagnosis/diagnosi_pratica.h"
#include "common/field_display.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_spin_edit.h"
#include "platform/ui/field_link.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TParametriValidazioneDiagnosiForm::TParametriValidazioneDiagnosiForm(const QString &cartella, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ParametriValidazioneDiagnosiForm"));
    setWindowTitle(QStringLiteral("Validazione modello diagnosi"));
    DBISAMTableDATI_DGN.setDatabase(db::Database::openFolder(cartella));
    DBISAMTableDATI_DGN.setTableName(QStringLiteral("DATI_DGN"));
    DBISAMTableDATI_DGN.open();
    ImpostaTestoNumeroCampi(DBISAMTableDATI_DGN);
    DataSourceDATI_DGN = new ui::DataSource(&DBISAMTableDATI_DGN, this);

    auto *layout = new QVBoxLayout(this);
    auto *righe = new QFormLayout;
    cxDBSpinEditNONCONFORMITA = new ui::DbSpinEdit;
    cxDBSpinEditNONCONFORMITA->setObjectName(QStringLiteral("cxDBSpinEditNONCONFORMITA"));
    cxDBSpinEditNONCONFORMITA->setRange(0, 99);
    cxDBSpinEditNONCONFORMITA->bind(DataSourceDATI_DGN, QStringLiteral("NONCONFORMITA"));
    righe->addRow(QStringLiteral(" Non conformità massime: "), cxDBSpinEditNONCONFORMITA);
    // Builds one percentage row: a right-aligned editor that refuses negative numbers, followed by
    // a "%" label outside it. The field name also gives the object name, so "CONGRUITAALTA" yields
    // "cxDBEditCONGRUITAALTA". It captures local variables by reference and may run only inside
    // this constructor.
    const auto soglia = [&](const char *campo, const char *etichetta) {
        auto *e = new ui::DbLineEdit;
        e->setObjectName(QStringLiteral("cxDBEdit") + QLatin1String(campo));
        e->bind(DataSourceDATI_DGN, QLatin1String(campo));
        ui::NumberRule regola;
        regola.caption = ui::captionWithoutUnit(QString::fromUtf8(etichetta));
        regola.nonNegative = true;
        e->setNumberRule(regola);
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(90);
        auto *riga = new QHBoxLayout;
        riga->addWidget(e);
        riga->addWidget(new QLabel(QStringLiteral("%")));
        riga->addStretch();
        righe->addRow(QString::fromUtf8(etichetta), riga);
        return e;
    };
    cxDBEditCONGRUITAALTA = soglia("CONGRUITAALTA", " Congruità ALTA: ");
    cxDBEditCONGRUITAMEDIA = soglia("CONGRUITAMEDIA", " Congruità MEDIA: ");
    cxDBEditCONGRUITABASSA = soglia("CONGRUITABASSA", " Congruità BASSA: ");
    layout->addLayout(righe);
    // The names here must match the bound fields: an editor added above but not listed would be
    // saved without Modificato() reporting it.
    for (const char *c : {"NONCONFORMITA", "CONGRUITAALTA", "CONGRUITAMEDIA", "CONGRUITABASSA"})
        DBISAMTableDATI_DGN.setOnChange(QLatin1String(c), [this](db::Field f) {
            // The flag only goes up: setting a value back to what it was does not lower it again.
            modificato_ = modificato_ || DiagnosiPratica::ValoreCambiato(f);
        });
    QPushButton *chiudi = diagnosi::BarraPulsanti(layout, {{"ButtonCHIUDI", "Chiudi"}}).first();
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    AttaccaGestoriEditor(this);
}

// The data source is a child of the dialog, so the QObject base destructor deletes it after the
// table member is already gone. Detaching it here keeps it from holding a pointer to a destroyed
// table.
TParametriValidazioneDiagnosiForm::~TParametriValidazioneDiagnosiForm() { DataSourceDATI_DGN->setTable(nullptr); }

void TParametriValidazioneDiagnosiForm::done(int risultato)
{
    // accept() and reject() both end here, so Esc and the title bar button keep the edits just as
    // "Chiudi" does. The focused control is committed first, otherwise its last typed value would
    // miss the post.
    ui::commitFocusedControl();
    PostaSeInModifica(DBISAMTableDATI_DGN);
    QDialog::done(risultato);
}

bool ApriParametriValidazioneDiagnosi(const QString &cartella, QWidget *parent)
{
    TParametriValidazioneDiagnosiForm f(cartella, parent);
    f.exec();
    return f.Modificato();
}
