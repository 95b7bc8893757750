/*
 * Checks the heat exchange with the ground by writing a floor row into the project tables, running
 * CalcolaScambioTerreno on it and comparing the result with formulas written out in the tests.
 * Pavimento has to run before Calcola, because it sets the zone's conductance and returns the id
 * that Calcola passes on. The default floor has B' = 100 / (40 / 2) = 5 m. Expected values round
 * their intermediate terms where the stored ones are rounded. Degenerate floor data must come back
 * uncalculated, with one logged error.
 */
#include "../progetto_fixture.h"

#include "calc/routines/envelope/scambio_terreno.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

class ScambioTerrenoTest : public ProgettoTest {
protected:
    // The row of the floor; the zone of the room gets the downward conductance given.
    qint64 Pavimento(ValoriProgetto valori, double hiDiscendente = 5.9)
    {
        // The zone has to be the current row first, since Imposta takes no id and writes to the
        // row the table stands on.
        edificio.locate(QStringLiteral("IDUNICO"), zona);
        Imposta(edificio, {{"ADDUTTANZAINTDISCENDENTE", hiDiscendente}});
        const qint64 id = Aggiungi(terreno, {{"AREA", 100.0}, {"PERIMETRO", 40.0}, {"CONDUTTIVITATERRENO", 2.0},
                                             {"SPESSOREPARETI", 0.3}, {"DESCRIZIONE", "Pavimento"}});
        // Written after the defaults, so a test's own values win: {"AREA", 0.0} replaces the 100
        // m² above. This relies on the table still standing on the row just added.
        Imposta(terreno, valori);
        return id;
    }
    RisultatoScambioTerreno Calcola(qint64 id, const QString &suffisso = {})
    {
        // The external conductance is fixed at 25, the Rse of 1 / 25 = 0.04 in the expected
        // values; a test that varies it calls the function directly.
        return CalcolaScambioTerreno(contesto, edificio, terreno, vano, id, 25.0, suffisso, QStringLiteral("E"));
    }
    // the slab of EN ISO 13370 for B' and dt
    static double U0(double lambda, double b, double dt)
    {
        // For B' = 5 and dt = 0.72 the first branch gives 4 / 16.428 × ln(22.817) ≈ 0.7615. Equal
        // b and dt take the second, well insulated branch.
        return b > dt ? 2 * lambda / (pi * b + dt) * std::log(pi * b / dt + 1) : lambda / (0.457 * b + dt);
    }
};

TEST_F(ScambioTerrenoTest, SlabOnGroundOfTheWorkedExample)
{
    // Rsi 0.17 (1/5.88), Rse 0.04: dt = 0.3 + 2 × 0.21
    const qint64 id = Pavimento({{"TIPO", 1}, {"PONTEPERIMETRALE", 0.1}}, 5.88);
    const RisultatoScambioTerreno r = Calcola(id);
    ASSERT_TRUE(r.calcolato);
    EXPECT_NEAR(Valore(terreno, "DIMENSIONE_CAR_PAVIMENTO"), 5.0, 1e-12);
    // 1 / 5.88 is 0.17007, so the unrounded thickness is about 0.72014; the 1e-12 tolerance holds
    // only if the stored value is rounded to two decimals.
    EXPECT_NEAR(Valore(terreno, "SPESSORE_EQ_PAVIMENTO"), 0.72, 1e-12);
    EXPECT_NEAR(r.U, 0.7615, 0.001);
    EXPECT_DOUBLE_EQ(r.U, Valore(terreno, "TRASMITTANZAGLOBALE"));
    // the coupling per m² carries the perimeter term, the transmittance does not
    EXPECT_NEAR(r.accoppiamentoPerArea, (r.U * 100 + 0.1 * 40) / 100, 0.00001);
    EXPECT_TRUE(Errori().isEmpty());
}

TEST_F(ScambioTerrenoTest, IsoClosedFormForBFiveAndDtHalfMetre)
{
    // Rsi 0.2, Rse 0.04, w 0.02: dt = 0.02 + 2 × 0.24 = 0.5
    const qint64 id = Pavimento({{"TIPO", 1}, {"SPESSOREPARETI", 0.02}}, 5.0);
    const RisultatoScambioTerreno r = Calcola(id);
    EXPECT_NEAR(Valore(terreno, "SPESSORE_EQ_PAVIMENTO"), 0.5, 1e-12);
    // About 0.8585. The tolerance below is half a unit of the third decimal, the most that
    // rounding U to three decimals can move it.
    const double iso = 2 * 2.0 / (pi * 5 + 0.5) * std::log(pi * 5 / 0.5 + 1);
    EXPECT_NEAR(r.U, iso, 0.0005);
}

TEST_F(ScambioTerrenoTest, ThickInsulationSwitchesToTheWellInsulatedFormula)
{
    const qint64 id = Pavimento({{"TIPO", 1}, {"RESISTENZAVERSOTERRENO", 5.0}});
    const RisultatoScambioTerreno r = Calcola(id);
    const double dt = 0.3 + 2 * (1 / 5.9 + 5 + 0.04);
    // 5.0 is B'. Without this check the slab could still be in the logarithmic branch, where the
    // formula below does not apply; here dt ≈ 10.72.
    ASSERT_GE(dt, 5.0);
    EXPECT_NEAR(r.U, 2.0 / (0.457 * 5 + std::round(dt * 100) / 100), 0.0005);
}

struct CasoBordo {
    bool verticale;
    // Width of a horizontal strip or depth of a vertical one; zero means no edge insulation.
    double larghezza;
};

class IsolamentoPerimetraleTest : public ScambioTerrenoTest, public testing::WithParamInterface<CasoBordo> {};

TEST_P(IsolamentoPerimetraleTest, EdgeInsulationPsi)
{
    const CasoBordo c = GetParam();
    const qint64 id = Pavimento({{"TIPO", 2}, {"SPESSOREISOLAMENTOPERIM", 0.05}, {"RESISTENZAISOLAMENTOPERIM", 2.0},
                                 {"LARGHEZZAISOLAMENTOPERIM", c.larghezza}, {"ISOLAMENTOVERTICALE", c.verticale}});
    const RisultatoScambioTerreno r = Calcola(id);
    const double dt = std::round((0.3 + 2 * (1 / 5.9 + 0.04)) * 100) / 100;
    // Extra equivalent thickness: the strip's resistance less that of the 0.05 m of soil it
    // replaces, times the soil conductivity, so 2 × 1.975 = 3.95 m.
    const double dAgg = 2 * (2.0 - 0.05 / 2);
    const double D = c.verticale ? 2 * c.larghezza : c.larghezza;
    // With dt = 0.72 a horizontal strip of 1 m gives -0.431, stored as -0.43. A vertical one
    // counts twice its depth, D = 2, and gives -0.619, stored as -0.62. The sign is negative
    // because the strip lowers the loss.
    const double psi = -(2 / pi) * (std::log(D / dt + 1) - std::log(D / (dt + dAgg) + 1));
    const double psiStored = std::round(psi * 100) / 100;
    EXPECT_DOUBLE_EQ(Valore(terreno, "PONTEPERIMETRALE"), psiStored);
    const double u0 = std::round(U0(2, 5, dt) * 1000) / 1000;
    // Unlike the plain slab, U includes the edge term here. 2ψ / B' equals ψP / A, so ψ = -0.43
    // lowers U by 0.172.
    EXPECT_NEAR(r.U, u0 + 2 * psiStored / 5, 0.0005);
    EXPECT_NEAR(r.accoppiamentoPerArea, (u0 * 100 + psiStored * 40) / 100, 0.00001);
    // At zero width both logarithms are ln 1, so ψ vanishes and U must be the slab's own.
    if (c.larghezza == 0)
        EXPECT_DOUBLE_EQ(r.U, u0);
}

INSTANTIATE_TEST_SUITE_P(Bordi, IsolamentoPerimetraleTest,
                         testing::Values(CasoBordo{false, 0.0}, CasoBordo{false, 1.0}, CasoBordo{true, 1.0}));

TEST_F(ScambioTerrenoTest, SuspendedFloorOverACrawlSpace)
{
    const qint64 id = Pavimento({{"TIPO", 3}, {"TRASMITTANZAPAVIMENTO", 1.0}, {"ALTEZZAPAVIMENTO", 0.5},
                                 {"TRASMITTANZAPARETIINTERCAP", 1.5}, {"AREAAPERTURE", 0.01}, {"VELOCITAVENTO", 4.0},
                                 {"COEFFICIENTEVENTO", 0.05}});
    const RisultatoScambioTerreno r = Calcola(id);
    const double dg = std::round((0.3 + 2 * (1 / 5.9 + 0.04)) * 100) / 100;
    const double ug = 2 * 2.0 / (pi * 5 + dg) * std::log(pi * 5 / dg + 1);
    // The crawl space walls give 0.3 and the ventilation 0.58, so Ux = 0.88.
    const double ux = 2 * 0.5 * 1.5 / 5 + 1450 * 0.01 * 4 * 0.05 / 5;
    // Ground and crawl space act in parallel, and the floor's own transmittance is in series with
    // them: 1 / (1 + 1 / 1.6415) ≈ 0.621.
    const double U = 1 / (1 / 1.0 + 1 / (ug + ux));
    EXPECT_NEAR(r.U, U, 0.0005);
    EXPECT_NEAR(r.accoppiamentoPerArea, U, 0.0005);
}

// The class of protection from the wind gives the crawl space's shielding factor fw: from a
// protected (0.02) to an exposed (0.1) position the ventilation term of Ux grows by
// 1450 ε v Δfw / B' = 1450 × 0.01 × 4 × 0.08 / 5 = 0.928 W/m²K.
TEST_F(ScambioTerrenoTest, TheWindProtectionClassEntersTheSuspendedFloor)
{
    // Each call adds its own floor row and calculates that id, so the result for one class does
    // not depend on the row of the other.
    const auto u = [this](const char *classe) {
        const std::optional<double> fw = CoefficienteSchermaturaVento(QString::fromUtf8(classe));
        EXPECT_TRUE(fw.has_value()) << classe;
        const qint64 id = Pavimento({{"TIPO", 3}, {"TRASMITTANZAPAVIMENTO", 1.0}, {"ALTEZZAPAVIMENTO", 0.5},
                                     {"TRASMITTANZAPARETIINTERCAP", 1.5}, {"AREAAPERTURE", 0.01},
                                     {"VELOCITAVENTO", 4.0}, {"COEFFICIENTEVENTO", fw.value_or(0)}});
        return Calcola(id).U;
    };
    const double dg = std::round((0.3 + 2 * (1 / 5.9 + 0.04)) * 100) / 100;
    const double ug = 2 * 2.0 / (pi * 5 + dg) * std::log(pi * 5 / dg + 1);
    const double uxProtetta = 2 * 0.5 * 1.5 / 5 + 1450 * 0.01 * 4 * 0.02 / 5;
    const double uProtetta = 1 / (1 / 1.0 + 1 / (ug + uxProtetta));
    const double uEsposta = 1 / (1 / 1.0 + 1 / (ug + uxProtetta + 0.928));
    EXPECT_NEAR(u("Posizione protetta"), uProtetta, 0.0005);
    // Upper case must find the class too, or the value falls back to fw = 0 and U comes out too
    // low.
    EXPECT_NEAR(u("POSIZIONE ESPOSTA"), uEsposta, 0.0005);
    EXPECT_GT(uEsposta, uProtetta);
    // An unknown class gives no value rather than a default factor.
    EXPECT_FALSE(CoefficienteSchermaturaVento(QStringLiteral("Posizione ventosa")).has_value());
}

TEST_F(ScambioTerrenoTest, HeatedBasement)
{
    // ALTEZZAPAVIMENTO enters the expected value as the depth z of the basement, whereas for type
    // 3 it is the height of the crawl space walls.
    const qint64 id = Pavimento({{"TIPO", 4}, {"ALTEZZAPAVIMENTO", 2.0}, {"RESISTENZAPARETI", 1.0}});
    const RisultatoScambioTerreno r = Calcola(id);
    const double rsi = 1 / 5.9, rse = 0.04;
    const double dt = std::round((0.3 + 2 * (rsi + rse)) * 100) / 100, dw = 2 * (rsi + 1 + rse), z = 2;
    const double d = dt + z / 2;
    const double ubf = std::round((d >= 5 ? 2 / (0.457 * 5 + d) : 4 / (pi * 5 + d) * std::log(pi * 5 / d + 1)) * 1000) / 1000;
    // The floor's thickness enters the wall formula capped at dw; here 0.72 is below 2.42, so dt
    // is used.
    const double dm = std::min(dt, dw);
    const double ubw = std::round(4 / (pi * z) * (1 + 0.5 * dm / (dm + z)) * std::log(z / dw + 1) * 1000) / 1000;
    // U averages over 100 m² of floor and 2 × 40 = 80 m² of wall. The coupling divides the same
    // flow by the floor area alone, which makes it 1.8 times U.
    EXPECT_NEAR(r.U, (ubf * 100 + z * 40 * ubw) / (100 + z * 40), 0.0005);
    EXPECT_NEAR(r.accoppiamentoPerArea, (ubf * 100 + z * 40 * ubw) / 100, 0.00001);
}

TEST_F(ScambioTerrenoTest, ReferencePassTakesTheReferenceFloor)
{
    // The two columns differ enough for the test to fail if U2015 were taken for the "_2021" pass.
    ParametriRiferimento({{"TABELLA", 3}, {"ZONA", "E"}, {"U2015", 0.3}, {"U2021", 0.29}});
    const qint64 id = Pavimento({{"TIPO", 1}, {"RESISTENZAVERSOTERRENO", 0.5}});
    const RisultatoScambioTerreno r = Calcola(id, QStringLiteral("_2021"));
    // 1 / 0.29 takes the place of the row's own 0.5, so dt is 7.62 instead of 1.72 and the well
    // insulated branch applies.
    const double dt = std::round((0.3 + 2 * (1 / 5.9 + 1 / 0.29 + 0.04)) * 100) / 100;
    EXPECT_NEAR(r.U, U0(2, 5, dt), 0.0005);
}

struct CasoDegenere {
    const char *nome;
    // Laid over the default floor, so a case lists just the fields that make it degenerate.
    ValoriProgetto valori;
    double hiDiscendente;
    double he;
};

class TerrenoDegenereTest : public ScambioTerrenoTest, public testing::WithParamInterface<CasoDegenere> {};

TEST_P(TerrenoDegenereTest, IsAnErrorNotADivisionByZero)
{
    const CasoDegenere &c = GetParam();
    const qint64 id = Pavimento(c.valori, c.hiDiscendente);
    const RisultatoScambioTerreno r =
        CalcolaScambioTerreno(contesto, edificio, terreno, vano, id, c.he, QString(), QStringLiteral("E"));
    EXPECT_FALSE(r.calcolato) << c.nome;
    EXPECT_EQ(r.U, 0.0);
    EXPECT_EQ(r.accoppiamentoPerArea, 0.0);
    // The field must stay null: a stored zero would read as a floor without any loss.
    EXPECT_TRUE(terreno.field(QStringLiteral("TRASMITTANZAGLOBALE")).isNull()) << c.nome;
    const QStringList e = Errori();
    ASSERT_EQ(e.size(), 1) << c.nome;
    EXPECT_TRUE(e[0].startsWith(QLatin1String("Scambio con il terreno [Pavimento]: "))) << e[0].toStdString();
    // The error refers to the room, not to the floor row, whose description appears in the message
    // instead.
    errori.first();
    EXPECT_EQ(errori.field(QStringLiteral("IDRECORD")).asInteger(), vano);
}

// A wall thickness of -0.5 gives dt = -0.5 + 0.419 = -0.081, the case of a thickness that is not
// positive. Tests are named by index because GoogleTest does not accept the spaces in the case
// names.
INSTANTIATE_TEST_SUITE_P(
    Dati, TerrenoDegenereTest,
    testing::Values(CasoDegenere{"area", {{"TIPO", 1}, {"AREA", 0.0}}, 5.9, 25},
                    CasoDegenere{"perimetro", {{"TIPO", 1}, {"PERIMETRO", 0.0}}, 5.9, 25},
                    CasoDegenere{"conduttivita", {{"TIPO", 1}, {"CONDUTTIVITATERRENO", 0.0}}, 5.9, 25},
                    CasoDegenere{"adduttanza esterna", {{"TIPO", 1}}, 5.9, 0},
                    CasoDegenere{"adduttanza della zona", {{"TIPO", 1}}, 0.0, 25},
                    CasoDegenere{"spessore equivalente", {{"TIPO", 1}, {"SPESSOREPARETI", -0.5}}, 5.9, 25},
                    CasoDegenere{"interrato senza profondita", {{"TIPO", 4}, {"ALTEZZAPAVIMENTO", 0.0}}, 5.9, 25},
                    CasoDegenere{"pavimento sospeso senza U", {{"TIPO", 3}, {"TRASMITTANZAPAVIMENTO", 0.0}}, 5.9, 25},
                    CasoDegenere{"tipo sconosciuto", {{"TIPO", 7}}, 5.9, 25}),
    [](const testing::TestParamInfo<CasoDegenere> &i) { return "caso" + std::to_string(i.index); });

TEST_F(ScambioTerrenoTest, MissingRowOrEmptyTable)
{
    RisultatoScambioTerreno r = Calcola(12345);
    EXPECT_FALSE(r.calcolato);
    EXPECT_TRUE(Errori().isEmpty());  // no rows at all: nothing to report
    Pavimento({{"TIPO", 1}});
    // The table now has a row, but not this id, and that is reported as an error.
    r = Calcola(12345);
    EXPECT_FALSE(r.calcolato);
    EXPECT_EQ(Errori().size(), 1);
}

} // namespace
