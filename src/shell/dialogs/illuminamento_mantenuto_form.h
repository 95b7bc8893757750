#pragma once
// "Valori livello illuminamento mantenuto medio": the maintained illuminances of the archive
// table "VALORI-12464" (UNI EN 12464), headings (TIPO "1") in bold on the read-only colour;
// the chosen row's value in lux goes back to the lighting dialog.

#include "platform/db/table.h"

#include <QDialog>

class QLabel;
class QPushButton;
namespace ui {
class DataSource;
class DbGrid;
}

class TTabellaIlluminamentoMantenutoForm : public QDialog {
    Q_OBJECT
public:
    explicit TTabellaIlluminamentoMantenutoForm(QWidget *parent = nullptr);

    int nResult = 0;  // lux of the chosen row after OK, 0 otherwise

    ui::DbGrid *cxGridVALORI = nullptr;
    QLabel *LabelVUOTA = nullptr;  // an archive without rows names the table to fill
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;
    db::Table DBISAMTableVALORI;

    void ButtonOKClick();

private:
    ui::DataSource *ds_ = nullptr;
};

// The value chosen (lux), 0 when cancelled.
int ApriTabellaIlluminamentoMantenuto(QWidget *parent = nullptr);
