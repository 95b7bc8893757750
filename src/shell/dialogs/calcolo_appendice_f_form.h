#pragma once
// "Calcolo efficienza sistema recupero termico di ventilazione": the data of the heat recovery
// of the current zone (EDIFICIO of the project window) after UNI/TS 11300-1 appendix F. The
// three temperature differences apply only without recovery units in each dwelling.

#include "platform/db/table.h"

#include <QDialog>

class QPushButton;
class TPraticaForm;
namespace ui {
class DbLineEdit;
}

class TCalcolo11300_1_AppendiceFForm : public QDialog {
    Q_OBJECT
public:
    explicit TCalcolo11300_1_AppendiceFForm(TPraticaForm &finestra, QWidget *parent = nullptr);
    ~TCalcolo11300_1_AppendiceFForm() override;

    ui::DbLineEdit *Edit(const char *campo) const;
    QPushButton *ButtonCHIUDI = nullptr;

    void RegolaSingoleUnita();

private:
    TPraticaForm &finestra_;
    db::Table::FieldEvent gestorePrecedente_;
};

void ApriCalcolo11300_1_AppendiceF(TPraticaForm &finestra);
