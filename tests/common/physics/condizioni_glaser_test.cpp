/*
 * Checks how the distinct temperature and humidity conditions under which a structure is used are
 * gathered into a work table. The fixture builds a building tree of zones and rooms plus one row
 * of outdoor data, and each test then adds elements that point to a room and perhaps to a bounding
 * zone. The floor uses are listed first and handed to the collecting function, which adds rows to
 * the open work table. The tests read those rows back in order and compare the element that was
 * kept, the two temperatures and the category.
 */
#include "common/physics/condizioni_glaser.h"
#include "common/physics/elementi_progetto.h"
#include "tabelle_prova.h"

#include "common/months.h"

namespace {

using db::FieldType;

// Appends one two-decimal field for each pair of month and prefix, month by month, and returns the
// extended list. The caller's list is unchanged because campi is a copy. The names must match
// those built from the same abbreviations when the rows are filled, such as GLASER_TEMP_ followed
// by GEN.
std::vector<db::FieldDef> ConMesi(std::vector<db::FieldDef> campi, std::initializer_list<const char *> prefissi)
{
    for (const char *m : MesiAbbreviati)
        for (const char *p : prefissi)
            campi.push_back({QLatin1String(p) + QLatin1String(m), FieldType::BCD, 2, {}});
    return campi;
}

class CondizioniGlaserTest : public TabelleProva {
protected:
    void SetUp() override
    {
        db->createTable("EDIFICIO",
                        ConMesi({{"IDUNICO", FieldType::AutoInc, 0, {}}, {"PADRE", FieldType::Integer, 0, {}},
                                 {"TIPO", FieldType::Integer, 0, {}}, {"ZONANONRISCALDATA", FieldType::Boolean, 0, {}},
                                 {"TEMPERATURAINTERNA", FieldType::BCD, 2, {}}},
                                {"GLASER_TEMP_", "GLASER_UMIDITA_"}),
                        {{"CodIndex", "IDUNICO", false, false, false}});
        db->createTable("DATI", ConMesi({{"TEMPERATURA", FieldType::BCD, 2, {}}}, {"GLASER_TEMPEXT_", "GLASER_UMIDITAEXT_"}));
        crea("ELEMENTI", {"IDUNICO:A", "IDVANO:I", "TIPO:I", "CODICESTRUTTURA:S:15", "PARETEINTERNA:L", "CONFINE:I",
                          "ORIENTAMENTO:S:20", "TIPOSOLAIO:S:1", "DIMENSIONE:B:2", "ALTEZZA:B:2"});
        // the layout the data-sheet print gives the work table
        auto lavoroCampi = ConMesi({{"CODICESTRUTTURA", FieldType::String, 15, {}}, {"IDUNICOELEMENTO", FieldType::Integer, 0, {}},
                                    {"TEMPERATURAESTERNA", FieldType::BCD, 2, {}}, {"TEMPERATURAINTERNA", FieldType::BCD, 2, {}}},
                                   {"GLASER_TEMP_", "GLASER_UMIDITA_", "GLASER_TEMPEXT_", "GLASER_UMIDITAEXT_"});
        lavoroCampi.insert(lavoroCampi.end(),
                           {{"STRUTTURAINTERNA", FieldType::Boolean, 0, {}}, {"TIPOELEMENTO", FieldType::Integer, 0, {}},
                            {"SOLAIOSUPERIORE", FieldType::Boolean, 0, {}}, {"UTILIZZOELEMENTO", FieldType::Integer, 0, {}},
                            {"NOMEFILE", FieldType::Memo, 0, {}}, {"LARGHEZZAINFISSO", FieldType::BCD, 2, {}},
                            {"ALTEZZAINFISSO", FieldType::BCD, 2, {}}});
        db->createTable("ZONETEMPERATURE", lavoroCampi, {{{}, "CODICESTRUTTURA;IDUNICOELEMENTO", true, true, false}});

        // The order of these calls matters: IDUNICO numbers the rows from 1, and both the PADRE
        // values and the ids used in the tests rely on it. Room 6, for instance, has parent 3 and
        // so takes its temperature from zone B.
        zona(0, 0, false, 0, 0, 0);        // 1 building
        zona(1, 1, false, 20, 20, 50);     // 2 zone A
        zona(1, 1, false, 18, 18, 55);     // 3 zone B
        zona(2, 2, false, 0, 0, 0);        // 4 room of A
        zona(2, 2, false, 0, 0, 0);        // 5 room of A
        zona(3, 2, false, 0, 0, 0);        // 6 room of B
        // The yearly temperature has a third decimal while the monthly ones do not, so this zone
        // shows the rounding to two decimals.
        zona(1, 9, true, 10.004, 10, 70);  // 7 unheated zone
        db::Table dati(db, "DATI");
        dati.open();
        dati.append();
        dati.field("TEMPERATURA").setDouble(-5);
        for (const char *m : MesiAbbreviati) {
            dati.field(QStringLiteral("GLASER_TEMPEXT_") + m).setDouble(5);
            dati.field(QStringLiteral("GLASER_UMIDITAEXT_") + m).setDouble(80);
        }
        dati.post();
        // Can be opened only now, since the table behind it is created above.
        lavoro.open();
    }

    // Adds one row to the building tree; tm and um are written to all the months alike, so a test
    // can check any month. The id is not returned and follows from the call order.
    void zona(int padre, int tipo, bool nonRiscaldata, double t, double tm, double um)
    {
        db::Table e(db, "EDIFICIO");
        e.open();
        e.append();
        e.field("PADRE").setInteger(padre);
        e.field("TIPO").setInteger(tipo);
        e.field("ZONANONRISCALDATA").setBool(nonRiscaldata);
        e.field("TEMPERATURAINTERNA").setDouble(t);
        for (const char *m : MesiAbbreviati) {
            e.field(QStringLiteral("GLASER_TEMP_") + m).setDouble(tm);
            e.field(QStringLiteral("GLASER_UMIDITA_") + m).setDouble(um);
        }
        e.post();
    }

    // Adds an element in room vano. By default it is a north-facing outside element without a
    // size; confine is the id of the bounding zone and matters when interna is true.
    void elemento(int vano, const char *codice, bool interna = false, int confine = 0, const char *orientamento = "Nord",
                  const char *solaio = "", double larghezza = 0, double altezza = 0)
    {
        // The element type follows from the code prefix: 4 for floors, 5 for windows and doors, 3
        // for anything else, so a test cannot give a code and type that disagree.
        const int tipo = QString(codice).startsWith("SOL.") ? 4 : QString(codice).startsWith("INF.") ? 5 : 3;
        riga("ELEMENTI", {{"IDVANO", vano}, {"TIPO", tipo}, {"CODICESTRUTTURA", codice}, {"PARETEINTERNA", interna},
                          {"CONFINE", confine}, {"ORIENTAMENTO", orientamento}, {"TIPOSOLAIO", solaio},
                          {"DIMENSIONE", larghezza}, {"ALTEZZA", altezza}});
    }

    // Runs the two steps in the order they need: the floor uses of the whole project first, then
    // the collection for one code, which receives those lists. ELEMENTI is opened again at each
    // call, after the test has added its rows. The work table is not emptied, so a second call
    // adds to the rows of the first.
    void raccogli(const char *codice)
    {
        db::Table elementi(db, "ELEMENTI");
        elementi.open();
        ElencaSolaiUsati(codiciSolai, usiSolai, elementi);
        RaccogliCondizioniGlaser(dir.path(), lavoro, codice, codiciSolai, usiSolai);
    }

    struct Letta {
        qint64 elemento;
        double te, ti;
        bool interna, superiore;
        int uso;
    };
    // Copies the work table into plain values so that the tests can index the rows. It leaves the
    // cursor past the last row, so a test that reads lavoro directly afterwards must call first()
    // again.
    std::vector<Letta> righe()
    {
        std::vector<Letta> out;
        lavoro.refresh();
        for (lavoro.first(); !lavoro.eof(); lavoro.next())
            out.push_back({lavoro.field("IDUNICOELEMENTO").asInteger(), lavoro.field("TEMPERATURAESTERNA").asDouble(),
                           lavoro.field("TEMPERATURAINTERNA").asDouble(), lavoro.field("STRUTTURAINTERNA").asBool(),
                           lavoro.field("SOLAIOSUPERIORE").asBool(), int(lavoro.field("UTILIZZOELEMENTO").asInteger())});
        return out;
    }

    // Constructed before SetUp runs, when the table does not exist yet; it only names the table
    // until it is opened.
    db::Table lavoro{db, "ZONETEMPERATURE"};
    QStringList codiciSolai, usiSolai;
};

TEST_F(CondizioniGlaserTest, OneRowPerDistinctConditions)
{
    elemento(4, "STR.001");                           // 1 zone A, outside
    elemento(5, "STR.001");                           // 2 same zone: same conditions
    elemento(6, "STR.001");                           // 3 zone B: another row
    elemento(4, "STR.001", true, 99);                 // 4 bounding zone deleted: skipped
    elemento(4, "STR.001", false, 0, "Parete Interna"); // 5 no outside conditions: skipped
    elemento(88, "STR.001");                          // 6 room missing: skipped
    elemento(4, "STR.002");                           // another structure
    raccogli("STR.001");
    const auto r = righe();
    ASSERT_EQ(r.size(), 2u);
    // The row keeps the id of the first element with these conditions; element 2 is in another
    // room, but its zone is the same.
    EXPECT_EQ(r[0].elemento, 1);
    EXPECT_EQ(r[0].te, -5);
    // The room itself stores 0; the 20 comes from its parent, zone A.
    EXPECT_EQ(r[0].ti, 20);
    EXPECT_EQ(r[0].uso, 1);
    EXPECT_FALSE(r[0].interna);
    EXPECT_FALSE(r[0].superiore);
    EXPECT_EQ(r[1].elemento, 3);
    EXPECT_EQ(r[1].ti, 18);
    lavoro.first();
    EXPECT_EQ(lavoro.field("GLASER_UMIDITAEXT_LUG").asDouble(), 80);
    EXPECT_EQ(lavoro.field("GLASER_UMIDITA_DIC").asDouble(), 50);
    EXPECT_EQ(lavoro.field("TIPOELEMENTO").asInteger(), 3);
}

TEST_F(CondizioniGlaserTest, InternalElementTakesTheBoundingZone)
{
    // The zone of the room gives the inner temperature and the bounding zone takes the place of
    // the outdoors: 20 inside and 10 outside here, 18 and 20 for the next element.
    elemento(4, "STR.003", true, 7);
    elemento(6, "STR.003", true, 2);
    raccogli("STR.003");
    const auto r = righe();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].te, 10);  // 10.004 compares and stores on two decimals
    EXPECT_EQ(r[0].ti, 20);
    EXPECT_TRUE(r[0].interna);
    // A wall has category 3 towards a heated and an unheated zone alike.
    EXPECT_EQ(r[0].uso, 3);
    EXPECT_EQ(r[1].te, 20);
    EXPECT_EQ(r[1].ti, 18);
}

TEST_F(CondizioniGlaserTest, FloorUsedBothWaysGetsTwoRows)
{
    elemento(4, "SOL.001", false, 0, "", "1");  // 1 lower floor
    elemento(5, "SOL.001", false, 0, "", "2");  // 2 upper floor, same conditions
    elemento(4, "SOL.001", false, 0, "", "2");  // 3 a third identical use adds nothing
    elemento(4, "SOL.002", false, 0, "", "2");  // 4 only upper
    raccogli("SOL.001");
    auto r = righe();
    // Temperatures and zone are equal in all three uses, so the split comes from the floor kind
    // alone: "1" gives a lower row with category 11, "2" an upper row with category 10.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].elemento, 1);
    EXPECT_FALSE(r[0].superiore);
    EXPECT_EQ(r[0].uso, 11);
    EXPECT_EQ(r[1].elemento, 2);
    EXPECT_TRUE(r[1].superiore);
    EXPECT_EQ(r[1].uso, 10);

    raccogli("SOL.002");
    r = righe();
    // The two rows of SOL.001 are still there and SOL.002 adds one.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].elemento, 4);
    EXPECT_TRUE(r[2].superiore);
}

TEST_F(CondizioniGlaserTest, WindowsDifferByTheirSize)
{
    elemento(4, "INF.001", false, 0, "Sud", "", 1.2, 1.5);
    elemento(5, "INF.001", false, 0, "Sud", "", 1.2, 1.5);
    elemento(5, "INF.001", false, 0, "Sud", "", 0.8, 1.5);
    // Has the size of the element before it, but the bounding zone changes the outer temperature
    // from -5 to 10, so it gets its own row.
    elemento(5, "INF.001", true, 7, "Sud", "", 0.8, 1.5);
    raccogli("INF.001");
    const auto r = righe();
    // Of the four windows only the second repeats both the size and the conditions of an earlier
    // one.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].uso, 21);
    EXPECT_EQ(r[2].uso, 21);  // towards an unheated zone
    EXPECT_EQ(r[2].te, 10);
    lavoro.first();
    EXPECT_EQ(lavoro.field("LARGHEZZAINFISSO").asDouble(), 1.2);
    EXPECT_EQ(lavoro.field("ALTEZZAINFISSO").asDouble(), 1.5);
}

TEST_F(CondizioniGlaserTest, StructureUsedNowhereAddsNothing)
{
    raccogli("STR.404");
    EXPECT_TRUE(righe().empty());
    // a code with a quote is a value, not SQL
    raccogli("STR.'1");
    EXPECT_TRUE(righe().empty());
}

} // namespace
