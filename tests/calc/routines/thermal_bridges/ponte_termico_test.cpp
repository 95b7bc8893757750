#include "../progetto_fixture.h"

#include "calc/routines/thermal_bridges/elemento_ponte_termico.h"
#include "calc/routines/thermal_bridges/valuta_formula_ponte_termico.h"
#include "common/recorded_messages.h"

namespace {

const char *const kMesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

class PonteTermicoTest : public ProgettoTest {
protected:
    void SetUp() override
    {
        ProgettoTest::SetUp();
        Aggiungi(ponti, {{"CODICE", "PT.001"}, {"FORMULAPTDESC", "Angolo"}, {"COEFFICIENTELINEICO", 0.8},
                         {"MISURAINTERNA1", 1.0}, {"MISURAINTERNA2", 1.0}});
    }
    void Elemento(ValoriProgetto valori)
    {
        Aggiungi(elementi, {{"CODICESTRUTTURA", "PT.001"}, {"TIPO", 6}, {"IDVANO", vano}, {"LUNGHEZZAPONTE", 3.0},
                            {"TRASMITTANZAU1", 0.3}, {"TRASMITTANZAU2", 0.2}, {"ORIENTAMENTO", "Nord"}});
        Imposta(elementi, valori);
    }
    void Calcola()
    {
        CalcolaElementoPonteTermico(contesto, ponti, &elementi, edificio, -5.0, dati);
    }
};

TEST_F(PonteTermicoTest, CouplingCoefficientLessTheOneDimensionalTerms)
{
    Elemento({});
    Calcola();
    // Ψ = 0.8 - (0.3 + 0.2); ΔT = 20 - (-5)
    EXPECT_DOUBLE_EQ(Valore(elementi, "TRASMITTANZALINEICA"), 0.3);
    EXPECT_DOUBLE_EQ(Valore(elementi, "DISPERSIONEUNITARIA"), 7.5);
    EXPECT_DOUBLE_EQ(Valore(elementi, "DISPERSIONETOTALE"), 22.5);
    EXPECT_DOUBLE_EQ(Valore(elementi, "COEFFICIENTEESPOSIZIONE"), 1.2);  // stored, not in the loss
    EXPECT_DOUBLE_EQ(Valore(ponti, "DELTATEMPERATURE"), 25.0);
    EXPECT_NEAR(Valore(elementi, "DISPERSIONE_PER_K"), 0.9, 1e-9);
    for (int m = 0; m < 12; ++m)
        EXPECT_NEAR(Valore(elementi, (QByteArray("DISP_TRASMISSIONE_") + kMesi[m]).constData()), 0.9 * (20 - (m + 1)),
                    0.0001)
            << kMesi[m];

    // the worked case with the coupling coefficient 0.5 gives Ψ = 0
    ponti.first();
    Imposta(ponti, {{"COEFFICIENTELINEICO", 0.5}});
    Calcola();
    EXPECT_DOUBLE_EQ(Valore(elementi, "TRASMITTANZALINEICA"), 0.0);
}

struct CasoFormula {
    const char *formula;
    double var1;
    double psi;
};

class FormulaPonteTest : public PonteTermicoTest, public testing::WithParamInterface<CasoFormula> {};

TEST_P(FormulaPonteTest, VariablesEnterTheFormulaAsPlainNumbers)
{
    const CasoFormula c = GetParam();
    Elemento({{"FORMULAPT", c.formula}, {"DESCPTVAR1", "[Spessore]"}, {"FORMULAPTVAR1", c.var1}, {"PTVALIDO", true}});
    Calcola();
    EXPECT_NEAR(Valore(elementi, "TRASMITTANZALINEICA"), c.psi, 0.0005) << c.formula;
    EXPECT_TRUE(Errori().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Formule, FormulaPonteTest,
                         testing::Values(CasoFormula{"0,1+VAR1/10000", 1234.5, 0.223},  // no thousands grouping
                                         CasoFormula{"2-VAR1", -0.5, 2.5},             // a negative value
                                         CasoFormula{"VAR1*VAR1", 0.3, 0.09}));

TEST_F(PonteTermicoTest, InvalidOrUnreadableFormulaIsACalculationError)
{
    Elemento({{"FORMULAPT", "VAR1*2"}, {"DESCPTVAR1", "[Spessore]"}, {"FORMULAPTVAR1", 0.4}, {"PTVALIDO", false}});
    Calcola();
    EXPECT_DOUBLE_EQ(Valore(elementi, "TRASMITTANZALINEICA"), 0.0);
    ASSERT_EQ(Errori().size(), 1);
    EXPECT_TRUE(Errori()[0].startsWith(QLatin1String("Ponte termico [PT.001]: i valori delle variabili")));
    errori.first();
    EXPECT_EQ(errori.field(QStringLiteral("IDRECORD")).asInteger(), vano);

    Imposta(elementi, {{"FORMULAPT", "VAR1*"}, {"PTVALIDO", true}});
    Calcola();
    ASSERT_EQ(Errori().size(), 2);
    EXPECT_TRUE(Errori()[1].startsWith(QLatin1String("Ponte termico [PT.001]: formula della trasmittanza lineica non valida")));
}

struct CasoConfine {
    const char *nome;
    int confine;  // 0 heated neighbour, 1 unheated space, 2 zone not served, 3 missing
    double esterna, differenzaGennaio;
};

class ConfinePonteTest : public PonteTermicoTest, public testing::WithParamInterface<CasoConfine> {};

TEST_P(ConfinePonteTest, InternalBridgeTakesTheTemperatureBeyond)
{
    const CasoConfine c = GetParam();
    const qint64 chiavi[] = {zonaVicina, nonRiscaldata, nonServita, 9999};
    Elemento({{"PARETEINTERNA", true}, {"CONFINE", chiavi[c.confine]}});
    Calcola();
    EXPECT_DOUBLE_EQ(Valore(ponti, "TEMPERATURAESTERNA"), c.esterna) << c.nome;
    EXPECT_DOUBLE_EQ(Valore(ponti, "DELTATEMPERATURE"), 20.0 - c.esterna) << c.nome;
    EXPECT_DOUBLE_EQ(Valore(elementi, "COEFFICIENTEESPOSIZIONE"), 0.0);
    const double H = 20.0 - c.esterna > 0 ? 0.3 * 3.0 : 0.0;
    EXPECT_NEAR(Valore(elementi, "DISP_TRASMISSIONE_GEN"), H * c.differenzaGennaio, 0.0001) << c.nome;
}

// January outside 1 °C; the heated neighbour at 18 °C now counts as walls count it.
INSTANTIATE_TEST_SUITE_P(Confini, ConfinePonteTest,
                         testing::Values(CasoConfine{"zona riscaldata", 0, 18.0, 2.0},
                                         CasoConfine{"zona non riscaldata", 1, 8.0, 0.8 * 19.0},
                                         CasoConfine{"zona non servita", 2, 20.0, 0.0},
                                         CasoConfine{"confine mancante", 3, -5.0, 19.0}));

class ValutaFormulaTest : public PonteTermicoTest {
protected:
    void SetUp() override
    {
        PonteTermicoTest::SetUp();
        ponti.first();
        Imposta(ponti, {{"FORMULAPT", "VAR1*2"}, {"DESCPTVAR1", "[Spessore]"}, {"VALIDITAPT1", "0,05<VAR1>0,3"},
                        {"VALIDITAPT2", "0<VAR1>0"}});
        ambito.origine = OrigineDaNomeForm(QStringLiteral("WizardPTForm1"));
        CollegaValutaFormulaPonteTermico(ponti, ambito);
    }
    void Cambia(double v) { Imposta(ponti, {{"FORMULAPTVAR1", v}}); }
    AmbitoFormulaPonte ambito;
    RecordedMessages messaggi;
};

TEST_F(ValutaFormulaTest, OutOfRangeValueIsToldAndTheWizardKeepsTheLastValidPsi)
{
    Cambia(0.4);
    EXPECT_FALSE(ponti.field(QStringLiteral("PTVALIDO")).asBool());
    EXPECT_DOUBLE_EQ(Valore(ponti, "TRASMITTANZALINEICA"), 0.0);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Valore 0,40 fuori dal limite [0,05<=Spessore<=0,3].")});

    Cambia(0.2);
    EXPECT_TRUE(ponti.field(QStringLiteral("PTVALIDO")).asBool());
    EXPECT_DOUBLE_EQ(Valore(ponti, "TRASMITTANZALINEICA"), 0.4);

    messaggi.clear();
    Cambia(0.0);  // invalid, but a zero is never reported
    EXPECT_FALSE(ponti.field(QStringLiteral("PTVALIDO")).asBool());
    EXPECT_DOUBLE_EQ(Valore(ponti, "TRASMITTANZALINEICA"), 0.4) << "the last valid value, the bridge not valid";
    EXPECT_TRUE(messaggi.texts().isEmpty());
    EXPECT_TRUE(ponti.hasOnChange(QStringLiteral("FORMULAPTVAR1")));  // attached again
}

TEST_F(ValutaFormulaTest, ProjectWindowWithRealTimeRecalculatesEverything)
{
    EXPECT_EQ(OrigineDaNomeForm(QStringLiteral("PraticaForm3")), OrigineTabellaPonte::Pratica);
    EXPECT_EQ(OrigineDaNomeForm(QStringLiteral("ArchivioPontiForm")), OrigineTabellaPonte::Archivio);
    for (const char *v : {"FORMULAPTVAR1", "FORMULAPTVAR2", "FORMULAPTVAR3"})
        ponti.clearOnChange(QLatin1String(v));
    Imposta(dati, {{"CALCOLIREALTIME", true}});
    QStringList chiamate;
    AmbitoFormulaPonte progetto;
    progetto.origine = OrigineTabellaPonte::Pratica;
    progetto.dati = &dati;
    progetto.pontiTermici = &ponti;
    progetto.collegaGestoriElementi = [&](bool on) { chiamate << (on ? "collega" : "scollega"); };
    progetto.calcolaElementiDisperdenti = [&] { chiamate << "ricalcola"; };
    ponti.setOnChange(QStringLiteral("FORMULAPTVAR1"), [&](db::Field f) { ValutaFormulaPonteTermico(f, progetto); });
    Cambia(0.2);
    EXPECT_EQ(chiamate, (QStringList{"scollega", "ricalcola", "collega"}));
}

} // namespace
