/*
 * Adds the substation's loss to each month's need to get the energy the network delivers, and
 * takes need over delivered energy as the efficiency. Needs are in MJ while the energy function
 * returns kWh, hence the 3.6 at each use. When both services are served, their numbers of days
 * decide whether they share one efficiency or hot water is split between heating days and the
 * rest. The yearly loss factor uses the same default coefficient and clamped temperature
 * difference as the monthly loss.
 */
#include "calc/routines/generation/sottostazione_teleriscaldamento.h"

#include "platform/db/table.h"

#include <algorithm>
#include <cmath>

namespace {

// A loss to the surroundings is never a gain: the default correlation of the nominal power
// falls below zero above about 8.5 MW, and a coefficient below zero means no loss.
double CoefficienteDefault(double potenzaNominale)
{
    // At 100 kW this gives 2.24 - 0.57 * 2 = 1.10. The test on the power keeps zero and negative
    // values away from the logarithm.
    return potenzaNominale > 0 ? std::max(0.0, 2.24 - 0.57 * std::log10(potenzaNominale)) : 0;
}

// The substation loses heat only while its fluid is warmer than its surroundings: colder, it
// would draw heat from a boiler room, the outdoors or the heated space, which the plant
// cannot count as heat delivered.
double SaltoTermico(double tSottostazione, double tAmbiente) { return std::max(0.0, tSottostazione - tAmbiente); }

} // namespace

double CalcolaEnergiaSottostazione(bool kssNoto, double ore, double fabbisogno, double potenzaNominale, double b,
                                   double tAmbiente, double tSottostazione, double kss)
{
    // Kss is in W/K, so the division by 1000 gives kWh: 10 W/K over 60 K for 720 h with b = 1 lose
    // 432 kWh.
    if (kssNoto)
        return fabbisogno / 3.6 + b * ore * SaltoTermico(tSottostazione, tAmbiente) * std::max(0.0, kss) / 1000;
    // The coefficient acts as a percentage of the nominal power at a difference of 65 K, and
    // scales linearly with the difference: 100 kW at 65 K for 720 h lose 720 * 100 * 1.10 / 100 =
    // 792 kWh.
    return fabbisogno / 3.6
           + ore * potenzaNominale * SaltoTermico(tSottostazione, tAmbiente) * CoefficienteDefault(potenzaNominale) / 65
                 / 100;
}

void CalcolaPerditeSottostazioneTeleriscaldamento(Mensili &etaH, Mensili &etaW, const NomiMesi &mesi,
                                                  const GiorniMensili &giorniRiscaldamento,
                                                  const GiorniMensili &giorniACS, const Mensili &qNeedH,
                                                  const Mensili &qNeedW, db::Table &generatore, db::Table &dati,
                                                  Pratica & /*pratica*/)
{
    const bool kssNoto = generatore.field(QStringLiteral("TR_KSS_NOTO")).asBool();
    const double kss = generatore.field(QStringLiteral("TR_KSS")).asDouble();
    const double tSottostazione = generatore.field(QStringLiteral("TR_TETA_SS_W")).asDouble();
    const double potenza = generatore.field(QStringLiteral("POTENZANOMINALE")).asDouble();
    const int ubicazione = int(generatore.field(QStringLiteral("TR_UBICAZIONE_SS")).asInteger());
    const bool riscaldamento = generatore.field(QStringLiteral("SERVIZIO_RSC")).asBool();
    const bool acs = generatore.field(QStringLiteral("SERVIZIO_ACS")).asBool();

    for (std::size_t m = 0; m < 12; ++m) {
        // With location 2 the share b is 0, so a declared Kss loses nothing, yet the 20 degrees
        // still count for the default coefficient. Codes other than 1 and 2 take the full share
        // against the month's outdoor temperature.
        double b = 1, tAmbiente = 0;
        if (ubicazione == 1) {
            b = 0.3;
            tAmbiente = 15;
        } else if (ubicazione == 2) {
            b = 0;
            tAmbiente = 20;
        } else {
            tAmbiente = dati.field(QStringLiteral("GLASER_TEMPEXT_") + mesi[m]).asDouble();
        }
        const auto energia = [&](double ore, double q) {
            return CalcolaEnergiaSottostazione(kssNoto, ore, q, potenza, b, tAmbiente, tSottostazione, kss);
        };
        const double qH = qNeedH[m], qW = qNeedW[m];
        const int dH = giorniRiscaldamento[m], dW = giorniACS[m];
        // Zeroed first because the branches below write only when the delivered energy is
        // positive; a service not served, or a month with neither need nor loss, keeps 0.
        etaH[m] = etaW[m] = 0;
        // Despite its name it also handles the combined case: the caller passes the sum of both
        // needs and ancheACS gives hot water the same efficiency.
        const auto soloRiscaldamento = [&](double q, bool ancheACS) {
            const double e = 3.6 * energia(24.0 * dH, q);
            if (e > 0) {
                etaH[m] = q / e * 100;
                if (ancheACS)
                    etaW[m] = etaH[m];
            }
        };
        const auto soloACS = [&] {
            const double e = 3.6 * energia(24.0 * dW, qW);
            if (e > 0)
                etaW[m] = qW / e * 100;
        };
        if (riscaldamento && !acs) {
            soloRiscaldamento(qH, false);
        } else if (acs && !riscaldamento) {
            soloACS();
        } else if (acs && riscaldamento) {
            // Also catches months where both counts are 0: no hours means no loss, so a positive
            // need comes out at 100%.
            if (dW == dH) {
                soloRiscaldamento(qH + qW, true);
            } else if (dH == 0) {
                soloACS();
            } else if (dW == 0) {
                // No hot-water days of its own: its need is produced along with heating.
                soloRiscaldamento(qH + qW, true);
            } else {
                // The hot water of the heating days goes with heating.
                const double q1 = qH + dH * qW / dW;
                // With 30 hot-water days and 10 heating days, q1 holds the heating need plus a
                // third of the hot water, charged with the loss of 10 days.
                const double e1 = 3.6 * energia(24.0 * dH, q1);
                if (e1 > 0)
                    etaH[m] = q1 / e1 * 100;
                // The other 20 days carry two thirds of the hot water and their own loss. This is
                // already in kWh, like x below, so the 3.6 is applied once to their sum.
                const double e2 = energia(24.0 * (dW - dH), (dW - dH) * qW / dW);
                // Hot water made on heating days, turned into delivered energy through the heating
                // efficiency, which must therefore be set first. If qW is 360 MJ, the third is 120
                // MJ or 33.3 kWh; at 80% it becomes 41.7 kWh.
                double x = dH * qW / dW / 3.6;
                if (etaH[m] > 0)
                    x /= etaH[m] / 100;
                const double e = 3.6 * (e2 + x);
                if (e > 0)
                    etaW[m] = qW / e * 100;
            }
        }
    }
}

double CalcolaFattorePerditaSottostazione(db::Table &generatore, db::Table &dati)
{
    if (generatore.field(QStringLiteral("TR_KSS_NOTO")).asBool())
        return generatore.field(QStringLiteral("TR_KSS")).asDouble();
    // A fraction of the nominal power rather than W/K: 100 kW at a difference of 65 K give 1.10 /
    // 100 = 0.011.
    return SaltoTermico(generatore.field(QStringLiteral("TR_TETA_SS_W")).asDouble(),
                        dati.field(QStringLiteral("GLASER_TEMPEXT_GEN")).asDouble())
           * CoefficienteDefault(generatore.field(QStringLiteral("POTENZANOMINALE")).asDouble()) / 65 / 100;
}
