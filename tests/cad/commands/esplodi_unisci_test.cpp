// Explode, join, divide and curve-fit through their commands.
#include "banco_modifica.h"

#include "cad/draw/blocchi.h"
#include "cad/files/lettore_dxf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using prova::BancoModifica;
using cad::InfoEntita;
namespace e = cad::entita;
namespace c = cad::codice_modifica;
constexpr double kPi = std::numbers::pi;

TEST(Esplodi, OnlyThePolylineOfLineCirclePolylineExplodesAndNothingStaysSelected)
{
    BancoModifica t;
    t.linea(0, 0, 10, 0);
    t.cerchio(30, 0, 5);
    t.polilinea({{{0, 20, 0}, {10, 20, 0}, {10, 30, 0}}});
    t.avvia(c::Esplodi);
    EXPECT_EQ(t.ultima(), QStringLiteral("1 entità esplose - 2 entità ignorate"));
    // The open polyline of three vertices gives two lines, which join the one drawn first: 3
    // lines. The entity count goes from 3 to 3 - 1 + 2 = 4.
    EXPECT_EQ(t.teste(e::Linea).size(), 3u);
    EXPECT_TRUE(t.teste(e::Polilinea).empty());
    EXPECT_EQ(t.ctx.ContatoreEntita, 4);
    EXPECT_EQ(t.ctx.ContatoreSelezione, 0);
    for (const auto &r : t.ctx.ListaEntita)
        EXPECT_EQ(r->Selezionato, 0);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
}

TEST(Esplodi, ABulgedSideGivesAnArcAtTheMeanHeightBetweenTwoLines)
{
    BancoModifica t;
    // A bulge is the tangent of a quarter of the arc's angle, so 1 at (10,0) makes the side to
    // (20,0) a half circle. The last list holds the vertex heights: the arc runs from 2 to 4 and,
    // being flat, is put at (2 + 4) / 2 = 3.
    t.polilinea({{{0, 0, 0}, {10, 0, 1}, {20, 0, 0}, {20, 10, 0}}}, true, {0, 2, 4, 4});
    t.avvia(c::Esplodi);
    EXPECT_EQ(t.ultima(), QStringLiteral("1 entità esplose"));
    ASSERT_EQ(t.teste(e::Linea).size(), 2u);
    ASSERT_EQ(t.teste(e::Arco).size(), 1u);
    const InfoEntita &a = *t.teste(e::Arco).front();
    // A half circle counter-clockwise from (10,0) to (20,0): centre (15,0), radius 5, below.
    EXPECT_NEAR(a.Est1, 15, 1e-9);
    EXPECT_NEAR(a.Val1, 5, 1e-9);
    EXPECT_NEAR(a.Ang1, kPi, 1e-9);
    EXPECT_NEAR(a.Ang2, 2 * kPi, 1e-9);
    EXPECT_EQ(a.Quota1, 3);
    EXPECT_EQ(t.teste(e::Linea)[0]->Quota2, 2);
    EXPECT_EQ(t.teste(e::Linea)[1]->Est1, 20);
}

TEST(Esplodi, AnAreaGivesItsFillLinesAndAClosedPolylineOfFiveVerticesAHatchOnlyLines)
{
    BancoModifica t;
    t.motivoRighe();
    t.bordo(e::Area, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    t.avvia(c::Esplodi);
    ASSERT_EQ(t.teste(e::Polilinea).size(), 1u);
    const InfoEntita *p = t.teste(e::Polilinea).front();
    // A boundary of four corners comes out closed in both ways at once: Val1 is 1 and a fifth
    // vertex repeats the first.
    EXPECT_EQ(p->Val1, 1);
    const auto v = t.vertici(p);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[4]->Est1, v[0]->Est1);
    EXPECT_EQ(v[4]->Nord1, v[0]->Nord1);
    EXPECT_EQ(v[2]->Est1, 10);
    // Lines 1 apart across a square of 10, at height 0.
    EXPECT_GE(t.teste(e::Linea).size(), 9u);
    for (const InfoEntita *l : t.teste(e::Linea)) {
        EXPECT_EQ(l->Quota1, 0);
        EXPECT_EQ(l->Quota2, 0);
    }
    EXPECT_TRUE(t.teste(e::Area).empty());

    BancoModifica h;
    h.motivoRighe();
    h.bordo(e::Tratteggio, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    h.avvia(c::Esplodi);
    // A hatch leaves no outline: each head is a line, and the list is no longer than the count of
    // lines, so no boundary record was left behind either.
    EXPECT_EQ(h.numeroTeste(), int(h.teste(e::Linea).size()));
    EXPECT_GE(h.teste(e::Linea).size(), 9u);
    EXPECT_EQ(h.ctx.ListaEntita.size(), h.teste(e::Linea).size());
}

TEST(Esplodi, FrozenNeverAndUndoRestoresTheExplodedAndRemovesTheNew)
{
    BancoModifica t;
    const int congelata = t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}});
    t.ctx.ListaEntita[congelata]->Congelato = 1;
    t.avvia(c::Esplodi);
    EXPECT_EQ(t.ultima(), QStringLiteral("Impossibile esplodere le entità selezionate!"));
    EXPECT_EQ(t.teste(e::Polilinea).size(), 1u);
    EXPECT_EQ(t.vertici(t.teste(e::Polilinea).front()).size(), 3u);

    BancoModifica u;
    u.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}});
    u.linea(50, 50, 60, 60, false);
    u.avvia(c::Esplodi);
    EXPECT_EQ(u.teste(e::Linea).size(), 4u);  // the closing side like the others
    ASSERT_TRUE(u.annulla());
    EXPECT_EQ(u.teste(e::Linea).size(), 1u);
    ASSERT_EQ(u.teste(e::Polilinea).size(), 1u);
    // Undo does not put the polyline back at its old place, so indexes taken before it no longer
    // hold.
    EXPECT_EQ(u.ctx.ListaEntita.back()->Entita, QChar(e::Polilinea));  // appended at the end
    EXPECT_EQ(u.vertici(u.teste(e::Polilinea).front()).size(), 4u);
    EXPECT_EQ(u.ctx.ContatoreEntita, 2);
}

TEST(Esplodi, APlatformFontTextCountsAsExplodedIntoOneTextPerLineOnTheCurrentLayer)
{
    BancoModifica t;
    // Fonte -1 gives the style a platform font; such a text is split at its newline, so one entity
    // becomes two.
    t.ctx.ListaStiliTesto[0].Fonte = -1;
    t.ctx.LayerCorrente = 1;
    // ++ContatoreUndo gives the text an undo number of its own, so the undo at the end takes back
    // the explode and not the making of the text.
    t.conta(cad::CreaEntitaTesto(t.ctx, QStringLiteral("Cucina\nBagno"), 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, -1, 0, 0,
                                 QLatin1Char(' '), 0, 10, ++t.ctx.ContatoreUndo),
            true);
    t.avvia(c::Esplodi);
    EXPECT_EQ(t.ultima(), QStringLiteral("1 entità esplose"));
    ASSERT_EQ(t.teste(e::Testo).size(), 2u);
    EXPECT_EQ(t.teste(e::Testo)[1]->Testo, QStringLiteral("Bagno"));
    EXPECT_EQ(t.teste(e::Testo)[1]->Layer, 1);
    EXPECT_EQ(t.ctx.ContatoreEntita, 2);
    // One undo step takes both lines away and brings the text back.
    ASSERT_TRUE(t.annulla());
    ASSERT_EQ(t.teste(e::Testo).size(), 1u);
    EXPECT_EQ(t.teste(e::Testo)[0]->Testo, QStringLiteral("Cucina\nBagno"));
}

TEST(Esplodi, ABlockReferenceGivesTheEntitiesOfItsBlockPlacedByIt)
{
    BancoModifica t;
    cad::CreaDefinizioneBlocco(t.ctx, QStringLiteral("TAVOLO"), {}, 0, 0, 0, 0, -1);
    auto linea = std::make_unique<InfoEntita>();
    linea->Entita = QChar(e::Linea);
    linea->Layer = 1;
    linea->Est2 = 2;
    // The records pushed after a definition are its contents, so this line has to follow the
    // making of TAVOLO at once.
    t.ctx.ListaBlocchi.push_back(std::move(linea));
    t.conta(cad::CreaEntitaBlocco(t.ctx, t.ctx.ListaEntita, QStringLiteral("TAVOLO"), {}, 10, 5, 0, 3, 3, 1, kPi / 2, 0, -1,
                                  0, 0, 0, QLatin1Char(' '), 0, 20, ++t.ctx.ContatoreUndo),
            true);
    t.avvia(c::Esplodi);
    ASSERT_EQ(t.teste(e::Linea).size(), 1u);
    const InfoEntita &l = *t.teste(e::Linea).front();
    // The block's line runs from (0,0) to (2,0). Enlarged by 3 it ends at (6,0), turned a quarter
    // at (0,6), and moved by (10,5) at (10,11).
    EXPECT_NEAR(l.Est1, 10, 1e-9);
    EXPECT_NEAR(l.Est2, 10, 1e-9);
    EXPECT_NEAR(l.Nord2, 11, 1e-9);
    EXPECT_EQ(l.Layer, 1);
    EXPECT_TRUE(t.teste(e::Blocco).empty());
}

// A chair whose base is a block inside it, placed plain, turned, mirrored and enlarged: the
// explode gives the chair's own line and a reference of the drawing to the base, placed where
// the chair put it; that reference exploded in turn gives the base's lines exactly where the
// chair drew them. One undo step gives the chair back.
TEST(Esplodi, ABlockHoldingAReferenceGivesItAsAReferenceOfTheDrawing)
{
    struct Posa {
        double e, n, sx, sy, rotazione;
    };
    // Plain, enlarged and turned by 30 degrees, mirrored, and enlarged and turned by 200 degrees.
    // Their sums of rotation and sx differ, so the trace names the pose that failed.
    const Posa pose[] = {{100, 50, 1, 1, 0}, {0, 0, 3, 3, kPi / 6}, {-50, 20, -1, 1, 0}, {10, -30, 2, 2, kPi * 10 / 9}};
    for (const Posa &p : pose) {
        SCOPED_TRACE(p.rotazione + p.sx);
        BancoModifica t;
        // BASE: an L, 1 along its east and 0.5 along its north; SEDIA: its back and the base at
        // (1, 0), turned a quarter and twice as large, on layer 1 in colour 5.
        cad::CreaDefinizioneBlocco(t.ctx, QStringLiteral("Base"), {}, 0, 0, 0, 0, -1);
        const auto linea = [&t](double e1, double n1, double e2, double n2) {
            auto r = std::make_unique<InfoEntita>();
            r->Entita = QChar(e::Linea);
            r->Est1 = e1, r->Nord1 = n1, r->Est2 = e2, r->Nord2 = n2;
            t.ctx.ListaBlocchi.push_back(std::move(r));
        };
        linea(0, 0, 1, 0);
        linea(0, 0, 0, 0.5);
        // From here on linea fills SEDIA: the helper appends to the end of the block list, so what
        // it writes belongs to the last definition made.
        cad::CreaDefinizioneBlocco(t.ctx, QStringLiteral("SEDIA"), {}, 0, 0, 0, 0, -1);
        linea(0, 0, 0, 1);
        auto base = std::make_unique<InfoEntita>();
        // The inner reference is kept as the raw pairs of a DXF INSERT: name in 2, place in 10 and
        // 20, scales in 41 and 42, rotation in 50. That rotation is in degrees, 90, while the
        // chair's own is in radians.
        base->Entita = QChar(e::Conservata);
        base->Testo = QStringLiteral("INSERT");
        base->Layer = 1, base->Colore = 5;
        auto dati = std::make_shared<cad::DatiConservati>();
        dati->Coppie = {{0, QStringLiteral("INSERT")}, {8, QStringLiteral("MURI")}, {2, QStringLiteral("Base")},
                        {10, QStringLiteral("1")},     {20, QStringLiteral("0")},   {41, QStringLiteral("2")},
                        {42, QStringLiteral("2")},     {50, QStringLiteral("90")}};
        base->Conservato = std::move(dati);
        t.ctx.ListaBlocchi.push_back(std::move(base));
        t.conta(cad::CreaEntitaBlocco(t.ctx, t.ctx.ListaEntita, QStringLiteral("SEDIA"), {}, p.e, p.n, 0, p.sx, p.sy, 1,
                                      p.rotazione, 0, -1, 0, 0, 0, QLatin1Char(' '), 0, 20, ++t.ctx.ContatoreUndo),
                true);
        // Where the chair puts a point of its own, and one of its base.
        const auto sedia = [&p](double x, double y) {
            x *= p.sx, y *= p.sy;
            return std::pair{p.e + x * std::cos(p.rotazione) - y * std::sin(p.rotazione),
                             p.n + x * std::sin(p.rotazione) + y * std::cos(p.rotazione)};
        };
        // The base is doubled and turned a quarter, so (x, y) goes to (-2y, 2x), then moved by
        // (1,0). Its end (1,0) lands at (1,2) of the chair and (0,0.5) at (0,0).
        const auto dellaBase = [&sedia](double x, double y) { return sedia(1 - 2 * y, 2 * x); };

        t.avvia(c::Esplodi);
        ASSERT_EQ(t.teste(e::Linea).size(), 1u);
        const auto [be, bn] = sedia(0, 1);
        EXPECT_NEAR(t.teste(e::Linea)[0]->Est2, be, 1e-9);
        EXPECT_NEAR(t.teste(e::Linea)[0]->Nord2, bn, 1e-9);
        ASSERT_EQ(t.teste(e::Blocco).size(), 1u);
        // r refers to a record in the list that goes with the next explode, so what is needed
        // later, the insertion point, is copied into ie and in first.
        const InfoEntita &r = *t.teste(e::Blocco)[0];
        EXPECT_EQ(r.Testo, QStringLiteral("Base"));
        EXPECT_EQ(r.Layer, 1);
        EXPECT_EQ(r.Colore, 5);
        const auto [ie, in] = dellaBase(0, 0);
        EXPECT_NEAR(r.Est1, ie, 1e-9);
        EXPECT_NEAR(r.Nord1, in, 1e-9);

        // The base's reference exploded: its L where the chair drew it.
        const_cast<InfoEntita &>(r).Selezionato = 1;
        t.ctx.ContatoreSelezione = 1;
        t.avvia(c::Esplodi);
        ASSERT_EQ(t.teste(e::Linea).size(), 3u);
        EXPECT_TRUE(t.teste(e::Blocco).empty());
        for (const auto &[x, y] : {std::pair{1.0, 0.0}, std::pair{0.0, 0.5}}) {
            const auto [ee, en] = dellaBase(x, y);
            bool trovata = false;
            // Each expected side is looked for among all the lines, since its position in the list
            // is not part of what is checked; its start must be the base's origin.
            for (const InfoEntita *l : t.teste(e::Linea))
                trovata = trovata || (std::abs(l->Est1 - ie) < 1e-9 && std::abs(l->Nord1 - in) < 1e-9
                                      && std::abs(l->Est2 - ee) < 1e-9 && std::abs(l->Nord2 - en) < 1e-9);
            EXPECT_TRUE(trovata) << x << "," << y << ": " << ee << "," << en;
        }

        // Two steps back: the chair again, nothing of what the explodes made.
        ASSERT_TRUE(t.annulla());
        ASSERT_TRUE(t.annulla());
        ASSERT_EQ(t.teste(e::Blocco).size(), 1u);
        EXPECT_EQ(t.teste(e::Blocco)[0]->Testo, QStringLiteral("SEDIA"));
        EXPECT_TRUE(t.teste(e::Linea).empty());
    }
}

// Furniture of another program's file whose blocks hold hatches: the dining corner exploded gives
// its rug and tables as references of the drawing; those exploded give each table's solid hatch
// on its boundary where it stood and the rug's pattern as lines within the rug.
TEST(Esplodi, AnotherProgramsHatchesInsideABlockComeOutOfTheExplode)
{
    BancoModifica t;
    QString errore;
    ASSERT_TRUE(cad::LeggiFileDXF(t.ctx, cad::LetturaApri,
                                  qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/cad/files/data/arredi_tratteggiati.dxf"),
                                  t.ctx.ListaEntita, QStringLiteral("*"), errore, 0, 0))
        << errore.toStdString();
    // Marks at most quanti references with that name, or with any name if it is empty, and sets
    // the counter to the number marked, so that counter and marks agree.
    const auto seleziona = [&t](const QString &nome, int quanti) {
        int scelti = 0;
        for (const auto &r : t.ctx.ListaEntita)
            if (r->testata() && r->Entita == QChar(e::Blocco) && (nome.isEmpty() || r->Testo == nome) && scelti < quanti)
                r->Selezionato = 1, ++scelti;
        t.ctx.ContatoreSelezione = scelti;
        return scelti;
    };
    // The corner placed plain at (1, 1).
    ASSERT_EQ(seleziona(QStringLiteral("PRANZO"), 1), 1);
    t.avvia(c::Esplodi);
    QStringList nomi;
    for (const InfoEntita *r : t.teste(e::Blocco))
        nomi << r->Testo;
    nomi.sort();
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("PIANO"), QStringLiteral("PIANO"), QStringLiteral("PRANZO"),
                                 QStringLiteral("TAPPETO")}));
    // Its three, not the corner left turned at (7, 3).
    int tre = 0;
    for (auto &r : t.ctx.ListaEntita)
        if (r->testata() && r->Entita == QChar(e::Blocco) && r->Testo != QLatin1String("PRANZO"))
            r->Selezionato = 1, ++tre;
    t.ctx.ContatoreSelezione = tre;
    t.avvia(c::Esplodi);
    const auto tratteggi = t.teste(e::Tratteggio);
    ASSERT_EQ(tratteggi.size(), 2u);
    const auto indice = [&t](const InfoEntita *h) {
        for (std::size_t k = 0; k < t.ctx.ListaEntita.size(); ++k)
            if (t.ctx.ListaEntita[k].get() == h)
                return int(k);
        return -1;
    };
    // Each table's boundary: the first at (1.2, 1.1) to (2.4, 1.9), the turned one at (2.8, 1.1)
    // to (3.6, 2.3).
    std::vector<std::array<double, 4>> scatole;
    for (const InfoEntita *h : tratteggi) {
        EXPECT_EQ(h->TipoLinea, cad::kTratteggioPieno);
        // An inside-out box: the first record replaces all four values, and later ones can only
        // widen it.
        std::array<double, 4> b{1e9, 1e9, -1e9, -1e9};
        for (int k = indice(h) + 1; k <= cad::UltimoRecordEntita(t.ctx.ListaEntita, indice(h)); ++k) {
            const InfoEntita &l = *t.ctx.ListaEntita[std::size_t(k)];
            b = {std::min({b[0], l.Est1, l.Est2}), std::min({b[1], l.Nord1, l.Nord2}), std::max({b[2], l.Est1, l.Est2}),
                 std::max({b[3], l.Nord1, l.Nord2})};
        }
        scatole.push_back(b);
    }
    // The order in which the hatches come is not relied on; arrays compare by their first value,
    // so the table further west, at 1.2, comes first.
    std::sort(scatole.begin(), scatole.end());
    const std::array<double, 4> attese[] = {{1.2, 1.1, 2.4, 1.9}, {2.8, 1.1, 3.6, 2.3}};
    for (std::size_t k = 0; k < 2; ++k)
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_NEAR(scatole[k][j], attese[k][j], 1e-9) << k << "," << j;
    // The rug's pattern: lines of the drawing in its red, all within the rug (1, 1) to (3, 2).
    int delTappeto = 0;
    for (const InfoEntita *l : t.teste(e::Linea))
        if (l->Colore == 0x0000FF) {
            ++delTappeto;
            for (const double x : {l->Est1, l->Est2})
                EXPECT_TRUE(x > 1 - 1e-9 && x < 3 + 1e-9) << x;
            for (const double y : {l->Nord1, l->Nord2})
                EXPECT_TRUE(y > 1 - 1e-9 && y < 2 + 1e-9) << y;
        }
    // Without this the bounds above would hold for no lines at all.
    EXPECT_GT(delTappeto, 5);
}

TEST(Unisci, EndsMeetWithinAThousandthAndAHeightOf0002KeepsThemApart)
{
    BancoModifica t;
    t.linea(0, 0, 10, 0);
    // The gap is 0.0009 east and 0.0005 north. The straight distance is about 0.00103, above a
    // thousandth, yet the ends are joined, so the tolerance is met by each coordinate and not by
    // the distance.
    t.linea(10.0009, 0.0005, 10, 10);
    t.avvia(c::Unisci);
    EXPECT_EQ(t.ultima(), QStringLiteral("UNISCI: 2 entità unite"));
    ASSERT_EQ(t.teste(e::Polilinea).size(), 1u);
    EXPECT_EQ(t.vertici(t.teste(e::Polilinea).front()).size(), 3u);
    EXPECT_TRUE(t.teste(e::Linea).empty());

    BancoModifica q;
    q.linea(0, 0, 10, 0);
    // The heights at the joint differ by 0.002, too much for a join. Each line still becomes a
    // polyline of its own, with two vertices.
    q.linea(10, 0, 10, 10, true, 0.002, 0);
    q.avvia(c::Unisci);
    ASSERT_EQ(q.teste(e::Polilinea).size(), 2u);
    EXPECT_EQ(q.vertici(q.teste(e::Polilinea)[0]).size(), 2u);
}

TEST(Unisci, FourSidesOfASquareGiveFiveVerticesWithoutTheClosedFlagAndUndoBringsThemBack)
{
    BancoModifica t;
    t.linea(0, 0, 10, 0);
    // The second and third sides run against the direction of travel, so the join has to turn
    // them: (0,0), (10,0), (10,10), (0,10), (0,0).
    t.linea(10, 10, 10, 0);
    t.linea(0, 10, 10, 10);
    t.linea(0, 10, 0, 0);
    t.cerchio(50, 50, 1);
    t.avvia(c::Unisci);
    EXPECT_EQ(t.ultima(), QStringLiteral("UNISCI: 4 entità unite"));
    ASSERT_EQ(t.teste(e::Polilinea).size(), 1u);
    const InfoEntita *p = t.teste(e::Polilinea).front();
    // The ring closes by its repeated vertex while Val1 stays 0, unlike the outline that an
    // exploded area gives.
    EXPECT_EQ(p->Val1, 0);
    const auto v = t.vertici(p);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[4]->Est1, v[0]->Est1);
    EXPECT_EQ(v[4]->Nord1, v[0]->Nord1);
    EXPECT_EQ(t.teste(e::Cerchio).front()->Selezionato, 0);
    EXPECT_EQ(t.ctx.ContatoreEntita, 2);
    ASSERT_TRUE(t.annulla());
    EXPECT_EQ(t.teste(e::Linea).size(), 4u);
    EXPECT_TRUE(t.teste(e::Polilinea).empty());
}

TEST(Unisci, AnArcKeepsItsSignedBulgeForTheDirectionOfTravel)
{
    BancoModifica t;
    // The upper half circle from (10,0) to (0,0) about (5,0), then a line on from (0,0) west.
    t.arco(5, 0, 5, 0, kPi);
    t.linea(-10, 0, 0, 0);
    t.avvia(c::Unisci);
    ASSERT_EQ(t.teste(e::Polilinea).size(), 1u);
    const auto v = t.vertici(t.teste(e::Polilinea).front());
    ASSERT_EQ(v.size(), 3u);
    // From the free west end: the line, then the arc travelled clockwise from (0,0) to (10,0).
    EXPECT_EQ(v[0]->Est1, -10);
    // A bulge belongs to the side that starts at its vertex, so the line's is 0 at v[0] and the
    // arc's sits at v[1]. A half circle has size tan(180/4) = 1, negative because it is travelled
    // clockwise, against the way the arc is stored.
    EXPECT_EQ(v[0]->Val1, 0);
    EXPECT_NEAR(v[1]->Val1, -1, 1e-6);
    EXPECT_NEAR(v[2]->Est1, 10, 1e-9);
}

TEST(Dividi, LinesCirclesAndPolylinesAreDividedByPointsABlockIsNot)
{
    struct Caso {
        const char *nome;
        std::vector<std::array<double, 3>> attesi;
    };
    const auto dividi = [](BancoModifica &t, double e, double n, const char *parti) {
        t.avvia(c::Dividi);
        EXPECT_EQ(t.ultima(), QStringLiteral("DIVIDI: Selezionare l'entità da dividere"));
        t.clic(e, n);
        t.digita(QString::fromLatin1(parti));
    };
    const auto punti = [](const BancoModifica &t) {
        std::vector<std::array<double, 3>> p;
        for (const InfoEntita *r : t.teste(e::Punto))
            p.push_back({r->Est1, r->Nord1, r->Quota1});
        return p;
    };
    // The comparison is by position, so it checks the order of the points along the entity as
    // well; the size goes first to keep the indexing in range.
    const auto vicini = [](const std::vector<std::array<double, 3>> &a, const std::vector<std::array<double, 3>> &b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int k = 0; k < 3; ++k)
                if (std::abs(a[i][k] - b[i][k]) > 1e-9)
                    return false;
        return true;
    };
    {
        BancoModifica t;
        t.linea(0, 0, 10, 0, false);
        dividi(t, 5, 0, "4");
        EXPECT_EQ(t.ultima(), QStringLiteral("Entità divisa"));
        // Four parts of 10 put points at 2.5, 5 and 7.5: n parts of an open entity need n - 1
        // points, and its ends get none.
        EXPECT_TRUE(vicini(punti(t), {{2.5, 0, 0}, {5, 0, 0}, {7.5, 0, 0}}));
        EXPECT_EQ(t.teste(e::Linea).front()->Selezionato, 0);
    }
    {
        BancoModifica t;
        t.linea(0, 0, 0, 20, false, 0, 10);
        dividi(t, 0, 3, "2");
        EXPECT_TRUE(vicini(punti(t), {{0, 10, 5}}));
    }
    {
        BancoModifica t;
        t.cerchio(0, 0, 10, false);
        dividi(t, 10, 0, "4");
        // A circle has no ends, so four parts need four points, a quarter turn apart from angle 0
        // on.
        EXPECT_TRUE(vicini(punti(t), {{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, -10, 0}}));
    }
    {
        BancoModifica t;
        const int p = t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}}, false);
        // Marked closed, the ring of length 40 is cut every 10 starting after its first vertex, so
        // the fourth point falls on (0,0). The next case has the same vertices without the mark
        // and gives three points, as for an open entity.
        t.ctx.ListaEntita[p]->Val1 = 1;
        dividi(t, 5, 0, "4");
        EXPECT_TRUE(vicini(punti(t), {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}));
    }
    {
        BancoModifica t;
        t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}}, false);
        dividi(t, 5, 0, "4");
        EXPECT_EQ(punti(t).size(), 3u);
    }
    {
        BancoModifica t;
        t.linea(0, 0, 10, 0, false);
        t.avvia(c::Dividi);
        // A click that hits nothing keeps the command waiting for the entity, and a refused number
        // keeps it at step 1, so the user can try again without starting over.
        t.clic(50, 50);
        EXPECT_EQ(t.ultima(), QStringLiteral("Entità non trovata o non valida"));
        t.clic(5, 0);
        EXPECT_EQ(t.ultima(), QStringLiteral("Inserire il numero di tratti"));
        t.digita(QStringLiteral("1"));
        EXPECT_EQ(t.ultima(), QStringLiteral("Il numero di tratti deve essere maggiore di 1"));
        t.digita(QStringLiteral("2.5"));
        EXPECT_EQ(t.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
        EXPECT_EQ(t.ctx.Comando.Passo, 1);
        // Undo takes the points away.
        t.digita(QStringLiteral("2"));
        EXPECT_EQ(t.teste(e::Punto).size(), 1u);
        ASSERT_TRUE(t.annulla());
        EXPECT_TRUE(t.teste(e::Punto).empty());
    }
    {
        BancoModifica t;
        cad::CreaDefinizioneBlocco(t.ctx, QStringLiteral("B"), {}, 0, 0, 0, 0, -1);
        auto tratto = std::make_unique<InfoEntita>();
        tratto->Entita = QChar(e::Linea);
        tratto->Est2 = 2;
        t.ctx.ListaBlocchi.push_back(std::move(tratto));
        const int k = cad::CreaEntitaBlocco(t.ctx, t.ctx.ListaEntita, QStringLiteral("B"), {}, 5, 5, 0, 1, 1, 1, 0, 0, -1, 0,
                                            0, 0, QLatin1Char(' '), 0, 20, 0);
        // The block's line, 2 long and placed at (5,5), passes through (6,5), so the click finds
        // the reference; the refusal comes after the number of parts is given.
        dividi(t, 6, 5, "3");
        EXPECT_EQ(t.ultima(), QStringLiteral("Impossibile dividere l'entità selezionata"));
        EXPECT_EQ(t.ctx.ListaEntita[k]->Selezionato, 0);
        EXPECT_TRUE(t.teste(e::Punto).empty());
    }
    {
        // Cancelled after the pick: the entity does not keep the reference mark.
        BancoModifica t;
        const int l = t.linea(0, 0, 10, 0, false);
        t.avvia(c::Dividi);
        t.clic(5, 0);
        // Between the pick and the number the entity carries mark 2 instead of the 1 of a
        // selection, and each way out of the command has to clear it.
        EXPECT_EQ(t.ctx.ListaEntita[l]->Selezionato, 2);
        t.esc();
        EXPECT_EQ(t.ultima(), QStringLiteral("- Annullato -"));
        EXPECT_EQ(t.ctx.ListaEntita[l]->Selezionato, 0);
        EXPECT_EQ(t.ctx.Comando.Codice, 0);
    }
}

// An area can be picked by its boundary but not divided: the message comes after the number, and
// the command ends there.
TEST(Dividi, TheMessageOfAKindThatCannotBeDivided)
{
    BancoModifica t;
    t.bordo(e::Area, {{{0, 0}, {10, 0}, {10, 10}}}, false);
    t.avvia(c::Dividi);
    t.clic(5, 0);
    t.digita(QStringLiteral("3"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Impossibile dividere l'entità selezionata"));
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
}

TEST(Arrotonda, ThreePolylinesOfFiveSelectedAreFittedAndTheLinesStaySelected)
{
    BancoModifica t;
    for (int k = 0; k < 3; ++k)
        t.polilinea({{{0, 10.0 * k, 0}, {10, 10.0 * k, 0}, {10, 10.0 * k + 5, 0}}});
    t.linea(50, 0, 60, 0);
    t.linea(50, 10, 60, 10);
    t.avvia(c::Arrotonda);
    // This count includes the lines: the five are what was selected, and the sorting by kind comes
    // afterwards, so it is looked for among the earlier messages.
    EXPECT_TRUE(t.scritto(QStringLiteral("ARROTONDA: Trovati 5")));
    EXPECT_EQ(t.ultima(), QStringLiteral("3 entità arrotondate - 2 entità ignorate"));
    // The fitted polylines leave the selection and the ignored lines stay in it, unlike the
    // explode, which clears both.
    EXPECT_EQ(t.ctx.ContatoreSelezione, 2);
    for (const InfoEntita *p : t.teste(e::Polilinea)) {
        EXPECT_EQ(p->Val2, 1);
        EXPECT_EQ(p->Selezionato, 0);
    }
    EXPECT_EQ(t.teste(e::Linea).front()->Selezionato, 1);
    ASSERT_TRUE(t.annulla());
    for (const InfoEntita *p : t.teste(e::Polilinea))
        EXPECT_EQ(p->Val2, 0);
}

TEST(Arrotonda, PicksAndWindowsCollectPolylinesOnlyThenTheRightButtonFitsThem)
{
    BancoModifica t;
    t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}}, false);
    t.polilinea({{{0, 20, 0}, {10, 20, 0}, {10, 25, 0}}}, false);
    t.polilinea({{{0, 40, 0}, {10, 40, 0}, {10, 45, 0}}}, false);
    t.cerchio(5, 60, 2, false);
    t.avvia(c::Arrotonda);
    EXPECT_EQ(t.ultima(), QStringLiteral("ARROTONDA: Selezionare le polilinee"));
    t.clic(5, 0);
    EXPECT_EQ(t.ultima(), QStringLiteral("Trovato: 1"));
    // A click on empty ground starts a window. From (-5,15) to (20,70) it holds two polylines and
    // also the circle, which the count of 2 leaves out.
    t.clic(-5, 15);
    EXPECT_EQ(t.ultima(), QStringLiteral("Inserire il secondo punto"));
    t.mod.Elastico(250, 100, &t.b);
    t.clic(20, 70);
    EXPECT_EQ(t.ultima(), QStringLiteral("Trovati: 2"));
    t.clic(0, 0, 1);
    EXPECT_EQ(t.ultima(), QStringLiteral("3 entità arrotondate"));
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    // With nothing collected the right button says so.
    t.avvia(c::Arrotonda);
    t.esc();
    EXPECT_EQ(t.ultima(), QStringLiteral("Impossibile arrotondare le entità selezionate!"));
}

// 256 is the first count above 0 whose low eight bits are all zero, so it would read as nothing
// done if the result passed through a byte.
TEST(Arrotonda, TwoHundredFiftySixPolylinesAreASuccess)
{
    BancoModifica t;
    for (int k = 0; k < 256; ++k)
        t.polilinea({{{0, double(k), 0}, {10, double(k), 0}, {10, k + 0.5, 0}}});
    t.avvia(c::Arrotonda);
    EXPECT_EQ(t.ultima(), QStringLiteral("256 entità arrotondate"));
}

}  // namespace
