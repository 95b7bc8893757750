/*
 * Checks the conversion of points, heights, angles and lengths between world and user coordinates.
 * One direction argument drives every function: 0 goes from world to user, 1 goes back. Into the
 * user system the origin is subtracted, the rotation undone and the result divided by the axis
 * scale; the way back reverses this. With the system switched off, values must come back
 * untouched.
 */
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/ucs.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// The first value is the number of radians in one angle unit: 1 for radians, π / 180 for degrees.
const cad::UnitaAngoli kRadianti{1, 0, 0};
const cad::UnitaAngoli kGradi{kPi / 180, 0, 0};

TEST(Ucs, OffReturnsEveryInputExactly)
{
    // Rotation, origin and scales are all set to values that would show in the results, so any use
    // of them while the system is off breaks an exact comparison.
    cad::ParametriUcs ucs{false, 30, 10, 20, 5, 2, 3, 4};
    for (const int d : {0, 1, 2}) {
        EXPECT_EQ(cad::TrasformaEstUcs(ucs, kGradi, d, 1.25, -7.5), 1.25);
        EXPECT_EQ(cad::TrasformaNordUcs(ucs, kGradi, d, 1.25, -7.5), -7.5);
        EXPECT_EQ(cad::TrasformaQuotaUcs(ucs, d, 3.3), 3.3);
        EXPECT_EQ(cad::TrasformaAngoloUcs(ucs, kGradi, d, 9.0), 9.0);  // not even wrapped
        EXPECT_EQ(cad::TrasformaAngoloGonUcs(ucs, d, 450.0), 450.0);
        EXPECT_EQ(cad::ScalaEstUcs(ucs, d, 2.5), 2.5);
        EXPECT_EQ(cad::ScalaNordUcs(ucs, d, 2.5), 2.5);
    }
}

TEST(Ucs, WorkedExampleBothWays)
{
    // Zero at east, counter-clockwise, rotation 0, origin (10, 20), every scale 2.
    const cad::ParametriUcs ucs{true, 0, 10, 20, 0, 2, 2, 2};
    // (14 - 10) / 2 = 2 one way and 2 * 2 + 10 = 14 back.
    EXPECT_DOUBLE_EQ(cad::TrasformaEstUcs(ucs, kGradi, 0, 14, 20), 2);
    EXPECT_DOUBLE_EQ(cad::TrasformaNordUcs(ucs, kGradi, 0, 14, 20), 0);
    EXPECT_DOUBLE_EQ(cad::TrasformaEstUcs(ucs, kGradi, 1, 2, 0), 14);
    EXPECT_DOUBLE_EQ(cad::TrasformaNordUcs(ucs, kGradi, 1, 2, 0), 20);
    // Lengths take the scale alone, without the origin: 4 / 2 = 2 inwards and 4 * 2 = 8 outwards.
    EXPECT_DOUBLE_EQ(cad::ScalaEstUcs(ucs, 0, 4), 2);
    EXPECT_DOUBLE_EQ(cad::ScalaNordUcs(ucs, 1, 4), 8);
    EXPECT_DOUBLE_EQ(cad::TrasformaEstUcs(ucs, kGradi, 2, 14, 20), 14);  // other directions: unchanged
}

TEST(Ucs, RotatedSystemRoundTripsAndHeights)
{
    // Rotation 90 degrees: the UCS x axis points north.
    const cad::ParametriUcs ucs{true, 90, 1, 2, 3, 1, 0.5, 4};
    EXPECT_NEAR(cad::TrasformaEstUcs(ucs, kGradi, 0, 1, 5), 3, 1e-7);  // 3 north of the origin
    EXPECT_NEAR(cad::TrasformaNordUcs(ucs, kGradi, 0, -1, 2), 4, 1e-7);  // 2 west, scale 0.5
    for (const auto &[e, n] : {std::pair{7.5, -3.25}, std::pair{0.0, 0.0}, std::pair{-100.0, 42.0}}) {
        // Under a rotation each world coordinate depends on both user coordinates, so both are
        // worked out before either is turned back.
        const double u = cad::TrasformaEstUcs(ucs, kGradi, 0, e, n);
        const double v = cad::TrasformaNordUcs(ucs, kGradi, 0, e, n);
        EXPECT_NEAR(cad::TrasformaEstUcs(ucs, kGradi, 1, u, v), e, 1e-9);
        EXPECT_NEAR(cad::TrasformaNordUcs(ucs, kGradi, 1, u, v), n, 1e-9);
    }
    // Heights ignore the rotation: (11 - 3) / 4 = 2, and 2 * 4 + 3 = 11.
    EXPECT_DOUBLE_EQ(cad::TrasformaQuotaUcs(ucs, 0, 11), 2);
    EXPECT_DOUBLE_EQ(cad::TrasformaQuotaUcs(ucs, 1, 2), 11);
}

TEST(Ucs, AnglesWrapOnce)
{
    const cad::ParametriUcs zero{true, 0, 0, 0, 0, 1, 1, 1};
    // Just short of a full turn; the result must stay below 2π and not be rounded up to it.
    const double quasiGiro = 2 * kPi - 1e-9;
    EXPECT_LT(cad::TrasformaAngoloUcs(zero, kRadianti, 0, quasiGiro), 2 * kPi);
    const cad::ParametriUcs ruotato{true, 1, 0, 0, 0, 1, 1, 1};  // one radian
    // 0.5 - 1 is negative and gains a turn; on the way back 6 + 1 = 7 exceeds a turn and loses
    // one, leaving about 0.717.
    EXPECT_NEAR(cad::TrasformaAngoloUcs(ruotato, kRadianti, 0, 0.5), 2 * kPi - 0.5, 1e-8);
    EXPECT_NEAR(cad::TrasformaAngoloUcs(ruotato, kRadianti, 1, 6), 7 - 2 * kPi, 1e-8);
    EXPECT_NEAR(cad::TrasformaAngoloUcs(ruotato, kRadianti, 5, -0.5), 2 * kPi - 0.5, 1e-12);  // wrapped, not shifted

    const cad::ParametriUcs gon{true, 150, 0, 0, 0, 1, 1, 1};
    EXPECT_DOUBLE_EQ(cad::TrasformaAngoloGonUcs(gon, 0, 20), 370);  // 20 - 50, plus 400
    EXPECT_DOUBLE_EQ(cad::TrasformaAngoloGonUcs(gon, 1, 370), 20);  // 370 + 50, less 400
}

}  // namespace
