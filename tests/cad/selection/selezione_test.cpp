// The selection engine and the highlight of what it selects.
#include "cad/draw/evidenzia.h"
#include "cad/geometry/intersezioni.h"
#include "cad/selection/indice_spaziale.h"
#include "cad/selection/passo_selezione.h"
#include "cad/selection/selezione.h"
#include "disegno_prova.h"
#include "tela_registrata.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace {

using prova::TelaRegistrata;

// The type filter that admits every kind of entity used in these tests. It is not the same as an
// empty filter, which rejects even a polyline lying right under the pick.
const QString kTutti = QStringLiteral("*");

// Returns how many entities this one pick newly selected, so 0 means either nothing hit or only
// entities that were already selected. The false before the services keeps the rest of a hit
// entity's group out of the count.
int pick(cad::ContestoDisegno &ctx, double e, double n, const QString &tipi = kTutti,
         const cad::ServiziSelezione &s = {})
{
    return cad::SelezionaEntitaPerModo(ctx, 1, 1, 1, e, n, 0, 0, tipi, QString(), false, s);
}

// The order of the corners carries meaning: with e1 below e2 only entities wholly inside count,
// with e1 above e2 those that cross count as well. For example 5 to 12 is an inside window and 12
// to 5 a crossing one.
int finestra(cad::ContestoDisegno &ctx, double e1, double n1, double e2, double n2, int vertici = 1)
{
    return cad::SelezionaEntitaPerModo(ctx, 2, 1, vertici, e1, n1, e2, n2, kTutti, QString(), false);
}

// GoogleTest builds a new fixture for each test, so selection marks, counters and list indices
// never carry over from one test to the next.
class Selezione : public ::testing::Test {
protected:
    void SetUp() override { prova::prepara(ctx); }
    cad::ContestoDisegno ctx;
};

TEST_F(Selezione, LineeSovrappostePreseUnaAllaVolta)
{
    const int prima = prova::linea(ctx, 0, 0, 10, 0);
    const int seconda = prova::linea(ctx, 0, 0, 10, 0);
    EXPECT_EQ(pick(ctx, 5, 0.01), 1);
    // The line added last wins the first pick. The next pick passes over it because it is already
    // selected and reaches the one below, and the third finds nothing left to take.
    EXPECT_EQ(ctx.ListaEntita[seconda]->Selezionato, 1);
    EXPECT_EQ(ctx.ListaEntita[prima]->Selezionato, 0);
    EXPECT_EQ(pick(ctx, 5, 0.01), 1);
    EXPECT_EQ(ctx.ListaEntita[prima]->Selezionato, 1);
    EXPECT_EQ(pick(ctx, 5, 0.01), 0);
}

TEST_F(Selezione, FinestraDaDestraEIntersezione)
{
    const int l = prova::linea(ctx, 0, 0, 10, 0);
    // The line runs from 0 to 10 and the window from 5 to 12, so its first end stays outside. The
    // same rectangle given from the other side takes it.
    EXPECT_EQ(finestra(ctx, 5, -1, 12, 1), 0);  // left to right over half of it: inside only
    EXPECT_EQ(finestra(ctx, 12, 1, 5, -1), 1);  // right to left: crossing
    EXPECT_EQ(ctx.ListaEntita[l]->Selezionato, 1);
    EXPECT_EQ(finestra(ctx, -1, -1, 12, 1), 0);  // already selected: not counted again
}

// Walls, windows and doors are skipped by both rectangle modes even though the rectangle holds all
// three. Walls and windows can still be picked singly, doors cannot.
TEST_F(Selezione, MuriFinestrePorteMaiPerFinestra)
{
    const int muro = prova::segmento(ctx, cad::entita::Muro, 0, 0, 10, 0);
    const int finestraW = prova::segmento(ctx, cad::entita::Finestra, 0, 5, 4, 5, 0, 0, 0.15);
    prova::segmento(ctx, cad::entita::Porta, 0, 8, 1, 8);
    EXPECT_EQ(finestra(ctx, -1, -1, 11, 11), 0);
    EXPECT_EQ(finestra(ctx, 11, 11, -1, -1), 0);
    EXPECT_EQ(pick(ctx, 3, 0.02), 1);
    EXPECT_EQ(ctx.ListaEntita[muro]->Selezionato, 1);
    // The window is picked on its tick across the middle, never on its axis.
    EXPECT_EQ(pick(ctx, 0.5, 5), 0);
    // The window runs from (0,5) to (4,5), so its middle is at east 2. The pick lies 0.1 north of
    // the axis there, on the tick.
    EXPECT_EQ(pick(ctx, 2, 5.1), 1);
    EXPECT_EQ(ctx.ListaEntita[finestraW]->Selezionato, 1);
    EXPECT_EQ(pick(ctx, 0.5, 8), 0);  // doors: never
}

TEST_F(Selezione, SfondoCongelatiEFiltroTipi)
{
    ctx.ListaLayer.push_back({QStringLiteral("SFONDO_CAD"), 0xC0C0C0, 0, 0});
    const int sfondo = prova::linea(ctx, 0, 0, 10, 0);
    ctx.ListaEntita[sfondo]->Layer = 1;
    const int congelata = prova::linea(ctx, 0, 1, 10, 1);
    ctx.ListaEntita[congelata]->Congelato = 1;
    // Each of the two lines is picked exactly on its axis and both rectangles enclose them, so a
    // result of 0 comes from the background layer or the frozen mark and not from a miss.
    EXPECT_EQ(pick(ctx, 5, 0), 0);
    EXPECT_EQ(pick(ctx, 5, 1), 0);
    EXPECT_EQ(finestra(ctx, -1, -1, 11, 2), 0);
    EXPECT_EQ(finestra(ctx, 11, 2, -1, -1), 0);

    prova::cerchio(ctx, 20, 0, 1);
    prova::polilinea(ctx, {{30, 0}, {32, 0}});
    // The filter is a set of type letters: L and O let lines and polylines through but not the
    // circle. A refused pick leaves the entity unselected, which is why the later picks at the
    // same places can still count 1.
    EXPECT_EQ(pick(ctx, 21, 0, QStringLiteral("LO")), 0);
    EXPECT_EQ(pick(ctx, 31, 0, QString()), 0);
    EXPECT_EQ(pick(ctx, 31, 0, QStringLiteral("LO")), 1);
    EXPECT_EQ(pick(ctx, 21, 0, QStringLiteral("C")), 1);
}

TEST_F(Selezione, PrimoRecordETops)
{
    const int l = prova::linea(ctx, 0, 0, 10, 0);
    ctx.ListaEntita[l]->Top = QLatin1Char('*');
    // The second string filters on the record's Top mark: a blank does not admit a line marked
    // with an asterisk, while the empty string that pick() passes does.
    EXPECT_EQ(cad::SelezionaEntitaPerModo(ctx, 1, 1, 1, 5, 0, 0, 0, kTutti, QStringLiteral(" "), false), 0);
    EXPECT_EQ(pick(ctx, 5, 0), 1);
    EXPECT_EQ(cad::SelezionaEntitaPerModo(ctx, 7, 1, 1, 5, 0, 0, 0, kTutti, QString(), false), 0);
}

// A polyline takes one head record followed by one record for each vertex, so o is the head and o
// + 1 to o + 3 are the vertices (0,0), (4,0) and (4,3).
TEST_F(Selezione, PolilineaPerFinestraSegnaIVertici)
{
    const int o = prova::polilinea(ctx, {{0, 0}, {4, 0}, {4, 3}});
    TelaRegistrata tela;
    cad::ServiziSelezione s;
    // With a canvas in the services the selection also highlights what it takes, and it is the
    // highlight that spreads the mark to the vertices and draws the control points counted below.
    s.Tela = &tela;
    // The corners span east 3 to 5 and north -1 to 1, so only the vertex (4,0) lies inside. The 2
    // after the mode is the value that vertex receives.
    EXPECT_EQ(cad::SelezionaEntitaPerModo(ctx, 2, 1, 2, 5, -1, 3, 1, kTutti, QString(), false, s), 1);  // crossing
    EXPECT_EQ(ctx.ListaEntita[o]->Selezionato, 1);
    EXPECT_EQ(ctx.ListaEntita[o + 1]->Selezionato, 1);   // the highlight marked it, outside the window
    EXPECT_EQ(ctx.ListaEntita[o + 2]->Selezionato, 2);   // inside: the vertex value
    EXPECT_EQ(ctx.ListaEntita[o + 3]->Selezionato, 1);
    EXPECT_EQ(tela.Controlli, 3);
}

TEST_F(Selezione, GruppoEBlocchi)
{
    const int a = prova::linea(ctx, 0, 0, 10, 0);
    const int b = prova::linea(ctx, 50, 50, 60, 50);
    ctx.ListaEntita[a]->Gruppo = ctx.ListaEntita[b]->Gruppo = 7;
    // Only the first line is under the pick. The second is 50 units away and comes along because
    // both carry group 7 and the last argument asks for whole groups, so the count is 2.
    EXPECT_EQ(cad::SelezionaEntitaPerModo(ctx, 1, 1, 1, 5, 0, 0, 0, kTutti, QString(), true), 2);
    EXPECT_EQ(ctx.ListaEntita[b]->Selezionato, 1);

    // A reference to a definition of one line, turned by 90°.
    auto def = std::make_unique<cad::InfoEntita>();
    def->Entita = QChar(cad::entita::Blocco);
    def->Testo = QStringLiteral("PORTA1");
    // The definition's head record must go in before its members: the members carry no block name
    // here, so their place after the head is what ties them to it.
    ctx.ListaBlocchi.push_back(std::move(def));
    auto membro = std::make_unique<cad::InfoEntita>();
    membro->Entita = QChar(cad::entita::Linea);
    // Only the second east is set. The checks below count on the other coordinates being zero,
    // which makes the member the line (0,0)-(2,0) in the block's own coordinates.
    membro->Est2 = 2;
    ctx.ListaBlocchi.push_back(std::move(membro));
    // The name matches despite the spaces and the lower case. Turned by 90° about (100,100), the
    // member runs from (100,100) to (100,102), so the pick at (100.01,101.5) is 0.01 off it.
    EXPECT_TRUE(cad::IntercettaBlocco(ctx, QStringLiteral(" porta1 "), 1, 100, 100, 0, 1, 1, 1, std::numbers::pi / 2,
                                      100.01, 101.5, 0, 0, 0.04));
    // This point would lie on the member if the rotation were ignored, so it shows that the angle
    // is applied.
    EXPECT_FALSE(cad::IntercettaBlocco(ctx, QStringLiteral("PORTA1"), 1, 100, 100, 0, 1, 1, 1, std::numbers::pi / 2,
                                       101.5, 100, 0, 0, 0.04));
    EXPECT_TRUE(cad::IntercettaBlocco(ctx, QStringLiteral("PORTA1"), 2, 100, 100, 0, 1, 1, 1, 0, 99, 99, 103, 101, 0));
    // A missing definition: the insertion point against the rectangle.
    EXPECT_TRUE(cad::IntercettaBlocco(ctx, QStringLiteral("NESSUNO"), 2, 5, 5, 0, 1, 1, 1, 0, 4, 4, 6, 6, 0));
    EXPECT_FALSE(cad::IntercettaBlocco(ctx, QStringLiteral("NESSUNO"), 2, 5, 5, 0, 1, 1, 1, 0, 6, 6, 7, 7, 0));
}

TEST_F(Selezione, DeselezionaEInverti)
{
    const int a = prova::linea(ctx, 0, 0, 10, 0);
    const int b = prova::linea(ctx, 0, 1, 10, 1);
    ctx.ListaEntita[a]->Selezionato = 1;
    ctx.ListaEntita[b]->Selezionato = -1;  // made by a command, not counted: left alone
    // The marks above are written directly into the records, which does not touch the counter, so
    // it has to be set by hand to agree with them.
    ctx.ContatoreSelezione = 1;
    cad::DeselezionaTutto(ctx, true);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Deselezionati: 1"));
    EXPECT_EQ(ctx.ListaEntita[a]->Selezionato, 0);
    EXPECT_EQ(ctx.ListaEntita[b]->Selezionato, -1);
    EXPECT_EQ(ctx.ContatoreSelezione, 0);

    const std::int64_t g = ctx.ListaEntita[a]->Gestore;
    // Toggling by handle keeps the mark and the counter in step: 0 to 1, then back to 0. The third
    // call uses a handle that neither line has and must change neither of them.
    cad::InvertiSelezionePerGestore(ctx, g);
    EXPECT_EQ(ctx.ListaEntita[a]->Selezionato, 1);
    EXPECT_EQ(ctx.ContatoreSelezione, 1);
    cad::InvertiSelezionePerGestore(ctx, g);
    cad::InvertiSelezionePerGestore(ctx, g + 1000);
    EXPECT_EQ(ctx.ListaEntita[a]->Selezionato, 0);
    EXPECT_EQ(ctx.ContatoreSelezione, 0);
}

// The index must pick exactly what the whole walk picks, in the same order.
TEST_F(Selezione, IndiceDaGliStessiRisultati)
{
    // A fixed seed repeats the same drawing on each run with a given standard library. The order
    // in which call arguments draw their numbers may differ between compilers, which does no harm
    // because both lists hold the same records.
    std::mt19937 caso(45);
    std::uniform_real_distribution<double> u(0, 20);
    for (int i = 0; i < 600; ++i) {
        const double e = u(caso), n = u(caso);
        switch (i % 6) {
        case 0: prova::linea(ctx, e, n, e + u(caso) / 10, n + u(caso) / 10); break;
        case 1: prova::cerchio(ctx, e, n, u(caso) / 20); break;
        case 2: prova::arco(ctx, e, n, u(caso) / 20, 0, 4); break;
        case 3: prova::punto(ctx, e, n); break;
        case 4: prova::polilinea(ctx, {{e, n, 0.5}, {e + 0.5, n}, {e + 0.5, n + 0.5}}); break;
        default: prova::testo(ctx, QStringLiteral("AB"), e, n, 0.2); break;
        }
    }
    // With this bit on, a text is hit anywhere in its box and not just at its insertion point, so
    // the index has to cover the whole box. Both contexts need the same modes and the same scale,
    // or their picks would differ for reasons unrelated to the index.
    ctx.Osnap.Modi = 0x100;
    ctx.Vista.ScalaVista = 0.05;
    cad::ContestoDisegno copia;
    prova::prepara(copia, 0.05);
    copia.Osnap.Modi = 0x100;
    // The records are copied one by one because every successful pick changes the selection marks.
    // Two walks over one shared list would disturb each other.
    for (const auto &r : ctx.ListaEntita)
        copia.ListaEntita.push_back(std::make_unique<cad::InfoEntita>(*r));
    cad::IndiceSpaziale indice;
    // Built only after the copy is complete, since an index no longer counts as valid once its
    // list has grown.
    indice.Costruisci(copia.ListaEntita);
    cad::ServiziSelezione s;
    s.Indice = &indice;
    int prese = 0;
    for (int k = 0; k < 400; ++k) {
        const double e = u(caso), n = u(caso);
        // Marks pile up over the 400 picks, so overlapping entities are taken one after another
        // and a wrong choice in one round affects later ones.
        const int a = pick(ctx, e, n), b = pick(copia, e, n, kTutti, s);
        ASSERT_EQ(a, b) << k;
        prese += a;
    }
    // Guards against an empty comparison: if almost every pick missed, both sides would agree
    // without testing anything.
    EXPECT_GT(prese, 20);
    // Equal counts could still hide different entities, so the marks are compared record by
    // record, vertices included.
    for (size_t i = 0; i < ctx.ListaEntita.size(); ++i)
        ASSERT_EQ(ctx.ListaEntita[i]->Selezionato, copia.ListaEntita[i]->Selezionato) << i;
    // A list changed behind its back is no longer served by the index.
    prova::linea(copia, 0, 0, 1, 1);
    EXPECT_FALSE(indice.Valido(copia.ListaEntita));
}

TEST_F(Selezione, IndiceCasiLimite)
{
    cad::IndiceSpaziale indice;
    // Building on an empty list is allowed, and a query then gives no candidates.
    indice.Costruisci(ctx.ListaEntita);
    std::vector<int> c;
    indice.Candidati(0, 0, 1, 1, c);
    EXPECT_TRUE(c.empty());
    // Many small lines and one that crosses the whole drawing: it is found anywhere on it.
    for (int i = 0; i < 2000; ++i)
        prova::linea(ctx, i % 50, i / 50, i % 50 + 0.1, i / 50);
    const int lunga = prova::linea(ctx, -100, -100, 100, 100);
    const int vuota = prova::polilinea(ctx, {});
    indice.Costruisci(ctx.ListaEntita);
    ASSERT_TRUE(indice.Valido(ctx.ListaEntita));
    indice.Candidati(33.33, 33.33, 33.34, 33.34, c);
    EXPECT_NE(std::find(c.begin(), c.end(), lunga), c.end());
    EXPECT_NE(std::find(c.begin(), c.end(), vuota), c.end());  // no box: always a candidate
    // Candidates come back in list order, which is what lets an indexed pick choose among
    // overlapping entities just as the whole walk does.
    EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
    cad::ServiziSelezione s;
    s.Indice = &indice;
    EXPECT_EQ(pick(ctx, 33.335, 33.335, kTutti, s), 1);
    EXPECT_EQ(ctx.ListaEntita[lunga]->Selezionato, 1);
    // Outside the drawing nothing but the entities without a box.
    indice.Candidati(500, 500, 501, 501, c);
    // The polyline without vertices remains a candidate out here, but the exact hit test turns it
    // down.
    EXPECT_EQ(pick(ctx, 500.5, 500.5, kTutti, s), 0);
    // The list itself has not changed here, so Invalida alone must be enough to make the index
    // refuse it.
    indice.Invalida();
    EXPECT_FALSE(indice.Valido(ctx.ListaEntita));
}

TEST_F(Selezione, IndiceLungoSegmentiERaggi)
{
    // Every line that crosses a segment or a ray is among its candidates, and a short segment
    // has far fewer candidates than the drawing has lines.
    std::mt19937 caso(3);
    std::uniform_real_distribution<double> u(0, 100), d(-2, 2), a(0, 2 * std::numbers::pi);
    for (int i = 0; i < 3000; ++i) {
        const double x = u(caso), y = u(caso);
        prova::linea(ctx, x, y, x + d(caso), i % 7 == 0 ? y : y + d(caso));
    }
    cad::IndiceSpaziale indice;
    indice.Costruisci(ctx.ListaEntita);
    std::vector<int> c;
    // Checks c against an exhaustive crossing test over every line. Extra candidates are accepted,
    // a missing one is not. The order is checked first because binary_search needs a sorted range.
    const auto controlla = [&](double e1, double n1, double e2, double n2) {
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
        for (int i = 0; i < int(ctx.ListaEntita.size()); ++i) {
            const cad::InfoEntita &r = *ctx.ListaEntita[std::size_t(i)];
            cad::PuntoPiano p;
            if (cad::IntersecaSegmenti(p, e1, n1, e2, n2, r.Est1, r.Nord1, r.Est2, r.Nord2))
                ASSERT_TRUE(std::binary_search(c.begin(), c.end(), i)) << i;
        }
    };
    for (int k = 0; k < 100; ++k) {
        const double e1 = u(caso), n1 = u(caso);
        // Long and short, slanted, level and upright.
        const double e2 = k % 5 == 0 ? e1 : u(caso), n2 = k % 5 == 1 ? n1 : u(caso);
        indice.CandidatiLungo(e1, n1, e2, n2, 1e-3, c);
        controlla(e1, n1, e2, n2);
        // Every fourth ray runs along an axis: k % 8 is then 0 or 4, which gives an angle of 0 or
        // 180°. The others point anywhere.
        const double angolo = k % 4 == 0 ? (k % 8) * std::numbers::pi / 4 : a(caso);
        indice.CandidatiRaggio(e1, n1, angolo, 1e-3, c);
        // The ray is stood in for by a segment 300 long. The lines stay within about -2 to 102 on
        // each axis, a diagonal of about 147, so it leaves the drawing from any start.
        controlla(e1, n1, e1 + 300 * std::cos(angolo), n1 + 300 * std::sin(angolo));
    }
    // Without an upper bound, an index that returned the whole list would pass everything above. A
    // segment 2 long must give fewer than 100 of the 3000 lines.
    indice.CandidatiLungo(50, 50, 52, 50, 1e-3, c);
    EXPECT_LT(c.size(), 100u);
}

TEST_F(Selezione, PassoInterattivo)
{
    prova::linea(ctx, 0, 0, 10, 0);
    prova::linea(ctx, 0, 5, 10, 5);
    // One object goes through the whole dialogue below, so each call depends on the state left by
    // the one before: the open window, the selection counter and the command code.
    cad::PassoSelezione passo(ctx, {});
    int rigenerazioni = 0, menu = 0;
    passo.Rigenera = [&] { ++rigenerazioni; };
    passo.MenuRapido = [&] { ++menu; };
    passo.SelezioneConMouse(5, 0.01, 0);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Trovato: 1"));
    EXPECT_EQ(ctx.ContatoreSelezione, 1);
    EXPECT_EQ(rigenerazioni, 1);
    passo.SelezioneConMouse(5, 2, 0);  // nothing there: a window opens
    EXPECT_TRUE(passo.FinestraAperta());
    // The rectangle from (5,2) to (6,3) lies between the lines at north 0 and north 5. Finding
    // nothing still closes the window, so the next point starts afresh.
    passo.SelezioneConMouse(6, 3, 0);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Trovati: 0"));
    EXPECT_FALSE(passo.FinestraAperta());
    passo.SelezioneDaTastiera(13, QStringLiteral("x,y"));
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
    // Spaces around typed coordinates are ignored. The point (11,6) touches neither line, so it
    // becomes the first corner of a new window, just as an empty mouse pick does.
    passo.SelezioneDaTastiera(13, QStringLiteral(" 11,6 "));
    EXPECT_TRUE(passo.FinestraAperta());
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Inserire il secondo punto"));
    // Dragging moves the second corner but neither selects nor closes. The corner that counts is
    // the one typed next.
    passo.TrascinaFinestraSelezione(3, 4);
    EXPECT_EQ(passo.SecondoAngolo.Est, 3);
    // From (11,6) to (5,4) the window covers only half of the line at north 5, enough because it
    // runs leftwards. The counter reaches 2 because the line picked earlier is still selected.
    passo.SelezioneDaTastiera(13, QStringLiteral("5,4"));  // leftwards: crossing
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Trovati: 1"));
    EXPECT_EQ(ctx.ContatoreSelezione, 2);
    EXPECT_FALSE(passo.FinestraAperta());
    // With a last argument of 1 the call is not a pick: with no command running and no window open
    // it brings up the quick menu.
    passo.SelezioneConMouse(0, 0, 1);
    EXPECT_EQ(menu, 1);
    // With no command running, key 27 clears the whole selection. With a command code set, as
    // below, it ends that command instead.
    passo.SelezioneDaTastiera(27, QString());
    EXPECT_EQ(ctx.ContatoreSelezione, 0);
    EXPECT_EQ(ctx.ListaEntita[0]->Selezionato, 0);
    // A command whose selection nobody takes ends cancelled.
    ctx.Comando.Codice = 122;
    passo.SelezioneDaTastiera(27, QString());
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(ctx.Comando.Codice, 0);
    ctx.Comando.Codice = 202;
    // A true answer means the command has taken the selection, so its code stays in place instead
    // of being reset to 0 as a cancelled one is.
    passo.ChiudiSelezione = [&](int codice, int) { return codice == 202; };
    passo.SelezioneConMouse(0, 0, 1);
    EXPECT_EQ(ctx.Comando.Codice, 202);
}

// The two colours differ so that a recorded row shows what was drawn: c0 for the background
// colour, c16711680 for a control point. The highlighter is built from the context and the canvas,
// so it must be declared after both.
class Evidenziazione : public ::testing::Test {
protected:
    void SetUp() override
    {
        prova::prepara(ctx);
        ctx.Impostazioni.ColoreSfondo = 0;
        ctx.Impostazioni.ColorePuntoControllo = 16711680;
    }
    cad::ContestoDisegno ctx;
    TelaRegistrata tela;
    cad::Evidenziatore ev{ctx, tela};
};

TEST_F(Evidenziazione, PuntiDiControlloPerTipo)
{
    struct Caso {
        int testa;
        int controlli;
    };
    // Each row adds its entity while the table is being filled and keeps the index of its head
    // record. A whole ellipse and an arc of one give different numbers of control points, 5 and 4.
    const Caso casi[] = {
        {prova::linea(ctx, 0, 0, 10, 0), 3},
        {prova::cerchio(ctx, 0, 0, 1), 5},
        {prova::arco(ctx, 0, 0, 1, 0, 1), 3},
        {prova::ellisse(ctx, 0, 0, 2, 0, 0.5, 0, 2 * std::numbers::pi), 5},
        {prova::ellisse(ctx, 0, 0, 2, 0, 0.5, 0.5, 1), 4},
        {prova::segmento(ctx, cad::entita::Finestra, 0, 0, 2, 0, 0, 0, 0.2), 6},
    };
    for (const Caso &c : casi) {
        // The canvas only adds to its count, so it is reset before each call to leave the points
        // of that call alone.
        tela.Controlli = 0;
        ev.EvidenziaEntita(c.testa, true);
        EXPECT_EQ(tela.Controlli, c.controlli) << c.testa;
        tela.Controlli = 0;
        ev.EvidenziaEntita(c.testa, false);
        EXPECT_EQ(tela.Controlli, 0);
    }
    EXPECT_TRUE(tela.Righe.contains(QStringLiteral("segmento 0 0 10 0 c0")));  // dotted in the background colour
}

TEST_F(Evidenziazione, PuntiEStili)
{
    ev.EvidenziaPunto(0, true, 1, 2);
    ev.EvidenziaPunto(1, true, 1, 2);
    // Styles 0 and 1 have no symbol worth redrawing, so only the control mark appears for each.
    // Style 35 below records its own symbol first, with the style negated, and the control mark
    // after it.
    EXPECT_EQ(tela.Righe, QStringList({QStringLiteral("simbolo 65 1 2 c16711680"), QStringLiteral("simbolo 65 1 2 c16711680")}));
    tela.Righe.clear();
    ev.EvidenziaPunto(35, true, 1, 2);
    EXPECT_EQ(tela.Righe, QStringList({QStringLiteral("simbolo -35 1 2 c0"), QStringLiteral("simbolo 65 1 2 c16711680")}));
    tela.Righe.clear();
    ev.EvidenziaPunto(35, false, 1, 2);
    EXPECT_TRUE(tela.Righe.isEmpty());
}

TEST_F(Evidenziazione, ColoreDelTestoDallaFonte)
{
    ctx.ListaStiliTesto = {{QStringLiteral("STANDARD"), 0, 0, 1}, {QStringLiteral("TRATTO"), 3, 0, 1}};
    ev.EvidenziaTesto(QStringLiteral("A"), 0, true, 0, 0, 2, 0, 1);
    ev.EvidenziaTesto(QStringLiteral("B"), 1, false, 0, 0, 2, 0, 1);
    // The rows are checked by position, with one more row falling between the two texts. Recording
    // more or fewer rows before the second text would shift the next check.
    EXPECT_EQ(tela.Righe.at(0), QStringLiteral("testo A 2 c16711680"));
    EXPECT_EQ(tela.Righe.at(2), QStringLiteral("testo B 2 c0"));
}

TEST_F(Evidenziazione, PolilineaConValore2)
{
    const int o = prova::polilinea(ctx, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ctx.ListaEntita[o + 2]->Selezionato = 2;
    ctx.ListaEntita[o + 3]->Selezionato = 2;
    // The call takes the index of the first vertex, o + 1, and not that of the head. With value 2
    // it reads the marks already in the vertices and does not write new ones, so the two end
    // vertices stay at 0.
    ev.EvidenziaPolilinea(QChar(cad::entita::Polilinea), o + 1, 2, false, true);
    // Only the side between the two vertices marked 2, and their control points.
    EXPECT_EQ(tela.Righe.filter(QStringLiteral("segmento")), QStringList({QStringLiteral("segmento 1 0 2 0 c0")}));
    EXPECT_EQ(tela.Controlli, 2);
    EXPECT_EQ(ctx.ListaEntita[o + 1]->Selezionato, 0);
    EXPECT_EQ(ctx.ListaEntita[o + 4]->Selezionato, 0);
    // An ordinary mark goes into every vertex but never over a 2.
    tela.Controlli = 0;
    ev.EvidenziaPolilinea(QChar(cad::entita::Polilinea), o + 1, 1, false, true);
    EXPECT_EQ(tela.Controlli, 4);
    EXPECT_EQ(ctx.ListaEntita[o + 1]->Selezionato, 1);
    EXPECT_EQ(ctx.ListaEntita[o + 2]->Selezionato, 2);
}

TEST_F(Evidenziazione, LatoConBulgeEArcoAlContrario)
{
    // A bulge is the tangent of a quarter of the arc's angle, negative when clockwise. Here -1
    // gives a half circle over a chord of 2, so the centre is (1,0) and the radius 1.
    const int o = prova::polilinea(ctx, {{0, 0, -1}, {2, 0}});
    ev.EvidenziaPolilinea(QChar(cad::entita::Polilinea), o + 1, 1, false, true);
    // A clockwise side is handed over from its second end to its first.
    EXPECT_TRUE(tela.Righe.contains(QStringLiteral("arco 1 0 1 da 2 0 a 0 0")));
    EXPECT_EQ(tela.Controlli, 3);  // both vertices and the middle of the arc
}

TEST_F(Evidenziazione, TratteggioSempreConControlliEAreaSolida)
{
    const int h = prova::lati(ctx, cad::entita::Tratteggio, {{{0, 0}, {1, 0}, {1, 1}}});
    // Unlike the calls for other kinds, this one has no argument to turn control points off: the
    // three sides give six. The mark also reaches the records after the head, such as h + 2.
    ev.EvidenziaTratteggio(h, 1);
    EXPECT_EQ(tela.Controlli, 6);
    EXPECT_EQ(ctx.ListaEntita[h + 2]->Selezionato, 1);
    tela.Controlli = 0;
    const int r = prova::lati(ctx, cad::entita::Area, {{{0, 0}, {1, 0}, {1, 1}}});
    ctx.ListaEntita[r]->TipoLinea = -2;
    ctx.ListaEntita[r]->Colore = 255;
    ctx.Impostazioni.Rigenera = 2;
    // Cleared so that row 0 belongs to this call. The regeneration row, carrying the index of the
    // area's head record, must come before the row that sets its colour.
    tela.Righe.clear();
    ev.EvidenziaArea(QChar(cad::entita::Area), r, 1, false, ctx.ListaEntita);
    EXPECT_EQ(tela.Righe.at(0), QStringLiteral("rigenerazione 4 R %1").arg(r));
    EXPECT_EQ(tela.Righe.at(1), QStringLiteral("colore entita 255 0"));
    EXPECT_EQ(tela.Controlli, 0);
}

}  // namespace
