#pragma once
// The heat capacity per unit envelope area picked from the standard's table PROSPETTO16CM of
// the shared archives, by the number of floors and the kind of construction.

#include "platform/db/table.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace ui {
class DataSource;
class DbGrid;
}

class TTabellaCMProspetto16Form : public QDialog {
    Q_OBJECT
public:
    explicit TTabellaCMProspetto16Form(QWidget *parent = nullptr);
    ~TTabellaCMProspetto16Form() override;

    double nResult = 0;  // kJ/(m²K) of the row chosen; 0 until one is

    QComboBox *cxComboBoxNUMEROPIANI;
    ui::DbGrid *cxGridPROSPETTO16;
    QPushButton *ButtonOK, *ButtonCHIUDI;
    db::Table DBISAMTablePROSPETTO16CM;

    void Scegli();  // "OK" and a double click: the current row's value, and close

protected:
    void showEvent(QShowEvent *event) override;

private:
    ui::DataSource *dsPROSPETTO16CM;
    bool mostrata_ = false;
};

// The value chosen, 0 when none was.
double ApriTabellaCMProspetto16(QWidget *parent = nullptr);
