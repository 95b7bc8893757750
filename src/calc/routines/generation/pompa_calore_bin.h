#pragma once
// Monthly generation of a heat pump by the bin method: each month is cut into
// outdoor-temperature bins, the month's loads are spread over them and every bin is
// evaluated with the machine's capacity and efficiency at its temperature, corrected for
// part load. Energies in MJ except the residual heat (kWh); efficiencies in per cent.

#include "calc/routines/climate/bin_temperatura.h"
#include "calc/routines/base/mensili.h"

#include <memory>

class Pratica;
namespace db { class Table; }

// Electric compression, engine-driven compression or absorption, from the generator row;
// ErroreCalcolo for an unknown kind.
enum class TipoPompaCalore { Elettrica, Endotermica, Assorbimento };
TipoPompaCalore LeggiTipoPompaCalore(db::Table &generatore);

// One month of the bin method: energies in MJ, residual heat in kWh, efficiencies in %.
struct EsitoMeseBin {
    double etaH = 0, eAuxH = 0, etaW = 0, eAuxW = 0, qIntH = 0, qIntW = 0, eInH = 0, eInW = 0, qRes = 0;
};

// A heat pump ready for the bin method: its data and maps read once from the generator row
// and the project's map tables (rows of this generator only).
class PompaCaloreBin {
public:
    // ErroreCalcolo for data that make the method impossible.
    PompaCaloreBin(db::Table &generatore, Pratica &pratica);
    ~PompaCaloreBin();
    PompaCaloreBin(const PompaCaloreBin &) = delete;
    PompaCaloreBin &operator=(const PompaCaloreBin &) = delete;

    // Outdoor air as cold source: the month is cut into bins that carry the hours.
    bool AriaEsterna() const;
    // The month's bins evaluated at the hot-well temperature tCaldo for the needs in MJ.
    EsitoMeseBin ValutaMese(const TabellaBin &bin, double tCaldo, double qNeedH, double qNeedW,
                            int giorniRiscaldamento, int giorniACS) const;

    struct Dati;

private:
    std::unique_ptr<Dati> d_;
};

// Months with no need for either service zero the efficiencies, auxiliaries and back-up
// heat and leave eInH, eInW and qRes as they were. Hot water is evaluated before heating:
// the heating hours of an outdoor-air bin are those hot water left. ErroreCalcolo when the
// machine's data make the calculation impossible.
void CalcolaPompaCaloreMetodoBin(Mensili &etaH, Mensili &eAuxH, Mensili &etaW, Mensili &eAuxW,
                                 const Mensili &qNeedH, const Mensili &qNeedW, Mensili &qIntH, Mensili &qIntW,
                                 Mensili &eInH, Mensili &eInW, Mensili &qRes, const NomiMesi &mesi,
                                 const GiorniMensili &giorniACS, const GiorniMensili &giorniRiscaldamento,
                                 db::Table &generatore, Pratica &pratica);
