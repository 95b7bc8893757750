/*
 * Checks the orientation helpers and the Appendix D shading factor on plain numbers, with no
 * database. The factor is tested in the order it is built: a name gives a column group, a latitude
 * gives two columns, an angle gives two rows, and the factor is interpolated between the four
 * cells. Cells are read through a callback, so the tests supply a formula as the table, count the
 * reads, or leave a row out.
 */
#include "common/physics/appendice_d.h"
#include "common/physics/orientamento.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(Orientamento, AzimuthOfEveryName)
{
    const std::pair<const char *, int> casi[] = {
        {"S", 0}, {"Sud", 0}, {"SE", -45}, {"Sud Est", -45}, {"E", -90}, {"Est", -90},
        {"NE", -135}, {"Nord Est", -135}, {"N", 180}, {"Nord", 180}, {"NW", 135}, {"Nord Ovest", 135},
        {"W", 90}, {"Ovest", 90}, {"SW", 45}, {"Sud Ovest", 45},
        // exact comparison: any other text is south
        {"sud est", 0}, {"NORD", 0}, {"ORIZ", 0}, {"Parete Interna", 0}, {"", 0}, {" N", 0}, {"O", 0}};
    for (const auto &[nome, gradi] : casi)
        EXPECT_EQ(AngoloOrientamento(nome), gradi) << nome;
}

TEST(Orientamento, ArcTangentInDegrees)
{
    // The first argument is the side opposite the angle: (1, √3) gives 30°, not 60°. A zero second
    // argument gives 0 instead of 90°.
    EXPECT_DOUBLE_EQ(ArcoTangenteGradi(10, 10), 45);
    EXPECT_EQ(ArcoTangenteGradi(5, 0), 0);
    EXPECT_NEAR(ArcoTangenteGradi(-1, 1), -45, 1e-12);
    EXPECT_NEAR(ArcoTangenteGradi(1, std::sqrt(3.0)), 30, 1e-12);
}

TEST(AppendiceD, ColumnGroups)
{
    // These names are upper case, unlike the ones the azimuth accepts. South is the fallback, so a
    // mixed-case "Nord" lands in group S.
    const std::pair<const char *, const char *> casi[] = {
        {"NORD", "N"}, {"EST", "EO"}, {"OVEST", "EO"}, {"SUD EST", "SEO"}, {"SUD OVEST", "SEO"},
        {"NORD EST", "NEO"}, {"NORD OVEST", "NEO"}, {"DIFFUSA", "DIFFUSA"}, {"SUD", "S"},
        {"PARETE INTERNA", "S"}, {"Nord", "S"}};
    for (const auto &[orientamento, gruppo] : casi)
        EXPECT_EQ(GruppoColonneAppendiceD(orientamento), gruppo) << orientamento;
}

TEST(AppendiceD, LatitudeColumns)
{
    struct Caso {
        int gradi, primi;
        double lat;
        int inf, sup;
    };
    // Columns exist at even latitudes from 36 to 46. 41°30' becomes 41.5 between 40 and 42; 35°50'
    // and 47°10' are clamped to the end columns; a latitude on a column, such as 38, gives that
    // column twice.
    const Caso casi[] = {{41, 30, 41.5, 40, 42}, {35, 50, 36, 36, 36}, {46, 30, 46, 46, 46},
                         {47, 10, 46, 46, 46}, {38, 0, 38, 38, 38}, {45, 59, 45 + 59 / 60.0, 44, 46},
                         {30, 0, 36, 36, 36}};
    for (const Caso &c : casi) {
        const ColonneLatitudine l = ColonneLatitudineAppendiceD(c.gradi, c.primi);
        EXPECT_DOUBLE_EQ(l.latitudine, c.lat) << c.gradi << "°" << c.primi;
        EXPECT_EQ(l.inferiore, c.inf) << c.gradi << "°" << c.primi;
        EXPECT_EQ(l.superiore, c.sup) << c.gradi << "°" << c.primi;
    }
}

TEST(AppendiceD, AngleRows)
{
    struct Caso {
        double angolo;
        // Chooses the row set: true for rows 0, 10, 20, 30, 40, false for rows 0, 30, 45, 60.
        bool ostruzione;
        double usato;
        int inf, sup;
    };
    // The angle is clamped to the last row of its set, so 45 becomes 40 with the first set and 70
    // becomes 60 with the second. Negative angles become 0.
    const Caso casi[] = {{20.5, true, 20.5, 20, 20}, {25, true, 25, 20, 30}, {45, true, 40, 40, 40},
                         {40, true, 40, 40, 40},     {-5, true, 0, 0, 0},    {3, true, 3, 0, 10},
                         {70, false, 60, 60, 60},    {30, false, 30, 30, 30}, {40, false, 40, 30, 45},
                         {50, false, 50, 45, 60},    {10, false, 10, 0, 30},  {-1, false, 0, 0, 0}};
    for (const Caso &c : casi) {
        const RigheAngolo r = RigheAngoloAppendiceD(c.angolo, c.ostruzione);
        EXPECT_DOUBLE_EQ(r.angolo, c.usato) << c.angolo << " " << c.ostruzione;
        EXPECT_EQ(r.inferiore, c.inf) << c.angolo << " " << c.ostruzione;
        EXPECT_EQ(r.superiore, c.sup) << c.angolo << " " << c.ostruzione;
    }
}

// A table whose value is 1 - angle/100 - (latitude - 36)/1000, plus 0.5 in DIFFUSA.
std::optional<double> Tabella(int angolo, const QString &colonna)
{
    if (colonna == QLatin1String("DIFFUSA"))
        return 0.5 - angolo / 100.0;
    // The latitude is the last two characters of the column name, so "SEO42" gives 42 and the
    // group does not change the value.
    const int lat = colonna.right(2).toInt();
    return 1.0 - angolo / 100.0 - (lat - 36) / 1000.0;
}

TEST(AppendiceD, FactorInterpolatesOverLatitudeAndAngle)
{
    int letture = 0;
    const LettoreAppendiceD conta = [&](int a, const QString &c) {
        ++letture;
        return Tabella(a, c);
    };
    EXPECT_EQ(FattoreOmbreAppendiceD(conta, "SUD", 41, 30, 0.0, true), 1.0);
    EXPECT_EQ(letture, 0);  // angle 0 reads nothing

    // bilinear: 25° between rows 20 and 30, 41.5° between columns 40 and 42
    EXPECT_NEAR(FattoreOmbreAppendiceD(Tabella, "SUD", 41, 30, 25, true), 1 - 0.25 - 0.0055, 1e-12);
    // 20.5° reads row 20 alone
    EXPECT_NEAR(FattoreOmbreAppendiceD(Tabella, "NORD", 38, 0, 20.5, true), 1 - 0.20 - 0.002, 1e-12);
    // overhangs: 40° between rows 30 and 45; 70° is row 60
    EXPECT_NEAR(FattoreOmbreAppendiceD(Tabella, "EST", 46, 0, 40, false), 1 - 0.40 - 0.010, 1e-12);
    EXPECT_NEAR(FattoreOmbreAppendiceD(Tabella, "EST", 47, 10, 70, false), 1 - 0.60 - 0.010, 1e-12);
    // the diffuse column has no latitude
    EXPECT_NEAR(FattoreOmbreAppendiceD(Tabella, "DIFFUSA", 41, 30, 15, true), 0.5 - 0.15, 1e-12);
    // a negative angle is read at 0
    EXPECT_NEAR(FattoreOmbreAppendiceD(Tabella, "SUD", 36, 0, -3, true), 1.0, 1e-12);
}

TEST(AppendiceD, ColumnNamesRead)
{
    // Counts reads by column and row. Comparing the whole map shows that the four corner cells are
    // read once each and nothing else is: 43° lies between 42 and 44, 35° between 30 and 40.
    std::map<QString, int> colonne;
    const LettoreAppendiceD registra = [&](int a, const QString &c) {
        ++colonne[c + "@" + QString::number(a)];
        return Tabella(a, c);
    };
    FattoreOmbreAppendiceD(registra, "SUD OVEST", 43, 0, 35, true);
    const std::map<QString, int> attese = {{"SEO42@30", 1}, {"SEO44@30", 1}, {"SEO42@40", 1}, {"SEO44@40", 1}};
    EXPECT_EQ(colonne, attese);
}

TEST(AppendiceD, MissingRowGivesNoReduction)
{
    const LettoreAppendiceD lacunosa = [](int a, const QString &c) -> std::optional<double> {
        if (a == 30)
            return std::nullopt;
        return Tabella(a, c);
    };
    bool mancante = false;
    // 15° needs rows 10 and 20 only, so the gap at 30 does not matter and the flag stays false.
    // 25° needs row 30, and the whole factor falls back to 1.
    EXPECT_NEAR(FattoreOmbreAppendiceD(lacunosa, "SUD", 40, 0, 15, true, &mancante), 1 - 0.15 - 0.004, 1e-12);
    EXPECT_FALSE(mancante);
    EXPECT_EQ(FattoreOmbreAppendiceD(lacunosa, "SUD", 40, 0, 25, true, &mancante), 1.0);
    EXPECT_TRUE(mancante);  // the caller lists it
}

} // namespace
