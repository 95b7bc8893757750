// The polyline's window without its widgets: the area and lengths with bulged sides (against
// the Parts' worked values and an outline densified by hand), the vertex group, the spreading
// of a head field to the vertices, and what closing the window writes.

#include "disegno_layer.h"

#include "cad/properties/proprieta_polilinea.h"

#include <cmath>

namespace {

using namespace cad;

// The bulge belongs to the side that leaves this vertex, so the last vertex's bulge matters only
// when the outline is closed. Elevation and bulge may be left out of a literal and are then 0.
struct Vertice {
    double e, n, q = 0, bulge = 0;
};

// Lays a polyline out as the tests index it: the head at t, vertex k at t + k counting from 1, and
// for a closed one an extra record after the last vertex. A closed triangle thus takes t to t + 4,
// with t + 4 as the closing record.
struct Polilinea : ::testing::Test, prova::DisegnoLayer {
    void SetUp() override
    {
        layer(QStringLiteral("0"));
        layer(QStringLiteral("MURI"));
        // The expected texts below, such as "34.1421", are written with four decimals and depend
        // on this setting.
        ctx.Impostazioni.DecimaliCoordinate = 4;
    }
    // A polyline of those vertices; closed, it gets its closing record. Answers the head.
    int polilinea(const std::vector<Vertice> &v, bool chiusa)
    {
        // The last argument must cover every record the loop below fills, one for each vertex plus
        // the closing one, because the loop indexes them straight after the head.
        const int testa = entita(entita::Polilinea, 0, 1, int(v.size()) + (chiusa ? 1 : 0));
        auto &l = ctx.ListaEntita;
        l[std::size_t(testa)]->Val1 = chiusa ? 1 : 0;
        for (std::size_t k = 0; k < v.size() + (chiusa ? 1 : 0); ++k) {
            // On the extra pass of a closed polyline k equals v.size() and wraps to 0, so the
            // closing record repeats the first vertex's position. A closed outline therefore needs
            // at least one vertex.
            const Vertice &x = v[k % v.size()];
            InfoEntita &r = *l[std::size_t(testa) + 1 + k];
            // The closing record takes the first vertex's coordinates but not its bulge, since no
            // side leaves it.
            r.Est1 = x.e, r.Nord1 = x.n, r.Quota1 = x.q, r.Val1 = k < v.size() ? x.bulge : 0;
            // Each record gets a handle of its own, which the closing test relies on when it
            // compares the new record's handle with the others.
            r.Gestore = ctx.NuovoGestore();
        }
        return testa;
    }
    int conta() const { return int(ctx.ListaEntita.size()); }
};

// The area and plan length of an outline whose sides are arcs of that bulge, by a polygon of
// many points on each arc (the arc's included angle is 4·atan(bulge), counter-clockwise when
// positive).
std::pair<double, double> densificata(const std::vector<Vertice> &v, bool chiusa)
{
    std::vector<std::pair<double, double>> p;
    double lunghezza = 0;
    // An open run has one side fewer than its vertices, so v must not be empty here.
    const std::size_t lati = chiusa ? v.size() : v.size() - 1;
    for (std::size_t i = 0; i < lati; ++i) {
        const Vertice &a = v[i], &b = v[(i + 1) % v.size()];
        // A side adds only its start point, and its end comes from the next side. That is why an
        // open run has to add its last vertex after the loop.
        p.emplace_back(a.e, a.n);
        const double c = std::hypot(b.e - a.e, b.n - a.n);
        // A straight side is handled apart because its angle is 0 and the division by the tangent
        // below would have no finite result.
        if (a.bulge == 0) {
            lunghezza += c;
            continue;
        }
        const double theta = 4 * std::atan(a.bulge);
        const double ue = (b.e - a.e) / c, un = (b.n - a.n) / c;
        // Signed distance from the middle of the chord to the centre, positive to the left of the
        // direction of travel. For a chord of 6 and bulge 0.5, the tangent of half the angle is
        // 4/3, so d = 3 / (4/3) = 2.25 and the radius is 3.75. With bulge 2 on a chord of 8 the
        // tangent is negative, d is -3 and the centre changes side, as an arc of more than half a
        // circle needs.
        const double d = c / 2 / std::tan(theta / 2);
        const double ce = (a.e + b.e) / 2 - un * d, cn = (a.n + b.n) / 2 + ue * d;
        const double r = std::hypot(a.e - ce, a.n - cn), a0 = std::atan2(a.n - cn, a.e - ce);
        // The polygon misses a thin sliver on each chord, so the step count has to be high enough
        // to stay within the 1e-5 allowed for the area.
        constexpr int passi = 20000;
        for (int k = 1; k < passi; ++k)
            p.emplace_back(ce + r * std::cos(a0 + theta * k / passi), cn + r * std::sin(a0 + theta * k / passi));
        // The length comes from radius times angle, not from the polygon, so it can be compared to
        // 1e-9. A clockwise arc has a negative angle, hence the absolute value.
        lunghezza += r * std::fabs(theta);
    }
    if (!chiusa)
        p.emplace_back(v.back().e, v.back().n);
    // Shoelace sum over the points. The index wraps at the end, so an open run is closed by a
    // straight line for its area while that line adds nothing to the length. The absolute value
    // taken afterwards makes the direction of travel irrelevant.
    double doppia = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto &[x1, y1] = p[i];
        const auto &[x2, y2] = p[(i + 1) % p.size()];
        doppia += x1 * y2 - x2 * y1;
    }
    return {std::fabs(doppia) / 2, lunghezza};
}

TEST_F(Polilinea, AreaAndLengthsOfTheWorkedCases)
{
    // The figures can be checked by hand. The open L is half of 10 by 10, so 50, and closing it
    // adds the diagonal of 14.1421 to the length only. The square of side 2 with a half circle of
    // radius 1 has area 4 + 1.5708 or 4 - 1.5708, and length 6 + 3.1416 either way. The rising
    // side is a 3-4-5 triangle, so only the 3D length sees the elevation. The group caption leaves
    // the closing record out of its count.
    const struct Caso {
        const char *nome;
        std::vector<Vertice> v;
        bool chiusa;
        const char *area, *l2, *l3, *gruppo;
    } casi[] = {
        {"open L", {{0, 0}, {10, 0}, {10, 10}}, false, "50.0000", "20.0000", "20.0000", "Vertice 1/3"},
        {"closed L", {{0, 0}, {10, 0}, {10, 10}}, true, "50.0000", "34.1421", "34.1421", "Vertice 1/3"},
        {"open square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false, "100.0000", "30.0000", "30.0000", "Vertice 1/4"},
        {"half circle outside", {{0, 0, 0, 1}, {2, 0}, {2, 2}, {0, 2}}, true, "5.5708", "9.1416", "9.1416",
         "Vertice 1/4"},
        {"half circle inside", {{0, 0, 0, -1}, {2, 0}, {2, 2}, {0, 2}}, true, "2.4292", "9.1416", "9.1416",
         "Vertice 1/4"},
        {"half circle alone", {{0, 0, 0, 1}, {2, 0}}, false, "1.5708", "3.1416", "3.1416", "Vertice 1/2"},
        {"rising side", {{0, 0, 0}, {3, 0, 4}}, false, "0.0000", "3.0000", "5.0000", "Vertice 1/2"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ctx.ListaEntita.clear();
        const ProprietaPolilinea p = RiempiPolilinea(ctx, polilinea(c.v, c.chiusa));
        EXPECT_EQ(p.Area, QLatin1String(c.area));
        EXPECT_EQ(p.Lungh2D, QLatin1String(c.l2));
        EXPECT_EQ(p.Lungh3D, QLatin1String(c.l3));
        EXPECT_EQ(p.Cammino.Didascalia(QStringLiteral("Vertice")), QLatin1String(c.gruppo));
        EXPECT_EQ(p.Chiusa, c.chiusa);
    }
}

TEST_F(Polilinea, BulgedOutlinesMatchTheirDensifiedPolygon)
{
    const struct Caso {
        const char *nome;
        std::vector<Vertice> v;
    } casi[] = {
        {"square, one side out and one in", {{0, 0, 0, 0.5}, {6, 0}, {6, 6, 0, -0.3}, {0, 6}}},
        {"the same run clockwise", {{0, 6}, {6, 6, 0, 0.3}, {6, 0}, {0, 0, 0, -0.5}}},
        {"triangle with a major arc", {{0, 0, 0, 2}, {8, 0, 0, 0.2}, {4, 7}}},
        {"pentagon, every side bulged", {{0, 0, 0, 0.1}, {5, -1, 0, 0.25}, {8, 3, 0, -0.2}, {4, 7, 0, 0.4}, {-1, 4, 0, 0.15}}},
    };
    for (const Caso &c : casi) {
        for (bool chiusa : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (chiusa ? ", closed" : ", open"));
            // MisuraPolilinea takes no closed flag: a closed outline is passed with its first
            // vertex repeated at the end, while densificata gets the plain vertices and the flag.
            std::vector<VerticeMisura> v;
            for (const Vertice &x : c.v)
                v.push_back({x.e, x.n, 0, x.bulge});
            std::vector<Vertice> attesi = c.v;
            if (chiusa)
                v.push_back({c.v[0].e, c.v[0].n, 0, 0});
            else
                attesi.back().bulge = 0, v.back().Bulge = 0;  // an open polyline's last bulge draws nothing
            const MisurePolilinea m = MisuraPolilinea(v);
            const auto [area, lunghezza] = densificata(attesi, chiusa);
            // The area tolerance leaves room for the polygon's chords; the lengths are exact on
            // both sides but for rounding.
            EXPECT_NEAR(m.Area, area, 1e-5);
            EXPECT_NEAR(m.Lunghezza2D, lunghezza, 1e-9);
        }
    }
}

TEST_F(Polilinea, TheVertexGroupWalksTheVerticesAndStoresTheShownOne)
{
    const int t = polilinea({{0, 0}, {10, 0}, {10, 10}}, true);
    ProprietaPolilinea p = RiempiPolilinea(ctx, t);
    EXPECT_FALSE(p.Cammino.IndietroAbilitato());
    EXPECT_TRUE(p.Cammino.AvantiAbilitato());
    // These edits are only in the window's fields so far. Moving to another vertex must write them
    // to the record being left, otherwise they would be lost when the fields are filled again.
    p.Vertice.Punto.Est.Testo = QStringLiteral("-1");
    p.Vertice.Curvatura.Testo = QStringLiteral("0.5");
    p.Vertice.Layer = 1;
    MuoviVertice(ctx, p, MossaVertice::Ultimo);
    EXPECT_EQ(r(t + 1).Est1, -1);
    EXPECT_EQ(r(t + 1).Val1, 0.5);
    EXPECT_EQ(r(t + 1).Layer, 1);
    EXPECT_EQ(p.Cammino.Didascalia(QStringLiteral("Vertice")), QStringLiteral("Vertice 3/3"));
    EXPECT_EQ(p.Vertice.Punto.Nord.Testo, QStringLiteral("10.0000"));
    EXPECT_TRUE(p.Cammino.IndietroAbilitato());
    EXPECT_FALSE(p.Cammino.AvantiAbilitato());
    // The closing vertex is never shown.
    MuoviVertice(ctx, p, MossaVertice::Successivo);
    // Next on the last vertex stays at t + 3, because t + 4 is the closing record.
    EXPECT_EQ(p.Cammino.Corrente, t + 3);
    MuoviVertice(ctx, p, MossaVertice::Primo);
    // The typed "-1" comes back as "-1.0000", which shows that the field was filled again from the
    // stored number.
    EXPECT_EQ(p.Vertice.Punto.Est.Testo, QStringLiteral("-1.0000"));

    // Still closed: the closing vertex follows the moved first one.
    ApplicaPolilinea(ctx, p, t);
    EXPECT_EQ(r(t + 4).Est1, -1);
    EXPECT_EQ(r(t + 4).Nord1, 0);
}

TEST_F(Polilinea, ClosingAddsAndOpeningRemovesExactlyOneRecord)
{
    const int t = polilinea({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    entita(entita::Linea, 0);  // what follows the polyline stays after it
    ctx.ListaEntita[std::size_t(t)]->Undo = 7;
    ctx.ListaEntita[std::size_t(t)]->Top = QLatin1Char('*');
    const int prima = conta();
    ProprietaPolilinea p = RiempiPolilinea(ctx, t);
    p.Chiusa = true;
    ApplicaPolilinea(ctx, p, t);
    // Stops the test here if no record was added, since the lines below read as far as t + 6.
    ASSERT_EQ(conta(), prima + 1);
    // Head at t and four vertices up to t + 4, so the new record is at t + 5 and pushes the
    // following line to t + 6.
    const InfoEntita &c = r(t + 5);
    EXPECT_TRUE(c.continuazione());
    EXPECT_EQ(c.Entita, QChar(entita::Polilinea));
    EXPECT_EQ(c.Est1, 0);
    EXPECT_EQ(c.Nord1, 0);
    EXPECT_EQ(c.Val1, 0);
    // The undo number and the Top mark set on the head above must reach the added record too.
    EXPECT_EQ(c.Undo, 7);
    EXPECT_EQ(c.Top, QLatin1Char('*'));
    EXPECT_NE(c.Gestore, 0);
    for (int i = t; i < t + 5; ++i)
        EXPECT_NE(c.Gestore, r(i).Gestore);
    EXPECT_EQ(r(t).Val1, 1);
    EXPECT_EQ(r(t + 6).Entita, QChar(entita::Linea));

    // Opened again: the same vertex count, the closing side no longer measured.
    p = RiempiPolilinea(ctx, t);
    EXPECT_EQ(p.Cammino.Didascalia(QStringLiteral("Vertice")), QStringLiteral("Vertice 1/4"));
    // Four sides of 10 while closed; after opening, the side back to the first vertex drops out
    // and 30 remains.
    EXPECT_EQ(p.Lungh2D, QStringLiteral("40.0000"));
    p.Chiusa = false;
    ApplicaPolilinea(ctx, p, t);
    EXPECT_EQ(conta(), prima);
    EXPECT_EQ(r(t).Val1, 0);
    EXPECT_EQ(r(t + 4).Nord1, 10);
    EXPECT_EQ(RiempiPolilinea(ctx, t).Lungh2D, QStringLiteral("30.0000"));
}

TEST_F(Polilinea, HeadFieldsSpreadOnlyWhenAskedAndFreezingAlways)
{
    const int t = polilinea({{0, 0}, {10, 0}, {10, 10}}, true);
    ProprietaPolilinea p = RiempiPolilinea(ctx, t);
    EstendiAiVertici(ctx, p, CampoVertici::Colore, 0xFF);
    // The window's value is one more than the stored one: 2 here becomes 1 in the records, while
    // p.Vertice keeps 2.
    EstendiAiVertici(ctx, p, CampoVertici::TipoLinea, 2);
    EXPECT_EQ(p.Vertice.Colore, 0xFF);
    EXPECT_EQ(p.Vertice.TipoLinea, 2);
    // The spreading reaches the list at once, before ApplicaPolilinea runs, and covers the head as
    // well as the three vertices.
    for (int i = t; i <= t + 3; ++i) {
        EXPECT_EQ(r(i).Colore, 0xFF) << i;
        EXPECT_EQ(r(i).TipoLinea, 1) << i;
    }
    EXPECT_EQ(r(t + 4).Colore, -1);  // the closing vertex is not one of the vertices shown

    // Not spread: the head alone takes the new layer, at close.
    p.Comuni.Layer = 1;
    p.Comuni.Congelato = true;
    p.Arrotondata = true;
    ApplicaPolilinea(ctx, p, t);
    EXPECT_EQ(r(t).Layer, 1);
    EXPECT_EQ(r(t).Val2, 1.0);
    // The layer was changed without being spread, so vertices and closing record stay on layer 0,
    // whereas the frozen flag below must be on all five records.
    for (int i = t + 1; i <= t + 4; ++i)
        EXPECT_EQ(r(i).Layer, 0) << i;
    for (int i = t; i <= t + 4; ++i)
        EXPECT_EQ(r(i).Congelato, 1) << i;
}

}  // namespace
