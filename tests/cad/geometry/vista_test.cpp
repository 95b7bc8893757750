/*
 * Checks the view's conversion between world and screen, its history, the choice of a drawing
 * colour, and the reading and writing of typed coordinates. The view needs its scale, lower corner
 * and canvas height set before it converts; columns grow with east, while rows grow as north
 * falls. The coordinate functions take the axis order, decimals and default height from the
 * settings, so the same text can give different points.
 */
#include "cad/geometry/contesto_disegno.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/geometry/vista.h"

#include <gtest/gtest.h>

namespace {

TEST(Vista, WorldToScreenRoundsHalvesToEven)
{
    cad::StatoVista v;
    v.ScalaVista = 0.5;
    v.MinimoEstVista = 10;
    struct Caso {
        double est;
        qint64 x;
    };
    // The halves are the telling cases: 11.25 lies 2.5 pixels from the edge and goes to 2, 11.75
    // lies 3.5 pixels away and goes to 4. Left of the edge, -0.5 gives 0 and -1.5 gives -2.
    for (const Caso &c : {Caso{11.25, 2}, Caso{11.75, 4}, Caso{10, 0}, Caso{11.2, 2}, Caso{9.75, 0}, Caso{9.25, -2}})
        EXPECT_EQ(v.EstASchermoX(c.est), c.x) << c.est;
    EXPECT_DOUBLE_EQ(v.SchermoXAEst(3), 11.5);
}

TEST(Vista, RowsGrowDownwards)
{
    cad::StatoVista v;
    v.AltezzaCanvas = 600;
    v.MinimoNordVista = 0;
    v.ScalaVista = 1;
    // The lowest row is the height less one, so the view's lower north lands on 599 and not on
    // 600.
    EXPECT_EQ(v.NordASchermoY(0), 599);
    EXPECT_DOUBLE_EQ(v.SchermoYANord(599), 0);
    EXPECT_DOUBLE_EQ(v.SchermoYANord(0), 599);
    EXPECT_EQ(v.NordASchermoY(598.5), 0);  // from 0.5: halves to even
    EXPECT_EQ(v.NordASchermoY(597.5), 2);  // from 1.5
    EXPECT_DOUBLE_EQ(v.TolleranzaSelezione(), 4);
}

TEST(Vista, ScreenToWorldInvertsWholePixels)
{
    cad::StatoVista v;
    // A scale with no exact binary form: the way back to a pixel is right only because the
    // conversion rounds instead of truncating.
    v.ScalaVista = 0.037;
    v.MinimoEstVista = -12.3;
    v.MinimoNordVista = 45.6;
    v.AltezzaCanvas = 480;
    for (int p = 0; p < 480; p += 37) {
        EXPECT_EQ(v.EstASchermoX(v.SchermoXAEst(p)), p);
        EXPECT_EQ(v.NordASchermoY(v.SchermoYANord(p)), p);
    }
    // Rounding to a pixel moves a point by at most half a pixel, here 0.0185 units; the 1e-12 only
    // absorbs floating-point noise.
    for (double e = -12.3; e < 5; e += 0.731)
        EXPECT_LE(std::fabs(v.SchermoXAEst(int(v.EstASchermoX(e))) - e), v.ScalaVista / 2 + 1e-12);
}

TEST(Vista, HistoryKeepsTheViewsLastInFirstOut)
{
    cad::StatoVista v;
    v.ScalaVista = 2;
    v.MemorizzaVista();
    v.ScalaVista = 3;
    v.MinimoQuotaVista = 1;
    v.MemorizzaVista();
    ASSERT_EQ(v.StoriaViste.size(), 2u);
    EXPECT_DOUBLE_EQ(v.StoriaViste.back().ScalaVista, 3);
    EXPECT_DOUBLE_EQ(v.StoriaViste.back().MinimoQuotaVista, 1);
}

TEST(ColoreDisegno, ByLayerAndAgainstTheBackground)
{
    // Colour -1 means the layer's colour, and layer -1 means no layer, in which case the colour
    // comes back as given. With a layer, the comparison with the background follows the lookup:
    // white on white becomes black, black on black becomes white, also when the white came from
    // the layer.
    const std::vector<cad::DatiLayer> layer = {{QStringLiteral("0"), 0xFFFFFF, 0, 0}, {QStringLiteral("MURI"), 0xFF, 0, 0}};
    struct Caso {
        int colore, layer, sfondo, atteso;
    };
    for (const Caso &c : {Caso{-1, -1, 0, -1}, Caso{-1, 1, 0, 0xFF}, Caso{0xFFFFFF, 0, 0xFFFFFF, 0}, Caso{-1, 0, 0xFFFFFF, 0},
                          Caso{0, 1, 0, 0xFFFFFF}, Caso{0xFFFFFF, -1, 0xFFFFFF, 0xFFFFFF}, Caso{0x00FF00, 0, 0, 0x00FF00}})
        EXPECT_EQ(cad::ColoreDisegno(c.colore, c.layer, layer, c.sfondo), c.atteso)
            << c.colore << " " << c.layer << " " << c.sfondo;
}

TEST(PuntiDigitati, AxisOrderAndDefaultHeight)
{
    cad::ImpostazioniCAD est;
    est.QuotaDefault = 1.5;
    cad::ImpostazioniCAD nord = est;
    nord.AsseNordPrima = 1;
    struct Caso {
        const char *testo;
        const cad::ImpostazioniCAD *impostazioni;
        std::optional<double> e, n, q;
    };
    // An absent or blank height takes the default 1.5, but an unreadable one gives no value. A
    // missing coordinate never gets a default: "5," is an east without a north, or the reverse
    // when north comes first.
    const std::vector<Caso> casi = {
        {"5,7", &est, 5, 7, 1.5},
        {"5,7", &nord, 7, 5, 1.5},
        {"5,7,2", &est, 5, 7, 2},
        {"5,7,2", &nord, 7, 5, 2},
        {" -1.25 , 3e2 , ", &est, -1.25, 300, 1.5},
        {"5,", &est, 5, std::nullopt, 1.5},
        {"5,", &nord, std::nullopt, 5, 1.5},
        {"5", &est, 5, std::nullopt, 1.5},
        {"5;7", &est, std::nullopt, std::nullopt, 1.5},
        {"5,7,x", &est, 5, 7, std::nullopt},
        {"5,5;7", &est, 5, std::nullopt, 1.5},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.testo) + (c.impostazioni == &nord ? " (n,e)" : " (e,n)"));
        const QString t = QLatin1String(c.testo);
        // Each reader gets the whole text and picks its own field, so one bad field does not spoil
        // the others.
        EXPECT_EQ(cad::LeggiEstDigitato(*c.impostazioni, t), c.e);
        EXPECT_EQ(cad::LeggiNordDigitato(*c.impostazioni, t), c.n);
        EXPECT_EQ(cad::LeggiQuotaDigitata(*c.impostazioni, t), c.q);
    }
}

TEST(PuntiDigitati, CoordinatesOnTheMessageLine)
{
    cad::ContestoDisegno ctx;
    cad::ScriviCoordinateMessaggio(ctx, 12.5, 3, 0);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("(12.5000,3.0000,0.0000)"));
    ctx.Impostazioni.AsseNordPrima = 1;
    ctx.Impostazioni.DecimaliCoordinate = 2;
    cad::ScriviCoordinateMessaggio(ctx, 12.5, -3.004, 1234567.891);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("(-3.00,12.50,1234567.89)"));
    ctx.Impostazioni.DecimaliCoordinate = 0;
    // North still comes first from the setting above. At no decimals 2.6 becomes 3, and -0.4
    // becomes 0 without a minus sign.
    cad::ScriviCoordinateMessaggio(ctx, -0.4, 2.6, 0);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("(3,0,0)"));
    EXPECT_EQ(ctx.Messaggi.righe().size(), 3);
}

}  // namespace
