/*
 * Checks the lists of default values that are looked up by kind number: which kinds exist, the
 * texts and numbers of chosen rows, and the search from a value back to its row. Two helpers turn
 * a kind and a row index into a description or a number, so a case names its row with two
 * integers. Rows count from 0, and a kind without a list gives a null pointer.
 */
#include "archives/generators/valori_default.h"

#include <QString>
#include <gtest/gtest.h>
#include <set>

namespace {

// Both helpers dereference the list pointer directly, so they take only kinds that have a list and
// rows below righe.size().
QString Descrizione(int tipo, int riga)
{
    return QString::fromUtf8(ListaValoriDefaultTipo(tipo)->righe[size_t(riga)].descrizione);
}
double Valore(int tipo, int riga) { return ValoreRigaDefault(ListaValoriDefaultTipo(tipo)->righe[size_t(riga)]); }

TEST(ValoriDefault, TheKindsOfTheStandardsTablesAndNoOthers)
{
    std::set<int> tipi;
    for (const ListaValoriDefault &l : ListeValoriDefault()) {
        // The second member is false for a kind already in the set, so a kind listed twice fails
        // here; the comparison of the sets below could not show it.
        EXPECT_TRUE(tipi.insert(l.tipo).second) << l.tipo;
        EXPECT_FALSE(l.righe.empty()) << l.tipo;
        EXPECT_TRUE(QString::fromUtf8(l.titolo).startsWith(QLatin1Char(' '))) << l.tipo;
        EXPECT_TRUE(QString::fromUtf8(l.etichetta).startsWith(QLatin1Char(' '))) << l.tipo;
    }
    std::set<int> attesi;
    for (int t = 1; t <= 30; ++t)
        if (t != 9 && t != 26)
            attesi.insert(t);
    EXPECT_EQ(tipi, attesi);
    EXPECT_EQ(ListaValoriDefaultTipo(9), nullptr);
    EXPECT_EQ(ListaValoriDefaultTipo(26), nullptr);
    EXPECT_EQ(ListaValoriDefaultTipo(0), nullptr);
}

TEST(ValoriDefault, TitlesLabelsAndRowsAsTheStandardsGiveThem)
{
    EXPECT_STREQ(ListaValoriDefaultTipo(1)->titolo,
                 " UNI/TS 11300-2 - Prospetto B.13 - Valori di default esponente \"n\" ");
    EXPECT_STREQ(ListaValoriDefaultTipo(2)->titolo,
                 " UNI/TS 11300-2 - Prospetto B.16 - Valori di default dei parametri \"m\" e \"p\"");
    EXPECT_STREQ(ListaValoriDefaultTipo(21)->etichetta, " Portata d'aria (m³/h): ");
    EXPECT_STREQ(ListaValoriDefaultTipo(27)->etichetta, " Categoria d'uso ascensore:");
    const struct {
        int tipo, riga;
        const char *descrizione;
        double valore;
    } casi[] = {
        {30, 1, "Doppio vetro normale", 0.75},
        {30, 5, "Doppia finestra", 0.751},
        {20, 2, "Temperatura mandata e ritorno = 70/55 °C - Delta T = 42.5°C", 42.5},
        {20, 9, "Temperatura mandata e ritorno = 35/30 °C - Delta T = 12.5°C", 12.5},
        {14, 5, "Sud Est", -45},
        {14, 0, "Nord", 180},
        {5, 3, "Ventilatore aria comburente ed ausiliari bruciatore - con riscaldatore (olio combustibile)", 0.02},
        {11, 2, "Condensatori evaporativi", 19.75},
        {15, 3, "Altri strati di film sottile", 0.035},
        {29, 3, "Stazioni metropolitane con traffico intenso", 20000},
        {12, 14, "Superfici chiare di edifici (mattoni chiari, vernici chiare, ecc)", 0.6},
        {25, 11, "Industrie (condotte secondarie)", 5},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(Descrizione(c.tipo, c.riga), QString::fromUtf8(c.descrizione)) << c.tipo << " " << c.riga;
        EXPECT_DOUBLE_EQ(Valore(c.tipo, c.riga), c.valore) << c.tipo << " " << c.riga;
    }
    EXPECT_EQ(ListaValoriDefaultTipo(12)->righe.size(), 15u);
    EXPECT_EQ(ListaValoriDefaultTipo(25)->righe.size(), 12u);
    EXPECT_EQ(ListaValoriDefaultTipo(20)->righe.size(), 11u);
}

TEST(ValoriDefault, TheRowOfAValue)
{
    EXPECT_EQ(IndiceValoreDefault(1, 0.1), 1);
    EXPECT_EQ(IndiceValoreDefault(8, 0.2), 0);  // the first of equal values
    // The reverse of the "Sud Est" case above: row 5 of kind 14 gives -45, and -45 gives row 5.
    EXPECT_EQ(IndiceValoreDefault(14, -45), 5);
    // No rounding to a near row: 0.1 is in row 1, but 0.12 gives -1, the same answer as for a kind
    // without a list.
    EXPECT_EQ(IndiceValoreDefault(1, 0.12), -1);
    EXPECT_EQ(IndiceValoreDefault(26, 1), -1);
}

} // namespace
