// The answer text of the structure picker: its lines read back as the editors read them, the
// lines a folder's ticked items give (window parts and perimeter bridge, transmittances), and
// the ticks put back.

#include "archives/envelope/structures/risposta_strutture.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "project/schema/elementi.h"
#include "support/righe_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

}  // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, which searches the namespace of QString,
// the global one. Inside the unnamed namespace it would not be found, and a failed check would not
// show the text readably.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

TEST(RispostaStrutture, LinesReadBackWithTheirCodeKindTextSizesAndTransmittance)
{
    struct Caso {
        const char *linea;
        int tipo;
        const char *codice, *tipologia, *descrizione;
        std::optional<double> l, h, u;
    };
    // A line is the kind digit, the code, an optional type between $ signs, a tab, the
    // description, then sizes after | and the transmittance after %. Sizes depend on the kind: a
    // window's 1200 and 1400 are millimetres and read as 1.2 and 1.4 m, while a bridge's 5,20 is
    // already in metres. Decimals use a comma, and a missing or empty part gives no value instead
    // of 0.
    const Caso casi[] = {
        {"3STR.001$Muratura$\tMuro in mattoni", 3, "STR.001", "Muratura", "Muro in mattoni", {}, {}, {}},
        {"5INF.002$Componente finestrato$\tFinestra|1200|1400", 5, "INF.002", "Componente finestrato", "Finestra", 1.2, 1.4, {}},
        {"6PTR.105$Ponte Termico$\tTelaio|5,20|", 6, "PTR.105", "Ponte Termico", "Telaio", 5.2, {}, {}},
        {"6PTR.105$Ponte Termico$\tTelaio|4,60|%0,15", 6, "PTR.105", "Ponte Termico", "Telaio", 4.6, {}, 0.15},
        {"4SOL.003\tSolaio senza tipologia%1,25", 4, "SOL.003", "", "Solaio senza tipologia", {}, {}, 1.25},
    };
    for (const Caso &c : casi) {
        const auto righe = LeggiSceltaStrutture(QString::fromUtf8(c.linea) + QStringLiteral("\r\n"));
        ASSERT_EQ(righe.size(), 1) << c.linea;
        const RigaSceltaStrutture &r = righe.front();
        EXPECT_EQ(r.tipo, c.tipo) << c.linea;
        EXPECT_EQ(r.codice, QLatin1String(c.codice)) << c.linea;
        EXPECT_EQ(r.tipologia, QLatin1String(c.tipologia)) << c.linea;
        EXPECT_EQ(r.descrizione, QLatin1String(c.descrizione)) << c.linea;
        EXPECT_EQ(r.Lunghezza(), c.l) << c.linea;
        EXPECT_EQ(r.Altezza(), c.h) << c.linea;
        EXPECT_EQ(r.Trasmittanza(), c.u) << c.linea;
        // what is written reads back the same
        EXPECT_EQ(LeggiSceltaStrutture(ScriviRigaSceltaStrutture(r)).front().misura1, r.misura1) << c.linea;
    }
    EXPECT_TRUE(LeggiSceltaStrutture(QString()).isEmpty());        // a cancelled picker
    // A fragment with no tab gives no row at all, not a half-filled one.
    EXPECT_TRUE(LeggiSceltaStrutture(QStringLiteral("3STR")).isEmpty());
}

TEST(RispostaStrutture, TheSingleChoiceCarriesItsOriginKindAndLayer)
{
    // The null origin and the layer -1 mean that there is none, and neither leaves a trace in the
    // text: no letter in front and no third field at the end.
    const SceltaStruttura principale{QChar(), 4, QStringLiteral("SOL.004"), QStringLiteral("Solaio"), -1};
    EXPECT_EQ(ScriviSceltaStruttura(principale), QStringLiteral("4SOL.004\tSolaio"));
    const SceltaStruttura ponte{QLatin1Char('A'), 5, QStringLiteral("INF.001"), QStringLiteral("Finestra"), -1};
    EXPECT_EQ(ScriviSceltaStruttura(ponte), QStringLiteral("A5INF.001\tFinestra"));
    // The second argument announces the origin letter. Without it the first character is read as
    // the kind, as in the next reading, where the 17 after the second tab is the layer.
    const auto letta = LeggiSceltaStruttura(QStringLiteral("A5INF.001\tFinestra"), true);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->origine, QLatin1Char('A'));
    EXPECT_EQ(letta->tipo, 5);
    EXPECT_EQ(letta->codice, QStringLiteral("INF.001"));
    const auto strato = LeggiSceltaStruttura(QStringLiteral("5SOL.002\tSolaio\t17"));
    ASSERT_TRUE(strato);
    EXPECT_EQ(strato->descrizione, QStringLiteral("Solaio"));
    EXPECT_EQ(strato->strato, 17);
    EXPECT_FALSE(LeggiSceltaStruttura(QString()));
}

// Holds an archive folder with the tables the picker collects from. The tests write rows with
// their SELEZIONATO marks straight into them and then ask for the answer, with no dialog in
// between.
class RigheSceltaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All the tables are created before the folder is opened as a database. The structures
        // table is made twice because the flag chooses between STRUTTUREV, with true, and
        // STRUTTUREH, with false.
        schema::CreaTabellaINFISSI(dir.path(), true);
        schema::CreaTabellaSTRUTTURE(dir.path(), true, true);
        schema::CreaTabellaSTRUTTURE(dir.path(), false, true);
        schema::CreaTabellaPONTITERMICI(dir.path(), true);
        cartella = db::Database::openFolder(dir.path());
    }
    qint64 Riga(const char *tabella, ValoriProva valori) { return AggiungiRigaProva(cartella, QLatin1String(tabella), valori); }

    QTemporaryDir dir;
    db::DatabasePtr cartella;
};

TEST_F(RigheSceltaTest, AWindowBringsItsParapetAndAPerimeterBridgeOfFivePointTwentyMetres)
{
    // This wall and the bridge below are not ticked, so they can reach the answer only through the
    // window that names them by code.
    Riga("STRUTTUREV", {{"TIPO", 1}, {"CODICE", "STR.010"}, {"TIPOLOGIA", "Muratura"}, {"DESCRIZIONEBREVE", "Parapetto in cls"},
                        {"TRASMITTANZA", 0.9}, {"SELEZIONATO", 0}});
    Riga("PONTITERMICI", {{"TIPO", 1}, {"CODICE", "PTR.105"}, {"DESCRIZIONEBREVE", "Telaio"}, {"TRASMITTANZALINEICA", 0.12},
                          {"SELEZIONATO", 0}});
    Riga("INFISSI", {{"TIPO", 1}, {"CODICE", "INF.001"}, {"DESCRIZIONEBREVE", "Finestra"}, {"LARGHEZZAINFISSO", 1200},
                     {"ALTEZZAINFISSO", 1400}, {"CONDUTTIVITATERMICA", 1.4}, {"SELEZIONATO", 1},
                     {"CONSIDERAMURETTO", true}, {"CODICEMURETTO", "STR.010"}, {"MURETTOALTEZZA", 900},
                     {"CONSIDERACASSONETTO", true}, {"CODICECASSONETTO", "STR.099"},  // not in the folder: left out
                     {"CONSIDERAPONTETERMICO", true}, {"CODICEPONTETERMICO", "PTR.105"}});
    Riga("STRUTTUREH", {{"TIPO", 1}, {"CODICE", "SOL.001"}, {"TIPOLOGIA", "Solaio"}, {"DESCRIZIONEBREVE", "Solaio"},
                        {"TRASMITTANZA", 1.1}, {"SELEZIONATO", 1}});
    Riga("PONTITERMICI", {{"TIPO", 0}, {"DESCRIZIONEBREVE", "Categoria"}, {"SELEZIONATO", 1}});  // a category counts not

    // Only the window is ticked among the kinds asked for, yet it gives three lines. The parapet
    // takes the window's width, 1200, with its own height of 900, and its type reads Parapetto
    // instead of the stored Muratura. The bridge runs round the whole window: 2 × (1.2 + 1.4) =
    // 5.20 m. With the default options the ticked floor is left out.
    EXPECT_EQ(ScriviSceltaStrutture(RigheSceltaStrutture(cartella, {})),
              QStringLiteral("5INF.001$Componente finestrato$\tFinestra|1200|1400\r\n"
                             "3STR.010$Parapetto$\tParapetto in cls|1200|900\r\n"
                             "6PTR.105$Ponte Termico$\tTelaio|5,20|\r\n"));
    // with all kinds the floor comes first; with transmittances each line ends with its own
    const auto righe = RigheSceltaStrutture(cartella, {true, true});
    ASSERT_EQ(righe.size(), 4);
    EXPECT_EQ(righe[0].codice, QStringLiteral("SOL.001"));
    // Each kind keeps its transmittance in a different field: TRASMITTANZA for structures,
    // CONDUTTIVITATERMICA for the window and TRASMITTANZALINEICA for the bridge.
    EXPECT_EQ(righe[0].Trasmittanza(), 1.1);
    EXPECT_EQ(righe[1].Trasmittanza(), 1.4);
    EXPECT_EQ(righe[2].Trasmittanza(), 0.9);
    EXPECT_EQ(righe[3].Trasmittanza(), 0.12);
    // Millimetres in, metres out with a decimal comma: 2 × (4500 + 3000) = 15000 mm, written as
    // 15,00.
    EXPECT_EQ(TestoPerimetroScelta(4500, 3000), QStringLiteral("15,00"));
}

TEST_F(RigheSceltaTest, TicksGoBackToNoneAndCategoriesToMinusOne)
{
    Riga("STRUTTUREV", {{"TIPO", 1}, {"CODICE", "STR.001"}, {"SELEZIONATO", 1}});
    Riga("STRUTTUREV", {{"TIPO", 0}, {"DESCRIZIONEBREVE", "Muri"}});
    Riga("INFISSI", {{"TIPO", 1}, {"CODICE", "INF.001"}, {"SELEZIONATO", 1}});
    // Counts just the ticked items that were cleared, one wall and one window. The category also
    // gets its mark of -1 but is not counted.
    EXPECT_EQ(AzzeraSceltaStrutture(cartella), 2);
    // The order by IDUNICO fixes which row is which: first the wall, back to 0, then the category
    // at -1.
    db::Query q(cartella, QStringLiteral("SELECT TIPO, SELEZIONATO FROM STRUTTUREV ORDER BY IDUNICO"));
    db::Table &r = q.open();
    EXPECT_EQ(r.field(QStringLiteral("SELEZIONATO")).asInteger(), 0);
    r.next();
    EXPECT_EQ(r.field(QStringLiteral("SELEZIONATO")).asInteger(), -1);
    q.close();
    EXPECT_TRUE(RigheSceltaStrutture(cartella, {true, false}).isEmpty());
    // A second run finds no ticks left and returns 0, so the category's -1 is not taken for a
    // tick.
    EXPECT_EQ(AzzeraSceltaStrutture(cartella), 0);
}

} // namespace
