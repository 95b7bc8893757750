// Trim, extend and break in the drawing window: the references by the selection step or from
// a selection made before, picks by click through the window's entity index, the break buttons
// with their snap modes, the undo button.
#include "cad/base/modi_osnap.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/bindings/legame_taglia.h"
#include "cad/shell/window/vista_disegno.h"
#include "../prova_finestra.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

namespace {

using cad::InfoEntita;
namespace e = cad::entita;

// Four lines and a polyline placed so that each command has one clear target. The int members are
// positions in ListaEntita as they are when the drawing is built; a command that inserts or
// removes records can shift them.
struct PianoTaglio {
    prova::Finestra f;
    cad::TFinPrincipale *w = nullptr;
    cad::ContestoDisegno *ctx = nullptr;
    int riferimento = -1, bersaglio = -1, corta = -1, limite = -1;

    PianoTaglio()
    {
        w = &f.avviaConVista(0.0625);
        ctx = &w->Contesto();
        const auto linea = [&](double e1, double n1, double e2, double n2) {
            return cad::CreaEntitaLinea(*ctx, 0, -1, -1, e1, n1, 0, e2, n2, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
        };
        // The reference crosses the target at (5, 3). The short line ends at east 3, and the limit
        // at east 7 crosses its extension at north 10, so there is something to extend to.
        riferimento = linea(5, 0, 5, 6);
        bersaglio = linea(1, 3, 9, 3);
        corta = linea(1, 10, 3, 10);
        limite = linea(7, 9, 7, 11);
        // Created after the lines, so the header takes position 4 and the three vertices 5, 6 and
        // 7, right behind it. The break test counts on this order.
        cad::CreaTestataPolilinea(*ctx, 0, 0, QLatin1Char(' '), 0, 0);
        for (const double pe : {1.0, 5.0, 9.0})
            cad::CreaVerticePolilinea(*ctx, 0, -1, -1, pe, 8, 0, 0, 0, 0, int(ctx->ListaEntita.size()), QLatin1Char(' '),
                                      0, 0, 0);
        w->RigeneraDisegno(true);
    }
    void clic(double est, double nord, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        QTest::mouseClick(w->Disegno, pulsante, {},
                          {int(ctx->Vista.EstASchermoX(est)), int(ctx->Vista.NordASchermoY(nord))});
    }
    void digita(const QString &testo)
    {
        w->Comando->setText(testo);
        QTest::keyClick(w->Comando, Qt::Key_Return);
    }
    const InfoEntita &r(int i) const { return *ctx->ListaEntita[std::size_t(i)]; }
    // After a pick the commands write the outcome and then the prompt for the next pick, so the
    // outcome is the last message but one. At least two messages must be present.
    QString penultima() const
    {
        const QStringList m = ctx->Messaggi.righe();
        return m[m.size() - 2];
    }
    // Counts headers only, since a polyline also takes one record for each vertex.
    int polilinee() const
    {
        int n = 0;
        for (const auto &x : ctx->ListaEntita)
            n += x->testata() && x->Entita == QChar(e::Polilinea);
        return n;
    }
};

TEST(TagliaFinestra, TrimAfterTheReferenceStageThenExtendOnASelectionMadeBefore)
{
    PianoTaglio p;
    cad::TFinPrincipale &w = *p.w;
    w.EseguiComando(209);
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("TAGLIA: Selezionare le entità di riferimento"));
    p.clic(5, 1);
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("Trovato: 1"));
    p.clic(5, 1, Qt::RightButton);
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("TAGLIA: selezionare l'entità da tagliare"));
    // The right button closes the reference step and moves the command from 209 to 210, where each
    // click is a pick to trim.
    EXPECT_EQ(p.ctx->Comando.Codice, 210);
    p.clic(7, 3);
    EXPECT_EQ(p.penultima(), QStringLiteral("Entità tagliata"));
    // The click at east 7 marks the part to remove. The target ran from 1 to 9 and is cut at the
    // reference, so 1 to 5 remains.
    EXPECT_DOUBLE_EQ(p.r(p.bersaglio).Est2, 5);
    EXPECT_EQ(w.ModificaAnnulla->text(), QStringLiteral("Annulla (Taglia)"));
    EXPECT_TRUE(w.Comando->text().isEmpty());
    // The right button ends the picks; the reference stays selected.
    p.clic(7, 3, Qt::RightButton);
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(p.ctx->Comando.Codice, 0);
    // The label counts entities, not records: four lines and one polyline make 5, although the
    // polyline alone fills four records.
    EXPECT_EQ(w.Oggetti->text(), QStringLiteral("Ogg.:5/Sel.:1"));
    w.EseguiComando(120);
    EXPECT_DOUBLE_EQ(p.ctx->ListaEntita.back()->Est2, 9);

    // The second reference added to the selection, then extend: straight to the picks.
    p.clic(7, 10.5);
    w.EseguiComando(211);
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("ESTENDI: Selezionare l'entità da estendere"));
    // A typed point works as a pick too. It lies on the short line close to its end at east 3, the
    // one facing the limit.
    p.digita(QStringLiteral("2.8,10"));
    EXPECT_EQ(p.penultima(), QStringLiteral("Entità estesa"));
    EXPECT_DOUBLE_EQ(p.r(p.corta).Est2, 7);
    // The command stays at the picking step after a successful extension, ready for another
    // entity.
    EXPECT_EQ(p.ctx->Comando.Codice, 212);
}

TEST(TagliaFinestra, TheBreakButtonsSetTheirSnapModeAndTheClickedPointIsSnapped)
{
    PianoTaglio p;
    cad::TFinPrincipale &w = *p.w;
    cad::LegameTaglia &t = *w.Taglia;
    QToolBar *barra = w.Barre.at(QStringLiteral("Modifica"));
    for (QAction *a : {t.SpezzaVertice, t.SpezzaIntersezione, t.SpezzaLibero})
        EXPECT_TRUE(barra->actions().contains(a));
    EXPECT_EQ(t.SpezzaVertice->objectName(), QStringLiteral("btnSpezzaVertice"));
    EXPECT_EQ(t.SpezzaIntersezione->text(), QStringLiteral("Spezza su intersezione"));

    t.SpezzaVertice->trigger();
    // The button replaces the active snap modes with this one alone, and the snap actions in the
    // window follow: 453 is checked and 458 is not. It also starts command 213 directly, with no
    // reference step.
    EXPECT_EQ(p.ctx->Osnap.Modi, cad::osnap::Fine);
    EXPECT_TRUE(w.AzioniOsnap.at(453)->isChecked());
    EXPECT_FALSE(w.AzioniOsnap.at(458)->isChecked());
    EXPECT_EQ(p.ctx->Comando.Codice, 213);
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("SPEZZA: Selezionare l'entità da spezzare"));
    // Three pixels from the inner vertex: broken at the vertex.
    p.clic(5.2, 8);
    EXPECT_EQ(p.penultima(), QStringLiteral("Entità spezzata"));
    ASSERT_EQ(p.polilinee(), 2);
    // The new polyline right after the vertex, starting at its copy.
    EXPECT_TRUE(p.ctx->ListaEntita[std::size_t(p.limite) + 4]->testata());
    // The limit is at 3, the old header at 4 and the first two vertices at 5 and 6. The new header
    // therefore sits at 7 and the copy of the broken vertex, east 5, at 8.
    EXPECT_DOUBLE_EQ(p.ctx->ListaEntita[std::size_t(p.limite) + 5]->Est1, 5);

    t.SpezzaLibero->trigger();
    EXPECT_EQ(p.ctx->Osnap.Modi, cad::osnap::Vicino);
    EXPECT_TRUE(w.AzioniOsnap.at(458)->isChecked());
    // A typed point is not snapped.
    p.digita(QStringLiteral("3.3,8"));
    EXPECT_EQ(p.penultima(), QStringLiteral("Entità spezzata"));
    // The point at east 3.3 falls inside the first piece, 1 to 5, and splits it again, so two
    // polylines become three.
    EXPECT_EQ(p.polilinee(), 3);
    w.EseguiComando(120);
    // Each break is its own undo step, so two undos are needed to go from three polylines back to
    // one.
    w.EseguiComando(120);
    EXPECT_EQ(p.polilinee(), 1);
}

}  // namespace
