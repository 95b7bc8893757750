// Replacing a structure or window type in every element of a project that uses it: only the
// elements of that kind change, and the replaced record goes with its layers.

#include "archives/envelope/structures/sostituzione_strutture.h"

#include "platform/db/query.h"
#include "platform/db/table.h"
#include "project/schema/elementi.h"
#include "support/righe_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exercises the replacement and removal of structure and window types on project tables created in
// a temporary folder. Before each test SetUp builds the same data: two wall structures with two
// layers each, and five elements of three kinds. The tests call the functions through progetto,
// check the returned value, and then count the stored rows with Conta, so that both the answer and
// the data left behind are verified. Tests that need a floor or a window type add that row
// themselves.
class SostituzioneStruttureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString d = cartella.path();
        schema::CreaTabellaELEMENTI(d, true);
        schema::CreaTabellaINFISSI(d, true);
        // Both sets of structure tables must exist: the rows below go into the V tables, while the
        // second test writes and counts STRUTTUREH.
        for (bool verticali : {true, false}) {
            schema::CreaTabellaSTRUTTURE(d, verticali, true);
            schema::CreaTabellaSTRATISTRUTTURE(d, verticali, true);
        }
        progetto = db::Database::openFolder(d);
        // Each structure gets two layers tied to it by IDUNICOSTRUTTURA, four layer rows in total,
        // so removing one structure with its layers must leave 2.
        for (const char *codice : {"STR.004", "STR.007"}) {
            const qint64 id = AggiungiRigaProva(progetto, QStringLiteral("STRUTTUREV"), {{"TIPO", 1}, {"CODICE", codice}});
            for (int i = 0; i < 2; ++i)
                AggiungiRigaProva(progetto, QStringLiteral("STRATISTRUTTUREV"), {{"IDUNICOSTRUTTURA", id}, {"ORDINE", i}});
        }
        // STR.004 is also used by kinds 4 and 5, so a replacement that compared the code without
        // TIPO would change 4 elements instead of 2.
        for (const auto &[tipo, codice] : {std::pair{3, "STR.004"}, std::pair{3, "STR.004"}, std::pair{3, "STR.001"},
                                           std::pair{4, "STR.004"}, std::pair{5, "STR.004"}})
            AggiungiRigaProva(progetto, QStringLiteral("ELEMENTI"), {{"TIPO", tipo}, {"CODICESTRUTTURA", codice}});
    }
    // The argument is whatever follows FROM: a table name, with a WHERE if needed. COUNT gives one
    // row even when nothing matches, so N can be read straight after opening.
    int Conta(const QString &sql)
    {
        db::Query q(progetto, QStringLiteral("SELECT COUNT(*) AS N FROM ") + sql);
        q.open();
        return int(q.field(QStringLiteral("N")).asInteger());
    }

    // Declared before progetto and therefore destroyed after it: the database handle is released
    // before the folder is deleted.
    QTemporaryDir cartella;
    db::DatabasePtr progetto;
};

TEST_F(SostituzioneStruttureTest, OnlyTheWallsUsingTheCodeChangeAndTheReplacedStructureGoesWithItsLayers)
{
    EXPECT_EQ(SostituisciElementiProgetto(progetto, 3, QStringLiteral("STR.004"), QStringLiteral("STR.007")), 2);
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE TIPO = 3 AND CODICESTRUTTURA = 'STR.007'")), 2);
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE TIPO = 3 AND CODICESTRUTTURA = 'STR.001'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE TIPO <> 3 AND CODICESTRUTTURA = 'STR.004'")), 2) << "other kinds alone";
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.004'")), 0);
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.007'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("STRATISTRUTTUREV")), 2) << "the layers of STR.007 stay";
}

TEST_F(SostituzioneStruttureTest, EqualOrMissingCodesChangeNothingAnUnusedSourceIsStillRemoved)
{
    // a code written to look like SQL is only a value
    const QString strano = QStringLiteral("X' OR '1'='1");
    for (const auto &[sorgente, destinazione] : {std::pair{QStringLiteral("STR.004"), QStringLiteral("STR.004")},
                                                 std::pair{QStringLiteral("STR.004"), QString()},
                                                 std::pair{QString(), QStringLiteral("STR.007")}})
        EXPECT_EQ(SostituisciElementiProgetto(progetto, 3, sorgente, destinazione), 0);
    EXPECT_EQ(SostituisciElementiProgetto(progetto, 3, strano, QStringLiteral("STR.007")), 0);
    EXPECT_EQ(SostituisciElementiProgetto(progetto, 6, QStringLiteral("STR.004"), QStringLiteral("STR.007")), 0);
    // Two of kind 3 and one each of kinds 4 and 5: the starting state, after five calls that must
    // do nothing.
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE CODICESTRUTTURA = 'STR.004'")), 4);
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV")), 2);

    // no floor uses SOL.002: none changes, and its record goes all the same
    AggiungiRigaProva(progetto, QStringLiteral("STRUTTUREH"), {{"TIPO", 1}, {"CODICE", "SOL.002"}});
    // SOL.003 has no record either, and that does not hold back the removal of SOL.002.
    EXPECT_EQ(SostituisciElementiProgetto(progetto, 4, QStringLiteral("SOL.002"), QStringLiteral("SOL.003")), 0);
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREH")), 0);
}

TEST_F(SostituzioneStruttureTest, AWindowTypeIsRemovedByItsCodeAndTheQuestionNamesBothCodes)
{
    AggiungiRigaProva(progetto, QStringLiteral("INFISSI"), {{"TIPO", 1}, {"CODICE", "INF.003"}});
    // An unknown code answers false and leaves INF.003 in place for the next call to find.
    EXPECT_FALSE(EliminaComponenteProgetto(progetto, 5, QStringLiteral("INF.009")));
    EXPECT_TRUE(EliminaComponenteProgetto(progetto, 5, QStringLiteral("INF.003")));
    EXPECT_EQ(Conta(QStringLiteral("INFISSI")), 0);
    EXPECT_EQ(TestoConfermaSostituzione(5, QStringLiteral("INF.001"), QStringLiteral("INF.002")),
              QStringLiteral("ATTENZIONE: \n\ntutti gli infissi con codice INF.001 presenti nell'edificio, \n"
                             "saranno sostituiti con il codice INF.002"));
    EXPECT_TRUE(TestoConfermaSostituzione(4, QStringLiteral("a"), QStringLiteral("b"))
                    .contains(QStringLiteral("tutte le strutture orizzontali con codice a")));
}

} // namespace
