// The drawing window driven by real mouse and key events on its canvas and command line.

#include "cad/shell/window/eventi_finestra.h"

#include "cad/base/modi_osnap.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/window/selezione_finestra.h"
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

// A drawing of lines from the origin, written as the drawing files hold them.
QString disegnoDiLinee(const prova::Finestra &f, const QString &nome, std::initializer_list<std::pair<double, double>> fini)
{
    QByteArray testo = "0\nSECTION\n2\nENTITIES\n";
    for (const auto &[e, n] : fini)
        testo += "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n" + QByteArray::number(e, 'f', 4) + "\n21\n"
                 + QByteArray::number(n, 'f', 4) + "\n31\n0\n";
    testo += "0\nENDSEC\n0\nEOF\n";
    const QString file = f.percorso(nome);
    prova::scriviFile(file, testo);
    return file;
}

// Ctrl+O: the window sees Ctrl go down, the open dialog sees it come up.
void apriConCtrl(prova::Finestra &f, cad::TFinPrincipale &w, const QString &file)
{
    QTest::keyPress(w.Comando, Qt::Key_Control, Qt::ControlModifier);
    QTest::mouseMove(w.Disegno, QPoint(500, 100));
    f.fileScelto = file;
    w.EseguiComando(601);
}

TEST(EventiFinestra, AfterAnOpenWithCtrlHeldTheNextDrawingZoomsAndSnapsAsSet)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    cad::ContestoDisegno &ctx = w.Contesto();
    apriConCtrl(f, w, disegnoDiLinee(f, QStringLiteral("uno.dxf"), {{10, 5}}));
    // The end snap chosen on its item for the first drawing.
    w.AzioniOsnap.at(453)->trigger();
    ASSERT_EQ(ctx.Osnap.Modi, cad::osnap::Fine);
    f.risposte.accoda(cad::Risposta::No);  // a snap setting counts as a change: not saved
    apriConCtrl(f, w, disegnoDiLinee(f, QStringLiteral("due.dxf"), {{23.82, 0}, {0, 10}}));
    ASSERT_EQ(ctx.ListaEntita.size(), 2u);

    // The wheel zooms about the cursor, wherever it was when Ctrl went down.
    QTest::mouseMove(w.Disegno, QPoint(200, 150));
    const double e = ctx.Vista.SchermoXAEst(200), n = ctx.Vista.SchermoYANord(150), scala = ctx.Vista.ScalaVista;
    rotella(w.Disegno, QPoint(200, 150), 120);
    EXPECT_DOUBLE_EQ(ctx.Vista.ScalaVista, scala / 2);
    EXPECT_NEAR(ctx.Vista.SchermoXAEst(200), e, 1e-9);
    EXPECT_NEAR(ctx.Vista.SchermoYANord(150), n, 1e-9);
    // Esc deselects and leaves the view where it is.
    QTest::mouseMove(w.Disegno, QPoint(300, 250));
    const double est = ctx.Vista.MinimoEstVista, nord = ctx.Vista.MinimoNordVista;
    QTest::keyClick(w.Comando, Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(ctx.Vista.MinimoEstVista, est);
    EXPECT_DOUBLE_EQ(ctx.Vista.MinimoNordVista, nord);

    // The end snap shown pressed is the one in force: a click near the line's end takes the end.
    EXPECT_TRUE(w.AzioniOsnap.at(453)->isChecked());
    EXPECT_EQ(ctx.Osnap.Modi, cad::osnap::Fine);
    const double vicino = 3 * ctx.Vista.ScalaVista;
    double pe = 0, pn = 0, pq = 0;
    ASSERT_TRUE(w.Selezione->CercaPuntoOsnap(0, pe, pn, pq, 23.82 - vicino, vicino));
    EXPECT_DOUBLE_EQ(pe, 23.82);
    EXPECT_DOUBLE_EQ(pn, 0);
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
