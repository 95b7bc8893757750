#pragma once
// The energy criteria 2.1.2 to 2.2.1 of the ITACA protocol: each indicator (a percentage) or
// score (points) from the values of the scoring record; none (the criterion is not assessed)
// when a divisor or an input it needs is not there.

#include <optional>
#include <span>

// The values of the ITACA record that the criteria read.
struct IngressiITACA {
    double UMEDIA = 0, UMEDIALIM = 0;  // W/m² K
    double QH = 0, QHLIM = 0;          // kWh per unit of reference
    double EPI = 0, EPILIM = 0;
    double YIETOT = 0;                 // W/m² K
    double QC = 0, QCLIM = 0;
    double EPE = 0, EPELIM = 0;
    double EPACS = 0, EPACSFS = 0;     // EPACSFS in %
    int NPIANI = 0;                    // 0: not known
    bool CENTROSTORICO = false;
};

std::optional<double> CalcolaCriterio212(const IngressiITACA &d);
std::optional<double> CalcolaCriterio213(const IngressiITACA &d);
std::optional<double> CalcolaCriterio214(const IngressiITACA &d);
std::optional<double> CalcolaCriterio216(const IngressiITACA &d);
std::optional<double> CalcolaCriterio217(const IngressiITACA &d);
std::optional<double> CalcolaCriterio218(const IngressiITACA &d);
// Needs EPacs and the band's choice: a historic centre, or the number of floors.
std::optional<double> CalcolaCriterio221(const IngressiITACA &d);

// Score 2.1.6: the points of the first band whose upper bound (included) the periodic
// transmittance does not exceed; above the last bound, kPuntiOltre216.
struct FasciaPunti216 {
    double fino;  // W/m² K
    int punti;
};
std::span<const FasciaPunti216> FascePunti216();
inline constexpr int kPuntiOltre216 = -1;
int PuntiCriterio216(double yieTot);

// Score 2.2.1: the solar share of the hot water against three thresholds t1 < t2 < t3 (each
// included in the band above it), chosen by the historic centre and the number of floors.
struct Soglie221 {
    double t1, t2, t3;  // %
};
inline constexpr Soglie221 kSoglie221CentroStorico{20, 38, 50};
inline constexpr Soglie221 kSoglie221FinoA4Piani{50, 62, 70};
inline constexpr Soglie221 kSoglie221DaCinquePiani{40, 52, 60};
inline constexpr int kPunti221[4] = {-1, 0, 3, 5};  // below t1, from t1, from t2, from t3
Soglie221 SoglieCriterio221(int piani, bool centroStorico);
int PuntiCriterio221(double quotaSolare, int piani, bool centroStorico);
