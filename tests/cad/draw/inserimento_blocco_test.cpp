/*
 * Checks how a block is placed with the mouse: a ghost dragged in the inverting pen, then clicks
 * that turn it into references in ListaEntita. One fixture defines a block made of a line and a
 * text, sets the command code and passes the same stato to the drag and the click functions, so
 * each call continues from what the previous one left. The outcome is read from the recorded
 * canvas calls, the entity list and the last message.
 */
#include "cad/draw/inserimento_blocco.h"

#include "cad/draw/blocchi.h"
#include "prova_disegno.h"

#include <gtest/gtest.h>

namespace {

using cad::ChiamataCanvas;
using prova::px;

struct Prova : prova::Disegno {
    cad::InserimentoBlocco stato;
    Prova() : prova::Disegno(cad::rigenerazione::DaCache)
    {
        cad::CreaDefinizioneBlocco(ctx, QStringLiteral("SEDIA"), {}, 0, 0, 0, 0, 0);
        auto l = std::make_unique<cad::InfoEntita>();
        l->Entita = QChar(cad::entita::Linea);
        l->Est2 = 10, l->TipoLinea = cad::tipo_linea::Continua;
        ctx.ListaBlocchi.push_back(std::move(l));
        auto t = std::make_unique<cad::InfoEntita>();
        t->Entita = QChar(cad::entita::Testo);
        t->Testo = QStringLiteral("S"), t->Nord2 = 5, t->TipoLinea = 0;
        ctx.ListaBlocchi.push_back(std::move(t));
        ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), -1, 0, 1});
        ctx.Comando.Codice = cad::kStatoInserimentoBlocco;
        stato.Nome = QStringLiteral("SEDIA");
        stato.Undo = 7;
    }
};

TEST(InserimentoBlocco, GhostFollowsTheCursorInvertedWithoutTexts)
{
    Prova p;
    // North grows upwards in a view 100 pixels high, so pixel row 89 is north 10 (99 - 89).
    cad::TrascinaBloccoGrafico(p.ctx, p.b, p.stato, 20, 89, false);
    cad::TrascinaBloccoGrafico(p.ctx, p.b, p.stato, 30, 89, false);
    const auto linee = p.linee();
    ASSERT_EQ(linee.size(), 3u);  // drawn, erased, drawn again
    for (const ChiamataCanvas &c : linee)
        EXPECT_EQ(c.Stilo.Modo, cad::PennaInverti);
    // Inverting the same pixels twice restores them, so the erasing stroke must start exactly
    // where the first one did.
    EXPECT_EQ(linee[1].A, linee[0].A);
    EXPECT_EQ(linee[2].A, px(30, 10));
    EXPECT_TRUE(p.canvas.DiTipo(ChiamataCanvas::Testo).empty());
}

TEST(InserimentoBlocco, EachLeftClickPlacesOneReferenceTheRightButtonEnds)
{
    Prova p;
    cad::TrascinaBloccoGrafico(p.ctx, p.b, p.stato, 20, 89, false);
    cad::InserisciBloccoGrafico(p.ctx, p.b, p.stato, 20, 89, 0);
    cad::InserisciBloccoGrafico(p.ctx, p.b, p.stato, 50, 49, 0);
    ASSERT_EQ(p.ctx.ListaEntita.size(), 2u);
    const cad::InfoEntita &r = *p.ctx.ListaEntita[1];
    EXPECT_EQ(r.Entita, QChar(cad::entita::Blocco));
    EXPECT_EQ(r.Testo, QStringLiteral("SEDIA"));
    EXPECT_EQ(r.Est1, 50);
    EXPECT_EQ(r.Nord1, 50);
    EXPECT_EQ(r.Colore, -1);
    EXPECT_EQ(r.Undo, 7);
    EXPECT_EQ(p.ctx.Comando.Codice, cad::kStatoInserimentoBlocco);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Inserire altro blocco (e,n,q)"));
    EXPECT_TRUE(p.ctx.DisegnoModificato);
    // Placed references are drawn in copy mode with their text, and recorded into the cache.
    EXPECT_EQ(p.canvas.DiTipo(ChiamataCanvas::Testo).size(), 2u);
    EXPECT_FALSE(p.rig.Cache.empty());
    // The second reference stands at east 50 and its line is 10 long: 50 + 10.
    EXPECT_EQ(p.ctx.Vista.EstensioneDisegno.MaxEst, 60);

    // The last argument 1 is the right button: it ends the command and places nothing at this
    // position.
    cad::InserisciBloccoGrafico(p.ctx, p.b, p.stato, 70, 49, 1);
    EXPECT_EQ(p.ctx.ListaEntita.size(), 2u);
    EXPECT_EQ(p.ctx.Comando.Codice, 0);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("- Annullato -"));
}

}  // namespace
