#pragma once
// The window "Proprietà immagine": one tab per raster picture of the drawing, its preview with a
// rubber band to crop it, its sizes, the rotation, and the hidden panel of its placing values.

#include "cad/properties/immagini_raster.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class QWidget;

namespace cad {

class AnteprimaImmagine;

class TFPropImm : public QDialog {
public:
    TFPropImm(ImmaginiRaster &immagini, QWidget *parent = nullptr);

    // One tab per image, captioned with the file name without folder and extension.
    void AggiornaSchedeImmagini();
    void MostraProprietaImmagine();
    void SalvaProprietaImmagine(int indice);
    void FormShow();
    // "OK": crop, store, the rotation asked, the pictures turned, the plan's row written.
    void OkButtonClick();
    void Ruota();

    // What the window needs of the drawing: the work folder and the drawing's name (the plan's
    // background file is named after it), the angle unit in radians, the zoom and regeneration.
    QString CartellaLavoro, NomeDisegno;
    double FattoreAngoli = 1;
    int DecimaliLunghezze = 2;
    std::function<void()> ZoomTuttoERigenera;

    // The crop rectangle on the picture, in its pixels; empty: none drawn.
    QRect rRect;
    int UltimaPag = 0;

    QTabBar *TabControl1;
    QLabel *Titolo, *LargP, *AltP, *LargM, *AltM;
    AnteprimaImmagine *Modello;
    QPushButton *SBZoomIn, *SBZoomOut, *Button2, *Button3, *OkButton, *AnnullaButton;
    QWidget *PanelPROPRIETA;
    QLineEdit *OrigEst, *OrigNord, *MoltEst, *MoltNord;
    QComboBox *Inserim, *Bordo, *ColoreSfondo, *Angoli;
    QSpinBox *PaginaTif;
    QCheckBox *Congela;

private:
    // The plan's own background file: the work folder, the drawing's name, that extension.
    QString figuraPianta(const QString &estensione) const;

    ImmaginiRaster &immagini_;
    int schedaMostrata_ = -1;
};

}  // namespace cad
