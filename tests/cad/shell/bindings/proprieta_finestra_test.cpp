// The layer and colour commands in the drawing window: "Congela layer" and "Cambia layer" by
// clicks, each undone from the undo button; the layer box refusing a frozen layer; command 501
// and the glyph of the colour button; the settings commands reach their windows.

#include "cad/geometry/costruttori.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/modale.h"
#include "cad/shell/bindings/legame_proprieta.h"
#include "cad/shell/window/vista_disegno.h"
#include "../prova_finestra.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

using cad::InfoEntita;

// Drawing with one line on each of two added layers: a on layer 1 at north 1, b on layer 2 at
// north 5. The dialogs are answered by a hook, and their titles are collected in finestre in the
// order of opening.
struct PianoLayer : ::testing::Test {
    prova::Finestra f;
    cad::TFinPrincipale *w = nullptr;
    cad::ContestoDisegno *ctx = nullptr;
    int a = -1, b = -1;
    QStringList finestre;

    void SetUp() override
    {
        w = &f.avviaConVista(0.0625);
        ctx = &w->Contesto();
        // The order of these two calls matters: MURI becomes layer 1 and ARREDI layer 2, and the
        // lines below, the items of the layer box and the expectations use those numbers directly.
        cad::AggiungiLayer(QStringLiteral("MURI"), 0x00FF00, 0, ctx->ListaLayer, 0);
        cad::AggiungiLayer(QStringLiteral("ARREDI"), 0x0000FF, 0, ctx->ListaLayer, 0);
        a = cad::CreaEntitaLinea(*ctx, 1, -1, -1, 1, 1, 0, 9, 1, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
        b = cad::CreaEntitaLinea(*ctx, 2, -1, -1, 1, 5, 0, 9, 5, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
        // Layers and lines were added straight to the context, so the lists and the view are
        // refreshed before a test uses them.
        w->AggiornaElenchi();
        w->RigeneraDisegno(true);
        // Answers each dialog in place of a user, who would otherwise have to close it. The colour
        // window is set to blue and confirmed; the others are cancelled, so they leave only their
        // title.
        cad::EseguiFinestraProva = [this](QDialog &d) {
            finestre << d.windowTitle();
            if (auto *c = dynamic_cast<cad::TFinColore *>(&d)) {
                c->ImpostaColore(c->ColoreBlu);
                return cad::kModaleOk;
            }
            return cad::kModaleAnnulla;
        };
    }
    // The hook is global and captures this fixture, so it must be cleared before the fixture is
    // destroyed.
    void TearDown() override { cad::EseguiFinestraProva = nullptr; }
    void clic(double est, double nord, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        QTest::mouseClick(w->Disegno, pulsante, {}, QPoint(int(ctx->Vista.EstASchermoX(est)), int(ctx->Vista.NordASchermoY(nord))));
    }
    const InfoEntita &r(int i) const { return *ctx->ListaEntita.at(std::size_t(i)); }
};

TEST_F(PianoLayer, FreezeLayerByClicksAndTheUndoButton)
{
    w->EseguiComando(299);
    EXPECT_EQ(ctx->Messaggi.ultima(), QStringLiteral("CONGELA LAYER: Selezionare le entità"));
    clic(5, 1);
    clic(5, 1, Qt::RightButton);
    EXPECT_EQ(ctx->Comando.Codice, 0);
    EXPECT_EQ(ctx->ListaLayer[1].Congelato, 1);
    // Freezing marks both the layer and the entity lying on it, so the undo has to clear both
    // flags, as checked at the end.
    EXPECT_EQ(r(a).Congelato, 1);
    EXPECT_EQ(w->ElencoLayer->itemText(1), QStringLiteral("- MURI"));
    EXPECT_EQ(w->ModificaAnnulla->text(), QStringLiteral("Annulla (Congela layer)"));

    // The frozen layer's item is refused by the layer box; a thawed one becomes current.
    emit w->ElencoLayer->activated(1);
    // Emitting activated stands for a choice made by the user, since Qt does not send it when the
    // index is set from code. After the refusal the box goes back to showing the current layer, 0.
    EXPECT_EQ(ctx->LayerCorrente, 0);
    EXPECT_EQ(w->ElencoLayer->currentIndex(), 0);
    emit w->ElencoLayer->activated(2);
    EXPECT_EQ(ctx->LayerCorrente, 2);

    w->EseguiComando(120);
    EXPECT_EQ(ctx->ListaLayer[1].Congelato, 0);
    EXPECT_EQ(r(a).Congelato, 0);
}

TEST_F(PianoLayer, ChangeLayerTakesTheLayerOfTheClickedReference)
{
    w->EseguiComando(298);
    clic(5, 1);
    clic(5, 1, Qt::RightButton);
    // Confirming the selection moves the command from 298 to 297, the step that waits for the
    // reference entity.
    EXPECT_EQ(ctx->Comando.Codice, 297);
    EXPECT_EQ(ctx->Messaggi.ultima(), QStringLiteral("CAMBIA LAYER: selezionare l'entità sul layer di destinazione"));
    // Nothing lies at north 9. A miss leaves the command waiting, so the next click, on line b,
    // can still complete it.
    clic(5, 9);
    EXPECT_EQ(ctx->Messaggi.ultima(), QStringLiteral("Entità non trovata - Selezionarne un'altra"));
    clic(5, 5);
    EXPECT_EQ(ctx->Comando.Codice, 0);
    // Counts over the whole list instead of reading r(a), so the check does not depend on where
    // the changed record is stored.
    int suArredi = 0;
    for (const auto &e : ctx->ListaEntita)
        suArredi += e->Layer == 2;
    EXPECT_EQ(suArredi, 2);
    EXPECT_EQ(w->Oggetti->text(), QStringLiteral("Ogg.:2/Sel.:0"));
    w->EseguiComando(120);
    // The last record was line b, on layer 2. Finding layer 1 here shows that the undo puts the
    // restored line at the end of the list, so a and b are no longer reliable positions.
    EXPECT_EQ(ctx->ListaEntita.back()->Layer, 1);
}

TEST_F(PianoLayer, SetColourPaintsTheColourButtonAndTheSettingsCommandsOpenTheirWindows)
{
    ASSERT_NE(w->SpeedColore, nullptr);
    const QImage prima = w->SpeedColore->icon().pixmap(20, 20).toImage();
    w->EseguiComando(501);
    // Colours are stored with red in the lowest byte and blue in the highest: 0xFF0000 is blue,
    // the same colour as QColor(0, 0, 255) below.
    EXPECT_EQ(ctx->ColoreCorrente, 0xFF0000);
    const QImage dopo = w->SpeedColore->icon().pixmap(20, 20).toImage();
    // Samples the middle of the 20 by 20 icon, which must carry the current colour.
    EXPECT_EQ(QColor(dopo.pixel(10, 10)), QColor(0, 0, 255));
    EXPECT_NE(prima, dopo);
    EXPECT_EQ(QColor(w->AzioneComando(501)->icon().pixmap(20, 20).toImage().pixel(10, 10)), QColor(0, 0, 255));
    EXPECT_EQ(w->ModificaAnnulla->text(), QStringLiteral("Annulla (Colore corrente)"));

    for (int codice : {500, 502, 503, 504, 505, 506})
        w->EseguiComando(codice);
    // The first title comes from command 501 above and the other six from the loop, in its order.
    // Exact equality also catches a window opened twice or not at all.
    EXPECT_EQ(finestre, (QStringList{QStringLiteral("Colore"), QStringLiteral("Layer"), QStringLiteral("Tipo Linea"),
                                     QStringLiteral("Stile Punto"), QStringLiteral("Unità Di Misura"),
                                     QStringLiteral("Stile Del Testo"), QStringLiteral("Stile Tratteggio")}));
    for (const QString &m : f.messaggi())
        EXPECT_FALSE(m.contains(QStringLiteral("non ancora disponibile"))) << m.toStdString();
}

}  // namespace
