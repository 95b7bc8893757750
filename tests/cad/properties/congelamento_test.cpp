// Freezing by kind, freezing the selection's layers and the layer and colour changes by a
// reference entity.

#include "disegno_layer.h"

#include "cad/properties/congelamento.h"

namespace {

using namespace cad;

// Layers are numbered in order of creation, and the tests use those numbers directly: 0 is the
// current one and has the default white, 1 to 3 each have a colour of their own.
struct Congelamento : ::testing::Test, prova::DisegnoLayer {
    void SetUp() override
    {
        layer(QStringLiteral("0"));
        layer(QStringLiteral("A"), 0x00FF00);
        layer(QStringLiteral("B"), 0xFF0000);
        layer(QStringLiteral("C"), 0x00FFFF);
        ctx.LayerCorrente = 0;
    }
};

TEST_F(Congelamento, FreezingTheSelectionsLayersNeverFreezesTheCurrentOne)
{
    const int suCorrente = entita(entita::Linea, 0, 1);
    // Three continuations follow the head, so this area fills four records, suA to suA + 3.
    const int suA = entita(entita::Area, 1, 1, 3);
    const int altraSuA = entita(entita::Cerchio, 1);
    const int suB = entita(entita::Testo, 2, 1);
    const int suC = entita(entita::Linea, 3);
    // The wall shares layer 3 with an unselected line. A selected wall does not count for
    // freezing, so both the layer and that line must stay visible.
    const int muro = entita(entita::Muro, 3, 1);
    CongelaLayerSelezionati(ctx);
    EXPECT_EQ(ctx.ListaLayer[0].Congelato, 0);
    EXPECT_EQ(ctx.ListaLayer[1].Congelato, 1);
    EXPECT_EQ(ctx.ListaLayer[2].Congelato, 1);
    EXPECT_EQ(ctx.ListaLayer[3].Congelato, 0);  // only a wall selected on it
    EXPECT_EQ(r(suCorrente).Congelato, 0);
    for (int k = suA; k <= suA + 3; ++k) {
        EXPECT_EQ(r(k).Congelato, 1);
        EXPECT_EQ(r(k).Selezionato, 0);
    }
    EXPECT_EQ(r(altraSuA).Congelato, 1);  // not selected, on a frozen layer
    EXPECT_EQ(r(suB).Congelato, 1);
    EXPECT_EQ(r(suC).Congelato, 0);
    EXPECT_EQ(r(muro).Selezionato, 1);
    // The test never sets the counter, so the command has to bring it to the number of marks left:
    // the wall's.
    EXPECT_EQ(ctx.ContatoreSelezione, 1);
}

TEST_F(Congelamento, LayerByReferenceMovesPolylineVerticesAndOnlyTheHeadOfAnArea)
{
    const int poli = entita(entita::Polilinea, 1, 1, 3);
    const int area = entita(entita::Area, 1, 1, 2);
    const int linea = entita(entita::Linea, 0, 1);
    const int muro = entita(entita::Muro, 0, 1);
    const int ferma = entita(entita::Linea, 1);
    ctx.ListaLayer[3].Congelato = 1;
    // A mark of 2 singles out the reference, against 1 for the entities to change. Its layer is
    // already frozen, so whatever moves there must freeze too.
    const int rif = entita(entita::Cerchio, 3, 2);
    // Counts entities, not records: the polyline, the area, the line and the wall. The reference
    // is left out.
    ctx.ContatoreSelezione = 4;

    // The undo number is raised before the call, so that the changed records carry a group of
    // their own.
    const int gruppo = ++ctx.ContatoreUndo;
    ASSERT_TRUE(CambiaLayerDaRiferimento(ctx, &storia, 298, gruppo));
    for (int k = poli; k <= poli + 3; ++k) {
        EXPECT_EQ(r(k).Layer, 3) << k;
        EXPECT_EQ(r(k).Congelato, 1) << k;  // moved onto a frozen layer
        EXPECT_EQ(r(k).Undo, gruppo);
    }
    EXPECT_EQ(r(area).Layer, 3);
    // The area's vertices stay on layer 1 but are still stamped with the group, so that undo takes
    // back the area whole.
    EXPECT_EQ(r(area + 1).Layer, 1);
    EXPECT_EQ(r(area + 2).Undo, gruppo);
    EXPECT_EQ(r(linea).Layer, 3);
    EXPECT_EQ(r(muro).Layer, 0);
    EXPECT_EQ(r(muro).Selezionato, 1);
    EXPECT_EQ(r(ferma).Layer, 1);
    EXPECT_EQ(r(rif).Selezionato, 0);
    // The count is what is still marked: the wall.
    EXPECT_EQ(ctx.ContatoreSelezione, 1);

    ComandoAnnulla(ctx, storia, nullptr);
    int suA = 0;
    for (const auto &e : ctx.ListaEntita)
        suA += e->Layer == 1 ? 1 : 0;
    EXPECT_EQ(suA, 4 + 3 + 1);  // the polyline, the area and the line left alone
    // 4 for the polyline, 3 for the area and one each for two lines, the wall and the circle: undo
    // leaves no record doubled or missing.
    EXPECT_EQ(ctx.ListaEntita.size(), 11u);
    // The first call used up the reference's mark, so repeating the command without a new pick
    // returns false.
    EXPECT_FALSE(CambiaLayerDaRiferimento(ctx, &storia, 298, ++ctx.ContatoreUndo));
}

TEST_F(Congelamento, ColourByReferenceColoursTheLayersAndEntitiesKeepTheirOwn)
{
    // Its own blue has to survive the recolouring of its layer.
    const int blu = entita(entita::Linea, 1, 1, 0, 0xFF0000);
    const int poli = entita(entita::Polilinea, 2, 1, 1);
    // Continuations count one by one: this vertex alone is enough to get layer 3 recoloured.
    ctx.ListaEntita[std::size_t(poli + 1)]->Layer = 3;  // a vertex on another layer
    // The reference gives its red but its own layer, 0, is not a target and stays white.
    entita(entita::Arco, 0, 2, 0, 0x0000FF);
    ASSERT_TRUE(CambiaColoreLayerDaRiferimento(ctx));
    EXPECT_EQ(ctx.ListaLayer[1].Colore, 0x0000FF);
    EXPECT_EQ(ctx.ListaLayer[2].Colore, 0x0000FF);
    EXPECT_EQ(ctx.ListaLayer[3].Colore, 0x0000FF);
    EXPECT_EQ(ctx.ListaLayer[0].Colore, 0xFFFFFF);
    EXPECT_EQ(r(blu).Colore, 0xFF0000);
    EXPECT_EQ(r(poli + 1).Selezionato, 0);

    // A reference by layer gives its layer's colour.
    ctx.ListaLayer[0].Colore = 0x808080;
    // Both points have colour -1. The reference on layer 0 therefore resolves to that layer's
    // 0x808080, which goes to layer 1.
    entita(entita::Punto, 1, 1);
    entita(entita::Punto, 0, 2);
    CambiaColoreLayerDaRiferimento(ctx);
    EXPECT_EQ(ctx.ListaLayer[1].Colore, 0x808080);
}

TEST_F(Congelamento, ByKindAPolylineIsClosedByItsHeadsFlagAlone)
{
    // The last argument is the head's Val1, the closed flag; the open polyline below leaves it at
    // 0.
    const int chiusa = entita(entita::Polilinea, 0, 0, 2, -1, 1);
    const int aperta = entita(entita::Polilinea, 0, 0, 3);  // its vertices may well meet: still open
    const int linea = entita(entita::Linea, 0);
    const int muro = entita(entita::Muro, 0);
    TipiCongelamento f;
    f.PoliChiuse = 1;
    CongelaPerTipo(ctx, f);
    for (int k = chiusa; k <= chiusa + 2; ++k)
        EXPECT_EQ(r(k).Congelato, 1);
    for (int k = aperta; k <= aperta + 3; ++k)
        EXPECT_EQ(r(k).Congelato, 0);
    TipiCongelamento tutti{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    CongelaPerTipo(ctx, tutti);
    EXPECT_EQ(r(linea).Congelato, 1);
    EXPECT_EQ(r(muro).Congelato, 0);  // walls are not among the kinds
    EXPECT_EQ(r(aperta + 3).Congelato, 1);
}

TEST_F(Congelamento, ThawingLinesByKindShowsThemAlsoOnFrozenLayersUntilTheNextRefresh)
{
    // Setting the layer's flag by hand does not touch its entities; AggiornaCongelamentoEntita
    // carries it over to them.
    ctx.ListaLayer[1].Congelato = 1;
    const int linea = entita(entita::Linea, 1);
    const int cerchio = entita(entita::Cerchio, 1);
    AggiornaCongelamentoEntita(ctx);
    TipiCongelamento spunte;
    spunte.Linee = 1;
    // The ticks are first turned into masks, which work the other way round for a kind left
    // unticked. Just the entities' flags change: layer 1 is still frozen, so the next refresh
    // hides the line again.
    ScongelaPerTipo(ctx, MaschereScongela(spunte));
    EXPECT_EQ(r(linea).Congelato, 0);
    EXPECT_EQ(r(cerchio).Congelato, 1);  // a mask of 1 leaves it
    AggiornaCongelamentoEntita(ctx);
    EXPECT_EQ(r(linea).Congelato, 1);
}

}  // namespace
