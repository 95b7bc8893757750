/*
 * Drives the drawing commands (lines, polylines, areas, 3D faces, arcs, circles, ellipses, texts)
 * through a test bench that stands in for the user. A test starts a command, feeds it clicks,
 * typed text, Esc or the right button, and then reads back the records in ListaEntita, the last
 * messages and the undo steps. Input order matters, because Comando.Passo decides whether the same
 * text is read as a point, a radius, an angle or an option. Settings changed on a bench last as
 * long as that bench, so a test that needs a clean state builds another one.
 */
#include "banco_comandi.h"

#include "cad/draw/canvas_registrato.h"
#include "cad/geometry/geometria_piana.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

namespace {

using namespace cad::codice_comando;
using cad::InfoEntita;
using prova::Banco;
using prova::kAnnullato;
using prova::kNonValido;
using prova::kTerminato;

// Points chain: the end of one line is the start of the next, so three clicks give two lines and a
// lone click gives nothing to keep.
TEST(Linea, ThreePointsThenRightButtonLeaveTwoLinesAndOnePointLeavesNone)
{
    Banco t;
    t.avvia(Linea);
    EXPECT_EQ(t.ultima(), QStringLiteral("LINEA: Inserire il primo punto (e,n,q)"));
    t.clic(0, 0);
    EXPECT_EQ(t.ultima(), QStringLiteral("(0.0000,0.0000,0.0000) - Inserire il secondo punto (e,n,q)"));
    t.clic(10, 0);
    t.clic(10, 20);
    // The third argument 1 is the right button. It ends the run and its position is not taken as a
    // point; otherwise a third line back to (0,0) would be counted below.
    t.clic(0, 0, 1);
    const auto linee = t.teste(cad::entita::Linea);
    ASSERT_EQ(linee.size(), 2u);
    // The second line runs from (10,0) to (10,20), so its start proves the chaining and its end
    // proves the last click.
    EXPECT_EQ(linee[1]->Est1, 10);
    EXPECT_EQ(linee[1]->Nord2, 20);
    EXPECT_EQ(t.ultima(), kTerminato);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    // Both lines belong to the one undo step of the run.
    EXPECT_EQ(t.passiUndo.size(), 1u);

    Banco u;
    u.avvia(Linea);
    u.clic(5, 5);
    u.esc();
    EXPECT_TRUE(u.ctx.ListaEntita.empty());
    EXPECT_EQ(u.ultima(), kAnnullato);  // nothing was made
}

// Esc is not a plain undo here: with two points it ends the polyline and keeps it, with one point
// nothing can be kept.
TEST(Polilinea, EscKeepsAnOpenPolylineAndACancelAfterOnePointRemovesIt)
{
    Banco t;
    t.avvia(Polilinea);
    t.clic(0, 0);
    // The length pins the whole hint line, while the next check reads only its beginning.
    EXPECT_EQ(t.ultima().size(), 75);  // the hint line of the options
    EXPECT_TRUE(t.ultima().startsWith(QStringLiteral("  oppure digitare:  \"A\"=Arco(Auto)\\\"AD\"")));
    t.clic(10, 0);
    t.esc();
    // A polyline is one head record followed by one record for each vertex: two points give 1 + 2
    // = 3. The head's Val1 tells open (0) from closed (1).
    ASSERT_EQ(t.ctx.ListaEntita.size(), 3u);
    EXPECT_EQ(t.ctx.ListaEntita[0]->Val1, 0);  // open
    EXPECT_EQ(t.ctx.ContatoreEntita, 1);
    EXPECT_EQ(t.ultima(), kTerminato);

    // Enter on an empty command line ends it the same way, with the points given.
    Banco v;
    v.avvia(Polilinea);
    v.digita(QStringLiteral("0,0"));
    v.clic(10, 0);
    v.clic(10, 5);
    v.digita(QString());
    // Head plus three vertices; index 3 is therefore the last point, (10,5).
    ASSERT_EQ(v.ctx.ListaEntita.size(), 4u);
    EXPECT_EQ(v.ctx.ListaEntita[3]->Nord1, 5);
    EXPECT_EQ(v.ultima(), kTerminato);
    EXPECT_EQ(v.ctx.Comando.Codice, 0);
    // Every record of it carries the command's group: undone, it goes whole.
    for (const auto &r : v.ctx.ListaEntita)
        EXPECT_EQ(r->Undo, v.ctx.ContatoreUndo);

    Banco u;
    u.avvia(Polilinea);
    u.clic(0, 0);
    u.clic(0, 0, 1);
    EXPECT_TRUE(u.ctx.ListaEntita.empty());
    // The entity counter must come back to 0 together with the emptied list, or the next entity
    // would be numbered after one that does not exist.
    EXPECT_EQ(u.ctx.ContatoreEntita, 0);
}

// Closing ends the polyline but not the command, which returns to step 0 under the same code and
// waits for another first point.
TEST(Polilinea, CClosesOnTheFirstPointAndTheNextClickStartsANewOne)
{
    Banco t;
    t.avvia(Polilinea);
    t.clic(0, 0);
    t.clic(10, 0);
    t.clic(10, 10);
    t.digita(QStringLiteral("c"));
    // Head, three vertices and a closing vertex: 1 + 3 + 1 = 5. The closing one, at index 4,
    // repeats the coordinates of the first point.
    ASSERT_EQ(t.ctx.ListaEntita.size(), 5u);
    EXPECT_EQ(t.ctx.ListaEntita[0]->Val1, 1);
    EXPECT_EQ(t.ctx.ListaEntita[4]->Est1, 0);
    EXPECT_EQ(t.ctx.ListaEntita[4]->Nord1, 0);
    EXPECT_TRUE(t.ultima().endsWith(QStringLiteral("- Inserire il primo punto (e,n,q)")));
    EXPECT_EQ(t.ctx.Comando.Passo, 0);
    EXPECT_EQ(t.ctx.Comando.Codice, Polilinea);
    t.clic(50, 50);
    t.clic(60, 50);
    // Two heads show that the clicks after the closure did not lengthen the closed polyline.
    EXPECT_EQ(t.teste(cad::entita::Polilinea).size(), 2u);
}

// A bulge is the tangent of a quarter of the arc's angle, and it is stored on the vertex where the
// side starts. Index 1 is thus the first vertex, index 2 the second.
TEST(Polilinea, ArcSideBulgeLivesOnTheStartVertexAndLeavesEastByDefault)
{
    Banco t;
    t.avvia(Polilinea);
    t.clic(0, 0);
    t.digita(QStringLiteral("A"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Polilinea in arco automatico"));
    t.clic(10, 10);
    ASSERT_EQ(t.ctx.ListaEntita.size(), 3u);
    // Leaving east towards (10, 10): a quarter turn counter-clockwise, bulge tan(π/8).
    EXPECT_NEAR(t.ctx.ListaEntita[1]->Val1, std::tan(std::numbers::pi / 8), 1e-9);
    // No side leaves the last vertex yet, so its bulge stays 0.
    EXPECT_EQ(t.ctx.ListaEntita[2]->Val1, 0);
    // The arc leaves at angle 0 and turns by π/2, so it arrives heading north. This direction is
    // kept for the side that follows.
    EXPECT_NEAR(t.cmd.DirezioneTangente, std::numbers::pi / 2, 1e-9);

    // A direction asked for, then a typed point: a straight side and the direction still awaited.
    Banco u;
    u.avvia(Polilinea);
    u.clic(0, 0);
    u.digita(QStringLiteral("ad"));
    EXPECT_EQ(u.ultima(), QStringLiteral("Specificare la direzione per l'arco di polilinea"));
    u.digita(QStringLiteral("10,0"));
    EXPECT_EQ(u.ctx.ListaEntita[1]->Val1, 0);
    EXPECT_EQ(u.cmd.ModoArco, 2);
    // The direction click (north) creates nothing; the next side leaves northwards.
    u.clic(10, 10);
    EXPECT_EQ(u.ultima(), QStringLiteral("Direzione inserita"));
    // Still the head and two vertices: the click was used up as a direction.
    EXPECT_EQ(u.ctx.ListaEntita.size(), 3u);
    u.clic(0, 0);
    // From (10,0) heading north to (0,0) the arc turns by π, and tan(π/4) = 1. The record is the
    // one of vertex (10,0), where the side begins.
    EXPECT_NEAR(u.ctx.ListaEntita[2]->Val1, 1, 1e-6);  // a half circle back west
}

TEST(Polilinea, TypedInputRulesOfTheSteps)
{
    Banco t;
    t.avvia(Polilinea);
    t.digita(QStringLiteral("C"));  // an option before the first point is a bad point
    EXPECT_EQ(t.ultima(), kNonValido);
    EXPECT_EQ(t.ctx.Comando.Passo, 0);
    // A refused text is cleared from the command line, so the user types the point again from
    // nothing.
    EXPECT_TRUE(t.cmd.RigaComando.isEmpty());
    // North first: "5,6" is north 5, east 6, echoed in the same order.
    t.ctx.Impostazioni.AsseNordPrima = 1;
    // A point typed with two fields takes this height, which is why the echo below ends in 2.0000.
    t.ctx.Impostazioni.QuotaDefault = 2;
    t.digita(QStringLiteral("5,6"));
    EXPECT_EQ(t.ctx.Comando.UltimoPunto.Est, 6);
    EXPECT_EQ(t.ctx.Comando.UltimoPunto.Nord, 5);
    EXPECT_EQ(t.ctx.Comando.UltimoPunto.Quota, 2);
    // The echo is read from the last row but one, because the hint line of the options is written
    // after it.
    EXPECT_TRUE(t.ctx.Messaggi.righe()[t.ctx.Messaggi.righe().size() - 2].startsWith(
        QStringLiteral("(5.0000,6.0000,2.0000) - Inserire il secondo punto (n,e,q)")));
    t.digita(QStringLiteral("x,1"));
    EXPECT_EQ(t.ultima(), kNonValido);
    // A bad second point leaves the step where it was: the first point given remains valid.
    EXPECT_EQ(t.ctx.Comando.Passo, 1);
}

// The area and 3D face commands start elsewhere and run the same point steps.
void avviaContorno(Banco &t, int codice)
{
    // The state is set by hand instead of through avvia, so no prompt is written and the undo
    // counter is not advanced. The 5 is the group number that the face test later finds in
    // passiUndo.
    t.ctx.Comando.Codice = codice;
    t.ctx.Comando.Passo = 0;
    t.ctx.ContatoreUndo = 5;
}

// An area needs three points to enclose something. A cancel closes it from there on, and with
// fewer the whole outline is withdrawn, counter included.
TEST(Contorni, AreaClosesOnCancelFromThreePointsAndIsDroppedWithTwo)
{
    Banco t;
    t.ctx.ColoreCorrente = 0x00FF00;
    avviaContorno(t, Area);
    t.clic(0, 0);
    t.clic(20, 0);
    t.clic(20, 20);
    t.clic(0, 0, 1);
    // Head plus one record for each side. Unlike polyline vertices, these records hold both ends,
    // so the third one is the closing side from (20,20) back to (0,0).
    ASSERT_EQ(t.ctx.ListaEntita.size(), 4u);
    EXPECT_EQ(t.ctx.ListaEntita[0]->Entita, QChar(cad::entita::Area));
    EXPECT_EQ(t.ctx.ListaEntita[0]->Ang2, 0x00FF00);  // fill colour
    const InfoEntita &chiusura = *t.ctx.ListaEntita[3];
    EXPECT_EQ(chiusura.Est1, 20);
    EXPECT_EQ(chiusura.Nord1, 20);
    EXPECT_EQ(chiusura.Est2, 0);
    EXPECT_EQ(t.ultima(), kTerminato);

    Banco u;
    avviaContorno(u, Area);
    u.clic(0, 0);
    u.clic(20, 0);
    u.esc();
    EXPECT_TRUE(u.ctx.ListaEntita.empty());
    EXPECT_EQ(u.ctx.ContatoreEntita, 0);
}

TEST(Contorni, AreaAndFaceCommandsStartTheirOutline)
{
    for (const auto &[codice, prompt, lettera] :
         {std::tuple{Area, "AREA: Inserire il primo punto (e,n,q)", cad::entita::Area},
          std::tuple{Faccia3D, "FACCIA 3D: Inserire il primo punto (e,n,q)", cad::entita::Faccia3D}}) {
        SCOPED_TRACE(prompt);
        Banco t;
        // The counter and the rubber-band flag start from values the command must change: 3 has to
        // become 4 and the flag has to be cleared.
        t.ctx.ContatoreUndo = 3;
        t.ctx.Comando.Elastico = true;
        t.avvia(codice);
        EXPECT_EQ(t.ultima(), QLatin1String(prompt));
        EXPECT_EQ(t.ctx.Comando.Codice, codice);
        EXPECT_EQ(t.ctx.Comando.Passo, 0);
        EXPECT_FALSE(t.ctx.Comando.Elastico);
        EXPECT_EQ(t.ctx.ContatoreUndo, 4);
        t.clic(0, 0);
        t.clic(4, 0);
        t.clic(4, 3);
        t.clic(0, 0, 1);
        ASSERT_EQ(t.ctx.ListaEntita.size(), 4u);
        EXPECT_EQ(t.ctx.ListaEntita[0]->Entita, QChar(lettera));
        EXPECT_EQ(t.ctx.ListaEntita[0]->Undo, 4);
    }
}

// The fourth point completes the face and ends the command without any cancel; a cancel after
// three points closes a triangle.
TEST(Contorni, FaceEndsAtItsFourthPointOrAsATriangle)
{
    Banco t;
    avviaContorno(t, Faccia3D);
    t.digita(QStringLiteral("0,0,1"));
    t.digita(QStringLiteral("10,0,1"));
    t.digita(QStringLiteral("A"));  // options are points here
    EXPECT_EQ(t.ultima(), kNonValido);
    t.digita(QStringLiteral("10,10,2"));
    t.digita(QStringLiteral("0,10,2"));
    // Head and four sides. The last side goes from (0,10) back to the first point, hence the zeros
    // in Est2 and Nord2; the refused "A" left no record.
    ASSERT_EQ(t.ctx.ListaEntita.size(), 5u);
    EXPECT_EQ(t.ctx.ListaEntita[4]->Est2, 0);
    EXPECT_EQ(t.ctx.ListaEntita[4]->Nord2, 0);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    // The whole face is one undo step, recorded as the group number and the command's code.
    EXPECT_EQ(t.passiUndo, (std::vector<std::pair<int, int>>{{5, Faccia3D}}));

    Banco u;
    avviaContorno(u, Faccia3D);
    u.clic(0, 0);
    u.clic(10, 0);
    u.clic(10, 10);
    u.clic(0, 0, 1);
    ASSERT_EQ(u.ctx.ListaEntita.size(), 4u);
    // The third side starts at (10,10) and is turned back to (0,0) by the cancel.
    EXPECT_EQ(u.ctx.ListaEntita[3]->Est2, 0);
    EXPECT_EQ(u.ctx.ListaEntita[3]->Nord1, 10);
}

// The order of the messages is the point: the old command's cancellation comes first, then the new
// prompt, so the running command is closed before the other takes over its state.
TEST(Comandi, StartingACommandCancelsTheRunningOneFirst)
{
    Banco t;
    t.avvia(Linea);
    t.clic(0, 0);
    t.avvia(CerchioRaggio);
    const QStringList &r = t.ctx.Messaggi.righe();
    EXPECT_EQ(r[r.size() - 2], kAnnullato);
    EXPECT_EQ(r.back(), QStringLiteral("CERCHIO: Inserire il centro del cerchio (e,n,q)"));
    EXPECT_EQ(t.ctx.Comando.Codice, CerchioRaggio);
}

TEST(Comandi, AClickThatSnapsToNothingGetsTheDefaultHeight)
{
    Banco t;
    t.ctx.Impostazioni.QuotaDefault = 3;
    t.cmd.Osnap = [](int, double &e, double &n, double &q, double ce, double cn) {
        if (ce < 5) {
            e = 1, n = 1, q = 7;
            return true;
        }
        return false;
    };
    t.avvia(Linea);
    t.clic(0, 0);
    EXPECT_EQ(t.ctx.Comando.UltimoPunto.Quota, 7);
    t.clic(20, 20);
    ASSERT_EQ(t.teste(cad::entita::Linea).size(), 1u);
    EXPECT_EQ(t.teste(cad::entita::Linea)[0]->Est1, 1);
    EXPECT_EQ(t.teste(cad::entita::Linea)[0]->Quota2, 3);
}

TEST(Comandi, WithTheUserSystemOnHeightsComeFromItsOrigin)
{
    Banco t;
    t.ctx.Impostazioni.QuotaDefault = 3;
    t.ctx.Impostazioni.Ucs.Attivo = true;
    t.ctx.Impostazioni.Ucs.zOrigine = 10;
    t.ctx.Impostazioni.Ucs.xOrigine = 100;
    t.avvia(Linea);
    t.clic(0, 0);
    // Default height 3 above an origin at 10 gives 13 in the drawing.
    EXPECT_EQ(t.ctx.Comando.UltimoPunto.Quota, 13);
    // A typed point is in the user's system: two fields take the default height there.
    t.digita(QStringLiteral("5,0"));
    ASSERT_EQ(t.teste(cad::entita::Linea).size(), 1u);
    // The typed east 5 is moved by the origin at 100 to 105, while the message checked last echoes
    // the point as typed, in the user's coordinates.
    EXPECT_NEAR(t.teste(cad::entita::Linea)[0]->Est2, 105, 1e-9);
    EXPECT_NEAR(t.teste(cad::entita::Linea)[0]->Quota2, 13, 1e-9);
    EXPECT_TRUE(t.ctx.Messaggi.righe().contains(QStringLiteral("(5.0000,0.0000,3.0000) - Inserire il secondo punto (e,n,q)")));
}

// How the typed angles run (senso) and the start and end, in radians, that the arc typed as 0 and
// 90 must then have.
struct CasoArco {
    int senso;
    double inizio, fine;
};

TEST(Arco, CentreRadiusAndTypedAnglesInDegrees)
{
    // With senso 1 angles grow clockwise: 0 becomes 2π and 90 becomes 2π - π/2 = 3π/2. The ends
    // also change places, so the stored arc still runs counter-clockwise, from 3π/2 to 2π.
    for (const CasoArco c : {CasoArco{0, 0, std::numbers::pi / 2}, CasoArco{1, 3 * std::numbers::pi / 2, 2 * std::numbers::pi}}) {
        Banco t;
        t.ctx.Impostazioni.Angoli = {std::numbers::pi / 180, 0, c.senso};
        t.avvia(ArcoCentroRaggio);
        t.digita(QStringLiteral("0,0"));
        EXPECT_EQ(t.ultima(), QStringLiteral("(0.0000,0.0000,0.0000) - Inserire il raggio dell'arco"));
        t.digita(QStringLiteral("cinque"));
        // A refused value keeps the command at the same question, so the correct radius can follow
        // directly; the same holds for the angle further down.
        EXPECT_EQ(t.ultima(), QStringLiteral("Raggio non valido - Reinserirlo"));
        t.digita(QStringLiteral("5"));
        EXPECT_EQ(t.ultima(), QStringLiteral("5.0000 - Inserire l'angolo di partenza"));
        t.digita(QStringLiteral("0"));
        t.digita(QStringLiteral("?"));
        EXPECT_EQ(t.ultima(), QStringLiteral("Angolo non valido - Reinserirlo"));
        t.digita(QStringLiteral("90"));
        const auto archi = t.teste(cad::entita::Arco);
        ASSERT_EQ(archi.size(), 1u) << c.senso;
        EXPECT_NEAR(archi[0]->Ang1, c.inizio, 1e-7) << c.senso;
        EXPECT_NEAR(archi[0]->Ang2, c.fine, 1e-7) << c.senso;
        EXPECT_NEAR(archi[0]->Val1, 5, 1e-12);
        EXPECT_EQ(t.ultima(), QStringLiteral("90 - Inserire il centro dell'arco (e,n,q)"));
        EXPECT_EQ(t.ctx.Comando.Passo, 0);
    }
}

TEST(Arco, EqualAnglesMakeAWholeTurnAndOneRunIsOneUndoStep)
{
    Banco t;
    t.ctx.Impostazioni.Angoli = {std::numbers::pi / 180, 0, 0};
    t.avvia(ArcoCentroPunto);
    for (int i = 0; i < 2; ++i) {
        t.digita(QStringLiteral("10,10"));
        t.digita(QStringLiteral("13,14"));  // only the distance matters: radius 5
        t.digita(QStringLiteral("45"));
        t.digita(QStringLiteral("45"));
    }
    const auto archi = t.teste(cad::entita::Arco);
    ASSERT_EQ(archi.size(), 2u);
    EXPECT_NEAR(archi[0]->Val1, 5, 1e-12);
    // Start and end typed alike are stored a full 2π apart, so the arc is a whole turn and not an
    // empty one.
    EXPECT_NEAR(archi[0]->Ang2 - archi[0]->Ang1, 2 * std::numbers::pi, 1e-7);
    EXPECT_EQ(t.passiUndo.size(), 1u);
    EXPECT_EQ(t.passiUndo[0].second, ArcoCentroPunto);
}

// The clicks are start, centre and end. The start fixes the radius (10) and the first angle, and
// the end gives only the second angle: (0,30) lies at π/2 from the centre.
TEST(Arco, ThreePointsByClicksTakeTheCentreHeightAndTheEndDirection)
{
    Banco t;
    t.avvia(ArcoTrePunti);
    t.clic(10, 0);
    t.clic(0, 0, 1);  // a cancel while the centre is awaited erases nothing
    EXPECT_TRUE(t.canvas.DiTipo(cad::ChiamataCanvas::Arco).empty());
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    t.avvia(ArcoTrePunti);
    t.ctx.Impostazioni.QuotaDefault = 2;
    t.clic(10, 0);
    t.clic(0, 0);
    t.clic(0, 30);  // off the circle: only its direction counts
    const auto archi = t.teste(cad::entita::Arco);
    ASSERT_EQ(archi.size(), 1u);
    EXPECT_EQ(archi[0]->Est1, 0);
    EXPECT_NEAR(archi[0]->Val1, 10, 1e-12);
    EXPECT_NEAR(archi[0]->Ang1, 0, 1e-12);
    EXPECT_NEAR(archi[0]->Ang2, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(archi[0]->Quota1, 2);
    EXPECT_EQ(t.ultima(), QStringLiteral("(0.0000,30.0000,2.0000) - Inserire il punto iniziale (e,n,q)"));
}

TEST(Cerchio, RadiusTypedOrClickedAndTheirUndoCodes)
{
    Banco t;
    t.avvia(CerchioRaggio);
    t.digita(QStringLiteral("0,0"));
    // The comma makes this neither 2.5 nor a point: the radius step accepts a single number and
    // stays at step 1.
    t.digita(QStringLiteral("2,5"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Raggio non valido - Reinserirlo"));
    EXPECT_EQ(t.ctx.Comando.Passo, 1);
    t.digita(QStringLiteral("-3"));
    auto cerchi = t.teste(cad::entita::Cerchio);
    ASSERT_EQ(cerchi.size(), 1u);
    // The radius loses its sign, but the defining point keeps it: centre 0 and typed -3 give Val1
    // 3 and Est2 -3.
    EXPECT_EQ(cerchi[0]->Val1, 3);
    EXPECT_EQ(cerchi[0]->Est2, -3);  // the defining point lies west
    EXPECT_EQ(t.ultima(), QStringLiteral("3.0000 - Inserire il centro del cerchio (e,n,q)"));
    t.clic(10, 10);
    t.clic(10, 10);  // radius 0: nothing refuses it
    cerchi = t.teste(cad::entita::Cerchio);
    ASSERT_EQ(cerchi.size(), 2u);
    EXPECT_EQ(cerchi[1]->Val1, 0);
    // Typed under its own code, clicked under the centre-and-point code.
    ASSERT_EQ(t.passiUndo.size(), 2u);
    EXPECT_EQ(t.passiUndo[0].second, CerchioRaggio);
    EXPECT_EQ(t.passiUndo[1].second, CerchioPunto);
}

// Refused points are dropped one by one while the accepted ones stay, so the circle is finally
// built from the first, the third and the last point given.
TEST(Cerchio, ThreePointsRefuseCollinearAndSharedCoordinates)
{
    Banco t;
    t.avvia(CerchioTrePunti);
    t.digita(QStringLiteral("0,0"));
    t.digita(QStringLiteral("0,0"));
    EXPECT_EQ(t.ultima(), kNonValido);
    t.digita(QStringLiteral("10,5"));
    t.digita(QStringLiteral("20,10"));  // collinear
    EXPECT_EQ(t.ultima(), kNonValido);
    // (0,0), (10,5) and (20,10) lie on one line, so no circle passes through them and the third
    // point is still awaited.
    EXPECT_EQ(t.ctx.Comando.Passo, 2);
    t.clic(20, 0);  // a click sharing the north of the first point
    EXPECT_EQ(t.ultima(), kNonValido);
    t.digita(QStringLiteral("4,-2"));
    const auto cerchi = t.teste(cad::entita::Cerchio);
    // For reference, the centre comes out at (4.375, 3.75) with a radius of about 5.762.
    ASSERT_EQ(cerchi.size(), 1u);
    // The centre is equally far from the three points.
    const InfoEntita &c = *cerchi[0];
    for (const auto &[e, n] : {std::pair{0.0, 0.0}, {10.0, 5.0}, {4.0, -2.0}})
        EXPECT_NEAR(cad::Distanza2D(c.Est1, c.Nord1, e, n), c.Val1, 1e-9);
    EXPECT_EQ(t.ctx.Comando.Passo, 0);
}

TEST(Ellisse, CentreAxisAndMinorPointMakeANormalisedEllipse)
{
    Banco t;
    t.avvia(Ellisse);
    EXPECT_EQ(t.ultima(), QStringLiteral("ELLISSE: Inserire il centro dell'ellisse (e,n,q)"));
    t.clic(0, 0);
    t.clic(10, 0);
    t.clic(0, 4);
    auto e = t.teste(cad::entita::Ellisse);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]->Est2, 10);
    EXPECT_EQ(e[0]->Nord2, 0);
    // Val1 is the ratio of the minor axis to the major one, here 4 / 10.
    EXPECT_NEAR(e[0]->Val1, 0.4, 1e-12);
    EXPECT_EQ(e[0]->Ang2, 2 * std::numbers::pi);
    EXPECT_EQ(t.ultima(), QStringLiteral("10.0000"));

    // Typed: major radius -5 (west), minor 8: the longer axis becomes the major one.
    t.digita(QStringLiteral("0,0"));
    t.digita(QStringLiteral("3,4"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Punto (raggio) non valido - Reinserirlo"));
    t.digita(QStringLiteral("-5"));
    t.digita(QStringLiteral("-8"));
    e = t.teste(cad::entita::Ellisse);
    ASSERT_EQ(e.size(), 2u);
    // The message reports the first axis as entered, 5, even though the stored major axis is the
    // second one, 8, with ratio 5 / 8.
    EXPECT_EQ(t.ultima(), QStringLiteral("5.0000"));
    EXPECT_NEAR(std::hypot(e[1]->Est2, e[1]->Nord2), 8, 1e-9);
    EXPECT_NEAR(e[1]->Val1, 5.0 / 8, 1e-9);
}

TEST(Testo, HeightAngleAndLinesMakeOneTextAndTheCommandGoesOn)
{
    Banco t;
    t.avvia(Testo);
    EXPECT_EQ(t.ultima(), QStringLiteral("TESTO: Inserire il punto iniziale (e,n,q)"));
    t.digita(QStringLiteral("1,2"));
    EXPECT_EQ(t.ultima(), QStringLiteral("(1.0000,2.0000,0.0000) - Inserire l'altezza del testo (in metri)"));
    EXPECT_EQ(t.cmd.RigaComando, QStringLiteral("1.0000"));
    EXPECT_TRUE(t.cmd.RigaSelezionata);
    t.digita(QStringLiteral("alta"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Altezza non valida - Reinserirla"));
    t.digita(QStringLiteral("0.5"));
    EXPECT_EQ(t.ultima(), QStringLiteral("0.5000 - Inserire l'angolo di rotazione:"));
    t.digita(QStringLiteral("0"));
    EXPECT_EQ(t.ultima(), QStringLiteral("0.000 - Inserire il testo:"));
    t.digita(QStringLiteral("Soggiorno"));
    t.digita(QStringLiteral("m² 20"));
    // The empty line closes the text; the lines before it are joined by a newline into one entity.
    t.digita(QString());
    const auto testi = t.teste(cad::entita::Testo);
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0]->Testo, QStringLiteral("Soggiorno\nm² 20"));
    EXPECT_NEAR(testi[0]->Val1, 0.5, 1e-12);
    // With no rotation the second point lies one text height above the first: 2 + 0.5 = 2.5.
    EXPECT_EQ(testi[0]->Nord2, 2.5);
    EXPECT_EQ(t.ultima(), QStringLiteral("Inserire il punto iniziale (x,y,z)"));
    EXPECT_EQ(t.ctx.Comando.Passo, 0);
    // The height just used becomes the one proposed for the next text, in place of the initial 1.
    EXPECT_EQ(t.cmd.AltezzaProposta, 0.5);

    // A style of fixed height skips the height; an empty first line makes an empty text.
    t.ctx.ListaStiliTesto[0].HTesto = 2;
    t.digita(QStringLiteral("0,0"));
    // The angle is asked straight after the point, and the text takes its height of 2 from the
    // style.
    EXPECT_EQ(t.ultima(), QStringLiteral("(0.0000,0.0000,0.0000) - Inserire l'angolo di rotazione:"));
    t.digita(QStringLiteral("1.5"));
    t.digita(QString());
    ASSERT_EQ(t.teste(cad::entita::Testo).size(), 2u);
    EXPECT_TRUE(t.teste(cad::entita::Testo)[1]->Testo.isEmpty());
    EXPECT_NEAR(t.teste(cad::entita::Testo)[1]->Val1, 2, 1e-12);
    EXPECT_NEAR(t.teste(cad::entita::Testo)[1]->Ang1, 1.5, 1e-7);
}

}  // namespace
