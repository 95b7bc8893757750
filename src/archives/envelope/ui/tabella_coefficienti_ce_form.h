#pragma once
// The exposure coefficients of the open project ("Coefficienti di esposizione/orientamento"):
// its table ORIENTAMENTO, one coefficient per orientation, edited in place; rows are neither
// added nor removed and the orientations stay as they are. The shared archive's table is
// not touched.

#include <QDialog>

class Pratica;
class QPushButton;

namespace ui {
class DataSource;
class DbGrid;
}

class TTabellaCoefficientiCEForm : public QDialog {
    Q_OBJECT
public:
    explicit TTabellaCoefficientiCEForm(Pratica &pratica, QWidget *parent = nullptr);
    ~TTabellaCoefficientiCEForm() override;

    Pratica &fPraticaForm;
    ui::DbGrid *cxGridORIENTAMENTO;
    ui::DataSource *dsORIENTAMENTO;
    QPushButton *ButtonCHIUDI;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    bool mostrata_ = false;
};

// Shows the dialog modally on the project's table.
void ApriTabellaCoefficientiCE(Pratica &pratica, QWidget *parent = nullptr);
