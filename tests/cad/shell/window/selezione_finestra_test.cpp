// The drawing window's selection step and live snap marker, driven by the mouse.
#include "cad/base/modi_osnap.h"
#include "cad/draw/canvas_qt.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/window/vista_disegno.h"
#include "../prova_finestra.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

QPoint schermo(const cad::ContestoDisegno &ctx, double e, double n)
{
    return {int(ctx.Vista.EstASchermoX(e)), int(ctx.Vista.NordASchermoY(n))};
}

TEST(SelezioneFinestra, ClicSceglieEIndiceSeguiLeModifiche)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    cad::ContestoDisegno &ctx = w.Contesto();
    ctx.Vista.ScalaVista = 0.01;
    ctx.Vista.MinimoEstVista = 0;
    ctx.Vista.MinimoNordVista = 0;
    const int prima = cad::CreaEntitaLinea(ctx, 0, -1, -1, 0.5, 0.5, 0, 3.5, 0.5, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
    w.RigeneraDisegno();
    // Picks draw their highlight on the window's canvas.
    EXPECT_NE(w.Selezione->Passo().Servizi.Tela, nullptr);
    QTest::mouseClick(w.Disegno, Qt::LeftButton, {}, schermo(ctx, 2, 0.5));
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Trovato: 1"));
    EXPECT_EQ(ctx.ListaEntita[prima]->Selezionato, 1);
    // A line added afterwards is found: the change rebuilt the index.
    const int seconda = cad::CreaEntitaLinea(ctx, 0, -1, -1, 1, 2, 0, 1, 3, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
    w.RigeneraDisegno();
    QTest::mouseClick(w.Disegno, Qt::LeftButton, {}, schermo(ctx, 1, 2.5));
    EXPECT_EQ(ctx.ListaEntita[seconda]->Selezionato, 1);
    // Esc on the command line with no command clears the selection.
    QTest::keyClick(w.Comando, Qt::Key_Escape);
    EXPECT_EQ(ctx.ListaEntita[prima]->Selezionato, 0);
    EXPECT_EQ(ctx.ContatoreSelezione, 0);
    // A typed point on empty space opens a window, a second one closes it.
    w.Comando->setText(QStringLiteral("4,0"));
    QTest::keyClick(w.Comando, Qt::Key_Return);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Inserire il secondo punto"));
    QTest::mouseClick(w.Disegno, Qt::LeftButton, {}, schermo(ctx, 0.2, 3.2));
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Trovati: 2"));
}

TEST(SelezioneFinestra, IlMarcatoreSegueLoSnap)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    cad::ContestoDisegno &ctx = w.Contesto();
    ctx.Vista.ScalaVista = 0.01;
    ctx.Vista.MinimoEstVista = 0;
    ctx.Vista.MinimoNordVista = 0;
    cad::CreaEntitaLinea(ctx, 0, -1, -1, 0.5, 0.5, 0, 3.5, 0.5, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
    w.RigeneraDisegno();
    ctx.Osnap.Modi = cad::osnap::Fine;
    ctx.Osnap.ConPointer = true;
    ctx.Osnap.CoordPointer = true;
    ctx.Impostazioni.DecimaliCoordinate = 2;
    ctx.Comando.Codice = 1;
    QTest::mouseMove(w.Disegno, schermo(ctx, 1, 0.52));
    EXPECT_EQ(w.Coordinate->text(), QStringLiteral("0.50 , 0.50"));
    // The click snap of a command goes through the same index.
    double e = 0, n = 0, q = 0;
    EXPECT_TRUE(w.Selezione->CercaPuntoOsnap(0, e, n, q, 3.4, 0.45));
    EXPECT_DOUBLE_EQ(e, 3.5);
}

// The pixels along the line's row between two columns that are not of the background.
int accesi(const QImage &img, int riga, int da, int a, QRgb sfondo)
{
    int n = 0;
    for (int x = da; x < a; ++x)
        n += img.pixel(x, riga) != sfondo ? 1 : 0;
    return n;
}

TEST(SelezioneFinestra, PicksWindowsAndCrossingsShowTheirHighlightOnTheCanvas)
{
    prova::Finestra f;
    f.ini("[VARIE]\r\nRigenera=1\r\n");  // the regeneration from the cache, the program's default
    cad::TFinPrincipale &w = f.avviaConVista(0.01);
    cad::ContestoDisegno &ctx = w.Contesto();
    // A wall line from (0.5, 0.5) to (3.5, 0.5): 300 pixels on one row; another one above.
    const int muro = cad::CreaEntitaLinea(ctx, 0, -1, -1, 0.5, 0.5, 0, 3.5, 0.5, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
    const int altra = cad::CreaEntitaLinea(ctx, 0, -1, -1, 0.5, 2, 0, 3.5, 2, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
    w.RigeneraDisegno(true);
    const QRgb sfondo = cad::ColoreQt(ctx.Impostazioni.ColoreSfondo).rgb();
    const QPoint a = schermo(ctx, 0.5, 0.5), b = schermo(ctx, 3.5, 0.5), c = schermo(ctx, 0.5, 2);
    // Inside the ends, where the control-point squares do not reach.
    const int da = a.x() + 10, fino = b.x() - 10;
    ASSERT_EQ(accesi(w.Disegno->Immagine(), a.y(), da, fino, sfondo), fino - da);

    // Picked: drawn again dotted in the background colour, every other pixel dark.
    QTest::mouseClick(w.Disegno, Qt::LeftButton, {}, schermo(ctx, 2, 0.5));
    ASSERT_EQ(ctx.ListaEntita[muro]->Selezionato, 1);
    QImage img = w.Disegno->Immagine();
    EXPECT_NEAR(accesi(img, a.y(), da, fino, sfondo), (fino - da) / 2, 2);
    // A control-point square at its end, in the control-point colour.
    EXPECT_EQ(img.pixel(a + QPoint(0, 3)), cad::ColoreQt(ctx.Impostazioni.ColorePuntoControllo).rgb());
    EXPECT_EQ(accesi(img, c.y(), da, fino, sfondo), fino - da);  // the other line as it was

    // A regeneration (a zoom, a pan) keeps it; Esc takes it away.
    w.RigeneraDisegno();
    EXPECT_NEAR(accesi(w.Disegno->Immagine(), a.y(), da, fino, sfondo), (fino - da) / 2, 2);
    QTest::keyClick(w.Comando, Qt::Key_Escape);
    EXPECT_EQ(accesi(w.Disegno->Immagine(), a.y(), da, fino, sfondo), fino - da);

    // A window from the left around the upper line, a crossing from the right over half of it.
    const auto finestra = [&](QPoint primo, QPoint secondo) {
        w.Comando->setText(QStringLiteral("%1,%2").arg(ctx.Vista.SchermoXAEst(primo.x())).arg(ctx.Vista.SchermoYANord(primo.y())));
        QTest::keyClick(w.Comando, Qt::Key_Return);
        QTest::mouseMove(w.Disegno, secondo);
        QTest::mouseClick(w.Disegno, Qt::LeftButton, {}, secondo);
    };
    finestra(schermo(ctx, 0.2, 2.3), schermo(ctx, 3.8, 1.7));
    ASSERT_EQ(ctx.ListaEntita[altra]->Selezionato, 1);
    EXPECT_EQ(ctx.ListaEntita[muro]->Selezionato, 0);
    EXPECT_NEAR(accesi(w.Disegno->Immagine(), c.y(), da, fino, sfondo), (fino - da) / 2, 2);
    EXPECT_EQ(accesi(w.Disegno->Immagine(), a.y(), da, fino, sfondo), fino - da);
    finestra(schermo(ctx, 3.8, 0.8), schermo(ctx, 2, 0.2));
    ASSERT_EQ(ctx.ListaEntita[muro]->Selezionato, 1);
    w.RigeneraDisegno();
    EXPECT_NEAR(accesi(w.Disegno->Immagine(), a.y(), da, fino, sfondo), (fino - da) / 2, 2);
    EXPECT_NEAR(accesi(w.Disegno->Immagine(), c.y(), da, fino, sfondo), (fino - da) / 2, 2);
}

}  // namespace

namespace {

// Three short lines, at (1,1), (3,1) and (6,1); the view at a hundred pixels a unit.
struct TreLinee {
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avviaConVista(0.01);
    cad::ContestoDisegno &ctx = w.Contesto();
    int linee[3];
    TreLinee()
    {
        const double est[3] = {1, 3, 6};
        for (int k = 0; k < 3; ++k)
            linee[k] = cad::CreaEntitaLinea(ctx, 0, -1, -1, est[k], 1, 0, est[k] + 0.5, 1.5, 0, 0, 0,
                                            QLatin1Char(' '), 0, 0, 0);
        w.RigeneraDisegno(true);
    }
    int selezionate() const
    {
        int n = 0;
        for (int k : linee)
            n += ctx.ListaEntita[k]->Selezionato == 1 ? 1 : 0;
        return n;
    }
};

TEST(SelezioneFinestra, TwoClicksOnNothingMakeAWindowAndTheStatusBarCountsIt)
{
    TreLinee d;
    QTest::mouseClick(d.w.Disegno, Qt::LeftButton, {}, schermo(d.ctx, 0.5, 0.5));
    EXPECT_EQ(d.ctx.Messaggi.ultima(), QStringLiteral("Inserire il secondo punto"));
    QTest::mouseMove(d.w.Disegno, schermo(d.ctx, 4, 2));
    QTest::mouseClick(d.w.Disegno, Qt::LeftButton, {}, schermo(d.ctx, 4, 2));
    EXPECT_EQ(d.ctx.Messaggi.ultima(), QStringLiteral("Trovati: 2"));
    EXPECT_EQ(d.selezionate(), 2);
    EXPECT_EQ(d.w.Oggetti->text(), QStringLiteral("Ogg.:3/Sel.:2"));
}

TEST(SelezioneFinestra, ADragMakesAWindow)
{
    TreLinee d;
    QTest::mousePress(d.w.Disegno, Qt::LeftButton, {}, schermo(d.ctx, 2.5, 0.5));
    QTest::mouseMove(d.w.Disegno, schermo(d.ctx, 7, 2));
    QTest::mouseRelease(d.w.Disegno, Qt::LeftButton, {}, schermo(d.ctx, 7, 2));
    EXPECT_EQ(d.ctx.Messaggi.ultima(), QStringLiteral("Trovati: 2"));
    EXPECT_EQ(d.ctx.ListaEntita[d.linee[0]]->Selezionato, 0);
    EXPECT_EQ(d.w.Oggetti->text(), QStringLiteral("Ogg.:3/Sel.:2"));
}

TEST(SelezioneFinestra, SelezionaFinestraTakesItsCornersOnAnEntityAndTypedWithTheirComma)
{
    TreLinee d;
    d.w.EseguiComando(397);
    // The first corner on a line does not pick it.
    QTest::mouseClick(d.w.Disegno, Qt::LeftButton, {}, schermo(d.ctx, 1.25, 1.25));
    EXPECT_EQ(d.ctx.Messaggi.ultima(), QStringLiteral("Inserire il secondo punto"));
    EXPECT_EQ(d.selezionate(), 0);
    QTest::mouseClick(d.w.Disegno, Qt::LeftButton, {}, schermo(d.ctx, 0.5, 2));
    EXPECT_EQ(d.ctx.Messaggi.ultima(), QStringLiteral("Trovati: 1"));  // the crossing
    EXPECT_EQ(d.ctx.Comando.Codice, 111);
    // Typed corners.
    QTest::keyClicks(d.w.Comando, QStringLiteral("2,0"));
    EXPECT_EQ(d.w.Comando->text(), QStringLiteral("2,0"));
    QTest::keyClick(d.w.Comando, Qt::Key_Return);
    EXPECT_EQ(d.ctx.Messaggi.ultima(), QStringLiteral("Inserire il secondo punto"));
    QTest::keyClicks(d.w.Comando, QStringLiteral("7,2"));
    QTest::keyClick(d.w.Comando, Qt::Key_Return);
    EXPECT_EQ(d.ctx.Messaggi.ultima(), QStringLiteral("Trovati: 2"));
    EXPECT_EQ(d.selezionate(), 3);
    EXPECT_EQ(d.w.Oggetti->text(), QStringLiteral("Ogg.:3/Sel.:3"));
}

}  // namespace
