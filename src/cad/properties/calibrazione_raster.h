#pragma once
// The calibration of a raster picture: two points clicked on the picture and the real distance
// between them give its metres per pixel on both axes, recorded for the plan in the project
// table TAVOLE; the factors stored for a plan are applied the same way when it is opened.

#include "cad/properties/immagini_raster.h"

#include <functional>
#include <optional>

namespace cad {

inline constexpr int kCodiceCalibraRaster = 702;

struct ServiziCalibrazione {
    // The second phase of the calibration window on the measured distance: the real distance
    // typed, nothing when cancelled.
    std::function<std::optional<QString>(double misurata)> ChiediDistanza;
    // Everything deselected with the count written, the visible extents, the zoom to them.
    std::function<void()> ZoomEstensione;
    QString CartellaLavoro;  // the project's work folder
    QString NomeDisegno;     // the plan drawing, named after its TAVOLE key
};

enum class EsitoCalibrazione { Applicata, Annullata, PuntiCoincidenti, DistanzaNulla, SenzaImmagine, ErroreTavola };

// With a factor not 0: the current image gets origin (0, 0) and the two factors. Otherwise the
// plan distance of P1 and P2 is measured, the real one asked, and their ratio becomes both
// factors of the image and MOLTX and MOLTY of the plan's row, whose ANGOLO turns the image.
EsitoCalibrazione CalibraRaster(ContestoDisegno &ctx, ImmaginiRaster &immagini, double p1Est, double p1Nord,
                                double p2Est, double p2Nord, double fattoreEst, double fattoreNord,
                                const ServiziCalibrazione &servizi);

// The check of the distance box when it is left: the message to show, empty when the value is good.
QString ControllaDistanzaCalibrazione(const QString &testo);

// The prompts of the two picks in the axis order of the settings.
QString RichiestaPuntoCalibrazione(const ContestoDisegno &ctx, int punto);

// A click of command 702 on the world point (snapped by the caller): step 0 takes P1, step 1
// takes P2 (refusing one on P1) and runs the calibration; a cancel click (1) ends it. Answers
// true when the command ended.
bool PassoMouseCalibrazione(Bersaglio &b, ImmaginiRaster &immagini, double est, double nord, int tipoClic,
                            const ServiziCalibrazione &servizi);

}  // namespace cad
