#pragma once
// "Interventi migliorativi": the open project compared with the document of the same building
// before the works, chosen with the ellipsis button (or a double click) and read again with
// "Preleva dati"; the costs and deductions typed in, the services' pages and the totals shown,
// and the one-page report printed (RaffrontoRiferimento holds the logic).

#include "analysis/reports/raffronto_riferimento.h"

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ui {
class DataSource;
}

class TStampaRaccomandazioniForm : public QDialog {
    Q_OBJECT
public:
    TStampaRaccomandazioniForm(Pratica &pratica, qint64 zona, QWidget *parent = nullptr);
    ~TStampaRaccomandazioniForm() override;

    RaffrontoRiferimento raffronto;
    ui::DataSource *DataSourceRACCOMANDAZIONI = nullptr;

    QLineEdit *cxButtonEditPRATICARIFERIMENTO = nullptr;  // the name shown, never typed into
    QToolButton *ButtonSCEGLIRIFERIMENTO = nullptr;       // its ellipsis button
    QTabWidget *PageControlSERVIZI = nullptr;  // "RISCALDAMENTO", "ACS", ...
    QLineEdit *cxTextEditIMCOSTOCM = nullptr;
    QLabel *cxLabelTEMPORITORNO = nullptr;
    QPushButton *SpeedButtonMODCUCOMBUSTIBILI = nullptr;
    QPushButton *ButtonCHIUDI = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *ButtonPRELEVADATI = nullptr;

    void FormShow();
    // Button 0 (the ellipsis, a double click) chooses the reference; button 1 ("Preleva dati")
    // reads the stored one again without asking, or asks when none is stored.
    void cxButtonEditPRATICARIFERIMENTOPropertiesButtonClick(int indice);
    void SpeedButtonMODCUCOMBUSTIBILIClick();
    // The comparison made again and the report printed; the file (empty when none) is kept.
    void btnStampaClick();
    QString fileStampato;
    std::function<void(const QString &file)> apriStampa;  // empty: the viewer

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void Aggiorna();
    void MostraNome(const QString &nome);
    void FormClose();
    bool chiusa_ = true;
};

// How the reference document is chosen: the path, empty when cancelled. Tests put their own;
// an empty one restores the file dialog. Returns the previous one.
using SceltaPraticaRiferimento = std::function<QString(QWidget *parent, const QString &cartella)>;
SceltaPraticaRiferimento ImpostaSceltaPraticaRiferimento(SceltaPraticaRiferimento scelta);

void ApriStampaRaccomandazioni(Pratica &pratica, QWidget *parent, qint64 zona);
