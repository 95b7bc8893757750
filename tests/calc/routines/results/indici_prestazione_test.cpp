// Energy classes, primary-energy sums, fuel factors and the envelope indicators of the
// certificates, against the bounds of the scales and hand-computed means.

#include "../elementi_disperdenti_fixture.h"

#include "calc/routines/results/classi_energetiche.h"
#include "calc/routines/results/energia_primaria.h"
#include "calc/routines/envelope/indicatori_involucro.h"

#include <cmath>
#include <utility>

namespace {

// ep is compared with a reference of 100 in the loop below, so it reads directly as a percentage
// of the reference building.
struct CasoClasse2015 {
    double ep;
    const char *classe;
};

TEST(ClasseEnergetica2015, EachBoundBelongsToTheClassBelow)
{
    // the bounds of the scale of the national guidelines (DM 26/06/2015), each side of each
    const CasoClasse2015 casi[] = {
        {0, "A4"},    {40, "A4"},    {40.01, "A3"},  {60, "A3"},    {60.01, "A2"}, {80, "A2"},
        {80.01, "A1"}, {100, "A1"},  {100.01, "B"},  {120, "B"},    {120.01, "C"}, {150, "C"},
        {150.01, "D"}, {200, "D"},   {200.01, "E"},  {260, "E"},    {260.01, "F"}, {350, "F"},
        {350.01, "G"}, {1000, "G"}};
    // The pairs step by 0.01, the smallest difference that survives the rounding to two decimals.
    // 40 / 100 is still A4 while 40.01 / 100 is already A3. The streamed ep names the row that
    // failed.
    for (const CasoClasse2015 &c : casi)
        EXPECT_EQ(CalcolaClasseEnergetica2015(c.ep, 100), QLatin1String(c.classe)) << c.ep;
}

// Both figures are rounded to two decimals before the division, and the ratio is then left as it
// is. 57.4322 becomes 57.43, 63.8497 becomes 63.85 and 80.064 becomes 80.06, so each pair divides
// equal numbers. Dividing the raw figures would put 57.4322 / 57.43 just above 1, in class B.
TEST(ClasseEnergetica2015, TheBoundsApplyToTheFiguresAsPrinted)
{
    // a zone-E reference building of 57.4322 kWh/m² prints 57,43: against itself, rounded or not
    // on either side, it is A1 (57.43 / 57.4322 = 0.99996, 57.4322 / 57.43 = 1.00004)
    const std::pair<double, double> stessoEdificio[] = {
        {57.43, 57.4322}, {57.4322, 57.43}, {63.8497, 63.85}, {63.85, 63.8497}, {80.064, 80.06}};
    for (const auto &[ep, riferimento] : stessoEdificio) {
        EXPECT_EQ(CalcolaClasseEnergetica2015(ep, riferimento), QStringLiteral("A1")) << ep << " / " << riferimento;
        // Exact equality is meant here: two figures that print alike must give exactly 1.0, not a
        // value close to it, because the bound of A1 lies at that very number.
        EXPECT_EQ(RapportoClasseEnergetica2015(ep, riferimento), 1.0);
    }
    // 120.004 prints 120,00: on the bound of B; 120.005 prints 120,01: above it
    EXPECT_EQ(CalcolaClasseEnergetica2015(120.004, 100), QStringLiteral("B"));
    // 120.005 has no exact binary form, so the rounding must still take this half upwards for the
    // result to reach 120.01 and leave class B.
    EXPECT_EQ(CalcolaClasseEnergetica2015(120.005, 100), QStringLiteral("C"));
    EXPECT_EQ(CalcolaClasseEnergetica2015(79.996, 99.995), QStringLiteral("A2"));  // 80,00 against 100,00
    // The ratio itself stays unrounded: 103.47 / 63.85 is about 1.6205, and cutting it to two
    // decimals would fail this check.
    EXPECT_DOUBLE_EQ(RapportoClasseEnergetica2015(103.4712, 63.8497), 103.47 / 63.85);
    // the bounds the certifier's window shows, of the printed reference 57,43
    const std::array<double, 9> limiti = LimitiClassiEnergetiche2015(57.4322);
    // These are 57.43 times 0.4, 0.6, 0.8, 1, 1.2, 1.5, 2, 2.6 and 3.5. The products keep their
    // third decimal: 57.43 × 0.4 = 22.972. Starting from the unrounded 57.4322 would give 22.97288
    // and miss the tolerance of 1e-9.
    const double attesi[] = {22.972, 34.458, 45.944, 57.43, 68.916, 86.145, 114.86, 149.318, 201.005};
    // Ten names go with nine bounds, since G has no upper bound. That keeps classi[i + 1] inside
    // the array at the last bound, i = 8.
    const char *const classi[] = {"A4", "A3", "A2", "A1", "B", "C", "D", "E", "F", "G"};
    for (size_t i = 0; i < limiti.size(); ++i) {
        // The bounds have three decimals but a printed index has two, so the nearest printable
        // values on both sides are tried. For 22.972 they are 22.97 (ratio 0.39997, A4) and 22.98
        // (ratio 0.40014, A3). The 1e-6 keeps floor from losing a hundredth when a product such as
        // 57.43 * 100 falls just short of the whole number.
        EXPECT_NEAR(limiti[i], attesi[i], 1e-9) << i;
        // an index printed at or below the bound is of its class, one a hundredth above of the next
        const double sotto = std::floor(attesi[i] * 100 + 1e-6) / 100, sopra = sotto + 0.01;
        EXPECT_EQ(CalcolaClasseEnergetica2015(sotto, 57.4322), QLatin1String(classi[i])) << sotto;
        EXPECT_EQ(CalcolaClasseEnergetica2015(sopra, 57.4322), QLatin1String(classi[i + 1])) << sopra;
    }
}

struct CasoClasse2009 {
    // globale counts the hot water of epAcs together with ep and adds the share 9 / r to the
    // bounds. perSuperficie sets r to 1; otherwise r is volume over area, here 300 / 100 = 3.
    bool globale, perSuperficie;
    double ep, epAcs;
    const char *classe;
};

// The convention is the reverse of the 2015 scale: an index equal to a bound falls in the worse
// class, so 25 is already A and 250 is already G. Code shared between the two scales would have to
// keep this difference.
TEST(ClasseEnergeticaDM2009, LowerBoundsBelongToTheClassAbove)
{
    // limit 100, 100 m² of useful area in 300 m³: r = 3, global bounds 9/3 + m × 100
    const CasoClasse2009 casi[] = {
        // the bounds 0.25 .. 2.50 of the limit of the national guidelines (DM 26/06/2009, Annex 4)
        {false, false, 24.99, 0, "A+"}, {false, false, 25, 0, "A"},   {false, false, 49.99, 0, "A"},
        {false, false, 50, 0, "B"},     {false, false, 74.99, 0, "B"}, {false, false, 75, 0, "C"},
        {false, false, 99.99, 0, "C"},  {false, false, 100, 0, "D"},  {false, false, 124.99, 0, "D"},
        {false, false, 125, 0, "E"},    {false, false, 174.99, 0, "E"}, {false, false, 175, 0, "F"},
        {false, false, 249.99, 0, "F"}, {false, false, 250, 0, "G"},  {false, false, 10, 500, "A+"},  // hot water left out
        {true, false, 20, 7.99, "A+"},  {true, false, 20, 8, "A"},     // 3 + 25
        {true, false, 250, 2.99, "F"},  {true, false, 250, 10, "G"},   // 10 + 250
        {true, true, 20, 13.99, "A+"},  {true, true, 20, 14, "A"},     // per area: r = 1, 9 + 25
    };
    // In the global rows the sum of the two indices is what meets the bound: 20 + 7.99 = 27.99
    // stays below 3 + 25 = 28 and is A+, while 20 + 8 reaches it and is A. In the row with 10 and
    // 500 globale is false, so the 500 has no effect.
    for (const CasoClasse2009 &c : casi)
        EXPECT_EQ(CalcolaClasseEnergeticaDM2009(c.globale, c.perSuperficie, c.ep, c.epAcs, 100, 100, 300),
                  QLatin1String(c.classe))
            << c.globale << " " << c.perSuperficie << " " << c.ep + c.epAcs;
}

// Gives the tests four empty monthly result tables, one per group of services, and short calls
// that pass them to the sums in the order the functions expect.
class EnergiaPrimariaTest : public PraticaNuovaTest {
protected:
    void SetUp() override
    {
        // The base goes first because the lines after it already use pratica.
        PraticaNuovaTest::SetUp();
        // The tables are created under the component name of this pratica before the next loop
        // opens them; opening them first would find nothing there.
        for (const char *p : {schema::prefisso::VERIFICA, schema::prefisso::VERIFICARFC, schema::prefisso::VERIFICAILL,
                              schema::prefisso::VERIFICATRA})
            schema::CreaTabellaRisultati(QLatin1String(p), pratica->NomeComponente());
        for (db::Table *t : tabelle())
            t->open();
    }
    // The order matters: Nren and Ren hand the pointers on by position, and the tests pick the
    // table to fill with the same index. The tables belong to pratica, so the pointers are not to
    // be deleted.
    std::array<db::Table *, 4> tabelle()
    {
        return {&pratica->DBISAMTableVERIFICHEMENSILI, &pratica->DBISAMTableVERIFICHEMENSILIRFC,
                &pratica->DBISAMTableVERIFICHEMENSILIILL, &pratica->DBISAMTableVERIFICHEMENSILITRA};
    }
    // Adds one result row. TOTALE_2015 holds twice TOTALE, so an expected value shows which of the
    // two columns a sum has read. With the default elemento of -1 the row belongs to the whole
    // project.
    void Risultato(db::Table &t, int codice, const char *unita, double totale, qint64 elemento = -1)
    {
        t.append();
        t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(elemento);
        t.field(QStringLiteral("ORDINE")).setInteger(codice);
        t.field(QStringLiteral("IDIMPIANTO")).setInteger(-1);
        t.field(QStringLiteral("UNITAMISURA")).setString(QLatin1String(unita));
        t.field(QStringLiteral("TOTALE")).setDouble(totale);
        t.field(QStringLiteral("TOTALE_2015")).setDouble(2 * totale);
        t.post();
    }
    // The tables are passed as references in the order of tabelle(). An elemento other than -1
    // asks for the rows of that single item.
    double Nren(const QString &suffisso, double area, qint64 elemento = -1)
    {
        auto t = tabelle();
        return SommaEnergiaPrimariaNonRinnovabile(*t[0], *t[1], *t[2], *t[3], suffisso, area, elemento);
    }
    double Ren(const QString &suffisso, double area)
    {
        auto t = tabelle();
        return SommaEnergiaPrimariaRinnovabile(*t[0], *t[1], *t[2], *t[3], suffisso, area, -1);
    }
};

// The codes are spread over the four tables and mixed in unit, so the sum is right only if every
// table is read with its own codes. Non-renewable: 1000 + 1000 + 500 + 300 + 150 + 50 = 3000 kWh,
// that is 30 per m² over 100 m².
TEST_F(EnergiaPrimariaTest, SumsOfTheServicesPerSquareMetre)
{
    auto t = tabelle();
    Risultato(*t[0], 21, "kWh", 1000);
    Risultato(*t[0], 24, "MJ", 3600);  // 1000 kWh
    Risultato(*t[0], 151, "kWh", 500);
    Risultato(*t[0], 22, "kWh", 99999);  // not a primary-energy row
    Risultato(*t[1], 23, "kWh", 300);
    Risultato(*t[2], 4, "kWh", 150);
    Risultato(*t[3], 9, "kWh", 50);
    // Same table and same code as the first row, but for item 5: it must stay out of the project
    // sum and give 7777 / 100 when item 5 is asked for.
    Risultato(*t[0], 21, "kWh", 7777, 5);  // another item
    Risultato(*t[0], 280, "kWh", 400);
    Risultato(*t[1], 284, "kWh", 100);
    Risultato(*t[3], 8, "kWh", 20);  // lighting's renewable row is missing
    EXPECT_NEAR(Nren({}, 100), 3000.0 / 100, 1e-12);
    EXPECT_NEAR(Nren(QStringLiteral("_2015"), 100), 2 * 3000.0 / 100, 1e-12);
    EXPECT_NEAR(Nren({}, 100, 5), 77.77, 1e-12);
    // 400 + 100 + 20 = 520 kWh over 50 m². A service without a row adds nothing and does not spoil
    // the sum of the others.
    EXPECT_NEAR(Ren({}, 50), 520.0 / 50, 1e-12);
    EXPECT_DOUBLE_EQ(Nren({}, 0), 0.0);  // no area, no index
}

// The carriers of the national table of primary-energy factors (non-renewable, renewable):
// each is read as the table gives it, a renewable factor of 0 included.
TEST_F(EnergiaPrimariaTest, FuelFactorsAreReadAsTheyStandZeroIncluded)
{
    // The table starts without rows, so the first readings below exercise the fallback values:
    // 1.05 for methane, and for other fuels 1.0 non-renewable and 0.0 renewable.
    database->createTable(QStringLiteral("COMBUSTIBILI_PROVA"),
                          {db::fString(QStringLiteral("DESCRIZIONE"), 60), db::fField(QStringLiteral("FP_NREN"), db::FieldType::Float),
                           db::fField(QStringLiteral("FP_REN"), db::FieldType::Float)});
    db::Table c(database, QStringLiteral("COMBUSTIBILI_PROVA"));
    c.open();
    EXPECT_DOUBLE_EQ(LeggiFattoreEnergiaPrimariaMetano(c), 1.05);
    // Starts as true so that the check for false proves the call wrote the flag.
    bool trovato = true;
    EXPECT_DOUBLE_EQ(LeggiFattoreEnergiaPrimariaCombustibile(c, QStringLiteral("Gasolio"), true, &trovato), 1.0);
    EXPECT_FALSE(trovato);
    EXPECT_DOUBLE_EQ(LeggiFattoreEnergiaPrimariaCombustibile(c, QStringLiteral("Gasolio"), false, &trovato), 0.0);
    EXPECT_FALSE(trovato);

    // nren and ren follow the column order of the table; the bool argument of the reader picks
    // between them, true for FP_NREN and false for FP_REN.
    struct Vettore {
        const char *descrizione;
        double nren, ren;
    };
    const Vettore tabella[] = {
        {"Gas naturale (metano)", 1.05, 0},        {"GPL", 1.05, 0},
        {"Gasolio e olio combustibile", 1.07, 0},  {"Carbone", 1.10, 0},
        {"Biomasse solide", 0.20, 0.80},           {"Biomasse liquide e gassose", 0.40, 0.60},
        {"Energia elettrica da rete", 1.95, 0.47}, {"Teleriscaldamento", 1.5, 0},
        {"Rifiuti solidi urbani", 0.2, 0.2},       {"Teleraffrescamento", 0.5, 0},
        {"Energia termica da collettori solari", 0, 1.0},
    };
    // c was opened before these rows are added, so the readings below also depend on an open table
    // seeing rows written afterwards.
    for (const Vettore &v : tabella)
        Riga("COMBUSTIBILI_PROVA", {{"DESCRIZIONE", v.descrizione}, {"FP_NREN", v.nren}, {"FP_REN", v.ren}});
    for (const Vettore &v : tabella) {
        // The descriptions are stored in mixed case and asked for in lower case, so the match must
        // ignore case.
        const QString nome = QString::fromLatin1(v.descrizione).toLower();
        // The flag is what separates a stored 0 from a missing fuel. The solar collectors have a
        // non-renewable factor of 0 and must return 0 with trovato true, not the fallback of 1.0.
        EXPECT_DOUBLE_EQ(LeggiFattoreEnergiaPrimariaCombustibile(c, nome, true, &trovato), v.nren) << v.descrizione;
        EXPECT_TRUE(trovato) << v.descrizione;
        EXPECT_DOUBLE_EQ(LeggiFattoreEnergiaPrimariaCombustibile(c, nome, false, &trovato), v.ren) << v.descrizione;
        EXPECT_TRUE(trovato) << v.descrizione;
    }
    EXPECT_DOUBLE_EQ(LeggiFattoreEnergiaPrimariaMetano(c), 1.05);
    // the first row that names the fuel holds, even with a factor of 0
    EXPECT_DOUBLE_EQ(LeggiFattoreEnergiaPrimariaCombustibile(c, QStringLiteral("gasolio"), false), 0.0);
    // an empty name names no fuel
    EXPECT_DOUBLE_EQ(LeggiFattoreEnergiaPrimariaCombustibile(c, QString(), false, &trovato), 0.0);
    EXPECT_FALSE(trovato);
}

// Opaque elements of one zone's room (and one element of another zone) for the envelope indicators.
class IndicatoriInvolucroTest : public PraticaNuovaTest {
protected:
    void SetUp() override
    {
        PraticaNuovaTest::SetUp();
        const qint64 radice = Radice();
        // The rows form a tree through PADRE: zones (TIPO 1) under the root and rooms (TIPO 2)
        // under their zone. A parent is written first because its child needs the id that Riga
        // returns.
        zona = Riga("EDIFICIO", {{"TIPO", 1}, {"PADRE", radice}, {"ORDINE", 1}});
        vano = Riga("EDIFICIO", {{"TIPO", 2}, {"PADRE", zona}, {"ORDINE", 1}});
        altraZona = Riga("EDIFICIO", {{"TIPO", 1}, {"PADRE", radice}, {"ORDINE", 2}});
        altroVano = Riga("EDIFICIO", {{"TIPO", 2}, {"PADRE", altraZona}, {"ORDINE", 1}});
        // Serves as the boundary of an internal wall in the heat transfer test, where these
        // settings are expected to give a factor of 0.6.
        nonRiscaldata = Riga("EDIFICIO", {{"TIPO", 9}, {"PADRE", radice}, {"ORDINE", 3}, {"TIPOVALUTAZIONE", 2},
                                          {"FATTOREBTRX", "3"}});
    }
    // Adds an element to room v and returns its id. Walls (TIPO 3) are given as length by height;
    // the roofs pass a height of 0 and their whole area as dimensione.
    qint64 Elemento(qint64 v, int tipo, const char *orientamento, double dimensione, double altezza, double uPeriodica,
                    double perK = 0, ValoriRiga altri = {})
    {
        const qint64 id = Riga("ELEMENTI", {{"IDVANO", v}, {"TIPO", tipo}, {"ORIENTAMENTO", orientamento},
                                            {"DIMENSIONE", dimensione}, {"ALTEZZA", altezza}, {"UPERIODICA", uPeriodica},
                                            {"DISPERSIONE_PER_K", perK}});
        // The extra columns are written after the row exists, so altri can add to or replace what
        // was set above.
        Modifica("ELEMENTI", id, altri);
        return id;
    }
    qint64 zona = 0, vano = 0, altraZona = 0, altroVano = 0, nonRiscaldata = 0;
};

// 0.14 is the result whenever no element qualifies, not just when the zone is empty: two north
// walls of 0.3 leave it unchanged. The south wall then decides alone. Its weight would be 10
// divided by an area of 0, so it is taken as 1 and the mean is its own 0.20.
TEST_F(IndicatoriInvolucroTest, PeriodicTransmittanceDefaultsTo014)
{
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaPeriodicaMediaZona(cartella_, zona), 0.14);  // no elements
    Elemento(vano, 3, "Nord", 5, 3, 0.3);
    Elemento(vano, 3, "NORD", 5, 3, 0.3);  // any case: north walls are left out
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaPeriodicaMediaZona(cartella_, zona), 0.14);
    Elemento(vano, 3, "Sud", 5, 2, 0.20);
    EXPECT_NEAR(CalcolaTrasmittanzaPeriodicaMediaZona(cartella_, zona), 0.20, 1e-12);  // weight 1, no other area
}

// An orientation group weighs its area divided by the area of all the other groups, and the mean
// is the sum of U × area × weight over the sum of area × weight. For the zone this gives 2.0 /
// 26.667 = 0.075. The four rows marked as out, or of another zone, would change both sums if they
// slipped in.
TEST_F(IndicatoriInvolucroTest, PeriodicTransmittanceWeighsEachGroupAgainstTheOthers)
{
    Elemento(vano, 3, "Sud", 5, 2, 0.20);                                // 10 m²
    Elemento(vano, 3, "sud est", 5, 2, 0.10);                           // 10 m², blanks and case alike
    Elemento(vano, 4, "", 20, 0, 0.05);                                 // roof, 20 m²
    Elemento(vano, 3, "Est", 5, 2, 0.9, 0, {{"PARETEINTERNA", true}});  // internal: out
    Elemento(vano, 3, "Parete Interna", 5, 2, 0.9);                     // out
    Elemento(vano, 3, "Ovest", 5, 2, 0.0);                              // no periodic value: out
    Elemento(altroVano, 3, "Est", 10, 1, 0.5);                          // another zone
    // weights: S 10/30, SE 10/30, horizontal 20/20
    const double n = 0.20 * 10 / 3 + 0.10 * 10 / 3 + 0.05 * 20;
    const double d = 10.0 / 3 + 10.0 / 3 + 20;
    EXPECT_NEAR(CalcolaTrasmittanzaPeriodicaMediaZona(cartella_, zona), n / d, 1e-12);
    // the whole building also counts the other zone's east wall (10 m²): S 10/40, SE 10/40, H 20/30, E 10/40
    const double nTutto = 0.20 * 10 / 4 + 0.10 * 10 / 4 + 0.05 * 20 * 2 / 3 + 0.5 * 10 / 4;
    const double dTutto = 2.5 + 2.5 + 20.0 * 2 / 3 + 2.5;
    // An id of -1 stands for the whole building. Adding the east wall changes the weights of the
    // other groups too, so the result, 2.6667 / 20.8333 = 0.128, cannot be had by averaging the
    // zones.
    EXPECT_NEAR(CalcolaTrasmittanzaPeriodicaMediaZona(cartella_, -1), nTutto / dTutto, 1e-12);
}

// The coefficient sums DISPERSIONE_PER_K times the factor of the boundary: 4 + 6 + 0.9 + 2 × 0.6 +
// 5 = 17.1. The area is summed separately and unweighted, so the wall towards the unheated zone
// counts its full 10 m².
TEST_F(IndicatoriInvolucroTest, HeatTransferCoefficientAndItsArea)
{
    Elemento(vano, 3, "Sud", 5, 2, 0, 4.0);                                                    // 10 m²
    Elemento(vano, 4, "", 20, 0, 0, 6.0);                                                      // 20 m²
    Elemento(vano, 6, "", 3, 0, 0, 0.9);                                                       // bridge: no area
    Elemento(vano, 3, "", 4, 2.5, 0, 2.0, {{"PARETEINTERNA", true}, {"CONFINE", nonRiscaldata}});  // × 0.6, 10 m²
    Elemento(vano, 3, "", 4, 2.5, 0, 5.0, {{"PARETEINTERNA", true}, {"CONFINE", altraZona}});  // heated neighbour: × 1
    Elemento(vano, 3, "Est", 1, 1, 0, 0.0);                                                    // no loss, no area
    Elemento(vano, 3, "Ovest", 2, 2, 0, 3.0, {{"ESCLUDIDAVERIFICHE", true}});                   // 4 m² when included
    double area = 1.0;  // the caller's sum goes on
    EXPECT_NEAR(CalcolaCoefficienteHT(cartella_, false, area), 4 + 6 + 0.9 + 2 * 0.6 + 5, 1e-12);
    EXPECT_NEAR(area, 1 + 10 + 20 + 10 + 10, 1e-12);
    // The function adds to area without clearing it, so the second call needs a fresh start.
    area = 0;
    // true lets in the elements marked ESCLUDIDAVERIFICHE: 3 more in the coefficient and 4 m² more
    // in the area, 50 + 4 = 54.
    EXPECT_NEAR(CalcolaCoefficienteHT(cartella_, true, area), 4 + 6 + 0.9 + 2 * 0.6 + 5 + 3, 1e-12);
    EXPECT_NEAR(area, 54, 1e-12);
}

}  // namespace

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/generation/rendimento_generazione_limite.h"

#include <QDate>

namespace {

struct CasoRendimentoLimite {
    const char *nome;
    QDate data;
    const char *categoria;
    // With the same date and the same losses, a public building is expected one point higher: 75 +
    // 4 against 75 + 3.
    bool pubblico;
    double kWh;         // energy of the season
    double atteso;      // %, -1: no value
};

// Joins the project fixture with the parameter interface of GoogleTest, so every case of the list
// below runs on its own new project.
class RendimentoLimiteTest : public PraticaNuovaTest, public testing::WithParamInterface<CasoRendimentoLimite> {};

// A zone losing 10 kW, the plant over 100 m², 1000 m³ gross, zone E (thresholds 20 and 8).
TEST_P(RendimentoLimiteTest, ByTheRulesOfTheApplicationDate)
{
    const CasoRendimentoLimite c = GetParam();
    Modifica("DATI", 0, {{"DATAAPPLICAZIONE", c.data}, {"ZONACLIMA", "E"}, {"VOLUMELORDO", 1000.0}, {"ELE_FP_NREN", 2.5},
                         {"EDIFICIOPUBBLICO", c.pubblico}});
    db::Table edificio(database, QStringLiteral("EDIFICIO"));
    edificio.open();
    // The row with TIPO 10 is the plant. Its area, set to 100 below, divides the seasonal energy
    // of the residential cases.
    ASSERT_TRUE(edificio.locate(QStringLiteral("TIPO"), 10));
    const qint64 impianto = edificio.field(QStringLiteral("IDUNICO")).asInteger();
    Modifica("EDIFICIO", impianto, {{"SUPERFICIENETTA", 100.0}});
    // A negative atteso also sets the losses of the zone to 0, which is the condition that must
    // raise the error.
    const qint64 zona = Riga("EDIFICIO", {{"TIPO", 1}, {"PADRE", Radice()}, {"CATEGORIAZONA", c.categoria},
                                          {"DISPERSIONETOTALE", c.atteso < 0 ? 0.0 : 10000.0}});
    db::Table dati(database, QStringLiteral("DATI"));
    dati.open();
    // edificio was opened before the zone was added; it is read again so that locate finds the new
    // row.
    edificio.refresh();
    // The function receives the table and no id, so it works on the current row. The cursor must
    // stand on the zone before the call.
    ASSERT_TRUE(edificio.locate(QStringLiteral("IDUNICO"), zona));
    Mensili limiti{};
    // The energy is passed in MJ, hence the 3.6. The last argument is a function, not a number;
    // its 0.85 comes back as the 85 % of the 2015 case.
    const auto calcola = [&] { CalcolaRendimentoGenerazioneLimite(limiti, c.kWh * 3.6, dati, edificio, [] { return 0.85; }); };
    if (c.atteso < 0) {
        EXPECT_THROW(calcola(), ErroreCalcolo) << c.nome;
        return;
    }
    calcola();
    for (double l : limiti)
        EXPECT_NEAR(l, c.atteso, 1e-12) << c.nome;
    EXPECT_EQ(edificio.field(QStringLiteral("IDUNICO")).asInteger(), zona);  // the row is kept
}

// The threshold must be exceeded, not just reached. Residential cases divide by area: 2001 / 100 =
// 20.01 is above 20 and gives 100 / 2.5 = 40, while 2000 / 100 is not and gives 78. The others
// divide by volume: 8001 / 1000 is above 8 and 8000 / 1000 is not. Dividing the E5 case by area
// would give 80 and the wrong branch.
INSTANTIATE_TEST_SUITE_P(
    Regole, RendimentoLimiteTest,
    testing::Values(CasoRendimentoLimite{"dal 2015", QDate(2015, 10, 1), "E1 (1)", false, 100, 85},
                    CasoRendimentoLimite{"sopra soglia", QDate(2012, 1, 1), "E1 (1)", false, 2001, 100 / 2.5},
                    CasoRendimentoLimite{"sotto soglia", QDate(2012, 1, 1), "E1 (1)", false, 2000, 75 + 3},
                    CasoRendimentoLimite{"pubblico", QDate(2012, 1, 1), "E1 (1)", true, 2000, 75 + 4},
                    CasoRendimentoLimite{"non residenziale", QDate(2012, 1, 1), "E1 (A)", false, 8001, 100 / 2.5},
                    CasoRendimentoLimite{"non residenziale sotto", QDate(2012, 1, 1), "E5", false, 8000, 75 + 3},
                    CasoRendimentoLimite{"senza dispersioni", QDate(2012, 1, 1), "E1 (1)", false, 100, -1}));

}  // namespace
