// The answers of the shading calculator: angles from a depth and a distance, the well index
// of a courtyard and the transmission of a double glass facade.

#include "archives/envelope/windows/angoli_ombreggiatura.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(AngoliOmbreggiatura, AnglesWellIndexAndFacadeTransmission)
{
    ASSERT_TRUE(AngoloOmbreggiatura(1, 1).has_value());
    EXPECT_NEAR(*AngoloOmbreggiatura(1, 1), 45.0, 1e-9);
    EXPECT_NEAR(*AngoloOmbreggiatura(std::sqrt(3.0), 1), 60.0, 1e-9);
    EXPECT_FALSE(AngoloOmbreggiatura(2, 0).has_value());  // no distance: the angle stays as it was

    EXPECT_NEAR(IndicePozzetto(10, 5, 6), 0.90, 1e-12);   // 6 · 15 / (2 · 50)
    EXPECT_EQ(IndicePozzetto(0, 5, 6), 0);
    EXPECT_EQ(IndicePozzetto(-2, 5, 6), 0);

    EXPECT_NEAR(TrasmissioneDoppiaFacciata(0.8, 0.9, 0.95, 1), 0.684, 1e-12);
}
