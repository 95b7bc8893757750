#pragma once
// Monthly heat of a solar-thermal generator for space heating and hot water, and the
// electricity of its pumps: a fixed collector yield for the reference building, the table
// of annual solar fractions given by the user, or the f-chart correlation.

#include "calc/routines/base/mensili.h"
#include "platform/db/table.h"

// Solar fraction by the f-chart correlation of the coefficient set (`tipoSistema` 1 the
// first set, any other the second).
double FrazioneFChart(int tipoSistema, double X, double Y);

// What the engine works out for the collector plane and the site before the call.
struct SoleCollettori {
    Mensili irradiazione{};           // mean daily irradiation on the collectors, kWh/m2, shading included
    double temperaturaAcquaFredda = 0; // yearly mean cold-water temperature, °C
};

// Energies in and out in MJ, arrays in the order of `mesi`. The four outputs are cleared
// first. `generatore` is on the generator's row (SOLAREMETODOA of its folder gives the rows
// of the table method), `dati` on DATI. No contribution exceeds the month's energy of its
// service. Input that makes the calculation impossible throws ErroreCalcolo.
void CalcolaSolareTermico(const NomiMesi &mesi, const GiorniMensili &giorni, Mensili &contributoRiscaldamento,
                          Mensili &contributoACS, Mensili &ausiliariRiscaldamento, Mensili &ausiliariACS,
                          const Mensili &energiaRiscaldamento, const Mensili &energiaACS, db::Table &generatore,
                          db::Table &dati, const QString &suffisso, const SoleCollettori &sole);
