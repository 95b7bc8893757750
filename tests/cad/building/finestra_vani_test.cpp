// The rooms window over a plan of two rooms: its list, preview and create, the switch between
// editing and measurement mode, the highlight of one room at a time with the inspector.

#include "pianta_vani.h"

#include <gtest/gtest.h>

#include "cad/building/evidenzia_vano.h"
#include "cad/building/ui/finestra_vani.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

using namespace cad;

// Each test gets a fresh 8 by 4 plan split at x = 4, which makes two rooms of 16 with one door in
// the wall they share. The window reaches the rest of the program only through the callbacks in
// ServiziVani, so the fixture replaces them with counters and a list of paths, and the tests read
// those back.
struct FinestraVani : ::testing::Test {
    prova::PiantaVani p;
    std::unique_ptr<TFinGestVani> w;
    int rigenerazioni = 0, tracciamentoNascosto = 0;
    QStringList aperti;

    void SetUp() override
    {
        p.traccia(0, {{0, 0}, {8, 0}, {8, 4}, {0, 4}, {0, 0}});
        p.traccia(2, {{4, 0}, {4, 4}});
        p.traccia(4, {{4, 1}, {4, 1.9}});
        ServiziVani s;
        s.Rigenera = [this] { ++rigenerazioni; };
        s.NascondiTracciamento = [this] { ++tracciamentoNascosto; };
        s.ApriEditor = [this](const QString &f) {
            aperti << f;
            return true;
        };
        w = std::make_unique<TFinGestVani>(p.ctx, p.vani, std::move(s));
    }
    // The window goes while the whole fixture is still alive. Its callbacks capture this, and
    // aperti is declared after w, so plain member destruction would remove the list before the
    // window that can still write to it.
    void TearDown() override { w.reset(); }
    int evidenziazioni() const
    {
        // The sum runs over records, not entities. A highlight owns several records, yet the tests
        // expect 1 for one highlighted room, so just its head may count.
        int n = 0;
        for (const auto &r : p.ctx.ListaEntita)
            n += EvidenziazioneVano(p.ctx, *r);
        return n;
    }
    bool congelato(const char *layer) const
    {
        // The layer has to exist: the index found by name goes straight into ListaLayer. Layer
        // names are compared through this one lookup, so tests can pass plain literals.
        return p.ctx.ListaLayer[std::size_t(CercaNomeLayer(QLatin1String(layer), p.ctx.ListaLayer))].Congelato != 0;
    }
    QString layerCorrente() const { return p.ctx.ListaLayer[std::size_t(p.ctx.LayerCorrente)].Nome; }
};

TEST_F(FinestraVani, ComeSiPresenta)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vani"));
    ASSERT_EQ(w->SgVani->columnCount(), 8);
    const int larghezze[] = {20, 30, 90, 58, 58, 43, 43, 43};
    const QStringList titoli = {"N°", "ID", "Descrizione", "Area", "Perimetro", "Muri", "Porte", "Infissi"};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(w->SgVani->horizontalHeaderItem(c)->text(), titoli[c]);
        EXPECT_EQ(w->SgVani->columnWidth(c), larghezze[c]);
    }
    EXPECT_EQ(w->SgVani->rowCount(), 0);
    // The precision is written with three decimals at construction and with two once the window
    // has been shown. Both texts are checked, since code that compares the string rather than the
    // number would see a change.
    EXPECT_EQ(w->CBPrecisione->currentText(), QStringLiteral("0.020"));
    EXPECT_EQ(w->CBSelObjMode->count(), 3);
    // The blank at the end belongs to the expected text.
    EXPECT_EQ(w->CBSelObjMode->itemText(0), QStringLiteral("Default - CAD "));
    w->MostraElencoVani(false);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->ButtonCREAVANI->isVisible());  // reached from the tool bar only
    EXPECT_EQ(p.vani.ModoSelezioneOggetti, 1);     // shown: element pick
    EXPECT_EQ(w->CBPrecisione->currentText(), QStringLiteral("0.02"));
    EXPECT_TRUE(w->SBModeInsert->isChecked());
}

TEST_F(FinestraVani, AnteprimaNascostaECreazione)
{
    // With false as first argument the rooms are only measured: the rows get areas and counts but
    // no ID, and no room entity enters the drawing. The second argument keeps the window hidden.
    w->RilevaVani(false, true);
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(w->SgVani->rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(w->SgVani->item(r, 0)->text(), QString::number(r + 1));
        EXPECT_TRUE(w->SgVani->item(r, 1)->text().isEmpty());
        EXPECT_EQ(w->SgVani->item(r, 3)->text(), QStringLiteral("16.000"));
        EXPECT_EQ(w->SgVani->item(r, 6)->text(), QStringLiteral("1"));
    }
    // The whole is 8 × 4 = 32 and the rooms are 4 × 4 = 16 each, so the sum of rooms equals the
    // total; walls take nothing away from the area.
    EXPECT_EQ(w->LbAreaTot->text(), QStringLiteral(" Area vani = mq. 32.000 - Area totale = mq. 32.000"));
    // Without a north symbol the window says which way walls are oriented, and so does the
    // message line once the window shows.
    EXPECT_FALSE(w->LbNord->isHidden());
    EXPECT_FALSE(p.ctx.Messaggi.righe().contains(w->LbNord->text()));
    // The button runs the same preview but shows the window, which is when the orientation notice
    // also reaches the message line. The drawing still holds no room afterwards.
    w->BtCalcolaVani->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(p.ctx.Messaggi.ultima(), w->LbNord->text());
    EXPECT_TRUE(p.teste(tipo_elemento::Vano).empty());

    // The symbol has to be in the drawing before the next detection, because that run decides
    // whether LbNord stays.
    p.nord(0);
    w->ButtonCREAVANIClick();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->LbNord->isHidden());
    ASSERT_EQ(w->SgVani->rowCount(), 2);
    EXPECT_EQ(p.teste(tipo_elemento::Vano).size(), 2u);
    // The ID column now holds numbers that lead back to entities in the drawing; a negative index
    // would mean that the row points at nothing.
    for (int r = 0; r < 2; ++r)
        EXPECT_GE(CercaElementoPerID(p.ctx, w->SgVani->item(r, 1)->text().toInt()), 0);
    // Rooms exist: measurement mode, with clicks going nowhere.
    EXPECT_TRUE(p.vani.ModoComputo);
    EXPECT_EQ(p.vani.ModoSelezioneOggetti, 2);
    EXPECT_TRUE(w->SBModeModifica->isChecked());
    // Counted from SetUp on, so the two previews and the creation together asked for the tracing
    // window to be hidden once.
    EXPECT_EQ(tracciamentoNascosto, 1);
    EXPECT_FALSE(congelato("VANO"));
    // Measurement mode swaps the layers: the drawn walls and doors freeze while the rooms' layer
    // thaws and becomes current. The switch back to editing further down must undo all of it.
    for (const char *l : {"MURO_ESTERNO", "MURO_TRAMEZZA", "PORTA"})
        EXPECT_TRUE(congelato(l)) << l;
    EXPECT_EQ(layerCorrente(), QStringLiteral("VANO"));
}

TEST_F(FinestraVani, UnVanoEvidenziatoAllaVolta)
{
    w->ButtonCREAVANIClick();
    ASSERT_EQ(w->SgVani->rowCount(), 2);
    // IDs are kept instead of list positions because a highlight is inserted into ListaEntita and
    // moves the records behind it.
    const int primo = w->SgVani->item(0, 1)->text().toInt(), secondo = w->SgVani->item(1, 1)->text().toInt();
    w->SgVaniDblClick(0);
    EXPECT_EQ(evidenziazioni(), 1);
    ASSERT_TRUE(w->IspettoreAperto());
    // Row 2 of the inspector is the ID and column 1 its value.
    EXPECT_EQ(w->Ispettore().VLEDati->item(2, 1)->text(), QString::number(primo));
    w->SgVaniDblClick(1);
    EXPECT_EQ(evidenziazioni(), 1);
    // The highlight sits at the front of the list, which is why position 1 below is its first
    // border.
    EXPECT_TRUE(EvidenziazioneVano(p.ctx, *p.ctx.ListaEntita[0]));
    EXPECT_EQ(w->Ispettore().VLEDati->item(2, 1)->text(), QString::number(secondo));
    // Looked up after the last double click, so both positions already include the shift caused by
    // the highlight at the front. They stay usable until the highlight is removed.
    const int a = CercaElementoPerID(p.ctx, primo), b = CercaElementoPerID(p.ctx, secondo);
    EXPECT_EQ(p.ctx.ListaEntita[std::size_t(a)]->Selezionato, 0);
    EXPECT_EQ(p.ctx.ListaEntita[std::size_t(b)]->Selezionato, 1);
    // The highlight's borders are the second room's sides.
    const InfoEntita &bordo = *p.ctx.ListaEntita[1];
    // From head b, record b + 1 is the starting vertex and b + 2 closes the first side, so that is
    // the record matching the first border.
    const InfoEntita &v = *p.ctx.ListaEntita[std::size_t(b + 2)];
    EXPECT_EQ(std::make_pair(bordo.Est1, bordo.Nord1), std::make_pair(v.Est1, v.Nord1));
    // The inspector edits that room.
    w->Ispettore().ValoreDigitato(3, QStringLiteral("Bagno"));
    EXPECT_EQ(p.dati(b).Descrizione, QStringLiteral("Bagno"));
    EXPECT_TRUE(p.dati(a).Descrizione.isEmpty());

    // The element list of the current row goes to the text editor.
    w->SgVani->setCurrentCell(1, 0);
    // The list is written to a file and its path handed to ApriEditor, so the test can open the
    // file and count one line per element.
    w->Button2Click();
    ASSERT_EQ(aperti.size(), 1);
    QFile f(aperti[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).count(QLatin1Char('\n')), 5);  // four walls and the door

    // Editing mode: the highlight goes, the elements come back, the windows hide.
    w->SBModeInsertClick();
    EXPECT_EQ(evidenziazioni(), 0);
    EXPECT_FALSE(p.vani.ModoComputo);
    EXPECT_EQ(p.vani.ModoSelezioneOggetti, 1);
    EXPECT_TRUE(congelato("VANO"));
    EXPECT_FALSE(congelato("MURO_ESTERNO"));
    EXPECT_EQ(layerCorrente(), QStringLiteral("MURO_ESTERNO"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Ispettore().isVisible());
    EXPECT_FALSE(w->SBModeModifica->isChecked());

    w->SBModeModificaClick();
    EXPECT_TRUE(p.vani.ModoComputo);
    EXPECT_EQ(p.vani.ModoSelezioneOggetti, 2);
    EXPECT_FALSE(congelato("VANO"));

    w->MostraElencoVani(false);
    // Closing only hides the window. The selection mode stays at 2, so clicks in the drawing
    // behave as before the close.
    w->BtChiudi->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(p.vani.ModoSelezioneOggetti, 2);
    // The index passed in becomes the selection mode directly.
    w->CBSelObjModeChange(0);
    EXPECT_EQ(p.vani.ModoSelezioneOggetti, 0);
}

TEST_F(FinestraVani, DoppioClicSenzaIDNonEvidenzia)
{
    // A preview fills the rows but leaves the ID column empty. The double click finds a room
    // through that ID, so here it must neither highlight anything nor create the inspector.
    w->BtCalcolaVaniClick();
    ASSERT_EQ(w->SgVani->rowCount(), 2);
    w->SgVaniDblClick(0);
    EXPECT_EQ(evidenziazioni(), 0);
    EXPECT_FALSE(w->IspettoreAperto());
}

}  // namespace
