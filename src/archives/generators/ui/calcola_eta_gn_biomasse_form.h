#pragma once
// The dialog "Calcolo rendimento di generazione" of a biomass generator (UNI/TS 11300-4,
// prospetti 12 to 17): the class and the features of the installation, edited in the
// generator row and posted as they are made; OK gives the efficiency in per cent.

#include "archives/generators/ui/righe_dialogo.h"
#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>

namespace ui {
class DbComboBox;
}

class TCalcolaEtaGNBiomasseForm : public QDialog {
    Q_OBJECT
public:
    explicit TCalcolaEtaGNBiomasseForm(QWidget *parent = nullptr);

    db::Table *DBISAMTableGENERATORE = nullptr;
    double nResult = 0;  // per cent; 0 until OK computes it

    ui::DbComboBox *cxDBImageComboBox2, *cxDBImageComboBoxF1;
    RigaDialogo rigaCLASSE, rigaVALOREDICHIARATO, rigaVALOREBASE, rigaF1, rigaF7, rigaF2, rigaF3, rigaF4, rigaF5, rigaF6,
        rigaSERBINERZIALE, rigaANTE96;
    QPushButton *ButtonOK, *ButtonANNULLA;

    void FormShow();
    void AggiornaControlliTipoBiomassa();
    void AggiornaValoreDichiaratoBiomassa();
    void ButtonOKClick();
    void ButtonANNULLAClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;  // Escape and the close box are "Annulla"

private:
    ui::DataSource DataSourceGENERATORE;
    QMetaObject::Connection cambi_;
    bool mostrato_ = false;
};

// The efficiency in per cent after OK; 0 when there is none (cancelled, or not computable:
// the user is told why). The features edited stay in the row in every case.
double ApriCalcolaEtaGNBiomasse(db::Table &generatore);
