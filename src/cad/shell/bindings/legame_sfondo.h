#pragma once
// Binds the backgrounds to the drawing window: the background drawing window "Sfondo" and its
// four commands, the raster pictures drawn under the plan with their window "Proprietà
// immagine", and the raster calibration (command state 702).

#include "cad/properties/calibrazione_raster.h"
#include "cad/properties/immagini_raster.h"
#include "cad/shell/dialogs/finestra_sfondo.h"
#include "cad/shell/dialogs/sfondo_disegno.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace cad {

class TFinPrincipale;
class TFinSfondo;

class LegameSfondo : public QObject {
    Q_OBJECT
public:
    explicit LegameSfondo(TFinPrincipale &finestra);
    ~LegameSfondo() override;

    SfondoDisegno &Sfondo() { return sfondo_; }
    ImmaginiRaster &Immagini() { return immagini_; }
    // The background window, made at the first use; null before.
    TFinSfondo *FinestraSfondo() { return finestraSfondo_; }

    // The background drawing window on the file (none: the last background, or a file asked).
    // True when the user took the background ("OK").
    bool AnteprimaSfondo(const QString &file);
    void EliminaSfondo();
    void SelezionaSfondo();
    void SpostaSfondo();
    void CongelaScongelaSfondo();

    // Adds the picture as a raster image, shown on its tab; with `finestra` the window
    // "Proprietà immagine" follows, modal, and cancelling it takes the picture back. Answers the
    // image's index, -1 when it was refused or cancelled.
    int InserisciImmagineRaster(bool finestra, const QString &file);
    // The window "Proprietà immagine"; true when closed with "OK".
    bool MostraProprietaImmagine();
    // The calibration command: phase 1 of its window, then the picks of P1 and P2.
    void ComandoCalibraRaster();
    // The factors stored for the plan applied to the current image.
    void ApplicaCalibrazioneRaster(double fattoreEst, double fattoreNord);
    // A new or opened drawing: no pictures, no preview.
    void NuovoDisegno();

private:
    ServiziCalibrazione servizi();
    void zoomEstensione();
    void abilitaVoci(bool disegno);

    TFinPrincipale &finestra_;
    SfondoDisegno sfondo_;
    ImmaginiRaster immagini_;
    QPointer<TFinSfondo> finestraSfondo_;
};

}  // namespace cad
