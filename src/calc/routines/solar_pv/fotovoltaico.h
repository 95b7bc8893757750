#pragma once
// Monthly electricity of a photovoltaic generator and its primary-energy equivalent.

#include "calc/routines/base/mensili.h"
#include "platform/db/table.h"

class Pratica;

// E_pv (kWh) from the days and the daily irradiation on the module plane H (kWh/m2,
// shading included), arrays in the caller's month order; E_p = E_pv times the total
// primary-energy factor of grid electricity. A generator of another kind produces nothing
// and leaves `primaria` as it was. With a pass suffix the reference building's in-situ
// yield replaces the generator's power and efficiency factors.
void CalcolaProduzioneFotovoltaicaMensile(const GiorniMensili &giorni, Mensili &produzione, Mensili &primaria,
                                          const Mensili &irradiazione, db::Table &generatore, Pratica &pratica,
                                          const QString &suffisso);
