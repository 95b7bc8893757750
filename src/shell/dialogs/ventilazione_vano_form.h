#pragma once
// "Dati ventilazione naturale vano": the outdoor-air data of one room (EDIFICIO of the project
// window), typed or taken from the tables of UNI 10339 and UNI/TS 11300-1.

#include "shell/dialogs/dialogo_annullabile.h"

class QPushButton;
class TPraticaForm;

class TVentilazioneVanoForm : public DialogoAnnullabile {
    Q_OBJECT
public:
    TVentilazioneVanoForm(TPraticaForm &finestra, qint64 vano, QWidget *parent = nullptr);

    QPushButton *btnVENTILAZIONE_NATURALE = nullptr, *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    void btnVENTILAZIONE_NATURALEClick();

private:
    TPraticaForm &finestra_;
};

void ApriVentilazioneVano(TPraticaForm &finestra, qint64 vano);

// The outdoor-air data of the current EDIFICIO row (a zone, or the room of the dialog) chosen
// in the table of UNI 10339 and UNI/TS 11300-1, the table shown over `parent`.
void MinimoAriaDaTabella(TPraticaForm &finestra, QWidget *parent);
