#pragma once
// A read-only window over one table of the shared archives: the reference-building
// parameters (tables 1 to 6 of PARAMETRIEDIFICIORIF) or the renovation limits (101 to 104,
// tables 1 to 4 of REQUISITI2015), as the main window's tables menu opens them.

#include "platform/db/table.h"

#include <QDialog>

class QLabel;
class QMenu;
class QPushButton;

namespace ui {
class DataSource;
class DbGrid;
}

class TTabellaParametriEdificioRifForm : public QDialog {
    Q_OBJECT
public:
    explicit TTabellaParametriEdificioRifForm(QWidget *parent = nullptr);
    ~TTabellaParametriEdificioRifForm() override;

    qint16 nTabella = 0;  // 1..6 reference building, 101..104 renovation limits

    // Caption, title, table and filter for nTabella; runs once, at the first show.
    void FormShow();

    QLabel *cxLabelTITOLO;
    ui::DbGrid *cxGridREQUISITI;
    ui::DataSource *wwDataSourceREQUISITI;
    db::Table DBISAMTableREQUISITI;
    QPushButton *ButtonCHIUDI;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;  // FormClose

private:
    bool mostrata_ = false;
};

// The title of a table number; empty for a number without one (the window keeps its own).
QString TitoloParametriEdificioRif(int tabella);

// Shows the window of that table modally and frees it.
void MostraParametriEdificioRif(qint16 tabella, QWidget *parent = nullptr);

// The two submenus of the tables menu ("Parametri Edificio di Riferimento ..." with tables 1
// to 6, "Trasmittanza massima per riqualificazione energetica ..." with 101 to 104), each item
// opening its window.
void AggiungiMenuParametriEdificioRif(QMenu *menu, QWidget *parent = nullptr);
