/*
 * Checks the lookups behind the reference building: generator code and efficiency, envelope
 * parameters, distribution kind, category of the first zone, and two questions about the project's
 * generators. Tests put rows in the archive with archivio() and in the project with progetto(),
 * then call the routines directly. Most routines read the row their cursor stands on or a table
 * opened earlier, so a test positions or refreshes the cursor before it calls them. Much of the
 * checking is of fallbacks, the values returned when a row is absent.
 */
#include "calc/routines/generation/efficienza_generazione_riferimento.h"
#include "calc/routines/envelope/leggi_parametro_edificio_riferimento.h"
#include "calc/engine/results/riferimento_edificio.h"
#include "verifiche_fixture.h"

class RiferimentoTest : public VerificheTest {
protected:
    void generatore(Valori valori) { progetto("GENERATORE", valori); }
    // Refreshes pratica's own cursor before handing it out, so that rows added through
    // generatore() are seen. Some tests call it for the refresh alone.
    db::Table &generatori()
    {
        pratica->DBISAMTableGENERATORE.refresh();
        return pratica->DBISAMTableGENERATORE;
    }
};

TEST_F(RiferimentoTest, ReferenceGeneratorCodes)
{
    db::Table combustibili(archivi, QStringLiteral("COMBUSTIBILI"));
    combustibili.open();
    db::Table g(lavoro, QStringLiteral("GENERATORE"));
    g.open();
    struct Caso {
        int tipo;
        const char *combustibile, *tipologia;
        int vettore;
        bool fisso;
        int atteso;
    };
    // For type 2 the fuel picks the code, for type 6 the fuel and the pump kind, for type 7 the
    // carrier. The fisso switch changes two of these results: Gasolio goes from 1 to 2, and
    // carrier 2 from 9 to 7. Types from 12 up are expected back unchanged.
    const Caso casi[] = {
        {2, "Gasolio", "", 0, false, 1},         {2, "Antracite", "", 0, false, 3},
        {2, "Metano", "", 0, false, 2},          {2, "Gasolio", "", 0, true, 2},
        {2, "Nessuno", "", 0, false, 0},         {4, "Pellets", "", 0, false, 4},
        {4, "Biomasse liquide", "", 0, false, 5}, {4, "Nessuno", "", 0, true, 0},
        {6, "Elettricità", "1", 0, false, 6},     {6, "Elettricità", "2", 0, false, 6},
        {6, "Metano", "1", 0, false, 11},         {6, "Metano", "2", 0, false, 8},
        {7, "", "", 1, false, 7},                 {7, "", "", 2, false, 9},
        {7, "", "", 2, true, 7},                  {12, "", "", 0, false, 12},
        {13, "", "", 0, false, 13},               {14, "", "", 0, false, 14},
        {16, "", "", 0, false, 16},               {17, "", "", 0, false, 17},
        {99, "", "", 0, false, 99},
    };
    for (const Caso &c : casi) {
        g.append();
        g.field(QStringLiteral("COMBUSTIBILE")).setString(QString::fromUtf8(c.combustibile));
        g.field(QStringLiteral("PDC_TIPOLOGIAPOMPA")).setString(QLatin1String(c.tipologia));
        g.field(QStringLiteral("VETTOREENERGETICO_RFC")).setInteger(c.vettore);
        g.post();
        // The routine reads fuel, pump kind and carrier from the current row of g, which after
        // post() is the one just appended.
        EXPECT_EQ(CodiceGeneratoreRiferimento(c.tipo, &g, c.fisso, combustibili), c.atteso)
            << c.tipo << " " << c.combustibile << " " << c.fisso;
    }
    // With no generator row to read, type 6 gives 8, as it does for Metano with pump kind 2.
    EXPECT_EQ(CodiceGeneratoreRiferimento(6, nullptr, false, combustibili), 8);
}

TEST_F(RiferimentoTest, ReferenceGenerationEfficiencyAndFallbacks)
{
    archivio("EtaGn_EdRef", {{"TIPOGENERATORE", 6}, {"H", 3.0}, {"C", 2.5}, {"W", 2.2}, {"INSITU", 0.4}});
    archivio("EtaGn_EdRef", {{"TIPOGENERATORE", 9}, {"H", 0.9}, {"C", 0.6}, {"W", 0.9}, {"INSITU", 0.2}});
    archivio("EtaGn_EdRef", {{"TIPOGENERATORE", 7}, {"H", 0.9}, {"C", 3.0}, {"W", 0.9}, {"INSITU", 0.3}});
    generatore({{"COMBUSTIBILE", "Elettricità"}, {"PDC_TIPOLOGIAPOMPA", "1"}, {"VETTOREENERGETICO_RFC", 2}});
    db::Table &g = generatori();
    g.first();
    // Starts at a value no archive row holds, so that the 0.4 below proves the routine wrote it.
    double inSitu = -5;
    // Services 1, 2 and 3 select the columns H, C and W of the row whose TIPOGENERATORE equals the
    // reference code.
    EXPECT_DOUBLE_EQ(LeggiEfficienzaGenerazioneRiferimento(inSitu, 1, 6, &g), 3.0);
    EXPECT_DOUBLE_EQ(inSitu, 0.4);
    EXPECT_DOUBLE_EQ(LeggiEfficienzaGenerazioneRiferimento(inSitu, 3, 6, &g), 2.2);
    EXPECT_DOUBLE_EQ(LeggiEfficienzaGenerazioneRiferimento(inSitu, 4, 6, &g), 1.0);  // no such service
    // code 9 (fuel-driven chiller) scales by the factor; code 7 does not
    EXPECT_DOUBLE_EQ(LeggiEfficienzaGenerazioneRiferimento(inSitu, 2, 7, &g, 0.5), 0.3);
    // The last switch turns carrier 2 from code 9 into code 7. The result is then the plain 3.0 of
    // column C, where code 9 gave 0.6 * 0.5 = 0.3.
    EXPECT_DOUBLE_EQ(LeggiEfficienzaGenerazioneRiferimento(inSitu, 2, 7, &g, 0.5, true), 3.0);
    // a combustion generator whose fuel the archive lacks: code 0, no row, 1 and INSITU 0
    imposta(g, {{"COMBUSTIBILE", "Sconosciuto"}});
    EXPECT_DOUBLE_EQ(LeggiEfficienzaGenerazioneRiferimento(inSitu, 1, 2, &g), 1.0);
    EXPECT_DOUBLE_EQ(inSitu, 0.0);
    // the caller is told, so that the 1 never passes unreported
    bool trovato = true;
    LeggiEfficienzaGenerazioneRiferimento(inSitu, 1, 2, &g, 1.0, false, &trovato);
    EXPECT_FALSE(trovato);
    imposta(g, {{"COMBUSTIBILE", "Elettricità"}});
    // trovato enters this call as false, left by the failed lookup, so the true below shows that a
    // successful lookup sets it.
    LeggiEfficienzaGenerazioneRiferimento(inSitu, 1, 6, &g, 1.0, false, &trovato);
    EXPECT_TRUE(trovato);
}

TEST_F(RiferimentoTest, ReferenceParametersFallBackTo08)
{
    db::Table parametri(archivi, QStringLiteral("PARAMETRIEDIFICIORIF"));
    archivio("PARAMETRIEDIFICIORIF", {{"TABELLA", 1}, {"ZONA", "E"}, {"U2015", 0.30}, {"U2021", 0.26}});
    archivio("PARAMETRIEDIFICIORIF", {{"TABELLA", 6}, {"ZONA", "A"}, {"U2015", 0.0}, {"U2021", 0.35}});
    const QString e = QStringLiteral("E");
    // The second argument is not the TABELLA value: 3 reads the row with TABELLA 1. The year picks
    // the column, U2015 or U2021.
    EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&parametri, 3, 2015, false, false, false, e), 0.30);
    EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&parametri, 3, 2021, false, false, false, e), 0.26);
    // The only TABELLA 6 row is for zone A, so zone E finds nothing and gets 0.8.
    EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&parametri, 6, 2021, false, false, false, e), 0.8);
    EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&parametri, 3, 2015, false, false, false, QStringLiteral("F")), 0.8);
    // Takes no zone and no year: 0.35 is the U2021 value of the TABELLA 6 row, whose U2015 is 0.
    EXPECT_DOUBLE_EQ(LeggiTrasmissioneSolareRiferimento(&parametri), 0.35);
    // the element calculation lists an error unless walls, roofs, floors and windows all have a row
    EXPECT_FALSE(ParametriEdificioRiferimentoPresenti(&parametri, e));
    // TABELLA 1 for zone E is already there; these three complete the set that the presence check
    // asks for.
    for (int tabella : {2, 3, 4})
        archivio("PARAMETRIEDIFICIORIF", {{"TABELLA", tabella}, {"ZONA", "E"}, {"U2015", 0.3}, {"U2021", 0.3}});
    parametri.refresh();
    EXPECT_TRUE(ParametriEdificioRiferimentoPresenti(&parametri, e));
    EXPECT_FALSE(ParametriEdificioRiferimentoPresenti(&parametri, QStringLiteral("F")));
    EXPECT_FALSE(ParametriEdificioRiferimentoPresenti(nullptr, e));
}

TEST_F(RiferimentoTest, DistributionKindAndUtilisationEfficiency)
{
    db::Table edificio(lavoro, QStringLiteral("EDIFICIO"));
    edificio.open();
    edificio.first();
    // The cases below edit an existing building row, so one is added only when the project has
    // none.
    if (edificio.eof())
        progetto("EDIFICIO", {{"TIPO", 0}});
    edificio.refresh();
    edificio.first();
    struct Caso {
        bool aria;
        int metodo;
        double rendimento;
        bool tubazioni;
        int tipo;
        double h, w;
    };
    // Without air distribution the kind is 1, even with pipes present. With air and method 2 the
    // efficiency decides: 1.0 gives 2, 0.999 gives 3. With method 1, no pipes gives 2, and pipes
    // with an efficiency of 0.5 give 3.
    const Caso casi[] = {
        {false, 1, 1.0, true, 1, 0.81, 0.7}, {true, 2, 1.0, false, 2, 0.83, 0.7},
        {true, 2, 0.999, false, 3, 0.82, 0.7}, {true, 1, 1.0, false, 2, 0.83, 0.7},
        {true, 1, 0.5, true, 3, 0.82, 0.7},
    };
    for (const Caso &c : casi) {
        imposta(edificio, {{"DIST_ARIA_PRESENTE", c.aria}, {"METODO_ETAD", c.metodo}, {"RENDIMENTODISTRIB", c.rendimento}});
        db::Table tubazioni(lavoro, QStringLiteral("TUBAZIONI"));
        tubazioni.open();
        // Removes the pipes of the case before; the first case adds one and the second needs none.
        while (!tubazioni.isEmpty()) {
            tubazioni.first();
            tubazioni.remove();
        }
        if (c.tubazioni)
            progetto("TUBAZIONI", {});
        EXPECT_EQ(LeggiTipoDistribuzioneRiferimento(*pratica), c.tipo) << c.rendimento;
        // Heating and cooling share a value that follows the distribution kind, while hot water
        // stays at 0.7 for all three kinds.
        EXPECT_DOUBLE_EQ(LeggiEfficienzaUtilizzazioneRiferimento(1, *pratica), c.h);
        EXPECT_DOUBLE_EQ(LeggiEfficienzaUtilizzazioneRiferimento(2, *pratica), c.h);
        EXPECT_DOUBLE_EQ(LeggiEfficienzaUtilizzazioneRiferimento(3, *pratica), c.w);
    }
}

TEST_F(RiferimentoTest, CategoryOfTheFirstZone)
{
    QString categoria;
    LeggiCategoriaPrimaZona(cartella, categoria);
    EXPECT_EQ(categoria, QStringLiteral("E1 (1)"));
    // The TIPO 2 row is added first to show that it is skipped. Of the two TIPO 1 zones the
    // earlier one wins, so E2 is expected and not E3.
    progetto("EDIFICIO", {{"TIPO", 2}, {"CATEGORIAZONA", "E8"}});
    progetto("EDIFICIO", {{"TIPO", 1}, {"CATEGORIAZONA", "E2"}});
    progetto("EDIFICIO", {{"TIPO", 1}, {"CATEGORIAZONA", "E3"}});
    LeggiCategoriaPrimaZona(cartella, categoria);
    EXPECT_EQ(categoria, QStringLiteral("E2"));
}

TEST_F(RiferimentoTest, PlaceholderGeneratorWithAndWithoutTheSwitch)
{
    EXPECT_FALSE(ControllaImpiantoRiscaldamentoAssente(*pratica, false));
    EXPECT_FALSE(ControllaImpiantoRiscaldamentoAssente(*pratica, true));
    generatore({{"TIPOGENERATORE", "IMPIANTO RISCALDAMENTO ASSENTE"}, {"SERVIZIO_RSC", false}});
    generatori();
    EXPECT_TRUE(ControllaImpiantoRiscaldamentoAssente(*pratica, false));
    EXPECT_TRUE(ControllaImpiantoRiscaldamentoAssente(*pratica, true));
    generatore({{"TIPOGENERATORE", "CALDAIA"}, {"SERVIZIO_RSC", true}});
    generatori();
    // Without the switch the placeholder row alone is enough for true. With it, a generator that
    // serves heating beside the placeholder turns the answer to false.
    EXPECT_TRUE(ControllaImpiantoRiscaldamentoAssente(*pratica, false));
    EXPECT_FALSE(ControllaImpiantoRiscaldamentoAssente(*pratica, true));
    EXPECT_FALSE(pratica->DBISAMTableGENERATORE.filtered());
    EXPECT_FALSE(pratica->DBISAMTableGENERATORE.controlsDisabled());
    // Both rows must still be visible, so nothing used to search the table may stay on its cursor.
    EXPECT_EQ(generatori().recordCount(), 2);
}

TEST_F(RiferimentoTest, SimulatedHotWaterBoiler)
{
    generatore({{"TIPOGENERATORE", "BOLLITORE PER A.C.S."}, {"ACSSIMULATA", false}});
    generatori();
    EXPECT_FALSE(ControllaBollitoreACSSimulato(*pratica));
    // The first boiler stays in the table with its flag off; one simulated boiler among several is
    // enough for true.
    generatore({{"TIPOGENERATORE", "BOLLITORE PER A.C.S."}, {"ACSSIMULATA", true}});
    generatori();
    EXPECT_TRUE(ControllaBollitoreACSSimulato(*pratica));
    EXPECT_FALSE(pratica->DBISAMTableGENERATORE.filtered());
}
