// The vertex move of traced elements.

#include "banco_elementi.h"

#include "cad/building/elementi.h"
#include "cad/draw/passi_undo.h"
#include "cad/geometry/costruttori.h"

namespace {

using namespace cad;
using prova::BancoElementi;

// Drawing bench with an undo history and three layers: external walls, whose vertices the command
// may move, and room outlines and furniture, which it must pass over.
struct SpostaVertice : ::testing::Test {
    BancoElementi c;
    StoriaUndo storia;
    int esterno = 0, vano = 0, altro = 0;

    void SetUp() override
    {
        // The history has to be connected before the moves, or ComandoAnnulla would have no step
        // to take back.
        CollegaUndo(c.ctx, storia);
        esterno = AggiungiLayer(QStringLiteral("MURO_ESTERNO"), 0, 0, c.ctx.ListaLayer, 0);
        vano = AggiungiLayer(QStringLiteral("VANO"), 0, 0, c.ctx.ListaLayer, 0);
        altro = AggiungiLayer(QStringLiteral("ARREDI"), 0, 0, c.ctx.ListaLayer, 0);
    }
    // Appends a head record and then one record per point, and answers the index of the head. The
    // k-th vertex is therefore at that index plus k: the second vertex of muro is muro + 2.
    int polilinea(int layer, std::initializer_list<std::pair<double, double>> punti)
    {
        const int testa = CreaTestataPolilinea(c.ctx, 0, 0, QLatin1Char(' '), 0, 0);
        for (const auto &[e, n] : punti)
            CreaVerticePolilinea(c.ctx, layer, -1, -1, e, n, 0, 0, 0, 0, int(c.ctx.ListaEntita.size()), QLatin1Char(' '), 0,
                                 3, 0);
        return testa;
    }
    const InfoEntita &r(int i) const { return *c.ctx.ListaEntita[std::size_t(i)]; }
    // The destination is clicked only if the first click left the command running; when nothing
    // was picked the command has already ended.
    void sposta(double e1, double n1, double e2, double n2)
    {
        c.avvia(codice_comando::SpostaVertice);
        c.clic(e1, n1);
        if (c.ctx.Comando.Codice == codice_comando::SpostaVertice)
            c.clic(e2, n2);
    }
};

TEST_F(SpostaVertice, PrimoVerticeVicinoSpostatoConISuoiAttributi)
{
    // Room outlines on "VANO" and polylines of other layers come first in the list and are passed over.
    const int stanza = polilinea(vano, {{0, 0}, {4, 0}});
    const int arredo = polilinea(altro, {{4, 0}, {4, 1}});
    const int muro = polilinea(esterno, {{0, 0}, {4, 0.02}, {4, 3}});
    const int muro2 = polilinea(esterno, {{4, 0}, {8, 0}});
    ScriviAttributiMuroEsterno(c.ctx.ListaEntita, muro + 2, 1, 0, 0, QStringLiteral("STR.1"), 2.7, 0, 0);
    // A copy of the lines, not a reference, so it still holds the old content after the move and
    // the undo.
    const QStringList righe = *r(muro + 2).Attributi;
    c.avvia(codice_comando::SpostaVertice);
    EXPECT_EQ(c.ultima(), QStringLiteral("VERTICE DA SPOSTARE: Inserire il punto (e,n,q)"));
    // This point is 0.01 from the second vertex of muro and 0.01 from the first of muro2, so the
    // order in the list decides and muro is taken.
    c.clic(4, 0.01);
    EXPECT_EQ(c.ultima(), QStringLiteral("Selezionare il punto di destinazione"));
    c.clic(5, 1);
    EXPECT_EQ(c.ultima(), QStringLiteral("Vertice spostato"));
    EXPECT_EQ(c.ctx.Comando.Codice, 0);
    EXPECT_DOUBLE_EQ(r(muro + 2).Est1, 5);
    EXPECT_DOUBLE_EQ(r(muro + 2).Nord1, 1);
    EXPECT_EQ(*r(muro + 2).Attributi, righe);
    EXPECT_DOUBLE_EQ(r(muro2 + 1).Est1, 4);  // the second candidate stays
    EXPECT_DOUBLE_EQ(r(stanza + 2).Est1, 4);
    EXPECT_DOUBLE_EQ(r(arredo + 1).Est1, 4);
    // One undo step puts the polyline back whole (at the end of the drawing, as undo does).
    const std::size_t prima = c.ctx.ListaEntita.size();
    ASSERT_TRUE(ComandoAnnulla(c.ctx, storia, nullptr));
    // The undone polyline is now the last one, so the old index no longer serves. Its four records
    // end the list: head at n - 4, second vertex at n - 2.
    ASSERT_EQ(c.ctx.ListaEntita.size(), prima);
    const int n = int(prima);
    EXPECT_DOUBLE_EQ(r(n - 2).Est1, 4);
    EXPECT_DOUBLE_EQ(r(n - 2).Nord1, 0.02);
    EXPECT_EQ(*r(n - 2).Attributi, righe);
    EXPECT_TRUE(r(n - 4).testata());
}

// First and last vertex lie on the same point, at muro + 1 and muro + 4. Moving one must move the
// other, or the outline would open.
TEST_F(SpostaVertice, ContornoChiusoRestaChiuso)
{
    const int muro = polilinea(esterno, {{0, 0}, {4, 0}, {4, 3}, {0, 0}});
    sposta(0, 0, -1, -1);
    EXPECT_DOUBLE_EQ(r(muro + 1).Est1, -1);
    EXPECT_DOUBLE_EQ(r(muro + 4).Est1, -1);
    EXPECT_DOUBLE_EQ(r(muro + 4).Nord1, -1);
    EXPECT_DOUBLE_EQ(r(muro + 2).Est1, 4);
    ASSERT_TRUE(ComandoAnnulla(c.ctx, storia, nullptr));
    // This polyline is the only one drawn here, so being put back at the end leaves its indices
    // valid.
    EXPECT_DOUBLE_EQ(r(muro + 1).Est1, 0);
    EXPECT_DOUBLE_EQ(r(muro + 4).Est1, 0);
    EXPECT_DOUBLE_EQ(r(muro + 4).Nord1, 0);
}

TEST_F(SpostaVertice, NessunaSelezioneValida)
{
    polilinea(vano, {{0, 0}, {4, 0}});
    const int muro = polilinea(esterno, {{0, 5}, {4, 5}});
    // Only the room outline has a vertex at this point; the nearest wall vertex is 5 away.
    sposta(0, 0, 1, 1);
    EXPECT_EQ(c.ultima(), QStringLiteral("Nessuna selezione valida."));
    EXPECT_EQ(c.ctx.Comando.Codice, 0);
    c.ctx.Osnap.DimensioneRicerca = 3;  // no pick aperture
    // The click falls exactly on a wall vertex and still finds nothing, because of the search size
    // set above.
    sposta(0, 5, 1, 1);
    EXPECT_EQ(c.ultima(), QStringLiteral("Nessuna selezione valida."));
    EXPECT_DOUBLE_EQ(r(muro + 1).Est1, 0);
    c.avvia(codice_comando::SpostaVertice);
    // With 1 as the third argument the click cancels the command instead of picking a point.
    c.clic(0, 0, 1);
    EXPECT_EQ(c.ultima(), QStringLiteral("- Annullato -"));
}

}  // namespace
