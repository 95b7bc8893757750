#include "project/schema/schema_fixture.h"

#include "platform/db/query.h"
#include "project/schema/edificio.h"
#include "project/schema/impianti.h"
#include "project/schema/table_layout.h"
#include "project/items/zone.h"

namespace {

// The new tree (building 1, plant 2), a second plant making hot water in each zone, three
// zones of the building and a room of the first zone:
//   3 "Zona A" E.1(1) 100 m²   4 "Zona B" E.2 50 m²   5 "Zona C" E.8 25 m²
//   6 plant with local hot water   7 room of zone 3, 20 m²
class ZoneTest : public SchemaTest {
protected:
    void SetUp() override
    {
        schema::CreaTabellaEDIFICIO(folder());
        schema::CreaTabellaIMPIANTIPERZONA(folder());
        const auto d = folderDb();
        schema::appendRecords(d, QStringLiteral("EDIFICIO"), {
            {{"PADRE", 1}, {"ORDINE", 3}, {"TIPO", 1}, {"CATEGORIAZONA", "E.1(1)"}, {"SUPERFICIENETTA", 100}},
            {{"PADRE", 1}, {"ORDINE", 2}, {"TIPO", 1}, {"CATEGORIAZONA", "E.2"}, {"SUPERFICIENETTA", 50}},
            {{"PADRE", 1}, {"ORDINE", 5}, {"TIPO", 1}, {"CATEGORIAZONA", "E.8"}, {"SUPERFICIENETTA", 25}},
            {{"PADRE", 0}, {"ORDINE", 6}, {"TIPO", 10}, {"ACS_LOCALEPERZONA", true}},
            {{"PADRE", 3}, {"ORDINE", 7}, {"TIPO", 2}, {"CATEGORIAZONA", "E.3"}, {"SUPERFICIENETTA", 20}},
        });
        db::Query(d, QStringLiteral("UPDATE EDIFICIO SET SUPERFICIENETTA = 175 WHERE IDUNICO = 1")).exec();
    }

    void collega(qint64 zona, qint64 impianto, bool acs)
    {
        schema::appendRecords(folderDb(), QStringLiteral("IMPIANTIPERZONA"),
                              {{{"IDZONA", zona}, {"IDIMPIANTO", impianto}, {"ACS", acs}}});
    }
};

TEST_F(ZoneTest, CategoryOfTheNamedZoneOrOfTheFirstByOrder)
{
    const struct {
        qint64 chiave;
        const char *categoria;
    } cases[] = {
        {0, "E.2"}, {1, "E.2"}, {3, "E.1(1)"}, {5, "E.8"},
        {7, ""},   // a room is no zone
        {99, ""},  // no such row
    };
    for (const auto &c : cases)
        EXPECT_EQ(LeggiCategoriaZona(folder(), c.chiave), QLatin1String(c.categoria)) << c.chiave;
    EXPECT_TRUE(db::Database::memory()->tables().isEmpty());  // nothing left behind
}

TEST_F(ZoneTest, NetAreaOfTheRowOrOfTheBuilding)
{
    const struct {
        qint64 chiave;
        double area;
    } cases[] = {{3, 100}, {7, 20}, {1, 175}, {-1, 175}, {99, 175}, {2, 0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(LeggiSuperficieNetta(folder(), c.chiave), c.area) << c.chiave;
}

TEST_F(ZoneTest, HotWaterAreaOfThePlantOrOfTheZoneAlone)
{
    collega(3, 2, true);
    collega(4, 2, true);
    collega(5, 2, true);
    EXPECT_DOUBLE_EQ(SuperficieServitaACS(folder(), 4), 175);

    // A plant making hot water in each zone serves the zone alone.
    folderDb()->emptyTable(QStringLiteral("IMPIANTIPERZONA"));
    collega(3, 6, true);
    collega(4, 6, true);
    EXPECT_DOUBLE_EQ(SuperficieServitaACS(folder(), 4), 50);
}

TEST_F(ZoneTest, HotWaterAreaCountsOnlyLinksThatGiveHotWater)
{
    EXPECT_DOUBLE_EQ(SuperficieServitaACS(folder(), 3), 0);  // no link at all
    collega(3, 2, false);
    EXPECT_DOUBLE_EQ(SuperficieServitaACS(folder(), 3), 0);  // heating only
    collega(4, 2, true);
    collega(5, 2, false);
    collega(99, 2, true);  // a zone that is gone
    EXPECT_DOUBLE_EQ(SuperficieServitaACS(folder(), 4), 50);
}

} // namespace
