#pragma once
// The mean daily irradiation on the plane of a generator's photovoltaic modules or solar
// collectors, kWh/m² in the heating season's month order, its shading factor included.

#include "calc/routines/mensili.h"

#include <QString>

struct StatoCalcolo;
namespace db {
class Table;
}

// From the generator's INCLINAZIONE, AZIMUT and FATTOREOMBREGGIATURA and DATI's reflectance of
// the surroundings. Without the climate station's data it throws ErroreCalcolo naming `uso`.
Mensili IrradiazioneGeneratore(StatoCalcolo &s, db::Table &generatore, const QString &uso);
