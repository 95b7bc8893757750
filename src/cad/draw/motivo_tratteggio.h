#pragma once
// The pattern fill of a hatch boundary as geometry: for every line family the parallel lines
// across the boundary, each cut by the boundary sides into pairs of crossings (even-odd rule, so
// islands need nothing of their own), and the dash sequence of the family laid on every pair.
// Nothing is drawn here: the pieces go to the caller, which draws, writes or creates them.

#include "cad/base/tratteggi.h"

#include <functional>
#include <vector>

namespace cad {

// A piece of a pattern line: a dash from the first point to the second, or a dot (both ends the
// same point).
struct PezzoTratteggio {
    double Est1 = 0, Nord1 = 0, Est2 = 0, Nord2 = 0;
    bool Punto = false;
};

struct ParametriMotivo {
    double Scala = 1;           // as stored: below 1e-7 (0 and -1 included) the automatic scale
    double Rotazione = 0;       // radians, added to every family's angle
    double BaseEst = 0, BaseNord = 0;
    int LimiteLinee = 1000;     // lines of one family, at most
    int LimiteElementi = 50000; // dash elements on one pair of crossings, at most
    bool Continuo = false;      // each pair one unbroken piece (plain-line mode, highlight)
    // The pattern origin moved onto a grid near the boundary (this program's own hatches);
    // off, the lines lie where their definition puts them (a hatch of another program).
    bool Ancorato = true;
    double Tolleranza = 1e-7;
};

// The scale the pattern is drawn at: the stored one, or for an automatic one the smaller side
// of the boundary's box over ten spacings of the first family that has a spacing, to 5
// decimals and never below 0.00001. 0 when no family has a spacing.
double ScalaMotivo(const std::vector<LatoBordo> &bordo, const DefinizioneTratteggio &motivo, double scala);

// Every piece of the fill, family by family. A family without a spacing across its lines, or
// whose dashes add up to no length, gives nothing; so does a boundary without sides.
void PezziMotivo(const std::vector<LatoBordo> &bordo, const DefinizioneTratteggio &motivo, const ParametriMotivo &p,
                 const std::function<void(const PezzoTratteggio &)> &pezzo);

}  // namespace cad
