#pragma once
// The graphic insertion of blocks (command state 20): each left click places one more reference
// of the chosen block at the clicked (snapped) point, a ghost of the block follows the cursor in
// the inverting pen, the right button ends the command.

#include "cad/draw/primitive.h"

#include <functional>

namespace cad {

inline constexpr int kStatoInserimentoBlocco = 20;

struct InserimentoBlocco {
    QString Nome;                     // the last block chosen in the block library
    double ScalaX = 1, ScalaY = 1, ScalaZ = 1;
    double Rotazione = 0;             // radians, counter-clockwise from east, UCS included
    int Undo = 0;                     // every reference of one command undoes together
    double FantasmaEst = 0, FantasmaNord = 0, FantasmaQuota = 0;
    bool Fantasma = false;            // a ghost is on the screen
    // The object snap of a clicked point; none leaves the point as clicked.
    std::function<bool(double &est, double &nord, double &quota)> Snap;
};

// Button 0 places a reference, 1 ends the command; answers the cursor slot to show (0 keeps it).
int InserisciBloccoGrafico(ContestoDisegno &ctx, Bersaglio &b, InserimentoBlocco &stato, int x, int y, int pulsante);
// Erases the ghost and, unless `soloCancella`, draws it at the cursor.
void TrascinaBloccoGrafico(ContestoDisegno &ctx, Bersaglio &b, InserimentoBlocco &stato, int x, int y, bool soloCancella);

}  // namespace cad
