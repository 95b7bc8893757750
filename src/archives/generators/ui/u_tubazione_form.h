#pragma once
// The dialog "Dati tubazione": the linear thermal transmittance of one pipe run from its
// diameters, up to four insulation layers and its surroundings, on the caller's TUBAZIONI row.

#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>
#include <QVariantList>
#include <array>

class QAction;
class QLabel;
class QPushButton;
namespace ui {
class DbLineEdit;
}

class TUTubazioneForm : public QDialog {
    Q_OBJECT
public:
    explicit TUTubazioneForm(QWidget *parent = nullptr);
    ~TUTubazioneForm() override;

    db::Table *DBISAMTableTUBAZIONI = nullptr;  // the caller's table, on the run
    double nUTubo = 0;                           // the transmittance passed in
    double nResult = -1;
    QString cArchivioPath;                       // the project's work folder

    ui::DbLineEdit *cxDBTextEditDIAMETROESTERNO = nullptr, *cxDBButtonEdit6 = nullptr,
                   *cxDBTextEditDISTANZATUBAZIONI = nullptr;
    std::array<ui::DbLineEdit *, 4> cxDBTextEditSPESSORE{}, cxDBTextEditUISOLANTE{};
    QLabel *cxLabelTRASMITTANZAMURO = nullptr, *cxLabelUNITAMURO = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    void FormShow();
    void ButtonOKClick();
    void ButtonANNULLAClick();
    void cxDBButtonEdit6PropertiesButtonClick();
    void cxDBTextEdit1PropertiesButtonClick(int strato);  // 0 … 3
    void DBISAMTableCOLLOCAZIONETUBOChange();

    void reject() override;  // Escape and the close box are "Annulla"

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;  // FormClose

private:
    ui::DataSource ds_;
    bool mostrato_ = false;
    QVariantList valoriIniziali_;  // the run as it came: what "Annulla" puts back
};

// The new transmittance after OK; the one passed in otherwise.
double ApriUTubazione(db::Table &tubazioni, const QString &cartellaLavoro, double uAttuale);
