/*
 * Holds the load and temperature calculations shared by the boiler methods: mean power, load
 * factors, part-load interpolation, water temperatures and condensation recovery. The functions
 * keep no state between calls. Condensation recovery builds on two of the others, the return
 * temperature and the saturated-vapour table. Missing data that would make a formula meaningless
 * raises an error in some of them, while others return 0 or the design value.
 */
#include "calc/routines/generation/carico_generatore.h"

#include "calc/routines/base/errore_calcolo.h"
#include "platform/db/table.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

double campo(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asDouble(); }

} // namespace

// MJ to kWh, then divided by the hours: 1339.2 MJ in 31 days is 372 kWh over 744 h, or 0.5 kW.
double CalcolaPotenzaMedia(int giorni, double energia)
{
    return giorni <= 0 ? 0 : energia / 3.6 / (giorni * 24.0);
}

// The denominator comes first; swapped arguments would still compile.
double DividiSePositivo(double denominatore, double numeratore)
{
    return denominatore > 0 ? numeratore / denominatore : 0;
}

double CalcolaFattoreCarico(int ore, bool sempreAcceso, double potenza, double energia)
{
    // Decided before the checks, so an auxiliary that is always on needs neither hours nor power.
    if (sempreAcceso)
        return 1;
    if (ore <= 0 || potenza <= 0)
        throw ErroreCalcolo(QStringLiteral("Fattore di carico non calcolabile: ore di funzionamento o potenza nulle"));
    return energia / (ore * potenza);
}

double InterpolaPerditaCaricoParziale(int pieno, int intermedio, int nullo, int giorni, double potenzaPiena,
                                      double potenzaIntermedia, double energia)
{
    const double f = DividiSePositivo(potenzaPiena, CalcolaPotenzaMedia(giorni, energia));
    const double fi = potenzaPiena > 0 ? potenzaIntermedia / potenzaPiena : 0;
    // Below the intermediate point the value runs from no load: with 100 kW full, 30 kW
    // intermediate and a 15 kW load, it lies halfway between the two.
    if (f <= fi && fi != 0)
        return nullo + f / fi * (intermedio - nullo);
    // Equal intermediate and full power would make the last divisor zero.
    if (fi == 1)
        return intermedio + (f - fi) * (pieno - intermedio);
    return intermedio + (f - fi) * (pieno - intermedio) / (1 - fi);
}

double CalcolaTemperaturaRitorno(int giorni, bool calcola, double energia, double potenzaTerminali,
                                 double tRitornoProgetto, double tAmbiente, double esponente)
{
    if (!calcola || giorni <= 0)
        return tRitornoProgetto;
    if (potenzaTerminali <= 0 || esponente <= 0)
        throw ErroreCalcolo(QStringLiteral("Temperatura di ritorno non calcolabile: indicare la potenza e l'esponente dei terminali di erogazione"));
    // Share of what the terminals could deliver: 10000 W over 30 days is 25920 MJ, so 12960 MJ
    // gives 0.5. With exponent 1.3, a 50 °C design return and 20 °C surroundings, the return is
    // about 37.6 °C.
    const double f = energia / (potenzaTerminali / 1000 * 3.6 * giorni * 24);
    return tAmbiente + (tRitornoProgetto - tAmbiente) * std::pow(std::max(0.0, f), 1 / esponente);
}

double CalcolaTemperaturaMediaAcqua(bool calcola, double tRitorno, double tMandata, double tMedia)
{
    return calcola ? (tRitorno + tMandata) / 2 : tMedia;
}

double InterpolaTabellaVaporeSaturo(double temperatura)
{
    static constexpr std::array<std::pair<double, double>, 8> tabella{{
        {0, 0.00493}, {10, 0.00986}, {20, 0.01912}, {30, 0.03521},
        {40, 0.06331}, {50, 0.1112}, {60, 0.1975}, {70, 0.3596},
    }};
    // Picks the segment to interpolate: 25 °C falls between 20 and 30 and gives about 0.0272.
    // Temperatures outside the table extend its first or last segment.
    std::size_t i = 1;
    while (i + 1 < tabella.size() && temperatura > tabella[i].first)
        ++i;
    const auto [t0, x0] = tabella[i - 1];
    const auto [t1, x1] = tabella[i];
    return x0 + (x1 - x0) * (temperatura - t0) / (t1 - t0);
}

// Recovery as a per cent of the fuel's lower heating value, from the water that condenses when the
// fumes cool to a set difference above the return temperature.
double CalcolaRecuperoCondensazione(db::Table &g, double energia, double tAmbiente, int giorni, int tipo, double potenza)
{
    const double tRitorno = CalcolaTemperaturaRitorno(giorni, g.field(QStringLiteral("CALCOLA_TRITORNO")).asBool(), energia,
                                                      campo(g, "POTENZATERMINALIEROGAZIONE"), campo(g, "B2_TRITORNOESERCIZIO"),
                                                      tAmbiente, campo(g, "CURVATERMINALIEROGAZIONE"));
    const double dtPieno = campo(g, "B3_DELTATACQUAFUMI"), dtMinimo = campo(g, "B3_MULTIDELTATFUMIACQUA");
    const double o2Pieno = campo(g, "B3_TENOREOSSIGENO"), o2Minimo = campo(g, "B3_MULTIOSSIGENO");
    double dt = dtPieno, o2 = o2Pieno;
    // Type 2 takes the minimum-power data, type 3 interpolates at the given power, and other types
    // keep the full-power data.
    if (tipo == 2) {
        dt = dtMinimo;
        o2 = o2Minimo;
    } else if (tipo == 3) {
        const double minimo = campo(g, "B3_MULTIPOTENZAMINIMA"), focolare = campo(g, "B3_POTENZAFOCOLARE");
        if (focolare == minimo)
            throw ErroreCalcolo(QStringLiteral("Recupero di condensazione non calcolabile: la potenza minima del bruciatore modulante è uguale a quella del focolare"));
        const double s = (potenza - minimo) / (focolare - minimo);
        dt = dtMinimo + (dtPieno - dtMinimo) * s;
        o2 = o2Minimo + (o2Pieno - o2Minimo) * s;
    }
    const double tFumi = tRitorno + dt;
    // At this oxygen content the excess-air ratio below would divide by zero, and above it turn
    // negative; at 3 % the fumes volume grows by about 1.17.
    if (o2 >= 20.94)
        throw ErroreCalcolo(QStringLiteral("Recupero di condensazione non calcolabile: tenore di ossigeno nei fumi non valido"));
    const double hi = campo(g, "B3_HI");
    if (hi <= 0)
        throw ErroreCalcolo(QStringLiteral("Recupero di condensazione non calcolabile: indicare il potere calorifico inferiore del combustibile"));
    const double vStechio = campo(g, "B3_VOLSTECHIOFUMI");
    const double vFumi = 20.94 / (20.94 - o2) * vStechio;
    // Vapour from combustion plus that brought by the air, less what leaves with the fumes; a
    // negative balance means nothing condenses.
    const double vAcqua = std::max(0.0, campo(g, "B3_PRODSTECHIOVAPORE")
        + InterpolaTabellaVaporeSaturo(campo(g, "B3_TEMPARIA")) * (vFumi - vStechio + campo(g, "B3_VOLSTECHIOARIA")) * campo(g, "B3_HUMAIR") / 100
        - vFumi * InterpolaTabellaVaporeSaturo(tFumi) * campo(g, "B3_HUMFL") / 100);
    // With 0.5 of condensed water, fumes at 40 °C and a heating value of 10, the recovery is about
    // 3.34 %.
    return 100 * vAcqua * (0.6947 - 0.000676 * tFumi) / hi;
}
