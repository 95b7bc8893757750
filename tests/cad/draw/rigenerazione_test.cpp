#include "cad/draw/rigenerazione.h"

#include "cad/base/messaggi.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/tratteggio.h"
#include "prova_disegno.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using cad::ChiamataCanvas;
using prova::px;
namespace e = cad::entita;

cad::InfoEntita &linea(prova::Disegno &d, double e1, double n1, double e2, double n2, int colore = 0x00FF00)
{
    cad::InfoEntita &l = d.aggiungi(e::Linea);
    l.Est1 = e1, l.Nord1 = n1, l.Est2 = e2, l.Nord2 = n2, l.Colore = colore, l.TipoLinea = cad::tipo_linea::Continua;
    return l;
}

void vertice(prova::Disegno &d, double est, double nord, int colore, double bulge = 0)
{
    cad::InfoEntita &v = d.aggiungi(e::Polilinea, true);
    v.Est1 = est, v.Nord1 = nord, v.Colore = colore, v.Val1 = bulge, v.TipoLinea = 0;
}

TEST(Rigenerazione, EachKindReachesItsPrimitiveWithItsFields)
{
    prova::Disegno d;
    linea(d, 10, 10, 60, 10);
    cad::InfoEntita &c = d.aggiungi(e::Cerchio);
    c.Est1 = 100, c.Nord1 = 50, c.Est2 = 100, c.Nord2 = 70, c.TipoLinea = cad::tipo_linea::Continua;
    cad::InfoEntita &a = d.aggiungi(e::Arco);
    a.Est1 = 100, a.Nord1 = 50, a.Val1 = 40, a.Ang1 = 0, a.Ang2 = M_PI / 2, a.TipoLinea = 0, a.Colore = 0xFF0000;
    d.ctx.FontiWindows.FontiWindows = {QStringLiteral("Liberation Sans")};
    d.ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), -1, 0, 1});
    cad::InfoEntita &t = d.aggiungi(e::Testo);
    t.Testo = QStringLiteral("Vano");
    t.TipoLinea = 0, t.Est1 = 20, t.Nord1 = 40, t.Est2 = 20, t.Nord2 = 50, t.Val1 = 10, t.Val2 = 1;

    cad::RigeneraDisegno(d.b, false);
    ASSERT_EQ(d.canvas.Chiamate.front().Tipo, ChiamataCanvas::Riempi);
    const auto linee = d.linee();
    ASSERT_EQ(linee.size(), 1u + 100u);  // the line, the quarter arc of 100 chords
    EXPECT_EQ(linee[0].A, px(10, 10));
    EXPECT_EQ(linee[0].B, px(60, 10));
    EXPECT_EQ(linee[0].Stilo.Colore, 0x00FF00);
    EXPECT_EQ(linee[1].A, px(140, 50));
    EXPECT_EQ(linee.back().B, px(100, 90));
    EXPECT_EQ(linee.back().Stilo.Colore, 0xFF0000);
    const auto ellissi = d.canvas.DiTipo(ChiamataCanvas::Ellisse);
    ASSERT_EQ(ellissi.size(), 1u);
    EXPECT_EQ(ellissi[0].Box, QRect(QPoint(80, 29), QPoint(120, 69)));
    // The text: the top of its line one ascent (0.8 of 10 pixels) above the insertion point.
    const auto testi = d.canvas.DiTipo(ChiamataCanvas::Testo);
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0].Scritta, QStringLiteral("Vano"));
    EXPECT_EQ(testi[0].A, px(20, 48));
    EXPECT_EQ(testi[0].Fonte.Altezza, 10);
    EXPECT_EQ(testi[0].Fonte.Nome, QStringLiteral("Liberation Sans"));
}

TEST(Rigenerazione, FrozenEntitiesContinuationRecordsAndUnknownPatternsDrawNothing)
{
    prova::Disegno d;
    linea(d, 10, 10, 60, 10).Congelato = 1;
    // A hatch whose pattern is not in the loaded list (none is): skipped, the walk goes on.
    cad::InfoEntita &h = d.aggiungi(e::Tratteggio);
    h.TipoLinea = 0;
    cad::InfoEntita &lato = d.aggiungi(e::Tratteggio, true);
    lato.Est1 = 0, lato.Nord1 = 0, lato.Est2 = 5, lato.Nord2 = 0;
    d.aggiungi(e::Linea, true);  // a stray continuation record draws nothing
    linea(d, 0, 20, 5, 20);
    cad::RigeneraDisegno(d.b, false);
    const auto linee = d.linee();
    ASSERT_EQ(linee.size(), 1u);  // only the last line
    EXPECT_EQ(linee[0].B, px(5, 20));
}

TEST(Rigenerazione, SelectedEntitiesAreDrawnAgainHighlighted)
{
    prova::Disegno d;
    linea(d, 10, 10, 60, 10).Selezionato = 1;
    cad::RigeneraDisegno(d.b, false);
    const auto linee = d.linee();
    ASSERT_EQ(linee.size(), 1u + 1u + 3u * 4u);  // the line, the highlight, three grips
    EXPECT_EQ(linee[1].Stilo.Colore, d.ctx.Impostazioni.ColoreSfondo);  // the dots cut the line
    EXPECT_EQ(linee[1].Stilo.Stile, cad::StilePenna::Punteggiata);
    EXPECT_EQ(linee[2].Stilo.Colore, d.ctx.Impostazioni.ColorePuntoControllo);
}

TEST(Rigenerazione, SelectedHatchAndPointShowTheirHighlightForms)
{
    for (const int modo : {cad::rigenerazione::Diretta, cad::rigenerazione::DaCache}) {
        prova::Disegno d(modo);
        d.ctx.Impostazioni.ColoreSfondo = 0x000001;
        cad::InfoEntita &h = d.aggiungi(e::Tratteggio);
        h.TipoLinea = cad::tipo_linea::Continua, h.Selezionato = 1, h.Colore = 0x00FF00;
        for (const auto &[e1, n1, e2, n2] : {std::array{10., 10., 50., 10.}, {50., 10., 50., 50.}, {50., 50., 10., 10.}}) {
            cad::InfoEntita &lato = d.aggiungi(e::Tratteggio, true);
            lato.Est1 = e1, lato.Nord1 = n1, lato.Est2 = e2, lato.Nord2 = n2;
        }
        cad::InfoEntita &p = d.aggiungi(e::Punto);
        p.Est1 = 100, p.Nord1 = 50, p.Selezionato = 1;
        d.ctx.Impostazioni.TipoPunto = 2;
        cad::RigeneraDisegno(d.b, true);
        // The fill, then the fill again in back-diagonal lines of the background colour.
        const auto poligoni = d.canvas.DiTipo(ChiamataCanvas::Poligono);
        ASSERT_EQ(poligoni.size(), 2u) << modo;
        EXPECT_EQ(poligoni[0].Fill, cad::Riempimento::Pieno);
        EXPECT_EQ(poligoni[1].Fill, cad::Riempimento::DiagonaliInverse);
        EXPECT_EQ(poligoni[1].Colore, 0x000001);
        // Control squares at both ends of each side: 6 squares of four sides; the point's cross
        // solid, then dotted in the background colour, then its square.
        const auto linee = d.linee();
        ASSERT_EQ(linee.size(), 6u * 4u + 2u + 2u + 4u) << modo;
        EXPECT_EQ(linee[24].Stilo.Stile, cad::StilePenna::Continua);
        EXPECT_EQ(linee[26].Stilo.Stile, cad::StilePenna::Punteggiata);
        EXPECT_EQ(linee[26].Stilo.Colore, 0x000001);
        EXPECT_EQ(linee[29].Stilo.Colore, d.ctx.Impostazioni.ColorePuntoControllo);
    }
}

TEST(Rigenerazione, PlainPolylineTakesItsFirstVertexColourCurveFittedItsHead)
{
    prova::Disegno d;
    d.aggiungi(e::Polilinea).Colore = 0x111111;
    vertice(d, 0, 0, 0x222222);
    vertice(d, 10, 0, 0x333333, 1);  // a half circle to (20, 0)
    vertice(d, 20, 0, 0x444444);
    cad::RigeneraDisegno(d.b, false);
    const auto linee = d.linee();
    ASSERT_GT(linee.size(), 2u);
    for (const ChiamataCanvas &c : linee)
        EXPECT_EQ(c.Stilo.Colore, 0x222222);
    EXPECT_EQ(linee.back().B.y(), px(0, 0).y());  // the arc comes back to the chord

    prova::Disegno f;
    cad::InfoEntita &testa = f.aggiungi(e::Polilinea);
    testa.Colore = 0x111111, testa.Val2 = 1, testa.TipoLinea = cad::tipo_linea::Continua;
    vertice(f, 0, 0, 0x222222);
    vertice(f, 10, 10, 0x333333);
    vertice(f, 20, 0, 0x444444);
    cad::RigeneraDisegno(f.b, false);
    ASSERT_FALSE(f.linee().empty());
    for (const ChiamataCanvas &c : f.linee())
        EXPECT_EQ(c.Stilo.Colore, 0x111111);
}

TEST(Rigenerazione, RoomAreaFillsOnlyWithAFillAndRecordsOneFillBeforeItsSides)
{
    const auto area = [](prova::Disegno &d, int riempimento) {
        cad::InfoEntita &h = d.aggiungi(e::Area);
        h.TipoLinea = riempimento, h.Ang2 = 0x0000FF, h.Val2 = cad::tipo_linea::Continua, h.Colore = 0xFFFFFF;
        const double v[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 0}};
        for (int i = 0; i < 3; ++i) {
            cad::InfoEntita &l = d.aggiungi(e::Area, true);
            l.Est1 = v[i][0], l.Nord1 = v[i][1], l.Est2 = v[i + 1][0], l.Nord2 = v[i + 1][1];
        }
    };
    prova::Disegno vuota;
    area(vuota, -1);
    cad::RigeneraDisegno(vuota.b, false);
    EXPECT_TRUE(vuota.canvas.DiTipo(ChiamataCanvas::Poligono).empty());
    EXPECT_EQ(vuota.linee().size(), 3u);

    prova::Disegno piena(cad::rigenerazione::DaCache);
    area(piena, cad::tipo_linea::Continua);
    cad::RicostruisciCacheRigenerazione(piena.b);
    ASSERT_EQ(piena.rig.Cache.size(), 4u);
    EXPECT_EQ(piena.rig.Cache[0].Tipo, cad::rigenerazione::Riempimento);
    EXPECT_EQ(piena.rig.Cache[0].Formato, QStringLiteral("R"));
    EXPECT_EQ(piena.rig.Cache[0].Colore, 0x0000FF);
    EXPECT_EQ(piena.rig.Cache[1].Tipo, cad::rigenerazione::Tratto);
}

TEST(Rigenerazione, CacheModeReplaysWithoutReadingTheEntityList)
{
    prova::Disegno d(cad::rigenerazione::DaCache);
    linea(d, 10, 10, 60, 10);
    linea(d, 60, 10, 60, 80, 0xFF0000);
    cad::RigeneraDisegno(d.b, true);
    const auto prima = d.linee();
    ASSERT_EQ(prima.size(), 2u);
    ASSERT_EQ(d.rig.Cache.size(), 2u);

    d.ctx.ListaEntita.clear();
    d.canvas.Chiamate.clear();
    cad::RigeneraDisegno(d.b, false);
    const auto dopo = d.linee();
    ASSERT_EQ(dopo.size(), 2u);
    EXPECT_EQ(dopo[1].A, prima[1].A);
    EXPECT_EQ(dopo[1].Stilo.Colore, 0xFF0000);

    // Asking for the rebuild reads the (now empty) list again.
    cad::RigeneraDisegno(d.b, true);
    EXPECT_TRUE(d.rig.Cache.empty());

    // With the fast mode off nothing is recorded or replayed.
    prova::Disegno diretta;
    linea(diretta, 10, 10, 60, 10);
    cad::RicostruisciCacheRigenerazione(diretta.b);
    EXPECT_TRUE(diretta.rig.Cache.empty());
    EXPECT_TRUE(diretta.canvas.Chiamate.empty());
}

TEST(Rigenerazione, ReplayCollapsesSubPixelStrokesIntoOnePixelOnce)
{
    prova::Disegno d(cad::rigenerazione::DaCache);
    for (int i = 0; i < 5; ++i)
        linea(d, 10 + i * 0.01, 10, 10.1 + i * 0.01, 10.1);
    cad::RigeneraDisegno(d.b, true);
    EXPECT_TRUE(d.linee().empty());
    const auto pixel = d.canvas.DiTipo(ChiamataCanvas::Pixel);
    ASSERT_EQ(pixel.size(), 1u);
    EXPECT_EQ(pixel[0].A, px(10, 10));
}

TEST(Blocco, ReferencePlacesTheDefinitionScaledTurnedAndInItsColours)
{
    prova::Disegno d;
    cad::CreaDefinizioneBlocco(d.ctx, QStringLiteral("porta"), {}, 0, 5, 5, 0, 0);  // base point plays no part
    auto l = std::make_unique<cad::InfoEntita>();
    l->Entita = QChar(e::Linea);
    l->Est2 = 10, l->Colore = 0x00FF00, l->TipoLinea = cad::tipo_linea::Continua;
    d.ctx.ListaBlocchi.push_back(std::move(l));
    auto c = std::make_unique<cad::InfoEntita>();
    c->Entita = QChar(e::Cerchio);
    c->Est2 = 5, c->Colore = -1, c->Layer = 0, c->TipoLinea = cad::tipo_linea::CordeContinue;
    d.ctx.ListaBlocchi.push_back(std::move(c));

    struct Caso {
        int colore;
        int attesoLinea, attesoCerchio;
    };
    for (const Caso k : {Caso{-2, 0x00FF00, 0x0000FF}, Caso{-1, 0x0000FF, 0x0000FF}, Caso{3, 3, 3}}) {
        d.canvas.Chiamate.clear();
        cad::DisegnaBlocco(d.b, QStringLiteral(" PORTA "), 0, k.colore, 50, 50, 0, 2, 1, 1, M_PI / 2, 0, false);
        const auto linee = d.linee();
        ASSERT_EQ(linee.size(), 1u + 400u);
        // The line (0,0)-(10,0) scaled by 2 and turned a quarter: (50,50)-(50,70).
        EXPECT_EQ(linee[0].A, px(50, 50));
        EXPECT_EQ(linee[0].B, px(50, 70));
        EXPECT_EQ(linee[0].Stilo.Colore, k.attesoLinea) << k.colore;
        EXPECT_EQ(linee[1].Stilo.Colore, k.attesoCerchio) << k.colore;
    }
    // The circle of radius 5 becomes an ellipse twice as wide along the block's east, which the
    // quarter turn lays north: its far point is 10 north of the insertion.
    int massimoNord = 1000;
    const auto chiamate = d.linee();
    for (std::size_t k = 1; k < chiamate.size(); ++k)
        massimoNord = std::min({massimoNord, chiamate[k].A.y(), chiamate[k].B.y()});
    EXPECT_EQ(massimoNord, px(0, 60).y());

    // An unknown name draws nothing.
    d.canvas.Chiamate.clear();
    cad::DisegnaBlocco(d.b, QStringLiteral("FINESTRA"), 0, -1, 50, 50, 0, 1, 1, 1, 0, 0, false);
    EXPECT_TRUE(d.canvas.Chiamate.empty());
}

// A block of furniture that holds a solid hatch: every reference fills it where it places it, in
// the colour the reference gives, drawn at once and replayed from the cache after the view
// moved without the cache reading the block again; a selected reference shows it highlighted.
TEST(Blocco, AHatchInsideABlockFillsWhereEachReferencePlacesIt)
{
    const auto tavolo = [](prova::Disegno &d) {
        cad::CreaDefinizioneBlocco(d.ctx, QStringLiteral("Tavolo"), {}, 0, 0, 0, 0, 0);
        auto h = std::make_unique<cad::InfoEntita>();
        h->Entita = QChar(e::Tratteggio);
        h->TipoLinea = cad::kTratteggioPieno, h->Colore = 0x00FF00, h->Layer = 0;
        d.ctx.ListaBlocchi.push_back(std::move(h));
        const double v[][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            auto l = std::make_unique<cad::InfoEntita>();
            l->Entita = QChar(e::Tratteggio), l->Tipo = QChar(e::Continuazione);
            l->Est1 = v[i][0], l->Nord1 = v[i][1], l->Est2 = v[i + 1][0], l->Nord2 = v[i + 1][1];
            d.ctx.ListaBlocchi.push_back(std::move(l));
        }
    };
    // The fill's corners in pixels, as a set.
    const auto angoli = [](const ChiamataCanvas &c) {
        std::vector<std::pair<int, int>> a;
        for (const QPoint &p : c.Vertici)
            a.emplace_back(p.x(), p.y());
        std::sort(a.begin(), a.end());
        a.erase(std::unique(a.begin(), a.end()), a.end());
        return a;
    };
    const auto attesi = [](std::initializer_list<std::pair<double, double>> punti) {
        std::vector<std::pair<int, int>> a;
        for (const auto &[est, nord] : punti)
            a.emplace_back(px(est, nord).x(), px(est, nord).y());
        std::sort(a.begin(), a.end());
        return a;
    };

    // Drawn at once, in the three colours a reference can give.
    struct Caso {
        int colore, atteso;
    };
    for (const Caso k : {Caso{-2, 0x00FF00}, Caso{-1, 0x0000FF}, Caso{3, 3}}) {
        prova::Disegno d;
        tavolo(d);
        cad::DisegnaBlocco(d.b, QStringLiteral("TAVOLO"), 0, k.colore, 50, 50, 0, 2, 1, 1, M_PI / 2, 0, false);
        const auto poligoni = d.canvas.DiTipo(ChiamataCanvas::Poligono);
        ASSERT_EQ(poligoni.size(), 1u) << k.colore;
        EXPECT_EQ(poligoni[0].Colore, k.atteso) << k.colore;
        // (0,0)-(10,5) twice as long along the block's east, turned a quarter.
        EXPECT_EQ(angoli(poligoni[0]), attesi({{50, 50}, {50, 70}, {45, 70}, {45, 50}})) << k.colore;
    }

    // Two references in the drawing, the second selected, through the cache.
    prova::Disegno d(cad::rigenerazione::DaCache);
    tavolo(d);
    for (const double est : {20.0, 120.0}) {
        cad::InfoEntita &r = d.aggiungi(e::Blocco);
        r.Testo = QStringLiteral("Tavolo"), r.Est1 = est, r.Nord1 = 30, r.Est2 = r.Nord2 = r.Quota2 = 1, r.Colore = -2;
        r.Selezionato = est > 100;
    }
    d.ctx.Impostazioni.ColoreSfondo = 0x000001;
    cad::RigeneraDisegno(d.b, true);
    const auto prime = d.canvas.DiTipo(ChiamataCanvas::Poligono);
    ASSERT_EQ(prime.size(), 3u);
    EXPECT_EQ(angoli(prime[0]), attesi({{20, 30}, {30, 30}, {30, 35}, {20, 35}}));
    EXPECT_EQ(angoli(prime[1]), attesi({{120, 30}, {130, 30}, {130, 35}, {120, 35}}));
    EXPECT_EQ(prime[1].Fill, cad::Riempimento::Pieno);
    EXPECT_EQ(prime[2].Fill, cad::Riempimento::DiagonaliInverse);
    EXPECT_EQ(prime[2].Colore, 0x000001);
    const auto figure = std::count_if(d.rig.Cache.begin(), d.rig.Cache.end(), [](const cad::RFRigen &r) {
        return r.Tipo == cad::rigenerazione::RiempimentoFigura;
    });
    EXPECT_EQ(figure, 3);

    // The view moved 10 to the east: the replay draws the same fills 10 pixels to the west,
    // with no block left to read.
    d.ctx.ListaBlocchi.clear();
    d.ctx.Vista.MinimoEstVista = 10;
    d.canvas.Chiamate.clear();
    cad::RigeneraDisegno(d.b, false);
    const auto dopo = d.canvas.DiTipo(ChiamataCanvas::Poligono);
    ASSERT_EQ(dopo.size(), 3u);
    EXPECT_EQ(angoli(dopo[0]), attesi({{10, 30}, {20, 30}, {20, 35}, {10, 35}}));
    EXPECT_EQ(angoli(dopo[1]), attesi({{110, 30}, {120, 30}, {120, 35}, {110, 35}}));
    EXPECT_EQ(dopo[0].Colore, 0x00FF00);

    // A rebuild forgets the figures with the records.
    cad::RigeneraDisegno(d.b, true);
    EXPECT_TRUE(d.rig.Figure.empty());
}

TEST(ZoomFinestra, OrdersTheCornersAndRefusesAnEmptyWindow)
{
    prova::Disegno d;
    d.ctx.Vista.LarghezzaCanvas = 1000;
    d.ctx.Vista.AltezzaCanvas = 500;
    cad::Bersaglio senzaCanvas{d.ctx};
    EXPECT_TRUE(cad::EseguiZoomFinestra(senzaCanvas, 10, 0, 0, 5));
    EXPECT_DOUBLE_EQ(d.ctx.Vista.ScalaVista, 0.01);
    EXPECT_DOUBLE_EQ(d.ctx.Vista.MinimoEstVista, 0);
    EXPECT_DOUBLE_EQ(d.ctx.Vista.MinimoNordVista, 0);

    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi usa(risposte);
    d.ctx.Vista.ScalaVista = 2;
    EXPECT_FALSE(cad::EseguiZoomFinestra(d.b, 3, 3, 3, 3));
    EXPECT_DOUBLE_EQ(d.ctx.Vista.ScalaVista, 2);
    ASSERT_EQ(risposte.mostrati.size(), 1u);
    EXPECT_EQ(risposte.mostrati[0].testo, QStringLiteral("Impossibile effettuare lo zoom"));
    EXPECT_EQ(d.ctx.Messaggi.ultima(), QStringLiteral("Impossibile effettuare lo zoom"));
    EXPECT_EQ(d.canvas.Chiamate.front().Tipo, ChiamataCanvas::Riempi);  // regenerated all the same
}

}  // namespace
