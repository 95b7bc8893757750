#pragma once
// Energy classes of the national scales: the 2009 one by fixed bounds on the heating limit,
// the 2015 one as multiples of the reference building's global non-renewable index.

#include <QString>

#include <array>

// "A+", "A" .. "G". Global (hot water included): V = heating + hot water against the bounds
// k/r + m·limit, r = gross volume / useful area unless the per-area scale is asked (or the area
// is not positive); otherwise V = heating against m·limit. A lower bound belongs to the class
// above it.
QString CalcolaClasseEnergeticaDM2009(bool globale, bool perSuperficie, double epRiscaldamento, double epAcs,
                                      double limiteRiscaldamento, double superficieUtile, double volumeLordo);

// "A4" .. "G": each bound (0.40 .. 3.50 of the reference value) belongs to the class below it.
// Both indices are taken as the certificate records and prints them, to the hundredth (halves
// away from zero): the bounds apply to the ratio of the printed figures, so that a building
// whose index prints as the reference's is A1, whichever way the two were rounded. Every class
// of the 2015 scale is given by this routine: calculation, certificate, files, measures.
QString CalcolaClasseEnergetica2015(double epGlNren, double epGlNrenRiferimento);

// EPgl,nren over the reference's, both as printed (to the hundredth); 0 without a reference
// above 0.
double RapportoClasseEnergetica2015(double epGlNren, double epGlNrenRiferimento);

// The upper bounds of the classes A4 .. F (kWh/m² a year) for the reference as printed: a
// class reaches its bound, G lies above the last one.
std::array<double, 9> LimitiClassiEnergetiche2015(double epGlNrenRiferimento);
