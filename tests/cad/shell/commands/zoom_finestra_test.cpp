/*
 * Drives the zoom window command from its start to its end by clicks, moves and typed points, on a
 * canvas that records its calls. Starting it parks the running command, two points set the new
 * view, and finishing or cancelling takes the parked command up again. The tests also count the
 * inverting strokes, since the rubber rectangle is erased by drawing it a second time.
 */
#include "cad/shell/commands/zoom_finestra.h"

#include "cad/draw/canvas_registrato.h"

#include <gtest/gtest.h>

namespace {

// One pixel is 0.1 world units, so the view covers 100 by 50. The target refers to the context and
// the canvas, which must therefore be declared before it.
struct Prova {
    cad::ContestoDisegno ctx;
    cad::CanvasRegistrato canvas{1000, 500};
    cad::Bersaglio b{ctx, &canvas};
    std::vector<std::pair<int, int>> passiUndo;
    Prova()
    {
        ctx.Vista.LarghezzaCanvas = 1000;
        ctx.Vista.AltezzaCanvas = 500;
        ctx.Vista.ScalaVista = 0.1;
        ctx.ListaLayer.push_back({QStringLiteral("0"), 0xFFFFFF, 0, 0});
        // The callback keeps the address of this object, so a Prova must not be copied or moved.
        ctx.IniziaPassoUndo = [this](int g, int c) { passiUndo.emplace_back(g, c); };
        // A line command waiting for its second point.
        ctx.Comando.Codice = 1;
        ctx.Comando.Passo = 1;
    }
};

TEST(ZoomFinestraComando, TwoClicksZoomRecordAnUndoStepAndResumeTheParkedCommand)
{
    Prova p;
    cad::AvviaZoomFinestra(p.ctx, &p.b);
    EXPECT_EQ(p.ctx.Comando.Codice, cad::kCodiceZoomFinestra);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("ZOOM FINESTRA: Inserire il primo punto (e,n,q)"));
    ASSERT_EQ(p.ctx.Vista.StoriaViste.size(), 1u);

    // Row 499 is the bottom one, north 0. The second click at row 449 is 50 pixels higher: 50 ×
    // 0.1 = 5.
    cad::GestisciPuntoZoomFinestra(p.ctx, &p.b, 0, 499, 0);  // world (0, 0)
    EXPECT_EQ(p.ctx.Comando.Passo, 1);
    EXPECT_TRUE(p.ctx.Messaggi.ultima().endsWith(QStringLiteral("- Inserire il secondo punto (e,n,q)")));
    cad::ElasticoZoomFinestra(p.ctx, &p.b, 100, 449);
    cad::GestisciPuntoZoomFinestra(p.ctx, &p.b, 100, 449, 0);  // world (10, 5)
    // 10 units over 1000 pixels and 5 units over 500 pixels both give 0.01, so neither axis has to
    // give way.
    EXPECT_DOUBLE_EQ(p.ctx.Vista.ScalaVista, 0.01);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, 0);
    EXPECT_NEAR(p.ctx.Vista.MinimoNordVista, 0, 1e-12);
    EXPECT_EQ(p.passiUndo, (std::vector<std::pair<int, int>>{{1, 101}}));
    EXPECT_EQ(p.ctx.Comando.Codice, 1);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Ripreso comando LINEA"));
    // The rubber rectangle drawn by the move and erased before the zoom: inverting strokes.
    std::size_t invertiti = 0;
    for (const cad::ChiamataCanvas &c : p.canvas.DiTipo(cad::ChiamataCanvas::Linea))
        invertiti += c.Stilo.Modo == cad::PennaInverti;
    // Four sides drawn and the same four drawn again to erase them.
    EXPECT_EQ(invertiti, 8u);
}

TEST(ZoomFinestraComando, CancelAfterTheFirstPointErasesTheRectangleAndResumes)
{
    Prova p;
    cad::AvviaZoomFinestra(p.ctx, &p.b);
    cad::GestisciDigitazioneZoomFinestra(p.ctx, &p.b, 13, QStringLiteral("a,b"));
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
    EXPECT_EQ(p.ctx.Comando.Passo, 0);
    // A typed point followed by Enter does the work of a click.
    cad::GestisciDigitazioneZoomFinestra(p.ctx, &p.b, 13, QStringLiteral("2,3"));
    EXPECT_EQ(p.ctx.Comando.PrimoPunto.Est, 2);
    cad::ElasticoZoomFinestra(p.ctx, &p.b, 300, 100);
    // Clearing the record leaves only the strokes of the cancel to be counted: the four that erase
    // the rectangle.
    p.canvas.Chiamate.clear();
    // The last argument is 1 here and cancels; with 0 the same call takes a point.
    cad::GestisciPuntoZoomFinestra(p.ctx, &p.b, 0, 0, 1);
    EXPECT_EQ(p.canvas.DiTipo(cad::ChiamataCanvas::Linea).size(), 4u);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.ScalaVista, 0.1);
    EXPECT_EQ(p.ctx.Comando.Codice, 1);
    EXPECT_TRUE(p.passiUndo.empty());
}

}  // namespace
