#pragma once
// " Diametro equivalente condotte": the equivalent external diameter of a rectangular duct
// from its inner sides and insulation (kind 1), or the internal diameter that carries a flow
// at a velocity (kind 2), written into the current duct row. Only "OK" keeps what it wrote.

#include "platform/db/table.h"

#include <QDialog>

class QPushButton;
namespace ui {
class DataSource;
class DbLineEdit;
}

class TDiametroCondotteForm : public QDialog {
    Q_OBJECT
public:
    TDiametroCondotteForm(db::Table &condotte, int tipo, QWidget *parent = nullptr);
    ~TDiametroCondotteForm() override;

    int nResult = -1;  // 1 after OK
    int nTipo = 1;

    ui::DbLineEdit *cxDBTextEditLATO1 = nullptr, *cxDBTextEditLATO2 = nullptr, *cxDBTextEditPORTATA = nullptr,
                   *cxDBTextEditVELOCITA = nullptr, *cxDBTextEditRISULTATO = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    void Calcola();

protected:
    void done(int esito) override;

private:
    db::Table &condotte_;
    ui::DataSource *ds_ = nullptr;
    QStringList campi_;
};

// 1 after OK, -1 otherwise; `diametro` is the duct's current one (the dialog shows the row).
int ApriDiametroCondotte(db::Table &condotte, int tipo, double diametro, QWidget *parent = nullptr);
