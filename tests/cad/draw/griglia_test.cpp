#include "cad/draw/griglia.h"

#include "prova_disegno.h"

#include <gtest/gtest.h>

namespace {

// A grid from (0, 0) to (10, 5) with step 1, shown, in the 200 × 100 view.
struct Griglia : prova::Disegno {
    Griglia()
    {
        ctx.Impostazioni.Griglia = {true, 0, 0, 10, 5, 1};
        ctx.Impostazioni.ColoreSfondo = 0x000000;
    }
};

TEST(Griglia, DotsOnlyWhenTheStepIsMoreThanTwoPixelsInTheInvertedBackground)
{
    Griglia g;
    g.ctx.Vista.ScalaVista = 0.5;  // two pixels per unit: no dots
    cad::DisegnaPuntiGriglia(g.b);
    EXPECT_TRUE(g.linee().empty());

    g.ctx.Vista.ScalaVista = 0.4;
    cad::DisegnaPuntiGriglia(g.b);
    const auto punti = g.linee();
    ASSERT_EQ(punti.size(), 11u * 6u);
    for (const cad::ChiamataCanvas &c : punti) {
        EXPECT_EQ(c.B - c.A, QPoint(0, 1));
        EXPECT_EQ(c.Stilo.Colore, 0xFFFFFF);
        EXPECT_EQ(c.Stilo.Modo, cad::PennaCopia);
    }
    // The first dot at the lower-left corner, the next one 2.5 pixels east (halves to even).
    EXPECT_EQ(punti[0].A, QPoint(0, g.ctx.Vista.NordASchermoY(0)));
    EXPECT_EQ(punti[6].A.x(), 2);

    // Switched off, the same dots in the background colour erase them.
    g.canvas.Chiamate.clear();
    g.ctx.Impostazioni.Griglia.Attivata = false;
    cad::DisegnaPuntiGriglia(g.b);
    ASSERT_EQ(g.linee().size(), 66u);
    EXPECT_EQ(g.linee()[0].Stilo.Colore, 0x000000);
}

TEST(Griglia, CornersSwappedGiveNoDots)
{
    Griglia g;
    g.ctx.Impostazioni.Griglia = {true, 10, 5, 0, 0, 1};
    g.ctx.Vista.ScalaVista = 0.1;
    cad::DisegnaPuntiGriglia(g.b);
    EXPECT_TRUE(g.linee().empty());
}

TEST(RettangoloSelezione, DottedWhenDraggedLeftwardsInModeTwo)
{
    struct Caso {
        int x2, modo;
        std::size_t lati;
        cad::StilePenna stile;
    };
    for (const Caso &c : {Caso{50, 1, 4, cad::StilePenna::Continua}, Caso{5, 1, 4, cad::StilePenna::Continua},
                          Caso{50, 2, 4, cad::StilePenna::Continua}, Caso{5, 2, 4, cad::StilePenna::Punteggiata},
                          Caso{10, 2, 4, cad::StilePenna::Punteggiata}, Caso{50, 3, 0, cad::StilePenna::Continua}}) {
        SCOPED_TRACE(testing::Message() << "x2 " << c.x2 << " mode " << c.modo);
        prova::Disegno d;
        cad::DisegnaRettangoloSelezione(d.b, 10, 10, c.x2, 40, c.modo);
        const auto lati = d.linee();
        ASSERT_EQ(lati.size(), c.lati);
        for (const cad::ChiamataCanvas &l : lati) {
            EXPECT_EQ(l.Stilo.Stile, c.stile);
            EXPECT_EQ(l.Stilo.Modo, cad::PennaInverti);
        }
        if (!lati.empty()) {
            EXPECT_EQ(lati[0].A, QPoint(10, 10));
            EXPECT_EQ(lati[1].B, QPoint(c.x2, 40));
        }
    }
}

TEST(SegmentoClippato, StrokesAreCutToTheViewWidenedByAHundredPixels)
{
    prova::Disegno d;
    // Wholly left of the widened view: nothing.
    cad::DisegnaSegmentoClippato(d.b, cad::PennaCopia, cad::StilePenna::Continua, -500, 10, -150, 90);
    EXPECT_TRUE(d.linee().empty());
    // From the centre far to the right: cut at the widened right edge, 100 pixels out.
    cad::DisegnaSegmentoClippato(d.b, cad::PennaCopia, cad::StilePenna::Continua, 100, 50, 100000, 50);
    ASSERT_EQ(d.linee().size(), 1u);
    EXPECT_EQ(d.linee()[0].A, prova::px(100, 50));
    EXPECT_EQ(d.linee()[0].B.x(), 300);
}

}  // namespace
