// The outline of a measure: the rectangle of a diagonal and the walls around an inside point.

#include "cad/building/contorno_misura.h"

#include "cad/base/liste_disegno.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/geometry/costruttori.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace cad;

struct Lato {
    double e1, n1, e2, n2;
    bool operator==(const Lato &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Lato &l)
{
    return os << "(" << l.e1 << "," << l.n1 << ")->(" << l.e2 << "," << l.n2 << ")";
}

struct Pianta : ::testing::Test {
    ContestoDisegno ctx;
    static constexpr int kMuri = 1, kAltro = 2, kVani = 3;
    void SetUp() override
    {
        for (const char *n : {"0", "MURI_P", "ARREDI", "VANI"})
            ctx.ListaLayer.push_back({QString::fromUtf8(n), kColoreBianco, 0, 0});
        ctx.LayerCorrente = kVani;
        ctx.ColoreCorrente = 23808;
        ctx.TratteggioCorrente = 34;
        ctx.Impostazioni.ScalaTratteggio = 0.2;
    }
    void linea(double e1, double n1, double e2, double n2, int layer = kMuri, std::int16_t congelato = 0)
    {
        CreaEntitaLinea(ctx, layer, -1, -1, e1, n1, 0, e2, n2, 0, congelato, 0, QLatin1Char(' '), 0, 1, 0);
    }
    void quadrato(double lato, int layer = kMuri)
    {
        linea(0, 0, lato, 0, layer);
        linea(lato, 0, lato, lato, layer);
        linea(0, lato, lato, lato, layer);  // drawn the other way round
        linea(0, 0, 0, lato, layer);
    }
    // The sides of the area whose head is at the index.
    std::vector<Lato> lati(int testa) const
    {
        std::vector<Lato> v;
        for (int j = testa + 1; j <= UltimoRecordEntita(ctx.ListaEntita, testa); ++j) {
            const InfoEntita &r = *ctx.ListaEntita[std::size_t(j)];
            v.push_back({r.Est1, r.Nord1, r.Est2, r.Nord2});
        }
        return v;
    }
    int ultimaArea() const
    {
        for (int i = int(ctx.ListaEntita.size()) - 1; i >= 0; --i)
            if (ctx.ListaEntita[std::size_t(i)]->testata() && ctx.ListaEntita[std::size_t(i)]->Entita == QChar(entita::Area))
                return i;
        return -1;
    }
    // The sides follow one another and close; answers the corners in order.
    static std::vector<std::pair<double, double>> catena(const std::vector<Lato> &v)
    {
        std::vector<std::pair<double, double>> angoli;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const Lato &a = v[i], &b = v[(i + 1) % v.size()];
            EXPECT_NEAR(a.e2, b.e1, 1e-9);
            EXPECT_NEAR(a.n2, b.n1, 1e-9);
            angoli.emplace_back(a.e1, a.n1);
        }
        return angoli;
    }
};

TEST_F(Pianta, DiagonaleInEntrambiIVersi)
{
    const int a = CreaAreaDiagonale(ctx, {0, 0, 1}, {4, 3, 2}, false);
    EXPECT_EQ(lati(a), (std::vector<Lato>{{0, 0, 4, 0}, {4, 0, 4, 3}, {4, 3, 0, 3}, {0, 3, 0, 0}}));
    const InfoEntita &t = *ctx.ListaEntita[std::size_t(a)];
    EXPECT_EQ(t.Entita, QChar(entita::Area));
    EXPECT_EQ(t.Layer, kVani);
    EXPECT_EQ(t.Colore, 23808);
    EXPECT_EQ(t.TipoLinea, 34);
    EXPECT_DOUBLE_EQ(t.Val1, 0.2);
    EXPECT_EQ(t.Selezionato, 0);
    // The heights of the corners come from the clicked corners.
    EXPECT_DOUBLE_EQ(ctx.ListaEntita[std::size_t(a + 2)]->Quota1, 1);
    EXPECT_DOUBLE_EQ(ctx.ListaEntita[std::size_t(a + 2)]->Quota2, 2);
    // From the upper right: the same four corners, in the order of the clicks.
    const int b = CreaAreaDiagonale(ctx, {4, 3, 0}, {0, 0, 0}, true);
    EXPECT_EQ(lati(b), (std::vector<Lato>{{4, 3, 0, 3}, {0, 3, 0, 0}, {0, 0, 4, 0}, {4, 0, 4, 3}}));
    EXPECT_EQ(ctx.ListaEntita[std::size_t(b)]->Selezionato, 1);
    EXPECT_DOUBLE_EQ(ctx.Vista.EstensioneDisegno.MinEst, 0);
    EXPECT_DOUBLE_EQ(ctx.Vista.EstensioneDisegno.MaxNord, 3);
}

TEST_F(Pianta, PuntoInternoDiUnQuadratoDiLinee)
{
    quadrato(4);
    linea(4, 0, 4, 4);  // drawn twice over one side
    linea(4, 4, 4, 0);  // and once the other way round
    struct Caso {
        double e, n;
    } casi[] = {{3, 2}, {0.5, 1}};  // nearest wall on the right, then on the left
    for (const Caso &c : casi) {
        ASSERT_TRUE(AreaDaPuntoInterno(ctx, kMuri, {c.e, c.n, 2.7})) << c.e;
        const int a = ultimaArea();
        const auto v = lati(a);
        ASSERT_EQ(v.size(), 4u) << c.e;
        auto angoli = catena(v);
        std::sort(angoli.begin(), angoli.end());
        EXPECT_EQ(angoli, (std::vector<std::pair<double, double>>{{0, 0}, {0, 4}, {4, 0}, {4, 4}}));
        EXPECT_DOUBLE_EQ(ctx.ListaEntita[std::size_t(a + 1)]->Quota1, 2.7);
        EXPECT_EQ(ctx.ListaEntita[std::size_t(a)]->Layer, kVani);
        EXPECT_EQ(ctx.ListaEntita[std::size_t(a)]->Selezionato, 0);
    }
}

TEST_F(Pianta, AltriLayerELineeCongelateNonContano)
{
    quadrato(4);
    linea(2, -5, 2, 9, kAltro);        // crosses the room on another layer
    linea(3, -5, 3, 9, kMuri, 1);      // and a frozen one on the walls layer
    ASSERT_TRUE(AreaDaPuntoInterno(ctx, kMuri, {2.5, 1, 0}));
    EXPECT_EQ(lati(ultimaArea()).size(), 4u);
    // A room with one wall on another layer is open: nothing is made.
    ContestoDisegno &c = ctx;
    c.ListaEntita.clear();
    linea(0, 0, 4, 0);
    linea(4, 0, 4, 4);
    linea(0, 4, 4, 4, kAltro);
    linea(0, 0, 0, 4);
    EXPECT_FALSE(AreaDaPuntoInterno(ctx, kMuri, {2, 2, 0}));
    EXPECT_EQ(ultimaArea(), -1);
}

TEST_F(Pianta, ArcoSeguitoLungoLaCorda)
{
    linea(0, 0, 4, 0);
    linea(0, 4, 4, 4);
    linea(0, 0, 0, 4);
    // The right wall an arc bulging outwards from (4, 0) to (4, 4).
    CreaEntitaArco(ctx, kMuri, -1, -1, 4, 2, 0, 2, -std::numbers::pi / 2, std::numbers::pi / 2, 0, 0, QLatin1Char(' '), 0,
                   7, 0);
    const auto segmenti = SegmentiMuri(ctx, kMuri);
    ASSERT_EQ(segmenti.size(), 4u);
    EXPECT_NEAR(segmenti[3].Est1, 4, 1e-9);
    EXPECT_NEAR(segmenti[3].Nord1, 0, 1e-9);
    EXPECT_NEAR(segmenti[3].Nord2, 4, 1e-9);
    EXPECT_DOUBLE_EQ(segmenti[3].Raggio, 2);
    ASSERT_TRUE(AreaDaPuntoInterno(ctx, kMuri, {3.5, 2, 0}));
    auto angoli = catena(lati(ultimaArea()));
    ASSERT_EQ(angoli.size(), 4u);
    for (auto &[e, n] : angoli)
        e = std::round(e * 1e6) / 1e6, n = std::round(n * 1e6) / 1e6;
    std::sort(angoli.begin(), angoli.end());
    EXPECT_EQ(angoli, (std::vector<std::pair<double, double>>{{0, 0}, {0, 4}, {4, 0}, {4, 4}}));
}

TEST_F(Pianta, PolilineeEAreeDannoILoroLati)
{
    // An L-shaped polyline and the sides of an existing area close a room together.
    const int p = CreaTestataPolilinea(ctx, 0, 0, QLatin1Char(' '), 0, 0);
    for (auto [e, n] : {std::pair{0.0, 4.0}, {0.0, 0.0}, {5.0, 0.0}})
        CreaVerticePolilinea(ctx, kMuri, -1, -1, e, n, 0, 0, 0, 0, int(ctx.ListaEntita.size()), QLatin1Char(' '), 0, 3, 0);
    ASSERT_EQ(p, 0);
    ctx.LayerCorrente = kMuri;
    CreaAreaMisura(ctx, {{5, 0, 0}, {5, 4, 0}, {0, 4, 0}, {2, 8, 0}}, false);  // (2,8)->(5,0) crosses: a stray side
    ctx.LayerCorrente = kVani;
    const auto segmenti = SegmentiMuri(ctx, kMuri);
    EXPECT_EQ(segmenti.size(), 6u);
    ASSERT_TRUE(AreaDaPuntoInterno(ctx, kMuri, {1, 1, 0}));
    EXPECT_EQ(catena(lati(ultimaArea())).size(), 4u);
}

TEST_F(Pianta, NessunMuroSullaLineaDelPunto)
{
    quadrato(4);
    const std::size_t prima = ctx.ListaEntita.size();
    EXPECT_FALSE(AreaDaPuntoInterno(ctx, kMuri, {2, 10, 0}));
    EXPECT_FALSE(AreaDaPuntoInterno(ctx, kAltro, {2, 2, 0}));
    EXPECT_EQ(ctx.ListaEntita.size(), prima);
    // A wall along the line itself is met nowhere in particular.
    std::vector<SegmentoContorno> orizzontale{{0, 2, 9, 2}};
    EXPECT_EQ(SegmentoPiuVicino(orizzontale, 1, 2), -1);
}

}  // namespace
