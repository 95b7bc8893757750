// The object snap: the simple kinds, their order and tie rules, the perpendicular, the height
// rule, the nearest point, the intersection and the live search.
#include "cad/base/modi_osnap.h"
#include "cad/selection/indice_spaziale.h"
#include "cad/selection/marcatore_osnap.h"
#include "cad/selection/osnap.h"
#include "disegno_prova.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <random>

namespace {

using namespace cad::osnap;

class Osnap : public ::testing::Test {
protected:
    void SetUp() override
    {
        prova::prepara(ctx);
        ctx.Osnap.DimensioneRicerca = 2;  // 0.11 at 0.01 per pixel
    }
    // The click search with the modes; the snapped point in e, n, q.
    bool cerca(std::uint16_t modi, double ce, double cn, int punti = 0)
    {
        ctx.Osnap.Modi = modi;
        return motore.CercaPuntoOsnap(punti, e, n, q, ce, cn);
    }
    cad::ContestoDisegno ctx;
    cad::MotoreOsnap motore{ctx};
    double e = 0, n = 0, q = 0;
};

TEST_F(Osnap, Apertura)
{
    const double attese[] = {0.04, 0.06, 0.11, 0};
    for (int s = 0; s < 4; ++s) {
        ctx.Osnap.DimensioneRicerca = s;
        EXPECT_NEAR(motore.Apertura(), attese[s], 1e-12) << s;
    }
}

TEST_F(Osnap, FineEMedio)
{
    prova::linea(ctx, 0, 0, 10, 0, 1, 3);
    ASSERT_TRUE(cerca(Fine, 4, 0.05));
    EXPECT_DOUBLE_EQ(e, 0);  // the nearer end, though far from the cursor
    EXPECT_DOUBLE_EQ(q, 1);
    ASSERT_TRUE(cerca(Fine | Medio, 4, 0.05));
    EXPECT_DOUBLE_EQ(e, 5);
    EXPECT_DOUBLE_EQ(q, 2);  // the mean of the two ends
    EXPECT_FALSE(cerca(Fine, 4, 0.2));  // the line is out of the aperture
    EXPECT_DOUBLE_EQ(e, 4);
    EXPECT_DOUBLE_EQ(n, 0.2);
}

TEST_F(Osnap, NodoVinceSullaFineAPariDistanza)
{
    prova::linea(ctx, 0, 0, 10, 0, 7, 7);
    prova::punto(ctx, 0, 0, 2);
    ASSERT_TRUE(cerca(Nodi | Fine, 0.05, 0.05));
    EXPECT_DOUBLE_EQ(q, 2);  // the node, tried first
}

TEST_F(Osnap, CongelatiMai)
{
    const int l = prova::linea(ctx, 0, 0, 10, 0);
    ctx.ListaEntita[l]->Congelato = 1;
    EXPECT_FALSE(cerca(Fine | Medio | Vicino | Intersezione, 0.02, 0.02));
}

TEST_F(Osnap, AltezzaPredefinitaEUcs)
{
    prova::linea(ctx, 0, 0, 10, 0, 5, 5);
    ctx.Osnap.QuotaReale = false;
    ctx.Impostazioni.QuotaDefault = 3;
    ctx.Impostazioni.Ucs.Attivo = true;
    ctx.Impostazioni.Ucs.zOrigine = 1;
    ASSERT_TRUE(cerca(Fine, 0.05, 0));
    EXPECT_DOUBLE_EQ(q, 4);
    EXPECT_FALSE(cerca(Fine, 50, 50));
    EXPECT_DOUBLE_EQ(q, 4);
}

TEST_F(Osnap, Perpendicolare)
{
    prova::linea(ctx, 0, 0, 10, 0, 0, 10);
    ctx.Comando.UltimoPunto = {12, 5, 0};
    EXPECT_FALSE(cerca(Perpendicolare, 9, 0.05, 0));  // no point given yet: not tried
    ASSERT_TRUE(cerca(Perpendicolare, 9, 0.05, 1));
    EXPECT_DOUBLE_EQ(e, 12);  // beyond the end, still a candidate
    EXPECT_NEAR(n, 0, 1e-9);
    EXPECT_NEAR(q, 12, 1e-9);  // along the line from its first end
    // An arc whose range holds neither direction of the line through its centre.
    ctx.ListaEntita.clear();
    prova::arco(ctx, 0, 0, 1, std::numbers::pi / 3, std::numbers::pi * 2 / 3);
    ctx.Comando.UltimoPunto = {5, 0, 0};
    EXPECT_FALSE(cerca(Perpendicolare, 0, 1.02, 1));
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Impossibile condurre la perpendicolare"));
    EXPECT_DOUBLE_EQ(n, 1.02);
    // A circle: the nearer of the two points on the line through its centre.
    ctx.ListaEntita.clear();
    prova::cerchio(ctx, 0, 0, 1, 2);
    ASSERT_TRUE(cerca(Perpendicolare, -1.02, 0, 1));
    EXPECT_NEAR(e, -1, 1e-9);
    EXPECT_DOUBLE_EQ(q, 2);
}

TEST_F(Osnap, CentroETesto)
{
    prova::arco(ctx, 3, 3, 1, 0, std::numbers::pi, 6);
    prova::testo(ctx, QStringLiteral("Vano"), 10, 10, 0.3);
    ASSERT_TRUE(cerca(Centro, 4.02, 3));
    EXPECT_DOUBLE_EQ(e, 3);
    EXPECT_DOUBLE_EQ(q, 6);
    ASSERT_TRUE(cerca(Testo, 10.05, 9.96));
    EXPECT_DOUBLE_EQ(e, 10);
    EXPECT_FALSE(cerca(Centro, 3, 3));  // the centre alone is not on the arc
}

TEST_F(Osnap, PolilineaUltimoVerticeEApertura)
{
    prova::polilinea(ctx, {{0, 0, 0, 1}, {4, 0, 0, 2}, {4, 3, 0, 3}}, 1);
    ASSERT_TRUE(cerca(Fine, 4.03, 2.5));
    EXPECT_DOUBLE_EQ(q, 3);
    // No side joins the last vertex back to the first, closed mark or not.
    EXPECT_FALSE(cerca(Fine | Vicino, 2, 1.5));
}

struct CasoVicino {
    double ce, cn;
    bool trovato;
    double e, n, q;
};

TEST_F(Osnap, Vicino)
{
    prova::linea(ctx, 0, 0, 10, 0, 0, 10);                        // heights 0 to 10
    prova::cerchio(ctx, 20, 0, 2, 1);
    prova::ellisse(ctx, 40, 0, 4, 0, 0.5, 0, 2 * std::numbers::pi, 2);
    prova::polilinea(ctx, {{60, 0, 1, 0}, {64, 0, 0, 4}});          // half circle below, heights 0 to 4
    prova::arco(ctx, 80, 0, 1, 0, std::numbers::pi, 5);
    const double r2 = std::sqrt(0.5);
    const CasoVicino casi[] = {
        {2.5, 0.05, true, 2.5, 0, 2.5},        // foot of the perpendicular, height by interpolation
        {10.05, 0.02, true, 10, 0, 10},        // past the end: the end
        {21.95, 0, true, 22, 0, 1},            // just inside the circle: onto it
        {43.95, 0, false, 0, 0, 0},            // just inside the ellipse: none
        {44.05, 0, true, 44, 0, 2},            // just outside: on it
        {62, -2.02, true, 62, -2, std::sqrt(8.0)},  // on the bulged side: height by the distance over the chord
        {80 + 1.02 * r2, 1.02 * r2, true, 80 + r2, r2, 5},
    };
    for (const CasoVicino &c : casi) {
        e = n = q = -99;
        ASSERT_EQ(cerca(Vicino, c.ce, c.cn), c.trovato) << c.ce;
        if (!c.trovato)
            continue;
        EXPECT_NEAR(e, c.e, 1e-6) << c.ce;
        EXPECT_NEAR(n, c.n, 1e-6) << c.ce;
        EXPECT_NEAR(q, c.q, 1e-6) << c.ce;
    }
}

TEST_F(Osnap, VicinoAParitaVinceIlPrimo)
{
    prova::linea(ctx, 0, 0, 10, 0, 1, 1);
    prova::linea(ctx, 0, 0.1, 10, 0.1, 2, 2);
    ASSERT_TRUE(cerca(Vicino, 5, 0.05));
    EXPECT_DOUBLE_EQ(q, 1);
    ASSERT_TRUE(cerca(Vicino, 5, 0.06));
    EXPECT_DOUBLE_EQ(q, 2);
}

TEST_F(Osnap, Intersezione)
{
    // Two lines through the aperture that cross far from the cursor.
    prova::linea(ctx, 0, 0, 10, 1);
    prova::linea(ctx, 0, 0.02, 10, -1);
    ASSERT_TRUE(cerca(Intersezione, 0.5, 0.04));
    EXPECT_NEAR(e, 0.02 / 0.202, 1e-9);
    // With -1 and nothing found the out-arguments stay; with a candidate passed in and no
    // nearer crossing the answer is true and they stay too.
    double pe = 7, pn = 7, pq = 7, migliore = -1;
    EXPECT_FALSE(motore.CercaOsnapIntersezione(pe, pn, pq, 50, 50, 0.11, migliore));
    EXPECT_EQ(pe, 7);
    migliore = 0.01;
    EXPECT_TRUE(motore.CercaOsnapIntersezione(pe, pn, pq, 0.5, 0.04, 0.11, migliore));
    EXPECT_EQ(pe, 7);
}

TEST_F(Osnap, IntersezioneNonTraLatiDiUnaEntita)
{
    // A polyline that crosses itself, and one marked closed with a gap.
    prova::polilinea(ctx, {{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_FALSE(cerca(Intersezione, 1, 1));
    ctx.ListaEntita.clear();
    prova::polilinea(ctx, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1);
    prova::linea(ctx, -1, 2, 1, 2);
    EXPECT_FALSE(cerca(Intersezione, 0, 2));
    prova::linea(ctx, 2, -1, 2, 1);
    EXPECT_TRUE(cerca(Intersezione, 2, 0.05));
}

TEST_F(Osnap, IntersezioneAltezze)
{
    // A line from 0 to 10 crossed at its middle by an arc at height 3.
    prova::linea(ctx, 0, 0, 10, 0, 0, 10);
    prova::arco(ctx, 5, 1, 1, std::numbers::pi, 2 * std::numbers::pi, 3);
    ASSERT_TRUE(cerca(Intersezione, 5.05, 0));
    EXPECT_NEAR(q, 5, 1e-9);
    std::swap(ctx.ListaEntita[0], ctx.ListaEntita[1]);
    ASSERT_TRUE(cerca(Intersezione, 5.05, 0));
    EXPECT_NEAR(q, 3, 1e-9);
    // Two lines, the first at 0 where they cross, the second from 2 to 4: the second gives 3.
    ctx.ListaEntita.clear();
    prova::linea(ctx, 0, 0, 10, 0, 0, 0);
    prova::linea(ctx, 5, -1, 5, 1, 2, 4);
    ASSERT_TRUE(cerca(Intersezione, 5.05, 0.05));
    EXPECT_NEAR(q, 3, 1e-9);
    // An area side first: no fallback.
    ctx.ListaEntita.clear();
    prova::lati(ctx, cad::entita::Area, {{{0, 0}, {10, 0}, {10, -5}}});
    prova::linea(ctx, 5, -1, 5, 1, 2, 4);
    ASSERT_TRUE(cerca(Intersezione, 5.05, 0.05));
    EXPECT_NEAR(q, 0, 1e-9);
}

TEST_F(Osnap, IntersezioneCerchiEdEllissi)
{
    prova::cerchio(ctx, 0, 0, 1);
    prova::cerchio(ctx, 1, 0, 1);
    ASSERT_TRUE(cerca(Intersezione, 0.5, 0.9));
    EXPECT_NEAR(e, 0.5, 1e-6);
    EXPECT_NEAR(n, std::sqrt(3) / 2, 1e-6);
    ctx.ListaEntita.clear();
    prova::ellisse(ctx, 0, 0, 2, 0, 0.5, 0, 2 * std::numbers::pi);
    prova::linea(ctx, 1, -2, 1, 2);
    ASSERT_TRUE(cerca(Intersezione, 1, 0.9));
    EXPECT_NEAR(n, std::sqrt(0.75), 1e-6);
}

TEST_F(Osnap, RicercaInterrottaDaUnMovimento)
{
    for (int i = 0; i < 5; ++i)
        prova::linea(ctx, 0, 0, 10, 0);
    ctx.Osnap.Modi = Fine | Intersezione;
    int richieste = 0;
    motore.MovimentoInAttesa = [&] { return ++richieste > 2; };
    motore.RicercaSincrona = false;
    double pe = 0, pn = 0, pq = 0;
    EXPECT_EQ(motore.CercaOsnapSottoCursore(1, pe, pn, pq, 0.05, 0), cad::tipo_osnap::Fine);
    EXPECT_TRUE(motore.RicercaInterrotta);
    EXPECT_DOUBLE_EQ(pe, 0);  // the best end found before the stop
    // The click search is never interrupted.
    motore.RicercaSincrona = true;
    motore.RicercaInterrotta = false;
    richieste = 0;
    EXPECT_FALSE(motore.RicercaOsnapInterrotta());
    EXPECT_EQ(richieste, 0);
    // No kind on: the cursor and the default height.
    ctx.Osnap.Modi = Tangente | TratteggioArea;
    EXPECT_EQ(motore.CercaOsnapSottoCursore(1, pe, pn, pq, 3, 4), cad::tipo_osnap::Nessuno);
    EXPECT_DOUBLE_EQ(pe, 3);
}

TEST_F(Osnap, IndiceDaGliStessiPunti)
{
    std::mt19937 caso(7);
    std::uniform_real_distribution<double> u(0, 10);
    for (int i = 0; i < 400; ++i) {
        const double x = u(caso), y = u(caso);
        switch (i % 5) {
        case 0: prova::linea(ctx, x, y, x + u(caso) / 5, y + u(caso) / 5, u(caso), u(caso)); break;
        case 1: prova::cerchio(ctx, x, y, u(caso) / 20, u(caso)); break;
        case 2: prova::arco(ctx, x, y, u(caso) / 20, 1, 5, u(caso)); break;
        case 3: prova::punto(ctx, x, y, u(caso)); break;
        default: prova::polilinea(ctx, {{x, y, 0.4, 1}, {x + 0.3, y, 0, 2}, {x + 0.3, y + 0.3, 0, 3}}); break;
        }
    }
    ctx.Vista.ScalaVista = 0.03;
    ctx.Osnap.Modi = Nodi | Fine | Medio | Centro | Intersezione | Perpendicolare | Vicino;
    ctx.Comando.UltimoPunto = {5, 5, 0};
    cad::IndiceSpaziale indice;
    indice.Costruisci(ctx.ListaEntita);
    cad::MotoreOsnap veloce(ctx, &indice);
    int trovati = 0;
    for (int k = 0; k < 300; ++k) {
        const double x = u(caso), y = u(caso);
        double a[3] = {}, b[3] = {};
        const bool ta = motore.CercaPuntoOsnap(1, a[0], a[1], a[2], x, y);
        const bool tb = veloce.CercaPuntoOsnap(1, b[0], b[1], b[2], x, y);
        ASSERT_EQ(ta, tb) << k;
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(a[c], b[c]) << k;
        trovati += ta;
    }
    EXPECT_GT(trovati, 30);
}

TEST(MarcatoreOsnap, Figure)
{
    const auto fine = cad::FigureMarcatoreOsnap(100, 50, cad::tipo_osnap::Fine, 23);
    ASSERT_EQ(fine.size(), 1u);
    EXPECT_EQ(fine[0].punti, (std::vector<int>{89, 39, 111, 39, 111, 61, 89, 61, 89, 39}));
    for (int codice : {6, 9, 10, 11, -1})
        EXPECT_TRUE(cad::FigureMarcatoreOsnap(0, 0, codice, 23).empty()) << codice;
    EXPECT_EQ(cad::FigureMarcatoreOsnap(0, 0, cad::tipo_osnap::Nodo, 23).size(), 3u);
    EXPECT_EQ(cad::FigureMarcatoreOsnap(0, 0, cad::tipo_osnap::Testo, 23)[2].punti, (std::vector<int>{-5, 5, 5, 5}));
    EXPECT_EQ(cad::ColorePennaMarcatore(65280, 0), 65280);
    EXPECT_EQ(cad::NomeTipoOsnap(5), QStringLiteral("Perpendicolare"));
    EXPECT_EQ(cad::NomeTipoOsnap(42), QStringLiteral("Nessuno"));
}

TEST(SavedOsnap, CodiciDeiModi)
{
    const std::pair<std::uint16_t, int> casi[] = {
        {0, 0}, {Nodi | Fine | Intersezione, 11}, {Nodi | Fine, 10}, {Nodi | Fine | Medio, 10}, {TratteggioArea | Nodi, 9},
        {Testo, 8}, {Vicino | Fine, 7}, {Perpendicolare, 6}, {Intersezione | Medio, 5}, {Centro, 4}, {Medio, 3},
        {Fine, 2}, {Nodi, 1},
    };
    for (const auto &[modi, codice] : casi)
        EXPECT_EQ(cad::CodiceSnapSalvato(modi), codice) << modi;
}

}  // namespace
