/*
 * Checks the periodic thermal calculation of walls from the bottom up: complex arithmetic, layer
 * matrices, then whole walls. MatriceParete multiplies the matrices of a wall, and its Z12 feeds
 * the periodic transmittance, the decrement factor and the time shift. Expected values come from
 * sources other than the code under test: closed forms in std::complex, the steady transmittance
 * computed here, and tabulated simulation results. Very thick layers go through a scaled matrix,
 * whose true entries are e^logScala times the stored ones.
 */
#include "common/physics/trasmittanza_periodica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

// Fields run d, lambda, rho, c, while MatriceTrasferimentoStrato takes d, c, rho, lambda. All are
// doubles, so the compiler accepts a swapped pair without a word.
struct Strato {
    double d, lambda, rho, c;
};

// Product of the wall's matrices: surface resistance, layers in order, surface resistance.
MatriceComplessa2x2 MatriceParete(double r1, const std::vector<Strato> &strati, double r2)
{
    // Matrix products do not commute: the first resistance and the first layer belong to the side
    // whose quantities end up in Z11.
    MatriceComplessa2x2 z = MatriceResistenzaStrato(r1);
    for (const Strato &s : strati)
        z = MoltiplicaMatriciComplesse(z, MatriceTrasferimentoStrato(s.d, s.c, s.rho, s.lambda).m);
    return MoltiplicaMatriciComplesse(z, MatriceResistenzaStrato(r2));
}

// Steady transmittance, the divisor of the decrement factor. For 0.3 m at λ 0.9: r = 0.13 + 0.04 +
// 0.3333 = 0.5033, so U ≈ 1.987. A layer with zero lambda has no finite result here.
double Trasmittanza(double r1, const std::vector<Strato> &strati, double r2)
{
    double r = r1 + r2;
    for (const Strato &s : strati)
        r += s.d / s.lambda;
    return 1.0 / r;
}

// Time shift in hours as the opaque-element calculation derives it from the phase of Z12.
double Sfasamento(NumeroComplesso Z12)
{
    // The phase lies in (-2π, 0], so h starts between -12 and 12 and a negative value wraps by a
    // day. A phase of -3π/4 gives 12 - 9 = 3 h; -5π/4 gives 12 - 15 = -3, hence 21 h.
    const double h = 12.0 - std::abs(ArgomentoComplesso(Z12)) * 12.0 / pi;
    return h < 0.0 ? h + 24.0 : h;
}

// The tolerance is absolute and applies to each part separately, so callers with large entries
// must pass a wider one.
void ExpectComplesso(NumeroComplesso z, double re, double im, double tol = 1e-12)
{
    EXPECT_NEAR(z.re, re, tol);
    EXPECT_NEAR(z.im, im, tol);
}

TEST(Complessi, ArithmeticAndGuards)
{
    ExpectComplesso(SommaComplessi({1, 2}, {3, -5}), 4, -3);
    ExpectComplesso(SottraiComplessi({1, 2}, {3, -5}), -2, 7);
    ExpectComplesso(MoltiplicaComplessi({1, 2}, {3, -5}), 13, 1);
    // Undoes the product above: (1 + 2i)(3 - 5i) = 13 + i.
    ExpectComplesso(DividiComplessi({13, 1}, {3, -5}), 1, 2);
    // Division by zero is defined as 0, not infinity or NaN.
    ExpectComplesso(DividiComplessi({13, 1}, {0, 0}), 0, 0);
    ExpectComplesso(OppostoComplesso({1, -2}), -1, 2);
    EXPECT_DOUBLE_EQ(ModuloComplesso({3, -4}), 5);
}

struct CasoArgomento {
    double re, im, atteso;
};

// The phase is kept in (-2π, 0], not the (-π, π] of std::arg: a positive angle loses a full turn.
// For 1 + i, π/4 becomes -7π/4; for 2i, π/2 becomes -3π/2 ≈ -4.712. Zero has phase 0. Sfasamento
// relies on this range.
class ArgomentoComplessoTest : public testing::TestWithParam<CasoArgomento> {};

TEST_P(ArgomentoComplessoTest, PhaseInMinusTwoPiToZero)
{
    const CasoArgomento c = GetParam();
    EXPECT_NEAR(ArgomentoComplesso({c.re, c.im}), c.atteso, 1e-14) << c.re << " " << c.im;
}

INSTANTIATE_TEST_SUITE_P(Quadranti, ArgomentoComplessoTest,
                         testing::Values(CasoArgomento{-1, 0, -pi}, CasoArgomento{5, 0, 0},
                                         CasoArgomento{0, 0, 0}, CasoArgomento{0, -2, -pi / 2},
                                         CasoArgomento{0, 2, -4.71238898038469},
                                         CasoArgomento{1, 1, pi / 4 - 2 * pi},
                                         CasoArgomento{-1, 1, -5 * pi / 4},
                                         CasoArgomento{-1, -1, -3 * pi / 4},
                                         CasoArgomento{1, -1, -pi / 4}));

// NaN compares false with everything, so a zero guard or a quadrant test could turn it into a
// plausible number; bad input must stay visible.
TEST(Complessi, NaNPropagates)
{
    EXPECT_TRUE(std::isnan(ArgomentoComplesso({NAN, 1})));
    EXPECT_TRUE(std::isnan(ModuloComplesso({NAN, 0})));
}

TEST(Complessi, MatrixProductIsRowByColumn)
{
    // The entries make A·B differ from B·A: the first entry is 3 + 5i one way and -1 the other, so
    // swapped operands are caught.
    const MatriceComplessa2x2 A{{1, 1}, {2, 0}, {0, -1}, {3, 2}};
    const MatriceComplessa2x2 B{{0, 1}, {1, 0}, {2, 2}, {-1, 1}};
    const MatriceComplessa2x2 C = MoltiplicaMatriciComplesse(A, B);
    using c = std::complex<double>;
    const c a11(1, 1), a12(2, 0), a21(0, -1), a22(3, 2), b11(0, 1), b12(1, 0), b21(2, 2), b22(-1, 1);
    const c e[4] = {a11 * b11 + a12 * b21, a11 * b12 + a12 * b22, a21 * b11 + a22 * b21, a21 * b12 + a22 * b22};
    const NumeroComplesso got[4] = {C.Z11, C.Z12, C.Z21, C.Z22};
    for (int i = 0; i < 4; ++i)
        ExpectComplesso(got[i], e[i].real(), e[i].imag());
}

TEST(MatriciStrato, ResistanceAndEmptyLayer)
{
    // A pure resistance stores no heat: its matrix is the identity with -R in Z12, real and
    // independent of the period.
    const MatriceComplessa2x2 r = MatriceResistenzaStrato(0.13);
    ExpectComplesso(r.Z11, 1, 0);
    ExpectComplesso(r.Z12, -0.13, 0);
    ExpectComplesso(r.Z21, 0, 0);
    ExpectComplesso(r.Z22, 1, 0);

    // Zero thickness gives the identity, so an empty layer leaves a wall's product unchanged.
    const MatriceComplessa2x2 z = MatriceTrasferimentoStrato(0.0, 1000, 1800, 0.9).m;
    ExpectComplesso(z.Z11, 1, 0);
    ExpectComplesso(z.Z22, 1, 0);
    ExpectComplesso(z.Z12, 0, 0);
    ExpectComplesso(z.Z21, 0, 0);
}

TEST(MatriciStrato, ZeroPropertiesGiveNoDivisionByZero)
{
    EXPECT_EQ(ProfonditaPenetrazione(0, 1800, 0.9), 0.0);
    EXPECT_EQ(ProfonditaPenetrazione(1000, 0, 0.9), 0.0);
    // no mass: δ = 0, ξ = 0, Z21 = 0
    const MatriceComplessa2x2 z = MatriceTrasferimentoStrato(0.1, 1000, 0, 0.9).m;
    ExpectComplesso(z.Z11, 1, 0);
    ExpectComplesso(z.Z12, 0, 0);
    ExpectComplesso(z.Z21, 0, 0);
    // no conductivity: Z12 = 0
    ExpectComplesso(MatriceTrasferimentoStrato(0.1, 1000, 1800, 0).m.Z12, 0, 0);

    // Zero divisors again give 0: U = 0 for the factor, Z12 = 0 for the periodic transmittance and
    // the areal capacity.
    EXPECT_EQ(CalcolaFattoreAttenuazione(0.5, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(CalcolaFattoreAttenuazione(0.5, 2.0), 0.25);
    ExpectComplesso(CalcolaTrasmittanzaPeriodica({0, 0}), 0, 0);
    EXPECT_EQ(CalcolaCapacitaAreica({5, 1}, {0, 0}, kPeriodoGiornaliero), 0.0);
}

// The layer matrix against the closed form cosh(kd), -sinh(kd)/(λk), -λk sinh(kd),
// k = (1 + i)/δ, written independently with std::complex.
TEST(MatriciStrato, LayerMatrixMatchesClosedForm)
{
    const Strato casi[] = {{0.3, 0.9, 1800, 1000}, {0.2, 2.0, 2400, 1000}, {0.08, 0.04, 30, 1450},
                           {0.015, 0.7, 1400, 1000}};
    for (const Strato &s : casi) {
        // Penetration depth δ = √(λT / πρc) with T = 86400 s, one day.
        const double delta = std::sqrt(s.lambda * 86400 / (pi * s.rho * s.c));
        EXPECT_NEAR(ProfonditaPenetrazione(s.c, s.rho, s.lambda), delta, 1e-15);
        const std::complex<double> k(1.0 / delta, 1.0 / delta);
        const std::complex<double> z11 = std::cosh(k * s.d), z12 = -std::sinh(k * s.d) / (s.lambda * k),
                                   z21 = -s.lambda * k * std::sinh(k * s.d);
        const MatriceScalata scalata = MatriceTrasferimentoStrato(s.d, s.c, s.rho, s.lambda);
        // The scale must be exactly 0 for these ordinary layers, because the entries are compared
        // below, and multiplied in other tests, without the factor e^logScala.
        EXPECT_EQ(scalata.logScala, 0.0);
        const MatriceComplessa2x2 &z = scalata.m;
        // Z21 carries the factor λk and is much larger than the other entries, about 70 for the
        // first layer, so its tolerance grows with its size.
        const double tol = 1e-12 * std::abs(z21) + 1e-12;
        ExpectComplesso(z.Z11, z11.real(), z11.imag(), 1e-12);
        ExpectComplesso(z.Z22, z11.real(), z11.imag(), 1e-12);
        ExpectComplesso(z.Z12, z12.real(), z12.imag(), 1e-12);
        ExpectComplesso(z.Z21, z21.real(), z21.imag(), tol);
    }
}

// Layers of the same material compose: cosh²(x) + sinh²(x) = cosh(2x), so two 0.15 m halves must
// give the 0.3 m matrix. This ties the product and the layer matrix together without a reference
// value.
TEST(MatriciStrato, LayerSplitInTwoGivesTheSameMatrix)
{
    const MatriceComplessa2x2 intero = MatriceTrasferimentoStrato(0.3, 1000, 1800, 0.9).m;
    const MatriceComplessa2x2 meta = MatriceTrasferimentoStrato(0.15, 1000, 1800, 0.9).m;
    const MatriceComplessa2x2 prodotto = MoltiplicaMatriciComplesse(meta, meta);
    ExpectComplesso(prodotto.Z11, intero.Z11.re, intero.Z11.im, 1e-9);
    ExpectComplesso(prodotto.Z12, intero.Z12.re, intero.Z12.im, 1e-9);
    ExpectComplesso(prodotto.Z21, intero.Z21.re, intero.Z21.im, 1e-9);
}

// A layer of any thickness, ξ = d/δ from 1 to 2,000 (cosh ξ leaves a double at 710): every entry,
// the scale, Y12 and κ finite. Against the closed form e^s·Z̃ while it fits a double, and against
// the semi-infinite form beyond: cosh(kd) and sinh(kd) both e^ξ/2·e^iξ, so that Z̃11 = e^iξ,
// Z̃12 = -e^iξ/(λk), Z̃21 = -λk e^iξ with the scale ξ - ln 2, κ = √(λρcT/2π) and Y12 → 0.
TEST(MatriciStrato, ThickLayersKeepFiniteValuesAndReachTheSemiInfiniteForm)
{
    const double lambda = 1.8, rho = 2400, c = 1000;
    const double delta = std::sqrt(lambda * 86400 / (pi * rho * c));
    const std::complex<double> k(1.0 / delta, 1.0 / delta);
    const double kappaSemiInfinito = std::sqrt(lambda * rho * c * 86400 / (2 * pi));
    for (double xi : {1.0, 2.5, 10.0, 19.9, 20.1, 50.0, 100.0, 300.0, 650.0, 700.0, 700.5, 709.0, 710.0, 745.0,
                      800.0, 835.0, 1000.0, 1500.0, 2000.0}) {
        SCOPED_TRACE(xi);
        const double d = xi * delta;
        const MatriceScalata z = MatriceTrasferimentoStrato(d, c, rho, lambda);
        const NumeroComplesso y = CalcolaTrasmittanzaPeriodicaScalata(z);
        const double kappa = CalcolaCapacitaAreicaScalata(z, false, kPeriodoGiornaliero);
        // The ASSERT ends the whole test at the first infinite or NaN value, since the comparisons
        // below would mean nothing after it.
        for (double v : {z.m.Z11.re, z.m.Z11.im, z.m.Z12.re, z.m.Z12.im, z.m.Z21.re, z.m.Z21.im, z.m.Z22.re,
                         z.m.Z22.im, z.logScala, y.re, y.im, kappa,
                         CalcolaCapacitaAreicaScalata(z, true, kPeriodoGiornaliero)})
            ASSERT_TRUE(std::isfinite(v));
        const std::complex<double> z11(z.m.Z11.re, z.m.Z11.im), z12(z.m.Z12.re, z.m.Z12.im),
            z21(z.m.Z21.re, z.m.Z21.im);
        // The closed form itself must fit a double. At ξ = 709 the sinh is about 4e307, but λk
        // multiplies it by about 17.7, to 7e308, past the largest double; at 700 there is still
        // room.
        if (xi <= 700) {
            const double s = std::exp(z.logScala);
            const std::complex<double> a = std::cosh(k * d), b = -std::sinh(k * d) / (lambda * k),
                                       e = -lambda * k * std::sinh(k * d);
            EXPECT_LT(std::abs(s * z11 - a), 1e-10 * std::abs(a));
            EXPECT_LT(std::abs(s * z12 - b), 1e-10 * std::abs(b));
            EXPECT_LT(std::abs(s * z21 - e), 1e-10 * std::abs(e));
            // Y12 = -1/Z12, which the scaled routine has to reach without forming e^s.
            const std::complex<double> atteso = -1.0 / b;
            EXPECT_LT(std::abs(std::complex<double>(y.re, y.im) - atteso), 1e-10 * std::abs(atteso));
        }
        // At ξ = 50 the neglected term is e^-100 relative to the kept one, far below rounding.
        // From 50 to 700 both forms are checked, so the two references also confirm each other.
        if (xi >= 50) {
            const std::complex<double> giro = std::polar(1.0, d / delta);
            EXPECT_NEAR(z.logScala, xi - std::log(2.0), 1e-9 * xi);
            EXPECT_LT(std::abs(z11 - giro), 1e-11);
            // The tolerances follow the size of the entries: Z̃12 is of order δ/λ and Z̃21 of
            // order λ/δ.
            EXPECT_LT(std::abs(z12 + giro / (lambda * k)), 1e-11 * delta / lambda);
            EXPECT_LT(std::abs(z21 + lambda * k * giro), 1e-11 * lambda / delta);
            EXPECT_NEAR(kappa, kappaSemiInfinito, 1e-9 * kappaSemiInfinito);
        }
        // |Y12| tends to 2|λk|e^-ξ: at ξ = 700.5 that is about 35 · 6e-305 ≈ 2e-303, just inside
        // the bound.
        if (xi > 700)
            EXPECT_LT(std::hypot(y.re, y.im), 1e-300);
        if (xi > 746)  // e^-ξ is below the smallest double
            EXPECT_EQ(std::hypot(y.re, y.im), 0.0);
    }
}

// Reference values of a periodic (24 h) conduction simulation of each wall by finite
// differences, outside air temperature swinging, inside air held: |Y12|, decrement factor
// and time shift of the inside heat flux. The matrix method must agree within 0.5 %.
struct CasoParete {
    const char *nome;
    std::vector<Strato> strati;
    // fattore is modY over the steady transmittance, so the two must agree: 0.5607 / 1.987 ≈
    // 0.2822 for the first wall. ore is in hours.
    double modY, fattore, ore;
};

class PareteMassivaTest : public testing::TestWithParam<CasoParete> {};

TEST_P(PareteMassivaTest, MatchesPeriodicSimulation)
{
    const CasoParete &c = GetParam();
    for (bool inverso : {false, true}) {
        // the layers are listed from outside (Rse 0.04) to inside (Rsi 0.13); the product
        // taken from either side gives the same Y12
        std::vector<Strato> strati = c.strati;
        if (inverso)
            std::reverse(strati.begin(), strati.end());
        // The surface resistances change places together with the layers; reversing only one of
        // them would describe another wall. Z12 is the same from both sides, while Z11 and Z22
        // swap.
        const MatriceComplessa2x2 z = inverso ? MatriceParete(0.13, strati, 0.04) : MatriceParete(0.04, strati, 0.13);
        const double modY = ModuloComplesso(CalcolaTrasmittanzaPeriodica(z.Z12));
        // A sum of resistances does not depend on the order, so the same call serves both
        // directions.
        const double U = Trasmittanza(0.13, strati, 0.04);
        EXPECT_NEAR(modY, c.modY, c.modY * 0.005) << c.nome << (inverso ? " reversed" : "");
        EXPECT_NEAR(CalcolaFattoreAttenuazione(modY, U), c.fattore, c.fattore * 0.005) << c.nome;
        EXPECT_NEAR(Sfasamento(z.Z12), c.ore, c.ore * 0.005) << c.nome;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pareti, PareteMassivaTest,
    testing::Values(
        // the single layer 0.3 m, λ 0.9, ρ 1800, c 1000 (δ ≈ 0.1173 m, ξ ≈ 2.558)
        CasoParete{"omogenea", {{0.3, 0.9, 1800, 1000}}, 0.5607, 0.2822, 9.428},
        CasoParete{"calcestruzzo", {{0.2, 2.0, 2400, 1000}}, 1.9530, 0.5273, 5.475},
        CasoParete{"isolata",
                   {{0.015, 0.7, 1400, 1000}, {0.2, 2.0, 2400, 1000}, {0.08, 0.04, 30, 1450},
                    {0.01, 0.7, 1400, 1000}},
                   0.12063, 0.2782, 7.718}));

// Confirms the δ and ξ quoted for the homogeneous wall: √(0.9 · 86400 / (π · 1800 · 1000)) ≈
// 0.1173 m and 0.3 / 0.1173 ≈ 2.558.
TEST(PareteMassiva, PenetrationDepthOfTheExample)
{
    const double delta = ProfonditaPenetrazione(1000, 1800, 0.9);
    EXPECT_NEAR(delta, 0.1173, 0.0001);
    EXPECT_NEAR(0.3 / delta, 2.558, 0.001);
}

TEST(PareteMassiva, ArealHeatCapacityOfEachSide)
{
    // single layer between 0.13 and 0.04: the side of the first matrix is the one of Z11
    const MatriceComplessa2x2 z = MatriceParete(0.13, {{0.3, 0.9, 1800, 1000}}, 0.04);
    EXPECT_NEAR(CalcolaCapacitaAreica(z.Z11, z.Z12, kPeriodoGiornaliero) / 1000, 119.03, 0.05);
    // Z22 gives the capacity of the far side, here the one behind 0.04. The wall built from that
    // side below has it in Z11 and must reach the same 74.33.
    EXPECT_NEAR(CalcolaCapacitaAreica(z.Z22, z.Z12, kPeriodoGiornaliero) / 1000, 74.33, 0.05);
    const MatriceComplessa2x2 inversa = MatriceParete(0.04, {{0.3, 0.9, 1800, 1000}}, 0.13);
    EXPECT_NEAR(CalcolaCapacitaAreica(inversa.Z11, inversa.Z12, kPeriodoGiornaliero) / 1000, 74.33, 0.05);
}

} // namespace
