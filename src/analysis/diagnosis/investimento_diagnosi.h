#pragma once
// The economics of a measure of the energy diagnosis over the technical life of the plants:
// the yearly costs before and after, the cash flows, the net present value, the internal rate
// of return, the profitability index and the payback year. Plain functions of the figures.

#include <vector>

struct DatiInvestimento {
    double costoIntervento = 0;      // C0, €
    double costoPrima = 0;           // yearly energy cost of the diagnosis model, €
    double costoDopo = 0;            // yearly energy cost after the measure, €
    double risparmioEnergia = 0;     // S, € a year
    double risparmioManutenzione = 0;
    double risparmioGestione = 0;
    double detrazioni = 0;           // yearly tax deduction, €
    int anni = 10;                   // VITAIMPIANTI
    double tassoSconto = 0, tassoInflazione = 0, aumentoEnergia = 0;  // %
};

// A yearly row of the economic table (ANNO 0..N).
struct RigaInvestimento {
    int anno = 0;
    double costoPrima = 0, costoDopo = 0, flussoCassa = 0, flussoCumulato = 0, manutenzione = 0, gestione = 0,
           detrazioni = 0;
};

struct EsitoTasso {
    double percentuale = 0;   // TIR, %; -100 when the flows never change sign
    bool convergente = true;  // false: the value is the closest the iterations reached
};

struct EsitoInvestimento {
    std::vector<RigaInvestimento> righe;
    double van = 0, ip = 0;
    EsitoTasso tir;
    int annoRitorno = 0;          // the first year the cumulated flow is above 0 (0: never)
    bool conveniente = false;     // VAN above 0
    double tempoRitorno() const { return conveniente ? annoRitorno : 0; }
};

// Σ flows[i] / (1 + r)^i.
double ValoreAttuale(const std::vector<double> &flussi, double tasso);

// The rate at which the flows' present value is 0: Newton's method on t = -ln(1 + r) from
// r = 0, at most `passiNewton` steps, then bisection between -100 % and the first rate found
// where the value changes sign. It always ends.
EsitoTasso TassoInternoRendimento(const std::vector<double> &flussi, int passiNewton = 15);

// Everything 0 when the investment is not above 0.
EsitoInvestimento CalcolaInvestimento(const DatiInvestimento &dati);
