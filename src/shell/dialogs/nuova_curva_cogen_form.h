#pragma once
// "Curva prestazionale unità di cogenerazione": one point of the part-load curve of a
// cogeneration unit (COGENCURVE), appended or edited; "Annulla" leaves no trace of it.

#include "platform/db/table.h"

#include <QDialog>

class QPushButton;
namespace ui {
class DataSource;
}

class TNuovaCurvaCoGenForm : public QDialog {
    Q_OBJECT
public:
    TNuovaCurvaCoGenForm(db::Table &curva, bool aggiungi, QWidget *parent = nullptr);

    bool lResult = false;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

protected:
    void done(int esito) override;

private:
    db::Table &curva_;
    ui::DataSource *ds_ = nullptr;
};

// True after "Ok" (the point posted); the caller refreshes the table.
bool ApriNuovaCurvaCoGen(db::Table &curva, bool aggiungi, QWidget *parent = nullptr);
