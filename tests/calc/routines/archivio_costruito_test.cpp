// The reference building and the energy carriers as the shared archives that the build writes
// carry them, read through the look-ups of the element and primary-energy routines. Expected
// values: the tables of the acts as their copies give them (data/archivi/README.md).

#include "calc/routines/energia_primaria.h"
#include "calc/routines/leggi_parametro_edificio_riferimento.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/archivi.h"

#include <gtest/gtest.h>

namespace {

db::DatabasePtr ArchivioCostruito()
{
    // Opened on the first call and kept until the program ends, so both tests share one database
    // object.
    static const db::DatabasePtr archivi =
        db::Database::openFolder(schema::PercorsoArchivi(QStringLiteral(QV_RADICE_ARCHIVI)));
    return archivi;
}

// Expected transmittances of one climatic zone; the suffixes 15 and 21 stand for the years 2015
// and 2021 passed to the look-up.
struct RiferimentoZona {
    const char *zona;
    double pareti15, pareti21, coperture15, coperture21, pavimenti15, pavimenti21, finestre15, finestre21;
};

// Each zone is read for every element type in both years, and the comparison allows only
// floating-point noise, so a value rounded differently in the archive fails.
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
        // Leaves only type, year and the roof flag free; the two flags after it stay false.
        const auto u = [&](int tipo, int anno, bool copertura) {
            return LeggiParametroEdificioRiferimento(&parametri, tipo, anno, copertura, false, false, z);
        };
        EXPECT_DOUBLE_EQ(u(3, 2015, false), c.pareti15);
        EXPECT_DOUBLE_EQ(u(3, 2021, false), c.pareti21);
        // Roofs and floors share type 4 and only the flag separates them: zone E in 2015 gives
        // 0.25 with true and 0.30 with false.
        EXPECT_DOUBLE_EQ(u(4, 2015, true), c.coperture15);
        EXPECT_DOUBLE_EQ(u(4, 2021, true), c.coperture21);
        EXPECT_DOUBLE_EQ(u(4, 2015, false), c.pavimenti15);
        EXPECT_DOUBLE_EQ(u(4, 2021, false), c.pavimenti21);
        EXPECT_DOUBLE_EQ(u(5, 2015, false), c.finestre15);
        EXPECT_DOUBLE_EQ(u(5, 2021, false), c.finestre21);
        // The flag that u keeps false is set here, and the wall type then gives 0.8 in every zone
        // and both years instead of the zone's own value.
        for (int anno : {2015, 2021})
            EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&parametri, 3, anno, false, true, false, z), 0.8);
        EXPECT_TRUE(ParametriEdificioRiferimentoPresenti(&parametri, z));
    }
    // Takes no zone or year, so one check after the loop is enough.
    EXPECT_DOUBLE_EQ(LeggiTrasmissioneSolareRiferimento(&parametri), 0.35);
}

// Expected factors of one carrier; the name must equal the archive's DESCRIZIONE, since the row is
// located by it.
struct FattoriVettore {
    const char *combustibile;
    double nonRinnovabile, rinnovabile;
};

TEST(CombustibiliCostruiti, PrimaryEnergyFactorsOfEveryCarrier)
{
    db::Table combustibili(ArchivioCostruito(), QStringLiteral("COMBUSTIBILI"));
    combustibili.open();
    const FattoriVettore casi[] = {
        {"Metano", 1.05, 0},        {"G.P.L.", 1.05, 0},         {"Propano", 1.05, 0},
        {"Butano", 1.05, 0},        {"Gasolio", 1.07, 0},        {"Kerosene", 1.07, 0},
        {"Olio Combustibile", 1.07, 0}, {"Antracite", 1.1, 0},   {"Carbon coke", 1.1, 0},
        {"Legname", 0.2, 0.8},      {"Pellets", 0.2, 0.8},       {"Elettricità", 1.95, 0.47},
        {"Teleriscaldamento", 1.5, 0}, {"Rifiuti solidi urbani", 0.2, 0.2},
        {"Biomasse liquide", 0.4, 0.6}, {"Biomasse gassose", 0.4, 0.6},
    };
    for (const FattoriVettore &c : casi) {
        // The accent in "Elettricità" takes two bytes in UTF-8; read as Latin-1 it would become
        // two characters and the name would match no row.
        const QString nome = QString::fromUtf8(c.combustibile);
        SCOPED_TRACE(c.combustibile);
        EXPECT_DOUBLE_EQ(LeggiFattoreEnergiaPrimariaCombustibile(combustibili, nome, true), c.nonRinnovabile);
        // The field reads below use the current row, so the test stops here if the carrier isn't
        // found.
        ASSERT_TRUE(combustibili.locate(QStringLiteral("DESCRIZIONE"), nome));
        // fossil carriers have no renewable share: the archive holds 0, not a missing value
        EXPECT_FALSE(combustibili.field(QStringLiteral("FP_REN")).isNull());
        EXPECT_DOUBLE_EQ(combustibili.field(QStringLiteral("FP_REN")).asDouble(), c.rinnovabile);
    }
}

} // namespace
