#pragma once
// What the shading calculator answers for the five kinds of shading of a surface: the angle
// of an external obstruction, of a vertical fin or of a horizontal overhang from a depth and
// a distance, the well index of a courtyard or atrium, and the light transmission of a
// double glass facade.

#include <optional>

// arctan(h / d) in degrees; nothing when the distance is 0 (the angle stays as it was).
std::optional<double> AngoloOmbreggiatura(double profondita, double distanza);

// h (l + w) / (2 l w) of a courtyard or atrium; 0 when l · w is not above 0.
double IndicePozzetto(double lunghezza, double larghezza, double altezza);

// The transmission of the glazing times its three reduction factors.
double TrasmissioneDoppiaFacciata(double trasmissione, double k1, double k2, double k3);
