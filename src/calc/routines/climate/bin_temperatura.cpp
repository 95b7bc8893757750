/*
 * Spreads a month's hours over the 61 whole temperatures with a normal curve. CalcolaBinMese fixes
 * the width of the curve, weighs each temperature, then scales the kept bins to the month's total
 * and compacts them in place. Rows that earlier calls left in the table stay untouched.
 */
#include "calc/routines/climate/bin_temperatura.h"

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/punto_fisso.h"
#include "common/numbers.h"

#include <cmath>
#include <numbers>

double PesoMeseDeviazioneBin(const QString &mese)
{
    if (mese == QLatin1String("GEN"))
        return 1;
    if (mese == QLatin1String("FEB") || mese == QLatin1String("DIC"))
        return 0.5;
    return 0;
}

void CalcolaBinMese(TabellaBin &bin, const QString &mese, int giorni, double hGen, double tGen, double hMese,
                    double tMinima, double tMese)
{
    const double delta = tGen - tMinima;
    const double sigma = ArrotondaDecimali(
        2, 1.8 + 0.16 * hMese
               + PesoMeseDeviazioneBin(mese) * (0.06375 * delta * delta - 0.15825 * delta - 0.502 - 0.16 * hGen));
    // Negated so that a NaN is refused too, before sigma is used as a divisor.
    if (!(sigma > 0))
        throw ErroreCalcolo(QStringLiteral("Dati climatici del mese %1 non validi: la dispersione delle "
                                           "temperature per il calcolo a bin non è positiva").arg(mese));
    const double oreMese = giorni * 24.0;
    const std::size_t inizio = bin.size();
    double somma = 0;
    for (int t = -20; t <= 40; ++t) {
        RigaBin r;
        r.gradi = t;
        const double z = (t - tMese) / sigma;
        r.densita = std::exp(-0.5 * z * z) / (sigma * std::sqrt(2 * std::numbers::pi));
        // In a 31-day month (744 h) a bin under 11.16 h counts as 0; the final scaling hands its
        // hours to the others.
        r.oreTeoriche = r.densita * oreMese >= 0.015 * oreMese ? r.densita * oreMese : 0;
        somma += r.oreTeoriche;
        bin.push_back(r);
    }
    if (!(somma > 0))
        return;
    std::size_t scritta = inizio;
    for (std::size_t i = inizio; i < bin.size(); ++i) {
        const double ore = bin[i].oreTeoriche * oreMese / somma;
        if (ore > 0) {
            bin[i].frequenza = PuntoFisso(ore, 2);
            // scritta never runs ahead of i, so no row is overwritten before it is read.
            bin[scritta++] = bin[i];
        }
    }
    bin.resize(scritta);
}
