/*
 * Gives the share of time movable shading is in use for an orientation and month, and turns it
 * into a reduction factor for the solar gain. FattoreSchermatureMobili relies on
 * LeggiValoreMensileOrientamento returning 0 for what it does not know, which leaves the window
 * unshaded.
 */
#include "calc/routines/windows/leggi_valore_mensile_orientamento.h"

#include <array>

namespace {

using Riga = std::array<double, 12>;
// Indexed from January = 0. North never uses the shading, so the two northern intermediates get
// half of the east or west share.
constexpr Riga kNord = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Riga kEst = {0.52, 0.48, 0.66, 0.71, 0.71, 0.75, 0.74, 0.75, 0.73, 0.72, 0.62, 0.50};
constexpr Riga kSud = {0.81, 0.82, 0.81, 0.74, 0.62, 0.56, 0.62, 0.76, 0.82, 0.86, 0.84, 0.86};
constexpr Riga kOvest = {0.39, 0.55, 0.63, 0.62, 0.64, 0.68, 0.73, 0.72, 0.67, 0.60, 0.30, 0.42};

} // namespace

double LeggiValoreMensileOrientamento(const QString &orientamento, int mese)
{
    if (mese < 1 || mese > 12)
        return 0.0;
    const int i = mese - 1;
    const QString o = orientamento.toUpper();
    if (o == QLatin1String("NORD")) return kNord[i];
    if (o == QLatin1String("EST")) return kEst[i];
    if (o == QLatin1String("SUD")) return kSud[i];
    if (o == QLatin1String("OVEST")) return kOvest[i];
    if (o == QLatin1String("NORD OVEST")) return (kNord[i] + kOvest[i]) / 2;
    if (o == QLatin1String("NORD EST")) return (kNord[i] + kEst[i]) / 2;
    if (o == QLatin1String("SUD OVEST")) return (kSud[i] + kOvest[i]) / 2;
    if (o == QLatin1String("SUD EST")) return (kSud[i] + kEst[i]) / 2;
    return 0.0;
}

double FattoreSchermatureMobili(double fattoreTendaggi, double trasmissioneEsposta, const QString &orientamento,
                                int mese)
{
    const double gFe = trasmissioneEsposta;
    // Also keeps the division below from meeting a zero gFe.
    if (fattoreTendaggi <= 0 || gFe <= 0)
        return 1;
    const double fw = LeggiValoreMensileOrientamento(orientamento, mese);
    // For "SUD EST" in July fw = (0.62 + 0.74) / 2 = 0.68; with a device factor of 0.3 the result
    // is 0.32 + 0.68·0.3 = 0.524.
    return ((1 - fw) * gFe + fw * gFe * fattoreTendaggi) / gFe;
}
