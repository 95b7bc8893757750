#pragma once
// "Dati ventilazione naturale vano": the outdoor-air data of one room (EDIFICIO of the project
// window), typed or taken from the tables of UNI 10339 and UNI/TS 11300-1.

#include <QDialog>
#include <memory>

class QPushButton;
class RigaRipristinabile;
class TPraticaForm;

class TVentilazioneVanoForm : public QDialog {
    Q_OBJECT
public:
    TVentilazioneVanoForm(TPraticaForm &finestra, qint64 vano, QWidget *parent = nullptr);
    ~TVentilazioneVanoForm() override;

    QPushButton *btnVENTILAZIONE_NATURALE = nullptr, *ButtonOK = nullptr, *ButtonANNULLA = nullptr;

    void btnVENTILAZIONE_NATURALEClick();

private:
    TPraticaForm &finestra_;
    std::unique_ptr<RigaRipristinabile> iniziale_;
};

void ApriVentilazioneVano(TPraticaForm &finestra, qint64 vano);
