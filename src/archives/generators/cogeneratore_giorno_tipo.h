#pragma once
// The typical-day method of cogeneration (UNI/TS 11300-4): each month's need spread over the
// 24 hours of a typical day, taken in turn by up to three units along their part-load curves.

#include "archives/generators/mesi_motore.h"

#include "platform/db/table.h"

#include <vector>

class Pratica;

// Hot-water share of hour 1..24 of the day, per cent (the day sums to 100).
double PesoOrarioACS(int ora);

// A point of a unit's curve with its derived outputs.
struct PuntoCurvaCogenerazione {
    double fcEl = 0, pElOut = 0, pThOut = 0, pIn = 0, fcTh = 0;
};
struct ValoriCurva {
    double fcEl = 0, pElOut = 0, pIn = 0;
};
// The electric load factor, electric output and fuel input at thermal load factor x on a
// curve in ascending FC_EL: zeros at x ≤ 0, the last point from x ≥ 1 (and where the curve
// does not reach x), else interpolated on FC_TH.
ValoriCurva InterpolaCurvaCogeneratore(const std::vector<PuntoCurvaCogenerazione> &curva, double x);

// The method for the engine: fills the efficiencies and the electricity produced (MJ). It
// rewrites the derived columns of the units' curves in COGENCURVE; the typical days live in
// the MEMORY table CG_PROFILO_GG while it runs. The hourly shape, the Stirling corrections
// and the province's excursions come from the shared archives.
void CalcolaCogeneratoreMetodoB(Mensili &etaGnH, Mensili &etaGnW, const NomiMesi &mesi, const GiorniMesi &giorni,
                                const Mensili &fabbisognoH, const Mensili &fabbisognoW, Mensili &qelOut,
                                db::Table &generatore, Pratica &pratica);
