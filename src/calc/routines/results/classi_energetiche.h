#pragma once
// Energy classes of the national scales: the 2009 one by fixed bounds on the heating limit,
// the 2015 one as multiples of the reference building's global non-renewable index.

#include <QString>

// "A+", "A" .. "G". Global (hot water included): V = heating + hot water against the bounds
// k/r + m·limit, r = gross volume / useful area unless the per-area scale is asked (or the area
// is not positive); otherwise V = heating against m·limit. A lower bound belongs to the class
// above it.
QString CalcolaClasseEnergeticaDM2009(bool globale, bool perSuperficie, double epRiscaldamento, double epAcs,
                                      double limiteRiscaldamento, double superficieUtile, double volumeLordo);

// "A4" .. "G": each bound (0.40 .. 3.50 of the reference value) belongs to the class below it.
QString CalcolaClasseEnergetica2015(double epGlNren, double epGlNrenRiferimento);
