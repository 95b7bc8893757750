// The layer window through its buttons, with the colour picker and the line-type window it
// opens; the purge and freeze-by-kind windows through the commands of the menu.

#include "finestre_prova.h"

#include "cad/properties/ui/comandi_impostazioni.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/finestra_layer.h"
#include "cad/properties/ui/finestra_tipo_linea.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using namespace cad;

// Three layers with different states: 0 is thawed, MURI is current, ARREDI is frozen and has a
// colour of its own. The two callbacks only count their calls, so a test can tell a redraw from a
// refresh of the lists.
struct FinestraLayer : ::testing::Test, prova::FinestreProva {
    ComandiImpostazioni comandi{ctx, &storia};
    int rigenerazioni = 0, elenchi = 0;
    int suMuri = -1, suArredi = -1;
    void SetUp() override
    {
        layer(QStringLiteral("0"));
        layer(QStringLiteral("MURI"), 0x0000FF);
        layer(QStringLiteral("ARREDI"), 0x123456, 1);
        ctx.LayerCorrente = 1;
        suMuri = entita(entita::Linea, 1);
        // The area spans several consecutive records; the tests also read suArredi + 1 and
        // suArredi + 2.
        suArredi = entita(entita::Area, 2, 0, 2);
        comandi.Rigenera = [this](bool) { ++rigenerazioni; };
        comandi.AggiornaElenchi = [this] { ++elenchi; };
    }
    // Rows are fixed-width text, which the tests cut by position: name from column 0, freeze state
    // from 22, colour from 34, line type from 51.
    QString riga(const TFinImpostaLayer &f, int i) const { return f.ElencoLayer->item(i)->text(); }
};

// One long session in the layer window. Edits gather in its rows and reach ctx on OK; entities
// refer to layers by index, so the rebuilt list must keep the old positions and add QUOTE at the
// end.
TEST_F(FinestraLayer, ButtonsChangeRowsAndOkRebuildsTheLayersKeepingTheirIndices)
{
    poi<TFinImpostaLayer>([this](TFinImpostaLayer &f) {
        EXPECT_EQ(f.LayerCorrente->text(), QStringLiteral("MURI"));
        EXPECT_TRUE(f.RigenDis->isChecked());
        f.NomeLayer->setText(QStringLiteral("quote"));
        EXPECT_EQ(f.NomeLayer->text(), QStringLiteral("QUOTE"));  // typed in upper case
        f.NuovoButtonClick();
        EXPECT_EQ(f.ElencoLayer->count(), 4);
        EXPECT_TRUE(f.NomeLayer->text().isEmpty());
        // Becomes MURI in the box, so the name is a duplicate: a message appears and the list
        // stays at four rows.
        f.NomeLayer->setText(QStringLiteral("Muri"));
        f.NuovoButtonClick();
        EXPECT_EQ(f.ElencoLayer->count(), 4);

        f.SelezTuttoButtonClick();
        // Freezing skips the current layer even when it is selected, so MURI stays thawed while
        // the other rows freeze.
        f.CongelaButtonClick();
        EXPECT_EQ(riga(f, 1).mid(22, 10), QStringLiteral("<Scong.  >"));  // the current row
        EXPECT_EQ(riga(f, 3).mid(22, 10), QStringLiteral("<Cong.   >"));
        // Every row was selected, so inverting leaves none.
        f.InvertiSelezButtonClick();
        EXPECT_TRUE(f.ElencoLayer->selectedItems().isEmpty());
        // With no row selected the current layer does not change, and the second of the three
        // expected messages is recorded here.
        f.CorrenteButtonClick();

        // The last row named takes the focus, so the picker starts from ARREDI's colour, 0x123456,
        // although both rows receive the answer.
        f.SelezionaRighe({3, 2});
        f.ScongelaButtonClick();
        f.ColoreButtonClick();  // the picker answers green below
        EXPECT_EQ(riga(f, 2).mid(34, 15), QStringLiteral("<Verde        >"));
        EXPECT_EQ(riga(f, 3).mid(34, 15), QStringLiteral("<Verde        >"));
        f.TipoLineaButtonClick();  // the line-type window answers its second row
        EXPECT_EQ(riga(f, 3).mid(51), QStringLiteral("TRATTEGGIATA"));

        f.SelezionaRighe({3});
        f.CorrenteButtonClick();
        EXPECT_EQ(f.LayerCorrente->text(), QStringLiteral("QUOTE"));
        f.SelezionaRighe({2});
        // Becomes ARREDI, the row's own name, which is refused as already existing; the row is
        // left as it was.
        f.NomeLayer->setText(QStringLiteral("arredi"));
        f.RinominaButtonClick();
        EXPECT_EQ(riga(f, 2).left(20).trimmed(), QStringLiteral("ARREDI"));  // typed in upper case: the same name
        // Stored in CAD.INI as 0, and keeps OK from redrawing.
        f.RigenDis->setChecked(false);
        f.OkButtonClick();
        return f.result();
    });
    // Queued after the layer window's answer because this picker opens from inside it, but still
    // before the command that starts everything.
    poi<TFinColore>([](TFinColore &c) {
        EXPECT_FALSE(c.ColoreDaLayer->isEnabled());
        EXPECT_EQ(c.Campione().Colore, 0x123456);  // the focused row's colour
        c.ImpostaColore(c.ColoreVerde);
        return kModaleOk;
    });
    poi<TFinTipoLinea>([](TFinTipoLinea &t) {
        EXPECT_FALSE(t.DaLayerButton->isEnabled());
        EXPECT_EQ(t.TipoLineaSelezionato->text(), QStringLiteral("CONTINUA"));
        t.ElencoTipoLineaClick(1);
        // The factor belongs to the whole drawing and ends up in Impostazioni.ScalaTipoLinea, not
        // in the layer.
        t.Fattore->setText(QStringLiteral("2"));
        t.OkButtonClick();
        return t.result();
    });

    comandi.ComandoImpostaLayer();
    EXPECT_TRUE(passi.empty());
    // The order matters: it ties each message to the click that caused it.
    EXPECT_EQ(testiMostrati(), (QStringList{QStringLiteral("Attenzione: il layer MURI esiste già!"),
                                            QStringLiteral("Attenzione: impossibile rendere corrente più di un layer!"),
                                            QStringLiteral("Attenzione: il layer ARREDI esiste già!")}));
    ASSERT_EQ(ctx.ListaLayer.size(), 4u);
    EXPECT_EQ(ctx.ListaLayer[3].Nome, QStringLiteral("QUOTE"));
    EXPECT_EQ(ctx.ListaLayer[3].TipoLinea, 1);
    EXPECT_EQ(ctx.ListaLayer[2].Colore, 0x00FF00);
    EXPECT_EQ(ctx.ListaLayer[2].Congelato, 0);
    // Layer 0 was frozen with all the rows and was not among the two thawed later.
    EXPECT_EQ(ctx.ListaLayer[0].Congelato, 1);
    EXPECT_EQ(ctx.LayerCorrente, 3);
    EXPECT_EQ(ctx.Impostazioni.ScalaTipoLinea, 2);
    // Looked up through the entity's layer index, so a shifted list would give another name.
    EXPECT_EQ(nomeLayerDi(suMuri), QStringLiteral("MURI"));
    EXPECT_EQ(nomeLayerDi(suArredi), QStringLiteral("ARREDI"));
    EXPECT_EQ(r(suArredi + 2).Congelato, 0);
    EXPECT_EQ(elenchi, 1);
    EXPECT_EQ(rigenerazioni, 1);  // after the line type; Ok without "Rigenera il disegno"
    EXPECT_EQ(cadIni().readString(QStringLiteral("LAYER"), QStringLiteral("RigenDis")), QStringLiteral("0"));
    ASSERT_FALSE(storia.Passi.empty());
    EXPECT_EQ(storia.Passi.back().Codice, -3);
}

TEST_F(FinestraLayer, CancelChangesNothing)
{
    // Freezes rows and then answers Cancel: the window's edits must not leak into the layer list
    // or the history.
    poi<TFinImpostaLayer>([](TFinImpostaLayer &f) {
        f.SelezTuttoButtonClick();
        f.CongelaButtonClick();
        return kModaleAnnulla;
    });
    comandi.ComandoImpostaLayer();
    EXPECT_EQ(ctx.ListaLayer[0].Congelato, 0);
    EXPECT_TRUE(storia.Passi.empty());
}

TEST_F(FinestraLayer, PurgeWindowDeletesTheChosenLayersOnly)
{
    layer(QStringLiteral("VUOTO1"));
    layer(QStringLiteral("VUOTO2"));
    // Puts an entity on layer 0, so each of the first three layers is in use and only the two
    // VUOTO layers are offered.
    entita(entita::Punto, 0);
    poi<TFinEliminaLayer>([](TFinEliminaLayer &f) {
        EXPECT_EQ(f.Elenco->count(), 2);
        f.SelezionaTuttoButton->click();
        // Leaves VUOTO1 out of the selection; it keeps index 3 while VUOTO2 goes.
        f.Elenco->item(0)->setSelected(false);
        return kModaleOk;
    });
    comandi.EliminaLayerVuoti();
    EXPECT_EQ(CercaNomeLayer(QStringLiteral("VUOTO1"), ctx.ListaLayer), 3);
    EXPECT_EQ(CercaNomeLayer(QStringLiteral("VUOTO2"), ctx.ListaLayer), -1);
    EXPECT_EQ(storia.Passi.back().Codice, -11);
    // Selects the remaining layer but leaves through the close button, so four layers must still
    // be there.
    poi<TFinEliminaLayer>([](TFinEliminaLayer &f) {
        f.SelezionaTuttoButton->click();
        f.ChiudiButton->click();
        return f.result();
    });
    comandi.EliminaLayerVuoti();
    EXPECT_EQ(ctx.ListaLayer.size(), 4u);
}

TEST_F(FinestraLayer, ThawEverythingRefreshesTheBoxAndTheDrawingWithoutAnUndoStep)
{
    // An entity's frozen flag is a copy of its layer's state. It is brought up to date first,
    // otherwise the thaw checked below would have nothing to change.
    AggiornaCongelamentoEntita(ctx);
    ASSERT_EQ(r(suArredi + 2).Congelato, 1);
    comandi.ScongelaTutto();
    EXPECT_EQ(ctx.ListaLayer[2].Congelato, 0);
    EXPECT_EQ(r(suArredi + 2).Congelato, 0);
    EXPECT_EQ(ctx.VociElencoLayer()[2], QStringLiteral("+ ARREDI"));
    EXPECT_EQ(elenchi, 1);
    EXPECT_EQ(rigenerazioni, 1);
    EXPECT_TRUE(storia.Passi.empty());
}

TEST_F(FinestraLayer, FreezeByKindWindow)
{
    // A line on layer 0 serves as the control: freezing areas must not touch it.
    const int linea = entita(entita::Linea, 0);
    poi<TFinCongelaScongela>([](TFinCongelaScongela &f) {
        for (QCheckBox *c : f.findChildren<QCheckBox *>())
            EXPECT_FALSE(c->isChecked());
        f.Aree->setChecked(true);
        f.CongelaButton->click();
        return f.result();
    });
    comandi.CongelaScongela();
    EXPECT_EQ(r(suArredi + 1).Congelato, 1);
    EXPECT_EQ(r(linea).Congelato, 0);
    poi<TFinCongelaScongela>([](TFinCongelaScongela &f) {
        // Ticks everything and then leaves out points, so areas are among the kinds thawed.
        f.SelTuttoButtonClick();
        f.Punti->setChecked(false);
        f.ScongelaButton->click();
        return f.result();
    });
    comandi.CongelaScongela();
    EXPECT_EQ(r(suArredi + 1).Congelato, 0);
    EXPECT_TRUE(storia.Passi.empty());  // no undo step
    // One redraw for each of the two commands.
    EXPECT_EQ(rigenerazioni, 2);
}

}  // namespace
