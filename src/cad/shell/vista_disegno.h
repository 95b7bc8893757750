#pragma once
// The drawing canvas of the drawing window: paints the entities of the drawing in the view's
// scale and origin on the background colour, and tells the window where the mouse is.

#include <QImage>
#include <QWidget>

namespace cad {

class ContestoDisegno;

// A colour value $00BBGGRR as a Qt colour.
QColor ColoreQt(int colore);

// Paints every entity not frozen onto the painter in the view of the drawing.
void DisegnaEntita(QPainter &p, const ContestoDisegno &ctx);

class VistaDisegno : public QWidget {
    Q_OBJECT
public:
    explicit VistaDisegno(ContestoDisegno &ctx, QWidget *parent = nullptr);
    // The canvas as it is now shown.
    QImage Immagine();

signals:
    void dimensioniCambiate();
    void mouseSpostato(double est, double nord);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    ContestoDisegno &ctx_;
};

}  // namespace cad
