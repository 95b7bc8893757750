// The snap, preferences, multiple-properties and predefined-texts windows, worked as a user would.

#include "finestre_prova.h"

#include "cad/base/modi_osnap.h"
#include "cad/properties/ui/finestra_osnap.h"
#include "cad/properties/ui/finestra_preferenze.h"
#include "cad/properties/ui/finestra_proprieta_multiplo.h"
#include "cad/properties/ui/finestra_testo_predefinito.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

using namespace cad;

struct Finestre : ::testing::Test, prova::FinestreProva {
    void SetUp() override { layer(QStringLiteral("0")); }
};

// OK replaces the whole mask and does not merge into it. Modes set elsewhere that have no box in
// the window are dropped too, which is why the start value holds several of them.
TEST_F(Finestre, OsnapOkLeavesOnlyTheTickedModesOfTheWindow)
{
    using namespace osnap;
    ctx.Osnap.Modi = Nodi | Centro | Testo | TratteggioArea | Fine;  // as commands 452 ... 462 leave them
    TFinImpostaOsnap f(ctx, &storia);
    int premuti = 0;
    f.PremiPulsantiOsnap = [&] { ++premuti; };
    f.FormShow();
    EXPECT_TRUE(f.OsnapFine->isChecked());
    EXPECT_FALSE(f.OsnapMedio->isChecked());
    EXPECT_EQ(f.DimContr->value(), 23);
    // Each box flips: Fine was on and goes off, Vicino was off and comes on.
    f.InvertiClick();
    EXPECT_FALSE(f.OsnapFine->isChecked());
    EXPECT_TRUE(f.OsnapVicino->isChecked());
    // Clears all boxes, so the single tick that follows must give exactly Medio.
    f.NessunoButtonClick();
    f.OsnapMedio->setChecked(true);
    // Zero is accepted and goes to ctx, while the 12 on the next line is checked in CAD.INI.
    f.Dimensione->setValue(0);
    f.DimContr->setValue(12);
    f.OkButtonClick();
    EXPECT_EQ(ctx.Osnap.Modi, Medio);
    EXPECT_EQ(ctx.Osnap.DimensioneRicerca, 0);
    // The callback that updates the snap buttons runs once, on OK, and not at each change of a
    // box.
    EXPECT_EQ(premuti, 1);
    EXPECT_EQ(ini("OSNAP", "DimPointer"), QStringLiteral("12"));
    EXPECT_EQ(f.result(), kModaleOk);
}

// With no other cursor set to switch to, the window shows a message and still asks for one reload
// of the cursors.
TEST_F(Finestre, OsnapCursorSwitchWithoutAlternativesReloadsTheCursors)
{
    TFinImpostaOsnap f(ctx, &storia);
    int ricaricati = 0;
    f.RicaricaCursori = [&] { ++ricaricati; };
    f.CambiaSetCursori();
    EXPECT_EQ(ricaricati, 1);
    ASSERT_EQ(testiMostrati().size(), 1);
    EXPECT_TRUE(testiMostrati()[0].startsWith(QStringLiteral("Non esistono altri tipi di cursore!")));
}

// The sample is built from the same pieces as the stored format: prefix, decimals and separator.
// With X= and one decimal, the format X=%.1f , %.1f turns 33.33 into 33.3 on both axes.
TEST_F(Finestre, PreferencesSampleFollowsTheFormatAndOkWrites)
{
    ctx.Impostazioni.DecimaliCoordinate = 2;
    ctx.Impostazioni.FormatoCoordinate = QStringLiteral("%.2f , %.2f");
    TFinPreferenze f(ctx);
    f.FormShow();
    EXPECT_EQ(f.Pagine->currentIndex(), 0);
    EXPECT_EQ(f.Esempio->text(), QStringLiteral("33.33 , 33.33"));
    EXPECT_FALSE(f.LabelVoce1->isVisibleTo(&f));
    EXPECT_FALSE(f.Minuti->isEnabled());  // autosave off
    f.AbilitaAutoSave->setChecked(true);
    // setChecked does not emit clicked, so the click handler is called by hand.
    f.AbilitaAutoSaveClick();
    EXPECT_TRUE(f.Minuti->isEnabled());
    f.Str1->setText(QStringLiteral("X="));
    f.Precisione->setValue(1);
    EXPECT_EQ(f.Esempio->text(), QStringLiteral("X=33.3 , 33.3"));
    EXPECT_FALSE(f.ProtCad->isEnabled());  // asking for the prototype
    int applicata = 0;
    // Has to be set before OK, which hands the accepted values to it.
    f.ApplicaFinestra = [&](const ValoriPreferenze &) { ++applicata; };
    ASSERT_TRUE(f.OkButtonClick());
    EXPECT_EQ(applicata, 1);
    EXPECT_EQ(ini("COORDINATE", "Formato"), QStringLiteral("X=%.1f , %.1f"));
    EXPECT_EQ(ini("AUTOSAVE", "Abilitato"), QStringLiteral("1"));
}

// A zoom factor takes effect as soon as its box is left, before OK and even if the window is then
// cancelled; only OK writes it to CAD.INI.
TEST_F(Finestre, CancelledZoomFactorLivesInMemoryOnly)
{
    TFinPreferenze f(ctx);
    f.FormShow();
    f.Fattore->setText(QStringLiteral("3"));
    EXPECT_TRUE(f.FattoreExit());
    // The factor must be greater than one, so 1 itself is refused and the 3 already accepted stays
    // in memory.
    f.Fattore->setText(QStringLiteral("1"));
    EXPECT_FALSE(f.FattoreExit());
    EXPECT_EQ(testiMostrati().value(0), QStringLiteral("Il fattore di zoom deve essere maggiore di uno"));
    f.PrecisCerchi->setText(QStringLiteral("101"));
    EXPECT_FALSE(f.OkButtonClick());  // Ok refuses what it cannot store
    // The text the helper returns when the key is absent: the refused OK has written nothing.
    EXPECT_EQ(ini("ZOOM", "Incremento"), QStringLiteral("<nessuno>"));
    f.reject();
    EXPECT_DOUBLE_EQ(ctx.Impostazioni.IncrementoZoom, 3);
    EXPECT_EQ(ini("ZOOM", "Incremento"), QStringLiteral("<nessuno>"));
    // A new drawing reads CAD.INI again and still zooms by 3; the next Ok writes and forgets it.
    ctx.CaricaImpostazioniCAD();
    EXPECT_DOUBLE_EQ(ctx.Impostazioni.IncrementoZoom, 3);
    TFinPreferenze g(ctx);
    g.FormShow();
    ASSERT_TRUE(g.OkButtonClick());
    // Once written, the value held for the session is emptied and CAD.INI is again the only
    // source.
    EXPECT_FALSE(IncrementoZoomSessione());
    EXPECT_EQ(ini("ZOOM", "Incremento"), QStringLiteral("3"));
}

// Each tick box unlocks its own control and marks that property as one to change; what stays
// unticked must reach the entities unchanged.
TEST_F(Finestre, MultiplePropertiesBoxesEnableTheirControlsAndOkApplies)
{
    layer(QStringLiteral("DUE"));
    const int linea = entita(entita::Linea, 0, 1);
    const int area = entita(entita::Area, 0, 1, 1);
    TFinProprietaMultiplo f(ctx, &storia);
    f.FormShow();
    EXPECT_FALSE(f.ElencoLayer->isEnabled());
    EXPECT_EQ(f.ElencoTipolinea->itemText(0), QStringLiteral("Da Layer"));
    EXPECT_EQ(f.Htesto->text(), QStringLiteral("1"));
    f.ModificaLayer->setChecked(true);
    EXPECT_TRUE(f.ElencoLayer->isEnabled());
    f.ElencoLayer->setCurrentIndex(1);
    f.ModificaTratteggio->setChecked(true);
    EXPECT_TRUE(f.TrattNessuno->isEnabled());
    f.TrattPieno->click();
    EXPECT_FALSE(f.ElencoTratteggi->isEnabled());
    // Solid fill and no hatch exclude each other, so this click also releases TrattPieno.
    f.TrattNessuno->click();
    EXPECT_FALSE(f.TrattPieno->isChecked());
    f.ModificaTipolinea->setChecked(true);
    // The first row is Da Layer, which Scelta() returns as -1; the rows of the box are therefore
    // shifted by one against the line types.
    f.ElencoTipolinea->setCurrentIndex(0);
    const SceltaProprietaMultiplo s = f.Scelta();
    EXPECT_EQ(s.Tratteggio, -1);
    EXPECT_EQ(s.TipoLinea, -1);
    // The colour box was never ticked, so no colour is passed on.
    EXPECT_FALSE(s.ColoreEntita);
    f.OkButtonClick();
    EXPECT_EQ(r(linea).Layer, 1);
    EXPECT_EQ(r(linea).TipoLinea, -1);
    // The record that follows the area's first one changes layer with it.
    EXPECT_EQ(r(area + 1).Layer, 1);
    EXPECT_EQ(r(area).TipoLinea, -1);
    EXPECT_DOUBLE_EQ(r(area).Val2, -1.0);
}

// Adds the structure that receives the prepared text. The window refers to the list file by its
// full path, while scrivi() takes the bare name in the same folder.
struct Titoli : Finestre {
    TestoPredefinitoPreparatoDati preparato;
    QString file() const { return ctx.Cartelle.BinPath + QStringLiteral("Qvr_Tito.txt"); }
};

TEST_F(Titoli, AddCancelDeleteAndPrepare)
{
    scrivi(QStringLiteral("Qvr_Tito.txt"), "PIANTA\nSEZIONE\n");
    scrivi(QStringLiteral("CAD.INI"), "[ParamTesti]\r\nScala=1\r\nHText=2.5\r\nFattoreScala=1\r\n");
    TFinTestoPredefinito f(ctx, file(), preparato);
    f.FormShow();
    EXPECT_EQ(f.Titoli(), (QStringList{QStringLiteral("PIANTA"), QStringLiteral("SEZIONE")}));
    EXPECT_EQ(f.ListaTesti->currentRow(), 0);
    EXPECT_EQ(f.EAltezza->text(), QStringLiteral("2.5"));
    EXPECT_EQ(f.RGScala->checkedId(), 1);

    // An empty optional stands for a cancelled question, as opposed to an empty text.
    risposte.accodaValore(std::nullopt);  // the question cancelled: nothing added
    f.SpeedButton1Click();
    EXPECT_EQ(f.Titoli().size(), 2);
    risposte.accodaValore(QStringLiteral("PROSPETTO"));
    // The new title is selected and saved at once, so reading the file again already gives three.
    f.SpeedButton1Click();
    EXPECT_EQ(f.ListaTesti->currentItem()->text(), QStringLiteral("PROSPETTO"));
    EXPECT_EQ(CaricaTestiPredefiniti(file())->size(), 3);

    f.ListaTesti->setCurrentRow(0);
    int avviati = 0;
    f.AvviaPosizionamento = [&] { ++avviati; };
    ASSERT_TRUE(f.ListaTestiDblClick());
    // The scale is appended to the title. The height 2.5 at 1/100 becomes 2.5 x 100 / 1000 = 0.25.
    EXPECT_EQ(preparato.Testo, QStringLiteral("PIANTA - Sc. 1/100"));
    EXPECT_DOUBLE_EQ(preparato.Altezza, 0.25);
    EXPECT_EQ(ctx.Comando.Codice, 13);
    EXPECT_EQ(avviati, 1);
    EXPECT_EQ(ini("ParamTesti", "HText"), QStringLiteral("2.5"));

    // A height that is not a number stops the double click before anything is prepared, and the
    // handler returns false.
    f.EAltezza->setText(QStringLiteral("alto"));
    EXPECT_FALSE(f.ListaTestiDblClick());
    EXPECT_EQ(testiMostrati().back(), QStringLiteral("L'altezza del testo non ha un valore numerico."));

    for (int i = 0; i < 3; ++i) {
        // Each deletion asks for confirmation, so one answer is queued per round.
        risposte.accoda(Risposta::Ok);
        f.SpeedButton2Click();
    }
    EXPECT_TRUE(f.Titoli().isEmpty());
    // Compares with an empty list, not with a failed load: the file must still be readable after
    // the last title is gone.
    EXPECT_EQ(CaricaTestiPredefiniti(file()), QStringList());
}

}  // namespace
