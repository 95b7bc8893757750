/*
 * Checks that mouse, key, wheel and scroll events reach the routine registered for the current
 * state or the right window service, and that pans, zooms and grid snaps give exact coordinates.
 * Each routing test builds a Prova, sets the state in ctx.Comando.Codice, calls the event handler
 * directly without a real window, and compares the recorded calls in order. Services and routines
 * write to one shared list, so their relative order is checked too. The last tests call the
 * crosshair and quick-menu functions on their own.
 */
#include "cad/shell/window/instradamento_eventi.h"

#include <QStringList>
#include <numbers>
#include <gtest/gtest.h>

#include <ostream>

// Has to stay outside the unnamed namespace: GoogleTest finds PrintTo through argument-dependent
// lookup, which looks in the namespace of the list type.
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << l.join(QStringLiteral(" | ")).toStdString(); }

namespace {

// Records what the handlers ask of the window and what the routines of the states receive.
struct Registro : cad::ServiziEventi {
    QStringList chiamate;
    QString testo;
    // Runs the step at once with a null target, which the routines here never touch, and hands its
    // result back. That result is how a routine's return value comes out again as a recorded
    // "cursore" call.
    int Passo(const std::function<int(cad::Bersaglio *)> &passo) override { return passo(nullptr); }
    void ImpostaCursore(int slot) override { chiamate << QStringLiteral("cursore %1").arg(slot); }
    void Rigenera(bool r) override { chiamate << QStringLiteral("rigenera %1").arg(r); }
    void EseguiComando(int c) override { chiamate << QStringLiteral("comando %1").arg(c); }
    void GestisciTastiComando(int t) override { chiamate << QStringLiteral("linea %1").arg(t); }
    QString TestoComando() const override { return testo; }
    // Leaves no trace in chiamate, so a test that cares about clearing has to look at testo.
    void PulisciComando() override { testo.clear(); }
    void DeselezionaTutto() override { chiamate << QStringLiteral("deseleziona"); }
    void RipetiPulsante(int c) override { chiamate << QStringLiteral("pulsante %1").arg(c); }
    void PosizioniScorrimento(int o, int v) override { chiamate << QStringLiteral("barre %1 %2").arg(o).arg(v); }
};

struct Prova {
    // Declaration order matters: members are built from top to bottom, and gestore takes the three
    // above it. Tests change ctx and servizi after construction and expect the handler to see it,
    // so all must work on the same objects.
    cad::ContestoDisegno ctx;
    cad::TabellaStati tabella;
    Registro servizi;
    cad::GestoreEventi gestore{ctx, tabella, servizi};

    Prova()
    {
        ctx.Vista.LarghezzaCanvas = 200;
        ctx.Vista.AltezzaCanvas = 100;
        // With scale 1 a pixel is one world unit, so expected values can be worked out by hand:
        // east equals x, and north is 99 - y on this canvas 100 pixels high.
        ctx.Vista.ScalaVista = 1;
        // Every routine says who it is and what it got.
        const auto routine = [this](const QString &nome, int cursore) {
            // The lambdas outlive this call inside the table, so nome and cursore are captured by
            // value. They also keep the address of this Prova, which therefore must not be copied
            // or moved once built.
            return cad::RoutineStato{
                [this, nome, cursore](cad::Bersaglio *, int x, int y, int p) {
                    // Codice is read when the routine runs, not when it is registered, so the
                    // record shows a state that the handler sets only for the duration of the
                    // call.
                    servizi.chiamate << QStringLiteral("clic %1 %2,%3 %4 stato %5").arg(nome).arg(x).arg(y).arg(p).arg(ctx.Comando.Codice);
                    return cursore;
                },
                [this, nome](cad::Bersaglio *, int t, const QString &s) {
                    servizi.chiamate << QStringLiteral("tasto %1 %2 '%3' stato %4").arg(nome).arg(t).arg(s).arg(ctx.Comando.Codice);
                    return 0;
                },
                [this, nome](cad::Bersaglio *, int x, int y) {
                    servizi.chiamate << QStringLiteral("elastico %1 %2,%3").arg(nome).arg(x).arg(y);
                }};
        };
        // A click here returns 2 while a key returns 0, so the records tell which of the two
        // results reached the cursor.
        tabella.Registra({1, 3}, routine(QStringLiteral("linea"), 2));
        tabella.Registra({11}, routine(QStringLiteral("area"), 0));
        tabella.RegistraIntervallo(2050, 2066, routine(QStringLiteral("misura"), 0));
        // The key and move members stay empty. The handler has to notice this and skip them, with
        // no cursor call and a false result for the key.
        tabella.Registra({44}, {[this](cad::Bersaglio *, int, int, int) {
                                    servizi.chiamate << QStringLiteral("clic pilastro");
                                    return 0;
                                },
                                {}, {}});
    }
    QStringList prendi()
    {
        // Empties the list as it reads it, so each expectation covers only the events since the
        // previous call. Calling it without using the result drops records a test does not care
        // about.
        QStringList c = servizi.chiamate;
        servizi.chiamate.clear();
        return c;
    }
};

TEST(Instradamento, ClicksKeysAndRubberBandsGoToTheRoutinesOfTheState)
{
    Prova p;
    p.ctx.Comando.Codice = 3;
    p.gestore.MouseSpostato(10, 20);
    p.gestore.MousePremuto(10, 20, 0, false);
    p.servizi.testo = QStringLiteral("5,5");
    EXPECT_TRUE(p.gestore.TastoPremuto(cad::tasto::Invio, false));
    EXPECT_EQ(p.prendi(), (QStringList{QStringLiteral("elastico linea 10,20"), QStringLiteral("clic linea 10,20 0 stato 3"),
                                       QStringLiteral("cursore 2"), QStringLiteral("tasto linea 13 '5,5' stato 3"),
                                       QStringLiteral("cursore 0")}));
    // A letter reaches the routine but is left to the command line.
    EXPECT_FALSE(p.gestore.TastoPremuto('A', false));
    p.prendi();

    // A range of states, and a state with a click routine only.
    p.ctx.Comando.Codice = 2060;
    p.gestore.MousePremuto(1, 2, 1, false);
    EXPECT_EQ(p.prendi().front(), QStringLiteral("clic misura 1,2 1 stato 2060"));
    p.ctx.Comando.Codice = 44;
    p.gestore.MouseSpostato(3, 3);
    EXPECT_FALSE(p.gestore.TastoPremuto(cad::tasto::Invio, false));
    p.gestore.MousePremuto(3, 3, 0, false);
    EXPECT_EQ(p.prendi(), (QStringList{QStringLiteral("clic pilastro"), QStringLiteral("cursore 0")}));
    // A state without routines ignores everything.
    p.ctx.Comando.Codice = 9999;
    p.gestore.MouseSpostato(3, 3);
    EXPECT_FALSE(p.gestore.MousePremuto(3, 3, 0, false));
    EXPECT_TRUE(p.prendi().isEmpty());
    EXPECT_TRUE(p.gestore.MousePremuto(3, 3, 2, true));  // but the middle button pans
}

TEST(Instradamento, MeasuredAreasTypeIntoThePolylineOutline)
{
    // The routine must see state 11, yet Codice must hold the measuring state again afterwards:
    // for 4006 the record says "stato 11" and Codice then reads 4006. Leaving 11 behind would lose
    // the measurement in progress.
    for (const int stato : {4000, 4006, 4007}) {
        Prova p;
        p.ctx.Comando.Codice = stato;
        p.servizi.testo = QStringLiteral("C");
        p.gestore.TastoPremuto(cad::tasto::Invio, false);
        EXPECT_EQ(p.prendi().front(), QStringLiteral("tasto area 13 'C' stato 11"));
        EXPECT_EQ(p.ctx.Comando.Codice, stato);
    }
}

TEST(Instradamento, IdleCommandLineEnterAliasesDeleteEscAndSpace)
{
    Prova p;
    // Enter on the idle line goes to the command line's own routine; other keys stay typed.
    p.servizi.testo = QStringLiteral("zf");
    EXPECT_TRUE(p.gestore.TastoPremuto(cad::tasto::Invio, false));
    EXPECT_FALSE(p.gestore.TastoPremuto('Z', false));
    EXPECT_EQ(p.prendi(), QStringList{QStringLiteral("linea 13")});
    // Two letters typed start an alias at once; one or three do not; nor while a command runs.
    p.gestore.TestoCambiato(QStringLiteral(" zf "));
    p.gestore.TestoCambiato(QStringLiteral("z"));
    p.gestore.TestoCambiato(QStringLiteral("zfx"));
    p.ctx.Comando.Codice = 1;
    p.gestore.TestoCambiato(QStringLiteral("zf"));
    EXPECT_EQ(p.prendi(), QStringList{QStringLiteral("linea 0")});

    // Delete runs the delete command only on an empty line, and the key goes on to the routine.
    p.servizi.testo = QStringLiteral("12");
    p.gestore.TastoPremuto(cad::tasto::Canc, false);
    p.servizi.testo.clear();
    p.gestore.TastoPremuto(cad::tasto::Canc, false);
    EXPECT_EQ(p.prendi(), (QStringList{QStringLiteral("tasto linea 46 '12' stato 1"), QStringLiteral("cursore 0"),
                                       QStringLiteral("comando 122"), QStringLiteral("tasto linea 46 '' stato 1"),
                                       QStringLiteral("cursore 0")}));

    // Esc: the routine first (key down), then the selection cleared and a redraw (key up).
    EXPECT_TRUE(p.gestore.TastoPremuto(cad::tasto::Esc, false));
    p.gestore.TastoRilasciato(cad::tasto::Esc, false);
    EXPECT_EQ(p.prendi(), (QStringList{QStringLiteral("tasto linea 27 '' stato 1"), QStringLiteral("cursore 0"),
                                       QStringLiteral("deseleziona"), QStringLiteral("rigenera 0")}));

    // Space on a line empty after trimming repeats the last command; after text it does not.
    p.gestore.UltimoComando = 3;
    p.servizi.testo = QStringLiteral(" ");
    p.gestore.TastoRilasciato(cad::tasto::Spazio, false);
    EXPECT_TRUE(p.servizi.testo.isEmpty());
    p.servizi.testo = QStringLiteral("A ");
    p.gestore.TastoRilasciato(cad::tasto::Spazio, false);
    EXPECT_EQ(p.prendi(), QStringList{QStringLiteral("comando 3")});
}

TEST(Instradamento, RepeatCommandByTheLastCode)
{
    Prova p;
    // A positive code runs as a command, while zero and the negative codes go to the button
    // service with their sign unchanged.
    for (const int codice : {104, -1, -6, -7, -11, 0})
        p.gestore.RipetiComando(codice);
    EXPECT_EQ(p.prendi(), (QStringList{QStringLiteral("comando 104"), QStringLiteral("pulsante -1"),
                                       QStringLiteral("pulsante -6"), QStringLiteral("pulsante -7"),
                                       QStringLiteral("pulsante -11"), QStringLiteral("pulsante 0")}));
}

TEST(Instradamento, MiddleButtonDragMovesTheViewSoThePointUnderAIsUnderB)
{
    Prova p;
    // This position differs on purpose from the press at (50, 60): the pan must start at the press
    // and not at the last move.
    p.gestore.MouseSpostato(40, 30);
    p.gestore.MousePremuto(50, 60, 2, true);
    EXPECT_TRUE(p.gestore.Mouse.PanCentrale);
    const double e = p.ctx.Vista.SchermoXAEst(50), n = p.ctx.Vista.SchermoYANord(60);
    p.gestore.MouseSpostato(80, 20);
    p.gestore.MouseSpostato(120, 10);
    EXPECT_EQ(p.gestore.Mouse.Ancora, QPoint(50, 60));  // frozen during the pan
    // The argument says whether the middle button is still down. The view stays put through the
    // moves and this call, and shifts once at the real release, which gives a single history
    // entry.
    p.gestore.MouseRilasciato(true);  // still held: nothing yet
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, 0);
    p.gestore.MouseRilasciato(false);
    EXPECT_FALSE(p.gestore.Mouse.PanCentrale);
    // The drag runs 70 pixels right and 50 up, so the world point that was under (50, 60) must now
    // be read at (120, 10).
    EXPECT_DOUBLE_EQ(p.ctx.Vista.SchermoXAEst(120), e);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.SchermoYANord(10), n);
    EXPECT_EQ(p.ctx.Vista.StoriaViste.size(), 1u);
    EXPECT_EQ(p.prendi(), (QStringList{QStringLiteral("cursore 5"), QStringLiteral("cursore 0")}));
}

TEST(Instradamento, CtrlPanDragsFromTheLastMoveBeforeCtrlAndNotWithoutAMove)
{
    Prova p;
    p.gestore.MouseSpostato(10, 10);
    // No press gives a starting point here, so the pan starts from the last move, (10, 10).
    // Releasing without moving must leave the view and its history untouched, and the repeated key
    // must not set the cursor twice.
    p.gestore.TastoPremuto(17, true);
    p.gestore.TastoPremuto(17, true);  // auto-repeat: the pan is already running
    p.gestore.TastoRilasciato(17, false);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, 0);
    EXPECT_TRUE(p.ctx.Vista.StoriaViste.empty());
    EXPECT_EQ(p.prendi(), (QStringList{QStringLiteral("cursore 5"), QStringLiteral("cursore 0")}));

    p.gestore.TastoPremuto(17, true);
    p.gestore.MouseSpostato(30, 5);
    p.gestore.MouseSpostato(60, 0);
    p.gestore.TastoRilasciato(17, false);
    // East goes from 10 to 60 on screen, so the left edge becomes 10 - 60 = -50. The anchor,
    // frozen while panning, then catches up with the last position.
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, -50);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoNordVista, -10);  // dragged 10 pixels up
    EXPECT_EQ(p.gestore.Mouse.Ancora, QPoint(60, 0));
    EXPECT_FALSE(p.gestore.Mouse.PanCtrl);
}

TEST(Instradamento, WheelZoomsAboutTheAnchorOverTheDrawingElseRunsZoomInOrOut)
{
    Prova p;
    // False means the pointer is not over the drawing, so the wheel runs a command instead of
    // zooming. Only a positive turn gives 102; zero falls in with the negative ones.
    p.gestore.Rotella(120, false);
    p.gestore.Rotella(-120, false);
    p.gestore.Rotella(0, false);
    EXPECT_EQ(p.prendi(), (QStringList{QStringLiteral("comando 102"), QStringLiteral("comando 103"),
                                       QStringLiteral("comando 103")}));
    p.gestore.MouseSpostato(150, 25);
    const double e = p.ctx.Vista.SchermoXAEst(150), n = p.ctx.Vista.SchermoYANord(25);
    // Halving the scale about x = 150 moves the left edge from 0 to 75, since 75 + 150 * 0.5 =
    // 150. The point under the anchor keeps its coordinates up to rounding, hence the small
    // tolerance below.
    p.gestore.Rotella(120, true);
    EXPECT_DOUBLE_EQ(p.ctx.Vista.ScalaVista, 0.5);
    EXPECT_NEAR(p.ctx.Vista.SchermoXAEst(150), e, 1e-12);
    EXPECT_NEAR(p.ctx.Vista.SchermoYANord(25), n, 1e-12);
}

TEST(Instradamento, ScrollMovesAndReportsBothThumbs)
{
    Prova p;
    p.gestore.Scorri(true, cad::Scorrimento::LineaPiu);
    // The step is 19.9, a tenth of 199 rather than of the 200 pixel width. Both thumbs are
    // reported at 50 although only the horizontal one was moved.
    EXPECT_DOUBLE_EQ(p.ctx.Vista.MinimoEstVista, 19.9);
    EXPECT_EQ(p.prendi(), QStringList{QStringLiteral("barre 50 50")});
}

TEST(Instradamento, SnapToGridHandsTheClickAtTheNearestDot)
{
    Prova p;
    p.ctx.Comando.Codice = 1;
    p.ctx.Impostazioni.Snap = true;
    p.ctx.Impostazioni.Griglia = {false, 0, 0, 100, 50, 10};
    // With dots every 10 units, 33 goes to 30 and 47 to 50, the top row of the grid, which still
    // counts. North 50 is then row 99 - 50 = 49, so the routine gets pixels that are already
    // snapped.
    p.gestore.MousePremuto(33, 99 - 47, 0, false);  // world (33, 47)
    EXPECT_EQ(p.prendi().front(), QStringLiteral("clic linea 30,49 0 stato 1"));  // world (30, 50)
}

TEST(Instradamento, GridMarkerAtTheDotTheCursorWouldSnapToCoordinatesUnchanged)
{
    Prova p;
    p.ctx.Impostazioni.Griglia = {false, 0, 0, 100, 50, 10};
    p.gestore.MouseSpostato(33, 52);
    EXPECT_FALSE(p.gestore.Mouse.MarcatoreGriglia);  // snap to grid off
    p.ctx.Impostazioni.Snap = true;
    p.gestore.MouseSpostato(33, 52);
    ASSERT_TRUE(p.gestore.Mouse.MarcatoreGriglia);
    EXPECT_EQ(*p.gestore.Mouse.MarcatoreGriglia, QPoint(30, 49));
    EXPECT_EQ(p.gestore.Mouse.Corrente, QPoint(33, 52));
    // The grid ends at east 100. The marker from the previous move must be dropped here, not left
    // at its old dot.
    p.gestore.MouseSpostato(150, 52);  // east of the grid
    EXPECT_FALSE(p.gestore.Mouse.MarcatoreGriglia);
}

TEST(Mirino, LevelAndUprightOrAlongTheTurnedAxesWithOrtho)
{
    // Without ortho the angle of 0.3 is ignored.
    const auto [a, b] = cad::LineeMirino(200, 100, 50, 40, 0.3, false);
    EXPECT_EQ(a, QLine(0, 40, 200, 40));
    EXPECT_EQ(b, QLine(50, 0, 50, 100));
    // With ortho, 45 degrees: t = c = 1, each product a whole pixel, clamped into the canvas.
    const auto [a2, b2] = cad::LineeMirino(200, 100, 50, 40, std::numbers::pi / 4, true);
    EXPECT_EQ(a2, QLine(10, 0, 110, 100));
    EXPECT_EQ(b2, QLine(90, 0, 0, 90));
    // A rotation of a quarter turn is reduced to 0: level and upright again.
    const auto [a3, b3] = cad::LineeMirino(200, 100, 50, 40, std::numbers::pi / 2, true);
    EXPECT_EQ(a3, QLine(0, 40, 200, 40));
    EXPECT_EQ(b3, QLine(50, 0, 50, 100));
}

TEST(MenuRapido, FirstItemNamesTheMeasurementLayerOfTheSelection)
{
    cad::ContestoDisegno ctx;
    ctx.ListaLayer = {{QStringLiteral("0")}, {QStringLiteral("MURI")}, {QStringLiteral("VANI")}};
    auto r = std::make_unique<cad::InfoEntita>();
    r->Entita = QChar(cad::entita::Linea);
    // Layer is an index into ListaLayer, so 1 means MURI, and that name selects the wall wording.
    r->Layer = 1;
    r->Selezionato = 1;
    ctx.ListaEntita.push_back(std::move(r));
    EXPECT_EQ(cad::VoceMenuRapido(ctx), QStringLiteral("&Modifica dati muro"));
    ctx.ListaEntita[0]->Selezionato = 0;
    EXPECT_TRUE(cad::VoceMenuRapido(ctx).isEmpty());
    // A layer at position 0 does not count.
    ctx.ListaLayer = {{QStringLiteral("MURI")}};
    ctx.ListaEntita[0]->Layer = 0;
    ctx.ListaEntita[0]->Selezionato = 1;
    EXPECT_TRUE(cad::VoceMenuRapido(ctx).isEmpty());
}

}  // namespace
