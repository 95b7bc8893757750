// The drawing window's selection step and live snap marker, driven by the mouse.
#include "cad/base/modi_osnap.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/selezione_finestra.h"
#include "cad/shell/vista_disegno.h"
#include "prova_finestra.h"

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

}  // namespace
