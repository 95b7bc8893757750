// The primitives without a canvas: curves and texts converted into entities, and the strokes,
// arcs, circles, symbols and texts of a report page.

#include "prova_disegno.h"

#include "cad/draw/testo.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/info_entita.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace e = cad::entita;

// A report page that keeps what it is told, one line of text per operation.
struct PaginaRegistrata : cad::PaginaDisegno {
    QStringList Chiamate;
    cad::FontePagina F{QStringLiteral("Arial"), 10, 40, 0};
    int Colore = 0x123456;
    void MuoviA(double x, double y) override { Chiamate << QStringLiteral("M %1 %2").arg(x).arg(y); }
    void LineaA(double x, double y) override { Chiamate << QStringLiteral("L %1 %2").arg(x).arg(y); }
    void PennaPunteggiata(bool p) override { Chiamate << (p ? QStringLiteral("punti") : QStringLiteral("continua")); }
    void Arco(double x1, double y1, double x2, double y2, double xa, double ya, double xb, double yb) override
    {
        Chiamate << QStringLiteral("A %1 %2 %3 %4 %5 %6 %7 %8").arg(x1).arg(y1).arg(x2).arg(y2).arg(xa).arg(ya).arg(xb).arg(yb);
    }
    void Ellisse(double x1, double y1, double x2, double y2) override
    {
        Chiamate << QStringLiteral("E %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2);
    }
    void Rettangolo(double x1, double y1, double x2, double y2) override
    {
        Chiamate << QStringLiteral("R %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2);
    }
    void Poligono(const std::vector<std::vector<QPointF>> &anelli) override
    {
        QString t = QStringLiteral("P");
        for (const std::vector<QPointF> &anello : anelli)
            for (const QPointF &p : anello)
                t += QStringLiteral(" %1,%2").arg(p.x()).arg(p.y());
        Chiamate << t;
    }
    cad::FontePagina Fonte() const override { return F; }
    void ImpostaFonte(const cad::FontePagina &f) override
    {
        // The report keeps a width proportional to the size, as a printer font does.
        if (f.Punti != F.Punti)
            F.Larghezza = f.Punti * 4;
        else
            F.Larghezza = f.Larghezza;
        F.Nome = f.Nome, F.Punti = f.Punti, F.Rotazione = f.Rotazione;
    }
    int ColoreFonte() const override { return Colore; }
    void ImpostaColoreFonte(int c) override { Colore = c; }
    void Scrivi(double x, double y, const QString &t) override { Chiamate << QStringLiteral("T %1 %2 %3").arg(x).arg(y).arg(t); }
};

// The drawing with no canvas: what is drawn becomes entities.
struct Conversione : prova::Disegno {
    cad::Conversione conv;
    cad::Bersaglio senza{ctx};
    Conversione()
    {
        senza.Converti = &conv;
        ctx.Impostazioni.PrecisioneCerchio = 100;
    }
    std::vector<const cad::InfoEntita *> vertici(int testa) const
    {
        std::vector<const cad::InfoEntita *> v;
        for (int k = testa + 1; k < int(ctx.ListaEntita.size()) && ctx.ListaEntita[k]->continuazione(); ++k)
            v.push_back(ctx.ListaEntita[k].get());
        return v;
    }
};

TEST(SenzaTela, AnArcBecomesAPolylineOfItsChordPoints)
{
    Conversione d;
    cad::InfoEntita &sorgente = d.aggiungi(e::Arco);
    sorgente.Congelato = 1, sorgente.Top = QChar('X');
    d.conv = {0, 5, 2.5, 7, 12};
    // A quarter of the unit circle: 100 steps of π/200, 101 points, solid chords by line type 0.
    cad::DisegnaArco(d.senza, cad::PennaCopia, cad::tipo_linea::CordeContinue, 0, 0, 0, 1, 1, 0, 1, 0, 0, 1);
    const cad::InfoEntita &h = *d.ctx.ListaEntita[1];
    EXPECT_EQ(h.Entita, QChar(e::Polilinea));
    EXPECT_EQ(h.Congelato, 1);
    EXPECT_EQ(h.Top, QChar('X'));
    const auto v = d.vertici(1);
    ASSERT_EQ(v.size(), 101u);
    EXPECT_NEAR(v.front()->Est1, 1, 1e-12);
    EXPECT_NEAR(v.back()->Nord1, 1, 1e-12);
    EXPECT_NEAR(v[50]->Est1, std::cos(M_PI / 4), 1e-12);
    for (const cad::InfoEntita *r : v) {
        EXPECT_EQ(r->Val1, 0);
        EXPECT_EQ(r->Quota1, 2.5);
        EXPECT_EQ(r->Colore, 5);
        EXPECT_EQ(r->TipoLinea, 0);
        EXPECT_EQ(r->Undo, 7);
    }
    EXPECT_TRUE(d.canvas.Chiamate.empty());
}

TEST(SenzaTela, CurvesOutlinedByTheCanvasAloneConvertToNothing)
{
    Conversione d;
    cad::DisegnaArco(d.senza, cad::PennaCopia, cad::tipo_linea::Continua, 0, 0, 0, 1, 1, 0, 1, 0, 0, 1);
    cad::DisegnaArco(d.senza, cad::PennaCopia, cad::tipo_linea::CordeTratteggiate, 0, 0, 0, 1, 1, 0, 1, 0, 0, 1);
    cad::DisegnaEllisse(d.senza, cad::PennaCopia, cad::tipo_linea::CordeTratteggiate, 0, 0, 0, 2, 0, 0.5, 0, cad::kDuePi);
    EXPECT_TRUE(d.ctx.ListaEntita.empty());
}

TEST(SenzaTela, AWholeEllipseBecomesAClosedChainWithTheLayersLineType)
{
    Conversione d;
    d.ctx.ListaLayer[0].TipoLinea = 1;
    d.conv.Quota = 3;
    cad::DisegnaEllisse(d.senza, cad::PennaCopia, cad::tipo_linea::DaLayer, 0, 10, 20, 2, 0, 0.5, 0, cad::kDuePi);
    const auto v = d.vertici(0);
    ASSERT_EQ(v.size(), 401u);
    EXPECT_NEAR(v.front()->Est1, 12, 1e-12);
    EXPECT_NEAR(v.back()->Est1, 12, 1e-9);
    EXPECT_NEAR(v.back()->Nord1, 20, 1e-9);
    EXPECT_NEAR(v[100]->Nord1, 21, 1e-9);  // the minor axis at a quarter
    EXPECT_EQ(v[100]->TipoLinea, 1);
    EXPECT_EQ(v[100]->Quota1, 3);
}

TEST(SenzaTela, ExplodedTexts)
{
    Conversione d;
    d.ctx.LayerCorrente = 0;
    d.ctx.FontiWindows.FontiWindows = {QStringLiteral("Liberation Sans")};
    d.ctx.ListaStiliTesto = {{QStringLiteral("W"), -1, 0, 1}, {QStringLiteral("S"), 1, 0, 1}};
    cad::InfoFonte fonte;
    fonte.HCar = 10;
    fonte.Caratteri['A'] = {{1, 10, M_PI / 2}, {0, 5, 0}};  // one stroke up, a move right
    d.ctx.ListaFonti = {fonte};

    // A platform-font text of three lines (one empty): two texts, a row apart, and false.
    EXPECT_FALSE(cad::DisegnaTesto(d.senza, QStringLiteral("uno\n\ntre"), 0, false, 0, 0, 0, 2, 0, 1));
    ASSERT_EQ(d.ctx.ListaEntita.size(), 2u);
    EXPECT_EQ(d.ctx.ListaEntita[0]->Testo, QStringLiteral("uno"));
    EXPECT_EQ(d.ctx.ListaEntita[1]->Testo, QStringLiteral("tre"));
    EXPECT_NEAR(d.ctx.ListaEntita[1]->Nord1, -4, 1e-12);
    EXPECT_EQ(d.ctx.ListaEntita[1]->Colore, -1);
    EXPECT_EQ(d.ctx.ListaEntita[1]->Val1, 2);
    // The lines of an MTEXT of spacing 1.2: 5/3 of the height times 1.2 apart, 4 a row.
    d.ctx.ListaEntita.clear();
    EXPECT_FALSE(cad::DisegnaTesto(d.senza, QStringLiteral("uno\n\ntre"), 0, false, 0, 0, 0, 2, 0, 1, 1, 0, {0, 1.2}));
    ASSERT_EQ(d.ctx.ListaEntita.size(), 2u);
    EXPECT_NEAR(d.ctx.ListaEntita[1]->Nord1, -8, 1e-12);

    // A stroke-font text: its pen-down strokes become lines, and true.
    d.ctx.ListaEntita.clear();
    EXPECT_TRUE(cad::DisegnaTesto(d.senza, QStringLiteral("AA"), 1, false, 0, 0, 0, 2, 0, 1));
    ASSERT_EQ(d.ctx.ListaEntita.size(), 2u);
    EXPECT_EQ(d.ctx.ListaEntita[1]->Entita, QChar(e::Linea));
    EXPECT_NEAR(d.ctx.ListaEntita[1]->Est1, 1, 1e-12);  // the second glyph from where the first left the pen
    EXPECT_NEAR(d.ctx.ListaEntita[1]->Nord1, 2, 1e-12);
    EXPECT_NEAR(d.ctx.ListaEntita[1]->Nord2, 4, 1e-12);
    EXPECT_EQ(d.ctx.ListaEntita[1]->TipoLinea, cad::tipo_linea::DaLayer);
    // Its second line starts below the first one's start, though the glyph leaves the pen one
    // height up: the font has no line feed, the usual spacing (5/3 of the height) below; an
    // MTEXT's of spacing 1.5 its own, 5 below.
    for (const auto &[interlinea, nord] : {std::pair{0.0, -10.0 / 3}, std::pair{1.5, -5.0}}) {
        d.ctx.ListaEntita.clear();
        EXPECT_TRUE(cad::DisegnaTesto(d.senza, QStringLiteral("A\nA"), 1, false, 0, 0, 0, 2, 0, 1, 1, 0, {0, interlinea}));
        ASSERT_EQ(d.ctx.ListaEntita.size(), 2u);
        EXPECT_NEAR(d.ctx.ListaEntita[1]->Est1, 0, 1e-9) << interlinea;
        EXPECT_NEAR(d.ctx.ListaEntita[1]->Nord1, nord, 1e-9) << interlinea;
    }

    // For a list of texts the stroke-font text is copied whole.
    d.ctx.ListaEntita.clear();
    d.conv.ElencoTesti = true;
    EXPECT_TRUE(cad::DisegnaTesto(d.senza, QStringLiteral("A\nA"), 1, false, 0, 0, 0, 2, 0, 1));
    ASSERT_EQ(d.ctx.ListaEntita.size(), 1u);
    EXPECT_EQ(d.ctx.ListaEntita[0]->Testo, QStringLiteral("A\nA"));
}

struct SuPagina : prova::Disegno {
    PaginaRegistrata pagina;
    cad::Bersaglio pg{ctx};
    SuPagina() { pg.Pagina = &pagina; }
};

TEST(Pagina, StrokesArcsAndCirclesUseThePagesOwnOperations)
{
    SuPagina d;
    // A dotted segment is drawn from start to end, the pen solid again after it.
    cad::DisegnaSegmento(d.pg, cad::PennaCopia, cad::tipo_linea::Punteggiata, 0, 0, 10, 50, 20, 50);
    EXPECT_EQ(d.pagina.Chiamate, (QStringList{"punti", "M 20 49", "L 10 49", "continua"}));
    d.pagina.Chiamate.clear();
    // The outline of an arc and of a circle, with real radii.
    cad::DisegnaArco(d.pg, cad::PennaCopia, cad::tipo_linea::Continua, 0, 50, 50, 2.5, 2.5, 0, 52.5, 50, 50, 52.5);
    cad::DisegnaCerchio(d.pg, cad::PennaCopia, cad::tipo_linea::Continua, 0, 50, 50, 50, 52.5);
    EXPECT_EQ(d.pagina.Chiamate, (QStringList{"A 47.5 46.5 52.5 51.5 52.5 49 50 46.5", "E 47.5 46.5 52.5 51.5"}));
}

TEST(Pagina, PointSymbolsAndTexts)
{
    SuPagina d;
    // Style 98: circle, square and a cross of half size.
    cad::DisegnaSimboloPunto(d.pg, cad::PennaCopia, 98, 4, 50, 50);
    EXPECT_EQ(d.pagina.Chiamate,
              (QStringList{"E 46 45 54 53", "R 46 45 54 53", "M 50 51", "L 50 47", "M 52 49", "L 48 49"}));
    d.pagina.Chiamate.clear();

    // A platform-font text 50 units high at scale 1: round(50 / 254 × 72) = 14 points, each
    // line one height lower, the font colour kept.
    d.ctx.FontiWindows.FontiWindows = {QStringLiteral("Liberation Sans")};
    d.ctx.ListaStiliTesto = {{QStringLiteral("W"), -1, 0, 1}};
    EXPECT_FALSE(cad::DisegnaTesto(d.pg, QStringLiteral("a\nb"), 0, false, 10, 80, 10, 130, 0, 2));
    EXPECT_EQ(d.pagina.F.Nome, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(d.pagina.F.Punti, 14);
    EXPECT_EQ(d.pagina.F.Larghezza, 2 * 56);
    EXPECT_EQ(d.pagina.Colore, 0x123456);
    EXPECT_EQ(d.pagina.Chiamate, (QStringList{"T 10 19 a", "T 10 69 b"}));
    // An MTEXT's lines of spacing 1.5: 5/3 × 50 × 1.5 = 125 apart.
    d.pagina.Chiamate.clear();
    EXPECT_FALSE(cad::DisegnaTesto(d.pg, QStringLiteral("a\nb"), 0, false, 10, 80, 10, 130, 0, 2, 1, 0, {0, 1.5}));
    EXPECT_EQ(d.pagina.Chiamate, (QStringList{"T 10 19 a", "T 10 144 b"}));
}

TEST(SimboloPunto, StyleTableSignAndCache)
{
    prova::Disegno d;
    const auto stili = [&](int stile) {
        d.canvas.Chiamate.clear();
        cad::DisegnaSimboloPunto(d.b, cad::PennaCopia, stile, 3, 50, 50);
        return d.canvas.Chiamate;
    };
    EXPECT_TRUE(stili(1).empty());
    const auto croce = stili(-2);
    ASSERT_EQ(croce.size(), 2u);
    EXPECT_EQ(croce[0].Stilo.Stile, cad::StilePenna::Punteggiata);
    EXPECT_EQ(stili(2)[0].Stilo.Stile, cad::StilePenna::Continua);
    for (const int punto : {5, 50, 127})
        EXPECT_EQ(stili(punto).size(), 1u) << punto;
    // 35: the canvas's own circle and an x of half size.
    const auto c35 = stili(35);
    ASSERT_EQ(c35.size(), 3u);
    EXPECT_EQ(c35[0].Tipo, cad::ChiamataCanvas::Ellisse);
    EXPECT_EQ(c35[0].Box, QRect(QPoint(47, 46), QPoint(53, 52)));
    // The control-point square while recording: one record and no stroke.
    prova::Disegno r(cad::rigenerazione::Registrazione);
    cad::DisegnaSimboloPunto(r.b, cad::PennaCopia, 65, 3, 50, 50);
    ASSERT_EQ(r.rig.Cache.size(), 1u);
    EXPECT_EQ(r.rig.Cache[0].Tipo, cad::rigenerazione::PuntoControllo);
    EXPECT_EQ(r.rig.Cache[0].X1, 50);
}

}  // namespace
