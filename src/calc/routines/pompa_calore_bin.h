#pragma once
// Monthly generation of a heat pump by the bin method: each month is cut into
// outdoor-temperature bins, the month's loads are spread over them and every bin is
// evaluated with the machine's capacity and efficiency at its temperature, corrected for
// part load. Energies in MJ except the residual heat (kWh); efficiencies in per cent.

#include "calc/routines/mensili.h"

class Pratica;
namespace db { class Table; }

// Electric compression, engine-driven compression or absorption, from the generator row;
// ErroreCalcolo for an unknown kind.
enum class TipoPompaCalore { Elettrica, Endotermica, Assorbimento };
TipoPompaCalore LeggiTipoPompaCalore(db::Table &generatore);

// Months with no need for either service zero the efficiencies, auxiliaries and back-up
// heat and leave eInH, eInW and qRes as they were. Hot water is evaluated before heating:
// the heating hours of an outdoor-air bin are those hot water left. ErroreCalcolo when the
// machine's data make the calculation impossible.
void CalcolaPompaCaloreMetodoBin(Mensili &etaH, Mensili &eAuxH, Mensili &etaW, Mensili &eAuxW,
                                 const Mensili &qNeedH, const Mensili &qNeedW, Mensili &qIntH, Mensili &qIntW,
                                 Mensili &eInH, Mensili &eInW, Mensili &qRes, const NomiMesi &mesi,
                                 const GiorniMensili &giorniACS, const GiorniMensili &giorniRiscaldamento,
                                 db::Table &generatore, Pratica &pratica);
