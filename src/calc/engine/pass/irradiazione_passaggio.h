#pragma once
// The mean daily irradiation on a plane during a pass: on the elements of the zones and on the
// photovoltaic modules or solar collectors of the generators.

#include "calc/routines/base/mensili.h"

#include <QString>

struct StatoCalcolo;
struct Piano;
namespace db {
class Table;
}

// From the site's climate station when the archive has one; otherwise from the project's own
// monthly irradiation by orientation (DATI), which the error list then names as the source,
// once per pass. Without either it throws ErroreCalcolo naming `uso`. Month order, day tables
// and units as CalcolaIrradianzaSuperficie takes them.
Mensili IrradiazionePiano(StatoCalcolo &s, const NomiMesi &mesi, const GiorniMensili &giorniMese,
                          const GiorniMensili &giorniPeriodo, int primoMese, const Piano &piano, bool inKWh,
                          bool senzaMesiParziali, const QString &uso);

// The plane of a generator from its INCLINAZIONE, AZIMUT and FATTOREOMBREGGIATURA and DATI's
// reflectance of the surroundings, kWh/m² in the heating season's month order, shading
// included.
Mensili IrradiazioneGeneratore(StatoCalcolo &s, db::Table &generatore, const QString &uso);
