// The generator archive and the heat-pump performance dialog on the screen, over the shared
// archives and a new project made by the program.

#include "archives/generators/ui/calcola_eta_gn_form.h"
#include "archives/generators/ui/calcola_eta_gn_pdc_form.h"
#include "archives/generators/ui/tabella_generatori_form.h"
#include "../progetto_generatori.h"

#include "common/recorded_messages.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"
#include "support/dialogo_modale.h"
#include "support/qt_applicazione.h"
#include "support/voce_menu.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QTableWidget>

namespace {

// Adds the QApplication to the project fixture, since widgets cannot be created without one. It is
// set up once for the suite, before the first test.
class TabellaGeneratoriTest : public ProgettoGeneratori {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("archives_generators_ui_tests"); }

    // Adds a heat pump at the top level of the archive and returns its id. TIPO 1 marks a
    // generator, while the categories in these tests have TIPO 0. The id is read from the current
    // row, so nothing may move the cursor after appendi.
    qint64 pompa(const char *combustibile, const char *tipologia = "1")
    {
        appendi(generatori, {{"PADRE", 0}, {"TIPO", 1}, {"DESCRIZIONE", "PDC"}, {"TIPOGENERATORE", "POMPA DI CALORE"},
                             {"COMBUSTIBILE", combustibile}, {"PDC_TIPOLOGIAPOMPA", tipologia},
                             {"PDC_FONTESORGFREDDA", "2"}, {"FLUIDOTERMOVETTORE", "ACQUA"}, {"METODO_PDC", 1}});
        return generatori.field("IDUNICO").asInteger();
    }
    // Returns the band captions from left to right, including the empty one above the cold source
    // column, so hot bands start at position 1.
    static QStringList bande(ui::DbGrid *g)
    {
        QStringList b;
        for (int i = 0; i < g->gridModel()->bands(); ++i)
            b << g->gridModel()->bandCaption(i);
        return b;
    }
    static QStringList colonne(ui::DbGrid *g)
    {
        QStringList c;
        for (int i = 0; i < g->gridModel()->columns(); ++i)
            c << g->gridModel()->column(i).caption;
        return c;
    }
};

TEST_F(TabellaGeneratoriTest, TheMapsOfAnElectricAndOfAnEngineDrivenMachine)
{
    // What the form should show for each fuel. cc covers two rows that appear together and,
    // inverted, whether the minimum load can be edited; the other flags each stand for one part of
    // the form.
    struct Caso {
        const char *combustibile;
        QStringList colonneBanda;
        int larghezza;
        bool cc, sei, prospetti, residua;
    };
    const Caso casi[] = {
        {"Elettricità", {"P,ter [Kw]", "COP"}, 100, true, false, false, false},
        {"Metano", {"P,ter [Kw]", "GUE", "P,aux [Kw]", "P,res [Kw]"}, 60, false, true, false, true},
    };
    for (const Caso &c : casi) {
        // Adds the fuel to failure messages, which would otherwise not say which turn of the loop
        // failed.
        SCOPED_TRACE(c.combustibile);
        pompa(c.combustibile);
        TCalcolaEtaGNPdCForm f;
        // The table and the archive flag are set before show, as the grid and the visible parts
        // are examined straight after it.
        f.DBISAMTableGENERATORE = &generatori;
        f.lDaArchivio = true;
        f.show();
        ui::DbGrid *g = f.cxGridPRESTAZIONI;
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(bande(g), (QStringList{"", "Sorgente Calda 35°", "Sorgente Calda 45°", "Sorgente Calda 55°"}));
        QStringList attese{"°C"};
        // The cold source column comes once and the band's columns are repeated for each of the
        // three hot temperatures: 1 + 3 × 2 = 7 columns for the electric machine and 1 + 3 × 4 =
        // 13 for the engine.
        for (int i = 0; i < 3; ++i)
            attese << c.colonneBanda;
        EXPECT_EQ(colonne(g), attese);
        // Column 0 holds the cold temperatures, so column 1 is the first one of a hot band. Bands
        // with four columns use narrower ones, 60 against 100.
        EXPECT_EQ(g->gridModel()->column(1).width, c.larghezza);
        EXPECT_EQ(g->model()->rowCount(), 4);
        EXPECT_EQ(g->model()->index(0, 0).data().toString(), QStringLiteral("-7"));
        // isVisibleTo asks whether the control would be seen if the form were, so the answer does
        // not depend on the form itself being on the screen.
        EXPECT_EQ(f.rigaCC.controllo->isVisibleTo(&f), c.cc);
        EXPECT_EQ(f.rigaCD70.controllo->isVisibleTo(&f), c.sei);
        EXPECT_EQ(f.cxGridPROSPETTI->isVisibleTo(&f), c.prospetti);
        EXPECT_EQ(f.GroupBoxRESIDUA->isVisibleTo(&f), c.residua);
        EXPECT_EQ(f.rigaTIPOFUNZIONAMENTO.controllo->isVisibleTo(&f), c.cc);
        // an electric on/off machine has its minimum load locked
        EXPECT_EQ(f.rigaCARICOMINIMO.controllo->isEnabled(), !c.cc);
        f.ButtonANNULLAClick();
    }
}

TEST_F(TabellaGeneratoriTest, TheMenuAddsAHotBandAndOkSavesAnnullaDoesNot)
{
    const qint64 g = pompa("Elettricità");
    RecordedMessages messaggi;
    // The temperature is supplied in advance, because the menu item asks for it as soon as it is
    // triggered.
    messaggi.answerText(QStringLiteral("65"));
    QuandoAppare<TCalcolaEtaGNPdCForm>([](TCalcolaEtaGNPdCForm &f) {
        VoceDelMenu(f.PopupMenuPRESTAZIONI, QStringLiteral("Appendi Temperatura sorgente calda"))->trigger();
        // Selects the cold source column, which belongs to no hot band. Modifica must therefore
        // complain and leave the captions as they are.
        f.cxGridPRESTAZIONI->setCurrentIndex(f.cxGridPRESTAZIONI->model()->index(0, 0));
        VoceDelMenu(f.PopupMenuPRESTAZIONI, QStringLiteral("Modifica Temperatura sorgente calda"))->trigger();
        // Position 0 is the unnamed band and 1 to 3 are 35°, 45° and 55°, so the appended
        // temperature is at 4.
        EXPECT_EQ(f.cxGridPRESTAZIONI->gridModel()->bandCaption(4), QStringLiteral("Sorgente Calda 65°"));
        f.ButtonANNULLA->click();
    });
    ApriCalcolaEtaGNPdC(generatori, nullptr, nullptr, true, nullptr, nullptr, nullptr);
    // Stops the test before the list is indexed if one of the two messages did not come.
    ASSERT_GE(messaggi.messages().size(), 2u);
    EXPECT_EQ(messaggi.messages()[0].title, QStringLiteral("Temperatura Sorgente Calda"));
    EXPECT_EQ(messaggi.messages()[0].proposed, QStringLiteral("65"));
    EXPECT_EQ(messaggi.messages()[1].text, QStringLiteral("La colonna selezionata non è valida!"));
    EXPECT_EQ(conta(archivio, "PDCPOTENZETERMICHE", "IDGENERATORE", g), 0) << "Annulla writes no map";

    QuandoAppare<TCalcolaEtaGNPdCForm>([](TCalcolaEtaGNPdCForm &f) { f.ButtonOK->click(); });
    ApriCalcolaEtaGNPdC(generatori, nullptr, nullptr, true, nullptr, nullptr, nullptr);
    // Four cold temperatures by three hot ones make 12 rows. Had the 65° band survived Annulla
    // there would be 16.
    EXPECT_EQ(conta(archivio, "PDCPOTENZETERMICHE", "IDGENERATORE", g), 12);
    // The COP map has a row for each cell of the power map, so the two counts must agree.
    EXPECT_EQ(conta(archivio, "PDCCOP", "IDGENERATORE", g), 12);
}

TEST_F(TabellaGeneratoriTest, FromTheMainWindowTheArchiveOnlyEditsAndANewGeneratorBecomesAHeatPump)
{
    RecordedMessages messaggi;
    QuandoAppare<TTabellaGeneratoriForm>([](TTabellaGeneratoriForm &f) {
        // Opened without a project there is nothing to copy into, so the selection button is
        // hidden and the other one reads as a plain close.
        EXPECT_FALSE(f.ButtonSELEZIONA->isVisible());
        EXPECT_EQ(f.ButtonCHIUDI->text(), QStringLiteral("Chiudi"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Tabella generatori di calore"));
        VoceDelMenu(f.PopupMenuALBERO, QStringLiteral("Nuova categoria"))->trigger();
        VoceDelMenu(f.PopupMenuALBERO, QStringLiteral("Nuovo generatore"))->trigger();
        // A reference to the form's own table, usable just while the dialog exists; the fixture's
        // table is read again after it closes.
        db::Table &g = f.DBISAMTableGENERATORI;
        EXPECT_EQ(g.field("DESCRIZIONE").asString(), QStringLiteral("NUOVO GENERATORE"));
        EXPECT_EQ(f.PaginaCorrente(), QStringLiteral("TabSheetCOMBUSTIONE"));
        EXPECT_EQ(f.Titolo(), QStringLiteral(" Dati tecnici del generatore a combustione"));
        EXPECT_TRUE(f.righe["METODO_ETAGN"].controllo->isVisibleTo(&f));
        EXPECT_EQ(f.cxGridUNITA_A->model()->rowCount(), 3);
        // Remembered before the type changes, to show below that the switch to a heat pump leaves
        // the fuel alone.
        const QString combustibile = g.field("COMBUSTIBILE").asString();
        const int c = f.cxDBComboBoxTIPOGENERATORE->findText(QStringLiteral("POMPA DI CALORE"));
        f.cxDBComboBoxTIPOGENERATORE->setCurrentIndex(c);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user, so it is emitted here to complete the choice.
        emit f.cxDBComboBoxTIPOGENERATORE->activated(c);
        EXPECT_EQ(g.field("TIPOGENERATORE").asString(), QStringLiteral("POMPA DI CALORE"));
        EXPECT_EQ(f.PaginaCorrente(), QStringLiteral("TabSheetPOMPECALORE_METODOA"));
        EXPECT_EQ(f.Titolo(), QStringLiteral(" Dati tecnici della pompa di calore"));
        EXPECT_TRUE(f.righe["METODO_PDC"].controllo->isVisibleTo(&f));
        EXPECT_FALSE(f.righe["METODO_ETAGN"].controllo->isVisibleTo(&f));
        EXPECT_EQ(g.field("COMBUSTIBILE").asString(), combustibile) << "no other field changes";
        EXPECT_EQ(g.field("METODO_ETAGN").asInteger(), 1);
        // the category shows its description only
        g.first();
        // Brings the page up to date with the category row that is now current.
        f.DBISAMTableGENERATORIAfterScroll();
        EXPECT_EQ(g.field("TIPO").asInteger(), 0);
        // An empty name means that no technical page is shown.
        EXPECT_EQ(f.PaginaCorrente(), QString());
        EXPECT_FALSE(f.cxDBComboBoxTIPOGENERATORE->isVisibleTo(&f));
        f.ButtonCHIUDI->click();
    });
    ApriTabellaGeneratori(nullptr, true);
    // The form worked through its own table, so the fixture's one is refreshed before counting.
    // The two rows are the category and the generator added from the menu.
    generatori.refresh();
    EXPECT_EQ(generatori.recordCount(), 2);
}

TEST_F(TabellaGeneratoriTest, TheTableMethodStoresTheEfficiencyAsAFraction)
{
    appendi(generatori, {{"PADRE", 0}, {"TIPO", 1}, {"DESCRIZIONE", "Caldaia"},
                         {"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"METODO_ETAGN", 1}});
    TTabellaGeneratoriForm f;
    f.show();
    // Queued before the click on the calculation button, which opens the efficiency dialog
    // modally.
    QuandoAppare<TCalcolaEtaGNForm>([](TCalcolaEtaGNForm &d) {
        // The result is set directly, without the dialog's own calculation, because the test
        // concerns what the archive does with it: 91.5 per cent must be stored as 91.5 / 100 =
        // 0.915.
        d.nResult = 91.5;
        d.accept();
    });
    f.ButtonCALCOLAETAGN->click();
    EXPECT_DOUBLE_EQ(f.DBISAMTableGENERATORI.field("ETAGN").asDouble(), 0.915);
    f.reject();
}

TEST_F(TabellaGeneratoriTest, SelezionaCopiesIntoTheProjectAndIsOffOnCategories)
{
    appendi(generatori, {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONE", "Pompe"}});
    const qint64 g = pompa("Elettricità");
    // The generator that receives the copy; its id is kept to check afterwards that the copy
    // filled this row and did not add or choose another.
    const qint64 progettoG = generatoreProgetto("Nuovo Generatore");
    QuandoAppare<TTabellaGeneratoriForm>([g](TTabellaGeneratoriForm &f) {
        EXPECT_EQ(f.ButtonCHIUDI->text(), QStringLiteral("Annulla"));
        // The first row is the category, on which the selection button must be off. focusKey then
        // moves to the heat pump by its id, and the button comes on.
        f.DBISAMTableGENERATORI.first();
        EXPECT_FALSE(f.ButtonSELEZIONA->isEnabled());
        f.cxDBTreeListGENERATORI->focusKey(g);
        EXPECT_TRUE(f.ButtonSELEZIONA->isEnabled());
        f.ButtonSELEZIONA->click();
    });
    EXPECT_TRUE(ApriTabellaGeneratori(pratica.get(), true));
    db::Table &pg = pratica->DBISAMTableGENERATORE;
    // The id must still be the project's own: the technical data and the description are replaced,
    // the row's identity is not.
    EXPECT_EQ(pg.field("IDUNICO").asInteger(), progettoG);
    EXPECT_EQ(pg.field("TIPOGENERATORE").asString(), QStringLiteral("POMPA DI CALORE"));
    EXPECT_EQ(pg.field("DESCRIZIONE").asString(), QStringLiteral("PDC"));
}

TEST_F(TabellaGeneratoriTest, TheGuidedCompositionHasItsOwnSelezionaThatCopiesTheGeneratorAndItsMaps)
{
    appendi(generatori, {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONE", "Pompe"}});
    const qint64 g = pompa("Elettricità");
    // One map row under the archive generator's id, so that there is something to copy besides the
    // generator's own fields.
    appendi(archivio, "PDCPOTENZETERMICHE", {{"IDGENERATORE", g}});
    // the wizard's generator: a row of a work folder with the map tables beside it
    const qint64 progettoG = generatoreProgetto("Nuovo Generatore");
    // A separate table object, positioned on the generator that is to receive the copy; the opener
    // is given this table instead of a project.
    db::Table mago(progetto, QStringLiteral("GENERATORE"));
    mago.open();
    ASSERT_TRUE(mago.locate(QStringLiteral("IDUNICO"), progettoG));
    // Set to false first, so that finding it true afterwards shows that the copy sets it.
    scrivi(mago, {{"SERVIZIO_RSC", false}});
    // The checks in the callback run just if the dialog appears. This flag makes the test fail if
    // it never does, where they would be skipped in silence.
    bool visto = false;
    QuandoAppare<TTabellaGeneratoriForm>([&](TTabellaGeneratoriForm &f) {
        visto = true;
        EXPECT_FALSE(f.ButtonSELEZIONA->isVisible());
        EXPECT_TRUE(f.ButtonSELEZIONACOMPOSIZIONE->isVisible());
        EXPECT_EQ(f.ButtonCHIUDI->text(), QStringLiteral("Annulla"));
        f.DBISAMTableGENERATORI.first();
        EXPECT_FALSE(f.ButtonSELEZIONACOMPOSIZIONE->isEnabled()) << "a category is never copied";
        f.cxDBTreeListGENERATORI->focusKey(g);
        EXPECT_TRUE(f.ButtonSELEZIONACOMPOSIZIONE->isEnabled());
        f.ButtonSELEZIONACOMPOSIZIONE->click();
        // If the selection did not close the dialog, the modal call would wait for ever; rejecting
        // it lets the test go on and report the failure.
        if (f.isVisible())
            f.reject();
    });
    EXPECT_TRUE(ApriTabellaGeneratoriComposizione(mago));
    ASSERT_TRUE(visto);
    mago.refresh();
    // Locates the row again by its id after the refresh, so the checks do not depend on where the
    // cursor was left.
    ASSERT_TRUE(mago.locate(QStringLiteral("IDUNICO"), progettoG));
    EXPECT_EQ(mago.field("TIPOGENERATORE").asString(), QStringLiteral("POMPA DI CALORE"));
    EXPECT_TRUE(mago.field("SERVIZIO_RSC").asBool()) << "the wizard's generator serves heating";
    // The copied map row must carry the project generator's id and not the archive's, or the maps
    // would not belong to the generator that received them.
    EXPECT_EQ(conta(progetto, "PDCPOTENZETERMICHE", "IDGENERATORE", progettoG), 1);
}

} // namespace
