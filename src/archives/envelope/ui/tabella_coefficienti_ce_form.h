#pragma once
// The exposure coefficients of the open project ("Coefficienti di esposizione/orientamento"):
// its table ORIENTAMENTO, one coefficient per orientation, edited in place; rows are neither
// added nor removed and the orientations stay as they are. The shared archive's table is
// not touched. Only the 192 regime reads them: under any other regime of the application date
// the grid is disabled and a note says why.

#include <QDialog>
#include <QString>

class Pratica;
namespace db {
class Table;
}
class QLabel;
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
    QLabel *LabelREGIME;
    QPushButton *ButtonCHIUDI;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    bool mostrata_ = false;
};

// Why the exposure coefficients do not enter the calculation at the application date of the
// project's DATI row; empty when they do (the 192 regime).
QString MotivoCoefficientiEsposizioneNonUsati(db::Table &dati);

// Shows the dialog modally on the project's table.
void ApriTabellaCoefficientiCE(Pratica &pratica, QWidget *parent = nullptr);
