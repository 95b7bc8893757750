/*
 * Checks the conversions between a polyline side with a bulge and its circular arc, in both
 * directions, on shapes whose answer is known. The bulge is the tangent of a quarter of the
 * included angle, positive when the side turns counter-clockwise from its first end to its second.
 * Arcs come back counter-clockwise, so a negative bulge swaps which end is the start.
 */
#include "cad/draw/arco.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(CalcolaArcoDaBulge, HalfCirclesTurnByTheSignOfTheBulge)
{
    const cad::ArcoDaBulge nord = cad::CalcolaArcoDaBulge(1, 0, -1, 0, 1);
    EXPECT_NEAR(nord.CentroEst, 0, 1e-12);
    EXPECT_NEAR(nord.CentroNord, 0, 1e-12);
    EXPECT_NEAR(nord.Raggio, 1, 1e-12);
    EXPECT_NEAR(nord.Inizio, 0, 1e-12);
    EXPECT_NEAR(nord.Fine, kPi, 1e-12);

    // At |b| = 1 the end stays below the start: the half circle through south.
    const cad::ArcoDaBulge sud = cad::CalcolaArcoDaBulge(1, 0, -1, 0, -1);
    EXPECT_NEAR(sud.Inizio, kPi, 1e-12);
    EXPECT_NEAR(sud.Fine, 0, 1e-12);
}

TEST(CalcolaArcoDaBulge, CentresOfSmallLargeAndNorthSouthSides)
{
    struct Caso {
        double e0, n0, e1, n1, bulge;
    };
    for (const Caso &c : {Caso{0, 0, 10, 0, 0.5}, Caso{0, 0, 10, 0, -0.5}, Caso{0, 0, 10, 0, 2.5}, Caso{3, -2, 3, 6, 0.3},
                          Caso{3, -2, 3, 6, -1.7}, Caso{-4, 1, 2, 5, 0.9}}) {
        const cad::ArcoDaBulge a = cad::CalcolaArcoDaBulge(c.e0, c.n0, c.e1, c.n1, c.bulge);
        // Both ends on the circle, the included angle that of the bulge, counter-clockwise.
        EXPECT_NEAR(std::hypot(c.e0 - a.CentroEst, c.n0 - a.CentroNord), a.Raggio, 1e-9);
        EXPECT_NEAR(std::hypot(c.e1 - a.CentroEst, c.n1 - a.CentroNord), a.Raggio, 1e-9);
        EXPECT_NEAR(a.Fine - a.Inizio, 4 * std::atan(std::fabs(c.bulge)), 1e-9) << c.bulge;
        // The end angle can run past a whole turn. Reduced below it, the end may be smaller than
        // the start, and the included angle must still come out the same.
        EXPECT_NEAR(cad::AngoloArcoDaBulge(c.bulge, a.Inizio, std::fmod(a.Fine, 2 * kPi)), 4 * std::atan(std::fabs(c.bulge)), 1e-9);
    }
}

TEST(ArcoTangenteDaDuePunti, QuarterAndThreeQuarterTurns)
{
    // Leaving (1,0) northwards, the arc reaches (0,1) after 90 degrees, heading west.
    const cad::ArcoTangente quarto = cad::ArcoTangenteDaDuePunti(kPi / 2, 1, 0, 0, 1);
    EXPECT_NEAR(quarto.CentroEst, 0, 1e-12);
    EXPECT_NEAR(quarto.CentroNord, 0, 1e-12);
    EXPECT_NEAR(quarto.Raggio, 1, 1e-12);
    EXPECT_NEAR(quarto.Bulge, std::tan(kPi / 8), 1e-12);
    EXPECT_NEAR(quarto.DirezioneFinale, kPi, 1e-12);

    const cad::ArcoTangente tre = cad::ArcoTangenteDaDuePunti(kPi / 2, 1, 0, 0, -1);
    EXPECT_NEAR(tre.Raggio, 1, 1e-12);
    EXPECT_NEAR(tre.Bulge, std::tan(3 * kPi / 8), 1e-12);
    EXPECT_NEAR(std::fmod(tre.DirezioneFinale, 2 * kPi), 0, 1e-9);

    // A half circle never comes out with a bulge of exactly 1.
    EXPECT_NEAR(cad::ArcoTangenteDaDuePunti(kPi / 2, 1, 0, -1, 0).Bulge, 1 + 1e-7, 1e-12);
    EXPECT_NEAR(cad::CalcolaBulgeDaArco(0, 0, 1, 0, 0, 1), std::tan(kPi / 8), 1e-12);
}

TEST(AngoloArcoDaBulge, SmallAndLargeBulgesOnTheSameAnglesAreComplementary)
{
    // The bulges are reciprocal, so their angles 4 atan(b), 2.214 and 4.069, add up to a whole
    // turn, as do the two arcs between one pair of directions.
    const double piccolo = cad::AngoloArcoDaBulge(0.5, 0.2, 1.5);
    const double grande = cad::AngoloArcoDaBulge(2, 0.2, 1.5);
    EXPECT_NEAR(piccolo + grande, 2 * kPi, 1e-12);
    EXPECT_NEAR(cad::LunghezzaArcoDaBulge(0.5, 3, 0.2, 1.5), 3 * piccolo, 1e-12);
}

}  // namespace
