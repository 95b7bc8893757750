#include "common/physics/irradiazione.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <map>

namespace {

const char *const kMesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

// Irradiation fields of a province: orientation index × 100 + month number, horizontal
// 1000 + month number.
double Campo(const QString &nome)
{
    static const QStringList orientamenti = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    QString resto = nome.mid(QStringLiteral("IRRADIAMENTO").size());
    const QString mese = resto.right(3);
    resto.chop(3);
    int m = 0;
    for (int i = 0; i < 12; ++i)
        if (mese == kMesi[i])
            m = i + 1;
    if (resto == QLatin1String("ORIZ"))
        return 1000 + m;
    return (orientamenti.indexOf(resto) + 1) * 100 + m;
}

// Zone E: October (17 of 31) to April (15 of 30), then the rest of the year.
MesiStagioneIrradiazione StagioneE()
{
    const int lunghezze[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int riscaldati[] = {17, 30, 31, 31, 28, 31, 15, 0, 0, 0, 0, 0};
    MesiStagioneIrradiazione m;
    for (int k = 0; k < 12; ++k) {
        const int mese = (9 + k) % 12;
        m[k] = {kMesi[mese], lunghezze[mese], riscaldati[k]};
    }
    return m;
}

TEST(Irradiazione, Orientations)
{
    for (const char *o : {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "ORIZ"})
        EXPECT_TRUE(OrientamentoIrradiazioneValido(o)) << o;
    for (const char *o : {"", "Nord", "s", "O"})
        EXPECT_FALSE(OrientamentoIrradiazioneValido(o)) << o;
}

TEST(Irradiazione, ZoneEPartMonths)
{
    const IrradiazioneStagione r = IrradiazioneProvincia(Campo, StagioneE(), 7, "S", "E");
    const double S = 500;
    // October: NOV + (OTT - NOV) · 47 / 61
    EXPECT_DOUBLE_EQ(r.mensile[0], (S + 11) + ((S + 10) - (S + 11)) * 47 / 61.0);
    // full months and months after the season: their own field
    EXPECT_EQ(r.mensile[1], S + 11);
    EXPECT_EQ(r.mensile[3], S + 1);
    EXPECT_EQ(r.mensile[8], S + 6);  // June
    // April: MAR + (APR - MAR) · (15 + 31) / (30 + 31)
    EXPECT_DOUBLE_EQ(r.mensile[6], (S + 3) + ((S + 4) - (S + 3)) * 46 / 61.0);
    EXPECT_EQ(r.orizzontalePrimo, 1010);
    EXPECT_EQ(r.orizzontaleUltimo, 1004);
}

TEST(Irradiazione, PartMonthsOfOtherZones)
{
    MesiStagioneIrradiazione m;
    // zone A: December to 15 March
    const char *a[] = {"DIC", "GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV"};
    for (int k = 0; k < 12; ++k)
        m[k] = {a[k], 31, k < 3 ? 31 : (k == 3 ? 15 : 0)};
    m[2].giorni = m[2].giorniRiscaldati = 28;
    IrradiazioneStagione r = IrradiazioneProvincia(Campo, m, 4, "E", "A");
    EXPECT_DOUBLE_EQ(r.mensile[3], 302 + (303 - 302) * (15 + 28) / double(31 + 28));
    EXPECT_EQ(r.orizzontalePrimo, 1012);
    EXPECT_EQ(r.orizzontaleUltimo, 1003);
    // a zone letter with no rule gives 0 for a part month, and no horizontal values
    r = IrradiazioneProvincia(Campo, m, 4, "E", "B");
    EXPECT_EQ(r.mensile[3], 0.0);
    r = IrradiazioneProvincia(Campo, m, 4, "E", "X");
    EXPECT_EQ(r.mensile[3], 0.0);
    EXPECT_EQ(r.orizzontalePrimo, 0.0);
    EXPECT_EQ(r.mensile[0], 312);
}

TEST(Irradiazione, NonPositiveWeightedValueGivesZero)
{
    const auto negativo = [](const QString &nome) { return nome.endsWith("NOV") ? -100.0 : 1.0; };
    const IrradiazioneStagione r = IrradiazioneProvincia(negativo, StagioneE(), 7, "S", "E");
    EXPECT_EQ(r.mensile[0], 0.0);
}

TEST(Irradiazione, LatitudeInterpolation)
{
    IrradiazioneStagione p1, p2;
    p1.mensile.fill(10);
    p2.mensile.fill(20);
    p1.orizzontalePrimo = 1;
    p2.orizzontalePrimo = 3;
    // between: linear
    IrradiazioneStagione r = InterpolaIrradiazioneLatitudine(45.5, 45, p1, 46, p2);
    EXPECT_DOUBLE_EQ(r.mensile[5], 15);
    EXPECT_DOUBLE_EQ(r.orizzontalePrimo, 2);
    // the provinces in the other order
    r = InterpolaIrradiazioneLatitudine(45.5, 46, p2, 45, p1);
    EXPECT_DOUBLE_EQ(r.mensile[5], 15);
    // north of both: the northern one; south of both: the southern one
    EXPECT_EQ(InterpolaIrradiazioneLatitudine(47, 45, p1, 46, p2).mensile[0], 20);
    EXPECT_EQ(InterpolaIrradiazioneLatitudine(44, 45, p1, 46, p2).mensile[0], 10);
    EXPECT_EQ(InterpolaIrradiazioneLatitudine(46, 45, p1, 46, p2).mensile[0], 20);
    // equal latitudes: the second province
    EXPECT_EQ(InterpolaIrradiazioneLatitudine(47, 45, p1, 45, p2).mensile[0], 20);
    EXPECT_EQ(InterpolaIrradiazioneLatitudine(44, 45, p1, 45, p2).mensile[0], 20);
}

} // namespace
