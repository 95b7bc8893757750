// The monthly climate typed without a station, completed as a station's would be: the whole-month
// means, the partial months of each climate zone's season with "Media ricalcolata ..." ticked (the
// interpolations written out by hand below), the season's ends, the pressures from the humidities
// (or the other way round) and the horizontal irradiation of the season's ends; and what stays
// missing, by the page's names.

#include "calc/routines/climate/clima_digitato.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/dati.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Whole-month means typed, January first (the sample's, Florence).
constexpr std::array<double, 12> kTipiche{6.1, 7.7, 10.8, 13.9, 18.0, 22.0, 24.8, 24.5, 21.0, 15.9, 10.7, 7.3};
enum { GEN, FEB, MAR, APR, MAG, GIU, LUG, AGO, SET, OTT, NOV, DIC };

class ClimaDigitato : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db::Database::openFolder(dir.path(), db::Database::Mode::Create);
        schema::CreaTabellaDATI(dir.path(), false);
        dati = std::make_unique<db::Table>(db::Database::openFolder(dir.path()), QStringLiteral("DATI"));
        dati->open();
        dati->first();
    }
    static QString Mese(int m) { return QLatin1String(MesiAbbreviati[size_t(m)]); }
    void Imposta(const QString &campo, const QVariant &v)
    {
        dati->edit();
        dati->field(campo).setValue(v);
        dati->post();
    }
    void Temperature(const QString &zona, bool mezziMesi)
    {
        dati->edit();
        dati->field(QStringLiteral("ZONACLIMA")).setString(zona);
        dati->field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).setBool(mezziMesi);
        for (int m = 0; m < 12; ++m) {
            dati->field(QStringLiteral("GLASER_TEMPEXT_") + Mese(m)).setDouble(kTipiche[size_t(m)]);
            dati->field(QStringLiteral("TEMPERATUREMESIINTERI_") + Mese(m)).clear();
        }
        dati->post();
    }
    double T(const QString &campo) { return dati->field(campo).asDouble(); }
    double Calcolo(int m) { return T(QStringLiteral("GLASER_TEMPEXT_") + Mese(m)); }
    double Intero(int m) { return T(QStringLiteral("TEMPERATUREMESIINTERI_") + Mese(m)); }

    QTemporaryDir dir;
    std::unique_ptr<db::Table> dati;
};

// θ(x) on the line between two whole-month means: θ1 + (θ2 − θ1) × (x − 1) / (x2 − 1).
double Retta(double x, double x2, int primo, int secondo)
{
    return kTipiche[size_t(primo)] + (kTipiche[size_t(secondo)] - kTipiche[size_t(primo)]) * (x - 1) / (x2 - 1);
}

TEST_F(ClimaDigitato, EachZoneWorksOutItsPartialMonthsFromTheWholeMonthMeans)
{
    const struct {
        const char *zona;
        std::map<int, double> parziali;  // calendar month, its temperature over the heated days
        int primo, ultimo;               // the season's first and last month
    } casi[] = {
        {"A", {{MAR, Retta(21, 28, FEB, MAR)}}, DIC, MAR},
        {"B", {}, DIC, MAR},
        {"C", {{NOV, Retta(9, 30, NOV, DIC)}}, NOV, MAR},
        {"D", {{APR, Retta(24, 31, MAR, APR)}}, NOV, APR},
        {"E", {{OTT, Retta(9, 31, OTT, NOV)}, {APR, Retta(24, 31, MAR, APR)}}, OTT, APR},
        {"F", {{OTT, Retta(4, 31, OTT, NOV)}, {APR, Retta(28, 31, MAR, APR)}}, OTT, APR},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.zona);
        std::vector<int> attesi;
        for (const auto &[m, t] : c.parziali)
            attesi.push_back(m);
        std::vector<int> parziali = MesiParzialiStagione(QLatin1String(c.zona));
        std::sort(parziali.begin(), parziali.end());
        EXPECT_EQ(parziali, attesi);
        Temperature(QLatin1String(c.zona), true);
        for (int volta = 0; volta < 2; ++volta) {  // a second run finds everything in place
            CompletaTemperatureMensili(*dati);
            for (int m = 0; m < 12; ++m) {
                EXPECT_DOUBLE_EQ(Intero(m), kTipiche[size_t(m)]) << Mese(m).toStdString();
                const auto p = c.parziali.find(m);
                EXPECT_NEAR(Calcolo(m), p == c.parziali.end() ? kTipiche[size_t(m)] : p->second, 0.005)
                    << Mese(m).toStdString();
            }
            EXPECT_DOUBLE_EQ(T(QStringLiteral("GLASER_TEMPEXT_MM1")), kTipiche[size_t(c.primo)]);
            EXPECT_DOUBLE_EQ(T(QStringLiteral("GLASER_TEMPEXT_MM2")), kTipiche[size_t(c.ultimo)]);
        }
        // the box cleared: each month takes back its whole-month mean
        Imposta(QStringLiteral("T_MEZZIMESI_CALCOLATE"), false);
        CompletaTemperatureMensili(*dati);
        for (int m = 0; m < 12; ++m)
            EXPECT_DOUBLE_EQ(Calcolo(m), kTipiche[size_t(m)]) << Mese(m).toStdString();
        EXPECT_DOUBLE_EQ(T(QStringLiteral("GLASER_TEMPEXT_MM1")), kTipiche[size_t(c.primo)]);
    }
}

TEST_F(ClimaDigitato, AWholeMonthMeanTypedAnewMovesItsPartialMonthAndAMonthNeverTypedStaysEmpty)
{
    Temperature(QStringLiteral("E"), true);
    CompletaTemperatureMensili(*dati);
    // April's whole-month mean typed again (as the page's whole-month row does)
    Imposta(QStringLiteral("TEMPERATUREMESIINTERI_APR"), 15.0);
    CompletaTemperatureMensili(*dati);
    EXPECT_NEAR(Calcolo(APR), kTipiche[MAR] + (15.0 - kTipiche[MAR]) * 23 / 30, 0.005);
    EXPECT_DOUBLE_EQ(T(QStringLiteral("GLASER_TEMPEXT_MM2")), 15.0);
    // a month with neither its mean nor its calculation value: nothing is made up for it, and
    // it is named
    dati->edit();
    dati->field(QStringLiteral("GLASER_TEMPEXT_NOV")).clear();
    dati->field(QStringLiteral("TEMPERATUREMESIINTERI_NOV")).clear();
    dati->post();
    CompletaTemperatureMensili(*dati);
    EXPECT_TRUE(dati->field(QStringLiteral("TEMPERATUREMESIINTERI_NOV")).isNull());
    EXPECT_TRUE(dati->field(QStringLiteral("GLASER_TEMPEXT_NOV")).isNull());
    EXPECT_TRUE(ValoriClimaMancanti(*dati, false).righe.contains(QStringLiteral("Temperature: nov")));
}

// p = psat(θ) × φ / 100 with psat by UNI EN ISO 13788 (610.5 Pa × e^(17.269 θ / (237.3 + θ)) above
// 0 °C, 610.5 Pa × e^(21.875 θ / (265.5 + θ)) below), stored as whole pascals.
double Saturazione(double theta)
{
    return theta >= 0 ? 610.5 * std::exp(17.269 * theta / (237.3 + theta)) : 610.5 * std::exp(21.875 * theta / (265.5 + theta));
}

TEST_F(ClimaDigitato, PressuresFollowFromHumiditiesOrHumiditiesFromTypedPressures)
{
    Temperature(QStringLiteral("D"), false);
    Imposta(QStringLiteral("GLASER_TEMPEXT_GEN"), -1.5);
    dati->edit();
    for (int m = 0; m < 12; ++m) {
        dati->field(QStringLiteral("GLASER_UMIDITAEXT_") + Mese(m)).setDouble(70 + m);
        dati->field(QStringLiteral("IRRADIAMENTOORIZ") + Mese(m)).setDouble(5 + m);
    }
    dati->field(QStringLiteral("PRESSIONEFEB")).setDouble(1000);  // typed: kept
    dati->post();
    CompletaClimaDigitato(*dati);
    for (int m = 0; m < 12; ++m) {
        const double theta = m == GEN ? -1.5 : kTipiche[size_t(m)];
        const double atteso = m == FEB ? 1000 : std::floor(Saturazione(theta) * (70 + m) / 100 + 1e-9);
        EXPECT_NEAR(T(QStringLiteral("PRESSIONE") + Mese(m)), atteso, m == FEB ? 0 : 1) << Mese(m).toStdString();
    }
    // the horizontal irradiation of the season's ends, November and April in zone D
    EXPECT_DOUBLE_EQ(T(QStringLiteral("IRRADIAMENTOORIZMM1")), 5 + NOV);
    EXPECT_DOUBLE_EQ(T(QStringLiteral("IRRADIAMENTOORIZMM2")), 5 + APR);

    // pressures typed by the user: a humidity left empty follows from its pressure
    Imposta(QStringLiteral("PRESSIONEIMPUTATA"), true);
    Imposta(QStringLiteral("GLASER_UMIDITAEXT_MAR"), QVariant());
    Imposta(QStringLiteral("PRESSIONEMAR"), 1000.0);
    CompletaClimaDigitato(*dati);
    EXPECT_NEAR(T(QStringLiteral("GLASER_UMIDITAEXT_MAR")), 1000 / Saturazione(kTipiche[MAR]) * 100, 0.01);
    // and a pressure left empty is then missing
    Imposta(QStringLiteral("PRESSIONEMAR"), QVariant());
    CompletaClimaDigitato(*dati);
    const ClimaMancante m = ValoriClimaMancanti(*dati, false);
    EXPECT_TRUE(m.righe.contains(QStringLiteral("Pressione Relativa: mar"))) << m.righe.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(m.righe.join(QLatin1Char('|')).contains(QStringLiteral("Umidità"))) << m.righe.join(QLatin1Char('|')).toStdString();
}

} // namespace
