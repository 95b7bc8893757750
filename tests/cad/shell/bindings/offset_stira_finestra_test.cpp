// Offset and stretch in the drawing window: run from the command table, their steps by click,
// typed text and Esc through the window's state table, the undo button.
#include "cad/geometry/costruttori.h"
#include "cad/shell/window/vista_disegno.h"
#include "../prova_finestra.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Fixture built afresh by each test: f owns the window, while w and ctx only point into it and are
// valid as long as f lives.
struct PianoOffset {
    prova::Finestra f;
    cad::TFinPrincipale *w = nullptr;
    cad::ContestoDisegno *ctx = nullptr;

    PianoOffset()
    {
        w = &f.avviaConVista(0.0625);
        ctx = &w->Contesto();
    }
    // Returns the position of the new line in ListaEntita, which r() takes. The drawing is
    // regenerated at once so that the clicks that follow work on a view showing the line.
    int linea(double e1, double n1, double e2, double n2)
    {
        const int i = cad::CreaEntitaLinea(*ctx, 0, -1, -1, e1, n1, 0, e2, n2, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
        w->RigeneraDisegno(true);
        return i;
    }
    void clic(double est, double nord, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        // The cast drops the fraction of a pixel, so at 0.0625 units per pixel a click may land
        // just under 0.0625 units away from the point asked for.
        QTest::mouseClick(w->Disegno, pulsante, {}, {int(ctx->Vista.EstASchermoX(est)), int(ctx->Vista.NordASchermoY(nord))});
    }
    void digita(const QString &testo)
    {
        w->Comando->setText(testo);
        QTest::keyClick(w->Comando, Qt::Key_Return);
    }
    const cad::InfoEntita &r(int i) const { return *ctx->ListaEntita[std::size_t(i)]; }
    QString ultima() const { return ctx->Messaggi.ultima(); }
};

TEST(OffsetStiraFinestra, AnOffsetCopyByTypedDistanceAndClickedSideThenEsc)
{
    PianoOffset p;
    p.linea(1, 1, 9, 1);
    p.w->EseguiComando(216);
    EXPECT_EQ(p.ultima(), QStringLiteral("OFFSET: Inserire la distanza"));
    p.digita(QStringLiteral("2"));
    EXPECT_EQ(p.ultima(), QStringLiteral("2.0000 - Selezionare l'entità"));
    EXPECT_TRUE(p.w->Comando->text().isEmpty());
    p.clic(5, 1);
    EXPECT_EQ(p.ultima(), QStringLiteral("Selezionare il lato"));
    // The click gives only the side: it is 3 units above the line, yet the copy lies at 1 + 2 = 3,
    // the typed distance.
    p.clic(5, 4);
    ASSERT_EQ(p.ctx->ListaEntita.size(), 2u);
    EXPECT_DOUBLE_EQ(p.r(1).Nord1, 3);
    EXPECT_EQ(p.w->ModificaAnnulla->text(), QStringLiteral("Annulla (Offset)"));
    // The command stays active after a copy, ready for another entity, which is why Esc is needed
    // to end it.
    EXPECT_EQ(p.ctx->Comando.Codice, 217);
    QTest::keyClick(p.w->Comando, Qt::Key_Escape);
    EXPECT_EQ(p.ctx->Comando.Codice, 0);
    EXPECT_TRUE(p.ctx->Messaggi.righe().contains(QStringLiteral("- Annullato -")));
    p.w->EseguiComando(120);
    // Esc closed the command but kept the copy; the undo is what takes the list from 2 records
    // back to 1.
    EXPECT_EQ(p.ctx->ListaEntita.size(), 1u);
}

TEST(OffsetStiraFinestra, AStretchByACrossingWindowClickedAndTwoPoints)
{
    PianoOffset p;
    const int l = p.linea(1, 1, 9, 1);
    p.w->EseguiComando(219);
    EXPECT_EQ(p.ultima(), QStringLiteral("STIRA: Selezionare le entità"));
    // Right to left: a crossing window around the end (9, 1).
    p.clic(10, 2);
    // The window spans 8 to 10 east and 0 to 2 north, so it holds the end (9, 1) but not (1, 1).
    p.clic(8, 0);
    EXPECT_EQ(p.ultima(), QStringLiteral("Trovati: 1"));
    EXPECT_EQ(p.w->Oggetti->text(), QStringLiteral("Ogg.:1/Sel.:1"));
    p.clic(8, 0, Qt::RightButton);
    EXPECT_EQ(p.ultima(), QStringLiteral("STIRA: Inserire il punto base"));
    p.digita(QStringLiteral("0,0"));
    p.digita(QStringLiteral("0,3"));
    EXPECT_EQ(p.ctx->Comando.Codice, 0);
    // The displacement is the second point minus the base point, (0, 3). Only the end caught by
    // the window moves: Nord2 goes from 1 to 4, Nord1 stays.
    EXPECT_DOUBLE_EQ(p.r(l).Nord1, 1);
    EXPECT_DOUBLE_EQ(p.r(l).Nord2, 4);
    EXPECT_EQ(p.w->ModificaAnnulla->text(), QStringLiteral("Annulla (Stira)"));
    EXPECT_EQ(p.w->Oggetti->text(), QStringLiteral("Ogg.:1/Sel.:0"));
    p.w->EseguiComando(120);
    EXPECT_DOUBLE_EQ(p.ctx->ListaEntita.back()->Nord2, 1);
}

}  // namespace
