/*
 * Checks that the text written for a grid reads back as the same rows, with numeric cells brought
 * to a plain form. Writer and reader share one layout: column count, titles and cells each end
 * with a tab, and a middle dot closes the header and every row. The reader takes the expected
 * column count, returns whether the text fits, and fills the caller's list.
 */
#include "certificates/regional/emilia_romagna/griglia_sace.h"

#include <gtest/gtest.h>

namespace {

const QString kPunto(QChar(0x00B7));

TEST(GrigliaSACETest, WritesTheHeaderEveryRowAndTheEmptyAndNumericCells)
{
    const QString testo = ScriviGrigliaSACE(ColonneDatiCatastaliSACE(), {{"0012", "345", "", "12/A"}, {"7,50", "", "", ""}});
    // "0012" is written as 12 and "7,50" as 7.5, while "12/A" stays text and an empty cell becomes
    // ^^^^.
    const QString atteso = QStringLiteral("4\tFoglio\tMappale/Particella\tSubalterno\tIdentificativo\t") + kPunto +
                           QStringLiteral("12\t345\t^^^^\t12/A\t") + kPunto + QStringLiteral("7.5\t^^^^\t^^^^\t^^^^\t") + kPunto;
    EXPECT_EQ(testo, atteso);

    QList<QStringList> righe;
    ASSERT_TRUE(LeggiGrigliaSACE(testo, 4, righe));
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0], (QStringList{"12", "345", "", "12/A"}));
    EXPECT_EQ(righe[1], (QStringList{"7.5", "", "", ""}));
}

TEST(GrigliaSACETest, AnOwnersVatNumberKeepsItsLeadingZero)
{
    QList<QStringList> righe;
    ASSERT_TRUE(LeggiGrigliaSACE(ScriviGrigliaSACE(ColonneProprietariSACE(), {{"PG", "0012", "", "01234567890"}}), 4, righe));
    ASSERT_EQ(righe.size(), 1);
    // The column decides: the second cell loses its zeros, the fourth keeps them.
    EXPECT_EQ(righe[0], (QStringList{"PG", "12", "", "01234567890"}));
}

TEST(GrigliaSACETest, AGridWithoutRowsAndAnEmptyMemoHaveNoRows)
{
    // The stale row proves that reading clears the list.
    QList<QStringList> righe{{"x"}};
    const QString vuota = ScriviGrigliaSACE(ColonneProprietariSACE(), {});
    ASSERT_TRUE(LeggiGrigliaSACE(vuota, 4, righe));
    EXPECT_TRUE(righe.isEmpty());
    righe = {{"x"}};
    ASSERT_TRUE(LeggiGrigliaSACE(QString(), 4, righe));
    EXPECT_TRUE(righe.isEmpty());
}

TEST(GrigliaSACETest, AMemoOutOfTheFormatReadsAsNoRows)
{
    // Cutting before "Anna" below leaves two cells of four.
    const QString buona = ScriviGrigliaSACE(ColonneProprietariSACE(), {{"PF", "Rossi", "Anna", "RSSNNA70A41H223X"}});
    const struct {
        const char *caso;
        QString testo;
        int colonne;
    } casi[] = {
        {"another column count", buona, 6},
        {"first cell not a number", QStringLiteral("Tipo\tCognome\t") + kPunto, 4},
        {"a row cut short", buona.left(buona.lastIndexOf(QStringLiteral("Anna"))) + kPunto, 4},
    };
    for (const auto &c : casi) {
        QList<QStringList> righe{{"x"}};
        EXPECT_FALSE(LeggiGrigliaSACE(c.testo, c.colonne, righe)) << c.caso;
        EXPECT_TRUE(righe.isEmpty()) << c.caso;
    }
}

TEST(GrigliaSACETest, CellNumbersReadWithEitherSeparator)
{
    double v = 0;
    EXPECT_TRUE(NumeroCellaSACE("3,25", v));
    EXPECT_DOUBLE_EQ(v, 3.25);
    EXPECT_TRUE(NumeroCellaSACE("-12.5", v));
    EXPECT_DOUBLE_EQ(v, -12.5);
    // Mixed separators and exponents are refused too.
    for (const char *no : {"", "12/A", "1.234,5", "abc", "1e5"})
        EXPECT_FALSE(NumeroCellaSACE(no, v)) << no;
}

}  // namespace
