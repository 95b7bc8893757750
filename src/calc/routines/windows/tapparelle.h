#pragma once
// The window transmittance with closed shutters.

// Uw weighted by the time the shutters are closed (UNI/TS 11300-1):
// Uw·(1 − fshut) + Uw+shut·fshut with Uw+shut = 1/(1/Uw + ΔR); Uw+shut is 1 for a
// non-positive Uw.
double TrasmittanzaConChiusure(double u, double deltaR, double fshut);
