/*
 * Checks the functions that read results back from the tables of a project: monthly rows, legal
 * checks and the zone and generator data behind them. The fixture creates the result tables in
 * memory, while the tests build the small project tables they need in a folder. A test writes rows
 * with known values, calls a reader and compares the answer with a figure worked out by hand.
 * Missing rows, zero areas and zero totals are part of most checks. Readers that move a cursor or
 * change a filter must also leave the table as they found it.
 */
#include "calc/routines/results/letture_progetto.h"
#include "calc/routines/results/risultati_mensili.h"
#include "calc/routines/results/verifiche_legge.h"

#include "common/numbers.h"
#include "common/physics/tabelle_prova.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"
#include "support/gestore_temporaneo.h"

namespace {

// January comes first, so the name of month m is at m - 1. The readers recognise a column by this
// text in NOMEMESE, not by its position.
constexpr const char *kMesiCalendario[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                           "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

// A project whose result tables are made in MEMORY and whose project tables are small ones
// of the test folder.
class RisultatiTest : public TabelleProva {
protected:
    // GoogleTest builds a new fixture for each test, and the counter gives each one its own
    // component name. The result tables are created under that name, so a test does not meet the
    // rows of the one before.
    RisultatiTest() : pratica(QStringLiteral("RisultatiProva%1").arg(++contatore)) {}

    void SetUp() override
    {
        // The tables are created first and opened in the loop that follows, both through the same
        // component name.
        for (const char *p : {schema::prefisso::VERIFICA, schema::prefisso::VERIFICARFC, schema::prefisso::VERIFICALEGGE,
                              schema::prefisso::ERRORI})
            schema::CreaTabellaRisultati(QLatin1String(p), pratica.NomeComponente());
        for (db::Table *t : {&TabellaMensili(), &pratica.DBISAMTableVERIFICHEMENSILIRFC, &pratica.DBISAMTableVERIFICHELEGGE,
                             &pratica.DBISAMTableERRORI})
            t->open();
        // Points the project at the test folder, where crea and riga put tables such as EDIFICIO
        // and GENERATORE for the functions that receive just pratica.
        pratica.cArchivioPath = dir.path();
    }

    db::Table &TabellaMensili() { return pratica.DBISAMTableVERIFICHEMENSILI; }

    // A row whose columns start from `primo` (1 = January): column j holds the month
    // primo + j - 1, with the value 10 × that calendar month (+ 1000 for the suffix "_2015").
    void Riga(db::Table &t, qint64 elemento, int codice, const char *unita, double totale, int primo = 1,
              qint64 impianto = kImpiantoNessuno)
    {
        t.append();
        t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(elemento);
        t.field(QStringLiteral("ORDINE")).setInteger(codice);
        t.field(QStringLiteral("IDIMPIANTO")).setInteger(impianto);
        t.field(QStringLiteral("UNITAMISURA")).setString(QLatin1String(unita));
        t.field(QStringLiteral("TOTALE")).setDouble(totale);
        // The offset of 1000 shows in the expected value whether the plain or the "_2015" column
        // was read; the months below use the same offset.
        t.field(QStringLiteral("TOTALE_2015")).setDouble(totale + 1000);
        for (int j = 1; j <= 12; ++j) {
            // With primo = 10, column 1 gives (9 + 0) % 12 + 1 = 10, October, and column 4 gives
            // (9 + 3) % 12 + 1 = 1, January.
            const int mese = (primo - 1 + j - 1) % 12 + 1;
            t.field(QStringLiteral("NOMEMESE%1").arg(j)).setString(QLatin1String(kMesiCalendario[mese - 1]));
            t.field(QStringLiteral("MESE%1").arg(j)).setDouble(10.0 * mese);
            t.field(QStringLiteral("MESE%1_2015").arg(j)).setDouble(10.0 * mese + 1000);
        }
        t.post();
    }
    // Adds one legal check. Calcolato and limite differ in every call of these tests, so the
    // result tells which of the two a reader returned.
    void Verifica(int ordine, const char *tipo, double calcolato, double limite)
    {
        db::Table &t = pratica.DBISAMTableVERIFICHELEGGE;
        t.append();
        t.field(QStringLiteral("ORDINE")).setInteger(ordine);
        t.field(QStringLiteral("TIPOCALCOLO")).setString(QLatin1String(tipo));
        t.field(QStringLiteral("CALCOLATO")).setDouble(calcolato);
        t.field(QStringLiteral("LIMITE")).setDouble(limite);
        t.field(QStringLiteral("VISIBILE")).setBool(true);
        t.post();
    }

    // Static, so the count goes on from one fixture object to the next; an ordinary member would
    // start from 0 in each test and repeat the name.
    static inline int contatore = 0;
    Pratica pratica;
};

// The last three arguments of the reader are the conversion from MJ to kWh, the calendar order of
// the months and the plant. The row is found by item, code and plant together; the 999 written for
// plant 3 must not answer a request for -1.
TEST_F(RisultatiTest, RowReadByKeyWithMjToKwhAndCalendarOrder)
{
    Riga(TabellaMensili(), 5, 7, "MJ", 360.0, 10);       // a season layout: October first
    Riga(TabellaMensili(), 5, 7, "MJ", 999.0, 10, 3);    // the same code for a plant
    Riga(TabellaMensili(), 5, 8, "kWh", 50.0);
    Riga(TabellaMensili(), 5, 9, "mj", 36.0);

    Mensili v;
    EXPECT_NEAR(LeggiRigaRisultatiMensili(TabellaMensili(), {}, 7, v, 5, true, true, -1), 100.0, 1e-9);
    EXPECT_NEAR(v[0], 10.0 / 3.6, 0.01);   // January
    EXPECT_NEAR(v[9], 100.0 / 3.6, 0.01);  // October, stored in the first column
    EXPECT_NEAR(v[11], 120.0 / 3.6, 0.01);

    // Without conversion and without reordering the array follows the stored columns, so index 0
    // is October (100) and index 3 is January (10).
    EXPECT_DOUBLE_EQ(LeggiRigaRisultatiMensili(TabellaMensili(), {}, 7, v, 5, false, false, -1), 360.0);
    EXPECT_DOUBLE_EQ(v[0], 100.0);  // the stored first column
    EXPECT_DOUBLE_EQ(v[3], 10.0);

    // Conversion off and calendar order on: the two switches work independently, and the suffix
    // applies to the total as well as to the months.
    EXPECT_DOUBLE_EQ(LeggiRigaRisultatiMensili(TabellaMensili(), QStringLiteral("_2015"), 7, v, 5, false, true, -1), 1360.0);
    EXPECT_DOUBLE_EQ(v[9], 1100.0);
    EXPECT_DOUBLE_EQ(LeggiRigaRisultatiMensili(TabellaMensili(), {}, 7, v, 5, false, false, 3), 999.0);

    EXPECT_DOUBLE_EQ(LeggiRigaRisultatiMensili(TabellaMensili(), {}, 8, v, 5, true, false, -1), 50.0);  // kWh stays
    EXPECT_DOUBLE_EQ(LeggiRigaRisultatiMensili(TabellaMensili(), {}, 9, v, 5, true, false, -1), 36.0);  // "mj" is no "MJ"

    // Filled with a value that no row holds, to prove that a reading without a matching row clears
    // the array and does not leave the months of an earlier call.
    v.fill(7);
    EXPECT_DOUBLE_EQ(LeggiRigaRisultatiMensili(TabellaMensili(), {}, 11, v, 5, true, true, -1), 0.0);
    EXPECT_EQ(v, Mensili{});
}

TEST_F(RisultatiTest, CalendarMonthsThatNoColumnNamesStayZero)
{
    Riga(TabellaMensili(), 1, 7, "kWh", 1.0, 10);
    // The cursor is still on the row that Riga has just posted, so edit changes that one.
    TabellaMensili().edit();
    TabellaMensili().field(QStringLiteral("NOMEMESE4")).setString(QStringLiteral("OTT"));  // January's column now says OTT
    TabellaMensili().post();
    const std::array<int, 12> colonne = MappaColonneMesiRisultati(TabellaMensili());
    // Columns are numbered from 1, which leaves 0 free to mean that no column names the month.
    EXPECT_EQ(colonne[0], 0);
    EXPECT_EQ(colonne[9], 1);  // the first column naming October
    Mensili v;
    LeggiRigaRisultatiMensili(TabellaMensili(), {}, 7, v, 1, false, true, -1);
    EXPECT_DOUBLE_EQ(v[0], 0.0);
    // Column 4 also says OTT, but its 10 is neither added to nor put in place of the 100 of column
    // 1.
    EXPECT_DOUBLE_EQ(v[9], 100.0);
}

// Code 70 holds the cooling need of the envelope: 3600 MJ are 1000 kWh, or 10 per m² over 100 m².
// The shares divide the row of an item by the row of the whole project with the same code.
TEST_F(RisultatiTest, EnvelopeNeedAndSharesAmongBuildings)
{
    Riga(TabellaMensili(), 5, 70, "MJ", 3600.0);
    Riga(TabellaMensili(), 5, 27, "MJ", 360.0);
    Riga(TabellaMensili(), kRisultatoProgetto, 27, "MJ", 720.0);
    Riga(TabellaMensili(), kRisultatoProgetto, 28, "MJ", 0.0);
    EXPECT_DOUBLE_EQ(LeggiFabbisognoRaffrescamentoInvolucro(TabellaMensili(), {}, 5), 1000.0);
    EXPECT_DOUBLE_EQ(LeggiIndiceRaffrescamentoInvolucro(TabellaMensili(), {}, 5, 100.0), 10.0);
    // With no area the need comes back undivided, so the result is then in kWh and not per m².
    EXPECT_DOUBLE_EQ(LeggiIndiceRaffrescamentoInvolucro(TabellaMensili(), {}, 5, 0.0), 1000.0);
    EXPECT_DOUBLE_EQ(LeggiIndiceRaffrescamentoInvolucro(TabellaMensili(), {}, 6, 100.0), 0.0);

    // 360 / 720. An item without its own row, such as 6 below, has a share of 0.
    EXPECT_DOUBLE_EQ(CalcolaQuotaRisultatoEdificio(TabellaMensili(), 27, 5), 0.5);
    EXPECT_DOUBLE_EQ(CalcolaQuotaRisultatoEdificio(TabellaMensili(), 27, 6), 0.0);
    // The project total of code 28 is 0 and code 31 has no row at all. Both give 1, so the whole
    // result goes to the building and nothing is divided by zero.
    EXPECT_DOUBLE_EQ(CalcolaQuotaRisultatoEdificio(TabellaMensili(), 28, 5), 1.0);
    EXPECT_DOUBLE_EQ(CalcolaQuotaRisultatoEdificio(TabellaMensili(), 31, 5), 1.0);

    Riga(TabellaMensili(), 5, 218, "MJ", 30.0);
    Riga(TabellaMensili(), 5, 222, "MJ", 20.0);
    EXPECT_DOUBLE_EQ(CalcolaQuotaRighe218e222(TabellaMensili(), 5), 1.0);  // no project row
    // The two codes are summed before the division: (30 + 20) / 200 = 0.25. Code 218 has no
    // project row and simply adds nothing to the divisor.
    Riga(TabellaMensili(), kRisultatoProgetto, 222, "MJ", 200.0);
    EXPECT_DOUBLE_EQ(CalcolaQuotaRighe218e222(TabellaMensili(), 5), 0.25);
}

// The row starts in April, so July is in column 4 with the value 70. A reader that took column 7
// as July would get October's 100.
TEST_F(RisultatiTest, JulySolarAreaOverTheUsefulArea)
{
    db::Table &rfc = pratica.DBISAMTableVERIFICHEMENSILIRFC;
    Riga(rfc, 5, 7, "m²", 0.0, 4);
    EXPECT_DOUBLE_EQ(CalcolaAsolEstSuAsupZona(rfc, {}, 5, 35.0), 70.0 / 35.0);
    EXPECT_DOUBLE_EQ(CalcolaAsolEstSuAsupZona(rfc, QStringLiteral("_2015"), 5, 35.0), 1070.0 / 35.0);
    // A zone without useful area yields the fixed value 0.01, whereas a missing row, checked next,
    // yields 0.
    EXPECT_DOUBLE_EQ(CalcolaAsolEstSuAsupZona(rfc, {}, 5, 0.0), 0.01);
    EXPECT_DOUBLE_EQ(CalcolaAsolEstSuAsupZona(rfc, {}, 6, 35.0), 0.0);
}

// Without a suffix the readers return CALCOLATO, with "_2015" or "_2021" they return LIMITE. The
// calculated figures belong to the whole project, so asking EtaH for item 5 gives 0, while its
// limit of 0.7 is still returned for that item. Ht returns 0 for an item even with the suffix.
TEST_F(RisultatiTest, LegalCheckReaders)
{
    Verifica(33, "EtaH", 0.8, 0.7);
    Verifica(34, "EtaW", 0.6, 0.5);
    Verifica(35, "EtaC", 1.8, 1.5);
    Verifica(40, "Ht", 0.45, 0.55);
    Verifica(41, "Asol,est", 0.03, 0.04);
    Verifica(181, "%ren", 40, 50);
    Verifica(180, "%ren", 35, 60);
    db::Table &l = pratica.DBISAMTableVERIFICHELEGGE;
    EXPECT_DOUBLE_EQ(LeggiVerificaEtaH(l, {}, -1), 0.8);
    EXPECT_DOUBLE_EQ(LeggiVerificaEtaH(l, {}, 5), 0.0);
    EXPECT_DOUBLE_EQ(LeggiVerificaEtaH(l, QStringLiteral("_2015"), 5), 0.7);
    EXPECT_DOUBLE_EQ(LeggiVerificaEtaC(l, QStringLiteral("_2021"), -1), 1.5);
    EXPECT_DOUBLE_EQ(LeggiVerificaEtaW(l, {}, -1), 0.6);
    EXPECT_DOUBLE_EQ(LeggiVerificaHt(l, {}, -1), 0.45);
    EXPECT_DOUBLE_EQ(LeggiVerificaHt(l, QStringLiteral("_2015"), 5), 0.0);
    EXPECT_DOUBLE_EQ(LeggiVerificaAsolEst(l, QStringLiteral("_2015"), -1), 0.04);
    // The third argument is an index, not the ORDINE stored in the table: 1 leads to row 181 and 5
    // to row 180. Unlike the efficiencies, these values are returned for item 5 as well.
    EXPECT_DOUBLE_EQ(LeggiVerificaPerOrdine(l, {}, 1, 5), 40);
    EXPECT_DOUBLE_EQ(LeggiVerificaPerOrdine(l, QStringLiteral("_2015"), 5, 5), 60);
    EXPECT_DOUBLE_EQ(LeggiVerificaPerOrdine(l, {}, 2, -1), 0.0);  // no row
    EXPECT_DOUBLE_EQ(LeggiVerificaPerOrdine(l, {}, 6, -1), 0.0);
}

// For a single item the efficiency is need over primary energy, built from codes 9, 24 and 281.
// The units are brought to kWh first: 100 / (111.11 + 10) = 0.826. Adding 400 and 10 as stored
// would mix MJ with kWh.
TEST_F(RisultatiTest, HotWaterEfficiencyOfOneItemFromTheMonthlyTable)
{
    Riga(TabellaMensili(), 5, 9, "MJ", 360.0);
    Riga(TabellaMensili(), 5, 24, "MJ", 400.0);
    Riga(TabellaMensili(), 5, 281, "kWh", 10.0);
    EXPECT_NEAR(LeggiVerificaEtaW(TabellaMensili(), {}, 5), 100.0 / (400.0 / 3.6 + 10.0), 1e-9);
    EXPECT_DOUBLE_EQ(LeggiVerificaEtaW(TabellaMensili(), {}, 6), 0.0);  // no primary energy
    EXPECT_DOUBLE_EQ(LeggiVerificaEtaW(pratica.DBISAMTableVERIFICHELEGGE, {}, 6), 0.0);  // not a monthly table
}

TEST_F(RisultatiTest, HotWaterEmissionLossesOverTheZones)
{
    crea(QStringLiteral("EDIFICIO"), {"IDUNICO:I", "TIPO:I", "ZONACONACS:L", "ETAWER", "DESCRIZIONEBREVE:S"});
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 1}, {"TIPO", 1}, {"ZONACONACS", true}, {"ETAWER", 0.8}});
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 2}, {"TIPO", 1}, {"ZONACONACS", false}, {"ETAWER", 0.5}});
    // Has hot water but an efficiency of 0, which cannot be divided by: the zone is left out of
    // the sum and reported by name in the error table.
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 3}, {"TIPO", 1}, {"ZONACONACS", true}, {"ETAWER", 0.0},
                                      {"DESCRIZIONEBREVE", "Bagni"}});
    Riga(TabellaMensili(), 1, 9, "kWh", 780.0);
    Riga(TabellaMensili(), 2, 9, "kWh", 780.0);
    Riga(TabellaMensili(), 3, 9, "kWh", 780.0);
    db::Table zone(db, QStringLiteral("EDIFICIO"));
    // The filter, its state and the current row are set on purpose, because the function has to
    // walk the zones and then put all three back.
    zone.setFilter(QStringLiteral("TIPO = 1"));
    zone.setFiltered(true);
    zone.open();
    zone.locate(QStringLiteral("IDUNICO"), 2);

    Mensili perdite;
    const double totale = CalcolaPerditeErogazioneACS(TabellaMensili(), zone, true, true, -1, perdite, &pratica.DBISAMTableERRORI);
    // A zone loses need × (1 / efficiency - 1), which is 780 × (1 / 0.8 - 1) = 195 for zone 1.
    // Zone 2 has no hot water and zone 3 no efficiency, so neither adds to the total.
    EXPECT_NEAR(totale, 0.25 * 780.0, 1e-9);
    // March is index 2 with a need of 30, so it loses 7.5. The months follow the same rule as the
    // total.
    EXPECT_NEAR(perdite[2], 0.25 * 30.0, 1e-9);
    EXPECT_EQ(pratica.DBISAMTableERRORI.recordCount(), 1);  // the zone without efficiency
    EXPECT_EQ(zone.filter(), QStringLiteral("TIPO = 1"));
    EXPECT_TRUE(zone.filtered());
    EXPECT_EQ(zone.field(QStringLiteral("IDUNICO")).asInteger(), 2);

    // A zone asked for by its id is computed even though ZONACONACS is false: 780 × (1 / 0.5 - 1)
    // = 780. The error table can be left out of the call.
    EXPECT_NEAR(CalcolaPerditeErogazioneACS(TabellaMensili(), zone, true, true, 2, perdite), 780.0, 1e-9);
    EXPECT_DOUBLE_EQ(CalcolaPerditeErogazioneACS(TabellaMensili(), zone, true, true, 9, perdite), 0.0);
}

TEST_F(RisultatiTest, HeatPumpMeanWeightedByPower)
{
    crea(QStringLiteral("GENERATORE"), {"IDUNICO:I", "TIPOGENERATORE:S", "POTENZANOMINALE"});
    riga(QStringLiteral("GENERATORE"), {{"IDUNICO", 3}, {"TIPOGENERATORE", "POMPA DI CALORE"}, {"POTENZANOMINALE", 10}});
    riga(QStringLiteral("GENERATORE"), {{"IDUNICO", 4}, {"TIPOGENERATORE", "POMPA DI CALORE"}, {"POTENZANOMINALE", 30}});
    // The generators exist, but no performance row has been written yet: the mean is 0 and not a
    // division by zero.
    EXPECT_DOUBLE_EQ(CalcolaSPFMedioPompeCalore(pratica, TabellaMensili(), {}), 0.0);
    // The rows of a generator are keyed by -10 times its id, so -30 belongs to generator 3 and -40
    // to generator 4. -90 would be generator 9, which does not exist, and its value must not enter
    // the mean.
    Riga(TabellaMensili(), -30, -512, "-", 2.0);
    Riga(TabellaMensili(), -40, -512, "-", 4.0);
    Riga(TabellaMensili(), -90, -512, "-", 9.0);  // no such generator
    // The filter text is set but not switched on. It would hide the rows with code -512, so the
    // function cannot rely on it, and it must give back both the text and the inactive state.
    TabellaMensili().setFilter(QStringLiteral("ORDINE > 0"));
    // (10 × 2 + 30 × 4) / 40 = 3.5; a plain mean of the two values would be 3.
    EXPECT_DOUBLE_EQ(CalcolaSPFMedioPompeCalore(pratica, TabellaMensili(), {}), (10 * 2.0 + 30 * 4.0) / 40);
    EXPECT_EQ(TabellaMensili().filter(), QStringLiteral("ORDINE > 0"));
    EXPECT_FALSE(TabellaMensili().filtered());
    EXPECT_TRUE(EsistePompaDiCalore(pratica));
}

TEST_F(RisultatiTest, ProjectTableReaders)
{
    crea(QStringLiteral("EDIFICIO"), {"IDUNICO:I", "TIPO:I", "PADRE:I", "CAPACITATERMICAZONA", "VOLUMELORDO",
                                      "TASSORICAMBIOARIA", "DISPERSIONETOTALE", "TIPOVENTILAZIONE:S",
                                      "VENTILAZIONEPERVANO:L", "VENTILAZIONENATURALE", "ZONANONRISCALDATA:L",
                                      "CATEGORIAZONA:S", "MINIMOARIABAGNI:L", "VENTILAZIONEQOS", "MINIMOARIAQOP",
                                      "MINIMOARIAAFFOLLAMENTO", "SUPERFICIENETTA", "ALTEZZAMEDIA", "VOLUMENETTO"});
    crea(QStringLiteral("DATI"), {"ALTITUDINE:I"});
    riga(QStringLiteral("DATI"), {{"ALTITUDINE", 50}});
    // zone 4 ventilated room by room, zone 7 as a whole; the building row has neither a gross
    // volume nor a rate, as a project of rooms leaves it. The m³/s fields hold what the
    // calculation stores, to four decimals: never what the flow is read from.
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 4}, {"TIPO", 1}, {"CAPACITATERMICAZONA", 120}, {"VOLUMELORDO", 0},
                                      {"TASSORICAMBIOARIA", 0.5}, {"DISPERSIONETOTALE", 800}, {"TIPOVENTILAZIONE", "1"},
                                      {"VENTILAZIONEPERVANO", true}, {"VENTILAZIONENATURALE", 0.5},
                                      {"CATEGORIAZONA", "E1 (1)"}});
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 1}, {"TIPO", 0}, {"CAPACITATERMICAZONA", 95}});
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 7}, {"TIPO", 1}, {"VOLUMELORDO", 300}, {"TASSORICAMBIOARIA", 0.35},
                                      {"DISPERSIONETOTALE", 700}, {"TIPOVENTILAZIONE", "1"}, {"VENTILAZIONENATURALE", 0.0292},
                                      {"CATEGORIAZONA", "E1 (1)"}});
    // the rooms: 0.5 h⁻¹ over 148.62, 62.64 and 40.58 m³ of net volume (stored 0.0206, 0.0087 and
    // 0.0056 m³/s); the whole zone's 100 m² by 3 m
    for (const auto &[id, volume] : {std::pair{5, 148.62}, std::pair{6, 62.64}, std::pair{8, 40.58}})
        riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", id}, {"TIPO", 2}, {"PADRE", 4}, {"TASSORICAMBIOARIA", 0.5},
                                          {"VOLUMENETTO", volume}, {"SUPERFICIENETTA", volume / 2.7}, {"ALTEZZAMEDIA", 2.7},
                                          {"VENTILAZIONENATURALE", ArrotondaDecimali(4, 0.5 * volume / 3600)}});
    // The stored flow of 9.0 is far from the real one, so any reader that took it from the room
    // would miss the 105 m³/h expected for zone 7.
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 9}, {"TIPO", 2}, {"PADRE", 7}, {"SUPERFICIENETTA", 100}, {"ALTEZZAMEDIA", 3},
                                      {"VOLUMENETTO", 300}, {"VENTILAZIONENATURALE", 9.0}});
    // an unheated zone's field holds its air changes per hour
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 12}, {"TIPO", 1}, {"ZONANONRISCALDATA", true}, {"VENTILAZIONENATURALE", 1.0}});
    EXPECT_DOUBLE_EQ(LeggiCapacitaTermicaZona(pratica, 4), 120);
    EXPECT_DOUBLE_EQ(LeggiCapacitaTermicaZona(pratica, -1), 95);  // first in key order
    // 9 is the id of a room that carries no capacity.
    EXPECT_DOUBLE_EQ(LeggiCapacitaTermicaZona(pratica, 9), 0);
    // m³/h: the rooms' 74.31 + 31.32 + 20.29 (not 0.0349 × 3600 = 125.64), the whole zone's 0.35 ×
    // 300 = 105 (not 0.0292 × 3600 = 105.12), and both together
    EXPECT_NEAR(LeggiPortataRicambioAria(pratica, 4), 125.92, 1e-9);
    // Zone 7 is ventilated as a whole, so its own rate of 0.35 applies. Its room has no rate and
    // supplies the net volume of 300 m³.
    EXPECT_NEAR(LeggiPortataRicambioAria(pratica, 7), 105.0, 1e-9);
    EXPECT_NEAR(LeggiPortataRicambioAria(pratica, -1), 230.92, 1e-9);
    // The 1.0 of this zone is an hourly rate and not a flow; it must add nothing here or to the
    // total checked above.
    EXPECT_DOUBLE_EQ(LeggiPortataRicambioAria(pratica, 12), 0.0);
    EXPECT_DOUBLE_EQ(SommaDispersioniZone(pratica), 1500);

    // The tables are created without rows first, so the next two checks cover a project without
    // generators.
    crea(QStringLiteral("GENERATORE"), {"IDUNICO:I", "TIPOGENERATORE:S"});
    crea(QStringLiteral("GENERATORIPERZONA"), {"IDGENERATORE:I", "IDZONA:I", "FV_MILLESIMI"});
    EXPECT_FALSE(EsistePompaDiCalore(pratica));
    EXPECT_DOUBLE_EQ(CalcolaQuotaFotovoltaicoZona(dir.path(), 4), 0.0);
    riga(QStringLiteral("GENERATORE"), {{"IDUNICO", 1}, {"TIPOGENERATORE", "FOTOVOLTAICO"}});
    riga(QStringLiteral("GENERATORE"), {{"IDUNICO", 2}, {"TIPOGENERATORE", "FOTOVOLTAICO"}});
    riga(QStringLiteral("GENERATORE"), {{"IDUNICO", 3}, {"TIPOGENERATORE", "SOLARE TERMICO"}});
    riga(QStringLiteral("GENERATORIPERZONA"), {{"IDGENERATORE", 1}, {"IDZONA", 4}, {"FV_MILLESIMI", 600}});
    riga(QStringLiteral("GENERATORIPERZONA"), {{"IDGENERATORE", 2}, {"IDZONA", 4}, {"FV_MILLESIMI", 400}});
    // A solar thermal generator with the full 1000 parts, present to prove that the type is
    // checked: counting it would change the result.
    riga(QStringLiteral("GENERATORIPERZONA"), {{"IDGENERATORE", 3}, {"IDZONA", 4}, {"FV_MILLESIMI", 1000}});
    riga(QStringLiteral("GENERATORIPERZONA"), {{"IDGENERATORE", 1}, {"IDZONA", 7}, {"FV_MILLESIMI", 400}});
    // The parts per thousand of the zone are averaged over its two photovoltaic generators: (600 +
    // 400) / 2000 = 0.5. The 400 parts that zone 7 has in generator 1 do not count.
    EXPECT_DOUBLE_EQ(CalcolaQuotaFotovoltaicoZona(dir.path(), 4), 0.5);
}

TEST_F(RisultatiTest, NeedPerSquareMetreOfEveryZone)
{
    crea(QStringLiteral("EDIFICIO"), {"IDUNICO:I", "TIPO:I", "SUPERFICIENETTA", "FTMQ_ZONA"});
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 1}, {"TIPO", 0}});
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 2}, {"TIPO", 1}, {"SUPERFICIENETTA", 100}});
    riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", 3}, {"TIPO", 1}, {"SUPERFICIENETTA", 0}});
    Riga(TabellaMensili(), 2, 70, "MJ", 3600.0);
    Riga(TabellaMensili(), 3, 70, "kWh", 50.0);
    db::Table &edificio = pratica.DBISAMTableEDIFICIO;
    // This table belongs to pratica; it is tied to the test database before it is opened, so that
    // it shows the rows just written.
    edificio.setDatabase(db);
    edificio.open();
    edificio.locate(QStringLiteral("IDUNICO"), 1);
    int scorrimenti = 0;
    // Counts the scroll events while the zones are updated. The handler refers to scorrimenti,
    // which is declared before it and therefore outlives it.
    GestoreTemporaneo conta(edificio.afterScroll, [&](db::Table &) { ++scorrimenti; });

    AggiornaFabbisognoMqZone(pratica);
    // The update walks the rows without firing the handler. This is checked before the locate
    // calls below, which move the cursor themselves.
    EXPECT_EQ(scorrimenti, 0);
    // The events may be silenced only for the duration of the update: the handler, the linked
    // controls and the starting row must all be back afterwards.
    EXPECT_TRUE(bool(edificio.afterScroll));
    EXPECT_FALSE(edificio.controlsDisabled());
    EXPECT_EQ(edificio.field(QStringLiteral("IDUNICO")).asInteger(), 1);
    edificio.locate(QStringLiteral("IDUNICO"), 2);
    // 3600 MJ = 1000 kWh over 100 m².
    EXPECT_DOUBLE_EQ(edificio.field(QStringLiteral("FTMQ_ZONA")).asDouble(), 10.0);
    edificio.locate(QStringLiteral("IDUNICO"), 3);
    // Zone 3 has no area, so its need of 50 kWh is stored undivided.
    EXPECT_DOUBLE_EQ(edificio.field(QStringLiteral("FTMQ_ZONA")).asDouble(), 50.0);
}

} // namespace
