#pragma once
// The formula dialog of a numeric field ("Formula per" and the field's name): the formula
// is written into the memo field of the same record named after the field with the suffix
// "FORMULA", its value shows while typing, "Salva" keeps it and "Annulla" gives back the
// stored formula and the field's former value.

#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>

class QLabel;
class QPushButton;
namespace ui {
class DbMemo;
class PopupMenu;
}

class TFormulaForm : public QDialog {
    Q_OBJECT
public:
    explicit TFormulaForm(QWidget *parent = nullptr);

    double nRisultato = 0;
    double nOldRisultato = 0;
    db::Table *DBISAMTableTEMP = nullptr;
    QString cCampo;

    ui::DbMemo *cxDBMemoFORMULA;
    QLabel *cxLabelFORMULA;
    QPushButton *ButtonANNULLA, *SpeedButtonSALVA;
    ui::PopupMenu *PopupMenuFORMULE;

    void FormShow();
    void ScriviRisultato();
    // Replaces the memo's selection with the template; its "|" marks where the caret goes.
    void ScriviFormulaInMemo(const QString &modello);
    void SpeedButtonSALVAClick();
    void ButtonANNULLAClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;  // Escape is "Annulla"

private:
    ui::DataSource wwDataSourceMISURE;
};

// Opens the dialog on the field of the table's current record and returns the value that
// the user kept (the field's value when the dialog opened, after "Annulla").
double ApriFormulaCampo(const QString &campo, db::Table &tabella);
