#pragma once
// The window "Sfondo": the background drawing previewed with its own zoom, pan and wheel, its
// layers to take, its area (dragged with the right button or typed), its unit and scale; OK
// takes it into the drawing.

#include "cad/shell/dialogs/sfondo_disegno.h"

#include <QDialog>
#include <QImage>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace cad {

// The preview picture: paints the picture and the two rectangles, reports the mouse.
class ImmagineAnteprima : public QWidget {
public:
    explicit ImmagineAnteprima(QWidget *parent) : QWidget(parent) { setMouseTracking(true); }
    QImage Figura;
    QRect ShSel, ShZoom;  // empty: hidden
    std::function<void(QMouseEvent *)> Premuto, Spostato, Rilasciato;
    std::function<void(int delta, QPoint punto)> Rotella;
    std::function<void()> Ridimensionato;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void resizeEvent(QResizeEvent *) override;
};

class TFinSfondo : public QDialog {
public:
    TFinSfondo(SfondoDisegno &sfondo, QWidget *parent = nullptr);

    // Loads the file into the preview ("Sfoglia" without asking); false when it could not be read.
    bool CaricaFile(const QString &file);
    // The preview drawn again over the current window, or over the extents of the active entities.
    void RidisegnaAnteprima();
    void ZoomEstensioneAnteprima();
    void Zoom(bool avanti);
    void Pan(int dx, int dy);  // in halves of the window: +1 right, up
    // The wheel over the picture at that pixel: towards the user (negative) zooms out.
    void ZoomRotella(int delta, QPoint punto);
    // The area rectangle dragged with the right button, in preview pixels.
    void SelezionaRettangolo(QRect rettangolo);
    void SelezionaTutto();
    // Opening without a file: the empty preview.
    void AnteprimaVuota();

    FiltroLayerSfondo Filtro() const;
    AreaSfondo Area() const;
    double Fattore() const;

    // OK and "Annulla" (the window closes with 1 or 2).
    void BtOKClick();
    void BtAnnullaClick();
    // After OK: the drawing's lists, extents, zoom, regeneration and the north symbol.
    std::function<void()> DopoImportazione;

    QComboBox *CBUM, *CBScala, *CBMinE, *CBMinN, *CBMaxE, *CBMaxN;
    QListWidget *CBListaLayer;
    QGroupBox *GBAnteprima;
    ImmagineAnteprima *ImgAnteprima;
    QLabel *LbCoord, *LbNomeDisegno;
    QPushButton *BtSfoglia;
    VistaAnteprima Vista;
    int NOgg = 0, NOggVis = 0;
    bool Last_SelActive = false;
    QRect Last_Sel;
    int Sel_DimMin = 5, Zoom_DimMin = 5;
    double ZoomRapp = 0.25;

private:
    void disegna(double minE, double minN, double maxE, double maxN);
    void premuto(QMouseEvent *e);
    void spostato(QMouseEvent *e);
    void rilasciato(QMouseEvent *e);

    SfondoDisegno &sfondo_;
    QPoint inizio_;
    Qt::MouseButton trascina_ = Qt::NoButton;
    bool mosso_ = false;
};

}  // namespace cad
