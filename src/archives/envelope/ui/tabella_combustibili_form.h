#pragma once
// The energy carriers of the shared archives (" Tabella vettori energetici"), edited in place
// as a grid: name, heating value, CO2 factor, unit, unit cost, physical state and the
// primary-energy factors. Every change is written at once and holds for every project.

#include "platform/db/table.h"

#include <QDialog>

class QPushButton;

namespace ui {
class DataSource;
class DbGrid;
class PopupMenu;
}

class TTabellaCombustibiliForm : public QDialog {
    Q_OBJECT
public:
    explicit TTabellaCombustibiliForm(QWidget *parent = nullptr);
    ~TTabellaCombustibiliForm() override;

    QString cGridHeaderHint;   // the header hint shown last, empty when none is
    bool lSolaLettura = false;

    ui::DbGrid *cxGridCOMBUSTIBILI;
    ui::DataSource *wwDataSourceCOMBUSTIBILI;
    ui::PopupMenu *PopupMenuCOMBUSTIBILI;
    QPushButton *ButtonOPERAZIONI, *ButtonCHIUDI;
    db::Table DBISAMTableCOMBUSTIBILI;

    void ItemAPPENDIClick();
    void ItemELIMINAClick();
    void ItemDUPLICAClick();
    // The hint of the header under the point of the grid's header (none elsewhere).
    static QString SuggerimentoColonna(const QString &campo);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void FormShow();
    void Esegui(const std::function<void()> &verbo);
    bool mostrata_ = false;
};

void ApriTabellaCombustibili(QWidget *parent = nullptr);
