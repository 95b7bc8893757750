// The stored text of the external obstructions: its layout, numbers written with "." under
// the program's Italian format and read with either separator, and the texts it cannot read.

#include "certificates/regional/liguria/ostruzioni_esterne.h"
#include "certificates/xml/sotto_ogni_locale.h"

#include <gtest/gtest.h>

namespace {

// Head of the stored text, spelled out here so that a change of the layout shows as a failure. The
// first field counts the value columns that follow, fields are parted by tabs, and a middle dot
// after a last tab closes the head as it closes a row.
const QString kIntestazione = QStringLiteral("4\tEsposizione\tAltezza edificio\tDistanza edificio adiacente\t"
                                             "Altezza edificio adiacente\t\u00B7");

// The cells of a new grid hold no value, yet they are stored as 0 and come back as the number 0.
TEST(OstruzioniEsterne, TheNewGridsTextHasAZeroInEveryNumberCell)
{
    QString atteso = kIntestazione;
    // The order is part of the format: the tests below address rows by position, with 5 for N/O, 6
    // for S/E and 7 for S/O.
    for (const char *esposizione : {"N", "E", "S", "O", "N/E", "N/O", "S/E", "S/O"})
        atteso += QLatin1String(esposizione) + QStringLiteral("\t0\t0\t0\t\u00B7");
    EXPECT_EQ(ComponiTestoOstruzioni(RigheOstruzioniNuove()), atteso);

    const LetturaOstruzioni letta = LeggiTabellaOstruzioni(atteso);
    EXPECT_TRUE(letta.integra);
    ASSERT_EQ(letta.righe.size(), 8u);
    EXPECT_EQ(letta.righe[7].esposizione, QStringLiteral("S/O"));
    // The cell must now hold a value, because an empty optional does not compare equal to 0.0.
    EXPECT_EQ(letta.righe[7].valori[2], 0.0);
}

// Writes and reads under different locales, with exact comparison of the doubles and no tolerance.
TEST(OstruzioniEsterne, NumbersKeepTheirValueWhateverTheNumberFormat)
{
    std::vector<RigaOstruzioni> righe = RigheOstruzioniNuove();
    righe[0].valori = {12.5, 8.0, 15.25};
    // Row S/E takes the awkward cases: a fraction without exact binary form, an empty cell and a
    // very small number.
    righe[6].valori = {0.1, std::nullopt, 1e-7};
    // The body runs once per locale, and dove names the one in force in the failure messages.
    SottoOgniLocale([&](const std::string &dove) {
        const QString testo = ComponiTestoOstruzioni(righe);
        // The leading dot ties the match to the start of row N. A whole number such as 8.0 is
        // written without decimals.
        EXPECT_TRUE(testo.contains(QStringLiteral("\u00B7N\t12.5\t8\t15.25\t\u00B7"))) << dove;
        const LetturaOstruzioni letta = LeggiTabellaOstruzioni(testo);
        EXPECT_TRUE(letta.integra) << dove;
        EXPECT_EQ(letta.righe[0].valori[0], 12.5) << dove;
        EXPECT_EQ(letta.righe[0].valori[2], 15.25) << dove;
        EXPECT_EQ(letta.righe[6].valori[0], 0.1) << dove;
        EXPECT_EQ(letta.righe[6].valori[1], 0.0) << dove;  // an empty cell is stored as 0
        EXPECT_EQ(letta.righe[6].valori[2], 1e-7) << dove;
    });
    // a text written with the decimal comma of an earlier version reads the same
    QString virgola = ComponiTestoOstruzioni(RigheOstruzioniNuove());
    // The dot before E keeps the replacement away from N/E, whose text also ends in E.
    virgola.replace(QStringLiteral("\u00B7E\t0\t0\t0"), QStringLiteral("\u00B7E\t12,5\t3,75\t0"));
    const LetturaOstruzioni letta = LeggiTabellaOstruzioni(virgola);
    EXPECT_TRUE(letta.integra);
    EXPECT_EQ(letta.righe[1].valori[0], 12.5);
    EXPECT_EQ(letta.righe[1].valori[1], 3.75);
}

// A reading that fails still returns eight named rows, so integra is the only sign that something
// was lost.
TEST(OstruzioniEsterne, AnUnreadableTextGivesZerosAndSaysSo)
{
    std::vector<RigaOstruzioni> righe = RigheOstruzioniNuove();
    // No cell is 0 beforehand, so a 0 found later can only come from the failed reading.
    for (RigaOstruzioni &r : righe)
        r.valori = {10.0, 20.0, 30.0};
    const QString buono = ComponiTestoOstruzioni(righe);

    EXPECT_TRUE(LeggiTabellaOstruzioni(QString()).integra);  // no text yet: the new rows
    // A missing text gives cells without a value, whereas an unreadable cell gives the number 0.
    EXPECT_FALSE(LeggiTabellaOstruzioni(QString()).righe[0].valori[0].has_value());

    // A wrong column count marks the text as damaged but leaves the cells readable, hence 10 in
    // the first case. In 1.000,5 two separators leave the value open, so the cell becomes 0 and is
    // not guessed.
    const struct {
        const char *caso;
        QString testo;
        int riga, colonna;
        double valore;  // of that cell: 0 where it could not be read
    } casi[] = {
        {"the count of columns is no number", QString(buono).replace(0, 1, QStringLiteral("x")), 0, 0, 10},
        {"a cell is no number", QString(buono).replace(QStringLiteral("\u00B7S\t10"), QStringLiteral("\u00B7S\tdieci")), 2, 0, 0},
        {"a number with two separators", QString(buono).replace(QStringLiteral("\u00B7O\t10"), QStringLiteral("\u00B7O\t1.000,5")), 3, 0, 0},
        {"the text ends within its rows", buono.left(buono.indexOf(QStringLiteral("S/E"))), 6, 2, 0},
        {"a row lacks its cells", QString(buono).replace(QStringLiteral("N/O\t10\t20\t30\t"), QStringLiteral("N/O\t10\t")), 5, 1, 0},
        {"no row separator at all", QStringLiteral("garbage"), 0, 0, 0},
    };
    for (const auto &c : casi) {
        const LetturaOstruzioni letta = LeggiTabellaOstruzioni(c.testo);
        EXPECT_FALSE(letta.integra) << c.caso;
        ASSERT_EQ(letta.righe.size(), 8u) << c.caso;
        EXPECT_EQ(letta.righe[size_t(c.riga)].valori[size_t(c.colonna)], c.valore) << c.caso;
        // The name is right even for a text with no rows in it, so a caller can show the grid
        // whatever was stored.
        EXPECT_EQ(letta.righe[size_t(c.riga)].esposizione, EsposizioniOstruzioni()[c.riga]) << c.caso;
    }
    // what the reading could take it keeps
    const LetturaOstruzioni parziale = LeggiTabellaOstruzioni(buono.left(buono.indexOf(QStringLiteral("S/E"))));
    // N/O is the last row before the cut at S/E, and its last cell is still 30.
    EXPECT_EQ(parziale.righe[5].valori[2], 30.0);
}

} // namespace
