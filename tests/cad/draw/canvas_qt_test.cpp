// Pixel rules on the image canvas of the drawing window.
#include "cad/draw/canvas_qt.h"
#include "cad/draw/primitive.h"
#include "cad/draw/testo.h"
#include "cad/draw/tratteggio.h"

#include <QFontDatabase>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Immagine {
    cad::ContestoDisegno ctx;
    QImage immagine{200, 100, QImage::Format_RGB32};

    explicit Immagine(double scala)
    {
        immagine.fill(Qt::black);
        ctx.Vista.ScalaVista = scala;
        ctx.Vista.LarghezzaCanvas = 200;
        ctx.Vista.AltezzaCanvas = 100;
        ctx.ListaLayer.push_back({QStringLiteral("0"), 0xFFFFFF, 0, 0});
        ctx.ListaTipiLinea.push_back(
            {QStringLiteral("TRATTO"), {}, {{cad::ElementoTratto, 4}, {cad::ElementoSpazio, 2}}});
        ctx.Impostazioni.DisegnaPuntoTesti = false;
    }
    template <class F>
    void disegna(F &&f)
    {
        cad::CanvasQt canvas(immagine);
        cad::Bersaglio b{ctx, &canvas};
        f(b);
    }
    bool acceso(int x, int y) const { return qGray(immagine.pixel(x, y)) > 100; }
    // Runs of lit pixels of a row: start and length.
    std::vector<std::pair<int, int>> tratti(int y) const
    {
        std::vector<std::pair<int, int>> r;
        for (int x = 0; x < immagine.width(); ++x) {
            if (!acceso(x, y))
                continue;
            if (!r.empty() && r.back().first + r.back().second == x)
                ++r.back().second;
            else
                r.push_back({x, 1});
        }
        return r;
    }
};

TEST(CanvasQt, DashLengthsFollowTheViewScale)
{
    // Dash 4, gap 2 on a segment from east 0 to 36: at one unit per pixel 4-pixel dashes every 6
    // pixels; at half a unit per pixel 8-pixel dashes every 12.
    for (const double scala : {1.0, 0.5}) {
        Immagine i(scala);
        i.disegna([](cad::Bersaglio &b) {
            cad::ImpostaColoreDisegno(b, -1, 0);
            cad::DisegnaSegmento(b, cad::PennaCopia, 0, 0, 0, 36, 40 * b.Ctx.Vista.ScalaVista, 0,
                                 40 * b.Ctx.Vista.ScalaVista);
        });
        const int y = 100 - 40 - 1;
        const int dash = int(4 / scala), periodo = int(6 / scala);
        const auto t = i.tratti(y);
        ASSERT_EQ(t.size(), 6u) << scala;
        for (std::size_t k = 0; k < t.size(); ++k) {
            EXPECT_EQ(t[k].first, int(k) * periodo) << scala;
            EXPECT_EQ(t[k].second, dash) << scala;
        }
    }
}

TEST(CanvasQt, ArcEndsOnItsEndPoints)
{
    Immagine i(1);
    i.disegna([](cad::Bersaglio &b) {
        cad::ImpostaColoreDisegno(b, -1, 0);
        // A quarter circle of radius 40 around (100, 50), from east to north.
        cad::DisegnaArco(b, cad::PennaCopia, cad::tipo_linea::Continua, 0, 100, 50, 40, 40, 0, 140, 50, 100, 90);
    });
    const auto vicino = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (i.acceso(x + dx, y + dy))
                    return true;
        return false;
    };
    EXPECT_TRUE(vicino(140, 49));   // start, due east of the centre
    EXPECT_TRUE(vicino(100, 9));    // end, due north
    EXPECT_FALSE(vicino(60, 49));   // the west is not part of it
    EXPECT_FALSE(vicino(100, 89));  // nor the south
    EXPECT_TRUE(vicino(128, 21));   // 45 degrees: 100 + 40 cos 45°, 49 - 40 sin 45°
}

TEST(CanvasQt, PlatformTextSitsOnItsBaselineWithItsHeight)
{
    if (QFontDatabase::families().isEmpty())
        GTEST_SKIP() << "no fonts installed";
    Immagine i(0.1);
    i.ctx.FontiWindows.FontiWindows = {QStringLiteral("Liberation Sans")};
    i.ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), -1, 0, 1});
    // Height 4 units at 0.1 units per pixel: a 40-pixel font, baseline at north 3 (row 69).
    i.disegna([](cad::Bersaglio &b) {
        cad::ImpostaColoreDisegno(b, -1, 0);
        cad::DisegnaTesto(b, QStringLiteral("HHH"), 0, false, 1, 3, 1, 7, 0, 1);
    });
    int alto = 100, basso = -1, sinistra = 200;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (i.acceso(x, y))
                alto = std::min(alto, y), basso = std::max(basso, y), sinistra = std::min(sinistra, x);
    ASSERT_GE(basso, 0);
    EXPECT_NEAR(basso, 69, 1);
    // Capitals stand about seven tenths of the font height above the baseline.
    const int altezza = basso - alto + 1;
    EXPECT_GE(altezza, 26);
    EXPECT_LE(altezza, 32);
    EXPECT_NEAR(sinistra, 10, 4);
}

TEST(CanvasQt, ExclusiveOrTwiceGivesTheImageBack)
{
    Immagine i(1);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            i.immagine.setPixel(x, y, qRgb(x, y * 2, (x * y) & 0xFF));
    const QImage prima = i.immagine.copy();
    const auto gomma = [](cad::Bersaglio &b) {
        b.Colore = 0xFFFFFF;
        cad::DisegnaSegmento(b, cad::PennaXor, cad::tipo_linea::Continua, 0, 0, 180, 90, 5, 5);
        cad::DisegnaSegmento(b, cad::PennaXor, cad::tipo_linea::Punteggiata, 0, 0, 20, 80, 150, 10);
        cad::DisegnaCerchio(b, cad::PennaXor, cad::tipo_linea::Continua, 0, 100, 50, 130, 50);
        cad::DisegnaArco(b, cad::PennaInverti, cad::tipo_linea::Continua, 0, 100, 50, 20, 20, 0, 120, 50, 100, 70);
    };
    i.disegna(gomma);
    EXPECT_NE(i.immagine, prima);
    i.disegna(gomma);
    EXPECT_EQ(i.immagine, prima);
}

TEST(CanvasQt, BackDiagonalFillCutsASolidFillIntoStripes)
{
    Immagine i(1);
    cad::CanvasQt canvas(i.immagine);
    const std::vector<QPoint> quadrato{{20, 20}, {80, 20}, {80, 80}, {20, 80}};
    canvas.Poligono(0xFFFFFF, quadrato);
    canvas.Poligono(0x000000, quadrato, cad::Riempimento::DiagonaliInverse);
    // Inside, a row alternates lit and cut pixels; the fill has left the outside alone.
    const auto righe = i.tratti(50);
    EXPECT_GT(righe.size(), 4u);
    for (const auto &[x, n] : righe)
        EXPECT_TRUE(x >= 20 && x + n <= 81) << x;
    EXPECT_FALSE(i.acceso(10, 50));
}

TEST(CanvasQt, SquareWithAnIslandHatchedAt45DegreesKeepsItsSpacingAndLeavesTheIslandEmpty)
{
    Immagine i(1);
    cad::FamigliaTratteggio f;
    f.Angolo = M_PI / 4;
    f.DeltaY = 8;
    i.ctx.ListaTratteggi.push_back({QStringLiteral("DIAGONALE"), {f}});
    const auto aggiungi = [&](bool testa, double e1, double n1, double e2, double n2) {
        auto r = std::make_unique<cad::InfoEntita>();
        r->Entita = QChar(cad::entita::Tratteggio);
        r->Tipo = QChar(testa ? cad::entita::Testata : cad::entita::Continuazione);
        r->Est1 = e1, r->Nord1 = n1, r->Est2 = e2, r->Nord2 = n2, r->Val1 = 1;
        i.ctx.ListaEntita.push_back(std::move(r));
    };
    aggiungi(true, 0, 0, 0, 0);
    i.ctx.ListaEntita.back()->TipoLinea = 0;
    for (const auto &[e0, n0, e1, n1] : {std::array{10., 10., 90., 90.}, {35., 35., 65., 65.}}) {
        aggiungi(false, e0, n0, e1, n0);
        aggiungi(false, e1, n0, e1, n1);
        aggiungi(false, e1, n1, e0, n1);
        aggiungi(false, e0, n1, e0, n0);
    }
    i.disegna([](cad::Bersaglio &b) {
        cad::ImpostaColoreDisegno(b, -1, 0);
        cad::CalcolaTratteggio(b, 0, false, QChar(cad::entita::Tratteggio), b.Ctx.ListaEntita);
    });
    // A row below the island: lines 8 apart across, so 8 / sin 45° = 11.3 pixels apart along it.
    const auto riga = i.tratti(100 - 20 - 1);
    ASSERT_GE(riga.size(), 6u);
    double somma = 0;
    for (std::size_t k = 1; k < riga.size(); ++k) {
        const int passo = riga[k].first - riga[k - 1].first;
        EXPECT_NEAR(passo, 8 * M_SQRT2, 1.0) << k;
        somma += passo;
    }
    EXPECT_NEAR(somma / double(riga.size() - 1), 8 * M_SQRT2, 0.3);
    // Nothing in the island nor outside the square; lines on both sides of the island.
    for (int y = 100 - 64 - 1; y <= 100 - 36 - 1; ++y)
        for (int x = 36; x <= 64; ++x)
            ASSERT_FALSE(i.acceso(x, y)) << x << "," << y;
    for (int y = 0; y < 100; ++y)
        for (const int x : {5, 95})
            ASSERT_FALSE(i.acceso(x, y)) << x << "," << y;
    const auto attraverso = i.tratti(100 - 50 - 1);
    EXPECT_TRUE(std::any_of(attraverso.begin(), attraverso.end(), [](const auto &t) { return t.first < 35; }));
    EXPECT_TRUE(std::any_of(attraverso.begin(), attraverso.end(), [](const auto &t) { return t.first > 65; }));
}

}  // namespace
