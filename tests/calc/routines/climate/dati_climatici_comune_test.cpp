#include "pratica_clima_fixture.h"

#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/routines/climate/mesi_stagione_riscaldamento.h"

#include "common/physics/tabelle_prova.h"

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

class DatiClimaticiTest : public PraticaClimaTest {
protected:
    void SetUp() override
    {
        PraticaClimaTest::SetUp();
        apriArchivi();
    }

    EsitoDatiClimatici Scegli(const char *comune, const SeguitiDatiClimatici &seguiti = {})
    {
        Scrivi("COMUNE", QString::fromLatin1(comune));
        return CalcolaDatiClimaticiComune(*pratica, QStringLiteral("COMUNE"), seguiti);
    }

    // The whole-month site temperature and the monthly values a station gives at an altitude.
    void VerificaMesi(const StazioneProva &s, int altitudine)
    {
        for (size_t m = 0; m < 12; ++m) {
            const QString mese = QLatin1String(kMesi[m]);
            const double t = s.temperature[m] - (altitudine - s.altitudine) * s.gradiente;
            const double ur = s.pressioni[m] / Psat(s.temperature[m]) * 100.0;
            EXPECT_NEAR(D(QStringLiteral("TEMPERATUREMESIINTERI_") + mese), t, 0.005) << kMesi[m];
            EXPECT_NEAR(D(QStringLiteral("GLASER_UMIDITAEXT_") + mese), ur, 0.005) << kMesi[m];
            EXPECT_NEAR(D(QStringLiteral("PRESSIONE") + mese), std::floor(Psat(t) * ur / 100.0 + 0.005), 1.0) << kMesi[m];
            // the horizontal plane takes the whole of the station's horizontal irradiation
            EXPECT_NEAR(D(QStringLiteral("IRRADIAMENTOORIZ") + mese), s.diretta[m] + s.diffusa[m], 0.011) << kMesi[m];
        }
    }

    // Liu and Jordan's monthly mean daily irradiation on a south-facing vertical wall.
    static double ParetesSud(double latitudine, double declinazione, double diretta, double diffusa, double rho)
    {
        const double phi = latitudine * kPi / 180, d = declinazione * kPi / 180, pb = phi - kPi / 2;
        const double ws = std::acos(-std::tan(phi) * std::tan(d));
        const double wsp = std::min(ws, std::acos(-std::tan(pb) * std::tan(d)));
        const double rb = (std::cos(pb) * std::cos(d) * std::sin(wsp) + wsp * std::sin(pb) * std::sin(d))
            / (std::cos(phi) * std::cos(d) * std::sin(ws) + ws * std::sin(phi) * std::sin(d));
        return diretta * rb + diffusa / 2 + rho * (diretta + diffusa) / 2;
    }
};

TEST_F(DatiClimaticiTest, ChoosingMilanoThenPalermoFillsTheSiteFromTheArchives)
{
    QStringList titoli;
    AgganciaDatiClimatici(*pratica, {}, [&](const EsitoDatiClimatici &e) { titoli << e.titoloPannello; });

    Scrivi("COMUNE", QStringLiteral("MILANO"));
    EXPECT_EQ(Dati().field(QStringLiteral("SIGLA")).asString(), QStringLiteral("MI"));
    EXPECT_EQ(Dati().field(QStringLiteral("REGIONE")).asString(), QStringLiteral("LOMBARDIA"));
    EXPECT_EQ(Dati().field(QStringLiteral("ZONACLIMA")).asString(), QStringLiteral("E"));
    EXPECT_EQ(Dati().field(QStringLiteral("GRADIGIORNO")).asInteger(), 2404);
    EXPECT_EQ(Dati().field(QStringLiteral("ALTITUDINE")).asInteger(), 122);
    EXPECT_EQ(Dati().field(QStringLiteral("LATITUDINEPRIMI")).asInteger(), 27);
    EXPECT_EQ(Dati().field(QStringLiteral("LONGITUDINEGRADI")).asInteger(), 9);
    EXPECT_EQ(Dati().field(QStringLiteral("FASCIASOLARE")).asInteger(), 3);
    EXPECT_DOUBLE_EQ(D("UMIDITARELATIVA"), 50.0);
    EXPECT_DOUBLE_EQ(D("VELOCITAVENTO"), 1.5);
    EXPECT_DOUBLE_EQ(D("TEMPERATURA"), -5.0);
    EXPECT_DOUBLE_EQ(D("TEMPERATURAMAXESTIVA"), 32.0);
    VerificaMesi(kLinate, 122);

    Scrivi("COMUNE", QStringLiteral("PALERMO"));
    EXPECT_EQ(Dati().field(QStringLiteral("SIGLA")).asString(), QStringLiteral("PA"));
    EXPECT_EQ(Dati().field(QStringLiteral("REGIONE")).asString(), QStringLiteral("SICILIA"));
    EXPECT_EQ(Dati().field(QStringLiteral("ZONACLIMA")).asString(), QStringLiteral("B"));
    EXPECT_EQ(Dati().field(QStringLiteral("ALTITUDINE")).asInteger(), 14);
    EXPECT_EQ(Dati().field(QStringLiteral("LATITUDINEGRADI")).asInteger(), 38);
    EXPECT_DOUBLE_EQ(D("VELOCITAVENTO"), 4.0);
    EXPECT_DOUBLE_EQ(D("TEMPERATURA"), 5.0);
    VerificaMesi(kPalermo, 14);

    ASSERT_EQ(titoli.size(), 2);
    EXPECT_EQ(titoli[0], QStringLiteral(" Dati calcolati sulla base dalla stazione climatica di MILANO LINATE (MI)"));
    EXPECT_EQ(titoli[1], QStringLiteral(" Dati calcolati sulla base dalla stazione climatica di PALERMO (PA)"));
    EXPECT_EQ(pratica->DBISAMTableDATISTAZIONI.field(QStringLiteral("STAZIONE")).asString(), QStringLiteral("PALERMO"));
}

TEST_F(DatiClimaticiTest, WindAndTemperaturesMayComeFromTwoStations)
{
    const EsitoDatiClimatici e = Scegli("CEFALU");
    EXPECT_DOUBLE_EQ(D("VELOCITAVENTO"), kLinate.velocita);  // the nearest station of wind zone 1
    VerificaMesi(kPalermo, 31);                            // the nearest station of all
    EXPECT_EQ(e.titoloPannello, QStringLiteral(" Dati calcolati sulla base dalla stazione climatica di PALERMO (PA)"));
    EXPECT_FALSE(pratica->DBISAMTableDATISTAZIONI.filtered());
}

TEST_F(DatiClimaticiTest, AltitudeAboveTheProvinceLowersTheDesignTemperatures)
{
    Scegli("COLLINA");
    // 300 m above the province's 122 m at 0.006 K/m
    EXPECT_NEAR(D("TEMPERATURA"), -5.0 - 1.8, 1e-9);
    EXPECT_NEAR(D("TEMPERATURAMAXESTIVA"), 32.0 - 1.8, 1e-9);
    VerificaMesi(kLinate, 422);
}

TEST_F(DatiClimaticiTest, SummerDesignTemperatureIsNeverNegative)
{
    db::Table province(archivio, QStringLiteral("DATIPROVINCE"));
    province.open();
    ASSERT_TRUE(province.locate(QStringLiteral("SIGLA"), QStringLiteral("MI")));
    for (double massima : {1.0, 0.0}) {
        province.edit();
        province.field(QStringLiteral("TEMPERATURAMAXESTIVA")).setDouble(massima);
        province.post();
        pratica->DBISAMTableDATIPROVINCE.refresh();
        Scegli("COLLINA");
        EXPECT_DOUBLE_EQ(D("TEMPERATURAMAXESTIVA"), 0.0) << massima;
    }
}

// The design temperatures of a province hold at its altitude: a province row without it (as the
// certifier may leave it in the archive) gives the site none, and says so; the project's stay.
TEST_F(DatiClimaticiTest, AProvinceWithoutItsAltitudeGivesNoDesignTemperature)
{
    db::Table province(archivio, QStringLiteral("DATIPROVINCE"));
    province.open();
    ASSERT_TRUE(province.locate(QStringLiteral("SIGLA"), QStringLiteral("MI")));
    province.edit();
    province.field(QStringLiteral("ALTITUDINE")).clear();
    province.post();
    pratica->DBISAMTableDATIPROVINCE.refresh();
    Scrivi("TEMPERATURA", -7.0);
    Scrivi("TEMPERATURAMAXESTIVA", 30.0);
    const EsitoDatiClimatici e = Scegli("COLLINA");
    EXPECT_TRUE(e.aggiornati);
    EXPECT_DOUBLE_EQ(D("TEMPERATURA"), -7.0);
    EXPECT_DOUBLE_EQ(D("TEMPERATURAMAXESTIVA"), 30.0);
    ASSERT_EQ(e.note.size(), 1) << e.note.join(u'|').toStdString();
    EXPECT_TRUE(e.note[0].contains(QStringLiteral("\"MI\" non indica"))) << e.note[0].toStdString();
    VerificaMesi(kLinate, 422);  // the station's months are still brought to the site
}

// A municipality whose row gives no wind zone (the shipped archive's) lies, for the wind, in its
// nearest station's zone: that station's speed, never one scaled as for another zone.
TEST_F(DatiClimaticiTest, AMunicipalityWithoutWindZoneTakesItsStationsWind)
{
    db::Table comuni(archivio, QStringLiteral("DATICOMUNI"));
    comuni.open();
    ASSERT_TRUE(comuni.locate(QStringLiteral("COMUNE"), QStringLiteral("CEFALU")));
    comuni.edit();
    comuni.field(QStringLiteral("ZONAVENTO")).clear();
    comuni.post();
    pratica->DBISAMTableDATICOMUNI.refresh();
    Scegli("CEFALU");
    EXPECT_DOUBLE_EQ(D("VELOCITAVENTO"), kPalermo.velocita);  // the nearest station of all, zone 3
    VerificaMesi(kPalermo, 31);
}

TEST_F(DatiClimaticiTest, AnAltitudeChangeKeepsTheUsersCoordinates)
{
    Scegli("MILANO");
    Dati().edit();
    Dati().field(QStringLiteral("ALTITUDINE")).setInteger(422);
    Dati().field(QStringLiteral("LATITUDINEPRIMI")).setInteger(30);
    Dati().post();
    CalcolaDatiClimaticiComune(*pratica, QStringLiteral("ALTITUDINE"));
    EXPECT_EQ(Dati().field(QStringLiteral("ALTITUDINE")).asInteger(), 422);
    EXPECT_EQ(Dati().field(QStringLiteral("LATITUDINEPRIMI")).asInteger(), 30);
    EXPECT_NEAR(D("TEMPERATURA"), -6.8, 1e-9);
    VerificaMesi(kLinate, 422);
}

TEST_F(DatiClimaticiTest, PressuresEnteredByHandStay)
{
    Dati().edit();
    Dati().field(QStringLiteral("PRESSIONEIMPUTATA")).setBool(true);
    Dati().field(QStringLiteral("PRESSIONEGEN")).setDouble(999);
    Dati().post();
    Scegli("MILANO");
    EXPECT_DOUBLE_EQ(D("PRESSIONEGEN"), 999);
    EXPECT_NEAR(D("GLASER_UMIDITAEXT_GEN"), 550 / Psat(1.7) * 100.0, 0.005);
    EXPECT_NEAR(D("GLASER_TEMPEXT_GEN"), 1.7 - 19 * 0.006, 0.005);
}

TEST_F(DatiClimaticiTest, ZoneEHalfMonthsInterpolateTheTwoPartialMonths)
{
    Scrivi("T_MEZZIMESI_CALCOLATE", true);
    const EsitoDatiClimatici e = Scegli("MILANO");
    const auto intero = [&](const char *m) { return D(QStringLiteral("TEMPERATUREMESIINTERI_") + QLatin1String(m)); };
    EXPECT_NEAR(D("GLASER_TEMPEXT_OTT"), intero("OTT") + (intero("NOV") - intero("OTT")) * 8.0 / 30.0, 0.006);
    EXPECT_NEAR(D("GLASER_TEMPEXT_APR"), intero("MAR") + (intero("APR") - intero("MAR")) * 23.0 / 30.0, 0.006);
    EXPECT_DOUBLE_EQ(D("TEMPERATUREMESIINTERI_OTT"), intero("OTT"));
    EXPECT_DOUBLE_EQ(D("GLASER_TEMPEXT_MM1"), intero("OTT"));
    EXPECT_DOUBLE_EQ(D("GLASER_TEMPEXT_MM2"), intero("APR"));
    for (const char *m : {"NOV", "DIC", "GEN", "FEB", "MAR"})
        EXPECT_DOUBLE_EQ(D(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(m)), intero(m)) << m;
    EXPECT_EQ(e.didascalieMezziMesi, (std::array<QString, 5>{"MAR", "APR*", "OTT*", "NOV", "DIC"}));
    EXPECT_TRUE(e.notaMezziMesi);
}

TEST_F(DatiClimaticiTest, ZoneBHalfMonthsChangeNoMonth)
{
    Scrivi("T_MEZZIMESI_CALCOLATE", true);
    const EsitoDatiClimatici e = Scegli("PALERMO");
    for (const char *m : kMesi)
        EXPECT_DOUBLE_EQ(D(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(m)),
                         D(QStringLiteral("TEMPERATUREMESIINTERI_") + QLatin1String(m))) << m;
    EXPECT_DOUBLE_EQ(D("GLASER_TEMPEXT_MM1"), D("GLASER_TEMPEXT_DIC"));
    EXPECT_DOUBLE_EQ(D("GLASER_TEMPEXT_MM2"), D("GLASER_TEMPEXT_MAR"));
    EXPECT_EQ(e.didascalieMezziMesi, (std::array<QString, 5>{"MAR", "APR", "OTT", "NOV", "DIC"}));
    EXPECT_FALSE(e.notaMezziMesi);
}

TEST_F(DatiClimaticiTest, IrradiationOfASeasonFromOctoberLandsOnItsCalendarMonths)
{
    Scrivi("RIFLETTANZACIRCOSTANTE", 0.2);
    Scegli("MILANO");
    const double lat = 45 + 27 / 60.0;
    // the first value (October) and the twelfth (September) of the season
    EXPECT_NEAR(D("IRRADIAMENTOSOTT"), ParetesSud(lat, -8.22, 4.6, 3.1, 0.2), 0.006);
    EXPECT_NEAR(D("IRRADIAMENTOSSET"), ParetesSud(lat, 3.34, 7.9, 4.5, 0.2), 0.006);
    EXPECT_NEAR(D("IRRADIAMENTOSGEN"), ParetesSud(lat, -20.9, 1.9, 2.0, 0.2), 0.006);
    // the horizontal irradiation of the season's partial months, October and April
    EXPECT_DOUBLE_EQ(D("IRRADIAMENTOORIZMM1"), D("IRRADIAMENTOORIZOTT"));
    EXPECT_DOUBLE_EQ(D("IRRADIAMENTOORIZMM2"), D("IRRADIAMENTOORIZAPR"));
    // a north wall gets less than a south one in winter, and every orientation something
    EXPECT_LT(D("IRRADIAMENTONGEN"), D("IRRADIAMENTOSGEN"));
    for (const char *o : {"N", "NW", "W", "SW", "S", "SE", "E", "NE"})
        EXPECT_GT(D(QStringLiteral("IRRADIAMENTO") + QLatin1String(o) + QStringLiteral("LUG")), 0.0) << o;
}

// A municipality or province the archives lack: a clear error, DATI as it was, the stations
// unfiltered.
TEST_F(DatiClimaticiTest, MissingMunicipalityOrProvinceIsReportedAndLeavesDatiAsItWas)
{
    struct Caso {
        const char *comune;
        const char *testo;
    };
    const Caso casi[] = {
        {"SENZAPROVINCIA", "La provincia \"XX\" del comune \"SENZAPROVINCIA\" non è presente"},
        {"ATLANTIDE", "Il comune \"ATLANTIDE\" non è presente nell'archivio dei comuni"},
    };
    for (const Caso &c : casi) {
        Scrivi("ALTITUDINE", 77);
        Scrivi("TEMPERATURA", 3.0);
        Scrivi("SIGLA", QStringLiteral("ZZ"));
        const EsitoDatiClimatici e = Scegli(c.comune);
        EXPECT_FALSE(e.aggiornati) << c.comune;
        ASSERT_EQ(e.errori.size(), 1) << c.comune;
        EXPECT_TRUE(e.errori[0].startsWith(QString::fromUtf8(c.testo))) << e.errori[0].toStdString();
        EXPECT_EQ(Dati().field(QStringLiteral("ALTITUDINE")).asInteger(), 77) << c.comune;
        EXPECT_DOUBLE_EQ(D("TEMPERATURA"), 3.0) << c.comune;
        EXPECT_EQ(Dati().field(QStringLiteral("SIGLA")).asString(), QStringLiteral("ZZ")) << c.comune;
        EXPECT_FALSE(pratica->DBISAMTableDATISTAZIONI.filtered()) << c.comune;
        EXPECT_TRUE(pratica->DBISAMTableERRORI.locate(QStringLiteral("DESCRIZIONE"), e.errori[0])) << c.comune;
    }
}

// Without a station for the site the municipality's own data are written all the same; only
// the monthly series and the wind keep their values, and the error says so.
TEST_F(DatiClimaticiTest, WithoutAStationTheMunicipalityIsWrittenAndTheMonthlySeriesWait)
{
    struct Caso {
        const char *comune;
        bool stazioni;
        const char *testo;
        const char *sigla, *zona;
        qint64 gradiGiorno, altitudine;
    };
    const Caso casi[] = {
        {"VENTOSO", true, "Nessuna stazione climatica nella zona di vento 2 del comune \"VENTOSO\"", "MI", "E", 2404, 122},
        {"MILANO", false, "L'archivio delle stazioni climatiche è vuoto", "MI", "E", 2404, 122},
        {"PALERMO", false, "L'archivio delle stazioni climatiche è vuoto", "PA", "B", 751, 14},
    };
    for (const Caso &c : casi) {
        creaStazioni(c.stazioni);
        apriArchivi();
        Scrivi("ALTITUDINE", 77);
        Scrivi("TEMPERATURA", 3.0);
        Scrivi("VELOCITAVENTO", 9.0);
        Scrivi("GLASER_TEMPEXT_GEN", 6.5);
        Scrivi("IRRADIAMENTOSGEN", 7.25);
        Scrivi("SIGLA", QStringLiteral("ZZ"));
        Scrivi("ZONACLIMA", QStringLiteral("D"));
        const EsitoDatiClimatici e = Scegli(c.comune);
        EXPECT_TRUE(e.aggiornati) << c.comune;
        ASSERT_EQ(e.errori.size(), 1) << c.comune;
        EXPECT_TRUE(e.errori[0].startsWith(QString::fromUtf8(c.testo))) << e.errori[0].toStdString();
        EXPECT_TRUE(e.errori[0].endsWith(QStringLiteral("dati climatici mensili non calcolati"))) << c.comune;
        EXPECT_TRUE(e.titoloPannello.isEmpty()) << c.comune;
        EXPECT_EQ(Dati().field(QStringLiteral("SIGLA")).asString(), QLatin1String(c.sigla)) << c.comune;
        EXPECT_EQ(Dati().field(QStringLiteral("ZONACLIMA")).asString(), QLatin1String(c.zona)) << c.comune;
        EXPECT_EQ(Dati().field(QStringLiteral("GRADIGIORNO")).asInteger(), c.gradiGiorno) << c.comune;
        EXPECT_EQ(Dati().field(QStringLiteral("ALTITUDINE")).asInteger(), c.altitudine) << c.comune;
        EXPECT_DOUBLE_EQ(D("TEMPERATURA"), 3.0) << c.comune;
        EXPECT_DOUBLE_EQ(D("VELOCITAVENTO"), 9.0) << c.comune;
        EXPECT_DOUBLE_EQ(D("GLASER_TEMPEXT_GEN"), 6.5) << c.comune;
        EXPECT_DOUBLE_EQ(D("IRRADIAMENTOSGEN"), 7.25) << c.comune;
        EXPECT_FALSE(pratica->DBISAMTableDATISTAZIONI.filtered()) << c.comune;
        EXPECT_TRUE(pratica->DBISAMTableERRORI.locate(QStringLiteral("DESCRIZIONE"), e.errori[0])) << c.comune;
    }

    // A project with a monthly climate of its own (temperatures and horizontal irradiation, as
    // the climate page takes them) calculates on it: a note, not an error.
    Scrivi("IRRADIAMENTOORIZGEN", 6.1);
    const EsitoDatiClimatici e = Scegli("MILANO");
    EXPECT_TRUE(e.errori.isEmpty());
    ASSERT_EQ(e.note.size(), 1);
    EXPECT_TRUE(e.note[0].endsWith(QStringLiteral("il calcolo usa i dati climatici mensili del progetto")));
    ASSERT_TRUE(pratica->DBISAMTableERRORI.locate(QStringLiteral("DESCRIZIONE"), e.note[0]));
    EXPECT_EQ(pratica->DBISAMTableERRORI.field(QStringLiteral("CODICERRORE")).asString(), QStringLiteral("00"));
    EXPECT_DOUBLE_EQ(D("IRRADIAMENTOORIZGEN"), 6.1);
}

TEST_F(DatiClimaticiTest, NoMunicipalityChosenIsNoError)
{
    const EsitoDatiClimatici e = CalcolaDatiClimaticiComune(*pratica, QStringLiteral("SIGLA"));
    EXPECT_FALSE(e.aggiornati);
    EXPECT_TRUE(e.errori.isEmpty());
}

TEST_F(DatiClimaticiTest, FollowingHandlersWaitAndRunAfterTheSiteIsWritten)
{
    int risparmioDuranteLaScrittura = 0;
    Dati().setOnChange(QStringLiteral("FASCIASOLARE"), [&](db::Field) { ++risparmioDuranteLaScrittura; });
    QStringList chiamate;
    SeguitiDatiClimatici seguiti;
    seguiti.AggiornaRisparmioSolareDetrazioni = [&](const QString &c) { chiamate << "risparmio " + c; };
    seguiti.AggiornaNormativaApplicazione = [&](const QString &c) { chiamate << "normativa " + c; };
    seguiti.CambiaMetodoConversioneElettrica = [&](const QString &c) { chiamate << "conversione " + c; };

    Scegli("MILANO", seguiti);
    EXPECT_EQ(risparmioDuranteLaScrittura, 0);
    EXPECT_TRUE(Dati().hasOnChange(QStringLiteral("FASCIASOLARE")));
    EXPECT_EQ(chiamate, (QStringList{"risparmio COMUNE", "normativa DATAAPPLICAZIONE",
                                     "conversione METODOCONVERSIONEELETTRICA"}));

    // a municipality that is not there still recomputes the electricity factors
    chiamate.clear();
    Scegli("ATLANTIDE", seguiti);
    EXPECT_EQ(chiamate, QStringList{"conversione METODOCONVERSIONEELETTRICA"});
}

TEST(MesiStagioneRiscaldamento, SeasonFromItsFirstMonthWithZerosAfterIt)
{
    NomiMesi mesi;
    GiorniMensili riscaldati{}, giorni{};
    EXPECT_EQ(ImpostaMesiStagioneRiscaldamento(QStringLiteral("A"), mesi, riscaldati, giorni), 4);
    EXPECT_EQ(mesi[0], QStringLiteral("DIC"));
    EXPECT_EQ(mesi[1], QStringLiteral("GEN"));
    EXPECT_EQ(mesi[11], QStringLiteral("NOV"));
    EXPECT_EQ(riscaldati, (GiorniMensili{31, 31, 28, 15, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(giorni, (GiorniMensili{31, 31, 28, 31, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ImpostaMesiStagioneRiscaldamento(QStringLiteral("D"), mesi, riscaldati, giorni), 6);
    EXPECT_EQ(giorni, (GiorniMensili{30, 31, 31, 28, 31, 30, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ImpostaMesiStagioneRiscaldamento(QStringLiteral("F"), mesi, riscaldati, giorni), 7);
    EXPECT_EQ(mesi[0], QStringLiteral("OTT"));
    EXPECT_EQ(riscaldati, (GiorniMensili{27, 30, 31, 31, 28, 31, 22, 0, 0, 0, 0, 0}));
}

TEST(TemperaturaMezzoMese, WholeMonthsAndNonPositiveResultsKeepTheValue)
{
    // a month fully heated never reads DATI
    db::Table nessuna;
    EXPECT_DOUBLE_EQ(CalcolaTemperaturaMezzoMese(31, 31, 4.5, 2, {}, nessuna), 4.5);
}

class MezzoMeseTabella : public TabelleProva {};

TEST_F(MezzoMeseTabella, InterpolationByClimateZone)
{
    crea(QStringLiteral("DATI"), {"ZONACLIMA:S:1", "GLASER_TEMPEXT_FEB", "GLASER_TEMPEXT_MAR", "GLASER_TEMPEXT_APR",
                                  "GLASER_TEMPEXT_OTT", "GLASER_TEMPEXT_NOV", "GLASER_TEMPEXT_DIC"});
    riga(QStringLiteral("DATI"), {{"GLASER_TEMPEXT_FEB", 6.0}, {"GLASER_TEMPEXT_MAR", 9.0}, {"GLASER_TEMPEXT_APR", 13.0},
                                  {"GLASER_TEMPEXT_OTT", 14.0}, {"GLASER_TEMPEXT_NOV", 8.0}, {"GLASER_TEMPEXT_DIC", 4.0}});
    db::Table dati(db, QStringLiteral("DATI"));
    dati.open();
    struct Caso {
        const char *zona;
        int giorni, riscaldati, indice;
        double valore, atteso;
    };
    const Caso casi[] = {
        {"A", 31, 15, 4, 9.0, 6.0 + 3.0 * 20 / 27},  {"C", 30, 16, 1, 8.0, 8.0 - 4.0 * 8 / 29},
        {"D", 30, 15, 6, 13.0, 9.0 + 4.0 * 23 / 30}, {"E", 31, 17, 1, 14.0, 14.0 - 6.0 * 8 / 30},
        {"E", 30, 15, 7, 13.0, 9.0 + 4.0 * 23 / 30}, {"F", 31, 27, 1, 14.0, 14.0 - 6.0 * 3 / 30},
        {"F", 30, 22, 7, 13.0, 9.0 + 4.0 * 27 / 30}, {"B", 31, 15, 4, 9.5, 9.5}, {"G", 31, 15, 1, 7.5, 7.5},
    };
    for (const Caso &c : casi) {
        dati.edit();
        dati.field(QStringLiteral("ZONACLIMA")).setString(QLatin1String(c.zona));
        dati.post();
        EXPECT_NEAR(CalcolaTemperaturaMezzoMese(c.giorni, c.riscaldati, c.valore, c.indice, {}, dati), c.atteso, 1e-12)
            << c.zona << c.indice;
    }
    // an interpolation that is not above 0 keeps the month's own value
    dati.edit();
    dati.field(QStringLiteral("ZONACLIMA")).setString(QStringLiteral("E"));
    dati.field(QStringLiteral("GLASER_TEMPEXT_OTT")).setDouble(-2.0);
    dati.field(QStringLiteral("GLASER_TEMPEXT_NOV")).setDouble(-5.0);
    dati.post();
    EXPECT_DOUBLE_EQ(CalcolaTemperaturaMezzoMese(31, 17, -2.0, 1, {}, dati), -2.0);
}

} // namespace
