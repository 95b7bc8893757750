/*
 * Checks the small lookup and formula routines behind the heat calculation against hand values.
 * The first tests call functions that take plain numbers or codes and need no database. The later
 * ones build a few small tables with the base fixture, seed the rows a routine reads, call it with
 * open cursors and look at the result, the fields it wrote or the row it left the cursor on.
 * Program settings are global, so the fixture whose test points them at its own folder resets them
 * afterwards.
 */
#include "calc/routines/hot_water/ambiente_ubicazione.h"
#include "calc/routines/generation/ausiliari_bruciatore.h"
#include "calc/routines/envelope/conduttivita_equivalente.h"
#include "calc/routines/envelope/calcola_fattore_elemento_ventilato.h"
#include "calc/routines/distribution_emission/esponente_terminali.h"
#include "calc/routines/envelope/leggi_fattore_btr.h"
#include "calc/routines/thermal_bridges/calcola_valore_formula_ponte_termico.h"
#include "calc/routines/thermal_bridges/formula_ponte_termico.h"
#include "calc/routines/envelope/isolamento_perimetrale.h"
#include "calc/routines/distribution_emission/rendimento_distribuzione.h"

#include "common/physics/tabelle_prova.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"

#include <QDir>
#include <cmath>

namespace {

TEST(EsponenteTerminali, ByEmitterKind)
{
    // The codes sit at the ends of each run of equal exponents, such as 4 and 7 for 1.3 or 17 and
    // 20 for 1.1, so a shifted boundary shows. Codes outside 1 to 20 give 0 instead of a default
    // exponent.
    const std::pair<int, double> casi[] = {{1, 1.4}, {2, 1.0}, {3, 1.0}, {4, 1.3}, {7, 1.3}, {8, 1.1}, {11, 1.1},
                                           {12, 1.0}, {16, 1.0}, {17, 1.1}, {20, 1.1}, {0, 0.0}, {21, 0.0}, {-3, 0.0}};
    for (const auto &[tipo, esponente] : casi)
        EXPECT_DOUBLE_EQ(LeggiEsponenteTerminali(tipo), esponente) << tipo;
}

TEST(AusiliariBruciatore, ProspettoB4)
{
    const AusiliariBruciatore condensazione = AusiliariBruciatoreProspettoB4(true, 1, 24);
    // The expected figures are rounded to one decimal, hence the tolerance of 0.05. The
    // intermediate load takes a third of the full one, while the zero load is a fixed 15.
    EXPECT_NEAR(condensazione.pieno, 206.9, 0.05);
    EXPECT_NEAR(condensazione.intermedio, 69.0, 0.05);
    EXPECT_DOUBLE_EQ(condensazione.zero, 15);
    const AusiliariBruciatore atmosferico = AusiliariBruciatoreProspettoB4(false, 1, 24);
    // Without condensation, burner kind 1 follows a straight line in the power, 40 + 0.148 × 24 =
    // 43.552, and the intermediate load takes the same figure.
    EXPECT_DOUBLE_EQ(atmosferico.pieno, 40 + 0.148 * 24);
    EXPECT_DOUBLE_EQ(atmosferico.intermedio, 40 + 0.148 * 24);
    const AusiliariBruciatore soffiato = AusiliariBruciatoreProspettoB4(false, 2, 24);
    // Burner kind 2 reaches the condensing figure with the flag off, so either of the two inputs
    // selects that formula.
    EXPECT_DOUBLE_EQ(soffiato.pieno, condensazione.pieno);
    // without a power there is no fan power either
    EXPECT_DOUBLE_EQ(AusiliariBruciatoreProspettoB4(true, 2, 0).pieno, 0.0);
}

TEST(ElementoVentilato, OpeningRatioBounds)
{
    // This is 8 / 21 = 0.38095. The results blend it with the first argument, whose weight falls
    // from 0.8 to 0.5 and then to 0 as the last argument grows: 0.8762 at 0.05, 0.6905 at 0.1 and
    // 0.3810 at 0.12. The value 0.1 itself still belongs to the blended range.
    const double serie = 2.0 * 4.0 / (2.0 + 4.0 + 15.0);
    EXPECT_DOUBLE_EQ(CalcolaFattoreElementoVentilato(1.0, 2.0, 4.0, 0.05), 0.8 + 0.2 * serie);
    EXPECT_DOUBLE_EQ(CalcolaFattoreElementoVentilato(1.0, 2.0, 4.0, 0.1), 0.5 + 0.5 * serie);
    EXPECT_DOUBLE_EQ(CalcolaFattoreElementoVentilato(1.0, 2.0, 4.0, 0.12), serie);
}

TEST(FattoreBtr, ByKindCode)
{
    // The codes are text and several begin with the same digit, so "1", "10" and "13" must be told
    // apart as whole strings. A code without a reduction of its own, or none at all, gives the
    // neutral factor 1.
    EXPECT_DOUBLE_EQ(LeggiFattoreBtr(QStringLiteral("1")), 0.4);
    EXPECT_DOUBLE_EQ(LeggiFattoreBtr(QStringLiteral("10")), 0.0);
    EXPECT_DOUBLE_EQ(LeggiFattoreBtr(QStringLiteral("13")), 0.45);
    EXPECT_DOUBLE_EQ(LeggiFattoreBtr(QStringLiteral("7")), 1.0);
    EXPECT_DOUBLE_EQ(LeggiFattoreBtr(QString()), 1.0);
}

TEST(IsolamentoPerimetrale, StoredCodes)
{
    // The same string is passed to the three calls, so each call has to replace the text left by
    // the one before, not add to it.
    QString testo;
    DescriviIsolamentoPerimetrale(0.1, testo);
    EXPECT_EQ(testo, QStringLiteral("Isolamento sovrapposto all'isolamente delle pareti per almeno 200mm"));
    DescriviIsolamentoPerimetrale(0.2, testo);
    EXPECT_EQ(testo, QStringLiteral("Isolamento disgiunto tra pavimento e pareti"));
    DescriviIsolamentoPerimetrale(0.0, testo);
    EXPECT_EQ(testo, QStringLiteral("Pavimento non isolato o isolamento collegato direttamente alle pareti"));
}

TEST(RendimentoDistribuzione, BaseTables)
{
    struct Caso {
        int t, d, i, h;
        double eta;
    };
    // The four codes go to the function in the order plant type, distribution type, insulation,
    // height, as the IMPIANTO row of the archive test below shows with 3, 1, 1, 2. Types 0 and 5
    // each have a single case; the one for type 0 passes 9 for the other codes and still gets
    // 0.972.
    const Caso casi[] = {
        {3, 1, 1, 2, 0.933}, {3, 1, 4, 1, 0.873}, {3, 2, 3, 3, 0.914}, {3, 3, 2, 4, 0.99}, {0, 9, 9, 9, 0.972},
        {1, 1, 5, 1, 0.99},  {2, 2, 1, 1, 0.96},  {1, 2, 2, 1, 0.95},  {2, 3, 1, 1, 0.94}, {1, 3, 3, 1, 0.93},
        {4, 1, 3, 1, 0.92},  {4, 2, 5, 1, 0.935}, {4, 3, 1, 1, 0.97},  {5, 1, 1, 1, 1.0},
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(RendimentoDistribuzioneBase(c.t, c.d, c.i, c.h), c.eta) << c.t << c.d << c.i << c.h;
}

TEST(RendimentoDistribuzione, CorrectionFactorBelowBetweenAndAboveTheRows)
{
    // Between two rows the factor is linear: 20 lies halfway from 10 to 30 and gives 0.5, 40
    // halfway from 30 to 50 and gives 0.8. Outside the rows the nearest end holds, so 5 gives 0.4
    // and 70 gives 1.0. With no rows the factor is 1, which means no correction.
    const std::vector<std::pair<double, double>> righe{{10, 0.4}, {30, 0.6}, {50, 1.0}};
    EXPECT_DOUBLE_EQ(FattoreCorrezioneDeltaT(righe, 5), 0.4);
    EXPECT_DOUBLE_EQ(FattoreCorrezioneDeltaT(righe, 20), 0.5);
    EXPECT_DOUBLE_EQ(FattoreCorrezioneDeltaT(righe, 40), 0.8);
    EXPECT_DOUBLE_EQ(FattoreCorrezioneDeltaT(righe, 50), 1.0);
    EXPECT_DOUBLE_EQ(FattoreCorrezioneDeltaT(righe, 70), 1.0);
    EXPECT_DOUBLE_EQ(FattoreCorrezioneDeltaT({}, 20), 1.0);
}

class ElementiTabelle : public TabelleProva {
protected:
    // One test points the global settings at its own folder; without the reset a later test would
    // look for archives there.
    void TearDown() override { os::setProgramSettings({}); }
};

TEST_F(ElementiTabelle, DistributionEfficiencyCorrectedByTheArchiveTable)
{
    crea(QStringLiteral("IMPIANTO"), {"IDUNICO:I", "ETAD_TIPOIMPIANTO:I", "ETAD_TIPODISTRIBUZIONE:I", "ETAD_ISOLAMENTO:I",
                                      "ETAD_ALTEZZA:I", "ETAD_DELTATPROGETTO"});
    // These codes give the base efficiency 0.933. The design difference starts at 0, so the first
    // call needs no correction and no archive.
    riga(QStringLiteral("IMPIANTO"), {{"IDUNICO", 8}, {"ETAD_TIPOIMPIANTO", 3}, {"ETAD_TIPODISTRIBUZIONE", 1},
                                      {"ETAD_ISOLAMENTO", 1}, {"ETAD_ALTEZZA", 2}, {"ETAD_DELTATPROGETTO", 0}});
    crea(QStringLiteral("ERRORI"), {"DESCRIZIONE:S:250", "IDRECORD:I", "CODICERRORE:S:2"});
    db::Table impianto(db, QStringLiteral("IMPIANTO")), errori(db, QStringLiteral("ERRORI"));
    impianto.open();
    errori.open();
    EXPECT_DOUBLE_EQ(CalcolaRendimentoDistribuzioneTabellare(impianto, &errori), 0.933);

    // a design difference without the archive table: uncorrected, and said so
    os::ProgramSettings s;
    // The folder exists but holds no archives yet, which is the state the next call must survive.
    s.SystemPath2015 = dir.path();
    os::setProgramSettings(s);
    impianto.edit();
    impianto.field(QStringLiteral("ETAD_DELTATPROGETTO")).setDouble(20);
    impianto.post();
    EXPECT_DOUBLE_EQ(CalcolaRendimentoDistribuzioneTabellare(impianto, &errori), 0.933);
    // Exactly one message is expected from the two calls so far, so the first one listed nothing.
    // It carries key 8, which leads back to the plant row.
    EXPECT_EQ(errori.recordCount(), 1);
    EXPECT_EQ(errori.field(QStringLiteral("IDRECORD")).asInteger(), 8);

    // The archive appears only now, and the same open plant row then gives a corrected result, so
    // the earlier failure to find it must not be remembered.
    QDir(dir.path()).mkpath(QLatin1String(schema::CartellaArchivi));
    const db::DatabasePtr archivi =
        db::Database::openFolder(schema::PercorsoArchivi(dir.path()), db::Database::Mode::Create);
    archivi->createTable(QStringLiteral("11300-2-2013-Prospetto24"),
                         {{QStringLiteral("DELTATEMPERATURE"), db::FieldType::Float, 0, {}},
                          {QStringLiteral("FATTOREDICORREZIONE"), db::FieldType::Float, 0, {}}});
    db::Table prospetto(archivi, QStringLiteral("11300-2-2013-Prospetto24"));
    prospetto.open();
    prospetto.appendRecord({10.0, 0.4});
    prospetto.appendRecord({30.0, 0.6});
    // c = 0.5 at 20 K
    EXPECT_NEAR(CalcolaRendimentoDistribuzioneTabellare(impianto, &errori), 1 - 0.067 * 0.5, 1e-12);
    // The factor scales the loss and not the efficiency: the loss is 1 - 0.933 = 0.067, half of it
    // is 0.0335, and 1 - 0.0335 = 0.9665.
    EXPECT_NEAR(CalcolaRendimentoDistribuzioneTabellare(impianto, &errori), 0.9665, 1e-12);
}

TEST_F(ElementiTabelle, BurnerAuxiliariesWrittenToTheGenerator)
{
    crea(QStringLiteral("GENERATORE"), {"TIPOGENERATORE:S", "B2_TIPOBRUCIATORE:I", "POTENZANOMINALE", "ENERGIABRUCIATORE:I",
                                        "ENERGIABRUCIATOREINT:I", "ENERGIABRUCIATOREZERO:I"});
    // The condensing case is recognised from the generator's description, since no separate flag
    // is stored. The burner kind is 1, which without condensation would give the much lower
    // straight-line figure.
    riga(QStringLiteral("GENERATORE"), {{"TIPOGENERATORE", "Caldaia a gas a condensazione"}, {"B2_TIPOBRUCIATORE", 1},
                                        {"POTENZANOMINALE", 24}});
    db::Table g(db, QStringLiteral("GENERATORE"));
    g.open();
    CalcolaAusiliariBruciatoreProspettoB4(g);
    // The routine opens and posts its own edit, so the caller gets the table back in browse state.
    // The target fields are integers, and 206.9 is therefore stored as 207.
    EXPECT_EQ(g.state(), db::State::Browse);
    EXPECT_EQ(g.field(QStringLiteral("ENERGIABRUCIATORE")).asInteger(), 207);
    EXPECT_EQ(g.field(QStringLiteral("ENERGIABRUCIATOREINT")).asInteger(), 69);
    EXPECT_EQ(g.field(QStringLiteral("ENERGIABRUCIATOREZERO")).asInteger(), 15);
}

TEST_F(ElementiTabelle, EquivalentConductivityLeavesInsulationOut)
{
    crea(QStringLiteral("STRUTTUREV"), {"IDUNICO:I", "CODICE:S"});
    crea(QStringLiteral("STRATISTRUTTUREV"), {"IDUNICOSTRUTTURA:I", "ORDINE:I", "CODICESTRATO:S", "SPESSORE:I", "RESISTENZATERMICA"});
    riga(QStringLiteral("STRUTTUREV"), {{"IDUNICO", 1}, {"CODICE", "STR.001"}});
    riga(QStringLiteral("STRUTTUREV"), {{"IDUNICO", 2}, {"CODICE", "STR.002"}});
    riga(QStringLiteral("STRUTTUREV"), {{"IDUNICO", 3}, {"CODICE", "STR.003"}});
    // brick 200 mm, R 0.5 (0.4 W/mK), and insulation 100 mm of 0.035 W/mK
    riga(QStringLiteral("STRATISTRUTTUREV"), {{"IDUNICOSTRUTTURA", 1}, {"ORDINE", 1}, {"CODICESTRATO", "MUR.001"},
                                              {"SPESSORE", 200}, {"RESISTENZATERMICA", 0.5}});
    riga(QStringLiteral("STRATISTRUTTUREV"), {{"IDUNICOSTRUTTURA", 1}, {"ORDINE", 2}, {"CODICESTRATO", "MAT.004"},
                                              {"SPESSORE", 100}, {"RESISTENZATERMICA", 0.1 / 0.035}});
    riga(QStringLiteral("STRATISTRUTTUREV"), {{"IDUNICOSTRUTTURA", 2}, {"ORDINE", 1}, {"CODICESTRATO", "MAT.004"},
                                              {"SPESSORE", 100}, {"RESISTENZATERMICA", 0.1 / 0.035}});
    // a material without resistance does not count and does not fail
    riga(QStringLiteral("STRATISTRUTTUREV"), {{"IDUNICOSTRUTTURA", 2}, {"ORDINE", 2}, {"CODICESTRATO", "MAT.009"},
                                              {"SPESSORE", 10}, {"RESISTENZATERMICA", 0}});
    // Conductivity is thickness over resistance, 0.2 / 0.5 = 0.4, from the brick alone. Counting
    // the insulation too would give 0.3 / 3.357, about 0.09.
    EXPECT_DOUBLE_EQ(CalcolaConduttivitaEquivalenteStruttura(dir.path(), 3, QStringLiteral("STR.001")), 0.4);
    // The result -1 means there is nothing to compute from. It covers a structure left with no
    // usable layer, one without layers, and a code that is not in the table.
    EXPECT_DOUBLE_EQ(CalcolaConduttivitaEquivalenteStruttura(dir.path(), 3, QStringLiteral("STR.002")), -1.0);
    EXPECT_DOUBLE_EQ(CalcolaConduttivitaEquivalenteStruttura(dir.path(), 3, QStringLiteral("STR.003")), -1.0);
    EXPECT_DOUBLE_EQ(CalcolaConduttivitaEquivalenteStruttura(dir.path(), 3, QStringLiteral("STR.404")), -1.0);
}

TEST_F(ElementiTabelle, ThermalBridgeFormula)
{
    crea(QStringLiteral("PONTE"), {"FORMULAPT:S:150", "DESCPTVAR1:S", "DESCPTVAR2:S", "DESCPTVAR3:S", "FORMULAPTVAR1",
                                   "FORMULAPTVAR2", "FORMULAPTVAR3", "PTVALIDO:L"});
    db::Table p(db, QStringLiteral("PONTE"));
    p.open();
    // Appends a bridge and evaluates it while it is still the current row, so the cases do not
    // disturb each other. The first variable has a description in all of them; the second gets one
    // only when the caller passes it.
    const auto ponte = [&](const char *formula, double v1, bool valido, double v2 = 0, const char *d2 = "") {
        p.append();
        p.field(QStringLiteral("FORMULAPT")).setString(QLatin1String(formula));
        p.field(QStringLiteral("DESCPTVAR1")).setString(QStringLiteral("Spessore"));
        p.field(QStringLiteral("DESCPTVAR2")).setString(QLatin1String(d2));
        p.field(QStringLiteral("FORMULAPTVAR1")).setDouble(v1);
        p.field(QStringLiteral("FORMULAPTVAR2")).setDouble(v2);
        p.field(QStringLiteral("PTVALIDO")).setBool(valido);
        p.post();
        return CalcolaValoreFormulaPonteTermico(p);
    };
    EXPECT_DOUBLE_EQ(ponte("VAR1*2", 1.5, true), 3.0);
    EXPECT_DOUBLE_EQ(ponte("VAR1*2", 1.5, false), 0.0);
    EXPECT_DOUBLE_EQ(ponte("", 1.5, true), 0.0);
    // a value of a thousand or more, and a negative one after a minus
    EXPECT_DOUBLE_EQ(ponte("VAR1/1000", 1250, true), 1.25);
    // The values end up inside an expression, so their form matters: 1250 must arrive without a
    // thousands separator, and -0.5 after a minus must still give 2 + 0.5 = 2.5.
    EXPECT_DOUBLE_EQ(ponte("2-VAR2", 0, true, -0.5, "Scostamento"), 2.5);
    // a variable without description is not replaced: the formula no longer evaluates
    EXPECT_DOUBLE_EQ(ponte("VAR1+VAR2", 1, true, 2), 0.0);
}

class AmbienteUbicazione : public TabelleProva {
protected:
    void SetUp() override
    {
        crea(QStringLiteral("EDIFICIO"), {"IDUNICO:I", "TIPO:I", "ZONANONRISCALDATA:L", "TIPOVALUTAZIONE:I", "FATTOREBTRX:S:2",
                                          "TEMPERATURAINTERNA", "TEMPERATURAINTERNA_2015", "GLASER_TEMP_GEN",
                                          "ACCUMULATOREACSINTERNO:L"});
        crea(QStringLiteral("DATI"), {"GLASER_TEMPEXT_GEN"});
        riga(QStringLiteral("DATI"), {{"GLASER_TEMPEXT_GEN", 1.5}});
        // The "_2015" temperature is one degree above the plain one, so a result shows which of
        // the two fields was read.
        const auto zona = [&](int id, int tipo, bool nonRiscaldata, int valutazione, const char *btr, double ti, double tu,
                              bool interno) {
            riga(QStringLiteral("EDIFICIO"), {{"IDUNICO", id}, {"TIPO", tipo}, {"ZONANONRISCALDATA", nonRiscaldata},
                                              {"TIPOVALUTAZIONE", valutazione}, {"FATTOREBTRX", btr},
                                              {"TEMPERATURAINTERNA", ti}, {"TEMPERATURAINTERNA_2015", ti + 1},
                                              {"GLASER_TEMP_GEN", tu}, {"ACCUMULATOREACSINTERNO", interno}});
        };
        zona(1, 1, false, 0, "", 20, 0, false);    // heated zone
        zona(2, 9, true, 2, "1", 0, 8, false);     // unheated, standard evaluation
        zona(3, 9, true, 1, "1", 0, 8, false);     // unheated, own temperatures
        zona(4, 9, false, 0, "", 0, 0, false);     // a space not served
        zona(5, 1, false, 0, "", 18, 0, true);     // tank inside the zone
        // The two tables are members built before the database is at hand, so they are tied to it
        // here, after their rows exist.
        edificio.setDatabase(db);
        edificio.setTableName(QStringLiteral("EDIFICIO"));
        edificio.open();
        dati.setDatabase(db);
        dati.setTableName(QStringLiteral("DATI"));
        dati.open();
    }
    struct Ambiente {
        // The routine writes into these variables. The value -99 appears in no seeded row, so
        // finding it afterwards proves that the routine left them alone.
        double t = -99, b = -99;
        bool r = false;
    };
    Ambiente Leggi(qint64 zona, int ubicazione, const QString &suffisso = {})
    {
        Ambiente a;
        LeggiAmbienteUbicazione(a.t, a.b, a.r, edificio, dati, QStringLiteral("GEN"), zona, ubicazione, suffisso);
        return a;
    }
    db::Table edificio, dati;
};

TEST_F(AmbienteUbicazione, HeatingTankByZoneKey)
{
    // The cursor is parked on a row other than the ones asked for, to show that the search by key
    // brings it back.
    edificio.locate(QStringLiteral("IDUNICO"), 5);
    Ambiente a = Leggi(1, kUbicazioneAccumuloRiscaldamento, QStringLiteral("_2015"));
    // Zone 1 holds 20 in the plain field and 21 in the "_2015" one, so the suffix was applied.
    EXPECT_DOUBLE_EQ(a.t, 21);
    EXPECT_DOUBLE_EQ(a.b, 1);
    EXPECT_TRUE(a.r);
    EXPECT_EQ(edificio.field(QStringLiteral("IDUNICO")).asInteger(), 5);  // back on its row
    a = Leggi(2, kUbicazioneAccumuloRiscaldamento);
    // With the standard evaluation the temperature is the outdoor one of the month, 1.5 from DATI,
    // and code "1" gives the factor 0.4. Zone 3 has the same code but its own temperatures, so it
    // gives its stored 8 and the factor 1.
    EXPECT_DOUBLE_EQ(a.t, 1.5);
    EXPECT_DOUBLE_EQ(a.b, 0.4);
    EXPECT_FALSE(a.r);
    a = Leggi(3, kUbicazioneAccumuloRiscaldamento);
    EXPECT_DOUBLE_EQ(a.t, 8);
    EXPECT_DOUBLE_EQ(a.b, 1);
    a = Leggi(4, kUbicazioneAccumuloRiscaldamento);
    // The 20 is a fixed value here, because the row itself stores an internal temperature of 0.
    EXPECT_DOUBLE_EQ(a.t, 20);
    EXPECT_TRUE(a.r);
    // a zone that is not there, or a place of another kind, leaves the caller's values
    a = Leggi(77, kUbicazioneAccumuloRiscaldamento);
    EXPECT_DOUBLE_EQ(a.t, -99);
    a = Leggi(1, 3);
    EXPECT_DOUBLE_EQ(a.b, -99);
}

TEST_F(AmbienteUbicazione, HotWaterTankInsideItsZoneWhateverTheLocation)
{
    // For hot water the current row is an input as well. Zone 5 says the tank is inside it, so its
    // own 18 is used and key 2 is ignored; zone 1 does not, and the same key then leads to the
    // unheated space.
    edificio.locate(QStringLiteral("IDUNICO"), 5);
    Ambiente a = Leggi(2, kUbicazioneAccumuloAcs);
    EXPECT_DOUBLE_EQ(a.t, 18);
    EXPECT_DOUBLE_EQ(a.b, 1);
    EXPECT_TRUE(a.r);
    edificio.locate(QStringLiteral("IDUNICO"), 1);
    a = Leggi(2, kUbicazioneAccumuloAcs);
    EXPECT_DOUBLE_EQ(a.t, 1.5);
    EXPECT_DOUBLE_EQ(a.b, 0.4);
    EXPECT_FALSE(a.r);
    // without the unheated test a heated zone counts as a space not served
    a = Leggi(1, kUbicazioneAccumuloAcs);
    EXPECT_DOUBLE_EQ(a.t, 20);
    EXPECT_TRUE(a.r);
}

} // namespace
