/*
 * Exercises the loading of a DXF file as a named block: its entities go into ListaBlocchi behind a
 * definition head, and the drawing's own entity list stays untouched. The Caricamento fixture is a
 * drawing that also records the messages shown, so each refusal can be checked by its text as well
 * as by the unchanged block list. The last test loads the shipped north symbol, places it and
 * measures it, then checks which folder is searched first.
 */
#include "prova_dxf.h"

#include "cad/base/messaggi.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/libreria_blocchi.h"
#include "cad/draw/orientamento.h"
#include "cad/files/caricamento_blocchi.h"

namespace {

using prova::L;

// A block file: a door leaf on its own layer, and a text.
QString filePorta(const prova::Disegno &d)
{
    // Group codes and values alternate in the list. The line runs from 0,0 to 0.9,0 and the arc of
    // radius 0.9 sweeps from 0 to 90 degrees; both name Serramenti as their layer with code 8,
    // while the text is on layer 0.
    return prova::file(d.percorso(QStringLiteral("porta.dxf")),
                       L({"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "1", "0", "LAYER", "2",
                          "Serramenti", "70", "0", "62", "3", "6", "CONTINUOUS", "0", "ENDTAB", "0", "ENDSEC", "0",
                          "SECTION", "2", "ENTITIES", "0", "LINE", "8", "Serramenti", "10", "0", "20", "0", "11", "0.9",
                          "21", "0", "0", "ARC", "8", "Serramenti", "10", "0", "20", "0", "40", "0.9", "50", "0", "51",
                          "90", "0", "TEXT", "8", "0", "10", "0", "20", "1", "40", "0.2", "1", "P1", "0", "ENDSEC", "0",
                          "EOF"}));
}

// A drawing whose messages can be inspected. risposte must be declared before legame, which is
// built on it: members are constructed in this order and destroyed in the reverse one.
struct Caricamento : prova::Disegno {
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi legame{risposte};

    QStringList messaggi() const
    {
        QStringList m;
        for (const cad::Messaggio &x : risposte.mostrati)
            m << x.testo;
        return m;
    }
    // The letters of the definition's entities, in order.
    QString contenuto(const QString &nome) const
    {
        QString s;
        const cad::ListaRecord &l = ctx.ListaBlocchi;
        // The entities start one record after the head. If the search gives -1, i starts at 0 and
        // the i > 0 condition ends the loop at once, so an unknown block yields an empty string.
        for (int i = cad::CercaDefinizioneBlocco(l, nome) + 1; i > 0 && i < int(l.size()); ++i) {
            if (l[i]->testata() && l[i]->Entita == QChar(cad::entita::Blocco))
                break;
            // Records that are not heads, such as vertices, add no letter, so each entity appears
            // once.
            if (l[i]->testata())
                s += l[i]->Entita;
        }
        return s;
    }
};

TEST(CaricamentoBlocchi, AFileBecomesANamedBlockWithItsLayers)
{
    Caricamento d;
    const QString file = filePorta(d);
    // The blanks around the name and its lower case are deliberate: the block has to be listed as
    // PORTA.
    ASSERT_TRUE(cad::CaricaBloccoDaFile(d.ctx, QStringLiteral(" porta "), file));
    EXPECT_EQ(cad::ElencoBlocchi(d.ctx), QStringList{"PORTA"});
    EXPECT_EQ(d.contenuto(QStringLiteral("PORTA")), QStringLiteral("LAT"));
    // The file spells the layer Serramenti, so the search has to ignore case. An index above 0
    // also rules out the first layer of the drawing.
    const int layer = cad::CercaNomeLayer(QStringLiteral("SERRAMENTI"), d.ctx.ListaLayer);
    ASSERT_GT(layer, 0);
    // Record 0 is the head of the definition, so record 1 is the line of the door leaf.
    EXPECT_EQ(d.ctx.ListaBlocchi[1]->Layer, layer);
    EXPECT_TRUE(d.ctx.ListaEntita.empty());

    // The same name in another case, or with blanks, is defined already; no name, no file.
    EXPECT_FALSE(cad::CaricaBloccoDaFile(d.ctx, QStringLiteral("Porta "), file));
    EXPECT_FALSE(cad::CaricaBloccoDaFile(d.ctx, QStringLiteral("   "), file));
    EXPECT_FALSE(cad::CaricaBloccoDaFile(d.ctx, QStringLiteral("ANTA"), d.percorso(QStringLiteral("manca.dxf"))));
    // A folder exists on disk but is no file, and gets the same answer as a missing path.
    EXPECT_FALSE(cad::CaricaBloccoDaFile(d.ctx, QStringLiteral("ANTA"), d.cartella.path()));
    // The whole list is compared: four refusals give four messages, in the order of the calls, and
    // the successful load gave none.
    EXPECT_EQ(d.messaggi(),
              (QStringList{"Attenzione! Il blocco è già stato definito: PORTA", "Attenzione! Il blocco deve avere un nome",
                           "Attenzione! File non trovato : " + d.percorso(QStringLiteral("manca.dxf")),
                           "Attenzione! File non trovato : " + d.cartella.path()}));
    EXPECT_EQ(cad::ElencoBlocchi(d.ctx), QStringList{"PORTA"});
}

TEST(CaricamentoBlocchi, AFileThatIsNoDrawingLeavesNoHalfBlock)
{
    Caricamento d;
    EXPECT_FALSE(cad::CaricaBloccoDaFile(d.ctx, QStringLiteral("LETTERA"), prova::dati(QStringLiteral("non_dxf.dxf"))));
    // Asserted, because the next line reads the first message.
    ASSERT_EQ(d.messaggi().size(), 1);
    EXPECT_TRUE(d.messaggi()[0].startsWith(QStringLiteral("Attenzione! Il blocco LETTERA non è stato caricato:\n")));
    // The head of the definition must be gone too, or the name would count as defined and a later
    // load under it would be refused.
    EXPECT_TRUE(d.ctx.ListaBlocchi.empty());
}

TEST(CaricamentoBlocchi, ReferencesInTheFileWouldSplitTheBlockAndAreLeftOut)
{
    Caricamento d;
    ASSERT_TRUE(cad::CaricaBloccoDaFile(d.ctx, QStringLiteral("INSIEME"), prova::dati(QStringLiteral("blocchi.dxf"))));
    // The file's two references are not taken; its own BLOCKS section is not read either.
    EXPECT_EQ(cad::ElencoBlocchi(d.ctx), QStringList{"INSIEME"});
    // The one record is the head of INSIEME, a definition with nothing in it.
    EXPECT_EQ(d.ctx.ListaBlocchi.size(), 1u);
    // This notice is looked up in the drawing's own Messaggi, not among the answers that
    // messaggi() collects.
    EXPECT_EQ(d.ctx.Messaggi.ultima(),
              QStringLiteral("Blocco INSIEME: 2 riferimenti ad altri blocchi del file non sono stati caricati"));
}

TEST(CaricamentoBlocchi, TheShippedNorthSymbolFromTheSupportFolder)
{
    Caricamento d;
    EXPECT_FALSE(cad::CaricaDefinizioneOrientamento(d.ctx));  // no file in either folder
    EXPECT_TRUE(d.ctx.ListaBlocchi.empty());

    // QV_DATA has to name the data folder when the test runs. The closing slash is needed because
    // the file name is joined directly to the path.
    d.ctx.Cartelle.SupportPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/cad/");
    EXPECT_EQ(cad::FileOrientamento(d.ctx), d.ctx.Cartelle.SupportPath + QStringLiteral("ORIENTAMENTO.DXF"));
    ASSERT_TRUE(cad::CaricaDefinizioneOrientamento(d.ctx));
    ASSERT_EQ(cad::ElencoBlocchi(d.ctx), QStringList{"^ORIENTAMENTO"});
    const cad::InfoEntita &testa = *d.ctx.ListaBlocchi[0];
    EXPECT_EQ(testa.Descrizione, QStringLiteral("DIREZIONE ORIENTAMENTO"));
    EXPECT_EQ(testa.Colore, 0x808080);
    const int layer = cad::CercaNomeLayer(QStringLiteral("^ORIENTAMENTO"), d.ctx.ListaLayer);
    EXPECT_EQ(testa.Layer, layer);
    EXPECT_EQ(d.ctx.ListaLayer[std::size_t(layer)].Colore, 0x808080);
    // A ring, the arrow of five strokes and the N of three.
    EXPECT_EQ(d.contenuto(QStringLiteral("^ORIENTAMENTO")), QStringLiteral("CLLLLLLLL"));
    {
        cad::ContestoDisegno &ctx = d.ctx;
        // A reference to the symbol is put among the entities so that the next call can take its
        // geometry into EstensioneDisegno, which is measured below.
        const int i = cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, QStringLiteral("^ORIENTAMENTO"), {}, 0, 0, 0, 1, 1, 1,
                                            0, layer, -1, 0, 0, 0, QLatin1Char(' '), 0, 20, 0);
        cad::AggiornaEstensioneBlocco(ctx, i, 1);
    }
    const cad::Estensione &e = d.ctx.Vista.EstensioneDisegno;
    // The symbol reaches 0.55 to the west, east and south but 1.15 to the north, so a turned or
    // mirrored one would fail one of these four checks.
    EXPECT_NEAR(e.MinEst, -0.55, 1e-9);
    EXPECT_NEAR(e.MaxEst, 0.55, 1e-9);
    EXPECT_NEAR(e.MinNord, -0.55, 1e-9);
    EXPECT_NEAR(e.MaxNord, 1.15, 1e-9);  // the N points north

    // Loaded once: a second call finds it.
    const std::size_t record = d.ctx.ListaBlocchi.size();
    EXPECT_TRUE(cad::CaricaDefinizioneOrientamento(d.ctx));
    EXPECT_EQ(d.ctx.ListaBlocchi.size(), record);
    // The program folder comes first.
    prova::file(d.ctx.Cartelle.BinPath + QStringLiteral("ORIENTAMENTO.DXF"), L({"0", "EOF"}));
    // The file just written holds nothing but an end mark, which is enough because only the chosen
    // path is asked for and nothing is loaded.
    EXPECT_EQ(cad::FileOrientamento(d.ctx), d.ctx.Cartelle.BinPath + QStringLiteral("ORIENTAMENTO.DXF"));
}

}  // namespace
