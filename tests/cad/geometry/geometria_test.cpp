/*
 * Checks the plane geometry functions with plain numbers and expected values worked out by hand.
 * Angles are in radians, counter-clockwise from east, and the functions differ in how they treat
 * the full turn, the tolerance for verticals and the order of their arguments. The tests share no
 * state, so each can be read alone.
 */
#include "cad/base/impostazioni_cad.h"
#include "cad/geometry/geometria_piana.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(AngoloDirezione, QuadrantsAndTheVerticalTolerance)
{
    struct Caso {
        double e1, n1, e2, n2, atteso;
    };
    // An east difference of 1e-8 over 5 north is really 2e-9 short of a right angle; the 1e-12
    // allowed below accepts only the value snapped to the vertical. Two equal points give 0.
    for (const Caso &c : {Caso{0, 0, 1e-8, 5, kPi / 2}, Caso{0, 0, 1e-8, -5, 3 * kPi / 2}, Caso{0, 0, 0, 0, 0},
                          Caso{0, 0, -1, 0, kPi}, Caso{0, 0, 1, -1, 7 * kPi / 4}, Caso{0, 0, 1, 1, kPi / 4},
                          Caso{0, 0, -1, 1, 3 * kPi / 4}, Caso{0, 0, -1, -1, 5 * kPi / 4}, Caso{2, 3, 5, 3, 0}})
        EXPECT_NEAR(cad::AngoloDirezione(c.e1, c.n1, c.e2, c.n2), c.atteso, 1e-12)
            << c.e1 << "," << c.n1 << " -> " << c.e2 << "," << c.n2;
    // The room detection raises the tolerance: the same routine then sees a vertical.
    EXPECT_NEAR(cad::AngoloDirezione(0, 0, 0.005, 5, 0.01), kPi / 2, 1e-15);
}

// Here the north comes before the east, unlike AngoloDirezione: (0, 0, -1, 1) is one south and one
// east, hence 2π - π/4. Swapping the two functions without swapping the arguments gives a wrong
// angle.
TEST(AngoloDirezione, ExactVariantTestsZeroOnly)
{
    EXPECT_NEAR(cad::AngoloDirezioneEsatto(0, 0, 5, 1e-8), std::atan(5 / 1e-8), 1e-15);
    EXPECT_LT(cad::AngoloDirezioneEsatto(0, 0, 5, 1e-8), kPi / 2);
    EXPECT_DOUBLE_EQ(cad::AngoloDirezioneEsatto(0, 0, 5, 0), kPi / 2);
    EXPECT_DOUBLE_EQ(cad::AngoloDirezioneEsatto(0, 0, -1, 1), 2 * kPi - kPi / 4);
}

TEST(Distanze, PointsLinesSegmentsCirclesArcs)
{
    EXPECT_DOUBLE_EQ(cad::Distanza2D(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(cad::Distanza3D(0, 0, 0, 1, 2, 2), 3);
    EXPECT_DOUBLE_EQ(cad::DistanzaPuntoSegmento(5, 5, 0, 0, 10, 0), 5);
    // The foot of the perpendicular falls beyond the end at 10, so the distance is to that end: 12
    // - 10 = 2.
    EXPECT_DOUBLE_EQ(cad::DistanzaPuntoSegmento(12, 0, 0, 0, 10, 0), 2);
    EXPECT_NEAR(cad::DistanzaPuntoSegmento(0, 0, 1, -1, 1, 1), 1, 1e-12);  // vertical segment
    EXPECT_NEAR(cad::DistanzaPuntoSegmento(-1, 3, 0, 0, 0, 2), std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(cad::DistanzaPuntoRettaDuePunti(0, 5, -3, 0, 7, 0), 5, 1e-12);
    EXPECT_NEAR(cad::DistanzaPuntoRettaDuePunti(1, 1, 2, 2, 2, 2), std::sqrt(2.0), 1e-12);  // degenerate line
    EXPECT_NEAR(cad::DistanzaPuntoRetta(0, 1, 0, 0, kPi / 4), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(cad::DistanzaPuntoRetta(4, 9, 1, 1, kPi / 2), 3, 1e-12);
    EXPECT_NEAR(cad::DistanzaPuntoCerchio(3, 4, 0, 0, 2), 3, 1e-12);
    EXPECT_NEAR(cad::DistanzaPuntoCerchio(0, 0, 0, 0, 2), 2, 1e-12);  // from the centre: the radius
    // The point lies towards π, outside the quarter arc, so the nearer end (0, 1) counts: √(4 +
    // 1).
    EXPECT_NEAR(cad::DistanzaPuntoArco(-2, 0, 0, 0, 0, kPi / 2, 1), std::sqrt(5.0), 1e-12);
    // A start angle greater than the end angle means an arc that passes through 0, and the point
    // due east faces it.
    EXPECT_NEAR(cad::DistanzaPuntoArco(2, 0, 0, 0, 3 * kPi / 2, kPi / 2, 1), 1, 1e-12);  // across east
    EXPECT_NEAR(cad::DistanzaPuntoArco(0, 3, 0, 0, 0, kPi, 1), 2, 1e-12);
}

TEST(ConvertiAngoloUtente, BothWaysWithUnitsZeroAndSense)
{
    // The fields are radians per user unit, the zero direction in quarter turns from east, and the
    // sense, where 1 is clockwise.
    const cad::UnitaAngoli gradi{kPi / 180, 0, 0};
    const double retto = cad::ConvertiAngoloUtente(gradi, 0, 90);
    EXPECT_DOUBLE_EQ(retto, 1.57079633);  // rounded to 8 decimals
    EXPECT_NEAR(cad::ConvertiAngoloUtente(gradi, 1, retto), 90.00000018, 1e-8);  // the rounding stays

    struct Caso {
        cad::UnitaAngoli unita;
        double utente, interno, ritorno;
    };
    // With zero 3 and clockwise sense, 100 units of π/200 give 3π/2 - π/2 = π. The way back
    // returns an angle within one turn, so -90 comes back as 270.
    for (const Caso &c : {Caso{{kPi / 180, 1, 0}, 0, kPi / 2, 0}, Caso{{kPi / 180, 0, 1}, 90, 3 * kPi / 2, 90},
                          Caso{{kPi / 200, 0, 0}, 100, kPi / 2, 100}, Caso{{kPi / 200, 3, 1}, 100, kPi, 100},
                          Caso{{1, 0, 0}, 7, 7 - 2 * kPi, 7 - 2 * kPi}, Caso{{kPi / 180, 2, 0}, 270, kPi / 2, 270},
                          Caso{{kPi / 180, 0, 0}, -90, 3 * kPi / 2, 270}}) {
        const double interno = cad::ConvertiAngoloUtente(c.unita, 0, c.utente);
        EXPECT_NEAR(interno, c.interno, 1e-8) << c.utente;
        EXPECT_NEAR(cad::ConvertiAngoloUtente(c.unita, 1, interno), c.ritorno, 1e-5) << c.utente;
    }
    EXPECT_EQ(cad::ConvertiAngoloUtente(gradi, 1, 1e-8), 0);  // below the tolerance: 0
    // A mode other than 0 and 1 returns the value as it came.
    EXPECT_EQ(cad::ConvertiAngoloUtente(gradi, 2, 123.0), 123.0);
}

TEST(Angoli, NormaliseAndOrderAcrossTheSeam)
{
    EXPECT_DOUBLE_EQ(cad::NormalizzaAngolo(-0.5), 2 * kPi - 0.5);
    EXPECT_DOUBLE_EQ(cad::NormalizzaAngolo(7), 7 - 2 * kPi);
    // The full turn is not folded to 0: the result can be 2π itself.
    EXPECT_DOUBLE_EQ(cad::NormalizzaAngolo(2 * kPi), 2 * kPi);
    EXPECT_NEAR(cad::NormalizzaAngolo(1e9), std::fmod(1e9, 2 * kPi), 1e-6);
    // The cases hold true when the first angle is ahead of the second counter-clockwise by the
    // shorter way: from 6.2 to 0.1 across the seam is about 0.18. Equal angles give false.
    EXPECT_TRUE(cad::AngoloPrecede(0.1, 6.2));
    EXPECT_FALSE(cad::AngoloPrecede(1, 2));
    EXPECT_TRUE(cad::AngoloPrecede(2, 1));
    EXPECT_FALSE(cad::AngoloPrecede(6.2, 0.1));
    EXPECT_FALSE(cad::AngoloPrecede(1, 1));
}

}  // namespace

// Sectors are numbered clockwise from north (0) while angles grow counter-clockwise, so east is 2
// and west 6. An edge belongs to the sector that begins there: π/8 is already north-east.
TEST(GeometriaPiana, SectorsOfTheCompassByEighths)
{
    constexpr double pi = 3.14159265358979323846;
    struct Caso {
        double angolo;
        int settore;
    };
    // Counter-clockwise from east; each compass point owns the eighth centred on it.
    for (const Caso &c : {Caso{0, 2}, Caso{pi / 8 - 1e-9, 2}, Caso{pi / 8, 1}, Caso{pi / 4, 1}, Caso{3 * pi / 8, 0},
                          Caso{pi / 2, 0}, Caso{3 * pi / 4, 7}, Caso{pi, 6}, Caso{5 * pi / 4, 5}, Caso{3 * pi / 2, 4},
                          Caso{7 * pi / 4, 3}, Caso{15 * pi / 8, 2}, Caso{2 * pi, 2}, Caso{-pi / 2, 4},
                          Caso{5 * pi / 2, 0}, Caso{-3 * pi / 4, 5}}) {
        // Angles outside one turn are folded first: -π/2 gives 4 like 3π/2, and 5π/2 gives 0 like
        // π/2.
        EXPECT_EQ(cad::SettoreOrientamento(c.angolo), c.settore) << c.angolo;
    }
}
