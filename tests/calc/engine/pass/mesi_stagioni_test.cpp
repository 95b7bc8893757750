/*
 * Checks the month tables of the heating and cooling seasons, and the correction of outdoor
 * temperatures for months that a season covers only in part. Season tables start at the season's
 * first month, while temperatures stay in calendar order from January, so the tests pass between
 * the two with an offset modulo 12. A season comes from the climatic zone letter or from the dates
 * of the diagnosis table. Its days and month lengths then drive the correction, which rewrites the
 * temperatures stored in the project's data, and MediaParziale works out the expected values
 * independently.
 */
#include "calc/engine/pass/mesi_stagioni.h"

#include "calc/engine/results/righe_risultati.h"
#include "calc/routines/base/errore_calcolo.h"
#include "common/numbers.h"
#include "../progetto_motore.h"

namespace {

using MesiStagioni = ProgettoMotore;

TEST_F(MesiStagioni, StagioneLegaleDelleZoneClimatiche)
{
    // Days are in season order and the entries left out are zero, so comparing giorni also
    // requires no days after the season's end. Zone E runs from 15 October (17 days) to 15 April
    // (15 days).
    struct Caso {
        const char *zona;
        const char *primo;
        int mesi;
        GiorniMensili giorni;
    } casi[] = {
        {"A", "DIC", 4, {31, 31, 28, 15}},
        {"B", "DIC", 4, {31, 31, 28, 31}},
        {"C", "NOV", 5, {16, 31, 31, 28, 31}},
        {"D", "NOV", 6, {30, 31, 31, 28, 31, 15}},
        {"E", "OTT", 7, {17, 30, 31, 31, 28, 31, 15}},
        {"F", "OTT", 7, {27, 30, 31, 31, 28, 31, 22}},
        {"X", "OTT", 7, {27, 30, 31, 31, 28, 31, 22}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.zona);
        // The season function receives only the folder path, so these values must be stored before
        // it is called.
        Imposta(dati(), {{"ZONACLIMA", c.zona}, {"GGRISCALDAMENTO", 2404}});
        const MesiRiscaldamentoProgetto p = ImpostaMesiRiscaldamentoProgetto(pratica.cArchivioPath);
        EXPECT_EQ(p.zonaClimatica, QLatin1String(c.zona));
        EXPECT_EQ(p.ggRiscaldamento, 2404);
        EXPECT_EQ(p.riscaldamento.numeroMesi, c.mesi);
        EXPECT_EQ(p.riscaldamento.mesi[0], QLatin1String(c.primo));
        // LeggiNumeroMese counts from 1 and primoMese from 0: OTT is 10 there and 9 here.
        EXPECT_EQ(p.riscaldamento.primoMese, LeggiNumeroMese(QLatin1String(c.primo)) - 1);
        EXPECT_EQ(p.riscaldamento.giorni, c.giorni);
        EXPECT_EQ(ContaMesiRiscaldamentoZonaClimatica(QLatin1String(c.zona)), c.mesi);
        // The names run on over the year end, with the lengths of their months.
        const int primo = p.riscaldamento.primoMese;
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(p.riscaldamento.mesi[k], MesiCalendario()[(primo + k) % 12]);
            EXPECT_EQ(p.riscaldamento.giorniMese[k], GiorniMesiCalendario()[(primo + k) % 12]);
        }
    }
}

TEST_F(MesiStagioni, LetturePerMese)
{
    // mezzo is 1 when the season starts inside the month, 2 when it ends inside it and 0 for a
    // whole month. Zone A gives 0 for DIC, its first month, because all 31 days count.
    struct Caso {
        const char *zona, *mese;
        int mezzo;
    } casi[] = {{"A", "MAR", 2}, {"A", "DIC", 0}, {"B", "MAR", 0}, {"B", "DIC", 0}, {"C", "NOV", 1}, {"C", "MAR", 0},
                {"D", "APR", 2}, {"D", "NOV", 0}, {"E", "OTT", 1}, {"E", "APR", 2}, {"F", "OTT", 1}, {"F", "APR", 2},
                {"E", "GEN", 0}};
    for (const Caso &c : casi)
        EXPECT_EQ(LeggiMezzoMeseStagione(QLatin1String(c.zona), QLatin1String(c.mese)), c.mezzo) << c.zona << c.mese;
    EXPECT_EQ(LeggiNumeroMese("GEN"), 1);
    EXPECT_EQ(LeggiNumeroMese("DIC"), 12);
    EXPECT_EQ(LeggiNumeroMese("gen"), 0);
    NomiMesi inverno = MesiCalendario();
    // Rotating by 9 puts OTT at index 0, hence GEN at 3. An unknown name also gives 0, so that
    // result alone does not prove a match.
    std::rotate(inverno.begin(), inverno.begin() + 9, inverno.end());
    EXPECT_EQ(PosizioneMese("GEN", inverno), 3);
    EXPECT_EQ(PosizioneMese("XYZ", inverno), 0);
    EXPECT_EQ(SommaGiorniStagione({17, 30, 31, 31, 28, 31, 15}), 183);
}

TEST_F(MesiStagioni, StagioniDellaDiagnosiConGiorniDiEsclusione)
{
    db::Table &d = pratica.DBISAMTableDATI_DGN;
    Aggiungi(d, {{"DDINI_RSC", QDateTime(QDate(2023, 10, 15), QTime())}, {"DDFIN_RSC", QDateTime(QDate(2024, 4, 15), QTime())},
                 {"DDINI_RFC", QDateTime(QDate(2024, 6, 20), QTime())}, {"DDFIN_RFC", QDateTime(QDate(2024, 6, 30), QTime())}});
    db::Table esclusioni(database, QStringLiteral("GGESCLUSIONEIMPIANTI_DGN"));
    esclusioni.open();
    Aggiungi(esclusioni, {{"SERVIZIO", "RSC"}, {"OTT", 20}, {"DIC", 7}, {"APR", 3}, {"MAG", 9}});
    Aggiungi(esclusioni, {{"SERVIZIO", "ACS"}, {"OTT", 2}, {"AGO", 14}});
    Aggiungi(esclusioni, {{"SERVIZIO", "RFC"}, {"GIU", 4}});

    // February counts 28 days although the season crosses February 2024: month lengths come from a
    // fixed calendar, not from the year of the dates.
    const MesiStagioniDiagnosi s = ImpostaMesiStagioniDiagnosi(d, esclusioni);
    EXPECT_EQ(s.riscaldamento.numeroMesi, 7);
    EXPECT_EQ(s.riscaldamento.primoMese, 9);
    EXPECT_EQ(s.riscaldamento.mesi[0], "OTT");
    // October 17 days less 20 (never below 0), December 31 − 7, April 15 − 3; May is out of the season.
    EXPECT_EQ(s.riscaldamento.giorni, (GiorniMensili{0, 30, 24, 31, 28, 31, 12, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.esclusioneW[0], 2);   // OTT
    EXPECT_EQ(s.esclusioneW[10], 14); // AGO, in heating order
    EXPECT_EQ(s.raffrescamento.numeroMesi, 1);
    EXPECT_EQ(s.raffrescamento.primoMese, 5);
    EXPECT_EQ(s.raffrescamento.giorni[0], 30 - 4);  // one month: the end day, less the exclusion

    // No dates: the season cannot be found.
    Imposta(d, {{"DDINI_RSC", QVariant()}});
    EXPECT_THROW(ImpostaMesiStagioniDiagnosi(d, esclusioni), ErroreCalcolo);
}

// (A + B) / 2 of the partial-month rule, with the day offsets counted here from mid-month dates.
double MediaParziale(double uA, double r, double t, double vB, bool fine, double tPrec, double tMese, double tSucc)
{
    // Day 1 has the previous month's temperature, day r this month's and day t the next one's. For
    // June below, a = 17 + 4 · 35/30 = 21.67 and b = 21 + 4 · 15/30 = 23, so the mean is 22.33.
    const double a = tPrec + (tMese - tPrec) * (uA - 1) / (r - 1);
    const double b = fine ? tPrec + (tMese - tPrec) * (vB - 1) / (r - 1) : tMese + (tSucc - tMese) * (vB - r) / (t - r);
    return (a + b) / 2;
}

TEST_F(MesiStagioni, MesiParzialiDellaStagioneDiRaffrescamento)
{
    Mensili t{2, 4, 8, 12, 17, 21, 25, 24, 20, 15, 9, 4};
    TemperatureEsterne(t);
    // From 20 June (11 days) to 14 September, in season order from June.
    const GiorniMensili giorni{11, 31, 31, 14, 0, 0, 0, 0, 0, 0, 0, 0};
    // Lengths must follow the same season order as giorni: k = 0 is June, k = 7 January. The 6
    // passed below is June's number counted from 1.
    GiorniMensili lunghezze{};
    for (int k = 0; k < 12; ++k)
        lunghezze[k] = GiorniMesiCalendario()[(5 + k) % 12];
    CorreggiTemperatureMesiParziali(dati(), false, 6, giorni, lunghezze);

    const Mensili c = LeggiTemperatureEsterneDati(dati());
    // June: 15 May → 15 June is 31 days, → 15 July 61; 20 June is day 36, 30 June day 46.
    EXPECT_NEAR(c[5], ArrotondaDecimali(2, MediaParziale(36, 31, 61, 46, false, t[4], t[5], t[6])), 0.006);
    // September ends on the 14th: 15 August → 15 September 31 days; the 14th is day 30, the 1st day 17.
    EXPECT_NEAR(c[8], ArrotondaDecimali(2, MediaParziale(30, 31, 62, 17, true, t[7], t[8], t[9])), 0.006);
    // Whole season months and the neighbours used for interpolation must keep their values.
    for (int m : {0, 4, 6, 7, 9})
        EXPECT_DOUBLE_EQ(c[m], t[m]) << m;
}

TEST_F(MesiStagioni, MeseFinaleDelRiscaldamentoConLaPropriaTemperatura)
{
    Mensili t{2, 4, 8, 12, 17, 21, 25, 24, 20, 15, 9, 4};
    TemperatureEsterne(t);
    // These differ from the 15 and 12 of the monthly list, so the result shows which ones were
    // read. October gives (14 + 11.42) / 2 = 12.71, April (11 + 9.6) / 2 = 10.3.
    Imposta(dati(), {{"GLASER_TEMPEXT_MM1", 14}, {"GLASER_TEMPEXT_MM2", 11}, {"GGRISCALDAMENTO", 2100},
                     {"GGRAFFRESCAMENTO", 80}});
    const TabelleStagione e = StagioneRiscaldamentoZonaClimatica("E");
    CorreggiTemperatureMesiParziali(dati(), true, 10, e.giorni, e.giorniMese);
    const Mensili c = LeggiTemperatureEsterneDati(dati());
    // October starts on the 15th with its half-month 14 °C; April ends on the 15th with 11 °C.
    EXPECT_NEAR(c[9], ArrotondaDecimali(2, MediaParziale(30, 30, 61, 46, false, t[8], 14, t[10])), 0.006);
    EXPECT_NEAR(c[3], ArrotondaDecimali(2, MediaParziale(31, 31, 61, 17, true, t[2], 11, t[4])), 0.006);
    EXPECT_DOUBLE_EQ(c[0], 2);
    // The day counts are left alone.
    EXPECT_EQ(dati().field("GGRISCALDAMENTO").asInteger(), 2100);
    EXPECT_EQ(dati().field("GGRAFFRESCAMENTO").asInteger(), 80);
    // A count of -1 leaves the stored one as it is: heating becomes 183, cooling stays 80.
    ScriviTemperatureEsterneDati(dati(), t, 183, -1);
    EXPECT_EQ(dati().field("GGRISCALDAMENTO").asInteger(), 183);
    EXPECT_EQ(dati().field("GGRAFFRESCAMENTO").asInteger(), 80);
}

} // namespace
