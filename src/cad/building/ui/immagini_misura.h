#pragma once
// The small pictures of the measurement windows and bars, drawn by the program itself: the
// question mark of the help cells and the four area-input methods of "Modalità Misurazione".

#include <QIcon>
#include <QPixmap>

namespace cad {

// The question mark of the help button of a caption cell (16 × 16, transparent around it).
QPixmap GlifoPuntoInterrogativo();

// The picture of an area-input method: 0 point by point (an outline with its vertices), 1 by the
// diagonal (a rectangle and its diagonal), 2 by picking a polyline (a polyline and the pick
// box), 3 by an inside point (a closed outline and a cross inside it). No picture for others.
QIcon IconaMetodoMisura(int metodo);

}  // namespace cad
