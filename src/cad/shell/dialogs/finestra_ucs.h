#pragma once
// The user coordinate system window "Imposta UCS" (command 509): the rotation typed or taken
// from a line or polyline side picked on the drawing (state 240), the origin picked with the
// object snap (state 241), the checks of OK and the values written to CAD.INI [UCS]; the axis
// icon drawn after every regeneration while the system is on.

#include "cad/draw/primitive.h"

#include <QDialog>
#include <QObject>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace cad {

class TFinPrincipale;

inline constexpr int kStatoRotazioneUcs = 240, kStatoOrigineUcs = 241;

// The direction, in the user's angle unit, of the first selected line, or of the side of the
// first selected polyline nearest the picked point (from its earlier to its later vertex); the
// selection is then cleared. -1, with the selection kept, when nothing qualifies.
double RotazioneDaSelezione(ContestoDisegno &ctx, double est, double nord);

// The axis icon at the origin, 10 units along each axis, in the background colour inverted.
void DisegnaIconaUcs(Bersaglio &b);
// The text at the pixel (x, y), turned by the angle in whole degrees, in Arial of 10 points.
void ScriviTestoRuotato(CanvasDisegno &canvas, int angolo, int x, const QString &testo, int y, int colore);

class TFinUcs : public QDialog {
    Q_OBJECT
public:
    TFinUcs(ContestoDisegno &ctx, QWidget *parent = nullptr);

    // Checks the fields, stores the seven values and writes CAD.INI; false, with the message
    // shown and the focus on the field, when one is refused.
    bool OkButtonClick();
    void AnnullaButtonClick();

    QGroupBox *GruppoOrigine, *GruppoRotazione, *GruppoScala;
    QLineEdit *edOrigX, *edOrigY, *edOrigZ, *edRot, *edScalaX, *edScalaY, *edScalaZ;
    QPushButton *SelOrig, *SelRot, *OkButton, *AnnullaButton;

    // The picks on the drawing, and the regeneration after the values were stored.
    std::function<void()> SelRotClick, SelOrigClick, DopoConferma;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void FormShow();

    ContestoDisegno &ctx_;
};

class LegameUcs : public QObject {
    Q_OBJECT
public:
    explicit LegameUcs(TFinPrincipale &finestra);
    ~LegameUcs() override;

    // Fills the window with the current values and shows it without waiting.
    void ComandoUcs();
    // The mouse steps of states 240 and 241: button 0 left, 1 right.
    int PassoRotazioneUcs(int x, int y, int pulsante, Bersaglio *b);
    int PassoOrigineUcs(int x, int y, int pulsante, Bersaglio *b);

    TFinUcs *FinUcs;

private:
    void avviaScelta(int stato, const char *richiesta);
    int fineScelta();
    int altroPulsante(int pulsante);

    TFinPrincipale &finestra_;
};

}  // namespace cad
