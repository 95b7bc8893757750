// The glazing gaps of the shared archives that the build writes, against the EN 673 formula
// worked here on its own: R = 1/(h_r + h_g), h_r = 4σ(1/ε1 + 1/ε2 - 1)^-1 Tm³,
// h_g = Nu λ/s, Nu = 0.035 (Gr Pr)^0.38 and at least 1, Tm 283 K, ΔT 15 K across the gap.

#include "common/physics/intercapedini_telai.h"
#include "platform/db/database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct Gas {
    double massaMolare, ak, bk, amu, bmu, ac, bc;  // kg/mol; λ, μ and c as a + b T
};

// Linear fits in T (K) of the open Modelica Buildings Library, the data the extract is worked from.
constexpr Gas kAria{28.97e-3, 2.873e-3, 7.760e-5, 3.723e-6, 4.940e-8, 1002.737, 1.2324e-2};
constexpr Gas kArgon{39.948e-3, 2.285e-3, 5.149e-5, 3.379e-6, 6.451e-8, 521.9285, 0};
constexpr Gas kKrypton{83.80e-3, 9.443e-4, 2.826e-5, 2.213e-6, 7.777e-8, 248.0907, 0};

double ResistenzaEN673(const Gas &g, double spessoreMm, double e1, double e2)
{
    const double T = 283, dT = 15, s = spessoreMm / 1000;
    const double lambda = g.ak + g.bk * T, mu = g.amu + g.bmu * T, c = g.ac + g.bc * T;
    const double rho = 101325 * g.massaMolare / (8.314462618 * T);
    const double gr = 9.81 * s * s * s * dT * rho * rho / (T * mu * mu);
    const double pr = mu * c / lambda;
    const double nu = std::max(1.0, 0.035 * std::pow(gr * pr, 0.38));
    const double hr = 4 * 5.670374419e-8 * T * T * T / (1 / e1 + 1 / e2 - 1);
    return 1 / (hr + nu * lambda / s);
}

struct Caso {
    int gas;
    const Gas &proprieta;
    int spessore, classe;
    double emissivita;
};

TEST(IntercapediniArchivio, GapsFollowTheEn673Formula)
{
    db::Table intercapedini(db::Database::openFolder(qEnvironmentVariable("QV_RADICE_ARCHIVI") + QStringLiteral("/ARCHIVI2015")),
                            QStringLiteral("TRASMITTANZAINTERCAPEDINI"));
    const Caso casi[] = {
        {2, kArgon, 16, 5, 0.1},     // argon behind a low-emissivity coating
        {2, kArgon, 16, 1, 0.837},   // argon between plain panes
        {1, kAria, 12, 1, 0.837},    // the editor's air gaps
        {1, kAria, 6, 3, 0.4},
        {1, kAria, 50, 1, 0.837},    // the air between the two windows of a double window
        {3, kKrypton, 9, 4, 0.2},
        {1, kAria, 1, 2, 0.8},       // so thin that the gas only conducts: Nu = 1
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.gas << " " << c.spessore << " " << c.classe);
        EXPECT_NEAR(LeggiTrasmittanzaIntercapedine(intercapedini, c.gas, c.spessore, c.classe),
                    ResistenzaEN673(c.proprieta, c.spessore, c.emissivita, 0.837), 5e-5);
    }
    // SF6 has no published properties here: no row, which the window calculation reports
    EXPECT_EQ(LeggiTrasmittanzaIntercapedine(intercapedini, 4, 12, 1), 0);
}

} // namespace
