#pragma once
// The window "Calibrazione raster" in its two phases: the choice of the snap for picking P1 and
// P2, then the real distance between them.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cad {

class TFinCalibraRaster : public QDialog {
public:
    // Phase 1 (`seconda` false) or phase 2 on the measured distance with that many decimals.
    TFinCalibraRaster(bool seconda, double misurata, int decimali, QWidget *parent = nullptr);

    QGroupBox *Selezione, *Calibrazione;
    QLabel *TitDistanza;
    QLineEdit *Distanza;
    QPushButton *OsnapPuntoButton, *OsnapIntersezButton, *ImpostaOsnapButton, *OkButton, *AnnullaButton;
    // The snap modes the phase-1 buttons chose (0 unchanged), and whether "Imposta osnap" was pressed.
    int ModiScelti = 0;
    bool ApriImpostaOsnap = false;
};

}  // namespace cad
