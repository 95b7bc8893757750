// The generator page on the screen: the tabs of every kind, the priority asked on a change of
// kind, and the project-data switches of the electricity factors and of the kind of works.

#include "../../shell_fixture.h"

#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_tree_list.h"
#include "calc/verification/acs_locale_zone.h"
#include "project/items/generatori_zone.h"
#include "shell/project_window/pages/impianti_zona.h"
#include "shell/project_window/pages/interruttori_dati.h"

#include <QLabel>
#include <QTabWidget>

namespace {

// Drives the project window through its tree and tables, then checks the tabs, controls, messages
// and rows that follow from each change. A test usually selects a node with Scegli, writes fields
// with Imposta so that their handlers run, and reads the outcome with Valore. The tables belong to
// the window's own project and are shared with its pages, so the current row matters: Valore and
// Imposta act on the row where the last selection, command or locate left the table. Answers to
// dialogs are given to messaggi before the action that asks for them.
class PaginaGeneratoreTest : public EsempioApertoTest {
protected:
    db::Table &Albero() { return finestra->pratica.DBISAMTableEDIFICIO; }
    db::Table &Generatori() { return finestra->pratica.DBISAMTableGENERATORE; }
    db::Table &Dati() { return finestra->pratica.DBISAMTableDATI; }
    // Finds the node by its short description, then focuses it by IDUNICO, the key of the tree
    // list. Albero() is read afterwards as the selected node's row.
    void Scegli(const QString &descrizione)
    {
        ASSERT_TRUE(Albero().locate(QStringLiteral("DESCRIZIONEBREVE"), descrizione)) << descrizione.toStdString();
        finestra->cxDBTreeListSTRUCT->focusKey(Albero().field(QStringLiteral("IDUNICO")).asInteger());
    }
    // A change as a control makes it: the field's handler runs, then the row is posted.
    static void Imposta(db::Table &t, const char *campo, const QVariant &valore)
    {
        // An edit already open is continued, so values pending in the row are posted together with
        // this one.
        if (!t.editing())
            t.edit();
        t.field(QLatin1String(campo)).setValue(valore);
        // The field's handler may have posted the row already; the state is asked again so that a
        // row no longer in edit is not posted twice.
        if (t.editing())
            t.post();
    }
    QVariant Valore(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).value(); }
};

TEST_F(PaginaGeneratoreTest, EveryKindShowsItsTabs)
{
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    ASSERT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetGENERATORE"));
    db::Table &g = Generatori();
    // With both services ticked, a missing heating or hot-water tab in the cases below is due to
    // the kind and not to the service.
    Imposta(g, "SERVIZIO_RSC", true);
    Imposta(g, "SERVIZIO_ACS", true);
    // This circuit would add the distribution tab, which the lists below leave out.
    Imposta(g, "DISTRIB_INERZ", false);
    Imposta(g, "METODO_ETAGN", 1);  // tabulated, so that district heating has to change it
    const QString dg = QStringLiteral(" DATI GENERALI  "), risc = QStringLiteral("RISCALDAMENTO"),
                  acs = QStringLiteral(" A.C.S. ");
    // Captions are compared exactly, in order and with their outer spaces. A priority of -1, as
    // for the photovoltaic kind, is a value the row really holds.
    const struct {
        const char *tipo;
        QStringList schede;
        int priorita, icona;
    } casi[] = {
        {"BOLLITORE PER A.C.S.", {dg, risc, acs}, 5, 11},
        {"CALDAIA A COMBUSTIONE STANDARD", {dg, risc, acs}, 5, 11},
        {"CALDAIA A GAS A CONDENSAZIONE", {dg, risc, acs}, 5, 11},
        {"CALDAIA A BASSA TEMPERATURA", {dg, risc, acs}, 5, 11},
        {"CALDAIA ELETTRICA", {dg, acs, QStringLiteral(" CALDAIA ELETTRICA ")}, 5, 11},
        {"COGENERATORE", {dg, QStringLiteral(" COGENERATORE ")}, 2, 11},
        {"FOTOVOLTAICO", {dg, QStringLiteral("FOTOVOLTAICO")}, -1, 13},
        {"GENERATORE A BIOMASSA", {dg, QStringLiteral("BIOMASSE")}, 3, 14},
        {"IMPIANTO RISCALDAMENTO ASSENTE", {dg, risc, acs}, 5, 11},
        {"POMPA DI CALORE", {dg, QStringLiteral(" POMPA DI CALORE ")}, 4, 11},
        {"SOLARE TERMICO", {dg, QStringLiteral(" SOLARE TERMICO ")}, 1, 12},
        {"TELERISCALDAMENTO", {dg, QStringLiteral(" TELERISCALDAMENTO ")}, 1, 15},
    };
    // The order of the cases counts: the checks after the loop read the state left by the last
    // one, district heating.
    for (const auto &c : casi) {
        // Services that the kind does not offer may stay ticked from the kind before.
        Imposta(g, "SERVIZIO_RSC", true);
        Imposta(g, "SERVIZIO_ACS", true);
        Imposta(g, "TIPOGENERATORE", QLatin1String(c.tipo));
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(finestra->SchedeGeneratoreVisibili(), c.schede);
        EXPECT_EQ(Valore(g, "PRIORITA").toInt(), c.priorita);
        // The icon is kept both in the tree node and in the generator's row, and a change of kind
        // must bring the two to the same number, such as 14 for biomass.
        EXPECT_EQ(Valore(Albero(), "ICONA").toInt(), c.icona);
        EXPECT_EQ(Valore(g, "ICONA").toInt(), c.icona);
    }
    // District heating wants its declared efficiency, and says so.
    EXPECT_EQ(Valore(g, "METODO_ETAGN").toInt(), 2);
    EXPECT_TRUE(messaggi.texts(RecordedMessage::Kind::Information)
                    .contains(QStringLiteral("In caso di TELERISCALDAMENTO è necessario impostare manualmente il "
                                             "rendimento di generazione. Il metodo di calcolo per il rendimento di "
                                             "generazione è stato quindi impostato su \"Valore Dichiarato\".")));
    EXPECT_EQ(finestra->LabelNormaGeneratore->text(), QStringLiteral(" UNI/TS 11300-4 "));

    // A hot-water-only biomass generator shows its heating tab and no hot-water tab; its own
    // distribution circuit adds the distribution tab.
    Imposta(g, "TIPOGENERATORE", QStringLiteral("GENERATORE A BIOMASSA"));
    // SERVIZIO_ACS is still true from the loop's last pass, so hot water is now the service that
    // remains.
    Imposta(g, "SERVIZIO_RSC", false);
    Imposta(g, "DISTRIB_INERZ", true);
    EXPECT_EQ(finestra->SchedeGeneratoreVisibili(), (QStringList{dg, QStringLiteral("BIOMASSE"), QStringLiteral(" DISTRIBUZIONE ")}));
}

TEST_F(PaginaGeneratoreTest, ANewKindOfAnotherPriorityAsksWhetherToReorder)
{
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    db::Table &g = Generatori();
    // Read before the change of kind, to compare with the place kept after the answer No.
    const int ordine = Valore(g, "ORDINE").toInt();
    // Emptied so that the first recorded message below is the question itself.
    messaggi.clear();
    messaggi.answer(Button::No);
    Imposta(g, "TIPOGENERATORE", QStringLiteral("POMPA DI CALORE"));
    // The whole list is compared with a single text, so a question asked twice would fail as well.
    ASSERT_EQ(messaggi.texts(RecordedMessage::Kind::YesNo),
              QStringList{QStringLiteral("Impostare l'ordine di intervento del generatore come da prospetto 6 della UNI/TS 11300-4?")});
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Yes);
    EXPECT_EQ(Valore(g, "ORDINE").toInt(), ordine);  // No keeps the place...
    EXPECT_EQ(Valore(g, "PRIORITA").toInt(), 4);     // ...but not the old priority
    // A heat pump that heats cannot stay of method B.
    Imposta(g, "METODO_PDC", 2);
    // The sample's heating service is not set here, so the expected method is taken from it: 2 is
    // turned back to 1 when the generator heats and stays 2 otherwise.
    EXPECT_EQ(Valore(g, "METODO_PDC").toInt(), Valore(g, "SERVIZIO_RSC").toBool() ? 1 : 2);
}

TEST_F(PaginaGeneratoreTest, AnEnteredElectricityFactorReachesTheElectricGenerators)
{
    db::Table &g = Generatori();
    g.first();
    // Copied from the first generator so that the appended one stands in the same plant and
    // differs by its fuel text.
    const QVariant impianto = Valore(g, "IDIMPIANTO");
    Imposta(g, "COMBUSTIBILE", QStringLiteral("elettricità"));  // any case
    g.append();
    g.field(QStringLiteral("IDIMPIANTO")).setValue(impianto);
    g.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Altro"));
    g.field(QStringLiteral("COMBUSTIBILE")).setString(QStringLiteral("Energia elettrica"));  // no "ELETTRICIT"
    // A value the calculation would not give: finding 9.0 again below proves that this row was
    // passed over.
    g.field(QStringLiteral("FC_EPNR")).setDouble(9.0);
    g.post();
    // The renewable part is stored first because the handler run by the next line adds it to the
    // total it hands to the generators.
    Imposta(Dati(), "ELE_FP_REN", 0.47);
    Imposta(Dati(), "FATTORECONVERSIONEELETTRICA", 0.187);  // its handler runs
    // 0.187 / 1000 x 11860 = 2.21782, kept in the field's three decimals.
    EXPECT_NEAR(Valore(Dati(), "ELE_FP_NREN").toDouble(), 2.218, 1e-9);
    EXPECT_EQ(Valore(g, "DESCRIZIONE").toString(), QStringLiteral("Altro"));  // the position is kept
    EXPECT_DOUBLE_EQ(Valore(g, "FC_EPNR").toDouble(), 9.0);
    // Moves from the appended row back to the one whose fuel was written in lower case.
    ASSERT_TRUE(g.locate(QStringLiteral("COMBUSTIBILE"), QStringLiteral("elettricità")));
    // The generator gets the sum of both parts, 2.218 + 0.47 = 2.688, in FC_EPNR, and FC_EPR is
    // left at zero.
    EXPECT_NEAR(Valore(g, "FC_EPNR").toDouble(), 2.218 + 0.47, 1e-9);
    EXPECT_DOUBLE_EQ(Valore(g, "FC_EPR").toDouble(), 0.0);
}

TEST_F(PaginaGeneratoreTest, TheKindOfWorksFollowsTheRegime)
{
    db::Table &dati = Dati();
    // A code outside the list about to be filled.
    Imposta(dati, "TIPOINTERVENTO", QStringLiteral("14"));
    // The call does two things: it returns the choices of the regime and rewrites a stored code
    // that is not among them. Here 14 becomes 1, and with the other regime 1 becomes 11.
    QList<TipoLavori> voci = RiempiComboTipoIntervento(dati, false);
    EXPECT_EQ(Valore(dati, "TIPOINTERVENTO").toString(), QStringLiteral("1"));
    ASSERT_EQ(voci.size(), 8);
    EXPECT_EQ(voci.front().descrizione, QStringLiteral("Edifici di nuova costruzione"));
    voci = RiempiComboTipoIntervento(dati, true);
    EXPECT_EQ(Valore(dati, "TIPOINTERVENTO").toString(), QStringLiteral("11"));
    EXPECT_EQ(voci.back().valore, QStringLiteral("18"));
    RiempiComboTipoIntervento(dati, true);  // a kind of the regime stays
    EXPECT_EQ(Valore(dati, "TIPOINTERVENTO").toString(), QStringLiteral("11"));

    // The column impianti stands for three flags, heating, hot water and cooling works, and true
    // requires all of them.
    const struct {
        bool regime2015;
        const char *tipo;
        bool gruppo, isolamento, impianti;
    } casi[] = {{true, "11", false, false, false}, {true, "16", true, true, false}, {true, "15", true, false, true},
                {true, "17", true, false, true},   {false, "16", false, false, false}};
    for (const auto &c : casi) {
        // The code counts only together with its regime: 16 opens the group and the internal
        // insulation when the flag is true, and nothing when it is false.
        const StatoOpzioniIntervento s = StatoTipoIntervento(c.regime2015, QLatin1String(c.tipo));
        EXPECT_EQ(s.gruppo, c.gruppo) << c.tipo;
        EXPECT_EQ(s.isolamentoInterno, c.isolamento) << c.tipo;
        EXPECT_EQ(s.interventoRsc && s.interventoAcs && s.interventoRfc, c.impianti) << c.tipo;
    }
}

} // namespace

namespace {

// Adds no helpers of its own. Zones and plants are rows of the tree table, so Albero() gives their
// fields once Scegli has selected them.
class PaginaZonaTest : public PaginaGeneratoreTest {};

TEST_F(PaginaZonaTest, TheZoneTabsFollowVentilationAndHotWater)
{
    Scegli(QStringLiteral("Abitazione"));
    ASSERT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetZONA"));
    db::Table &zona = Albero();
    Imposta(zona, "TIPOVENTILAZIONE", QStringLiteral("4"));
    Imposta(zona, "VENT_TIPOFLUSSO", QStringLiteral("1"));
    Imposta(zona, "ZONACONACS", true);
    // The controls follow the posted values with a delay, so the first check waits for one of them
    // and the others are read after it.
    QV_WAIT_TRUE(finestra->ControlloZonaAbilitato(QStringLiteral("VENT_TIPOFLUSSO")));
    EXPECT_TRUE(finestra->ControlloZonaAbilitato(QStringLiteral("VENTILAZIONE_FCVE")));
    EXPECT_FALSE(finestra->ControlloZonaAbilitato(QStringLiteral("cxDBCheckBoxVENT_PRERISC")));
    EXPECT_FALSE(finestra->ControlloZonaAbilitato(QStringLiteral("cxDBCheckBoxVENT_RECUPERATORE")));
    EXPECT_EQ(finestra->PageControlZONA->findChild<QLabel *>(QStringLiteral("cxLabel22"))->text(),
              QStringLiteral(" Dispersione complessiva: "));
    // Hot water in the zone but no plant makes it locally: the zone's data only.
    EXPECT_TRUE(finestra->ControlloZonaAbilitato(QStringLiteral("cxDBImageComboBoxDESTINAZIONEZONA")));
    EXPECT_FALSE(finestra->ControlloZonaAbilitato(QStringLiteral("ACCUMULATOREACS")));
    EXPECT_FALSE(finestra->ControlloZonaAbilitato(QStringLiteral("ACSPROSPETTO31INDEX")));

    Imposta(zona, "TIPOVENTILAZIONE", QStringLiteral("1"));
    // This control was enabled a moment ago, so the wait cannot be satisfied by the state before
    // the change.
    QV_WAIT_TRUE(!finestra->ControlloZonaAbilitato(QStringLiteral("VENT_TIPOFLUSSO")));
    EXPECT_TRUE(finestra->ControlloZonaAbilitato(QStringLiteral("cxDBCheckBoxVENTILAZIONEPERVANO")));
    EXPECT_EQ(finestra->PageControlZONA->findChild<QLabel *>(QStringLiteral("cxLabel87"))->text(), QStringLiteral("W/m³"));
}

// The destination of the hot water is a list of captions, each storing its code; the sizing
// quantity beside it follows the choice.
TEST_F(PaginaZonaTest, TheHotWaterDestinationIsAListOfCaptionsStoringTheirCodes)
{
    Scegli(QStringLiteral("Abitazione"));
    db::Table &zona = Albero();
    Imposta(zona, "ZONACONACS", true);
    auto *lista = finestra->PageControlZONA->findChild<ui::DbComboBox *>(QStringLiteral("cxDBImageComboBoxDESTINAZIONEZONA"));
    ASSERT_NE(lista, nullptr);
    // Eighteen entries make 17 the last valid index, read below.
    ASSERT_EQ(lista->count(), 18);
    EXPECT_EQ(lista->itemText(0), QStringLiteral("Abitazione"));
    EXPECT_EQ(lista->itemText(17), QStringLiteral("Altro (volume giornaliero di ACS=0)"));
    EXPECT_EQ(zona.field(QStringLiteral("DESTINAZIONEZONA")).asString(), QStringLiteral("1"));
    EXPECT_EQ(lista->currentText(), QStringLiteral("Abitazione")) << "the sample's stored code";
    // For offices the caption still changes to the number of beds, but the label is disabled, so
    // text and enabled state are checked separately.
    const struct {
        const char *voce, *codice, *quantita;
        bool abilitata;
    } casi[] = {
        {"Scuole materne e asili nido", "E", " Numero di bambini: ", true},
        {"Uffici", "G", " Numero di letti: ", false},
        {"Catering, self service, Bar", "L", " Numero di coperti: ", true},
        {"Attività ospedaliera con pernotto", "C", " Numero di letti: ", true},
    };
    QLabel *quantita = finestra->PageControlZONA->findChild<QLabel *>(QStringLiteral("cxLabel287"));
    ASSERT_NE(quantita, nullptr);
    for (const auto &c : casi) {
        const int riga = lista->findText(QString::fromUtf8(c.voce));
        // findText gives -1 for a caption that is not in the list, and the steps below need a real
        // row.
        ASSERT_GE(riga, 0) << c.voce;
        lista->setCurrentIndex(riga);
        // Qt sends activated for a choice made by the user and not for setCurrentIndex, so it is
        // emitted by hand to reach the code that stores the choice.
        emit lista->activated(riga);  // chosen as the user chooses it
        // Reads the row again, so the comparison is with the stored code.
        zona.refresh();
        EXPECT_EQ(zona.field(QStringLiteral("DESTINAZIONEZONA")).asString(), QLatin1String(c.codice)) << c.voce;
        // Neighbouring cases have different captions, so waiting for the text also ensures that
        // the enabled state read next belongs to this choice.
        QV_WAIT_TRUE(quantita->text() == QLatin1String(c.quantita));
        EXPECT_EQ(quantita->isEnabled(), c.abilitata) << c.voce;
    }
}

} // namespace

namespace {

TEST_F(PaginaZonaTest, AZoneOfAPlantWithoutHeatingGetsAFixedEmission)
{
    db::Table &g = Generatori();
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    // A change of kind can ask about the order of intervention, so the answer is ready before it.
    messaggi.answer(Button::Yes);
    Imposta(g, "TIPOGENERATORE", QStringLiteral("IMPIANTO RISCALDAMENTO ASSENTE"));
    Scegli(QStringLiteral("Abitazione"));
    Imposta(Albero(), "CATEGORIAZONA", QStringLiteral("E8"));
    // Selecting the plant and then the zone again enters the zone with category E8 and the plant's
    // new kind already stored; the emission row is read after that.
    Scegli(QStringLiteral("Impianto di riscaldamento e ACS"));
    Scegli(QStringLiteral("Abitazione"));
    db::Table &righe = finestra->pratica.DBISAMTableIMPIANTIPERZONA;
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(Valore(righe, "TIPOEMISSIONE").toInt(), 16);  // infrared heaters for E8
    EXPECT_FALSE(finestra->ControlloZonaAbilitato(QStringLiteral("TIPOEMISSIONE")));
    EXPECT_FALSE(finestra->ControlloZonaAbilitato(QStringLiteral("ETAR")));
    // The generators' table is shared with the other pages, so a filter left on it would hide rows
    // from them.
    EXPECT_FALSE(g.filtered());
}

TEST_F(PaginaZonaTest, OneGeneratorServesTheChosenZonesByItsPriority)
{
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    db::Table &g = Generatori();
    // None of the kinds listed in the tabs test has priority 7, so finding it in the links shows
    // where their ORDINE was taken from.
    Imposta(g, "PRIORITA", 7);
    const QStringList prima = ZoneDelGeneratore(finestra->pratica);
    ASSERT_FALSE(prima.isEmpty());
    // The list may name a zone that does not exist: 99999 is linked like the others and read back
    // until the next association.
    AssociaGeneratoreAlleZone(finestra->pratica, prima + QStringList{QStringLiteral("99999")});
    EXPECT_EQ(ZoneDelGeneratore(finestra->pratica), prima + QStringList{QStringLiteral("99999")});
    // A separate table object reads the links from the project folder, so its filter and its moves
    // do not touch the window's tables.
    db::Table legami(db::Database::openFolder(finestra->pratica.cArchivioPath), QStringLiteral("GENERATORIPERZONA"));
    legami.setFilter(QStringLiteral("IDGENERATORE=") + Valore(g, "IDUNICO").toString());
    legami.setFiltered(true);
    legami.open();
    for (legami.first(); !legami.eof(); legami.next()) {
        EXPECT_EQ(Valore(legami, "ORDINE").toInt(), 7);  // the priority, not the place in the plant
        EXPECT_EQ(Valore(legami, "RSC").toBool(), Valore(g, "SERVIZIO_RSC").toBool());
    }
    // The next association drops the zone that does not exist.
    AssociaGeneratoriZone(finestra->pratica, false);
    EXPECT_EQ(ZoneDelGeneratore(finestra->pratica), prima);
}

} // namespace

namespace {

TEST_F(PaginaGeneratoreTest, TreeCommandsAddPlantsPhotovoltaicsAndAPriorityByHand)
{
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    // Read before the command, which adds a node and makes it the current row.
    const qint64 impianto = Valore(Albero(), "PADRE").toLongLong();
    finestra->ItemNUOVOFOTOVOLTAICOClick();  // from a generator node: into its plant
    EXPECT_EQ(Valore(Albero(), "PADRE").toLongLong(), impianto);
    EXPECT_EQ(Valore(Albero(), "ICONA").toInt(), 13);
    EXPECT_EQ(Valore(Generatori(), "TIPOGENERATORE").toString(), QStringLiteral("FOTOVOLTAICO"));
    // The new generator must already count as associated, with no further step taken here.
    EXPECT_FALSE(EsisteGeneratoreNonAssociato(finestra->pratica));

    // This text goes to the prompt opened by the next command. The priority must stay at -1, the
    // one a photovoltaic generator starts with.
    messaggi.answerText(QStringLiteral("abc"));
    finestra->Impostaprioritmanualmente1Click();
    EXPECT_EQ(Valore(Generatori(), "PRIORITA").toInt(), -1);  // not a number: ignored
    messaggi.answerText(QStringLiteral("3"));
    finestra->Impostaprioritmanualmente1Click();
    EXPECT_EQ(Valore(Generatori(), "PRIORITA").toInt(), 3);
    EXPECT_EQ(messaggi.messages().back().title, QStringLiteral("Cambia priorità di intervento"));

    messaggi.cancelText();
    // Counted before the command, since a cancelled prompt must add no row to the tree.
    const int righe = Albero().recordCount();
    finestra->ItemNUOVOIMPIANTOClick();
    EXPECT_EQ(Albero().recordCount(), righe);
    messaggi.answerText(QStringLiteral("Impianto estivo"));
    finestra->ItemNUOVOIMPIANTOClick();
    // The new plant is the current row at once, so its type, name and page are read without
    // selecting it.
    EXPECT_EQ(Valore(Albero(), "TIPO").toInt(), 10);
    EXPECT_EQ(Valore(Albero(), "DESCRIZIONEBREVE").toString(), QStringLiteral("Impianto estivo"));
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetIMPIANTO"));
}

} // namespace

namespace {

TEST_F(PaginaZonaTest, APlantWithRecirculationAndCentralHotWaterIsCalculatedByAppendixA)
{
    Scegli(QStringLiteral("Impianto di riscaldamento e ACS"));
    db::Table &impianto = Albero();
    Imposta(impianto, "ACS_LOCALEPERZONA", false);
    // Starts from method 2 so that the change to 1 made by recirculation can be seen.
    Imposta(impianto, "METODO_ETADW", 2);
    Imposta(impianto, "ACSCONRICIRCOLO", true);
    QV_WAIT_TRUE(Valore(impianto, "METODO_ETADW").toInt() == 1);
    // The choice of method is locked while the button that runs the calculation stays available.
    EXPECT_FALSE(finestra->ControlloImpiantoAbilitato(QStringLiteral("METODO_ETADW")));
    EXPECT_TRUE(finestra->ControlloImpiantoAbilitato(QStringLiteral("SpeedButtonCalcolaETADWIMPIANTO")));
    EXPECT_TRUE(finestra->ControlloImpiantoAbilitato(QStringLiteral("cxDBImageComboBoxPOMPASEMPREACCESA_ACS")));

    // The controls depend on one another in a chain: without DIST_ARIA_PRESENTE the control
    // RSC_UTA is off, and with both values true RSC_UTA_CONRECUPERO is on.
    Imposta(impianto, "DIST_ARIA_PRESENTE", false);
    QV_WAIT_TRUE(!finestra->ControlloImpiantoAbilitato(QStringLiteral("RSC_UTA")));
    Imposta(impianto, "DIST_ARIA_PRESENTE", true);
    Imposta(impianto, "RSC_UTA", true);
    QV_WAIT_TRUE(finestra->ControlloImpiantoAbilitato(QStringLiteral("RSC_UTA_CONRECUPERO")));
}

} // namespace

namespace {

TEST_F(PaginaGeneratoreTest, RenamingAGeneratorNodeRenamesItsGenerator)
{
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    Imposta(Albero(), "DESCRIZIONEBREVE", QStringLiteral("Caldaia nuova"));
    QV_WAIT_TRUE(Valore(Generatori(), "DESCRIZIONE").toString() == QStringLiteral("Caldaia nuova"));
    // The node's IDGENERATORE must equal the row's IDUNICO, which proves that the renamed
    // generator is the one this node refers to.
    EXPECT_EQ(Valore(Generatori(), "IDUNICO"), Valore(Albero(), "IDGENERATORE"));
}

} // namespace

namespace {

TEST_F(PaginaZonaTest, AnUnservedZoneShowsItsCorrectionFactorByEvaluation)
{
    // The new zone is added from the building's node, so that one has to be selected first.
    Scegli(QStringLiteral("Casa unifamiliare"));
    messaggi.answerText(QStringLiteral("Autorimessa"));
    finestra->ItemZONANONSERVITAClick();
    ASSERT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetZONANONSERVITA"));
    db::Table &zona = Albero();
    Imposta(zona, "TIPOVALUTAZIONE", 3);
    auto *metodo = finestra->findChild<QLabel *>(QStringLiteral("cxLabelMetodoCalcoloZoneNonRSC"));
    ASSERT_NE(metodo, nullptr);
    QV_WAIT_TRUE(metodo->text() == QStringLiteral(" Temperature interne note, preimpostate dall'utente."));
    EXPECT_TRUE(finestra->ControlloZonaAbilitato(QStringLiteral("cxDBCheckBoxSERRASOLARE")));
    // The check box was enabled just above, so the wait sees it go off because of this value.
    Imposta(zona, "ZONANONRISCALDATA", false);
    QV_WAIT_TRUE(!finestra->ControlloZonaAbilitato(QStringLiteral("cxDBCheckBoxSERRASOLARE")));
}

} // namespace

namespace {

TEST_F(PaginaGeneratoreTest, OnlyTheFirstPlantKeepsLocalHotWater)
{
    const QString &cartella = finestra->pratica.cArchivioPath;
    // The sample as it stands needs no correction, and the result false says that nothing was
    // changed.
    EXPECT_FALSE(NormalizzaAcsLocalePerZona(cartella));
    for (const char *nome : {"Secondo", "Terzo"}) {
        messaggi.answerText(QLatin1String(nome));
        finestra->ItemNUOVOIMPIANTOClick();
    }
    {
        // The block closes this table before the normalization, which opens the project from its
        // folder path.
        db::Table impianti(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
        // The sample's plant is left out, so the flag goes to the two new ones. The filter does
        // not test the flag, so a row stays in the loop after it is written.
        impianti.setFilter(QStringLiteral("TIPO=10 AND DESCRIZIONEBREVE<>'Impianto di riscaldamento e ACS'"));
        impianti.setFiltered(true);
        impianti.open();
        for (impianti.first(); !impianti.eof(); impianti.next())
            Imposta(impianti, "ACS_LOCALEPERZONA", true);
    }
    // Two plants now claim local hot water. The result true reports a correction: Secondo keeps
    // the flag and Terzo loses it.
    EXPECT_TRUE(NormalizzaAcsLocalePerZona(cartella));
    // Opened after the call, so it shows what was written to the folder.
    db::Table impianti(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
    impianti.setFilter(QStringLiteral("TIPO=10 AND ACS_LOCALEPERZONA"));
    impianti.setFiltered(true);
    impianti.open();
    ASSERT_EQ(impianti.recordCount(), 1);
    impianti.first();
    // The first in the tree's order: plants stand in the order they were made.
    EXPECT_EQ(Valore(impianti, "DESCRIZIONEBREVE").toString(), QStringLiteral("Secondo"));
}

} // namespace

namespace {

TEST_F(PaginaZonaTest, CentralCoolingLeavesTheZoneItsOwnControlsOff)
{
    Scegli(QStringLiteral("Impianto di riscaldamento e ACS"));
    Imposta(Albero(), "TIPOGENERAZIONERFC", 2);
    Imposta(Albero(), "TIPOQLDWRFC", 2);
    // With these two values the plant's own storage control is enabled, which is the contrast for
    // the zone's checks below.
    QV_WAIT_TRUE(finestra->ControlloImpiantoAbilitato(QStringLiteral("ACCUMULATORERFC")));
    Scegli(QStringLiteral("Abitazione"));
    Imposta(Albero(), "ZONACONRFC", true);
    // The same value that opened the storage control on the plant must not open it on a zone
    // served centrally.
    Imposta(Albero(), "TIPOQLDWRFC", 2);
    // Waiting for a control that must be on comes first; the two that must be off could otherwise
    // pass before the page had been updated.
    QV_WAIT_TRUE(finestra->ControlloZonaAbilitato(QStringLiteral("ZONACONRFC")));  // the zone is served
    EXPECT_FALSE(finestra->ControlloZonaAbilitato(QStringLiteral("ACCUMULATORERFC")));
    EXPECT_FALSE(finestra->ControlloZonaAbilitato(QStringLiteral("RFC_QLD_APPENDICEA")));
}

} // namespace
