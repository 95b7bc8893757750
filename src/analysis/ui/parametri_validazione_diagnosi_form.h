#pragma once
// "Validazione modello diagnosi": the most non-conforming years accepted and the three congruity
// thresholds of the model's validation, edited in DATI_DGN of the work folder.

#include "platform/db/table.h"

#include <QDialog>

namespace ui {
class DataSource;
class DbLineEdit;
class DbSpinEdit;
}

class TParametriValidazioneDiagnosiForm : public QDialog {
    Q_OBJECT
public:
    explicit TParametriValidazioneDiagnosiForm(const QString &cartella, QWidget *parent = nullptr);
    ~TParametriValidazioneDiagnosiForm() override;

    db::Table DBISAMTableDATI_DGN;
    ui::DataSource *DataSourceDATI_DGN = nullptr;
    ui::DbSpinEdit *cxDBSpinEditNONCONFORMITA = nullptr;
    ui::DbLineEdit *cxDBEditCONGRUITAALTA = nullptr, *cxDBEditCONGRUITAMEDIA = nullptr,
                   *cxDBEditCONGRUITABASSA = nullptr;

    bool Modificato() const { return modificato_; }

protected:
    void done(int risultato) override;

private:
    bool modificato_ = false;
};

// True when a parameter really changed.
bool ApriParametriValidazioneDiagnosi(const QString &cartella, QWidget *parent = nullptr);
