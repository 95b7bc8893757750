/*
 * Tests how a plant's photovoltaic production is worked out, scaled by the shares of the linked
 * zones and handed to those zones. Each test builds modules, zones and links on one plant, runs
 * the step and reads rows 250 (electricity) and 251 (primary energy). A generator's rows are kept
 * under −10 times its key, the plant's under −2. The shares are thousandths: their sum scales the
 * generator's production, then each zone takes its own share of the scaled result.
 */
#include "calc/engine/plants/fotovoltaico_impianto.h"

#include "../impianto_motore.h"

namespace {

// Horizontal modules under 3 + 2.4 MJ/m² a day of irradiation in every month: 1.5 kWh/m² a
// day. A field of 20 m² × 0.15 kW/m² with a system factor of 0.75 gives 2.25 kWh each.
class Fotovoltaico : public ImpiantoMotore {
protected:
    // The base set-up comes first because the station and the plant are written into the project
    // it prepares. The weather is the same in every month, so months differ by their days alone:
    // 104.625 kWh in January, 1231.875 in a year.
    void SetUp() override
    {
        ImpiantoMotore::SetUp();
        Stazione(3, 2.4);
        p = Impianto();
        SuImpianto(p);
    }
    qint64 Moduli(bool automatiche = false, qint64 impianto = 0)
    {
        // Zero stands for the test's own plant, so one helper can also give modules to a second
        // plant.
        return Generatore(impianto ? impianto : p, "FOTOVOLTAICO",
                          {{"FV_SUPERFICIE", 20}, {"FV_FATTOREPOTENZA", 0.15}, {"FV_FATTOREEFFICIENZA", 0.75},
                           {"INCLINAZIONE", 0}, {"AZIMUT", 0}, {"FATTOREOMBREGGIATURA", 1},
                           {"QUOTE_FV_AUTOMATICHE", automatiche}});
    }
    qint64 ZonaDi(double area)
    {
        const qint64 z = Zona({{"SUPERFICIENETTA", area}});
        Collega(z, p);
        return z;
    }
    void Calcola()
    {
        SuImpianto(p);
        CalcolaProduzioneFotovoltaicaImpianto(*stato, p);
    }
    double Millesimi(qint64 generatore, qint64 zona)
    {
        db::Table &gpz = stato->TabGeneratoriPerZona;
        EXPECT_TRUE(gpz.locate(QStringLiteral("IDGENERATORE;IDZONA"), QVariantList{generatore, zona}));
        return gpz.field(QStringLiteral("FV_MILLESIMI")).asDouble();
    }
    double EnergiaAnnua(qint64 generatore)
    {
        EXPECT_TRUE(stato->TabGeneratori->locate(QStringLiteral("IDUNICO"), generatore));
        return stato->TabGeneratori->field(QStringLiteral("ENERGIA_ELE_FOTOVOLTAICO")).asDouble();
    }

    static constexpr double kGennaio = 2.25 * 1.5 * 31;  // kWh
    static constexpr double kAnno = 2.25 * 1.5 * 365;
    qint64 p = 0;
};

TEST_F(Fotovoltaico, SharesShortOfTheWholeScaleTheProductionAndTheZonesTakeTheirPart)
{
    const qint64 g = Moduli(), z1 = ZonaDi(60), z2 = ZonaDi(40);
    CollegaGeneratore(g, z1, 400);
    CollegaGeneratore(g, z2, 350);
    Calcola();
    // 400 + 350 = 750 thousandths leave 78.47 kWh of January's 104.625. The first zone then gets
    // 0.4 of that scaled figure, 31.39 kWh, and not 0.4 of the full production.
    const double E = 0.75 * kGennaio;
    EXPECT_NEAR(Mesi(-10 * g, 250, p)[0], E, 0.006);
    EXPECT_NEAR(Mesi(-2, 250, p)[0], E, 0.006);
    EXPECT_NEAR(Mesi(-10 * g, 251, p)[0], E * 2.42, 0.006);
    EXPECT_NEAR(EnergiaAnnua(g), 0.75 * kAnno, 0.006);
    EXPECT_NEAR(Mesi(z1, 250, -1)[0], 0.4 * Mesi(-10 * g, 250, p)[0], 0.006);
    EXPECT_NEAR(Mesi(z2, 250, p)[0], 0.35 * Mesi(-10 * g, 250, p)[0], 0.006);
    EXPECT_NEAR(Mesi(z2, 251, -1)[0], 0.35 * Mesi(-10 * g, 251, p)[0], 0.006);
    EXPECT_FALSE(Esiste(z1, 251, p));  // the zone's primary energy only over all plants
    EXPECT_EQ(Testo(z1, 250, -1, "UNITAMISURA"), QStringLiteral("kWh,el"));
    EXPECT_EQ(Testo(-2, 251, p, "UNITAMISURA"), QStringLiteral("kWh"));
}

TEST_F(Fotovoltaico, WhichSharesScaleTheProduction)
{
    struct Caso {
        const char *nome;
        std::vector<double> millesimi;
        double scala;
    } casi[] = {
        {"400 + 350", {400, 350}, 0.75},
        {"999.6 rounds to the whole", {600, 399.6}, 1},
        {"no links", {}, 1},
        {"the whole", {600, 400}, 1},
        {"more than the whole", {700, 500}, 1},
        {"half", {500}, 0.5},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The modules of earlier cases stay on the plant, so the checks read this generator's own
        // rows; the plant's row would hold the sum of them all.
        const qint64 g = Moduli();
        for (double m : c.millesimi)
            CollegaGeneratore(g, ZonaDi(10), m);
        Calcola();
        EXPECT_NEAR(EnergiaAnnua(g), c.scala * kAnno, 0.01);
        EXPECT_NEAR(Mesi(-10 * g, 250, p)[0], c.scala * kGennaio, 0.006);
    }
}

TEST_F(Fotovoltaico, AutomaticSharesFromTheZonesNetFloorAreas)
{
    // The links start at 0 and the step itself writes the shares, 1000 × 60 / (60 + 40) = 600 and
    // 400, before it uses them.
    const qint64 g = Moduli(true), z1 = ZonaDi(60), z2 = ZonaDi(40);
    CollegaGeneratore(g, z1, 0);
    CollegaGeneratore(g, z2, 0);
    Calcola();
    EXPECT_NEAR(Millesimi(g, z1), 600, 1e-9);
    EXPECT_NEAR(Millesimi(g, z2), 400, 1e-9);
    EXPECT_NEAR(EnergiaAnnua(g), kAnno, 0.01);
    EXPECT_NEAR(Mesi(z1, 250, -1)[0], 0.6 * kGennaio, 0.006);
}

TEST_F(Fotovoltaico, ThreeZonesOfOneSquareMetreGiveNoScaling)
{
    const qint64 g = Moduli(true);
    for (int i = 0; i < 3; ++i)
        CollegaGeneratore(g, ZonaDi(1), 0);
    Calcola();
    db::Table &gpz = stato->TabGeneratoriPerZona;
    for (gpz.first(); !gpz.eof(); gpz.next())
        EXPECT_NEAR(gpz.field(QStringLiteral("FV_MILLESIMI")).asDouble(), 333.33, 1e-9);
    EXPECT_NEAR(EnergiaAnnua(g), kAnno, 0.01);  // 999.99 rounds to 1000
}

TEST_F(Fotovoltaico, AutomaticSharesOverZonesWithoutAreaAreAnError)
{
    const qint64 g = Moduli(true), z1 = ZonaDi(0), z2 = ZonaDi(0);
    CollegaGeneratore(g, z1, 300);
    CollegaGeneratore(g, z2, 200);
    Calcola();
    // A total area of zero allows no division, so the stored 300 and 200 stay and still scale the
    // production to one half.
    EXPECT_NEAR(Millesimi(g, z1), 300, 1e-9);  // left as they were
    EXPECT_NEAR(Millesimi(g, z2), 200, 1e-9);
    EXPECT_EQ(errori().recordCount(), 1);
    EXPECT_NEAR(EnergiaAnnua(g), 0.5 * kAnno, 0.01);  // the production still counts, by those shares
}

TEST_F(Fotovoltaico, ZoneRowsTakeOnlyThisPlantsModules)
{
    const qint64 g1 = Moduli(), g2 = Moduli(), z = ZonaDi(50);
    CollegaGeneratore(g1, z, 1000);
    CollegaGeneratore(g2, z, 500);
    // A boiler linked with a stale share, and the modules of another plant that serves the zone.
    CollegaGeneratore(Generatore(p, "CALDAIA A GAS A CONDENSAZIONE"), z, 700);
    const qint64 q = Impianto();
    Collega(z, q);
    const qint64 altri = Moduli(false, q);
    CollegaGeneratore(altri, z, 1000);
    // This row is planted so that a sum over all the zone's modules would show 99 too much. The
    // second field, linked for 500, is halved as production and halved again as the zone's share,
    // which makes 1.25 × 104.625 = 130.78 kWh for the zone.
    Riga(-10 * altri, 250, q, Costante(99));
    Calcola();
    EXPECT_NEAR(Mesi(-2, 250, p)[0], kGennaio + 0.5 * kGennaio, 0.011);
    EXPECT_NEAR(Mesi(z, 250, -1)[0], kGennaio + 0.5 * 0.5 * kGennaio, 0.011);
    EXPECT_NEAR(Mesi(z, 250, p)[0], Mesi(z, 250, -1)[0], 1e-9);
    EXPECT_FALSE(Esiste(-10 * altri, 250, p));
}

TEST_F(Fotovoltaico, APlantWithoutModulesWritesNothing)
{
    Generatore(p, "CALDAIA A GAS A CONDENSAZIONE");
    CollegaGeneratore(Generatore(p, "SOLARE TERMICO"), ZonaDi(50), 1000);
    Calcola();
    // The thermal solar generator carries a full share, so it is the generator's type and not the
    // link that decides. Leaving early must also leave no filter on either table.
    EXPECT_EQ(risultati.recordCount(), 0);
    EXPECT_FALSE(stato->TabGeneratori->filtered());
    EXPECT_FALSE(stato->TabGeneratoriPerZona.filtered());
}

} // namespace
