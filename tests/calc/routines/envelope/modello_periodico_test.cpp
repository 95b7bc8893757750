#include "calc/routines/envelope/modello_periodico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;
using C = std::complex<double>;

StratoPeriodico Calcestruzzo(double d)
{
    return {d, 2.0, 2400.0, 1000.0, d / 2.0};
}

// One layer's matrix written from the closed form cosh(kd), -sinh(kd)/(λk), -λk sinh(kd),
// k = (1 + i)/δ; a layer without capacity as a pure resistance.
struct M2 {
    C a, b, c, d;
};
M2 Prodotto(const M2 &x, const M2 &y)
{
    return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c, x.c * y.b + x.d * y.d};
}
M2 Resistenza(double r)
{
    return {1.0, -r, 0.0, 1.0};
}
M2 Strato(const StratoPeriodico &s)
{
    if (s.densita == 0.0 || s.calore == 0.0)
        return Resistenza(s.resistenza);
    const double delta = std::sqrt(s.conduttivita * 86400.0 / (pi * s.densita * s.calore));
    const C k(1.0 / delta, 1.0 / delta);
    return {std::cosh(k * s.spessore), -std::sinh(k * s.spessore) / (s.conduttivita * k),
            -s.conduttivita * k * std::sinh(k * s.spessore), std::cosh(k * s.spessore)};
}
// Z = S(q) · L(last) · … · L(first) · S(p)
M2 Parete(const std::vector<StratoPeriodico> &strati, double p, double q)
{
    M2 z = Resistenza(1.0 / q);
    for (auto s = strati.rbegin(); s != strati.rend(); ++s)
        z = Prodotto(z, Strato(*s));
    return Prodotto(z, Resistenza(1.0 / p));
}

TEST(ModelloPeriodico, ConcreteLayerOf200mmInBothDirections)
{
    const ProprietaPeriodiche r = CalcolaProprietaPeriodiche({Calcestruzzo(0.2)}, 7.7, 25.0);
    EXPECT_NEAR(r.trasmittanza, 1.955, 0.001);
    EXPECT_NEAR(r.trasmittanzaInv, r.trasmittanza, 1e-12);
    EXPECT_NEAR(r.sfasamento, 5.47, 0.01);
    EXPECT_NEAR(r.sfasamentoInv, r.sfasamento, 1e-9);
    // the two sides differ with different surfaces, and agree with equal ones
    EXPECT_GT(std::abs(r.capacita - r.capacitaInv), 1.0);
    const ProprietaPeriodiche uguali = CalcolaProprietaPeriodiche({Calcestruzzo(0.2)}, 7.7, 7.7);
    EXPECT_NEAR(uguali.capacita, uguali.capacitaInv, 1e-9);
    const M2 z = Parete({Calcestruzzo(0.2)}, 7.7, 25.0);
    EXPECT_NEAR(r.capacita, 86400.0 / (2 * pi) * std::abs((z.a - 1.0) / z.b) / 1000.0, 1e-9);
}

// Periodic conduction through a homogeneous wall by finite volumes and Crank-Nicolson:
// outside air cos(ωt), inside air held at 0; the heat flux into the room over the last
// simulated day gives the decrement factor and the time shift.
struct Simulazione {
    double fattore, ore;
};

Simulazione SimulaParete(const StratoPeriodico &s, double hi, double he)
{
    const int n = 200;
    const double dx = s.spessore / n, dt = 120.0, omega = 2 * pi / 86400.0;
    const double g = s.conduttivita / dx;
    const double ge = 1.0 / (1.0 / he + dx / (2 * s.conduttivita));
    const double gi = 1.0 / (1.0 / hi + dx / (2 * s.conduttivita));
    const double cdt = s.densita * s.calore * dx / dt;
    // the operator J: diagonal and off-diagonal conductances
    std::vector<double> diag(n), sotto(n, g), sopra(n, g);
    for (int i = 0; i < n; ++i)
        diag[i] = -((i == 0 ? ge : g) + (i == n - 1 ? gi : g));
    std::vector<double> T(n, 0.0), rhs(n), cp(n), dp(n);
    const int passiGiorno = int(86400.0 / dt), giorni = 60;
    double a = 0.0, b = 0.0;
    for (int k = 0; k < passiGiorno * giorni; ++k) {
        const double t0 = k * dt, t1 = t0 + dt;
        for (int i = 0; i < n; ++i) {
            double j = diag[i] * T[i];
            if (i > 0)
                j += sotto[i] * T[i - 1];
            if (i < n - 1)
                j += sopra[i] * T[i + 1];
            rhs[i] = cdt * T[i] + 0.5 * j;
        }
        rhs[0] += 0.5 * ge * (std::cos(omega * t0) + std::cos(omega * t1));
        // (cdt - J/2) T' = rhs, by the Thomas algorithm
        for (int i = 0; i < n; ++i) {
            const double bi = cdt - 0.5 * diag[i];
            const double ai = i > 0 ? -0.5 * sotto[i] : 0.0;
            const double ci = i < n - 1 ? -0.5 * sopra[i] : 0.0;
            const double m = bi - (i > 0 ? ai * cp[i - 1] : 0.0);
            cp[i] = ci / m;
            dp[i] = (rhs[i] - (i > 0 ? ai * dp[i - 1] : 0.0)) / m;
        }
        for (int i = n - 1; i >= 0; --i)
            T[i] = dp[i] - (i < n - 1 ? cp[i] * T[i + 1] : 0.0);
        if (k >= passiGiorno * (giorni - 1)) {
            const double q = gi * T[n - 1];
            a += q * std::cos(omega * t1);
            b += q * std::sin(omega * t1);
        }
    }
    a *= 2.0 / passiGiorno;
    b *= 2.0 / passiGiorno;
    const double U = 1.0 / (1.0 / hi + s.spessore / s.conduttivita + 1.0 / he);
    double ore = std::atan2(b, a) / omega / 3600.0;
    if (ore < 0)
        ore += 24.0;
    return {std::hypot(a, b) / U, ore};
}

TEST(ModelloPeriodico, HalfMetreConcreteWallAgreesWithFiniteDifferences)
{
    const StratoPeriodico parete = Calcestruzzo(0.5);
    const Simulazione sim = SimulaParete(parete, 7.7, 25.0);
    const ProprietaPeriodiche r = CalcolaProprietaPeriodiche({parete}, 7.7, 25.0);
    const double U = 1.0 / (1.0 / 7.7 + 0.25 + 1.0 / 25.0);
    EXPECT_NEAR(r.trasmittanza / U, sim.fattore, sim.fattore * 0.005);
    EXPECT_NEAR(r.sfasamento, sim.ore, sim.ore * 0.005);
    EXPECT_NEAR(r.sfasamentoInv, sim.ore, sim.ore * 0.005);
}

TEST(ModelloPeriodico, WallOfResistancesFollowsWithoutDelay)
{
    // air layers stored without density or specific heat are pure resistances
    const std::vector<StratoPeriodico> strati = {{0.05, 0.1, 0.0, 1000.0, 0.5}, {0.03, 0.1, 1.2, 0.0, 0.3}};
    const ProprietaPeriodiche r = CalcolaProprietaPeriodiche(strati, 7.7, 25.0);
    const double U = 1.0 / (1.0 / 7.7 + 0.8 + 1.0 / 25.0);
    EXPECT_NEAR(r.trasmittanza, U, 1e-12);
    EXPECT_NEAR(r.trasmittanzaInv, U, 1e-12);
    EXPECT_NEAR(r.sfasamento, 0.0, 1e-12);
    EXPECT_NEAR(r.sfasamentoInv, 0.0, 1e-12);
    EXPECT_NEAR(r.capacita, 0.0, 1e-12);
}

TEST(ModelloPeriodico, LayerWithoutCapacityKeepsItsResistance)
{
    const std::vector<StratoPeriodico> strati = {Calcestruzzo(0.2), {0.05, 0.0, 0.0, 0.0, 0.18}, Calcestruzzo(0.1)};
    const ProprietaPeriodiche r = CalcolaProprietaPeriodiche(strati, 7.7, 25.0);
    const M2 z = Parete(strati, 7.7, 25.0);
    EXPECT_NEAR(r.trasmittanza, std::abs(-1.0 / z.b), 1e-12);
    EXPECT_NEAR(r.sfasamento, 12.0 - std::abs(std::arg(z.b) < 0 ? std::arg(z.b) : std::arg(z.b) - 2 * pi) * 12.0 / pi,
                1e-9);
    // a layer stored by its resistance alone (no conductivity) counts the same
    const ProprietaPeriodiche soloR =
        CalcolaProprietaPeriodiche({Calcestruzzo(0.2), {0.05, 0.0, 500.0, 1000.0, 0.18}, Calcestruzzo(0.1)}, 7.7, 25.0);
    EXPECT_NEAR(soloR.trasmittanza, r.trasmittanza, 1e-12);
    // an identity in its place would let more through
    EXPECT_LT(r.trasmittanza, CalcolaProprietaPeriodiche({Calcestruzzo(0.2), Calcestruzzo(0.1)}, 7.7, 25.0).trasmittanza);
}

TEST(ModelloPeriodico, VeryThickLayerGivesTheSemiInfiniteLimit)
{
    // ξ ≈ 790: cosh and sinh overflow a double
    const ProprietaPeriodiche r = CalcolaProprietaPeriodiche({Calcestruzzo(120.0)}, 7.7, 25.0);
    const M2 z = Parete({Calcestruzzo(4.0)}, 7.7, 25.0);  // ξ ≈ 26, already semi-infinite to 1e-11
    for (double v : {r.trasmittanza, r.trasmittanzaInv, r.capacita, r.capacitaInv, r.sfasamento, r.sfasamentoInv})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_LT(r.trasmittanza, 1e-300);
    EXPECT_NEAR(r.capacita, 86400.0 / (2 * pi) * std::abs((z.a - 1.0) / z.b) / 1000.0, 1e-6);
    EXPECT_NEAR(r.capacitaInv, 86400.0 / (2 * pi) * std::abs((z.d - 1.0) / z.b) / 1000.0, 1e-6);
}

} // namespace
