// The layer and line-type boxes of the drawing window, the layer names and the recent drawings.

#include "cad/base/liste_disegno.h"
#include "cad/geometry/contesto_disegno.h"
#include "cad/shell/window/file_recenti.h"
#include "../prova_finestra.h"

#include <QComboBox>
#include <QTest>

namespace {

// Checks the layer list, the boxes that show it and the recent-drawings list. The first test works
// on a bare vector of layers, where adding and searching must agree on when two names are the
// same. The second puts a layer into the window's context and runs an undo so that the boxes are
// filled again from it. The third works on plain numbered strings, with no window.
TEST(Layer, NamesAreKeptWholeAndFoundWithoutCase)
{
    std::vector<cad::DatiLayer> lista;
    const QString lungo = QStringLiteral("Piano_Terra_Pareti_Esterne");  // 26 characters
    EXPECT_EQ(cad::AggiungiLayer(QStringLiteral("0"), 0xFFFFFF, 0, lista, 0), 0);
    EXPECT_EQ(cad::AggiungiLayer(QStringLiteral(" ") + lungo, 0xFF, 0, lista, 0), 1);
    EXPECT_EQ(lista[1].Nome, lungo);
    // The upper-case name finds layer 1 and returns its index: the size stays 2 and the colour
    // stays 0xFF, not 0xFF00.
    EXPECT_EQ(cad::AggiungiLayer(lungo.toUpper(), 0xFF00, 0, lista, 1), 1);
    EXPECT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[1].Colore, 0xFF);
    // Two names alike in their first 20 characters are two layers.
    EXPECT_EQ(cad::CercaNomeLayer(QStringLiteral("piano_terra_pareti_esterne_nord"), lista), -1);
    EXPECT_EQ(cad::AggiungiLayer(lungo + QStringLiteral("_Nord"), 0xFF00, 0, lista, 0), 2);
    EXPECT_EQ(cad::CercaNomeLayer(QStringLiteral("piano_terra_pareti_esterne"), lista), 1);
    // The start of a name is not enough for a match.
    EXPECT_EQ(cad::CercaNomeLayer(QStringLiteral("PIANO"), lista), -1);
}

TEST(Layer, BoxShowsFrozenLayersAfterAMinusAndTheCurrentOnes)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    cad::ContestoDisegno &ctx = w.Contesto();
    ctx.ListaLayer.push_back({QStringLiteral("MURI"), 0xFF, 0, 1});
    ctx.LayerCorrente = 1;
    // An undo refreshes the boxes: a step that leaves the current layer as it is.
    ctx.IniziaPassoUndo(++ctx.ContatoreUndo, 1);
    w.EseguiComando(120);
    EXPECT_EQ(w.ElencoLayer->itemText(0), QStringLiteral("+ 0"));
    EXPECT_EQ(w.ElencoLayer->itemText(1), QStringLiteral("- MURI"));
    EXPECT_EQ(w.ElencoLayer->currentIndex(), 1);
    EXPECT_EQ(w.ElencoTipoLinea->currentText(), QStringLiteral("Da Layer"));
    ctx.ListaLayer[1].Congelato = 0;
    EXPECT_EQ(ctx.VociElencoLayer().at(1), QStringLiteral("+ MURI"));
}

TEST(FileRecenti, NewPathOnTopKnownPathChangesNothing)
{
    QStringList voci = {QStringLiteral("&1 /d/a.dxf"), QStringLiteral("&2 /d/b.dxf"), QStringLiteral("&3 /d/c.dxf"),
                        QStringLiteral("&4 /d/d.dxf")};
    const QStringList prima = voci;
    // The blanks around the path are ignored, so it matches entry 3, which also keeps its place.
    cad::AggiornaFileRecenti(voci, QStringLiteral(" /d/c.dxf "));
    EXPECT_EQ(voci, prima);
    cad::AggiornaFileRecenti(voci, QStringLiteral("/d/C.dxf"));  // the case counts
    // The old entries move down and are numbered anew; four are kept, so /d/d.dxf drops out.
    EXPECT_EQ(voci, (QStringList{QStringLiteral("&1 /d/C.dxf"), QStringLiteral("&2 /d/a.dxf"), QStringLiteral("&3 /d/b.dxf"),
                                 QStringLiteral("&4 /d/c.dxf")}));
}

}  // namespace
