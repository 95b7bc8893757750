/*
 * Checks saturation pressure, partial pressure and dew point against known values and against each
 * other, on both sides of 0 °C where the formula changes.
 */
#include "common/physics/vapore.h"

#include <gtest/gtest.h>

namespace {

TEST(Vapore, SaturationPressure)
{
    EXPECT_DOUBLE_EQ(PressioneSaturazione(0), 610.5);
    EXPECT_NEAR(PressioneSaturazione(20), 2337, 1);
    EXPECT_NEAR(PressioneSaturazione(-5), 401, 1);
    // below zero the ice formula, continuous at 0
    EXPECT_NEAR(PressioneSaturazione(-1e-9), 610.5, 1e-6);
    // Pressure must keep rising across the change of formula.
    EXPECT_GT(PressioneSaturazione(0.1), PressioneSaturazione(-0.1));
}

TEST(Vapore, PartialPressure)
{
    EXPECT_NEAR(PressioneParzialeVapore(20, 50), 1168.5, 0.5);
    EXPECT_DOUBLE_EQ(PressioneParzialeVapore(20, 100), PressioneSaturazione(20));
    EXPECT_EQ(PressioneParzialeVapore(20, 0), 0.0);
}

TEST(Vapore, DewPointInvertsSaturationPressure)
{
    // Steps of 0.5 are exact in binary, so the loop really hits 0 and includes 40.
    for (double theta = -20; theta <= 40; theta += 0.5)
        EXPECT_NEAR(TemperaturaDiRugiada(PressioneSaturazione(theta)), theta, 0.01) << theta;
    // Zero pressure has no dew point; the result is 0.
    EXPECT_EQ(TemperaturaDiRugiada(0), 0.0);
    EXPECT_NEAR(TemperaturaDiRugiada(610.5), 0.0, 1e-12);
    // 20 °C and 50 %: the usual 9.3 °C
    EXPECT_NEAR(TemperaturaDiRugiada(PressioneParzialeVapore(20, 50)), 9.3, 0.05);
}

} // namespace
