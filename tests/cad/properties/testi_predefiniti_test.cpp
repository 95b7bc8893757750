/*
 * Follows a predefined title from its text file into the drawing. The list is saved and read back,
 * also on a disk that refuses the write, and a title is given its height and scale suffix. The
 * command is then started with AvviaTestoPredefinito and finished by a mouse click or a typed
 * point, both of which work on the command code held in the shared drawing context. A placed text
 * or a cancellation sets that code back to 0, so the command has to be started again before each
 * new point.
 */
#include "disegno_layer.h"

#include "cad/properties/testi_predefiniti.h"
#include "support/disco_pieno.h"

using namespace cad;

namespace {

struct Predefiniti : ::testing::Test, prova::DisegnoLayer {
    QString file() const { return ctx.Cartelle.BinPath + QLatin1String(kFileTestiPredefiniti); }
    // Searches from the end, so it finds the text placed last, and returns null when there is
    // none. Only head records count, as in testi() below.
    const InfoEntita *ultimoTesto() const
    {
        for (auto it = ctx.ListaEntita.rbegin(); it != ctx.ListaEntita.rend(); ++it)
            if ((*it)->testata() && (*it)->Entita == QChar(entita::Testo))
                return it->get();
        return nullptr;
    }
    int testi() const
    {
        return int(std::count_if(ctx.ListaEntita.begin(), ctx.ListaEntita.end(),
                                 [](const auto &r) { return r->testata() && r->Entita == QChar(entita::Testo); }));
    }
};

TEST_F(Predefiniti, FileRoundTripsAndAMissingOneGivesNothing)
{
    // A missing file gives no value at all, which differs from the empty list read back from an
    // existing file without titles further down.
    EXPECT_FALSE(CaricaTestiPredefiniti(file()));
    // The empty title in the middle and the accented letters must come back unchanged, so blank
    // rows count as titles.
    const QStringList titoli = {QStringLiteral("PIANTA PIANO TERRA"), QString(), QStringLiteral("Sezione à-à")};
    ASSERT_TRUE(SalvaTestiPredefiniti(file(), titoli));
    EXPECT_EQ(CaricaTestiPredefiniti(file()), titoli);
    ASSERT_TRUE(SalvaTestiPredefiniti(file(), {}));
    EXPECT_EQ(CaricaTestiPredefiniti(file()), QStringList());
    // The folder does not exist, and saving reports failure instead of creating it.
    EXPECT_FALSE(SalvaTestiPredefiniti(cartella.filePath(QStringLiteral("manca/Qvr_Tito.txt")), titoli));
}

TEST_F(Predefiniti, AFullOrReadOnlyDiskKeepsTheListAsItWas)
{
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura}) {
        DiscoPieno disco(guasto);
        // The old list has to be written before the fault is switched on; it is the content that
        // must still be there after the failed save.
        disco.prepara(QStringLiteral("Qvr_Tito.txt"), "PIANTA PIANO TERRA\n");
        disco.guasta();
        QString errore;
        EXPECT_FALSE(SalvaTestiPredefiniti(disco.file(QStringLiteral("Qvr_Tito.txt")),
                                           {QStringLiteral("PIANTA PIANO TERRA"), QStringLiteral("PIANTA PIANO PRIMO")}, &errore));
        EXPECT_TRUE(errore.startsWith(QStringLiteral("Impossibile scrivere il file \"%1\": %2")
                                          .arg(disco.file(QStringLiteral("Qvr_Tito.txt")), disco.motivoAtteso())))
            << errore.toStdString();
        disco.controllaInvariato();
    }
}

TEST_F(Predefiniti, HeightFromThePaperHeightAndTheScaleSuffix)
{
    // The second argument is a position in the list of scales, not the scale itself: 1 is 1/100, 4
    // is 1/500 and 8 is 1/5000. So 2.5 mm becomes 0.0025 x 100 = 0.25 and 5 mm becomes 0.005 x
    // 5000 = 25.
    EXPECT_DOUBLE_EQ(AltezzaTestoPredefinito(2.5, 1, ctx), 0.25);  // 2.5 mm at 1/100
    EXPECT_DOUBLE_EQ(AltezzaTestoPredefinito(5, 8, ctx), 25);      // at 1/5000
    ctx.Impostazioni.Ucs.Attivo = true;
    // With the user coordinate system active, its x scale multiplies the height: 0.25 x 2 = 0.5.
    ctx.Impostazioni.Ucs.xScala = 2;
    EXPECT_DOUBLE_EQ(AltezzaTestoPredefinito(2.5, 1, ctx), 0.5);
    EXPECT_EQ(TestoPredefinitoPreparato(QStringLiteral("PIANTA"), 1, true), QStringLiteral("PIANTA - Sc. 1/100"));
    EXPECT_EQ(TestoPredefinitoPreparato(QStringLiteral("PIANTA"), 1, false), QStringLiteral("PIANTA"));
    EXPECT_EQ(TestoPredefinitoPreparato(QString(), 4, true), QStringLiteral(" - Sc. 1/500"));
}

TEST_F(Predefiniti, LeftClickPlacesOneTextAndEnds)
{
    layer(QStringLiteral("0"));
    ctx.Vista.ScalaVista = 1;
    ctx.Vista.AltezzaCanvas = 100;
    ctx.Vista.MinimoEstVista = 0;
    ctx.Vista.MinimoNordVista = 0;
    const int x = 10;
    int y = 0;
    // Looks for the pixel row that falls on north 20, so the placed text can be checked against
    // round coordinates without repeating the view's formula. The assertions that follow stop the
    // test if there is none.
    while (y < 200 && std::abs(ctx.Vista.SchermoYANord(y) - 20) > 1e-9)
        ++y;
    ASSERT_DOUBLE_EQ(ctx.Vista.SchermoYANord(y), 20);
    ASSERT_DOUBLE_EQ(ctx.Vista.SchermoXAEst(x), 10);
    ctx.ContatoreUndo = 3;
    AvviaTestoPredefinito(ctx);
    EXPECT_EQ(ctx.Comando.Codice, 13);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("TESTO: Inserire il punto iniziale (e,n,q)"));
    ASSERT_TRUE(PuntoTestoPredefinito(ctx, x, y, 0, {QStringLiteral("TITOLO"), 0.5}, {}));
    const InfoEntita *t = ultimoTesto();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Testo, QStringLiteral("TITOLO"));
    EXPECT_DOUBLE_EQ(t->Est1, 10);
    EXPECT_DOUBLE_EQ(t->Nord1, 20);
    EXPECT_DOUBLE_EQ(t->Quota1, 0);
    EXPECT_DOUBLE_EQ(t->Est2, 10);
    // The second point lies straight above the first at the text height, 20 + 0.5, and the height
    // is also kept in Val1.
    EXPECT_DOUBLE_EQ(t->Nord2, 20.5);
    EXPECT_DOUBLE_EQ(t->Quota2, 0);
    EXPECT_DOUBLE_EQ(t->Val1, 0.5);
    EXPECT_EQ(t->Colore, -1);
    EXPECT_EQ(t->Undo, 3);
    EXPECT_EQ(ctx.Comando.Codice, 0);

    AvviaTestoPredefinito(ctx);
    // Any text given here is ignored: button 1 cancels the command, answers false and leaves the
    // single text already placed.
    EXPECT_FALSE(PuntoTestoPredefinito(ctx, x, y, 1, {QStringLiteral("ALTRO"), 0.5}, {}));
    EXPECT_EQ(testi(), 1);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(ctx.Comando.Codice, 0);
}

TEST_F(Predefiniti, TypedPointWaitsOnABadOneAndEscCancels)
{
    layer(QStringLiteral("0"));
    AvviaTestoPredefinito(ctx);
    const TestoPredefinitoPreparatoDati dati{QStringLiteral("T"), 2};
    // The 13 passed here is the Enter key, not the command code, which happens to have the same
    // number. True means that the key was handled, not that a text was placed, so the command
    // stays active.
    EXPECT_TRUE(PuntoTestoPredefinitoDigitato(ctx, 13, QStringLiteral("dieci"), dati));
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
    EXPECT_EQ(ctx.Comando.Codice, 13);
    EXPECT_EQ(testi(), 0);
    // An ordinary letter key is not handled, so the answer is false.
    EXPECT_FALSE(PuntoTestoPredefinitoDigitato(ctx, 65, QString(), dati));
    EXPECT_TRUE(PuntoTestoPredefinitoDigitato(ctx, 13, QStringLiteral("1,2,3"), dati));
    ASSERT_EQ(testi(), 1);
    EXPECT_DOUBLE_EQ(ultimoTesto()->Quota1, 3);
    // North 2 plus the height 2 gives 4, the top of the text; the third typed number is the
    // elevation.
    EXPECT_DOUBLE_EQ(ultimoTesto()->Nord2, 4);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    AvviaTestoPredefinito(ctx);
    EXPECT_TRUE(PuntoTestoPredefinitoDigitato(ctx, 27, QString(), dati));
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_EQ(testi(), 1);
}

}  // namespace
