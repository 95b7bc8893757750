#pragma once
// The pickers of the window types over the reference tables of UNI/TS 11300-1 in the shared
// archives: the frame transmittance Uf (PROSPETTOC2), the glazing transmittance Ug by kind,
// emissivity, cavity and gas (PROSPETTOC1UG), and the curtain correction factor (PROSPETTOG5).
// The tables are only read here.

#include "platform/db/table.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace ui {
class DataSource;
class DbGrid;
class DbLineEdit;
}

// The frame picker: "OK" or a double click chooses the current row.
class TTabellaUFProspettoC2Form : public QDialog {
    Q_OBJECT
public:
    explicit TTabellaUFProspettoC2Form(QWidget *parent = nullptr);
    ~TTabellaUFProspettoC2Form() override;

    qint64 nIdProspetto = 0;  // the row given by the caller, and the row chosen
    double nResult = 0;       // Uf of the row chosen
    bool lScelto = false;

    void Scegli();

    ui::DbGrid *cxGridPROSPETTOC2;
    QPushButton *ButtonOK, *ButtonCHIUDI;
    db::Table DBISAMTablePROSPETTOC2;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ui::DataSource *dsPROSPETTOC2;
    bool mostrata_ = false;
};

// The glazing picker: four choice lists; the row of the four codes becomes current.
class TPrelevaUGPROSPETTOC1Form : public QDialog {
    Q_OBJECT
public:
    explicit TPrelevaUGPROSPETTOC1Form(QWidget *parent = nullptr);
    ~TPrelevaUGPROSPETTOC1Form() override;

    qint64 nIdProspetto = 0;
    double nResult = 0;
    bool lScelto = false;

    void Scegli();
    void CambiaScelta();  // a list changed: the thickness entries by the kind, then the row looked up

    QComboBox *cxComboBoxTIPO, *cxComboBoxEMISSIVITA, *cxComboBoxSPESSORE, *cxComboBoxGAS;
    ui::DbLineEdit *cxDBTextEditTRASMITTANZA;
    QPushButton *ButtonOK, *ButtonCHIUDI;
    db::Table DBISAMTablePROSPETTOC1UG;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ui::DataSource *dsPROSPETTOC1UG;
    bool mostrata_ = false;
    bool cambiando_ = false;
};

// The curtain picker: with a table, a choice writes FATTORETENDAGGI and IDFATTORETENDAGGI
// into its current row; without one the dialog only shows the factors.
class TProspettoG5Form : public QDialog {
    Q_OBJECT
public:
    explicit TProspettoG5Form(QWidget *parent = nullptr);
    ~TProspettoG5Form() override;

    db::Table *fTabella = nullptr;

    void Scegli();

    ui::DbGrid *cxGridPROSPETTOG5;
    QPushButton *ButtonOK, *ButtonCHIUDI;
    db::Table DBISAMTablePROSPETTOG5;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ui::DataSource *dsPROSPETTOG5;
    bool mostrata_ = false;
};

// True when a row was chosen: its transmittance in `valore`; the key goes back in `chiave`
// in every case (changed only by a choice).
bool ApriTabellaUFProspettoC2(qint64 &chiave, double &valore, QWidget *parent = nullptr);
bool ApriPrelevaUGProspettoC1(qint64 &chiave, double &valore, QWidget *parent = nullptr);
void ApriProspettoG5(db::Table *tabella, QWidget *parent = nullptr);
