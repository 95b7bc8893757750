// The modify commands in the drawing window: a window selection, a move by two clicks, a copy, a
// rotation by 90, the explode of a polyline, each undone, and the saved drawing read back by the
// independent reader.
#include "cad/files/oracolo_ezdxf.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/bindings/legame_modifica.h"
#include "cad/shell/window/vista_disegno.h"
#include "../prova_finestra.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using cad::InfoEntita;
namespace e = cad::entita;

QPoint schermoModifica(const cad::ContestoDisegno &ctx, double est, double nord)
{
    return {int(ctx.Vista.EstASchermoX(est)), int(ctx.Vista.NordASchermoY(nord))};
}

struct Piano {
    prova::Finestra f;
    cad::TFinPrincipale *w = nullptr;
    cad::ContestoDisegno *ctx = nullptr;

    Piano()
    {
        f.ini("[UNITAMISURA]\r\nFormatoAngoli=2\r\n");
        w = &f.avviaConVista(0.0625);
        ctx = &w->Contesto();
        // A polyline of two sides and a line beside it.
        const int h = cad::CreaTestataPolilinea(*ctx, 0, 0, QLatin1Char(' '), 0, 0);
        for (const auto &[pe, pn] : {std::pair{1.0, 1.0}, {5.0, 1.0}, {5.0, 4.0}})
            cad::CreaVerticePolilinea(*ctx, 0, -1, -1, pe, pn, 0, 0, 0, 0, int(ctx->ListaEntita.size()), QLatin1Char(' '),
                                      0, 0, 0);
        (void)h;
        cad::CreaEntitaLinea(*ctx, 0, -1, -1, 7, 1, 0, 9, 3, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
        w->RigeneraDisegno(true);
    }
    void clic(double est, double nord, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        QTest::mouseClick(w->Disegno, pulsante, {}, schermoModifica(*ctx, est, nord));
    }
    void digita(const QString &testo)
    {
        w->Comando->setText(testo);
        QTest::keyClick(w->Comando, Qt::Key_Return);
    }
    // Both entities by a window: a typed first corner on empty space, a click on the second.
    void selezionaTutto()
    {
        digita(QStringLiteral("0.5,0.5"));
        EXPECT_EQ(ctx->Messaggi.ultima(), QStringLiteral("Inserire il secondo punto"));
        clic(10, 5);
        EXPECT_EQ(ctx->Messaggi.ultima(), QStringLiteral("Trovati: 2"));
    }
    const InfoEntita *testa(char16_t tipo) const
    {
        for (const auto &r : ctx->ListaEntita)
            if (r->testata() && r->Entita == QChar(tipo))
                return r.get();
        return nullptr;
    }
    int quante(char16_t tipo) const
    {
        int n = 0;
        for (const auto &r : ctx->ListaEntita)
            n += r->testata() && r->Entita == QChar(tipo);
        return n;
    }
    // The first vertex of the first polyline.
    const InfoEntita *primoVertice() const
    {
        for (std::size_t i = 0; i + 1 < ctx->ListaEntita.size(); ++i)
            if (ctx->ListaEntita[i]->testata() && ctx->ListaEntita[i]->Entita == QChar(e::Polilinea))
                return ctx->ListaEntita[i + 1].get();
        return nullptr;
    }
};

TEST(ModificaFinestra, WindowSelectionMoveCopyRotateExplodeEachUndoneAndTheSavedDrawingAgrees)
{
    Piano p;
    cad::TFinPrincipale &w = *p.w;
    cad::ContestoDisegno &ctx = *p.ctx;
    // The command table reaches the commands; the delete hook is installed.
    EXPECT_TRUE(bool(ctx.PrimaDiEliminare));

    // Move by two clicks.
    p.selezionaTutto();
    w.EseguiComando(201);
    EXPECT_TRUE(p.f.messaggi().contains(QStringLiteral("SPOSTA: 2 entità selezionate")));
    p.clic(2, 2);
    QTest::mouseMove(w.Disegno, schermoModifica(ctx, 6, 3));
    p.clic(12, 2);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_DOUBLE_EQ(p.primoVertice()->Est1, 11);
    EXPECT_DOUBLE_EQ(p.testa(e::Linea)->Est2, 19);
    EXPECT_EQ(w.ModificaAnnulla->text(), QStringLiteral("Annulla (Sposta)"));
    w.EseguiComando(120);
    EXPECT_DOUBLE_EQ(p.primoVertice()->Est1, 1);
    EXPECT_DOUBLE_EQ(p.testa(e::Linea)->Est2, 9);

    // Copy: the sources stay selected, the copies come unselected.
    p.selezionaTutto();
    w.EseguiComando(203);
    p.digita(QStringLiteral("0,0"));
    p.digita(QStringLiteral("0,10"));
    EXPECT_EQ(p.quante(e::Linea), 2);
    EXPECT_EQ(p.quante(e::Polilinea), 2);
    EXPECT_EQ(w.Oggetti->text(), QStringLiteral("Ogg.:4/Sel.:2"));
    w.EseguiComando(120);
    EXPECT_EQ(p.quante(e::Linea), 1);
    // The sources were not changed: they are still selected.
    EXPECT_EQ(w.Oggetti->text(), QStringLiteral("Ogg.:2/Sel.:2"));

    // Rotate them by 90 degrees about the origin.
    w.EseguiComando(205);
    p.digita(QStringLiteral("0,0"));
    p.digita(QStringLiteral("90"));
    EXPECT_NEAR(p.testa(e::Linea)->Est1, -1, 1e-9);
    EXPECT_NEAR(p.testa(e::Linea)->Nord1, 7, 1e-9);
    w.EseguiComando(120);
    EXPECT_NEAR(p.testa(e::Linea)->Est1, 7, 1e-9);

    // Explode the polyline picked alone, with the command started first.
    w.EseguiComando(207);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("ESPLODI: Selezionare le entità"));
    p.clic(3, 1);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Trovato: 1"));
    p.clic(3, 1, Qt::RightButton);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("1 entità esplose"));
    EXPECT_EQ(p.quante(e::Polilinea), 0);
    EXPECT_EQ(p.quante(e::Linea), 3);
    w.EseguiComando(120);
    EXPECT_EQ(p.quante(e::Polilinea), 1);
    EXPECT_EQ(p.quante(e::Linea), 1);

    // Delete from the keyboard, undone too.
    p.clic(8, 2);
    QTest::keyClick(w.Comando, Qt::Key_Delete);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("CANCELLA: 1 entità cancellate"));
    EXPECT_EQ(p.quante(e::Linea), 0);
    w.EseguiComando(120);
    EXPECT_EQ(p.quante(e::Linea), 1);

    // Kept: a move and the explode; the saved file holds the three moved lines.
    p.selezionaTutto();
    w.EseguiComando(201);
    p.digita(QStringLiteral("0,0"));
    p.digita(QStringLiteral("1,2"));
    w.EseguiComando(207);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("1 entità esplose - 1 entità ignorate"));
    p.f.fileScelto = p.f.percorso(QStringLiteral("modificato.dxf"));
    w.EseguiComando(602);
    const QJsonObject o = prova::oracolo(p.f.fileScelto);
    std::vector<std::array<double, 4>> linee;
    for (const QJsonValue v : o.value(QStringLiteral("entita")).toArray()) {
        const QJsonObject ent = v.toObject();
        ASSERT_EQ(ent.value(QStringLiteral("tipo")).toString(), QStringLiteral("LINE"));
        const QJsonArray punti = ent.value(QStringLiteral("punti")).toArray();
        linee.push_back({punti[0].toArray()[0].toDouble(), punti[0].toArray()[1].toDouble(),
                         punti[1].toArray()[0].toDouble(), punti[1].toArray()[1].toDouble()});
    }
    std::sort(linee.begin(), linee.end());
    const std::vector<std::array<double, 4>> attese{{2, 3, 6, 3}, {6, 3, 6, 6}, {8, 3, 10, 5}};
    ASSERT_EQ(linee.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(linee[i][k], attese[i][k], 1e-6);
}

TEST(ModificaFinestra, TheInquiriesTakeClicksAndEndWithTheRightButton)
{
    Piano p;
    cad::TFinPrincipale &w = *p.w;
    w.EseguiComando(401);
    EXPECT_EQ(p.ctx->Comando.Codice, 1001);
    p.clic(1, 1);
    p.clic(4, 5);
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("Distanza piana= 5.0000  Distanza inclinata= 5.0000"));
    w.EseguiComando(402);
    for (const auto &[pe, pn] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}})
        p.clic(pe, pn);
    p.clic(1, 1, Qt::RightButton);
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("Area= mq. 2.0000"));
    EXPECT_EQ(p.ctx->Comando.Codice, 0);
}

}  // namespace
