#pragma once
// The dialog " Calcolo potenza dei terminali ": the design power that the emission terminals
// must deliver, from the design losses, the useful area and the reheat factor of the row it
// is opened on (a zone of EDIFICIO, or the generator of the combustion efficiency dialog).

#include "archives/generators/potenza_terminali.h"
#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
namespace ui {
class DbLineEdit;
}

class TCalcPotenzaTerminaliForm : public QDialog {
    Q_OBJECT
public:
    explicit TCalcPotenzaTerminaliForm(QWidget *parent = nullptr);

    db::Table *DBISAMTableGENERATORE = nullptr;  // the row holding FATTOREDIRIPRESA
    bool lAvanti = false;
    double nResult = 0;
    double nValoreAttuale = 0;
    double nMaxDispersioniVe = 0, nMaxDispersioniTr = 0, nSupUtileRSC = 0;

    QLineEdit *cxTextEditTRASMISSIONE, *cxTextEditVENTILAZIONE, *cxTextEditSUPERFICIE, *cxTextEditRISULTATO;
    ui::DbLineEdit *cxDBTextEditFR;
    QAction *cxDBTextEditFRButton = nullptr;
    QPushButton *Button1, *OkButton, *AnnullaButton;

    void FormShow();
    void Button1Click();
    void OkButtonClick();
    void AnnullaButtonClick();
    void cxDBTextEditFRPropertiesButtonClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;  // Escape and the close box give back the value passed in

private:
    void Chiudi();
    ui::DataSource DataSourceGENERATORE;
    bool mostrato_ = false;
    bool modificaPropria_ = false;  // the row was not being edited: this dialog posts it
    QVariant fattoreIniziale_;
};

// The power in W after OK (or "&Avanti"); the value passed in after "Annulla". A reheat
// factor typed and then cancelled is put back.
double ApriCalcPotenzaTerminali(db::Table &tabella, bool lAvanti, QWidget *parent, const DispersioniProgetto &d,
                                double valoreAttuale);
