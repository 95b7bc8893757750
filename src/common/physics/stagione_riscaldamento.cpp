/*
 * Lays out the legal season of a climate zone from its first month and averages outdoor
 * temperatures over it. Season arrays start at the first heated month while temperatures start at
 * January, so the averaging goes through month names to match them.
 */
#include "common/physics/stagione_riscaldamento.h"

#include "common/physics/numero_mese.h"

#include <initializer_list>

StagioneRiscaldamentoLegale MesiStagioneRiscaldamentoLegale(const QString &zonaClimatica)
{
    const auto stagione = [](int primoMese, std::initializer_list<int> giorni) {
        StagioneRiscaldamentoLegale s;
        s.numeroMesi = int(giorni.size());
        for (int k = 0; k < 12; ++k) {
            // Wraps past December: starting from 11, k = 2 gives (10 + 2) % 12 = 0, January.
            const int m = (primoMese - 1 + k) % 12;
            s.mesi[k] = QString::fromLatin1(MesiAbbreviati[m]);
            s.giorniMese[k] = LunghezzeMesi[m];
            // The test also keeps the read inside the list, which is shorter than twelve.
            s.giorniRiscaldati[k] = k < s.numeroMesi ? giorni.begin()[k] : 0;
        }
        return s;
    };
    if (zonaClimatica == QLatin1String("A"))
        return stagione(12, {31, 31, 28, 15});
    if (zonaClimatica == QLatin1String("B"))
        return stagione(12, {31, 31, 28, 31});
    if (zonaClimatica == QLatin1String("C"))
        return stagione(11, {16, 31, 31, 28, 31});
    if (zonaClimatica == QLatin1String("D"))
        return stagione(11, {30, 31, 31, 28, 31, 15});
    if (zonaClimatica == QLatin1String("E"))
        return stagione(10, {17, 30, 31, 31, 28, 31, 15});
    return stagione(10, {27, 30, 31, 31, 28, 31, 22});
}

double TemperaturaMediaStagioneRiscaldamento(const QString &zonaClimatica,
                                            const std::array<double, 12> &temperatureEsterne,
                                            double giorniRiscaldamento)
{
    if (giorniRiscaldamento == 0.0)
        return 0.0;
    const StagioneRiscaldamentoLegale s = MesiStagioneRiscaldamentoLegale(zonaClimatica);
    double somma = 0.0;
    // The names come from MesiAbbreviati itself, so the lookup can't return 0 and the index stays
    // within 0 to 11.
    for (int k = 0; k < s.numeroMesi; ++k)
        somma += temperatureEsterne[NumeroMeseAbbreviato(s.mesi[k]) - 1] * s.giorniRiscaldati[k];
    // The divisor is the caller's, so this is a true mean only if it equals the season's heated
    // days, such as 166 for zone D.
    return somma / giorniRiscaldamento;
}
