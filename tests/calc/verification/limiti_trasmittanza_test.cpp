/*
 * Checks which transmittance limit is chosen for a date, an element kind, a zone and the switches
 * in DATI, then how a calculated value is judged against a limit. The archive rows hold different
 * numbers in their period columns, so the value returned shows which column was read. Settings
 * stay in the DATI row from one call to the next, which makes the order of calls within a test
 * matter. A limit of 0 means that none applies, while a negative one means that the archives have
 * no value.
 */
#include "calc/verification/limiti_trasmittanza.h"
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "project/schema/memoria.h"
#include "verifiche_fixture.h"

#include <cmath>

class LimitiTest : public VerificheTest {
protected:
    void SetUp() override
    {
        // No row is written for floors, TABELLA 6, and several tests rely on that gap to get a
        // missing limit.
        VerificheTest::SetUp();
        // national limits by period, zone E: walls 2, glass 5
        archivio("REQUISITI", {{"TABELLA", 2}, {"ZONA", "E"}, {"U2006", 0.46}, {"U2008", 0.37}, {"U2010", 0.34},
                               {"FISCALE2010", 0.27}});
        archivio("REQUISITI", {{"TABELLA", 5}, {"ZONA", "E"}, {"U2006", 2.8}, {"U2008", 2.2}, {"U2010", 1.7},
                               {"FISCALE2010", 1.5}});
        archivio("REQUISITI", {{"TABELLA", 3}, {"ZONA", "E"}, {"U2006", 0.43}, {"U2008", 0.32}, {"U2010", 0.30},
                               {"FISCALE2010", 0.24}});
        // The table numbers differ between archives: walls are 2 in REQUISITI but 1 here, where 4
        // is windows.
        archivio("REQUISITI2015", {{"TABELLA", 1}, {"ZONA", "E"}, {"U2015", 0.30}, {"U2021", 0.28}});
        archivio("REQUISITI2015", {{"TABELLA", 4}, {"ZONA", "E"}, {"U2015", 1.9}, {"U2021", 1.4}});
        // SCAGLIONE picks the element kind: 1 for walls and 2 for roofs.
        archivio("REQUISITIREGIONALI", {{"REGIONE", "PIEMONTE"}, {"TABELLA", 104}, {"SCAGLIONE", 1}, {"VALORE1", 0.33}});
        archivio("REQUISITIREGIONALI", {{"REGIONE", "PIEMONTE"}, {"TABELLA", 102}, {"SCAGLIONE", 1}, {"VALORE1", 0.50}});
        archivio("REQUISITIREGIONALI", {{"REGIONE", "PIEMONTE"}, {"TABELLA", 104}, {"SCAGLIONE", 2}, {"VALORE1", 0.20}});
        // The two public building switches are separate: EDIFICIOUSOPUBBLICO moves the date of the
        // 2021 limits forward, EDIFICIOPUBBLICO brings the 90 per cent reduction.
        impostaDati({{"ZONACLIMA", "E"}, {"USALIMITIFISCALI", false}, {"LEGGIREGIONALI", false},
                     {"EDIFICIOPUBBLICO", false}, {"EDIFICIOUSOPUBBLICO", false}});
    }
    // The values in altri are written after the date and remain set for later calls, so a test
    // that turns a switch on has to turn it off again.
    double limite(QDate data, int codice, Valori altri = {})
    {
        impostaDati({{"DATAAPPLICAZIONE", data}});
        if (altri.size())
            impostaDati(altri);
        return LeggiTrasmittanzaLimite(dati(), codice);
    }
};

TEST_F(LimitiTest, NationalPeriodsBothSidesOfEverySwitch)
{
    struct Caso {
        QDate data;
        int codice;
        bool fiscali;
        double atteso;
    };
    // Walls change on 1 January and glass on 1 July, so in March 2010 walls already read U2010
    // while glass still reads U2008. The tax-deduction column starts on 1 January 2010 for both,
    // which is why glass gives 1.5 that March. Dates before 2006 fall back on U2006.
    const Caso casi[] = {
        {QDate(2006, 6, 1), LimitePareti, false, 0.46},      {QDate(2007, 12, 31), LimitePareti, false, 0.46},
        {QDate(2008, 1, 1), LimitePareti, false, 0.37},      {QDate(2009, 3, 15), LimitePareti, false, 0.37},
        {QDate(2009, 12, 31), LimitePareti, true, 0.37},     {QDate(2010, 1, 1), LimitePareti, false, 0.34},
        {QDate(2010, 3, 15), LimitePareti, true, 0.27},      {QDate(2008, 6, 30), LimiteVetri, false, 2.8},
        {QDate(2008, 7, 1), LimiteVetri, false, 2.2},        {QDate(2010, 3, 15), LimiteVetri, false, 2.2},
        {QDate(2010, 6, 30), LimiteVetri, false, 2.2},       {QDate(2010, 7, 1), LimiteVetri, false, 1.7},
        {QDate(2010, 3, 15), LimiteVetri, true, 1.5},        {QDate(2009, 12, 31), LimiteVetri, true, 2.2},
        {QDate(2004, 1, 1), LimitePareti, false, 0.46},      {QDate(2010, 3, 15), LimitePavimenti, false, -1},
    };
    // The switch is written for each case, since otherwise the previous one would carry over.
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(limite(c.data, c.codice, {{"USALIMITIFISCALI", c.fiscali}}), c.atteso)
            << qPrintable(c.data.toString()) << " " << c.codice << " " << c.fiscali;
}

TEST_F(LimitiTest, PiemonteCanOnlyMakeTheLimitStricter)
{
    // The lower of the two values wins: 0.33 against 0.37 on 1 October 2009, but 0.37 against 0.50
    // the day before. The region stays set for the whole test.
    impostaDati({{"LEGGIREGIONALI", true}, {"REGIONE", "PIEMONTE"}});
    // regime 59 after 30/09/2009: table 104, row 1 (walls) 0.33 against 0.37
    EXPECT_DOUBLE_EQ(limite(QDate(2009, 10, 1), LimitePareti), 0.33);
    // up to 30/09/2009 table 102 (0.50) is looser than the national 0.37
    EXPECT_DOUBLE_EQ(limite(QDate(2009, 9, 30), LimitePareti), 0.37);
    // floors read row 2: 0.20 against 0.30
    EXPECT_DOUBLE_EQ(limite(QDate(2010, 3, 15), LimiteCoperture), 0.20);
    // with the tax-deduction limits the regional value is ignored
    EXPECT_DOUBLE_EQ(limite(QDate(2010, 3, 15), LimitePareti, {{"USALIMITIFISCALI", true}}), 0.27);
    // regime 192 never reads the regional table
    EXPECT_DOUBLE_EQ(limite(QDate(2006, 6, 1), LimitePareti, {{"USALIMITIFISCALI", false}}), 0.46);
    // a national value stricter than the regional one stays
    archivio("REQUISITI", {{"TABELLA", 4}, {"ZONA", "F"}, {"U2006", 0.9}, {"U2008", 0.30}, {"U2010", 0.30}});
    // Windows read SCAGLIONE 3. The national 0.30 is below 0.33 and is kept; the deduction switch
    // was turned off in the call before, or the regional row would not be considered.
    archivio("REQUISITIREGIONALI", {{"REGIONE", "PIEMONTE"}, {"TABELLA", 104}, {"SCAGLIONE", 3}, {"VALORE1", 0.33}});
    EXPECT_DOUBLE_EQ(limite(QDate(2009, 10, 1), LimiteInfissi, {{"ZONACLIMA", "F"}}), 0.30);
}

TEST_F(LimitiTest, Regime2015RenovationLimitsSwitchIn2019ForPublicAnd2021ForOthers)
{
    struct Caso {
        QDate data;
        bool pubblico;
        double atteso;
    };
    // 1 January 2019 appears with both values of the switch: a public building already gets 0.28,
    // another one keeps 0.30 until the end of 2020.
    const Caso casi[] = {
        {QDate(2015, 10, 1), false, 0.30}, {QDate(2018, 12, 31), true, 0.30}, {QDate(2019, 1, 1), true, 0.28},
        {QDate(2019, 1, 1), false, 0.30},  {QDate(2020, 12, 31), false, 0.30}, {QDate(2021, 1, 1), false, 0.28},
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(limite(c.data, LimitePareti, {{"EDIFICIOUSOPUBBLICO", c.pubblico}}), c.atteso)
            << qPrintable(c.data.toString()) << " " << c.pubblico;
    // glass has no 2015 limit; with the tax-deduction limits it reads FISCALE2010
    EXPECT_DOUBLE_EQ(limite(QDate(2016, 1, 1), LimiteVetri), 0.0);
    // The deduction limits come from REQUISITI even in the 2015 regime, so glass finds its 1.5
    // there, while floors have no row and give -1.
    EXPECT_DOUBLE_EQ(limite(QDate(2016, 1, 1), LimiteVetri, {{"USALIMITIFISCALI", true}}), 1.5);
    EXPECT_DOUBLE_EQ(limite(QDate(2016, 1, 1), LimitePavimenti, {{"USALIMITIFISCALI", true}}), -1.0);
    // a zone without a renovation row: a limit the archives lack, with what to fill and where
    EXPECT_DOUBLE_EQ(limite(QDate(2016, 1, 1), LimitePareti, {{"USALIMITIFISCALI", false}, {"ZONACLIMA", "B"}}), -1.0);
    // The pointer is optional. When given, it receives the table, the zone and the menu path where
    // the value belongs; the full text is compared, so a change of wording has to be made here
    // too.
    QString mancante;
    EXPECT_DOUBLE_EQ(LeggiTrasmittanzaLimite(dati(), LimitePareti, &mancante), -1.0);
    EXPECT_EQ(mancante, QStringLiteral("REQUISITI2015, TABELLA 1 zona B negli archivi ARCHIVI2015 (Strumenti > "
                                       "Tabelle di sistema > Trasmittanza massima per riqualificazione energetica li "
                                       "mostra in sola lettura)"));
    // Zone E has rows for other elements, so what is missing here is the floor table alone, and
    // the message points to the older archive.
    impostaDati({{"ZONACLIMA", "E"}, {"DATAAPPLICAZIONE", QDate(2009, 3, 15)}});
    EXPECT_DOUBLE_EQ(LeggiTrasmittanzaLimite(dati(), LimitePavimenti, &mancante), -1.0);
    EXPECT_EQ(mancante, QStringLiteral("REQUISITI, TABELLA 6 zona E in Strumenti > Tabelle di sistema > Requisiti "
                                       "energetici degli edifici (Allegato C, D.Lgs. 311/06) > 3.2. Trasmittanza "
                                       "termica delle strutture opache di pavimento"));
}

TEST_F(LimitiTest, PublicBuildingsTakeNinetyPerCentOnlyBeforeOctober2015)
{
    // The last day of the older regime still reads U2010: walls 0.34 * 0.9 = 0.306, glass 1.53,
    // roofs 0.27.
    impostaDati({{"EDIFICIOPUBBLICO", true}, {"DATAAPPLICAZIONE", QDate(2015, 9, 30)}});
    LimitiTrasmittanza l = LeggiLimitiTrasmittanza(dati());
    EXPECT_DOUBLE_EQ(l.pareti, 0.34 * 0.9);
    EXPECT_DOUBLE_EQ(l.vetri, 1.7 * 0.9);
    EXPECT_DOUBLE_EQ(l.coperture, 0.30 * 0.9);
    EXPECT_LT(l.pavimenti, 0.0);  // no value stays a limit that every element exceeds
    // The building is still public and only the date moves: the wall limit is the full 0.30, not
    // 0.27.
    impostaDati({{"DATAAPPLICAZIONE", QDate(2015, 10, 1)}});
    l = LeggiLimitiTrasmittanza(dati());
    EXPECT_DOUBLE_EQ(l.pareti, 0.30);
    EXPECT_DOUBLE_EQ(l.infissi, 1.9);
    impostaDati({{"EDIFICIOPUBBLICO", false}, {"DATAAPPLICAZIONE", QDate(2015, 9, 30)}});
    EXPECT_DOUBLE_EQ(LeggiLimitiTrasmittanza(dati()).pareti, 0.34);
}

TEST_F(LimitiTest, PassRuleOnStoredValues)
{
    EXPECT_DOUBLE_EQ(LimiteDelModo(0.34, 1), 0.34);
    // Mode 2 raises the limit by 30 per cent: 0.34 * 1.3 = 0.442. Mode 1 leaves it unchanged.
    EXPECT_NEAR(LimiteDelModo(0.34, 2), 0.442, 1e-12);

    db::Table &t = pratica->DBISAMTableTRASMITTANZADIVISORI;
    // The table is rebuilt empty before it is opened, so the first row read at the end is the
    // first case below.
    db::Database::memory()->dropTableIfExists(t.tableName());
    schema::CreaMemoriaTrasmittanzaDivisori(t.tableName());
    t.open();
    struct Caso {
        double limite, calcolato;
        int verificata;  // -1: not verifiable, which is no failure
    };
    // Values are compared at three decimals: 0.3004 counts as 0.300 and passes against 0.3, while
    // 0.801 fails against 0.8. A limit of 0 passes even with 5.0.
    const Caso casi[] = {
        {LimiteDelModo(0.34, 2), 0.442, 1}, {LimiteDelModo(0.34, 2), 0.443, 0}, {0.8, 0.8, 1}, {0.8, 0.801, 0},
        {0.0, 5.0, 1},                       {-1.0, 0.0, -1},                    {-1.0, 2.0, -1}, {0.3, 0.3004, 1},
    };
    for (const Caso &c : casi) {
        t.append();
        t.field(QStringLiteral("LIMITE")).setDouble(c.limite);
        t.field(QStringLiteral("CALCOLATO")).setDouble(c.calcolato);
        // The rule works on the row being edited, so it runs between append and post. It returns
        // false only for a real failure: a row that cannot be verified stores -1 yet returns true.
        EXPECT_EQ(ApplicaRegolaVerifica(t), c.verificata != 0) << c.limite << " " << c.calcolato;
        t.post();
        EXPECT_EQ(t.field(QStringLiteral("VERIFICATA")).asInteger(), c.verificata);
        // a limit the archives lack is shown as no figure
        EXPECT_EQ(t.field(QStringLiteral("LIMITE")).isNull(), c.limite < 0) << c.limite;
    }
    t.first();
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("LIMITE")).asDouble(), 0.442);  // stored with three decimals
}
