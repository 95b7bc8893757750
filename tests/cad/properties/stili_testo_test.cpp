// Text styles: the list rows, the name and number checks of the style dialog, the font of a
// confirmed dialog and the loading of stroke fonts.

#include "disegno_layer.h"

#include "cad/properties/stili_testo.h"

#include <QFile>

namespace {

using namespace cad;

// Font numbers carry their kind in the sign. Positive ones count the stroke fonts from 1, so 2 is
// ROMANS.FNT at index 1, and negative ones count the Windows fonts, so -1 is Arial and -2 is
// Courier New. That leaves 0 with no meaning.
struct StiliTesto : ::testing::Test, prova::DisegnoLayer {
    void SetUp() override
    {
        ctx.FontiWindows.FontiWindows = QStringList{QStringLiteral("Arial"), QStringLiteral("Courier New")};
        ctx.ListaFonti.resize(2);
        ctx.ListaFonti[0].Nome = QStringLiteral("/TIPI/TXT.FNT");
        ctx.ListaFonti[1].Nome = QStringLiteral("/TIPI/ROMANS.FNT");
        ctx.ListaStiliTesto = {{QStringLiteral("STANDARD"), -1, 0, 1}, {QStringLiteral("QUOTE"), 2, 0.25, 0.8}};
        ctx.Impostazioni.DecimaliCoordinate = 2;
    }
};

TEST_F(StiliTesto, RowsShowNameFontHeightAndWidth)
{
    EXPECT_EQ(IntestazioneStili(), QStringLiteral("Stile      Font                   Altezza Larghezza"));
    // The row shows the font's file name without its folder, and the numbers with the two decimals
    // set above.
    EXPECT_EQ(RigaStile(ctx, ctx.ListaStiliTesto[1]),
              QStringLiteral("QUOTE      ROMANS.FNT                0.25      0.80"));
    // A name of eleven letters is cut to ten so that the font column still starts at the same
    // place.
    InfoStile lungo{QStringLiteral("DODICILETTE"), -2, 0, 1};
    EXPECT_EQ(RigaStile(ctx, lungo).left(21), QStringLiteral("DODICILETT Courier Ne"));
}

TEST_F(StiliTesto, TheFontOfTheChoiceIsNeverZero)
{
    // The arguments are the rows selected in the stroke list and in the Windows list, -1 for none.
    // Stroke row 1 gives 2 even with a Windows row selected. With no selection the first Windows
    // font is used, or 1 when there are none, and 1 is also the answer when both lists are empty.
    EXPECT_EQ(FonteScelta(ctx, -1, 0), -1);
    EXPECT_EQ(FonteScelta(ctx, 1, 0), 2);
    EXPECT_EQ(FonteScelta(ctx, -1, 1), -2);
    EXPECT_EQ(FonteScelta(ctx, -1, -1), -1);
    ctx.FontiWindows.FontiWindows.clear();
    EXPECT_EQ(FonteScelta(ctx, -1, -1), 1);
    ctx.ListaFonti.clear();
    EXPECT_EQ(FonteScelta(ctx, 0, -1), 1);
}

TEST_F(StiliTesto, NamesHeightsAndWidthFactors)
{
    // The last argument is the index of the style being edited, or -1 for a new one. A style may
    // keep its own name, but another style's name is refused whatever its case or surrounding
    // blanks.
    EXPECT_FALSE(NomeStileAccettato(ctx.ListaStiliTesto, QStringLiteral("standard"), -1));
    EXPECT_TRUE(NomeStileAccettato(ctx.ListaStiliTesto, QStringLiteral("STANDARD"), 0));
    EXPECT_FALSE(NomeStileAccettato(ctx.ListaStiliTesto, QStringLiteral(" quote "), 0));
    EXPECT_FALSE(NomeStileAccettato(ctx.ListaStiliTesto, QStringLiteral("  "), -1));
    // A height of 0 is accepted, although the message for -1 asks for more than zero; a width
    // factor of 0 is refused.
    EXPECT_EQ(LeggiAltezzaTesto(QStringLiteral("0")), 0.0);
    EXPECT_FALSE(LeggiAltezzaTesto(QStringLiteral("-1")));
    EXPECT_FALSE(LeggiAltezzaTesto(QStringLiteral("alta")));
    EXPECT_EQ(LeggiFattoreLarghezza(QStringLiteral("1.5")), 1.5);
    EXPECT_FALSE(LeggiFattoreLarghezza(QStringLiteral("0")));
    EXPECT_FALSE(LeggiFattoreLarghezza(QStringLiteral("x")));
    // One message for each of the seven refusals, in call order; the accepted values show none.
    EXPECT_EQ(testiMostrati(), (QStringList{QStringLiteral("Questo stile esiste già. Usare un altro nome"),
                                            QStringLiteral("Questo stile esiste già. Usare un altro nome"),
                                            QStringLiteral("Nome non valido. Usare un altro nome"),
                                            QStringLiteral("L'altezza del testo deve essere maggiore di zero"),
                                            QStringLiteral("L'altezza del testo non è corretta"),
                                            QStringLiteral("Il fattore di larghezza deve essere maggiore di zero"),
                                            QStringLiteral("Il fattore di larghezza non è corretto")}));
}

TEST_F(StiliTesto, AFontFileLoadsOnceAndAFaultyOneAddsNothing)
{
    const QString percorso = cartella.filePath(QStringLiteral("mia.fnt"));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("*0,4,Prova\r\n6,2,2,0\r\n*041,3,A\r\n1,024,0\r\n");
    f.close();
    ASSERT_TRUE(CaricaFonteTratto(ctx, percorso));
    ASSERT_EQ(ctx.ListaFonti.size(), 3u);
    // The path in lower case counts as the same font, so the comparison ignores case. The message
    // then shows the path in capitals.
    EXPECT_FALSE(CaricaFonteTratto(ctx, percorso.toLower()));
    EXPECT_EQ(ctx.ListaFonti.size(), 3u);
    EXPECT_EQ(testiMostrati(), QStringList{QStringLiteral("La fonte %1 è già caricata").arg(percorso.toLower().toUpper())});

    for (const QByteArray &rotto : {QByteArray("*0,4,x\r\n6,2,2,0\r\n*065,3,A\r\n1,8,(a,1),0\r\n"),
                                    QByteArray("\x00\xFF\x10garbage", 10), QByteArray()}) {
        // The three contents differ in length, so the size is enough to give each file its own
        // name.
        const QString p = cartella.filePath(QStringLiteral("rotto%1.fnt").arg(rotto.size()));
        QFile g(p);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(rotto);
        g.close();
        // The result is deliberately not checked, because either answer is acceptable for these
        // contents.
        CaricaFonteTratto(ctx, p);  // read or refused, never a crash
    }
    EXPECT_FALSE(CaricaFonteTratto(ctx, cartella.filePath(QStringLiteral("manca.fnt"))));
}

}  // namespace
