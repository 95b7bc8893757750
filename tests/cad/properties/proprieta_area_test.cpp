// The windows of areas, 3D faces and hatches without their widgets: area and perimeter, the
// fill settings as stored and as shown in the user system, the vertex kept twice, the sides of
// a hatch, and the frozen flag.

#include "disegno_layer.h"

#include "cad/properties/proprieta_area.h"
#include "cad/properties/proprieta_tratteggio.h"

#include <numbers>

namespace {

using namespace cad;

struct Punto {
    double e, n, q = 0;
};

struct Riempite : ::testing::Test, prova::DisegnoLayer {
    void SetUp() override
    {
        layer(QStringLiteral("0"));
        ctx.Impostazioni.DecimaliCoordinate = 2;
        ctx.ListaTratteggi = {{QStringLiteral("ANSI31"), {}}, {QStringLiteral("MATTONI"), {}}};
    }
    // An outline of that kind, one record per side from each point to the next (the last back to
    // the first). Answers the head.
    int contorno(char16_t tipo, const std::vector<Punto> &p)
    {
        const int testa = entita(tipo, 0, 1, int(p.size()));
        for (std::size_t k = 0; k < p.size(); ++k) {
            InfoEntita &s = *ctx.ListaEntita[std::size_t(testa) + 1 + k];
            const Punto &a = p[k], &b = p[(k + 1) % p.size()];
            s.Est1 = a.e, s.Nord1 = a.n, s.Quota1 = a.q, s.Est2 = b.e, s.Nord2 = b.n, s.Quota2 = b.q;
            s.Gestore = ctx.NuovoGestore();
        }
        InfoEntita &h = *ctx.ListaEntita[std::size_t(testa)];
        h.Val2 = -1, h.TipoLinea = -1, h.Val1 = -1, h.Ang2 = 255;
        return testa;
    }
    InfoEntita &testa(int i) { return *ctx.ListaEntita[std::size_t(i)]; }
};

TEST_F(Riempite, AreaAndPerimeterWhicheverWayTheOutlineRuns)
{
    for (const auto &p : {std::vector<Punto>{{0, 0}, {4, 0}, {4, 3}}, std::vector<Punto>{{4, 3}, {4, 0}, {0, 0}}}) {
        ctx.ListaEntita.clear();
        const ProprietaArea a = RiempiAreaFaccia(ctx, contorno(entita::Area, p));
        EXPECT_EQ(a.Area, QStringLiteral("6.00"));
        EXPECT_EQ(a.Perimetro, QStringLiteral("12.00"));
        EXPECT_EQ(a.Cammino.Didascalia(QStringLiteral("Vertice")), QStringLiteral("Vertice 1/3"));
    }
    // Measured in the user system: with east lengths halved there, so is the area.
    ctx.Impostazioni.Ucs = {true, 0, 0, 0, 0, 2, 1, 1};
    const ProprietaArea a = RiempiAreaFaccia(ctx, 0);
    EXPECT_EQ(a.Area, QStringLiteral("3.00"));
}

TEST_F(Riempite, FillSettingsKeptAsStoredWhenUntouched)
{
    const int t = contorno(entita::Area, {{0, 0}, {4, 0}, {4, 3}});
    const struct Caso {
        const char *nome;
        std::int64_t tipo;
        bool nessuno, pieno;
        int voce;
    } casi[] = {{"no fill", -1, true, false, 0},      {"solid", -2, false, true, 0},
                {"a pattern", 1, false, false, 1},     {"beyond the list", 5, false, false, -1}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        testa(t).TipoLinea = c.tipo;
        ProprietaArea a = RiempiAreaFaccia(ctx, t);
        EXPECT_EQ(a.Riempimento.TrattNessuno, c.nessuno);
        EXPECT_EQ(a.Riempimento.TrattPieno, c.pieno);
        EXPECT_EQ(a.Riempimento.Tratteggio, c.voce);
        EXPECT_EQ(a.Riempimento.TratteggioAbilitato(), !c.nessuno && !c.pieno);
        EXPECT_EQ(a.Comuni.TipoLinea, 0);  // the outline by layer is the first line type
        EXPECT_EQ(a.ColoreTratt, 255);
        EXPECT_TRUE(a.Riempimento.ScalaAuto);
        // What the disabled boxes hold does not count.
        if (!a.Riempimento.TratteggioAbilitato())
            a.Riempimento.Tratteggio = 1;
        a.Riempimento.Scala.Testo = QStringLiteral("3");
        ApplicaAreaFaccia(ctx, a, t);
        EXPECT_EQ(testa(t).TipoLinea, c.tipo);
        EXPECT_EQ(testa(t).Val2, -1);
        EXPECT_EQ(testa(t).Val1, -1);
        EXPECT_EQ(testa(t).Ang2, 255);
    }
    // A hatch has no "Nessuno": its -1 is an index the list does not hold, and stays.
    const int h = contorno(entita::Tratteggio, {{0, 0}, {1, 0}, {1, 1}});
    ProprietaTratteggio f = RiempiTratteggio(ctx, h);
    EXPECT_FALSE(f.Riempimento.TrattNessuno);
    EXPECT_EQ(f.Riempimento.Tratteggio, -1);
    ApplicaTratteggio(ctx, f, h);
    EXPECT_EQ(testa(h).TipoLinea, -1);
}

TEST_F(Riempite, OffsetScaleAndRotationThroughTheUserSystem)
{
    const int t = contorno(entita::Tratteggio, {{0, 0}, {1, 0}, {1, 1}});
    InfoEntita &h = testa(t);
    h.TipoLinea = 0, h.Est1 = 10, h.Nord1 = 10, h.Val1 = 2.5, h.Ang1 = 0.3;
    ctx.Impostazioni.Ucs = {true, 30, 7, 9, 0, 2, 2, 1};
    ctx.Impostazioni.Angoli = {std::numbers::pi / 180, 0, 0};
    ProprietaTratteggio f = RiempiTratteggio(ctx, t);
    EXPECT_EQ(f.Riempimento.SpostX.Testo, QStringLiteral("5.00"));
    EXPECT_EQ(f.Riempimento.SpostY.Testo, QStringLiteral("5.00"));
    EXPECT_EQ(f.Riempimento.Scala.Testo, QStringLiteral("2.50"));
    EXPECT_FALSE(f.Riempimento.ScalaAuto);
    ApplicaTratteggio(ctx, f, t);
    EXPECT_EQ(h.Est1, 10);
    EXPECT_EQ(h.Nord1, 10);
    EXPECT_EQ(h.Ang1, 0.3);
    f.Riempimento.SpostX.Testo = QStringLiteral("6");
    f.Riempimento.Rotazione.Testo = QStringLiteral("0");
    f.Riempimento.ScalaAuto = true;
    f.Riempimento.TrattPieno = true;
    ApplicaTratteggio(ctx, f, t);
    EXPECT_EQ(h.Est1, 12);
    EXPECT_NEAR(h.Ang1, 30 * std::numbers::pi / 180, 1e-8);  // the user's 0 lies along the system's rotation
    EXPECT_EQ(h.Val1, -1);
    EXPECT_EQ(h.TipoLinea, -2);
}

TEST_F(Riempite, AVertexMovesWithBothItsCopies)
{
    const int t = contorno(entita::Area, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    ProprietaArea a = RiempiAreaFaccia(ctx, t);
    a.Vertice.Est.Testo = QStringLiteral("-1");
    MuoviVerticeArea(ctx, a, MossaVertice::Ultimo);
    // The first vertex: its side's start and the last side's end.
    EXPECT_EQ(testa(t + 1).Est1, -1);
    EXPECT_EQ(testa(t + 4).Est2, -1);
    EXPECT_EQ(a.Cammino.Didascalia(QStringLiteral("Vertice")), QStringLiteral("Vertice 4/4"));
    EXPECT_TRUE(a.Cammino.IndietroAbilitato());
    EXPECT_FALSE(a.Cammino.AvantiAbilitato());
    // The last vertex: its side's start and the end of the side before, never the closing end.
    a.Vertice.Nord.Testo = QStringLiteral("5");
    SalvaVerticeArea(ctx, a);
    EXPECT_EQ(testa(t + 4).Nord1, 5);
    EXPECT_EQ(testa(t + 3).Nord2, 5);
    EXPECT_EQ(testa(t + 4).Est2, -1);
    EXPECT_EQ(testa(t + 4).Nord2, 0);
}

TEST_F(Riempite, AThreeSidedFaceAndTheFrozenFlag)
{
    const int t = contorno(entita::Faccia3D, {{0, 0, 1}, {4, 0, 1}, {4, 3, 2}});
    ProprietaArea a = RiempiAreaFaccia(ctx, t);
    MuoviVerticeArea(ctx, a, MossaVertice::Ultimo);
    EXPECT_EQ(a.Cammino.Didascalia(QStringLiteral("Vertice")), QStringLiteral("Vertice 3/3"));
    EXPECT_EQ(a.Vertice.Quota.Testo, QStringLiteral("2.00"));
    MuoviVerticeArea(ctx, a, MossaVertice::Precedente);
    EXPECT_EQ(a.Vertice.Est.Testo, QStringLiteral("4.00"));
    EXPECT_EQ(a.Vertice.Nord.Testo, QStringLiteral("0.00"));
    a.Comuni.Congelato = true;
    ApplicaAreaFaccia(ctx, a, t);
    for (int i = t; i <= t + 3; ++i)
        EXPECT_EQ(testa(i).Congelato, 1) << i;

    // A hatch's sides are walked with their two points, and freeze likewise.
    const int h = contorno(entita::Tratteggio, {{0, 0}, {2, 0}, {2, 2}});
    ProprietaTratteggio f = RiempiTratteggio(ctx, h);
    EXPECT_EQ(f.Cammino.Didascalia(QStringLiteral("Lato")), QStringLiteral("Lato 1/3"));
    f.Punto2.Nord.Testo = QStringLiteral("1");
    MuoviLatoTratteggio(ctx, f, MossaVertice::Successivo);
    EXPECT_EQ(testa(h + 1).Nord2, 1);
    EXPECT_EQ(testa(h + 2).Nord1, 0);  // a hatch's sides are not linked
    EXPECT_EQ(f.Punto2.Est.Testo, QStringLiteral("2.00"));
    f.Comuni.Congelato = true;
    ApplicaTratteggio(ctx, f, h);
    for (int i = h; i <= h + 3; ++i)
        EXPECT_EQ(testa(i).Congelato, 1) << i;
}

}  // namespace
