// The small dialogs of zones, rooms and generators on the sample house: the zones of a
// generator, a point of a cogeneration curve, the monthly heat-pump temperatures, the heat
// recovery of appendix F and the natural ventilation of a room.

#include "../shell_fixture.h"

#include "common/ui/titolo_panel.h"
#include "platform/db/database.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "project/items/nuove_voci.h"
#include "shell/dialogs/associa_generatore_form.h"
#include "shell/dialogs/associazione_generatore.h"
#include "shell/dialogs/calcolo_appendice_f_form.h"
#include "shell/dialogs/nuova_curva_cogen_form.h"
#include "shell/dialogs/temperature_mensili_pdc_form.h"
#include "shell/dialogs/ventilazione_vano_form.h"
#include "support/dialogo_modale.h"

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace {

// The tests share the window's tables, so choosing a row in the tree or locating one moves the
// same cursor the pages and dialogs read. Scegli returns the key of the chosen row for later
// checks.
class DialoghiZonaTest : public EsempioApertoTest {
protected:
    db::Table &Albero() { return finestra->pratica.DBISAMTableEDIFICIO; }
    qint64 Scegli(const QString &descrizione) { return ScegliVoce(descrizione); }
    // Static, so that steps run inside a dialog can call it without capturing the test.
    static void Digita(ui::DbLineEdit *e, const QString &testo) { DigitaCampo(e, testo); }
    // Gives the names of the ticked zones in the order of the list, so a comparison covers both
    // which are ticked and their order.
    static QStringList Spuntate(const TAssociaGeneratoreAllaZonaForm &f)
    {
        QStringList s;
        for (int i = 0; i < f.cxCheckListBoxZONE->count(); ++i)
            if (f.cxCheckListBoxZONE->item(i)->checkState() == Qt::Checked)
                s << f.cxCheckListBoxZONE->item(i)->text();
        return s;
    }
};

TEST_F(DialoghiZonaTest, TheZonesOfAGeneratorAreTickedAndWrittenBack)
{
    const QString cartella = finestra->pratica.cArchivioPath;
    const qint64 abitazione = Scegli(QStringLiteral("Abitazione"));
    // As for any zone appended by these tests, the row of TIPO 0 is made current first. The false
    // makes it a heated zone, one the dialog can offer.
    ASSERT_TRUE(Albero().locate(QStringLiteral("TIPO"), 0));
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Ufficio"), false);
    const qint64 ufficio = Albero().field(QStringLiteral("IDUNICO")).asInteger();
    // The dialog exchanges zones as a list of keys in text form, so the expected list is built the
    // same way.
    const QStringList tutte{QString::number(abitazione), QString::number(ufficio)};

    // an empty list ticks nothing; "Tutte le zone" gives every heated zone all the same
    QStringList zone;
    {
        TAssociaGeneratoreAllaZonaForm f(cartella, QStringLiteral("Caldaia"), zone);
        EXPECT_TRUE(Spuntate(f).isEmpty());
        EXPECT_EQ(f.TitoloPanel->text(), QStringLiteral(" Caldaia"));
    }
    // ButtonTUTTE also accepts: the call returns true with no click on OK.
    QuandoAppare<TAssociaGeneratoreAllaZonaForm>([](TAssociaGeneratoreAllaZonaForm &f) { f.ButtonTUTTE->click(); });
    EXPECT_TRUE(ApriAssociaGeneratoreAllaZona(cartella, QStringLiteral("Caldaia"), zone));
    EXPECT_EQ(zone, tutte);
    // a key that is no zone any more goes; Annulla changes nothing
    zone = QStringList{QStringLiteral("9999"), QString::number(ufficio)};
    // The list has no line for 9999, so only "Ufficio" can be ticked.
    QuandoAppare<TAssociaGeneratoreAllaZonaForm>([](TAssociaGeneratoreAllaZonaForm &f) {
        EXPECT_EQ(Spuntate(f), QStringList{QStringLiteral("Ufficio")});
        f.ButtonANNULLA->click();
    });
    EXPECT_FALSE(ApriAssociaGeneratoreAllaZona(cartella, QStringLiteral("Caldaia"), zone));
    // After Annulla the caller's list still has both entries, the dead key included.
    EXPECT_EQ(zone.size(), 2);
    QuandoAppare<TAssociaGeneratoreAllaZonaForm>([](TAssociaGeneratoreAllaZonaForm &f) { f.ButtonOK->click(); });
    EXPECT_TRUE(ApriAssociaGeneratoreAllaZona(cartella, QStringLiteral("Caldaia"), zone));
    // OK rebuilds the list from the ticks, and this is what drops 9999 although nothing was
    // changed by hand.
    EXPECT_EQ(zone, QStringList{QString::number(ufficio)});

    // the action writes the generator's rows with its priority and services
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    db::Table &g = finestra->pratica.DBISAMTableGENERATORE;
    const qint64 generatore = g.field(QStringLiteral("IDUNICO")).asInteger();
    // The zone added by the test is already among those served, so both lines start ticked below.
    EXPECT_EQ(ZoneServiteDalGeneratore(cartella, generatore), tutte);
    // Posted before the action runs, since the link rows take their ORDINE from this priority.
    g.edit();
    g.field(QStringLiteral("PRIORITA")).setInteger(3);
    g.post();
    QuandoAppare<TAssociaGeneratoreAllaZonaForm>([](TAssociaGeneratoreAllaZonaForm &f) {
        EXPECT_EQ(Spuntate(f), (QStringList{QStringLiteral("Abitazione"), QStringLiteral("Ufficio")}));
        f.cxCheckListBoxZONE->item(1)->setCheckState(Qt::Unchecked);
        f.ButtonOK->click();
    });
    finestra->Azione(QStringLiteral("ActionAssociaGeneratoreAlleZone"))->trigger();
    EXPECT_EQ(ZoneServiteDalGeneratore(cartella, generatore), QStringList{QString::number(abitazione)});
    // Opened after the action, to read the link row written in the project folder.
    db::Table legami(db::Database::openFolder(cartella), QStringLiteral("GENERATORIPERZONA"));
    legami.open();
    ASSERT_TRUE(legami.locate(QStringLiteral("IDGENERATORE"), generatore));
    EXPECT_EQ(legami.field(QStringLiteral("ORDINE")).asInteger(), 3);
    EXPECT_TRUE(legami.field(QStringLiteral("RSC")).asBool());
    EXPECT_TRUE(legami.field(QStringLiteral("ACS")).asBool());
    EXPECT_FALSE(legami.field(QStringLiteral("RFC")).asBool());
}

TEST_F(DialoghiZonaTest, ACancelledCurvePointLeavesNoRow)
{
    db::Table curva(db::Database::memory(), QStringLiteral("CURVA_PROVA"));
    // The memory database outlives a single test, so a table of this name left behind is dropped
    // before it is created, and again at the end.
    db::Database::memory()->dropTableIfExists(QStringLiteral("CURVA_PROVA"));
    // The dialog works on whatever table it is given. The names of the columns matter, because its
    // inputs are found by them below.
    db::Database::memory()->createTable(QStringLiteral("CURVA_PROVA"),
                                        {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0, {}},
                                         {QStringLiteral("FC_EL"), db::FieldType::BCD, 4, {}},
                                         {QStringLiteral("PARAMETRO_GAMMA"), db::FieldType::BCD, 4, {}},
                                         {QStringLiteral("PARAMETRO_DELTA"), db::FieldType::BCD, 4, {}}});
    curva.open();
    // Opens the dialog on a new point or on the current one, types the same two values and closes
    // it with OK or Annulla. The step is scheduled before the call that blocks, and ok is captured
    // by copy.
    const auto punto = [&curva](bool aggiungi, bool ok) {
        QuandoAppare<TNuovaCurvaCoGenForm>([ok](TNuovaCurvaCoGenForm &f) {
            Digita(f.findChild<ui::DbLineEdit *>(QStringLiteral("FC_EL")), QStringLiteral("0,5"));
            Digita(f.findChild<ui::DbLineEdit *>(QStringLiteral("PARAMETRO_GAMMA")), QStringLiteral("1,2"));
            (ok ? f.ButtonOK : f.ButtonANNULLA)->click();
        });
        return ApriNuovaCurvaCoGen(curva, aggiungi);
    };
    // The row for a new point must be gone after Annulla, not just left empty.
    EXPECT_FALSE(punto(true, false));
    EXPECT_EQ(curva.recordCount(), 0);
    EXPECT_TRUE(punto(true, true));
    ASSERT_EQ(curva.recordCount(), 1);
    EXPECT_DOUBLE_EQ(curva.field(QStringLiteral("PARAMETRO_GAMMA")).asDouble(), 1.2);
    curva.edit();
    // 0.9 differs from the 1.2 that the dialog types, so an edit wrongly kept would show.
    curva.field(QStringLiteral("PARAMETRO_GAMMA")).setDouble(0.9);
    curva.post();
    EXPECT_FALSE(punto(false, false));  // an edit cancelled leaves the point as it was
    EXPECT_DOUBLE_EQ(curva.field(QStringLiteral("PARAMETRO_GAMMA")).asDouble(), 0.9);
    EXPECT_EQ(curva.recordCount(), 1);
    curva.close();
    db::Database::memory()->dropTableIfExists(QStringLiteral("CURVA_PROVA"));
}

TEST_F(DialoghiZonaTest, MonthlyHeatPumpTemperaturesShowOnePanelAndAnnullaCancels)
{
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    db::Table &g = finestra->pratica.DBISAMTableGENERATORE;
    {
        // The second argument picks the panel, 1 for the cold source and 2 for the hot well. The
        // panel not asked for stays null, so code that uses either one must check it.
        TTemperatureMensiliPdCForm f(*finestra, 1);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Temperature mensili della sorgente fredda"));
        EXPECT_EQ(f.PanelPOZZOCALDO, nullptr);
        Digita(f.findChild<ui::DbLineEdit *>(QStringLiteral("PDC_T_SORGFREDDA_GEN")), QStringLiteral("7"));
        f.ButtonOK->click();
    }
    // The dialog writes to the generator current in the window's table, so g shows the new value
    // without a refresh.
    EXPECT_DOUBLE_EQ(g.field(QStringLiteral("PDC_T_SORGFREDDA_GEN")).asDouble(), 7);
    // Taken before the second dialog as the value Annulla has to bring back.
    const double dicembre = g.field(QStringLiteral("PDC_T_POZZOCALDO_H_DIC")).asDouble();
    {
        TTemperatureMensiliPdCForm f(*finestra, 2);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Temperature mensili del pozzo caldo"));
        EXPECT_EQ(f.PanelSORGENTEFREDDA, nullptr);
        Digita(f.findChild<ui::DbLineEdit *>(QStringLiteral("PDC_T_POZZOCALDO_H_DIC")), QStringLiteral("45"));
        f.ButtonANNULLA->click();
    }
    EXPECT_EQ(g.field(QStringLiteral("PDC_T_POZZOCALDO_H_DIC")).asDouble(), dicembre);
    // If the sample already held 45, the check above would pass even with the typed value kept.
    ASSERT_NE(dicembre, 45);
    EXPECT_FALSE(g.editing());

    // the page's button goes with its monthly mark and opens its own panel
    auto *pozzo = finestra->findChild<QPushButton *>(QStringLiteral("SpeedButtonTEMPMENSILI_POZZO_CALDO"));
    ASSERT_NE(pozzo, nullptr);
    // The button follows the mark at each post, first off and then on, so both changes are seen
    // whatever the sample held.
    g.edit();
    g.field(QStringLiteral("TEMPMENSILI_POZZO_CALDO")).setBool(false);
    g.post();
    EXPECT_FALSE(pozzo->isEnabled());
    g.edit();
    g.field(QStringLiteral("TEMPMENSILI_POZZO_CALDO")).setBool(true);
    g.post();
    ASSERT_TRUE(pozzo->isEnabled());
    // Starts false and is set only inside the dialog, so it also fails the test if the dialog
    // never opens.
    bool caldo = false;
    QuandoAppare<TTemperatureMensiliPdCForm>([&caldo](TTemperatureMensiliPdCForm &f) {
        caldo = f.PanelPOZZOCALDO && !f.PanelSORGENTEFREDDA;
        f.ButtonANNULLA->click();
    });
    pozzo->click();
    EXPECT_TRUE(caldo);
}

TEST_F(DialoghiZonaTest, RecoveryUnitsOfEachDwellingTakeAwayTheTemperatureDifferences)
{
    Scegli(QStringLiteral("Abitazione"));
    TCalcolo11300_1_AppendiceFForm f(*finestra);
    // The three inputs go together: enabled when recovery is not by single dwelling, disabled when
    // it is.
    const auto differenze = [&f](bool attese) {
        for (const char *c : {"VENT_DELTA_IN_REE", "VENT_DELTA_INEX_INTSET", "VENT_DELTA_SUP_OUT_RE"})
            EXPECT_EQ(f.Edit(c)->isEnabled(), attese) << c;
    };
    auto *singole = f.findChild<ui::DbCheckBox *>(QStringLiteral("VENT_REC_SINGOLE_UUII"));
    ASSERT_NE(singole, nullptr);
    // The starting state is read and not assumed, so the test holds whichever way the sample is
    // set.
    const bool prima = Albero().field(QStringLiteral("VENT_REC_SINGOLE_UUII")).asBool();
    differenze(!prima);
    singole->click();
    // The click changes the field at once, with no button of the dialog pressed.
    EXPECT_NE(Albero().field(QStringLiteral("VENT_REC_SINGOLE_UUII")).asBool(), prima);
    differenze(prima);
    // The second click puts the mark back and the inputs must follow, so the rule works in both
    // directions.
    singole->click();
    differenze(!prima);
}

TEST_F(DialoghiZonaTest, TheRoomsVentilationNamesTheRoomAndAnnullaGivesItsValuesBack)
{
    const qint64 vano = Scegli(QStringLiteral("Camera da letto"));
    Scegli(QStringLiteral("Abitazione"));  // the dialog moves the tree to its room
    {
        // The tree stands on the zone when the dialog is built, and the dialog itself must bring
        // the table to the room whose key it gets.
        TVentilazioneVanoForm f(*finestra, vano);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dati ventilazione naturale vano [Camera da letto]"));
        EXPECT_EQ(Albero().field(QStringLiteral("IDUNICO")).asInteger(), vano);
        Digita(f.findChild<ui::DbLineEdit *>(QStringLiteral("TASSORICAMBIOARIA")), QStringLiteral("0,8"));
        f.ButtonOK->click();
    }
    // The table is still on the room after the dialog has gone, so the value is read without a
    // locate.
    EXPECT_DOUBLE_EQ(Albero().field(QStringLiteral("TASSORICAMBIOARIA")).asDouble(), 0.8);
    {
        TVentilazioneVanoForm f(*finestra, vano);
        // Two fields are changed this time, because Annulla has to bring back all that was typed:
        // 0.8 from the dialog before, and 0 for the minimum air.
        Digita(f.findChild<ui::DbLineEdit *>(QStringLiteral("TASSORICAMBIOARIA")), QStringLiteral("2"));
        Digita(f.findChild<ui::DbLineEdit *>(QStringLiteral("MINIMOARIAQOP")), QStringLiteral("39,6"));
        f.ButtonANNULLA->click();
    }
    EXPECT_DOUBLE_EQ(Albero().field(QStringLiteral("TASSORICAMBIOARIA")).asDouble(), 0.8);
    EXPECT_EQ(Albero().field(QStringLiteral("MINIMOARIAQOP")).asDouble(), 0);
}

} // namespace
