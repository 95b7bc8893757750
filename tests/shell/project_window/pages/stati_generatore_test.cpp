// What the generator page shows and enables, as tables of cases.

#include "shell/project_window/pages/stati_generatore.h"

#include <gtest/gtest.h>

namespace {

// Each row feeds a kind of generator and its two service marks to MostraSchedeGeneratore and
// checks which tabs and factors show, and how tall the general data box becomes.
TEST(SchedeGeneratore, TabsAndFactorsByKindAndServices)
{
    struct Caso {
        const char *tipo;
        // The marks matter for the biomass generator, where neither mark means no heating tab.
        // They don't decide alone: a heat pump with both marks shows neither tab, and an electric
        // boiler with both shows just the hot water one.
        bool rsc, acs;
        bool riscaldamento, schedaAcs, nonRinnovabile, co2;
        // The height follows the factors shown: 131 with none, 176 with the renewable and
        // non-renewable pair, and 196 when the CO2 factor joins them, which happens for district
        // heating.
        int altezza;
    };
    const Caso casi[] = {
        {"CALDAIA A GAS A CONDENSAZIONE", true, true, true, true, true, false, 176},
        {"caldaia a bassa temperatura", true, false, true, false, true, false, 176},  // any case
        {"POMPA DI CALORE", true, true, false, false, true, false, 176},
        {"CALDAIA ELETTRICA", true, true, false, true, true, false, 176},
        {"GENERATORE A BIOMASSA", false, true, true, false, true, false, 176},  // hot water only: the heating tab
        {"GENERATORE A BIOMASSA", false, false, false, false, true, false, 176},
        {"SOLARE TERMICO", false, true, false, false, false, false, 131},
        {"FOTOVOLTAICO", false, false, false, false, false, false, 131},
        {"TELERISCALDAMENTO", true, true, false, false, true, true, 196},
        {"IMPIANTO RISCALDAMENTO ASSENTE", true, false, true, false, true, false, 176},
    };
    for (const Caso &c : casi) {
        const SchedeGeneratore s = MostraSchedeGeneratore(QLatin1String(c.tipo), c.rsc, c.acs);
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(s.riscaldamento, c.riscaldamento);
        EXPECT_EQ(s.acs, c.schedaAcs);
        EXPECT_EQ(s.fattoreNonRinnovabile, c.nonRinnovabile);
        // Checked against the same column as the line above, because the two factors appear and
        // disappear together.
        EXPECT_EQ(s.fattoreRinnovabile, c.nonRinnovabile);
        EXPECT_FALSE(s.percentualeRinnovabile);
        EXPECT_EQ(s.fattoreCO2, c.co2);
        EXPECT_EQ(s.altezzaDatiGenerali, c.altezza);
    }
    // Lower case again, to show that the solar thermal panel also ignores the case of the kind.
    EXPECT_TRUE(MostraSchedeGeneratore(QStringLiteral("solare termico"), false, true).solareTermico);
}

// Which services the page offers for each kind. Cooling comes with the heat pump and the
// cogenerator alone in this table, and the storage heater offers nothing but hot water.
TEST(StatoGeneratore, ServicesByKind)
{
    struct Caso {
        const char *tipo;
        // acsLocale takes the hot water service away from the standard boiler but leaves it to
        // solar thermal, so the mark can't be applied before looking at the kind.
        bool acsLocale, rsc, acs, rfc;
    };
    const Caso casi[] = {
        {"FOTOVOLTAICO", false, false, false, false},
        {"BOLLITORE PER A.C.S.", false, false, true, false},
        {"IMPIANTO RISCALDAMENTO ASSENTE", false, false, false, false},
        {"CALDAIA ELETTRICA", false, true, false, false},
        {"CALDAIA A COMBUSTIONE STANDARD", false, true, true, false},
        {"CALDAIA A COMBUSTIONE STANDARD", true, true, false, false},  // hot water made in the zones
        {"SOLARE TERMICO", true, true, true, false},
        {"POMPA DI CALORE", false, true, true, true},
        {"COGENERATORE", false, true, true, true},
    };
    for (const Caso &c : casi) {
        // A new object for each row, so fields a row doesn't set keep their defaults and nothing
        // carries over from the row before.
        DatiGeneratore d;
        d.tipo = QLatin1String(c.tipo);
        d.acsLocale = c.acsLocale;
        const StatoGeneratore s = StatoPaginaGeneratore(d);
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(s.servizioRsc, c.rsc);
        EXPECT_EQ(s.servizioAcs, c.acs);
        EXPECT_EQ(s.servizioRfc, c.rfc);
    }
}

// Traces how the heating mark, the generation method, the producer's efficiency and recirculation
// together decide the hot water controls of a standard boiler.
TEST(StatoGeneratore, HotWaterEfficiencyAndDistribution)
{
    struct Caso {
        bool rsc;
        // Methods 3 and 4 shut the producer box only if the generator also heats: rows one and two
        // use 3 with heating and lose it, while the last row uses 4 without heating and keeps it.
        int metodoEtagn;
        // With the producer box open, produttore swaps two controls: off gives Prospetto 31, on
        // gives the entered efficiency. ricircolo overrides the distribution method: the third row
        // has method 3, yet shows the Appendice A caption, offers the calculation and locks both
        // the method and the efficiency.
        bool produttore, ricircolo;
        // Without recirculation 1 stands for Appendice A, 2 for Prospetto 30 and 3 for the user's
        // own value, which is the one that opens the efficiency field.
        int metodoEtadw;
        bool boxProduttore, p31, etagn, ausiliari, metodoDist, rendimento, calcola;
        const char *etichetta;
    };
    const Caso casi[] = {
        // heating with the method of appendix B.2: the producer box, Prospetto 31 and ACSETAGN are all off
        {true, 3, false, false, 2, false, false, false, false, true, false, false, " UNI/TS 11300-2 Prospetto 30"},
        {true, 3, true, false, 3, false, false, false, false, true, true, false, " Rendimento definito dall'utente"},
        {true, 1, false, true, 3, true, true, false, false, false, false, true, " UNI/TS 11300-2 Appendice A (valutazione di progetto)"},
        {false, 4, true, false, 1, true, false, true, true, true, false, true, " UNI/TS 11300-2 Appendice A (valutazione di progetto)"},
    };
    for (const Caso &c : casi) {
        DatiGeneratore d;
        d.tipo = QStringLiteral("CALDAIA A COMBUSTIONE STANDARD");
        d.rsc = c.rsc;
        d.metodoEtagn = c.metodoEtagn;
        d.rendimentoProduttore = c.produttore;
        d.ricircolo = c.ricircolo;
        d.metodoEtadw = c.metodoEtadw;
        const StatoGeneratore s = StatoPaginaGeneratore(d);
        // The kind is the same in all rows, so the row's index from 0 names the failing one. The
        // subtraction needs c to be a reference into casi; with a copy it would be meaningless.
        SCOPED_TRACE(&c - casi);
        EXPECT_EQ(s.rendimentoProduttore, c.boxProduttore);
        EXPECT_EQ(s.prospetto31, c.p31);
        EXPECT_EQ(s.etagnAcs, c.etagn);
        EXPECT_EQ(s.ausiliariAcs, c.ausiliari);
        EXPECT_EQ(s.metodoDistribuzioneAcs, c.metodoDist);
        EXPECT_EQ(s.rendimentoDistribuzioneAcs, c.rendimento);
        EXPECT_EQ(s.calcolaDistribuzioneAcs, c.calcola);
        EXPECT_EQ(s.etichettaDistribuzioneAcs, QLatin1String(c.etichetta));
    }
}

// Covers the heating controls and the caption of the method. District heating and the absent plant
// switch all eight controls off, yet their caption still follows the method.
TEST(StatoGeneratore, HeatingGenerationByKindAndMethod)
{
    struct Caso {
        const char *tipo;
        // A biomass generator reads metodoBm and ignores metodoEtagn: with 4 and 2 the caption is
        // the declared value, not Appendice B.3. The other kinds do the reverse, with 1 for
        // Prospetti 25-29, 2 for the declared value, 3 for B.2 and 4 for B.3.
        int metodoEtagn, metodoBm;
        // The calculate button goes with computed methods: a standard boiler has it with 1 and 4
        // and loses it with the declared value 2. The heat pump has no button even with method 3.
        bool etagn, calcola, stadi, bruciatore, ubicazione, rendimenti, ausiliari, fluido;
        // The captions of Appendice B have no leading space and the declared value has one at both
        // ends; the comparison is exact, so both must be kept.
        const char *etichetta;
    };
    const Caso casi[] = {
        {"CALDAIA A COMBUSTIONE STANDARD", 1, 1, true, true, false, false, false, true, true, true, " UNI/TS 11300-2 Prospetti 25-29"},
        {"CALDAIA A COMBUSTIONE STANDARD", 4, 1, false, true, true, true, true, true, false, true,
         "UNI/TS 11300-2 Appendice B.3, Metodo 2 - Analitico"},
        {"CALDAIA A COMBUSTIONE STANDARD", 2, 1, true, false, false, false, false, true, true, true, " Valore dichiarato "},
        {"GENERATORE A BIOMASSA", 4, 2, true, false, true, true, true, true, true, true, " Valore dichiarato "},
        {"GENERATORE A BIOMASSA", 1, 3, false, true, false, true, false, true, true, true,
         "UNI/TS 11300-2 Appendice B.2, Metodo 1 - Direttiva 92/42/CEE"},
        {"POMPA DI CALORE", 3, 1, false, false, false, false, true, true, true, true, "UNI/TS 11300-2 Appendice B.2, Metodo 1 - Direttiva 92/42/CEE"},
        {"TELERISCALDAMENTO", 3, 1, false, false, false, false, false, false, false, false,
         "UNI/TS 11300-2 Appendice B.2, Metodo 1 - Direttiva 92/42/CEE"},
        {"IMPIANTO RISCALDAMENTO ASSENTE", 1, 1, false, false, false, false, false, false, false, false,
         " UNI/TS 11300-2 Prospetti 25-29"},
        {"CALDAIA ELETTRICA", 1, 1, true, true, false, false, true, true, true, true, " UNI/TS 11300-2 Prospetti 25-29"},
    };
    for (const Caso &c : casi) {
        DatiGeneratore d;
        d.tipo = QLatin1String(c.tipo);
        d.metodoEtagn = c.metodoEtagn;
        d.metodoBm = c.metodoBm;
        const StatoGeneratore s = StatoPaginaGeneratore(d);
        // The kind repeats across rows, but the pair of kind and method doesn't, so together they
        // point to one row.
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.metodoEtagn));
        EXPECT_EQ(s.etagn, c.etagn);
        EXPECT_EQ(s.calcolaGenerazione, c.calcola);
        EXPECT_EQ(s.stadi, c.stadi);
        EXPECT_EQ(s.bruciatore, c.bruciatore);
        EXPECT_EQ(s.ubicazione, c.ubicazione);
        EXPECT_EQ(s.rendimentiUtili, c.rendimenti);
        EXPECT_EQ(s.ausiliari, c.ausiliari);
        EXPECT_EQ(s.fluido, c.fluido);
        EXPECT_EQ(s.etichettaMetodoGenerazione, QLatin1String(c.etichetta));
    }
    DatiGeneratore biomassa;
    biomassa.tipo = QStringLiteral("GENERATORE A BIOMASSA");
    const StatoGeneratore b = StatoPaginaGeneratore(biomassa);
    EXPECT_EQ(b.schedaRiscaldamento, QStringLiteral("BIOMASSE"));
    EXPECT_EQ(b.etichettaCaricoIntermedio, QStringLiteral(" Potenza termica minima del generatore:"));
    // One method picker takes the place of the other: for biomass metodoBm is visible and
    // metodoEtagn hidden.
    EXPECT_TRUE(b.metodoBmVisibile && b.soloBiomassa && !b.metodoEtagnVisibile);
}

// One object is changed step by step, so the order of the statements matters: each check sees all
// the values set before it.
TEST(StatoGeneratore, FuelOfDistrictHeatingAndHeatPumpSources)
{
    DatiGeneratore d;
    d.tipo = QStringLiteral("TELERISCALDAMENTO");
    d.combustibile = QStringLiteral("TELERISCALDAMENTO");
    // The fuel is locked while its text matches the district heating kind itself, and any other
    // fuel, here Metano, opens it again.
    EXPECT_FALSE(StatoPaginaGeneratore(d).combustibileAbilitato);
    d.combustibile = QStringLiteral("Metano");
    EXPECT_TRUE(StatoPaginaGeneratore(d).combustibileAbilitato);

    d.tipo = QStringLiteral("POMPA DI CALORE");
    d.pdcFonte = QStringLiteral("2");
    // Stays true through both sources below. With source "2" the state merely asks for the mark to
    // be cleared; the input keeps it, which is why source "1" can show the monthly temperatures
    // without setting it again.
    d.tempMensiliSorgente = true;
    StatoGeneratore s = StatoPaginaGeneratore(d);
    EXPECT_TRUE(s.azzeraTempMensiliSorgente);  // the mark is cleared
    EXPECT_FALSE(s.sceltaTempMensiliSorgente || s.temperaturaSorgente || s.tempMensiliSorgente);
    d.pdcFonte = QStringLiteral("1");
    s = StatoPaginaGeneratore(d);
    EXPECT_FALSE(s.azzeraTempMensiliSorgente || s.temperaturaSorgente);
    EXPECT_TRUE(s.sceltaTempMensiliSorgente && s.tempMensiliSorgente);

    d.acs = true;
    // The heat pump method is offered with hot water, and adding cooling two lines below takes it
    // away.
    EXPECT_TRUE(StatoPaginaGeneratore(d).metodoPdc);
    d.rfc = true;
    EXPECT_FALSE(StatoPaginaGeneratore(d).metodoPdc);
    // Method 2 alone is not enough: the second argument marks heating and forces method A. Without
    // it, 2 gives method B and 1 doesn't.
    EXPECT_FALSE(PompaDiCaloreMetodoB(2, true, false));  // a heating heat pump is of method A
    EXPECT_TRUE(PompaDiCaloreMetodoB(2, false, false));
    EXPECT_FALSE(PompaDiCaloreMetodoB(1, false, false));
}

TEST(StatoGeneratore, PhotovoltaicPanelByEvaluationAndWorks)
{
    DatiGeneratore d;
    d.tipo = QStringLiteral("FOTOVOLTAICO");
    // std::tuple deduces its members by value, so "11" and "3" both become const char*. As arrays
    // of different length they would give the rows different types, and the list would not
    // compile.
    for (const auto &[valutazione, intervento, abilitato] :
         {std::tuple{1, "11", true}, std::tuple{1, "3", true}, std::tuple{1, "13", false}, std::tuple{2, "11", false}}) {
        d.tipoValutazione = valutazione;
        d.tipoIntervento = QLatin1String(intervento);
        const StatoGeneratore s = StatoPaginaGeneratore(d);
        EXPECT_EQ(s.superficieEdificioFv, abilitato) << intervento;
        // The panel is 22 taller when the building area field is open (149 against 127), which
        // needs evaluation 1 and, in these rows, works "11" or "3".
        EXPECT_EQ(s.altezzaFotovoltaico, abilitato ? 149 : 127);
    }
    // The tabs above accept "solare termico" in lower case, so a shared comparison for both
    // functions would change one of them.
    d.tipo = QStringLiteral("fotovoltaico");  // the panel wants the exact text
    EXPECT_FALSE(StatoPaginaGeneratore(d).pannelloFotovoltaico);
}

TEST(StatoGeneratore, SolarThermalAndCogenerationMethods)
{
    // The first argument is the method. Method 2 brings etaLoop and keeps the pipe data closed;
    // method 1 below opens the pipes and the Qbu column instead.
    const StatoSolareTermico b = StatoPaginaSolareTermico(2, false, 2, 2);
    EXPECT_TRUE(b.metodoB && b.etaLoop);
    EXPECT_FALSE(b.ust || b.tubazioni);
    EXPECT_TRUE(StatoPaginaSolareTermico(2, true, 1, 1).ust);
    const StatoSolareTermico a = StatoPaginaSolareTermico(1, false, 2, 1);
    EXPECT_FALSE(a.metodoB || a.colonnaQpar);
    EXPECT_TRUE(a.tubazioni && a.colonnaQbu);
    // Qbu shows in the call with last argument 1, Qpar in this one with 2.
    EXPECT_TRUE(StatoPaginaSolareTermico(1, false, 1, 2).colonnaQpar);
    // Method 2 needs 65 more in height than method 1, 380 against 315; a method of 0 is not
    // treated as B.
    EXPECT_EQ(StatoPaginaCogeneratore(2).altezza, 380);
    EXPECT_EQ(StatoPaginaCogeneratore(1).altezza, 315);
    EXPECT_FALSE(StatoPaginaCogeneratore(0).metodoB);
}

} // namespace
