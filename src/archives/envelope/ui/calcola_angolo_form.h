#pragma once
// " Calcolatrice ombreggiature": a shading angle from a depth and a distance (kinds 1 external
// obstruction, 2 vertical fin, 3 horizontal overhang), the well index of a courtyard or atrium
// (4) or the light transmission of a double glass facade (5), on the current row of the table
// it is given. Its inputs are written into that row and kept only after "&Ok".

#include "platform/db/table.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
namespace ui {
class DataSource;
class DbLineEdit;
}

class TCalcolaAngoloForm : public QDialog {
    Q_OBJECT
public:
    TCalcolaAngoloForm(db::Table &tabella, int tipo, double angolo, QWidget *parent = nullptr);
    ~TCalcolaAngoloForm() override;

    double nAngolo = 0;  // the answer; the caller's value until the inputs give another
    int nTipo = 1;
    bool lPremutoOk = false;
    QString NomeCampoAltezza, NomeCampoDistanza;  // kinds 1 to 3

    QStackedWidget *PageControl = nullptr;
    QLabel *LabelRisultato = nullptr;  // the answer of kinds 1 to 4
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;
    ui::DbLineEdit *Edit(const QString &campo) const;  // the input of a field, nullptr when not shown

protected:
    void done(int esito) override;

private:
    void Calcola();
    db::Table &tabella_;
    ui::DataSource *ds_ = nullptr;
    QStringList campiCalcolo_;  // the inputs whose change computes again
    std::vector<std::pair<QString, db::Table::FieldEvent>> gestoriPrecedenti_;
    std::vector<ui::DbLineEdit *> edit_;
};

// Shows the calculator of that kind on the table's current row with the caller's answer; true
// after "&Ok", with the answer in `angolo` (which keeps the caller's value otherwise).
bool ApriCalcolaAngolo(db::Table &tabella, int tipo, double &angolo, QWidget *parent = nullptr);
