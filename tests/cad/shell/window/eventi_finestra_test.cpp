// The drawing window driven by real mouse and key events on its canvas and command line.

#include "cad/shell/window/eventi_finestra.h"

#include "cad/geometry/costruttori.h"
#include "cad/shell/window/vista_disegno.h"
#include "../prova_finestra.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>

namespace {

// A stand-in line command (code 1): two clicks make one line under a new undo group.
void RegistraLineaDiProva(cad::TFinPrincipale &w)
{
    cad::ContestoDisegno &ctx = w.Contesto();
    w.Eventi->RegistraComando(1, [&ctx] {
        ctx.Comando.Codice = 1;
        ctx.Comando.Passo = 0;
    });
    w.Eventi->Tabella().Registra({1}, {[&ctx](cad::Bersaglio *, int x, int y, int pulsante) {
                                           if (pulsante != 0)
                                               return 0;
                                           const cad::Punto3D p{ctx.Vista.SchermoXAEst(x), ctx.Vista.SchermoYANord(y), 0};
                                           if (ctx.Comando.Passo == 0) {
                                               ctx.Comando.PrimoPunto = p;
                                               ctx.Comando.Passo = 1;
                                               return 0;
                                           }
                                           const cad::Punto3D &a = ctx.Comando.PrimoPunto;
                                           cad::CreaEntitaLinea(ctx, 0, -1, -1, a.Est, a.Nord, 0, p.Est, p.Nord, 0, 0, 0,
                                                                QLatin1Char(' '), 0, 1, ++ctx.ContatoreUndo);
                                           ctx.Comando.Codice = 0;
                                           ctx.Comando.Passo = 0;
                                           return 1;
                                       },
                                       {}, {}});
}

int linee(const cad::ContestoDisegno &ctx)
{
    return int(std::count_if(ctx.ListaEntita.begin(), ctx.ListaEntita.end(),
                             [](const auto &r) { return r->testata() && r->Entita == QChar(cad::entita::Linea); }));
}

// A wheel turn as the window system gives it: left unused, it goes on to the parents.
void rotella(QWidget *w, QPoint p, int delta)
{
    QWheelEvent e(QPointF(p), w->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(w, &e);  // sendEvent would make it an application's own
}

TEST(EventiFinestra, LineByTwoClicksUndoneRedrawnAndAWheelZoomAboutTheCursor)
{
    prova::Finestra f;
    cad::CartelleCAD c;
    c.BinPath = f.bin();
    f.finestra = std::make_unique<cad::TFinPrincipale>(c);
    cad::TFinPrincipale &w = *f.finestra;
    RegistraLineaDiProva(w);
    w.resize(800, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    cad::ContestoDisegno &ctx = w.Contesto();
    const int prima = linee(ctx);

    const auto disegna = [&] {
        w.EseguiComando(1);
        QTest::mouseClick(w.Disegno, Qt::LeftButton, Qt::NoModifier, QPoint(100, 120));
        QTest::mouseClick(w.Disegno, Qt::LeftButton, Qt::NoModifier, QPoint(300, 220));
    };
    disegna();
    ASSERT_EQ(linee(ctx), prima + 1);
    const cad::InfoEntita &l = *ctx.ListaEntita.back();
    EXPECT_DOUBLE_EQ(l.Est1, ctx.Vista.SchermoXAEst(100));
    EXPECT_DOUBLE_EQ(l.Nord2, ctx.Vista.SchermoYANord(220));
    EXPECT_TRUE(w.ModificaAnnulla->isEnabled());

    QTest::keyClick(w.Comando, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(linee(ctx), prima);
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("Operazione annullata correttamente"));

    // Drawn again the same way: the same line under the group handed out again.
    disegna();
    ASSERT_EQ(linee(ctx), prima + 1);
    EXPECT_DOUBLE_EQ(ctx.ListaEntita.back()->Est2, ctx.Vista.SchermoXAEst(300));

    // The wheel over the canvas: the point under the cursor stays there.
    QTest::mouseMove(w.Disegno, QPoint(250, 180));
    const double e = ctx.Vista.SchermoXAEst(250), n = ctx.Vista.SchermoYANord(180);
    const double scala = ctx.Vista.ScalaVista;
    rotella(w.Disegno, QPoint(250, 180), 120);
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, scala / 2);
    EXPECT_NEAR(ctx.Vista.SchermoXAEst(250), e, 1e-9 * std::abs(e) + 1e-9);
    EXPECT_NEAR(ctx.Vista.SchermoYANord(180), n, 1e-9 * std::abs(n) + 1e-9);
    rotella(w.Disegno, QPoint(250, 180), -120);
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, scala);
    EXPECT_NEAR(ctx.Vista.SchermoXAEst(250), e, 1e-9 * std::abs(e) + 1e-9);
}

TEST(EventiFinestra, TheWheelOverTheMessageLinesScrollsThemAndNeverZooms)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    cad::ContestoDisegno &ctx = w.Contesto();
    for (int k = 0; k < 40; ++k)
        ctx.Messaggi.ScriviMessaggio(QStringLiteral("riga %1").arg(k));
    QApplication::processEvents();
    QScrollBar *barra = w.Messaggio->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    const double scala = ctx.Vista.ScalaVista;
    // At the end of the list, turned on towards it and back: the list scrolls, the view stays.
    barra->setValue(barra->maximum());
    const QPoint p = w.Messaggio->viewport()->rect().center();
    rotella(w.Messaggio->viewport(), p, -120);
    EXPECT_EQ(barra->value(), barra->maximum());
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, scala);
    rotella(w.Messaggio->viewport(), p, 120);
    EXPECT_LT(barra->value(), barra->maximum());
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, scala);
    barra->setValue(0);
    rotella(w.Messaggio->viewport(), p, 120);
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, scala);
    // Over the object counter of the status bar the wheel still zooms.
    rotella(w.Oggetti, w.Oggetti->rect().center(), 120);
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, scala / 2);
}

TEST(EventiFinestra, CommandLineKeysPanAndZoomCommands)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    cad::ContestoDisegno &ctx = w.Contesto();
    const double est = ctx.Vista.MinimoEstVista, scala = ctx.Vista.ScalaVista;

    // Zoom in from the menu, then the pan typed on the command line.
    w.EseguiComando(102);
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, scala / 2);
    w.EseguiComando(123);
    ASSERT_EQ(ctx.Comando.Codice, 123);
    QTest::keyClicks(w.Comando, QStringLiteral("0,0"));
    QTest::keyClick(w.Comando, Qt::Key_Return);
    EXPECT_TRUE(w.Comando->text().isEmpty());
    const double dopoZoom = ctx.Vista.MinimoEstVista;
    QTest::keyClicks(w.Comando, QStringLiteral("10,0"));
    QTest::keyClick(w.Comando, Qt::Key_Return);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_DOUBLE_EQ(ctx.Vista.MinimoEstVista, dopoZoom - 10);

    // Undo the pan, then the zoom: the start's view is back.
    w.ModificaAnnulla->trigger();
    EXPECT_DOUBLE_EQ(ctx.Vista.MinimoEstVista, dopoZoom);
    w.ModificaAnnulla->trigger();
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, scala);
    EXPECT_DOUBLE_EQ(ctx.Vista.MinimoEstVista, est);

    // Space on the empty line repeats the last command.
    w.EseguiComando(102);
    QTest::keyClick(w.Comando, Qt::Key_Space);
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, scala / 4);
    EXPECT_TRUE(w.Comando->text().isEmpty());

    // F4 repeats it as well.
    QTest::keyClick(w.Comando, Qt::Key_F4);
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, scala / 8);

    // Esc with nothing selected reports none deselected.
    QTest::keyClick(w.Comando, Qt::Key_Escape);
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("Deselezionati: 0"));
}

}  // namespace
