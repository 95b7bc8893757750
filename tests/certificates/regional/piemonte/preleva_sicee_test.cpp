// The fetch of the SICEE sheet from a calculated project: the real localisation (the building
// where it stands), on a project whose results are given row by row.

#include "calc/routines/results/fattori_elettrici.h"
#include "certificates/regional/piemonte/preleva_sicee.h"
#include "../sicee_calcolo_fixture.h"

#include <cmath>

namespace {

using PrelevaSICEETest = SiceeCalcoloTest;

TEST_F(PrelevaSICEETest, TheBuildingSheetTakesTheLegalChecksAndKeepsWhatTheyLack)
{
    // Values left by an earlier fetch or typed by the user. The checks below have no EPi-Pie row,
    // so QH and QH_LIM must survive, while EPEINV 7 has to give way to the 30 of EPe.
    ImpostaSicee({{"QH", 12.3}, {"QH_LIM", 45.6}, {"EPEINV", 7.0}, {"NUMEROBOLLINO", QStringLiteral("B-77")},
                  {"MOTIVAZIONE", QStringLiteral("Locazione")}});
    Zona({{"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"SUPERFICIENETTA", 150.0}});
    Generatore({{"TIPOGENERATORE", QStringLiteral("CALDAIA A GAS A CONDENSAZIONE")}, {"COMBUSTIBILE", QStringLiteral("Metano")},
                {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}, {"POTENZANOMINALE", 24.0}});
    // etaG and its limit are percentages and are divided by 100 on the way to the sheet, whereas
    // etaGn and etaE are already fractions and are taken as they are.
    Legge({{"QHW", 2100, 0}, {"EPe", 30, 0}, {"etaG", 80, 75.5}, {"etaGn", 0.95, 0}, {"etaE", 0.96, 0}});
    PrelevaDatiSICEE(*sicee);

    EXPECT_DOUBLE_EQ(Sicee("QH").asDouble(), 12.3) << "no \"EPi-Pie\" row: the previous run's value stays";
    EXPECT_DOUBLE_EQ(Sicee("QH_LIM").asDouble(), 45.6);
    EXPECT_DOUBLE_EQ(Sicee("QHW").asDouble(), 2100);
    EXPECT_DOUBLE_EQ(Sicee("EPEINV").asDouble(), 30);
    // 30 is the lower bound of its band, so it already counts as IV.
    EXPECT_EQ(Sicee("QUALITAINVOLUCRO").asString(), QStringLiteral("IV"));
    EXPECT_DOUBLE_EQ(Sicee("ETAG").asDouble(), 0.8);
    EXPECT_DOUBLE_EQ(Sicee("ETAG_LIM_NAZIOANLE").asDouble(), 0.755);  // 75.5 %, within the field's four decimals
    EXPECT_DOUBLE_EQ(Sicee("ETAGN").asDouble(), 0.95);
    EXPECT_DOUBLE_EQ(Sicee("ETAE").asDouble(), 0.96);
    EXPECT_EQ(Sicee("COMBUSTIBILE").asString(), QStringLiteral("Metano"));
    // The kept QH over the new ETAG gives 15.375, stored with two decimals.
    EXPECT_DOUBLE_EQ(Sicee("EPI").asDouble(), 15.38);  // 12.3 / 0.8
    // residential: the area is SU, 150 m² × 15.38 × 0.203 kg a year over 600 m³
    EXPECT_DOUBLE_EQ(Sicee("GASSERRA").asDouble(), 0.78);
    EXPECT_EQ(Sicee("COMUNE").asString(), QStringLiteral("CUNEO"));
    EXPECT_EQ(Sicee("PROVINCIA").asString(), QStringLiteral("CN"));
    EXPECT_EQ(Sicee("GRADIGIORNO").asInteger(), 3012);
    EXPECT_EQ(Sicee("DESTINAZIONEUSO").asString(), QStringLiteral("E1 (1)"));
    EXPECT_DOUBLE_EQ(Sicee("VOLUMELORDO").asDouble(), 600);
    EXPECT_DOUBLE_EQ(Sicee("RAPPORTOSV").asDouble(), 0.55);
    EXPECT_DOUBLE_EQ(Sicee("POTENZANOMINALE").asDouble(), 24);
    EXPECT_EQ(Sicee("EDIFICIOPUBBLICO").asString(), QStringLiteral("NO"));
    // Follows from the application date checked next: 4 May 2010 is later than 24 February 2007,
    // the last day of the preceding rule.
    EXPECT_EQ(Sicee("NORMATIVA").asString(), QStringLiteral("D.C.R. 98-1247"));
    EXPECT_EQ(Sicee("DATAAPPLICAZIONE").asDate(), QDate(2010, 5, 4));
    // The single generator serves both heating and hot water, hence both in the text.
    EXPECT_EQ(Sicee("SERVIZIINCLUSI").asString(), QStringLiteral("Riscaldamento e acqua calda sanitaria"));
    EXPECT_DOUBLE_EQ(Sicee("EPGL_RAGGIUNGIBILE").asDouble(), 61.5);
    EXPECT_EQ(Sicee("MOTIVAZIONE").asString(), QStringLiteral("Locazione")) << "filled only when empty";
    EXPECT_EQ(Sicee("NUMEROBOLLINO").asString(), QStringLiteral("B-77")) << "the fetch does not write it";
    EXPECT_FALSE(sicee->DBISAMTableQUADROSICEE.editing()) << "posted at the end";
}

TEST_F(PrelevaSICEETest, WithoutHeatingPlantTheBuildingCountsAsHeatedByElectricity)
{
    ImpostaDati({{"ELE_FP_NREN", 2.42}, {"DATAAPPLICAZIONE", QDate(2014, 6, 1)}});
    // The losses of the two zones add up to 12000 + 8000 = 20000 W, the 20 kW behind the limit
    // checked at the end.
    Zona({{"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"DISPERSIONETOTALE", 12000.0}});
    Zona({{"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"DISPERSIONETOTALE", 8000.0}});
    // The type alone marks the plant as absent. Fuel and power are filled on purpose, to show that
    // neither Metano nor the 10 kW reaches the sheet.
    Generatore({{"TIPOGENERATORE", QStringLiteral("IMPIANTO RISCALDAMENTO ASSENTE")}, {"COMBUSTIBILE", QStringLiteral("Metano")},
                {"SERVIZIO_RSC", true}, {"POTENZANOMINALE", 10.0}});
    // Values that must all be replaced: the three 0.9 of distribution, regulation and emission by
    // 1, and etaG with its limit by figures worked out without a plant.
    Legge({{"etaG", 55, 70}, {"etaE", 0.9, 0}, {"etaRg", 0.9, 0}, {"etaD", 0.9, 0}, {"etaGn", 0.9, 0}});
    PrelevaDatiSICEE(*sicee);

    double fEl = 1, rinnovabile = 0;
    // The factor is taken from the project's own routine rather than written here as a number, so
    // the expectation follows the electricity data set above.
    CalcolaFattoriEnergiaElettrica(*pratica, fEl, rinnovabile, false);
    // With a factor of 1 the generation efficiency would be 1 like the others, and the checks
    // below could not tell them apart. The test stops here in that case.
    ASSERT_GT(fEl, 1.0);
    EXPECT_EQ(Sicee("COMBUSTIBILE").asString(), QStringLiteral("Elettricità"));
    for (const char *eta : {"ETAE", "ETARG", "ETAD"})
        EXPECT_DOUBLE_EQ(Sicee(eta).asDouble(), 1) << eta;
    // For a factor of 2.42, for example, 10000 / 2.42 = 4132.2 is rounded to 4132 and gives
    // 0.4132.
    const double etagn = std::round(10000 / fEl) / 10000;  // the field's four decimals, as the file has them
    EXPECT_DOUBLE_EQ(Sicee("ETAGN").asDouble(), etagn);
    // The other efficiencies are 1, so the global one equals that of generation.
    EXPECT_DOUBLE_EQ(Sicee("ETAG").asDouble(), etagn);
    EXPECT_DOUBLE_EQ(Sicee("POTENZANOMINALE").asDouble(), 0);
    // (77 + 3 log10 20) / 100 for 20 kW of zone losses
    EXPECT_NEAR(Sicee("ETAG_LIM_NAZIOANLE").asDouble(), 0.8090, 5e-5);
}

TEST_F(PrelevaSICEETest, DistrictHeatingHasUnitGenerationEfficiency)
{
    Zona({{"CATEGORIAZONA", QStringLiteral("E1 (1)")}});
    Generatore({{"TIPOGENERATORE", QStringLiteral("TELERISCALDAMENTO")}, {"COMBUSTIBILE", QStringLiteral("Teleriscaldamento")},
                {"SERVIZIO_RSC", true}});
    // An efficiency that differs from 1, so the result cannot come from this row.
    Legge({{"etaGn", 0.87, 0}});
    PrelevaDatiSICEE(*sicee);
    EXPECT_DOUBLE_EQ(Sicee("ETAGN").asDouble(), 1);
}

// A residential zone of 100 m² and 300 m³ with EPi 120 (QH 96 over ETAG 0.8) and EPacs 20:
// E = 100 × 120 × 0.203 + 100 × 20 × 0.203 = 2842 kg a year. A hot-water fuel outside the
// factor table (district heating) takes the heating fuel's factor, so the same.
TEST_F(PrelevaSICEETest, ZoneEmissionsAndWoodlandFollowTheFuels)
{
    const qint64 zona = Zona({{"CATEGORIAZONA", QStringLiteral("E1 (2)")}, {"SUPERFICIENETTA", 100.0},
                              {"VOLUMELORDO", 300.0}, {"SUPERFICIEINVOLUCRO", 240.0}});
    Generatore({{"TIPOGENERATORE", QStringLiteral("CALDAIA A GAS")}, {"COMBUSTIBILE", QStringLiteral("METANO")},
                {"SERVIZIO_RSC", true}});
    // The hot-water generator starts without a fuel; each case of the loop below gives it one.
    Generatore({{"TIPOGENERATORE", QStringLiteral("BOLLITORE")}, {"SERVIZIO_ACS", true}});
    // Zone totals are energies in MJ for the whole zone: 96 kWh/m² × 100 m² × 3.6 = 34560. The
    // fetch has to divide by 3.6 and by the area to reach the 96 expected in QH. The next two
    // totals return in the same way as EPACS 20 and EPEINV 12.
    TotaleZona(zona, 7, 96 * 100 * 3.6);
    TotaleZona(zona, 24, 20 * 100 * 3.6);
    TotaleZona(zona, 11, 12 * 100 * 3.6, true);
    // The building's EPi-Pie of 1 is there to be ignored: a zone sheet takes QH from the zone's
    // totals. The etaG of the building, however, still serves to turn QH 96 into EPI 120.
    Legge({{"EPi-Pie", 1, 2}, {"etaG", 80, 0}});
    FoglioZona(zona);

    struct Caso {
        const char *acs;
        double kg;
    };
    // With Gasolio the heating part stays 100 × 120 × 0.203 = 2436 kg and hot water adds 100 × 20
    // × 0.264 = 528, so 2964 kg. Metano and district heating both end at 2842.
    for (const Caso &caso : {Caso{"Metano", 2842}, Caso{"TELERISCALDAMENTO", 2842}, Caso{"Gasolio", 2436 + 100 * 20 * 0.264}}) {
        SCOPED_TRACE(caso.acs);
        db::Table &g = pratica->DBISAMTableGENERATORE;
        // The write below goes to the row the cursor stands on, so the test stops if the boiler is
        // not found rather than change another generator.
        ASSERT_TRUE(g.locate(QStringLiteral("TIPOGENERATORE"), QStringLiteral("BOLLITORE")));
        progetto_certificato_prova::Imposta(g, {{"COMBUSTIBILE", QLatin1String(caso.acs)}});
        PrelevaDatiSICEE(*sicee);
        EXPECT_DOUBLE_EQ(Sicee("QH").asDouble(), 96);
        EXPECT_DOUBLE_EQ(Sicee("EPI").asDouble(), 120);
        EXPECT_DOUBLE_EQ(Sicee("EPACS").asDouble(), 20);
        EXPECT_DOUBLE_EQ(Sicee("EPEINV").asDouble(), 12);
        EXPECT_DOUBLE_EQ(Sicee("EPI_LORDO").asDouble(), 140);
        // Emissions per m³ of the zone, to two decimals: 2842 / 300 gives 9.47 and 2964 / 300
        // gives 9.88.
        EXPECT_DOUBLE_EQ(Sicee("GASSERRA").asDouble(), std::round(caso.kg / 300 * 100) / 100);
        // 2842 kg give 0.02842. The tolerance is half a unit of the fifth decimal, the most that
        // rounding can take away.
        EXPECT_NEAR(Sicee("BOSCOEQUIVALENTE").asDouble(), caso.kg / 100000, 0.000005) << "kept to 5 decimals";
    }
}

// The decision for zone sheets: a zone without useful area (or, off the residential scale,
// without volume) gets 0, not an infinite index.
TEST_F(PrelevaSICEETest, ZoneDivisionsByAnEmptyAreaOrVolumeGiveZero)
{
    // Each zone lacks just the divisor of its own scale: the dwelling has a volume but no area,
    // the office an area but no volume. Falling back on the other quantity would give a figure
    // above 0 and fail.
    const qint64 casa = Zona({{"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"SUPERFICIENETTA", 0.0}, {"VOLUMELORDO", 300.0}});
    const qint64 ufficio = Zona({{"CATEGORIAZONA", QStringLiteral("E2")}, {"SUPERFICIENETTA", 80.0}, {"VOLUMELORDO", 0.0}});
    for (const qint64 zona : {casa, ufficio}) {
        // The totals are above zero on purpose, 3600 MJ or 1000 kWh, so an unguarded division
        // would give infinity and the 0 cannot come from an empty total.
        TotaleZona(zona, 7, 3600);
        TotaleZona(zona, 24, 3600);
        TotaleZona(zona, 11, 3600, true);
    }
    Legge({{"EPi-Pie", 1, 2}, {"etaG", 80, 0}});
    for (const qint64 zona : {casa, ufficio}) {
        FoglioZona(zona);
        PrelevaDatiSICEE(*sicee);
        // The Torino fields are divided in the same way, so they are checked along with the real
        // ones.
        for (const char *campo : {"QH", "EPEINV", "EPACS", "EPI", "QH_TO", "EPACS_TO", "EPI_TO"}) {
            EXPECT_EQ(Sicee(campo).asDouble(), 0) << campo << " of zone " << zona;
            EXPECT_TRUE(std::isfinite(Sicee(campo).asDouble()));
        }
    }
}

// On its own date a rule is not yet in force: 24 February 2007 still gives D.Lgs. 192/2005 and the
// 25th gives D.C.R. 98-1247. A date before the oldest rule, or a null date, gives a dash.
TEST(NormativaSICEE, TheRuleStartsTheDayAfterItsDate)
{
    struct Caso {
        QDate data;
        const char *normativa;
    };
    for (const Caso &c : {Caso{QDate(2007, 2, 24), "D.Lgs. 192/2005"}, Caso{QDate(2007, 2, 25), "D.C.R. 98-1247"},
                          Caso{QDate(2005, 10, 9), "D.Lgs. 192/2005"}, Caso{QDate(2005, 10, 8), "L. 10/1991"},
                          Caso{QDate(1994, 8, 1), "L. 373/1976"}, Caso{QDate(1978, 2, 21), "-"}, Caso{QDate(), "-"}})
        EXPECT_EQ(NormativaSICEE(c.data), QLatin1String(c.normativa)) << c.data.toString().toStdString();
}

TEST(ClasseQualitaEstiva, BandsOfTenKilowattHoursEachIncludeTheirLowerBound)
{
    const std::pair<double, const char *> casi[] = {{0, "I"},    {9.99, "I"}, {10, "II"}, {29.99, "III"},
                                                    {30, "IV"},  {39.99, "IV"}, {40, "V"}, {250, "V"}};
    for (const auto &[epe, classe] : casi)
        EXPECT_EQ(ClasseQualitaEstiva(epe), QLatin1String(classe)) << epe;
}

} // namespace
