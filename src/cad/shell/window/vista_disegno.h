#pragma once
// The drawing canvas of the drawing window: an image the regeneration paints on (through the
// regeneration cache when the fast mode is on), shown as it is, and the mouse position.

#include "cad/draw/cache_rigenerazione.h"
#include "cad/draw/primitive.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace cad {

class ContestoDisegno;

class VistaDisegno : public QWidget {
    Q_OBJECT
public:
    explicit VistaDisegno(ContestoDisegno &ctx, QWidget *parent = nullptr);
    ~VistaDisegno() override;
    // The canvas as it is now shown.
    QImage Immagine();
    // Regenerates the drawing onto the canvas; `ricostruisci` records the cache again first.
    void Rigenera(bool ricostruisci);
    // Draws on the canvas through the primitives, then shows it.
    void Disegna(const std::function<void(Bersaglio &)> &azione);
    // The same for a command step, answering what the step answers.
    int Passo(const std::function<int(Bersaglio &)> &passo);
    StatoRigenerazione Rigenerazione;

    // The view of the window that draws the rubber bands of cancelled commands; null when none.
    static VistaDisegno *Attiva();

signals:
    void dimensioniCambiate();
    void mouseSpostato(double est, double nord);
    void cursoreSpostato(int x, int y);
    // Button 0 left, 1 right, 2 middle.
    void mousePremuto(int x, int y, int pulsante);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    ContestoDisegno &ctx_;
    QImage immagine_;
    Bersaglio *inCorso_ = nullptr;
};

}  // namespace cad
