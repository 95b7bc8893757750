/*
 * Checks small look-up and formula routines against values worked out by hand, fallbacks included.
 * The first three tests pass plain arguments and need no database. The tests on LettureProgetto
 * use the project tables that ProgettoProva creates and opens, and add a reference table of their
 * own where a routine reads one. DATI is changed in place, so its cursor has to be on a record
 * before imposta runs.
 */
#include "calc/routines/envelope/calcola_extraflusso_elemento.h"
#include "calc/routines/climate/calcola_flusso_verso_cielo_mese.h"
#include "calc/routines/climate/leggi_coefficiente_orientamento.h"
#include "calc/routines/envelope/leggi_fattore_btr.h"
#include "calc/routines/envelope/leggi_parametro_edificio_riferimento.h"
#include "calc/routines/windows/leggi_valore_mensile_orientamento.h"
#include "calc/routines/base/determina_regime_legislativo.h"
#include "progetto_prova.h"

#include <QDate>
#include <gtest/gtest.h>

TEST(PiccoleLetture, FrazioneSchermatureMobili)
{
    // An intermediate direction is the mean of two values: January south-east gives (0.81 + 0.52)
    // / 2 = 0.665.
    EXPECT_DOUBLE_EQ(LeggiValoreMensileOrientamento(QStringLiteral("sud est"), 1), (0.81 + 0.52) / 2);
    EXPECT_DOUBLE_EQ(LeggiValoreMensileOrientamento(QStringLiteral("NORD OVEST"), 11), 0.15);
    EXPECT_DOUBLE_EQ(LeggiValoreMensileOrientamento(QStringLiteral("Ovest"), 12), 0.42);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(LeggiValoreMensileOrientamento(QStringLiteral("ORIZ"), m), 0.0);
    // A month past December reads as 0 instead of failing.
    EXPECT_EQ(LeggiValoreMensileOrientamento(QStringLiteral("Sud"), 13), 0.0);
}

TEST(PiccoleLetture, ExtraflussoVersoLaVoltaCeleste)
{
    // vertical: half the sky
    EXPECT_NEAR(CalcolaExtraflussoElemento(0.9, 2, 1.5, 0.04, 90, 1), 0.5 * 0.9 * 2 * 1.5 * 0.04, 1e-12);
    // At tilt 0 the half factor goes and the last argument scales the result: 0.108 × 0.8 =
    // 0.0864, against 0.054 for the vertical case.
    EXPECT_NEAR(CalcolaExtraflussoElemento(0.9, 2, 1.5, 0.04, 0, 0.8), 0.8 * 0.9 * 2 * 1.5 * 0.04, 1e-12);
    // The plain product would be −0.108; the result is held at 0.
    EXPECT_EQ(CalcolaExtraflussoElemento(0.9, 2, -1.5, 0.04, 0, 1), 0.0);
}

TEST(PiccoleLetture, FattoreBtrPerTipoDiLocale)
{
    struct Caso { const char *codice; double btr; };
    for (const Caso &c : {Caso{"1", 0.4}, Caso{"3", 0.6}, Caso{"8", 0.9}, Caso{"10", 0.0}, Caso{"13", 0.45},
                          Caso{"7", 1.0}, Caso{"11", 1.0}, Caso{"", 1.0}})
        EXPECT_DOUBLE_EQ(LeggiFattoreBtr(QLatin1String(c.codice)), c.btr) << c.codice;
}

class LettureProgetto : public ProgettoProva {};

TEST_F(LettureProgetto, FlussoVersoIlCielo)
{
    dati.first();
    // Pressure enters the exponent in thousands, 600 as 0.6. January is then 5.67e-8 × (278⁴ −
    // 262.68⁴) ≈ 68.70. July's sky is 18 − 51.6·e^−2 ≈ 11.02 °C, well above air at −40 °C, so the
    // difference is negative and 0 is expected.
    imposta(dati, {{"PRESSIONEGEN", 600}, {"TEMPERATUREMESIINTERI_GEN", 5}, {"PRESSIONELUG", 2000},
                   {"TEMPERATUREMESIINTERI_LUG", -40}});
    // θsky = 18 − 51.6·e^−0.6 = −10.32 °C; 273 (not 273.15) on both temperatures
    EXPECT_NEAR(CalcolaFlussoVersoCieloMese(dati, QStringLiteral("GEN")), 68.70, 0.005);
    EXPECT_EQ(CalcolaFlussoVersoCieloMese(dati, QStringLiteral("LUG")), 0.0);  // colder air than sky
}

TEST_F(LettureProgetto, CoefficienteDiOrientamentoEParametriDiRiferimento)
{
    crea(QStringLiteral("ORIENTAMENTOPROVA"), {"ORIENTAMENTO:S:20", "VALORE"});
    riga(QStringLiteral("ORIENTAMENTOPROVA"), {{"ORIENTAMENTO", "SUD"}, {"VALORE", 1.0}});
    riga(QStringLiteral("ORIENTAMENTOPROVA"), {{"ORIENTAMENTO", "NORD"}, {"VALORE", 1.2}});
    db::Table orientamento(db, QStringLiteral("ORIENTAMENTOPROVA"));
    EXPECT_DOUBLE_EQ(LeggiCoefficienteOrientamento(QStringLiteral("Sud"), &orientamento), 1.0);
    EXPECT_DOUBLE_EQ(LeggiCoefficienteOrientamento(QStringLiteral("Nord"), &orientamento), 1.2);
    // An unknown orientation and a null table both give 0, not a neutral 1.
    EXPECT_EQ(LeggiCoefficienteOrientamento(QStringLiteral("Zenit"), &orientamento), 0.0);
    EXPECT_EQ(LeggiCoefficienteOrientamento(QStringLiteral("Sud"), nullptr), 0.0);

    crea(QStringLiteral("PARAMETRIEDIFICIORIF"), {"TABELLA:I", "ZONA:S:1", "U2015", "U2021"});
    // Element kinds are not table numbers: kind 3 reads table 1, kind 4 table 2 or 3, kind 5 table
    // 4. The year picks the column.
    for (const auto &[tabella, u15, u21] : {std::tuple{1, 0.30, 0.26}, std::tuple{2, 0.26, 0.22},
                                            std::tuple{3, 0.31, 0.26}, std::tuple{4, 1.9, 1.4}, std::tuple{5, 0.8, 0.8}})
        riga(QStringLiteral("PARAMETRIEDIFICIORIF"), {{"TABELLA", tabella}, {"ZONA", "E"}, {"U2015", u15}, {"U2021", u21}});
    db::Table p(db, QStringLiteral("PARAMETRIEDIFICIORIF"));
    const QString e = QStringLiteral("E");
    EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&p, 3, 2015, false, false, false, e), 0.30);
    // The first flag splits kind 4: true reads table 2 (0.22 for 2021), false reads table 3
    // (0.26).
    EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&p, 4, 2021, true, false, false, e), 0.22);
    EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&p, 4, 2021, false, false, false, e), 0.26);
    EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&p, 5, 2021, false, false, false, e), 1.4);
    // The second flag outranks the kind: table 1 would give 0.30 here.
    EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&p, 3, 2015, false, true, false, e), 0.8);
    // missing rows, tables and kinds read 0.8
    EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&p, 5, 2021, false, false, false, QStringLiteral("F")), 0.8);
    EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&p, 7, 2021, false, false, false, e), 0.8);
    // A year without its own column takes the fallback; 2019 is not moved to the nearer one.
    EXPECT_DOUBLE_EQ(LeggiParametroEdificioRiferimento(&p, 5, 2019, false, false, false, e), 0.8);
    EXPECT_DOUBLE_EQ(LeggiTrasmissioneSolareRiferimento(nullptr), 0.8);
}

TEST_F(LettureProgetto, RegimeLegislativoPerData)
{
    dati.first();
    struct Caso { QDate data; int regime; };
    // Dates pair the last day of one regime with the first day of the next, so a boundary shifted
    // by one day fails. An invalid QDate gives 0.
    const Caso casi[] = {
        {QDate(2005, 10, 7), 0},  {QDate(2005, 10, 8), 192}, {QDate(2007, 2, 1), 192},
        {QDate(2007, 2, 2), 311}, {QDate(2009, 6, 24), 311}, {QDate(2009, 6, 25), 59},
        {QDate(2015, 9, 30), 59}, {QDate(2015, 10, 1), 2015}, {QDate(), 0},
    };
    QString regione = QStringLiteral("x");
    for (const Caso &c : casi)
        EXPECT_EQ(DeterminaRegimeLegislativo(dati, regione, c.data), c.regime) << c.data.toString().toStdString();
    imposta(dati, {{"LEGGIREGIONALI", true}, {"REGIONE", "PIEMONTE"}});
    DeterminaRegimeLegislativo(dati, regione, QDate(2020, 1, 1));
    EXPECT_EQ(regione, QStringLiteral("Piemonte"));
    // REGIONE still holds PIEMONTE and regione the earlier result, so with the switch off the call
    // itself has to clear the argument.
    imposta(dati, {{"LEGGIREGIONALI", false}});
    DeterminaRegimeLegislativo(dati, regione, QDate(2020, 1, 1));
    EXPECT_TRUE(regione.isEmpty());
}
