/*
 * Applies one set of property choices to a drawing that holds an entity of many kinds, and checks
 * which records and which fields change. The fixture gives all records the same starting values,
 * so a field written by mistake stands out. Each test sets a few choices, calls
 * ApplicaProprietaMultiplo once or twice and reads the records back. The same choice lands in
 * different fields by kind: TipoLinea is a line type on lines, the fill pattern on areas, faces
 * and hatches, and the style on texts.
 */
#include "disegno_layer.h"

#include "cad/properties/layer.h"
#include "cad/geometry/ucs.h"
#include "cad/properties/proprieta_multiplo.h"

#include <cmath>
#include <numbers>

using namespace cad;
using namespace cad::entita;

namespace {

struct Multiplo : ::testing::Test, prova::DisegnoLayer {
    // Index of each entity's head record in ctx.ListaEntita; any side records follow it directly.
    int linea, poli, area, faccia, tratteggio, blocco, testo, punto, muro, finestra, porta, cerchio;
    Multiplo()
    {
        layer(QStringLiteral("0"));
        layer(QStringLiteral("DUE"));
        linea = entita(Linea, 0, 1, 0, 5);
        poli = entita(Polilinea, 0, 1, 2, 5);
        area = entita(Area, 0, 1, 2, 5);
        faccia = entita(Faccia3D, 0, 1, 1, 5);
        tratteggio = entita(Tratteggio, 0, 1, 1, 5);
        blocco = entita(Blocco, 0, 1, 0, 5);
        testo = entita(Testo, 0, 1, 0, 5);
        punto = entita(Punto, 0, 1, 0, 5);
        muro = entita(Muro, 0, 1, 1, 5);
        finestra = entita(Finestra, 0, 1, 0, 5);
        porta = entita(Porta, 0, 1, 0, 5);
        cerchio = entita(Cerchio, 0, 0, 0, 5);  // not selected
        // On areas and faces, Val2 is the outline's line type and Ang2 the fill colour, so these
        // two get values of their own as well.
        for (auto &r : ctx.ListaEntita) {
            r->Colore = 5;
            r->TipoLinea = 3;
            r->Val2 = 3;
            r->Ang2 = 9;
        }
        ctx.ListaEntita[std::size_t(blocco)]->Testo = QStringLiteral("SEDIA");
        // The undo group that changed records must carry; untouched ones stay at 0.
        ctx.ContatoreUndo = 4;
    }
    // Every record of the entity at `i`.
    std::vector<const InfoEntita *> tutti(int i) const
    {
        std::vector<const InfoEntita *> v;
        for (int k = i; k <= UltimoRecordEntita(ctx.ListaEntita, i); ++k)
            v.push_back(&r(k));
        return v;
    }
};

TEST_F(Multiplo, BuildingElementsAndUnselectedEntitiesAreNeverTouched)
{
    SceltaProprietaMultiplo s;
    s.Layer = 1;
    s.ColoreEntita = 2;
    s.TipoLinea = -1;
    s.Congelato = 1;
    s.Tratteggio = -2;
    // The answer counts entities, not records: 8 are selected and of a kind that may change, while
    // the walls, openings and the unselected circle are left out.
    EXPECT_EQ(ApplicaProprietaMultiplo(ctx, &storia, s), 8);
    for (int i : {muro, finestra, porta, cerchio})
        for (const InfoEntita *e : tutti(i)) {
            EXPECT_EQ(e->Layer, 0);
            EXPECT_EQ(e->Colore, 5);
            EXPECT_EQ(e->TipoLinea, 3);
            EXPECT_EQ(e->Congelato, 0);
            EXPECT_EQ(e->Undo, 0);
        }
    // Every record changed was copied first under the group and code.
    std::size_t record = 0;
    for (int i : {linea, poli, area, faccia, tratteggio, blocco, testo, punto})
        for (const InfoEntita *e : tutti(i)) {
            EXPECT_EQ(e->Layer, 1);
            EXPECT_EQ(e->Congelato, 1);
            EXPECT_EQ(e->Undo, 4);
            ++record;
        }
    // One copy per changed record: the 8 heads and the 2 + 2 + 1 + 1 side records of polyline,
    // area, face and hatch make 14.
    EXPECT_EQ(storia.Copie.size(), record);
}

// -1 asks for no fill, which makes sense where an outline remains. The entity colour is not chosen
// here, so areas and faces keep 5 and take 77 in Ang2.
TEST_F(Multiplo, HatchNoneOnlyOnAreasAndFaces)
{
    SceltaProprietaMultiplo s;
    s.Tratteggio = -1;
    s.ColoreTratteggio = 77;
    ApplicaProprietaMultiplo(ctx, &storia, s);
    for (int i : {area, faccia})
        for (const InfoEntita *e : tutti(i)) {
            EXPECT_EQ(e->TipoLinea, -1);
            EXPECT_DOUBLE_EQ(e->Ang2, 77);
            EXPECT_EQ(e->Colore, 5);
        }
    for (const InfoEntita *e : tutti(tratteggio)) {
        EXPECT_EQ(e->TipoLinea, 3);  // a hatch keeps its pattern
        EXPECT_EQ(e->Colore, 77);    // and takes the hatch colour as its colour
    }
    EXPECT_EQ(r(linea).TipoLinea, 3);
}

// Colour -2, by block, is skipped on other kinds, while -1, by layer, goes to all the kinds in the
// second loop.
TEST_F(Multiplo, ByBlockColourOnlyOnBlockReferences)
{
    SceltaProprietaMultiplo s;
    s.ColoreEntita = -2;
    s.Blocco = QString();  // an empty name keeps the block
    ApplicaProprietaMultiplo(ctx, &storia, s);
    EXPECT_EQ(r(blocco).Colore, -2);
    EXPECT_EQ(r(blocco).Testo, QStringLiteral("SEDIA"));
    for (int i : {linea, poli, area, faccia, testo, punto, tratteggio})
        EXPECT_EQ(r(i).Colore, 5) << i;
    s.ColoreEntita = -1;
    s.Blocco = QStringLiteral("TAVOLO");
    ApplicaProprietaMultiplo(ctx, &storia, s);
    // The hatch is absent from this list because its colour comes from the hatch colour choice.
    for (int i : {linea, poli, area, faccia, testo, punto, blocco})
        EXPECT_EQ(r(i).Colore, -1) << i;
    EXPECT_EQ(r(blocco).Testo, QStringLiteral("TAVOLO"));
}

// Areas and faces store the outline's line type in the real Val2, as TipoLinea already holds their
// pattern. Points have no line type to change.
TEST_F(Multiplo, LineTypeByLayerIsMinusOneAndMinusOneRealInAreas)
{
    SceltaProprietaMultiplo s;
    s.TipoLinea = -1;
    ApplicaProprietaMultiplo(ctx, &storia, s);
    EXPECT_EQ(r(linea).TipoLinea, -1);
    for (const InfoEntita *e : tutti(poli))
        EXPECT_EQ(e->TipoLinea, -1);
    for (int i : {area, faccia})
        for (const InfoEntita *e : tutti(i)) {
            EXPECT_DOUBLE_EQ(e->Val2, -1.0);
            EXPECT_EQ(e->TipoLinea, 3);  // the pattern stays
        }
    EXPECT_EQ(r(punto).TipoLinea, 3);
    EXPECT_EQ(r(testo).TipoLinea, 3);  // a text's style is not a line type
}

// The second point is rebuilt from the insertion point, one new height along the user's north.
// With that north pointing west, it goes from 11, 20 to 7.5, 20; neither its old direction nor the
// text's own rotation 0.7 counts.
TEST_F(Multiplo, RotatedTextHeightMovesTheSecondPointAlongTheUserNorth)
{
    InfoEntita &t = *ctx.ListaEntita[std::size_t(testo)];
    t.Est1 = 10;
    t.Nord1 = 20;
    t.Est2 = 11;
    t.Nord2 = 20;  // the old height point, whatever its direction
    t.Ang1 = 0.7;
    ctx.Impostazioni.Ucs.Attivo = true;
    ctx.Impostazioni.Ucs.Rotazione = std::numbers::pi / 2;  // user north is world west
    SceltaProprietaMultiplo s;
    s.AltezzaTesto = AltezzaTestoDigitata(QStringLiteral("2.5"));
    s.StileTesto = 1;
    ApplicaProprietaMultiplo(ctx, &storia, s);
    EXPECT_DOUBLE_EQ(t.Val1, 2.5);
    EXPECT_EQ(t.TipoLinea, 1);
    EXPECT_DOUBLE_EQ(t.Ang1, 0.7);
    EXPECT_NEAR(std::hypot(t.Est2 - 10, t.Nord2 - 20), 2.5, 1e-9);
    EXPECT_GT(std::abs(t.Est2 - 10), 1);  // not along the world north
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    // Takes both points back to the user system, where the rule is simplest to check: same east,
    // and north greater by the height 2.5.
    const auto utente = [&imp](double e, double n) {
        return std::pair{TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, e, n), TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, e, n)};
    };
    const auto [e1, n1] = utente(10, 20);
    const auto [e2, n2] = utente(t.Est2, t.Nord2);
    EXPECT_NEAR(e2, e1, 1e-9);
    EXPECT_NEAR(n2, n1 + 2.5, 1e-9);
    // Unreadable or empty text gives a height of 0.
    EXPECT_DOUBLE_EQ(AltezzaTestoDigitata(QStringLiteral("abc")), 0);
    EXPECT_DOUBLE_EQ(AltezzaTestoDigitata(QString()), 0);
}

}  // namespace
