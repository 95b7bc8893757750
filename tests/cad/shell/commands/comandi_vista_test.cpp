/*
 * Runs the view commands (zoom, wheel, scroll bars, pan) and the grid setting without a window, on
 * a context and a canvas that records its calls. Each test builds a fresh Prova, calls the command
 * functions with pixels or typed text, then checks the view's corner and scale, the messages, the
 * undo steps and the stored views. Pan and grid setting keep their progress in ctx.Comando between
 * calls, so their calls must follow the order start, first point, second point. The expected
 * numbers rest on the 800 by 400 unit view that Prova sets up.
 */
#include "cad/shell/commands/comandi_vista.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/draw/canvas_registrato.h"
#include "cad/shell/commands/comando_griglia.h"
#include "cad/shell/commands/comando_pan.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A view of 801 × 401 pixels at one unit per pixel from (0, 0): 800 by 400 units visible.
struct Prova {
    // The order of the members matters: legame refers to risposte, and b to ctx and canvas, so
    // those must be built first and destroyed last.
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi legame{risposte};
    cad::ContestoDisegno ctx;
    cad::CanvasRegistrato canvas{801, 401};
    cad::Bersaglio b{ctx, &canvas};
    std::vector<std::pair<int, int>> passiUndo;
    Prova()
    {
        ctx.Vista.LarghezzaCanvas = 801;
        ctx.Vista.AltezzaCanvas = 401;
        ctx.ListaLayer.push_back({QStringLiteral("0"), 0xFFFFFF, 0, 0});
        // Records the two numbers passed for every undo step, so a test can check both that a step
        // was opened and with which code. The lambda holds this object's address, so a Prova must
        // not be copied or moved.
        ctx.IniziaPassoUndo = [this](int g, int c) { passiUndo.emplace_back(g, c); };
    }
    // The world point under a pixel.
    std::pair<double, double> mondo(int x, int y) const { return {ctx.Vista.SchermoXAEst(x), ctx.Vista.SchermoYANord(y)}; }
};

TEST(Zoom, InAndOutKeepTheCentreRecordAStepAndStoreTheView)
{
    Prova p;
    cad::ComandoZoomIn(p.ctx, &p.b);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.ScalaVista, 0.5);
    // The centre (400, 200) stays put. At scale 0.5 the view spans 400 by 200 units, so its corner
    // is 400 - 200 = 200 east and 200 - 100 = 100 north.
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, 200);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoNordVista, 100);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Zoom avanti"));
    EXPECT_EQ(p.passiUndo, (std::vector<std::pair<int, int>>{{1, 101}}));
    ASSERT_EQ(p.ctx.Vista.StoriaViste.size(), 1u);
    EXPECT_FALSE(p.canvas.Chiamate.empty());  // regenerated

    cad::ComandoZoomOut(p.ctx, &p.b);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.ScalaVista, 1);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, 0);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoNordVista, 0);
    EXPECT_EQ(p.passiUndo.back(), (std::pair{2, 101}));

    // The two zooms stored two views. Going back takes the latest, the one from before the zoom
    // out, and removes it without storing the current view, so one is left.
    cad::ComandoZoomPrecedente(p.ctx, &p.b);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.ScalaVista, 0.5);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, 200);
    EXPECT_EQ(p.passiUndo.back(), (std::pair{3, -12}));
    EXPECT_EQ(p.ctx.Vista.StoriaViste.size(), 1u);
}

TEST(Zoom, OutOfTheScaleRangeKeepsTheViewWithABox)
{
    Prova p;
    // One more halving would give 7.5e-8, which is refused; at the other end, doubling 6e10 is
    // refused too.
    p.ctx.Vista.ScalaVista = 1.5e-7;
    cad::ComandoZoomIn(p.ctx, &p.b);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.ScalaVista, 1.5e-7);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, 0);
    ASSERT_EQ(p.risposte.mostrati.size(), 1u);
    EXPECT_EQ(p.risposte.mostrati[0].testo, QStringLiteral("Impossibile effettuare lo zoom"));
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Zoom avanti Impossibile"));
    EXPECT_EQ(p.passiUndo.size(), 1u);  // the step and the stored view stay
    EXPECT_EQ(p.ctx.Vista.StoriaViste.size(), 1u);

    p.ctx.Vista.ScalaVista = 6e10;
    cad::ComandoZoomOut(p.ctx, &p.b);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.ScalaVista, 6e10);
}

TEST(Zoom, PreviousWithoutStoredViewsDoesNothing)
{
    Prova p;
    p.ctx.Comando.Codice = 1;
    // With nothing stored the command returns 0, opens no undo step and leaves the running command
    // as it was.
    EXPECT_EQ(cad::ComandoZoomPrecedente(p.ctx, &p.b), 0);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Nessuna vista memorizzata"));
    EXPECT_TRUE(p.passiUndo.empty());
    EXPECT_EQ(p.ctx.Comando.Codice, 1);
}

TEST(ZoomRotella, ThePointUnderTheCursorStaysBothWaysForAnyIncrement)
{
    for (const double k : {2.0, 1.5, 3.0})
    for (const int delta : {120, -120}) {
        SCOPED_TRACE(testing::Message() << k << ' ' << delta);
        Prova p;
        p.ctx.Impostazioni.IncrementoZoom = k;
        // An origin away from zero and a pixel away from the centre catch a formula that holds
        // only in the simple case. Pixel (300, 100) is world (337, 288); zooming in by 2 must move
        // the corner to 337 - 150 = 187 and 288 - 150 = 138.
        p.ctx.Vista.MinimoEstVista = 37;
        p.ctx.Vista.MinimoNordVista = -12;
        const auto [e, n] = p.mondo(300, 100);
        ASSERT_TRUE(cad::ZoomRotella(p.ctx, &p.b, delta, 300, 100));
        // A positive delta zooms in and divides the scale by the increment; a negative one
        // multiplies it.
        EXPECT_DOUBLE_EQ(p.ctx.Vista.ScalaVista, delta > 0 ? 1 / k : k);
        const auto [e2, n2] = p.mondo(300, 100);
        EXPECT_NEAR(e2, e, 1e-9);
        EXPECT_NEAR(n2, n, 1e-9);
        EXPECT_EQ(p.ctx.Messaggi.righe().front(), QStringLiteral("Zoom con la rotella"));
        EXPECT_EQ(p.ctx.Vista.StoriaViste.size(), 1u);
    }
}

TEST(ZoomRotella, RefusedOutsideTheScaleRange)
{
    for (const auto [scala, delta] : {std::pair{1.5e-7, 120}, {6e10, -120}}) {
        Prova p;
        p.ctx.Vista.ScalaVista = scala;
        EXPECT_FALSE(cad::ZoomRotella(p.ctx, &p.b, delta, 10, 10));
        EXPECT_DOUBLE_EQ(p.ctx.Vista.ScalaVista, scala);
        EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, 0);
        EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Zoom con la rotella Impossibile"));
        EXPECT_EQ(p.risposte.mostrati.size(), 1u);
    }
}

TEST(Scorrimento, LinesATenthPagesOverTwoAndAHalf)
{
    using S = cad::Scorrimento;
    struct Caso {
        bool orizzontale;
        S passo;
        double est, nord;
    };
    // On a view of 800 by 400 a line is 80 or 40 units, and a page is 800 / 2.5 = 320 or 400 / 2.5
    // = 160. On the vertical bar the minus steps go up, so north grows.
    for (const Caso &c : {Caso{true, S::LineaMeno, -80, 0}, Caso{true, S::LineaPiu, 80, 0}, Caso{true, S::PaginaMeno, -320, 0},
                          Caso{true, S::PaginaPiu, 320, 0}, Caso{false, S::LineaMeno, 0, 40}, Caso{false, S::LineaPiu, 0, -40},
                          Caso{false, S::PaginaMeno, 0, 160}, Caso{false, S::PaginaPiu, 0, -160}}) {
        Prova p;
        cad::ScorriVista(p.ctx, &p.b, c.orizzontale, c.passo);
        EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, c.est);
        EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoNordVista, c.nord);
    }
}

TEST(Scorrimento, ThumbPositionFromTheExtentAnd50WithoutOne)
{
    Prova p;
    // Without an extent there is no width or height to divide by, so the thumb rests in the
    // middle.
    EXPECT_EQ(cad::PosizioneScorrimento(p.ctx, true), 50);
    EXPECT_EQ(cad::PosizioneScorrimento(p.ctx, false), 50);
    // The centre of the view is at 400 of 1600 east, hence 25. The vertical bar counts from the
    // top, so a centre at 200 of 800 north gives 75.
    p.ctx.Vista.EstensioneDisegno = {0, 0, 0, 1600, 800, 0};
    // Origin 0, 800 units visible of 1600: (0 / 2 + 400) × 100 / 1600.
    EXPECT_EQ(cad::PosizioneScorrimento(p.ctx, true), 25);
    // (800 - 0 / 2 - 200) × 100 / 800.
    EXPECT_EQ(cad::PosizioneScorrimento(p.ctx, false), 75);
}

TEST(Pan, TwoClicksMoveTheViewByTheirVectorAndResume)
{
    Prova p;
    p.ctx.Comando.Codice = 1;  // a line waiting for its first point
    // Pan suspends the command in progress; its code 1 must be back once the second point is
    // given.
    cad::ComandoPan(p.ctx, &p.b);
    EXPECT_EQ(p.ctx.Comando.Codice, cad::kCodicePan);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("PAN: Inserire il primo punto (e,n)"));
    cad::ClicPan(p.ctx, &p.b, 100, 300, 0);  // world (100, 100)
    EXPECT_TRUE(p.ctx.Messaggi.ultima().endsWith(QStringLiteral("- Inserire il secondo punto (e,n)")));
    cad::ElasticoPan(p.ctx, &p.b, 120, 300);
    EXPECT_TRUE(p.ctx.Comando.Elastico);
    // Cleared here so that the first line recorded afterwards belongs to the closing click and not
    // to the rubber segment's drawing.
    p.canvas.Chiamate.clear();
    cad::ClicPan(p.ctx, &p.b, 150, 300, 0);  // world (150, 100)
    // The corner moves against the vector: the clicks go 50 units east, so it goes from 0 to -50
    // and the point first picked ends up under the second pixel.
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, -50);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoNordVista, 0);
    EXPECT_EQ(p.passiUndo, (std::vector<std::pair<int, int>>{{1, 123}}));
    EXPECT_EQ(p.ctx.Vista.StoriaViste.size(), 1u);
    EXPECT_EQ(p.ctx.Comando.Codice, 1);
    // The rubber segment was erased with the inverting pen before the move.
    const auto linee = p.canvas.DiTipo(cad::ChiamataCanvas::Linea);
    ASSERT_FALSE(linee.empty());
    // Drawing the same segment again with an inverting pen restores the pixels beneath. It has to
    // happen while the old view still holds, or the segment would fall elsewhere.
    EXPECT_EQ(linee[0].Stilo.Modo, cad::PennaInverti);
}

TEST(Pan, TypedPointsAndABadSecondPointThatWaits)
{
    Prova p;
    cad::ComandoPan(p.ctx, &p.b);
    cad::TastoPan(p.ctx, &p.b, 13, QStringLiteral("10,20"));
    EXPECT_EQ(p.ctx.Comando.Passo, 1);
    // Text that is not a point leaves the step and the first point alone, so the next valid entry
    // still completes the pan: from (10, 20) to (15, 25) moves the corner by -5 both ways.
    cad::TastoPan(p.ctx, &p.b, 13, QStringLiteral("abc"));
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
    EXPECT_EQ(p.ctx.Comando.Codice, cad::kCodicePan);
    EXPECT_EQ(p.ctx.Comando.Passo, 1);
    cad::TastoPan(p.ctx, &p.b, 13, QStringLiteral("15,25"));
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, -5);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoNordVista, -5);
    EXPECT_EQ(p.ctx.Comando.Codice, 0);
}

TEST(Pan, RightButtonOrEscCancels)
{
    for (const bool esc : {false, true}) {
        Prova p;
        cad::ComandoPan(p.ctx, &p.b);
        // A first point is given so that the cancel arrives halfway. The last argument is the
        // button: 0 picks, 1 cancels.
        cad::ClicPan(p.ctx, &p.b, 10, 10, 0);
        if (esc)
            cad::TastoPan(p.ctx, &p.b, 27, QString());
        else
            cad::ClicPan(p.ctx, &p.b, 10, 10, 1);
        EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("- Annullato -"));
        EXPECT_EQ(p.ctx.Comando.Codice, 0);
        EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, 0);
        // The undo step is opened only when the pan is completed, so a cancelled one leaves none.
        EXPECT_TRUE(p.passiUndo.empty());
    }
}

TEST(ImpostaGriglia, CornersThenAStepWrittenOnlyWhenItIsANumber)
{
    QTemporaryDir cartella;
    Prova p;
    // The file name is appended directly to BinPath, so the path needs its closing slash. The
    // temporary folder keeps the written CAD.INI away from a real one.
    p.ctx.Cartelle.BinPath = cartella.path() + QLatin1Char('/');
    cad::ComandoImpostaGriglia(p.ctx);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("IMPOSTA GRIGLIA: Specificare angolo inferiore sinistro"));
    cad::ClicGriglia(p.ctx, 10, 390, 0);  // world (10, 10)
    EXPECT_EQ(p.ctx.Comando.Codice, cad::kStatoGrigliaSecondoAngolo);
    cad::ClicGriglia(p.ctx, 110, 340, 0);  // world (110, 60)
    EXPECT_EQ(p.ctx.Comando.Codice, cad::kStatoGrigliaPasso);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("IMPOSTA GRIGLIA: Specificare passo"));
    EXPECT_DOUBLE_EQ(p.ctx.Impostazioni.Griglia.xMax, 110);

    const QString ini = p.ctx.Cartelle.BinPath + QStringLiteral("CAD.INI");
    // A decimal comma is refused: the command keeps waiting for the step and writes no file.
    cad::TastoPassoGriglia(p.ctx, &p.b, 13, QStringLiteral("5,0"));
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Valore non valido - Reinserirlo"));
    EXPECT_EQ(p.ctx.Comando.Codice, cad::kStatoGrigliaPasso);
    EXPECT_FALSE(QFile::exists(ini));

    // Spaces around the number are accepted, and this entry is what writes the corners and the
    // step together.
    cad::TastoPassoGriglia(p.ctx, &p.b, 13, QStringLiteral(" 2.5 "));
    EXPECT_EQ(p.ctx.Comando.Codice, 0);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Griglia impostata correttamente"));
    const cad::IniFile letto(ini);
    const QString s = QStringLiteral("GRIGLIA");
    // The default passed is 0, which differs from every expected value, so a missing key fails the
    // check.
    EXPECT_DOUBLE_EQ(letto.readFloat(s, QStringLiteral("xMin"), 0), 10);
    EXPECT_DOUBLE_EQ(letto.readFloat(s, QStringLiteral("yMin"), 0), 10);
    EXPECT_DOUBLE_EQ(letto.readFloat(s, QStringLiteral("xMax"), 0), 110);
    EXPECT_DOUBLE_EQ(letto.readFloat(s, QStringLiteral("yMax"), 0), 60);
    EXPECT_DOUBLE_EQ(letto.readFloat(s, QStringLiteral("Passo"), 0), 2.5);
}

TEST(ImpostaGriglia, CancelKeepsThePickedCornersAndTheOldStep)
{
    Prova p;
    p.ctx.Impostazioni.Griglia.Passo = 1;
    cad::ComandoImpostaGriglia(p.ctx);
    cad::ClicGriglia(p.ctx, 10, 390, 0);
    cad::ClicGriglia(p.ctx, 10, 390, 1);
    EXPECT_EQ(p.ctx.Comando.Codice, 0);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("- Annullato -"));
    // A corner goes into the settings as soon as it is picked, and cancelling does not put the old
    // one back.
    EXPECT_DOUBLE_EQ(p.ctx.Impostazioni.Griglia.xMin, 10);
    cad::ComandoImpostaGriglia(p.ctx);
    // Sets the state directly to the step request, skipping the two corner clicks, to try Esc at
    // that point.
    p.ctx.Comando.Codice = cad::kStatoGrigliaPasso;
    cad::TastoPassoGriglia(p.ctx, &p.b, 27, QString());
    EXPECT_EQ(p.ctx.Comando.Codice, 0);
    EXPECT_DOUBLE_EQ(p.ctx.Impostazioni.Griglia.Passo, 1);
}

}  // namespace
