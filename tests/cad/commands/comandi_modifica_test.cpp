// Delete, move, copy, rotate and scale through their command steps on a drawing of every kind.
#include "banco_modifica.h"

#include "cad/draw/blocchi.h"
#include "cad/draw/ellisse.h"

#include <cmath>
#include <numbers>

namespace {

using prova::BancoModifica;
using cad::InfoEntita;
namespace e = cad::entita;
namespace c = cad::codice_modifica;
constexpr double kPi = std::numbers::pi;

// One entity of every kind the commands treat, and a wall, all selected.
struct Campionario {
    BancoModifica t;
    // Indexes of the head records in ListaEntita. They hold while commands change records in
    // place. After an undo the tests look entities up by kind with teste(), because restored
    // records may sit elsewhere.
    int linea, arco, cerchio, ellisse, punto, testo, poli, area, tratteggio, blocco, muro;

    // Each creator appends its records under a new undo group, and conta counts the entity and
    // selects it. The coordinates are spread out so that an expected value points to one entity.
    Campionario()
    {
        linea = t.linea(0, 0, 10, 0);
        arco = t.arco(20, 0, 5, 0.5, 2);
        cerchio = t.cerchio(40, 0, 3);
        // Centre (60,0), axis vector (4,0) and ratio 0.5. The axis is relative to the centre, so
        // it turns and scales but does not move.
        ellisse = t.conta(cad::CreaEntitaEllisse(t.ctx, 0, -1, -1, 60, 0, 0, 4, 0, 0, 0.5, 0, 2 * kPi, 0, 0,
                                                 QLatin1Char(' '), 0, 30, ++t.ctx.ContatoreUndo),
                          true);
        punto = t.conta(cad::CreaEntitaPunto(t.ctx, 0, -1, 0, 80, 0, 0, 0, QLatin1Char(' '), 0, 2, ++t.ctx.ContatoreUndo),
                        true);
        // The two points (0,20) and (0,22) lie 2 apart, and 2 is also the height the scale test
        // expects in Val1 after its undo.
        testo = t.conta(cad::CreaEntitaTesto(t.ctx, QStringLiteral("Cucina"), 0, 0, 0, 20, 0, 0, 22, 0, 0.5, 1, -1, 0, 0,
                                             QLatin1Char(' '), 0, 10, ++t.ctx.ContatoreUndo),
                        true);
        // The third number of a vertex is its bulge, kept in the vertex's Val1. The second vertex
        // is the curved one.
        poli = t.polilinea({{{0, 40, 0}, {10, 40, 0.5}, {10, 50, 0}}});
        // A border is stored as a head followed by its sides, and each side holds its start in
        // point 1 and its end in point 2.
        area = t.bordo(e::Area, {{{20, 40}, {30, 40}, {30, 50}}});
        tratteggio = t.bordo(e::Tratteggio, {{{40, 40}, {50, 40}, {50, 50}}});
        t.ctx.ListaBlocchi.clear();
        blocco = t.conta(cad::CreaEntitaBlocco(t.ctx, t.ctx.ListaEntita, QStringLiteral("B"), {}, 60, 40, 0, 1, 1, 1, 0.5,
                                               0, -1, 0, 0, 0, QLatin1Char(' '), 0, 20, ++t.ctx.ContatoreUndo),
                         true);
        const int g = ++t.ctx.ContatoreUndo;
        // The wall is counted and selected like the rest, so messages say 11 entities, although
        // move, copy and scale leave it out.
        muro = t.conta(cad::CreaEntitaGenerica(t.ctx, QChar(e::Muro), 1, -1, 0, 0, -1, 0, 0, 0, 0, 0, 0, QLatin1Char(' '),
                                               0, g),
                       true);
        // The wall was created with zero coordinates; here it becomes a segment from (70,70) to
        // (90,70), so a wrong move would show.
        t.ctx.ListaEntita[muro]->Est1 = 70, t.ctx.ListaEntita[muro]->Nord1 = 70;
        t.ctx.ListaEntita[muro]->Est2 = 90, t.ctx.ListaEntita[muro]->Nord2 = 70;
    }
    const InfoEntita &r(int i) const { return *t.ctx.ListaEntita[i]; }
    // The k-th record after a head. Vertices and sides follow their head directly, so k starts at
    // 1 for the first of them.
    const InfoEntita &dopo(int i, int k) const { return *t.ctx.ListaEntita[i + k]; }
};

// The vector is the second point minus the first: (11,6,2) - (1,1,0) = (10,5,2). The checks below
// add it to the sample's coordinates.
TEST(Sposta, TwoTypedPointsMoveEveryKindByTheirDifferenceAndLeaveTheWallAndThePatternBase)
{
    Campionario k;
    BancoModifica &t = k.t;
    const std::size_t passi = t.storia.Passi.size();
    // Starting with a selection already made returns 1 and goes straight to the reference point;
    // without one it returns 4 and waits.
    EXPECT_EQ(t.avvia(c::Sposta), 1);
    EXPECT_TRUE(t.scritto(QStringLiteral("SPOSTA: 11 entità selezionate")));
    EXPECT_EQ(t.ultima(), QStringLiteral("Inserire il punto di riferimento (e,n,q)"));
    t.digita(QStringLiteral("1,1,0"));
    EXPECT_EQ(t.ultima(), QStringLiteral("(1.0000,1.0000,0.0000) - Inserire il secondo punto"));
    t.digita(QStringLiteral("11,6,2"));
    // Code 0 means that no command is active any more.
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    // Point 1 and 2 of lines, circles and texts; point 1 of arcs, ellipses, points and references.
    EXPECT_EQ(k.r(k.linea).Est1, 10);
    EXPECT_EQ(k.r(k.linea).Nord2, 5);
    EXPECT_EQ(k.r(k.linea).Quota2, 2);
    EXPECT_EQ(k.r(k.arco).Est1, 30);
    EXPECT_EQ(k.r(k.arco).Ang1, 0.5);
    // Centre 40 plus radius 3 puts point 2 at 43, and the move takes it to 53. Both points must
    // move together or the circle would no longer match its radius.
    EXPECT_EQ(k.r(k.cerchio).Est2, 53);
    EXPECT_EQ(k.r(k.ellisse).Est1, 70);
    EXPECT_EQ(k.r(k.ellisse).Est2, 4);  // the axis is a vector
    EXPECT_EQ(k.r(k.punto).Nord1, 5);
    EXPECT_EQ(k.r(k.testo).Nord2, 27);
    EXPECT_EQ(k.r(k.blocco).Est1, 70);
    EXPECT_EQ(k.dopo(k.poli, 2).Est1, 20);
    EXPECT_EQ(k.dopo(k.poli, 2).Val1, 0.5);
    // The first side ran from 20 to 30. Its end has to move as well, or the border would come
    // apart.
    EXPECT_EQ(k.dopo(k.area, 1).Est2, 40);
    EXPECT_EQ(k.dopo(k.tratteggio, 3).Nord1, 55);
    // The pattern stays anchored to the drawing; the wall does not move.
    EXPECT_EQ(k.r(k.tratteggio).Est1, 3);
    EXPECT_EQ(k.r(k.area).Nord1, 4);
    EXPECT_EQ(k.r(k.muro).Est1, 70);
    // Still selected, one undo step, which brings every record back as it was.
    EXPECT_EQ(k.r(k.linea).Selezionato, 1);
    ASSERT_EQ(t.storia.Passi.size(), passi + 1);
    EXPECT_EQ(t.storia.Passi.back().Codice, c::Sposta);
    // The count must be the same after the undo: the old records take the place of the moved ones
    // and are not added beside them.
    const std::size_t record = t.ctx.ListaEntita.size();
    ASSERT_TRUE(t.annulla());
    EXPECT_EQ(t.ctx.ListaEntita.size(), record);
    ASSERT_EQ(t.teste(e::Linea).size(), 1u);
    EXPECT_EQ(t.teste(e::Linea).front()->Est2, 10);
    // The restored record comes back unselected, although it was selected when the move began.
    EXPECT_EQ(t.teste(e::Linea).front()->Selezionato, 0);
    EXPECT_EQ(t.teste(e::Tratteggio).front()->Est1, 3);
    EXPECT_EQ(t.vertici(t.teste(e::Tratteggio).front())[2]->Nord1, 50);
    EXPECT_EQ(t.vertici(t.teste(e::Polilinea).front())[1]->Est1, 10);
}

// Two clicks on the same point give the vector (0,0). The command still runs to its end and
// records a step, so an undo after it takes back this move and not the one before.
TEST(Sposta, AZeroVectorStillMakesOneUndoStep)
{
    BancoModifica t;
    t.linea(0, 0, 10, 0);
    const std::size_t passi = t.storia.Passi.size();
    t.avvia(c::Sposta);
    t.clic(5, 5);
    t.clic(5, 5);
    // The point stands alone with no request after it, which shows that the command has ended.
    EXPECT_EQ(t.ultima(), QStringLiteral("(5.0000,5.0000,0.0000)"));
    EXPECT_EQ(t.storia.Passi.size(), passi + 1);
    EXPECT_EQ(t.teste(e::Linea).front()->Est2, 10);
}

TEST(Sposta, TheBackgroundMoveEndsWithNothingSelectedAndTheToolsBackToOne)
{
    BancoModifica t;
    t.linea(0, 0, 10, 0);
    // Set before the command starts, because the end of the move reads it to choose between
    // keeping the selection, as in the normal move, and dropping it.
    t.mod.StatoSfondo = 10;
    t.avvia(c::Sposta);
    t.clic(0, 0);
    t.clic(3, 4);
    EXPECT_EQ(t.teste(e::Linea).front()->Est1, 3);
    EXPECT_EQ(t.teste(e::Linea).front()->Selezionato, 0);
    EXPECT_EQ(t.mod.StatoSfondo, 1);
}

TEST(Sposta, BadPointsRepeatTheStepAndEscCancelsWithNothingChanged)
{
    BancoModifica t;
    t.linea(0, 0, 10, 0);
    t.avvia(c::Sposta);
    t.digita(QStringLiteral("a,b"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
    // Still waiting for the reference point: a rejected text does not advance the step.
    EXPECT_EQ(t.ctx.Comando.Passo, 0);
    t.digita(QStringLiteral("0,0"));
    t.mod.Elastico(250, 150, &t.b);  // the rubber band drawn
    t.digita(QStringLiteral("x"));
    // The first point was accepted, so a bad second point repeats step 1 and does not go back to
    // step 0.
    EXPECT_EQ(t.ctx.Comando.Passo, 1);
    EXPECT_EQ(t.esc(), 1);
    EXPECT_EQ(t.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    // Nothing is moved until the second point is accepted, so Esc has no coordinates to restore.
    EXPECT_EQ(t.teste(e::Linea).front()->Est1, 0);
}

TEST(Duplica, CopiesOfEveryKindAreUnselectedAndTheSourcesStaySelectedForASecondCopy)
{
    Campionario k;
    BancoModifica &t = k.t;
    t.ctx.ListaEntita[k.poli]->Val1 = 1;  // closed and curve-fitted: the copy keeps both flags
    t.ctx.ListaEntita[k.poli]->Val2 = 1;
    // Both counts are taken before copying: heads found in the list, and the counter the context
    // keeps. They must grow by the same amount.
    const int prima = t.numeroTeste(), contate = t.ctx.ContatoreEntita;
    t.avvia(c::Duplica);
    t.clic(0, 0);
    t.clic(0, 100);
    // Ten copies: the wall is not copied.
    EXPECT_EQ(t.numeroTeste(), prima + 10);
    EXPECT_EQ(t.ctx.ContatoreEntita, contate + 10);
    // Copies are appended to the list, so the last head of a kind is its copy.
    const InfoEntita *copiaPoli = t.teste(e::Polilinea).back();
    EXPECT_EQ(copiaPoli->Val1, 1);
    EXPECT_EQ(copiaPoli->Val2, 1);
    EXPECT_EQ(copiaPoli->Selezionato, 0);
    const auto v = t.vertici(copiaPoli);
    ASSERT_EQ(v.size(), 3u);
    // vertici leaves out the head, so v[1] is the second vertex, at 40 + 100 = 140. It is also the
    // one with the bulge.
    EXPECT_EQ(v[1]->Nord1, 140);
    EXPECT_EQ(v[1]->Val1, 0.5);
    EXPECT_EQ(t.teste(e::Arco).back()->Nord1, 100);
    EXPECT_EQ(t.teste(e::Arco).back()->Ang2, 2);
    EXPECT_EQ(t.teste(e::Ellisse).back()->Val1, 0.5);
    EXPECT_EQ(t.teste(e::Testo).back()->Testo, QStringLiteral("Cucina"));
    EXPECT_EQ(t.teste(e::Blocco).back()->Ang1, 0.5);
    const InfoEntita *copiaTratteggio = t.teste(e::Tratteggio).back();
    EXPECT_EQ(copiaTratteggio->Est1, 3);
    EXPECT_EQ(copiaTratteggio->Ang1, 0.25);
    EXPECT_EQ(t.vertici(copiaTratteggio).size(), 3u);
    // The last side closes the border from (30,50) back to (20,40), so its end is copied to 40 +
    // 100 = 140.
    EXPECT_EQ(t.vertici(t.teste(e::Area).back()).back()->Nord2, 140);
    EXPECT_EQ(t.teste(e::Area).back()->Ang2, 5);
    EXPECT_EQ(t.teste(e::Muro).size(), 1u);
    // The copies carry the newest undo group, which is how they are told apart from their sources
    // here.
    for (const auto &r : t.ctx.ListaEntita)
        if (r->testata() && r->Undo == t.ctx.ContatoreUndo)
            EXPECT_EQ(r->Selezionato, 0);
    EXPECT_EQ(k.r(k.linea).Selezionato, 1);

    // A second copy copies the sources again, not the first copies.
    t.avvia(c::Duplica);
    t.digita(QStringLiteral("0,0"));
    t.digita(QStringLiteral("0,200"));
    // Had the first copies been selected too, this run would have added 20 entities and not 10.
    EXPECT_EQ(t.numeroTeste(), prima + 20);
    // The source line lies at 0, so its copy is at 200. A copy of the first copy would be at 300.
    EXPECT_EQ(t.teste(e::Linea).back()->Nord1, 200);
    // Undo takes the last copies away.
    ASSERT_TRUE(t.annulla());
    EXPECT_EQ(t.numeroTeste(), prima + 10);
}

// Rotations typed in degrees.
struct BancoGradi : BancoModifica {
    // The factor turns a typed angle into radians: 90 * pi / 180 = pi / 2. Results are stored in
    // radians.
    BancoGradi() { ctx.Impostazioni.Angoli.Fattore = kPi / 180; }
    // Needs entities already selected, or the command would wait for a selection and take the base
    // point for something else. They stay selected, so it can be called again on the same ones.
    void ruota(double ce, double cn, const QString &angolo)
    {
        avvia(c::Ruota);
        digita(QStringLiteral("%1,%2").arg(ce).arg(cn));
        digita(angolo);
    }
};

// Adding 90 gives 390 to 480, brought back by a whole turn to 30 to 120. Subtracting 90 gives 210
// to 300, which needs no change. Both ends must shift by the same turn, or the arc would change
// its sweep.
TEST(Ruota, AnArcOf300To390TurnsTo30To120Or210To300)
{
    struct Caso {
        const char *angolo;
        double inizio, fine;
    } casi[] = {{"90", 30, 120}, {"-90", 210, 300}};
    for (const Caso &caso : casi) {
        BancoGradi t;
        const int a = t.arco(10, 0, 5, 300 * kPi / 180, 390 * kPi / 180);
        t.ruota(0, 0, QString::fromLatin1(caso.angolo));
        const InfoEntita &r = *t.ctx.ListaEntita[a];
        EXPECT_NEAR(r.Ang1 * 180 / kPi, caso.inizio, 1e-9) << caso.angolo;
        EXPECT_NEAR(r.Ang2 * 180 / kPi, caso.fine, 1e-9) << caso.angolo;
        // The centre (10,0) turns about the origin to (0,10) or (0,-10), depending on the sign.
        EXPECT_NEAR(r.Nord1, caso.inizio == 30 ? 10 : -10, 1e-9);
        EXPECT_EQ(t.ultima(), QString::fromLatin1(caso.angolo));
    }
}

// The angle settings affect both the written reading and the turn: with zero at north and
// clockwise angles, due east reads 90 and a positive angle turns clockwise.
TEST(Ruota, NorthZeroClockwisePickedDueEastWrites90AndTurnsAQuarterClockwise)
{
    BancoGradi t;
    t.ctx.Impostazioni.Angoli.DirezioneZero = 1;
    t.ctx.Impostazioni.Angoli.Senso = 1;
    const int l = t.linea(0, 0, 0, 10);
    t.avvia(c::Ruota);
    t.clic(0, 0);
    EXPECT_EQ(t.ultima(), QStringLiteral("(0.0000,0.0000,0.0000) - Inserire l'angolo"));
    // The angle is that of the line from the base to the click, so the distance 7 plays no part.
    t.clic(7, 0);
    EXPECT_EQ(t.ultima(), QStringLiteral("90.000"));
    // The line pointed north to (0,10); a quarter clockwise brings its end to (10,0).
    EXPECT_NEAR(t.ctx.ListaEntita[l]->Est2, 10, 1e-9);
    EXPECT_NEAR(t.ctx.ListaEntita[l]->Nord2, 0, 1e-9);
    // Typing 90 does the same.
    t.ruota(0, 0, QStringLiteral("90"));
    // Goes on from the previous result, since the line is still selected: (10,0) turns to (0,-10).
    EXPECT_NEAR(t.ctx.ListaEntita[l]->Est2, 0, 1e-9);
    EXPECT_NEAR(t.ctx.ListaEntita[l]->Nord2, -10, 1e-9);
    t.avvia(c::Ruota);
    t.digita(QStringLiteral("0,0"));
    t.digita(QStringLiteral("novanta"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Angolo non valido - Reinserirlo"));
    // The base point is kept, and just the angle is asked again.
    EXPECT_EQ(t.ctx.Comando.Passo, 1);
}

TEST(Ruota, HatchKeepsItsPatternBlockAccumulatesTextWrapsEllipseAxisTurns)
{
    BancoGradi t;
    const int h = t.bordo(e::Tratteggio, {{{10, 0}, {20, 0}, {20, 10}}});
    const int k = t.conta(cad::CreaEntitaBlocco(t.ctx, t.ctx.ListaEntita, QStringLiteral("B"), {}, 10, 0, 0, 1, 1, 1, 0, 0,
                                                -1, 0, 0, 0, QLatin1Char(' '), 0, 20, ++t.ctx.ContatoreUndo),
                          true);
    const int x = t.conta(cad::CreaEntitaTesto(t.ctx, QStringLiteral("T"), 0, 0, 10, 0, 0, 10, 1, 0, 350 * kPi / 180, 1,
                                               -1, 0, 0, QLatin1Char(' '), 0, 10, ++t.ctx.ContatoreUndo),
                          true);
    const int el = t.conta(cad::CreaEntitaEllisse(t.ctx, 0, -1, -1, 10, 0, 0, 4, 0, 0, 0.5, 0, 2 * kPi, 0, 0,
                                                  QLatin1Char(' '), 0, 30, ++t.ctx.ContatoreUndo),
                           true);
    // Five quarters make 450 degrees, which passes a whole turn. Four would bring each entity back
    // to its start and hide a missing or unwanted wrap.
    for (int giro = 0; giro < 5; ++giro)
        t.ruota(0, 0, QStringLiteral("90"));
    const auto &l = t.ctx.ListaEntita;
    // The border turns, but the pattern's angle and base stay as they were, as in a move.
    EXPECT_EQ(l[h]->Ang1, 0.25);
    EXPECT_EQ(l[h]->Est1, 3);
    EXPECT_NEAR(l[h + 1]->Est1, 0, 1e-9);
    EXPECT_NEAR(l[h + 1]->Nord1, 10, 1e-9);
    EXPECT_NEAR(l[k]->Ang1, 5 * kPi / 2, 1e-9);  // past a whole turn
    // 350 + 450 = 800, less two whole turns leaves 80. Text angles are wrapped, unlike the
    // block's.
    EXPECT_NEAR(l[x]->Ang1, 80 * kPi / 180, 1e-9);
    // After 450 degrees the axis (4,0) points north as (0,4), and the centre (10,0) has gone to
    // (0,10).
    EXPECT_NEAR(l[el]->Est2, 0, 1e-9);
    EXPECT_NEAR(l[el]->Nord2, 4, 1e-9);
    EXPECT_NEAR(l[el]->Nord1, 10, 1e-9);
}

// A base point typed, then a factor: every kind grows about the base, the wall stays; a factor
// that is not above zero is asked again; one undo step takes the whole scale back.
TEST(Scala, ABasePointAndAFactorScaleEveryKindAboutTheBaseAndOneUndoTakesItBack)
{
    Campionario k;
    BancoModifica &t = k.t;
    const std::size_t passi = t.storia.Passi.size();
    EXPECT_EQ(t.avvia(c::Scala), 1);
    EXPECT_TRUE(t.scritto(QStringLiteral("SCALA: 11 entità selezionate")));
    t.digita(QStringLiteral("10,0"));
    EXPECT_TRUE(t.ultima().endsWith(QStringLiteral("- Inserire il fattore di scala")));
    // Zero, a negative number and a word: each leaves the command at the same step, ready for the
    // next try.
    for (const char *rifiutato : {"0", "-2", "due"}) {
        t.digita(QString::fromLatin1(rifiutato));
        EXPECT_EQ(t.ultima(), QStringLiteral("Fattore di scala non valido (deve essere maggiore di zero) - Reinserirlo"));
    }
    EXPECT_EQ(t.clic(30, 30), 0);  // a click gives no factor
    EXPECT_EQ(t.ultima(), QStringLiteral("Digitare il fattore di scala"));
    t.digita(QStringLiteral("2"));
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    // One step in total, so the refused factors and the click left nothing in the history.
    EXPECT_EQ(t.storia.Passi.size(), passi + 1);

    // p' = base + 2 (p - base), base (10, 0).
    const auto punto = [&](const InfoEntita &r, double e, double n) {
        EXPECT_NEAR(r.Est1, e, 1e-9);
        EXPECT_NEAR(r.Nord1, n, 1e-9);
    };
    // 10 + 2 * (0 - 10) = -10 for the start. The end lies on the base point and does not move.
    punto(k.r(k.linea), -10, 0);
    EXPECT_NEAR(k.r(k.linea).Est2, 10, 1e-9);
    punto(k.r(k.arco), 30, 0);
    // Lengths are multiplied by the factor with no base involved: the radius goes from 5 to 10,
    // while the angles stay.
    EXPECT_NEAR(k.r(k.arco).Val1, 10, 1e-9);
    EXPECT_DOUBLE_EQ(k.r(k.arco).Ang1, 0.5);
    punto(k.r(k.cerchio), 70, 0);
    EXPECT_NEAR(k.r(k.cerchio).Val1, 6, 1e-9);
    // The centre went from 40 to 70 and the radius from 3 to 6, so point 2 has to be at 76.
    EXPECT_NEAR(k.r(k.cerchio).Est2, 76, 1e-9);  // the point due east stays on the circle
    punto(k.r(k.ellisse), 110, 0);
    EXPECT_NEAR(k.r(k.ellisse).Est2, 8, 1e-9);
    // The ratio between the axes has no length, so scaling must leave it alone.
    EXPECT_DOUBLE_EQ(k.r(k.ellisse).Val1, 0.5);
    punto(k.r(k.punto), 150, 0);
    punto(k.r(k.testo), -10, 40);
    // Height and second point must grow together: 20 to 40 and 22 to 44 keep them 4 apart, equal
    // to the new height.
    EXPECT_NEAR(k.r(k.testo).Val1, 4, 1e-9);
    EXPECT_NEAR(k.r(k.testo).Nord2, 44, 1e-9);
    punto(k.dopo(k.poli, 1), -10, 80);
    punto(k.dopo(k.poli, 2), 10, 80);
    EXPECT_DOUBLE_EQ(k.dopo(k.poli, 2).Val1, 0.5);  // a bulge has no length
    punto(k.dopo(k.poli, 3), 10, 100);
    for (const int b : {k.area, k.tratteggio}) {
        // Unlike move, copy and rotation, scaling carries the pattern along: 10 + 2 * (3 - 10) =
        // -4 and 2 * 4 = 8. Its angle does not change.
        punto(k.r(b), -4, 8);  // the pattern's origin (3, 4)
        EXPECT_DOUBLE_EQ(k.r(b).Val1, 2);
        EXPECT_DOUBLE_EQ(k.r(b).Ang1, 0.25);
    }
    punto(k.dopo(k.area, 1), 30, 80);
    EXPECT_NEAR(k.dopo(k.area, 1).Est2, 50, 1e-9);
    punto(k.r(k.blocco), 110, 80);
    // A reference grows through its own scale factors, from 1 to 2, and not through its
    // definition.
    EXPECT_DOUBLE_EQ(k.r(k.blocco).Est2, 2);
    EXPECT_DOUBLE_EQ(k.r(k.blocco).Quota2, 2);
    EXPECT_DOUBLE_EQ(k.r(k.blocco).Ang1, 0.5);
    punto(k.r(k.muro), 70, 70);

    EXPECT_TRUE(t.annulla());
    EXPECT_EQ(t.storia.Passi.size(), passi);
    ASSERT_EQ(t.teste(e::Linea).size(), 1u);
    EXPECT_DOUBLE_EQ(t.teste(e::Linea)[0]->Est1, 0);
    EXPECT_DOUBLE_EQ(t.teste(e::Cerchio)[0]->Val1, 3);
    EXPECT_DOUBLE_EQ(t.teste(e::Testo)[0]->Val1, 2);
    EXPECT_DOUBLE_EQ(t.teste(e::Blocco)[0]->Est2, 1);
    // The wall is among the 11 although it was not scaled, so the undo must neither lose nor
    // double it.
    EXPECT_EQ(t.numeroTeste(), 11);
}

TEST(Cancella, DeletesTheSelectionWholeAndUndoAppendsItAtTheEndUnselected)
{
    BancoModifica t;
    // An unselected line before and one after the three deleted entities show whether neighbouring
    // records are left intact.
    t.linea(0, 0, 10, 0, false);
    const int p = t.polilinea({{{0, 10, 0}, {5, 10, 0}, {5, 20, 0}}});
    t.bordo(e::Area, {{{20, 0}, {30, 0}, {30, 10}}});
    t.bordo(e::Tratteggio, {{{40, 0}, {50, 0}, {50, 10}}});
    t.linea(60, 0, 70, 0, false);
    // A window took only some vertices: the others carry no mark.
    t.ctx.ListaEntita[p + 2]->Selezionato = 1;
    // Heads are counted, not records: two lines, a polyline, an area and a hatch.
    EXPECT_EQ(t.ctx.ContatoreEntita, 5);
    const std::size_t passi = t.storia.Passi.size();
    t.avvia(c::Cancella);
    // The polyline counts once and goes whole, although one of its vertices was marked separately.
    EXPECT_EQ(t.ultima(), QStringLiteral("CANCELLA: 3 entità cancellate"));
    EXPECT_EQ(t.ctx.ContatoreEntita, 2);
    EXPECT_EQ(t.ctx.ContatoreSelezione, 0);
    // Nothing of them is left: no vertex or side joins the line before them.
    ASSERT_EQ(t.ctx.ListaEntita.size(), 2u);
    EXPECT_TRUE(t.ctx.ListaEntita[0]->testata());
    // The line that was last has moved up to index 1, so indexes taken before a delete are no
    // longer valid.
    EXPECT_EQ(t.ctx.ListaEntita[1]->Est1, 60);
    EXPECT_EQ(t.storia.Passi.size(), passi + 1);

    ASSERT_TRUE(t.annulla());
    // The two lines left, then a head and three vertices or sides for each of the three restored
    // entities: 14 records.
    ASSERT_EQ(t.ctx.ListaEntita.size(), 2u + 4 + 4 + 4);
    EXPECT_EQ(t.ctx.ListaEntita[2]->Entita, QChar(e::Polilinea));
    EXPECT_TRUE(t.ctx.ListaEntita[2]->testata());
    EXPECT_EQ(t.ctx.ListaEntita[2 + 3]->Est1, 5);
    for (const auto &r : t.ctx.ListaEntita)
        EXPECT_EQ(r->Selezionato, 0);
    EXPECT_EQ(t.ctx.ContatoreEntita, 5);
}

TEST(Cancella, WithNoSelectionWaitsAndTheCloseOfTheSelectionDeletesUnderANewGroup)
{
    BancoModifica t;
    const int l = t.linea(0, 0, 10, 0, false);
    bool chiamato = false;
    t.ctx.PrimaDiEliminare = [&chiamato] { chiamato = true; };
    // Returns 4 when nothing is selected: the command stays active and waits.
    EXPECT_EQ(t.avvia(c::Cancella), 4);
    EXPECT_EQ(t.ultima(), QStringLiteral("CANCELLA: Selezionare le entità"));
    EXPECT_EQ(t.ctx.Comando.Codice, c::Cancella);
    // Closing with 0 deletes nothing and leaves the command waiting, since the close with 1 below
    // still works.
    EXPECT_EQ(t.mod.ChiudiSelezione(c::Cancella, 0, &t.b), 0);
    // Stands in for the user picking the line while the command waits.
    t.conta(l, true);
    const int gruppo = t.ctx.ContatoreUndo;
    EXPECT_EQ(t.mod.ChiudiSelezione(c::Cancella, 1, &t.b), 1);
    EXPECT_TRUE(chiamato);
    EXPECT_TRUE(t.ctx.ListaEntita.empty());
    EXPECT_EQ(t.ultima(), QStringLiteral("CANCELLA: 1 entità cancellate"));
    // The group is taken when the deletion happens, not when the command starts, so it is one
    // above the counter read just before the close.
    EXPECT_EQ(t.storia.Passi.back().Gruppo, gruppo + 1);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
}

TEST(Sposta, WithNoSelectionTheCommandWaitsAndTheClosedSelectionAsksForTheReferencePoint)
{
    struct Caso {
        // attesa is the code a command holds while it waits for a selection. These four wait under
        // a code other than their own, where delete waits under its own.
        int codice, attesa;
        const char *richiesta, *selezionate;
    } casi[] = {{c::Sposta, 202, "SPOSTA: Selezionare le entità", "SPOSTA: 1 entità selezionate"},
                {c::Duplica, 204, "DUPLICA: Selezionare le entità", "DUPLICA: 1 entità selezionate"},
                {c::Ruota, 206, "RUOTA: Selezionare le entità", "RUOTA: 1 entità selezionate"},
                {c::Scala, 226, "SCALA: Selezionare le entità", "SCALA: 1 entità selezionate"}};
    for (const Caso &k : casi) {
        // A new bench for each case, so no selection or active command carries over from the one
        // before.
        BancoModifica t;
        const int l = t.linea(0, 0, 10, 0, false);
        EXPECT_EQ(t.avvia(k.codice), 4);
        EXPECT_EQ(t.ultima(), QString::fromUtf8(k.richiesta));
        EXPECT_EQ(t.ctx.Comando.Codice, k.attesa);
        t.conta(l, true);
        // The close is given the waiting code; the command then takes its own code back and starts
        // at step 0, as if the selection had been there from the start.
        EXPECT_EQ(t.mod.ChiudiSelezione(k.attesa, 1, &t.b), 1);
        EXPECT_TRUE(t.scritto(QString::fromUtf8(k.selezionate)));
        EXPECT_EQ(t.ultima(), QStringLiteral("Inserire il punto di riferimento (e,n,q)"));
        EXPECT_EQ(t.ctx.Comando.Codice, k.codice);
        EXPECT_EQ(t.ctx.Comando.Passo, 0);
    }
}

}  // namespace
