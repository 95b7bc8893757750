#pragma once
// "Temperature mensili": the monthly temperatures of the cold source (kind 1) or of the hot
// sink (any other kind) of the project window's current heat pump (GENERATORE).

#include <QDialog>
#include <memory>

class QGroupBox;
class QPushButton;
class RigaRipristinabile;
class TPraticaForm;

class TTemperatureMensiliPdCForm : public QDialog {
    Q_OBJECT
public:
    TTemperatureMensiliPdCForm(TPraticaForm &finestra, int tipo, QWidget *parent = nullptr);
    ~TTemperatureMensiliPdCForm() override;

    QGroupBox *PanelSORGENTEFREDDA = nullptr, *PanelPOZZOCALDO = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

private:
    TPraticaForm &finestra_;
    std::unique_ptr<RigaRipristinabile> iniziale_;
};

void ApriTemperatureMensiliPdC(TPraticaForm &finestra, int tipo);
