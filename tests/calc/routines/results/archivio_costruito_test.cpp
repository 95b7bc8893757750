// The reference building and the energy carriers as the shared archives that the build writes
// carry them, read through the look-ups of the element and primary-energy routines. Expected
// values: the tables of the acts as their copies give them (data/archivi/README.md).

#include "calc/routines/results/energia_primaria.h"
#include "calc/routines/envelope/leggi_parametro_edificio_riferimento.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/archivi.h"

#include <gtest/gtest.h>

namespace {

db::DatabasePtr ArchivioCostruito()
{
    static const db::DatabasePtr archivi =
        db::Database::openFolder(schema::PercorsoArchivi(qEnvironmentVariable("QV_RADICE_ARCHIVI")));
    return archivi;
}

struct RiferimentoZona {
    const char *zona;
    double pareti15, pareti21, coperture15, coperture21, pavimenti15, pavimenti21, finestre15, finestre21;
};

TEST(ParametriRiferimentoCostruiti, TransmittancesOfEveryZoneAndPeriod)
{
    db::Table parametri(ArchivioCostruito(), QStringLiteral("PARAMETRIEDIFICIORIF"));
    const RiferimentoZona casi[] = {
        {"A", 0.45, 0.43, 0.38, 0.35, 0.46, 0.44, 3.20, 3.00}, {"B", 0.45, 0.43, 0.38, 0.35, 0.46, 0.44, 3.20, 3.00},
        {"C", 0.38, 0.34, 0.36, 0.33, 0.40, 0.38, 2.40, 2.20}, {"D", 0.34, 0.29, 0.30, 0.26, 0.32, 0.29, 2.00, 1.80},
        {"E", 0.30, 0.26, 0.25, 0.22, 0.30, 0.26, 1.80, 1.40}, {"F", 0.28, 0.24, 0.23, 0.20, 0.28, 0.24, 1.50, 1.10},
    };
    for (const RiferimentoZona &c : casi) {
        SCOPED_TRACE(c.zona);
        const QString z = QLatin1String(c.zona);
        const auto u = [&](int tipo, int anno, bool copertura) {
            return LeggiParametroEdificioRiferimento(&parametri, tipo, anno, copertura, false, false, z);
        };
        EXPECT_DOUBLE_EQ(u(3, 2015, false), c.pareti15);
        EXPECT_DOUBLE_EQ(u(3, 2021, false), c.pareti21);
        EXPECT_DOUBLE_EQ(u(4, 2015, true), c.coperture15);
        EXPECT_DOUBLE_EQ(u(4, 2021, true), c.coperture21);
        EXPECT_DOUBLE_EQ(u(4, 2015, false), c.pavimenti15);
        EXPECT_DOUBLE_EQ(u(4, 2021, false), c.pavimenti21);
        EXPECT_DOUBLE_EQ(u(5, 2015, false), c.finestre15);
        EXPECT_DOUBLE_EQ(u(5, 2021, false), c.finestre21);
        for (int anno : {2015, 2021})
            EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&parametri, 3, anno, false, true, false, z), 0.8);
        EXPECT_TRUE(ParametriEdificioRiferimentoPresenti(&parametri, z));
    }
    EXPECT_DOUBLE_EQ(LeggiTrasmissioneSolareRiferimento(&parametri), 0.35);
}

// Each carrier of the archive against its row of Table 1 of Annex 1 of DM 26/06/2015 (fP,nren,
// fP,ren, fP,tot); the archive keeps the first two, the total is their sum.
struct FattoriVettore {
    const char *combustibile, *rigaTabella1;
    double nonRinnovabile, rinnovabile, totale;
};

TEST(CombustibiliCostruiti, PrimaryEnergyFactorsOfEveryCarrierOfTable1)
{
    db::Table combustibili(ArchivioCostruito(), QStringLiteral("COMBUSTIBILI"));
    combustibili.open();
    const FattoriVettore casi[] = {
        {"Metano", "Gas naturale", 1.05, 0, 1.05},
        {"Propano", "Gas naturale", 1.05, 0, 1.05},
        {"Butano", "Gas naturale", 1.05, 0, 1.05},
        {"G.P.L.", "GPL", 1.05, 0, 1.05},
        {"Gasolio", "Gasolio e olio combustibile", 1.07, 0, 1.07},
        {"Kerosene", "Gasolio e olio combustibile", 1.07, 0, 1.07},
        {"Olio Combustibile", "Gasolio e olio combustibile", 1.07, 0, 1.07},
        {"Antracite", "Carbone", 1.1, 0, 1.1},
        {"Carbon coke", "Carbone", 1.1, 0, 1.1},
        {"Legname", "Biomasse solide", 0.2, 0.8, 1.0},
        {"Pellets", "Biomasse solide", 0.2, 0.8, 1.0},
        {"Biomasse liquide", "Biomasse liquide e gassose", 0.4, 0.6, 1.0},
        {"Biomasse gassose", "Biomasse liquide e gassose", 0.4, 0.6, 1.0},
        {"Elettricità", "Energia elettrica da rete", 1.95, 0.47, 2.42},
        {"Teleriscaldamento", "Teleriscaldamento", 1.5, 0, 1.5},
        {"Rifiuti solidi urbani", "Rifiuti solidi urbani", 0.2, 0.2, 0.4},
    };
    for (const FattoriVettore &c : casi) {
        const QString nome = QString::fromUtf8(c.combustibile);
        SCOPED_TRACE(testing::Message() << c.combustibile << " (" << c.rigaTabella1 << ")");
        const double nren = LeggiFattoreEnergiaPrimariaCombustibile(combustibili, nome, true);
        const double ren = LeggiFattoreEnergiaPrimariaCombustibile(combustibili, nome, false);
        EXPECT_DOUBLE_EQ(nren, c.nonRinnovabile);
        EXPECT_DOUBLE_EQ(ren, c.rinnovabile);
        EXPECT_NEAR(nren + ren, c.totale, 1e-12);
        ASSERT_TRUE(combustibili.locate(QStringLiteral("DESCRIZIONE"), nome));
        // fossil carriers have no renewable share: the archive holds 0, not a missing value
        EXPECT_FALSE(combustibili.field(QStringLiteral("FP_REN")).isNull());
    }
    // natural gas, as the reference building and the simulated plants read it
    EXPECT_DOUBLE_EQ(LeggiFattoreEnergiaPrimariaMetano(combustibili), 1.05);
}

} // namespace
