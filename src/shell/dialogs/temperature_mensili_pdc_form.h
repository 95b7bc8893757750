#pragma once
// "Temperature mensili": the monthly temperatures of the cold source (kind 1) or of the hot
// sink (any other kind) of the project window's current heat pump (GENERATORE).

#include "shell/dialogs/dialogo_annullabile.h"

class QGroupBox;
class QPushButton;
class TPraticaForm;

class TTemperatureMensiliPdCForm : public DialogoAnnullabile {
    Q_OBJECT
public:
    TTemperatureMensiliPdCForm(TPraticaForm &finestra, int tipo, QWidget *parent = nullptr);

    QGroupBox *PanelSORGENTEFREDDA = nullptr, *PanelPOZZOCALDO = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonANNULLA = nullptr;
};

void ApriTemperatureMensiliPdC(TPraticaForm &finestra, int tipo);
