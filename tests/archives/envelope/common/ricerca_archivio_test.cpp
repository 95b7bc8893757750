// The search walk of "&Primo", "&Successivo" and "Trova il prossimo".

#include "../albero_prova.h"

#include "archives/envelope/common/ricerca_archivio.h"

#include <gtest/gtest.h>

namespace {

// The search works on the cursor of the base fixture's materials table: Cerca moves it to a match,
// remembers that record in nIdLastSearch and runs the callback, which here just counts its calls.
// Tests place the cursor with Vai, search, and compare the record id they land on.
class RicercaArchivioTest : public AlberoProva {
protected:
    void SetUp() override
    {
        AlberoProva::SetUp();
        ricerca.ImpostaArchivio({&materiali, false, {}, [this] { ++dopo; }});
    }
    qint64 Corrente() { return materiali.field(QStringLiteral("IDUNICO")).asInteger(); }

    RicercaArchivio ricerca;
    int dopo = 0;
};

// The flag in second place switches the choice from three fields to a single one. The lists are
// compared in order, so the sequence offered matters too.
TEST_F(RicercaArchivioTest, TheFieldsOfferedAndTheGeneratorArchivesOwn)
{
    EXPECT_EQ(ricerca.Campi(), (QStringList{QStringLiteral("DESCRIZIONEESTESA"), QStringLiteral("DESCRIZIONEBREVE"),
                                            QStringLiteral("CODICE")}));
    RicercaArchivio generatori;
    generatori.ImpostaArchivio({&materiali, true, {}, {}});
    EXPECT_EQ(generatori.Campi(), QStringList{QStringLiteral("DESCRIZIONE")});
}

TEST_F(RicercaArchivioTest, TheNextSearchBeforeAnyShowFindsNothingAndLeavesTheCursor)
{
    Vai(4);
    // the dialog never shown: the short description, with an empty text, from the current record
    EXPECT_FALSE(ricerca.Cerca(QString(), QStringLiteral("DESCRIZIONEBREVE"), false));
    EXPECT_EQ(Corrente(), 4);
    // 0 stands for no match so far, and a failed search does not change that.
    EXPECT_EQ(ricerca.nIdLastSearch, 0);
    EXPECT_EQ(dopo, 1) << "the detail panes follow even when nothing is found";
}

TEST_F(RicercaArchivioTest, FirstThenNextWalkForwardAndAFailureGoesBackToTheLastMatch)
{
    // in the table's order (PADRE;ORDINE): 1, 2, 3, 4, 8, 5, 6, 7
    Vai(7);
    // Starting from 7, the last record, proves that the first search goes back to the top.
    ASSERT_TRUE(ricerca.Cerca(QStringLiteral("malt"), QStringLiteral("DESCRIZIONEBREVE"), true));
    EXPECT_EQ(Corrente(), 4) << "Malte, from the first record, whatever the letter case";
    EXPECT_EQ(ricerca.nIdLastSearch, 4);
    // From 4 the walk passes over 8 and stops at 5, then passes over 6 and stops at 7. It follows
    // the table's order, not the ids.
    ASSERT_TRUE(ricerca.Cerca(QStringLiteral("MALT"), QStringLiteral("DESCRIZIONEBREVE"), false));
    EXPECT_EQ(Corrente(), 5);
    ASSERT_TRUE(ricerca.Cerca(QStringLiteral("MALT"), QStringLiteral("DESCRIZIONEBREVE"), false));
    EXPECT_EQ(Corrente(), 7);
    Vai(1);  // the user moves: the next search still starts after the last match
    EXPECT_FALSE(ricerca.Cerca(QStringLiteral("MALT"), QStringLiteral("DESCRIZIONEBREVE"), false));
    EXPECT_EQ(Corrente(), 7) << "no wrap to the first record; back on the last match";
    EXPECT_EQ(ricerca.nIdLastSearch, 7);
    ASSERT_TRUE(ricerca.Cerca(QStringLiteral("MALT"), QStringLiteral("DESCRIZIONEBREVE"), true));
    EXPECT_EQ(Corrente(), 4) << "only \"&Primo\" starts again";
}

// With no earlier match to return to, the cursor goes back to where it stood. The field name is
// remembered even though the search failed.
TEST_F(RicercaArchivioTest, AFailedFirstSearchLeavesTheCursorWhereItWas)
{
    Vai(8);
    EXPECT_FALSE(ricerca.Cerca(QStringLiteral("LEGNO"), QStringLiteral("DESCRIZIONEESTESA"), true));
    EXPECT_EQ(Corrente(), 8);
    EXPECT_EQ(ricerca.nIdLastSearch, 0);
    EXPECT_EQ(ricerca.cSearchFieldName, QStringLiteral("DESCRIZIONEESTESA"));
}

TEST_F(RicercaArchivioTest, ACodeSearchIsExact)
{
    // The code must match whole, though letter case is ignored: mat.003 finds record 8, while
    // MAT.01 and MAT.0100 do not find MAT.010.
    const struct {
        const char *testo;
        qint64 trovato;  // 0: none
    } casi[] = {
        {"MAT.01", 0},    // not "MAT.010"
        {"MAT.010", 7},
        {"mat.003", 8},
        {"", 1},          // the first record without a code: a category
        {"MAT.0100", 0},
    };
    for (const auto &c : casi) {
        // Repositions before each case, so a failure must show 2. This holds for the last case
        // too, although the case before it matched record 1: a failed first search returns to the
        // starting record, not to the last match.
        Vai(2);
        const bool trovato = ricerca.Cerca(QString::fromLatin1(c.testo), QStringLiteral("CODICE"), true);
        EXPECT_EQ(trovato, c.trovato != 0) << c.testo;
        EXPECT_EQ(Corrente(), c.trovato ? c.trovato : 2) << c.testo;
    }
}

TEST_F(RicercaArchivioTest, TheNextMatchOfADeletedRecordStartsFromTheCurrentOne)
{
    ASSERT_TRUE(ricerca.Cerca(QStringLiteral("CALCE"), QStringLiteral("DESCRIZIONEBREVE"), true));
    ASSERT_EQ(Corrente(), 3);
    // Removes the very record the search remembers, so the next search cannot start after it. From
    // record 2 the walk goes on through 4 and reaches 8.
    materiali.remove();
    Vai(2);
    ASSERT_TRUE(ricerca.Cerca(QStringLiteral("POLISTIRENE"), QStringLiteral("DESCRIZIONEBREVE"), false));
    EXPECT_EQ(Corrente(), 8);
}

} // namespace
