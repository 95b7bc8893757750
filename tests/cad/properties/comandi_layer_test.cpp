// The commands "Cambia colore", "Cambia layer" and "Congela layer" through their states: the
// selection they ask for, its close, the pick of the reference by click or typed point, Esc.

#include "disegno_layer.h"

#include "cad/properties/comandi_layer.h"

namespace {

using namespace cad;

// The drawing is a base class, so ctx and storia exist before cmd is built on them. Two lines on
// different layers serve the tests: rif is the reference to pick, scelta the entity to change.
struct ComandiLayerTest : ::testing::Test, prova::DisegnoLayer {
    ComandiLayer cmd{ctx, &storia};
    int rif = -1, scelta = -1;
    int aggiornamenti = 0;
    void SetUp() override
    {
        // With scale 1, a canvas of 400 by 400 and minimums of -200, the view spans -200 to 200 on
        // both axes, so the points clicked below, up to (50, 150), fall inside it.
        ctx.Vista.ScalaVista = 1;
        ctx.Vista.LarghezzaCanvas = 400;
        ctx.Vista.AltezzaCanvas = 400;
        ctx.Vista.MinimoEstVista = -200;
        ctx.Vista.MinimoNordVista = -200;
        layer(QStringLiteral("0"));
        layer(QStringLiteral("MURI"), 0x00FF00);
        layer(QStringLiteral("DESTINAZIONE"), 0x0000FF);
        // The reference has a colour of its own, 0xFF0000, unlike its layer's 0x0000FF, so a test
        // can tell which of the two was copied. The other line takes its colour from the layer
        // (-1).
        rif = linea(2, 0, 0xFF0000);
        scelta = linea(1, 50, -1);
        cmd.AggiornaLayer = [this] { ++aggiornamenti; };
    }
    int linea(int layer, double nord, std::int64_t colore)
    {
        const int i = entita(entita::Linea, layer, 0, 0, colore);
        InfoEntita &l = *ctx.ListaEntita[std::size_t(i)];
        l.Est1 = 0, l.Nord1 = nord, l.Est2 = 100, l.Nord2 = nord;
        return i;
    }
    void selezionaEChiudi(int codice)
    {
        // Avvia comes first because it clears the marks; a line marked before it would be lost.
        // The flag and the counter are then set together by hand, in place of picks on the canvas.
        EXPECT_EQ(cmd.Avvia(codice), 4);
        ctx.ListaEntita[std::size_t(scelta)]->Selezionato = 1;
        ctx.ContatoreSelezione = 1;
        cmd.ChiudiSelezione(codice, 1);
    }
    int clic(double e, double n, int pulsante = 0)
    {
        // Takes drawing coordinates and turns them into pixels, since PassoMouse works on the
        // screen. Button 0 picks, button 1 cancels.
        return cmd.PassoMouse(int(ctx.Vista.EstASchermoX(e)), int(ctx.Vista.NordASchermoY(n)), pulsante);
    }
};

TEST_F(ComandiLayerTest, StartingClearsTheSelectionAndAsksForOne)
{
    const struct {
        int codice;
        const char *richiesta;
    } casi[] = {{296, "COLORE LAYER: Selezionare le entità"},
                {298, "CAMBIA LAYER: Selezionare le entità"},
                {299, "CONGELA LAYER: Selezionare le entità"}};
    for (const auto &c : casi) {
        // Marked before the start, so that the 0 read after it proves the clearing. From the
        // second round on, the start also replaces a command still waiting for its selection.
        ctx.ListaEntita[std::size_t(rif)]->Selezionato = 1;
        EXPECT_EQ(cmd.Avvia(c.codice), 4);
        EXPECT_EQ(ctx.Messaggi.ultima(), QString::fromUtf8(c.richiesta));
        EXPECT_EQ(ctx.Comando.Codice, c.codice);
        EXPECT_EQ(r(rif).Selezionato, 0);
        // A close with nothing selected is not taken.
        EXPECT_EQ(cmd.ChiudiSelezione(c.codice, 0), 0);
    }
}

TEST_F(ComandiLayerTest, ChangeLayerPicksTheReferenceAfterAMissAndIsUndone)
{
    selezionaEChiudi(298);
    // Closing the selection moves 298 on to 297, the state that waits for the reference.
    EXPECT_EQ(ctx.Comando.Codice, 297);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("CAMBIA LAYER: selezionare l'entità sul layer di destinazione"));
    // The nearest line is 100 units away, so the click misses; the state stays 297 and the pick
    // can be repeated.
    EXPECT_EQ(clic(50, 150), 0);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Entità non trovata - Selezionarne un'altra"));
    EXPECT_EQ(ctx.Comando.Codice, 297);
    EXPECT_EQ(clic(50, 0), 1);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_EQ(nomeLayerDi(scelta), QStringLiteral("DESTINAZIONE"));
    EXPECT_EQ(r(rif).Selezionato, 0);
    EXPECT_EQ(aggiornamenti, 1);
    ASSERT_FALSE(storia.Passi.empty());
    // The step is filed under 298, the code that started the command, not under the 297 of its
    // last state.
    EXPECT_EQ(storia.Passi.back().Codice, 298);
    ComandoAnnulla(ctx, storia, nullptr);
    EXPECT_EQ(ctx.ListaEntita.back()->Layer, 1);
}

TEST_F(ComandiLayerTest, ChangeColourByATypedPointRecordsTheLayers)
{
    selezionaEChiudi(296);
    EXPECT_EQ(ctx.Comando.Codice, 295);
    // 13 is Enter. A text that gives no coordinates answers 0 and leaves the command waiting, so
    // the next entry can still finish it.
    EXPECT_EQ(cmd.PassoTastiera(13, QStringLiteral("cinquanta")), 0);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
    EXPECT_EQ(cmd.PassoTastiera(13, QStringLiteral("50,0")), 1);
    // Layer 1 receives the reference's own blue, not the red of the layer the reference lies on.
    EXPECT_EQ(ctx.ListaLayer[1].Colore, 0xFF0000);
    ASSERT_EQ(storia.Passi.size(), 1u);
    EXPECT_EQ(storia.Passi[0].Codice, 296);
    ComandoAnnulla(ctx, storia, nullptr);
    EXPECT_EQ(ctx.ListaLayer[1].Colore, 0x00FF00);
}

TEST_F(ComandiLayerTest, FreezeLayerRunsAtTheCloseAndEscKeepsTheSelection)
{
    // No reference is needed here, so the close itself does the work and the code is already 0.
    selezionaEChiudi(299);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_EQ(ctx.ListaLayer[1].Congelato, 1);
    // Freezing is held twice, on the layer and on its entities; the undo below has to restore
    // both.
    EXPECT_EQ(r(scelta).Congelato, 1);
    EXPECT_EQ(aggiornamenti, 1);
    ComandoAnnulla(ctx, storia, nullptr);
    EXPECT_EQ(ctx.ListaLayer[1].Congelato, 0);
    EXPECT_EQ(r(scelta).Congelato, 0);

    selezionaEChiudi(298);
    // 27 is Esc. It ends the command but leaves the line marked.
    EXPECT_EQ(cmd.PassoTastiera(27, QString()), 1);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_EQ(r(scelta).Selezionato, 1);
    selezionaEChiudi(296);
    EXPECT_EQ(clic(0, 0, 1), 1);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Annullato -"));
}

}  // namespace
