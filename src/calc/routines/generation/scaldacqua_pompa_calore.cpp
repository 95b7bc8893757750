/*
 * Runs the machine each month for as long as the need requires, within the hours of the hot-water
 * days, and derives efficiency, input and unmet need from the heat it gives. The loop works in kWh
 * and converts from and to MJ at its ends. The checks come before the loop, so an early return or
 * an exception leaves no month half written.
 */
#include "calc/routines/generation/scaldacqua_pompa_calore.h"

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/punto_fisso.h"
#include "common/numbers.h"
#include "platform/db/table.h"

void CalcolaScaldacquaPompaCalore(Mensili &eInW, Mensili &etaW, Mensili & /*eAuxW*/, const Mensili &qNeedW,
                                  Mensili &qIntW, const NomiMesi & /*mesi*/, const GiorniMensili &giorniACS,
                                  const GiorniMensili & /*giorniRiscaldamento*/, db::Table &generatore,
                                  Pratica & /*pratica*/)
{
    const double tProduzione = generatore.field(QStringLiteral("PDC_T_POZZOCALDO_W")).asDouble();
    const double tOff = ArrotondaDecimali(0, generatore.field(QStringLiteral("PDC_T_CALDA_OFF")).asDouble());
    if (tProduzione > tOff)
        return;
    const double potenza = generatore.field(QStringLiteral("POTENZANOMINALE")).asDouble();
    const double cop = generatore.field(QStringLiteral("COPPOMPA")).asDouble();
    // Written as a negation so that NaN is refused too; the loop divides by this power.
    if (!(potenza > 0))
        throw ErroreCalcolo(QStringLiteral("Pompa di calore [%1]: potenza nominale non indicata")
                                .arg(generatore.field(QStringLiteral("DESCRIZIONE")).asString()));
    for (std::size_t m = 0; m < 12; ++m) {
        const double q = qNeedW[m] / 3.6;
        const double oreMese = giorniACS[m] * 24.0;
        // A need of 720 MJ is 200 kWh: 2 kW cover it in 100 h. With 0.2 kW it would take 1000 h,
        // so 30 days cap it at 720 h, giving 144 kWh and leaving 56 to the back-up.
        const double ore = PuntoFisso(q / potenza <= oreMese ? q / potenza : oreMese, 2);
        const double uscita = PuntoFisso(potenza * ore, 2);
        const double assorbita = cop > 0 ? PuntoFisso(uscita / cop, 2) : 0;
        const double integrazione = PuntoFisso(ArrotondaDecimali(2, q - uscita), 2);
        // The machine's own heat over its own input: the back-up heat is another generator's,
        // and counting it here would make an undersized water heater better than its COP.
        etaW[m] = assorbita > 0 ? uscita / assorbita * 100 : 0;
        eInW[m] = 3.6 * assorbita;
        qIntW[m] = 3.6 * integrazione;
    }
}
