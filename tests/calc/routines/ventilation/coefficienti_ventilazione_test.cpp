/*
 * Pins the coefficient lookups of the ventilation routines to fixed expected values. A test holds
 * its cases in a local table or list and loops over it, calling the lookup and streaming the input
 * texts into the message, so a failing row can be told from its neighbours. Most texts match
 * whatever their case, while the building category is compared exactly. Texts that are not
 * recognised never raise an error here: they fall back to a default coefficient, and the rows fix
 * that default too.
 */
#include "calc/routines/ventilation/coefficienti_ventilazione.h"

#include <gtest/gtest.h>

TEST(CoefficientiVentilazione, RicambiA50PascalPerClasseEdificio)
{
    struct Caso { const char *classe; bool monofamiliare; int n50; };
    // An empty or unknown class gives 4 for both kinds of building, so the empty class with
    // monofamiliare true does not get the 7 of a single-family "MEDIA".
    const Caso casi[] = {
        {"Bassa", true, 2},  {"bassa", false, 1}, {"MEDIA", true, 7}, {"Media", false, 4},
        {"Alta", true, 14},  {"Alta", false, 8},  {"", true, 4},      {"Pessima", false, 4},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(LeggiRicambiPermeabilita(QLatin1String(c.classe), c.monofamiliare), c.n50) << c.classe;
}

TEST(CoefficientiVentilazione, ProtezioneDalVentoEFacceEsposte)
{
    struct Caso { const char *posizione; bool piuFacce; double e; };
    // The unknown position still yields 0.03 with one exposed face. A zero here would silently
    // switch off infiltration, which returns 0 when e is 0.
    const Caso casi[] = {
        {"Posizione protetta", true, 0.04}, {"Posizione protetta", false, 0.01},
        {"posizione media", true, 0.07},    {"Posizione media", false, 0.02},
        {"Posizione esposta", true, 0.1},   {"qualunque", false, 0.03},
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(LeggiCoefficienteProtezioneVento(QLatin1String(c.posizione), c.piuFacce), c.e) << c.posizione;
    EXPECT_EQ(LeggiCoefficienteFacceEsposte(true), 15);
    EXPECT_EQ(LeggiCoefficienteFacceEsposte(false), 20);
}

TEST(CoefficientiVentilazione, RicambiVentilazioneIbrida)
{
    struct Caso { const char *posizione; const char *classe; bool piuFacce; bool mono; double n; };
    // The unknown class has its own default: exposed with several faces it gives 0.6, between the
    // 0.5 of "Bassa" and the 0.7 of "Media".
    const Caso casi[] = {
        {"Posizione protetta", "Alta", false, true, 0.6},  // single-family counts as exposed
        {"Posizione media", "Media", true, false, 0.6},
        {"Posizione media", "Alta", true, false, 0.9},
        {"Posizione esposta", "Media", true, false, 0.7},
        {"Posizione esposta", "alta", false, true, 1.2},
        {"Posizione protetta", "Alta", false, false, 0.5},
        {"Posizione media", "Alta", false, false, 0.7},
        {"Posizione esposta", "Media", false, false, 0.6},
        {"Posizione esposta", "Alta", false, false, 1.0},
        {"Posizione esposta", "Bassa", true, true, 0.5},
        {"Posizione esposta", "ignota", true, true, 0.6},
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(LeggiRicambiVentilazioneIbrida(QLatin1String(c.posizione), QLatin1String(c.classe), c.piuFacce,
                                                        c.mono),
                         c.n)
            << c.posizione << " " << c.classe;
}

TEST(CoefficientiVentilazione, FrazioneTempoDeiVentilatori)
{
    for (const char *c : {"E1 (1)", "E1 (2)", "E1 (A)", "E3"})
        EXPECT_DOUBLE_EQ(LeggiFrazioneTempoVentilazione(QLatin1String(c)), 1.0) << c;
    // One third is the default, reached by the empty text and by "e3", whose small letter no
    // longer matches "E3".
    for (const char *c : {"E1 (3)", "E2", "e3", ""})
        EXPECT_DOUBLE_EQ(LeggiFrazioneTempoVentilazione(QLatin1String(c)), 1.0 / 3.0) << c;
}

TEST(CoefficientiVentilazione, FattoreDiRegolazioneProspetto11)
{
    struct Caso { const char *categoria; const char *uso; int sensore; double fattore; };
    // "LOCALI RIUNIONE" is found inside a longer text, unlike "UFFICI SINGOLI". Sensors 0 and 8
    // apply no reduction and give 1.0.
    const Caso casi[] = {
        {"E2", "uffici singoli", 4, 0.67},           // the description is upper-cased first
        {"E2", "Uffici singoli al piano", 4, 0.53},  // "UFFICI SINGOLI" must be the whole text
        {"E2", "sale per LOCALI RIUNIONE", 4, 0.34},
        {"E6", "", 4, 1.0},
        {"E1 (3)", "", 6, 0.7},
        {"E4", "Ristoranti e cucine", 6, 0.49},
        {"E4", "Musei", 6, 0.33},
        {"E5", "", 7, 0.4},
        {"E7", "Scuole elementari", 3, 0.68},
        {"E7", "Università", 5, 0.54},
        {"E2", "", 8, 1.0},
        {"E2", "", 0, 1.0},
        {"e2", "uffici singoli", 1, 1.0},  // the category is compared exactly
    };
    // The use goes through fromUtf8 because "Università" has an accented letter, which
    // QLatin1String would read as two characters.
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(LeggiFattoreCorrezioneVentilazione(QLatin1String(c.categoria), QString::fromUtf8(c.uso), c.sensore),
                         c.fattore)
            << c.categoria << " " << c.uso << " " << c.sensore;
}

TEST(CoefficientiVentilazione, FattoreAltitudineInterpolato)
{
    struct Caso { int altitudine; double fattore; };
    // Between table points the factor is linear: 750 m gives 1.09, and 2999 m stays 0.00014 below
    // the 1.38 of 3000 m. Above that it is flat, while below sea level the first slope goes on: 1
    // − 100 × 0.00012 = 0.988.
    const Caso casi[] = {{0, 1.0},     {750, 1.09},  {1000, 1.12}, {1750, 1.215}, {2999, 1.37986},
                         {3000, 1.38}, {3500, 1.38}, {-100, 0.988}};
    for (const Caso &c : casi)
        EXPECT_NEAR(LeggiFattoreAltitudine(c.altitudine), c.fattore, 1e-9) << c.altitudine;
}
