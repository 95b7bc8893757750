#pragma once
// The requirement tables of the shared archives (" Requisiti prestazionali (Allegato C,
// D.Lgs. 311/2006)"): one table at a time by its number, under its title; a double click on
// a row opens its editor ("Modifica valori limite"), except on the tax-deduction tables.

#include "archives/envelope/limits/tabelle_requisiti.h"
#include "platform/db/table.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {
class DataSource;
class DbGrid;
class DbLineEdit;
}

class TTabellaRequisitiAllCForm : public QDialog {
    Q_OBJECT
public:
    explicit TTabellaRequisitiAllCForm(QWidget *parent = nullptr);
    ~TTabellaRequisitiAllCForm() override;

    qint16 nTabella = 0;
    int nContestoAiuto = 0;  // the help page of the table
    bool lSolaLettura = false;

    QLabel *cxLabelTITOLO;
    ui::DbGrid *cxGridREQUISITI;
    ui::DataSource *wwDataSourceREQUISITI;
    db::Table DBISAMTableREQUISITI;
    QPushButton *ButtonCHIUDI;

    void cxGridREQUISITIDblClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void FormShow();
    bool mostrata_ = false;
    bool modificabile_ = false;
};

class TTabellaRequisitiAllCModForm : public QDialog {
    Q_OBJECT
public:
    TTabellaRequisitiAllCModForm(ui::DataSource *sorgente, int tabella, QWidget *parent = nullptr);
    ~TTabellaRequisitiAllCModForm() override;

    int nMyTabella = 0;
    QList<QLabel *> etichette;
    QList<ui::DbLineEdit *> valori;
    QPushButton *ButtonCONFERMA, *ButtonANNULLA;

protected:
    void done(int result) override;

private:
    ui::DataSource *sorgente_;
};

// Shows the table of that number modally.
void ApriTabellaRequisitiAllC(qint16 tabella, QWidget *parent = nullptr);
// The row editor of the list dialog's current row.
void ApriTabellaRequisitiAllCMod(TTabellaRequisitiAllCForm &elenco, int tabella);
