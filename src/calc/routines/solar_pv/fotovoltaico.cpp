/*
 * Turns daily irradiation into monthly photovoltaic electricity and its primary energy. One yield
 * per unit of irradiation is worked out first, from the generator's own data or from the reference
 * table, and then applied to the twelve months.
 */
#include "calc/routines/solar_pv/fotovoltaico.h"

#include "calc/routines/generation/efficienza_generazione_riferimento.h"
#include "calc/routines/results/fattori_elettrici.h"

void CalcolaProduzioneFotovoltaicaMensile(const GiorniMensili &giorni, Mensili &produzione, Mensili &primaria,
                                          const Mensili &irradiazione, db::Table &generatore, Pratica &pratica,
                                          const QString &suffisso)
{
    produzione.fill(0);
    if (generatore.field(QStringLiteral("TIPOGENERATORE")).asString().toUpper() != QLatin1String("FOTOVOLTAICO"))
        return;
    // Both start at 0 because the call below may leave them unwritten; the primary energy is then
    // 0.
    double nonRinnovabile = 0, rinnovabile = 0;
    CalcolaFattoriEnergiaElettrica(pratica, nonRinnovabile, rinnovabile, false);
    const double fattore = nonRinnovabile + rinnovabile;
    const double superficie = generatore.field(QStringLiteral("FV_SUPERFICIE")).asDouble();
    // kWh per kWh/m2 of irradiation: the field's peak power and system factor over the
    // reference irradiance of 1 kW/m2, or the reference building's in-situ yield per m2
    double resa = 0;
    if (suffisso.isEmpty()) {
        resa = generatore.field(QStringLiteral("FV_FATTOREPOTENZA")).asDouble() * superficie *
               generatore.field(QStringLiteral("FV_FATTOREEFFICIENZA")).asDouble() / 1.0;
    } else {
        double inSitu = 0;
        // The yield comes back through the first argument; the return value is not needed here.
        LeggiEfficienzaGenerazioneRiferimento(inSitu, 1, 17, generatore);
        resa = superficie * inSitu;
    }
    for (int m = 0; m < 12; ++m) {
        // 20 m² with factors 0.15 and 0.75 yield 2.25, so 30 days at 4 kWh/m² give 270 kWh.
        produzione[m] = giorni[m] * irradiazione[m] * resa;
        primaria[m] = fattore * produzione[m];
    }
}
