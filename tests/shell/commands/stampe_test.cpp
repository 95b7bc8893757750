// The project window's regional prints, exports and analyses on the sample house: the order of
// their checks (date notice, tax-limit mode, recalculation, blocking errors), the zone that the
// single-zone commands of the tree pass, the improvement measures prepared again only when the
// energy index changed, and the Abruzzo export's certificate version.

#include "../shell_fixture.h"

#include "analysis/ui/diagnosi_form.h"
#include "calc/routines/results/energia_primaria.h"
#include "certificates/regional/common/uscite_regionali.h"
#include "common/numbers.h"
#include "platform/db/database.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/nav_bar.h"
#include "platform/ui/popup_menu.h"
#include "project/document/uscite_pratica.h"
#include "project/document/documento.h"
#include "project/items/nuove_voci.h"
#include "project/items/zone.h"
#include "shell/commands/comandi_stampe.h"
#include "shell/project_window/pages/pagine_risultati.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace {

// Runs the print and export commands through Trafficator or the tree's menu, with the registry of
// output windows filled by recorders instead of real windows. Each recorder adds a Chiamata to the
// fixture's list, and the tests compare that list with the messages shown: which checks spoke,
// which output was reached and with what zone, flag or text. Showing TabSheetCALCOLI before a
// command lets it use the results already calculated, while starting from the data page makes it
// calculate first. The registry outlives a single test, so TearDown restores it before the list it
// points to disappears.
const QString kBloccanti =
    QStringLiteral("Sono stati trovati errori bloccanti per il calcolo. Premere su OK per visualizzarli.");
// Compared with startsWith, so it can end before the message does.
const QString kLimitiFiscali = QStringLiteral("Per la stampa della documentazione è necessario disattivare la "
                                              "modalità:\r\n\r\n\"Usa limiti per detrazioni fiscali (D.M. 26/01/2010)\"");
// Shown for an output that has no window registered.
const QString kNonDisponibile = QStringLiteral("Funzione non ancora disponibile in questa versione del programma.");
// Not a message but a row's DESCRIZIONE in the table of legal checks. Finding it there means that
// the calculation was stopped.
const QString kBloccante = QStringLiteral("IMPOSSIBILE EFFETTUARE CORRETTAMENTE I CALCOLI E LE VERIFICHE DI LEGGE");

// What the registered output windows were handed.
struct Chiamata {
    QString uscita;
    // The default -2 marks an output that is handed no zone, which keeps it apart from -1, the
    // value passed for the whole building.
    qint64 zona = -2;
    int tipo = 0;
    // Holds the one flag worth comparing for the output: residential for the measures, detail for
    // the balance, diagnosis for UNI 10200.
    bool bandiera = false;
    // Holds the file of the Abruzzo export, the phase and place of the Piemonte window, or the
    // selection given to the measures.
    QString testo;
};

// Output windows that record their calls.
void RegistraUsciteDiProva(std::vector<Chiamata> &chiamate)
{
    // A reference to the shared registry: the assignments below take effect for the whole process
    // until RipristinaUscitePratica.
    UscitePratica &u = UsciteRegistrate();
    // The lambdas copy this pointer, not the vector. The vector must therefore stay alive and in
    // place as long as they are registered.
    auto *c = &chiamate;
    u.ApriStampaQuadroSICEE = [c](Pratica &, QWidget *, int tipo, qint64 zona) {
        c->push_back({QStringLiteral("SICEE"), zona, tipo});
    };
    // Members left out of the braces keep their defaults, so here tipo stays 0 and testo empty.
    u.ApriStampaQuadroSACE = [c](Pratica &, QWidget *, qint64 zona) { c->push_back({QStringLiteral("SACE"), zona}); };
    u.ApriEsportaVENET = [c](Pratica &, QWidget *) { c->push_back({QStringLiteral("VENET")}); };
    // The braces fill the members by position, so -2, 0 and false are written out just to reach
    // testo.
    u.EseguiEsportaCSVAbruzzo = [c](Pratica &, const QString &file) {
        c->push_back({QStringLiteral("ABRUZZO"), -2, 0, false, file});
    };
    // Phase and place are joined with a bar, so that one comparison covers both.
    u.MostraInfoSicee = [c](const QString &fase, const QString &luogo) {
        c->push_back({QStringLiteral("INFOSICEE"), -2, 0, false, fase + QLatin1Char('|') + luogo});
    };
    u.ApriStampaProspettoENEA = [c](Pratica &, QWidget *) { c->push_back({QStringLiteral("ENEA")}); };
    u.ApriStampaProtocolloITACA = [c](Pratica &, QWidget *) { c->push_back({QStringLiteral("ITACA")}); };
    u.ApriSchedaInformativa = [c](Pratica &, QWidget *) { c->push_back({QStringLiteral("SCHEDA")}); };
    u.ApriStampaProtocolloVEAITACA = [c](Pratica &, QWidget *) { c->push_back({QStringLiteral("VEAITACA")}); };
    u.ApriStampaRaccomandazioni = [c](Pratica &, QWidget *, qint64 zona) {
        c->push_back({QStringLiteral("RACCOMANDAZIONI"), zona});
    };
    // Answers as if a measure had been chosen. The same "1" must come back as the selection handed
    // to the measures window.
    u.ApriSelezioneInterventiMigliorativi = [c](const QString &, QWidget *) {
        c->push_back({QStringLiteral("SELEZIONE")});
        return QStringLiteral("1");
    };
    // The second flag has no name and is not recorded, so no test here depends on it.
    u.ApriInterventiMigliorativi = [c](Pratica &, QWidget *, bool residenziale, bool, qint64 zona, const QString &sel) {
        c->push_back({QStringLiteral("INTERVENTI"), zona, 0, residenziale, sel});
    };
    u.EseguiStampaBilancioEnergetico = [c](Pratica &, QWidget *, bool dettaglio) {
        c->push_back({QStringLiteral("BILANCIO"), -2, 0, dettaglio});
    };
    u.EseguiExportUNI10200 = [c](Pratica &, QWidget *, bool diagnosi) {
        c->push_back({QStringLiteral("UNI10200"), -2, 0, diagnosi});
    };
}

// Reduces the calls to their names in call order. Comparing the result with a list therefore also
// catches an extra, repeated or misplaced output.
QStringList Uscite(const std::vector<Chiamata> &chiamate)
{
    QStringList nomi;
    for (const Chiamata &c : chiamate)
        nomi << c.uscita;
    return nomi;
}

class StampeTest : public EsempioConComuniTest {
protected:
    void SetUp() override
    {
        EsempioConComuniTest::SetUp();
        // Registered before the calculation below, so that nothing started from here on can open a
        // real window.
        RegistraUsciteDiProva(chiamate);
        // calculated once: the sample's checks can be made (no blocking headline)
        RisultatiMostrati();
        // Runs the calculation whose results the later commands reuse.
        finestra->cxBtnVerifica->click();
        db::Table &verifiche = finestra->pratica.DBISAMTableVERIFICHELEGGE;
        // A closed table passes, as there is no headline in it. With the headline present, the
        // tests that expect an output would fail for the wrong reason.
        EXPECT_FALSE(verifiche.active() && verifiche.locate(QStringLiteral("DESCRIZIONE"), kBloccante));
        // Removes what the calculation said, so that the tests start from an empty list.
        messaggi.clear();
    }
    void TearDown() override
    {
        // The recorders point to this fixture's list and must be gone before it is destroyed.
        RipristinaUscitePratica();
        // The choosers set by the Abruzzo tests refer to locals of the test body, which no longer
        // exist at this point.
        ImpostaSceltaFileCSV({});
        EsempioConComuniTest::TearDown();
    }
    db::Table &Dati() { return finestra->pratica.DBISAMTableDATI; }
    // Edits and posts one field at a time and leaves the messages in place. A test that compares
    // the whole list clears it after its last change.
    void ImpostaDati(const char *campo, const QVariant &valore)
    {
        Dati().edit();
        Dati().field(QLatin1String(campo)).setValue(valore);
        Dati().post();
    }
    // The results of the last calculation are those shown: no print calculates again.
    void RisultatiMostrati() { finestra->MostraPagina(finestra->TabSheetCALCOLI); }
    // Runs a command of the tree's single-zone submenu.
    void ComandoSingolaZona(const char *nome)
    {
        // The search goes through the submenus too and matches the object name, not the visible
        // text.
        for (QAction *a : finestra->PopupMenuSTRUTTURAEDIFICIO->findChildren<QAction *>())
            if (a->objectName() == QLatin1String(nome)) {
                a->trigger();
                return;
            }
        // A name that matches no action fails here; otherwise the test would pass over a command
        // that never ran.
        FAIL() << nome;
    }
    // Makes the first row of that kind current in both the table and the tree, and returns its
    // key. The tests use 0 for the building and 2 for a room.
    qint64 PrimaVoce(int tipo)
    {
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form.
        EXPECT_TRUE(albero.locate(QStringLiteral("TIPO"), tipo));
        const qint64 chiave = albero.field(QStringLiteral("IDUNICO")).asInteger();
        finestra->cxDBTreeListSTRUCT->focusKey(chiave);
        return chiave;
    }
    std::vector<Chiamata> chiamate;
};

// The checks before each output, as a table of cases: the messages in their order and the
// outputs reached.
TEST_F(StampeTest, EachOutputRunsItsChecksInOrder)
{
    // The date decides on the notice and limitiFiscali on the refusal; risposte are the buttons to
    // press, messaggi the beginnings of the expected texts and uscite the outputs reached. In the
    // fourth case the 2016 date gives the notice, Ok passes it, the tax-limit mode then refuses,
    // and so there are two messages and no output.
    const struct {
        const char *caso;
        int azione;
        QDate data;
        bool limitiFiscali;
        std::vector<Button> risposte;
        QStringList messaggi;
        QStringList uscite;
    } casi[] = {
        {"SICEE before 2015: no notice", 37, QDate(2014, 5, 1), false, {}, {}, {"SICEE"}},
        {"SICEE after 2015: the notice, then the print", 37, QDate(2016, 1, 1), false, {Button::Ok},
         {"Attenzione! A partire dal 1° ottobre 2015"}, {"SICEE"}},
        {"SICEE notice cancelled", 37, QDate(2016, 1, 1), false, {Button::Cancel},
         {"Attenzione! A partire dal 1° ottobre 2015"}, {}},
        {"the notice comes before the tax-limit mode", 37, QDate(2016, 1, 1), true, {Button::Ok},
         {"Attenzione! A partire dal 1° ottobre 2015", kLimitiFiscali}, {}},
        {"SACE in the tax-limit mode", 38, QDate(2016, 1, 1), true, {}, {kLimitiFiscali}, {}},
        {"Liguria in the tax-limit mode", 33, QDate(2016, 1, 1), true, {}, {kLimitiFiscali}, {}},
        {"ENEA in the tax-limit mode", 70, QDate(2016, 1, 1), true, {}, {}, {"ENEA"}},
        {"the information sheet without checks", 32, QDate(2016, 1, 1), true, {}, {}, {"SCHEDA"}},
        {"ITACA in the tax-limit mode", 45, QDate(2016, 1, 1), true, {}, {}, {"ITACA"}},
        {"VEA ITACA in the tax-limit mode", 48, QDate(2016, 1, 1), true, {}, {}, {"VEAITACA"}},
        {"balance in the tax-limit mode", 53, QDate(2016, 1, 1), true, {}, {}, {"BILANCIO"}},
        {"UNI 10200 in the tax-limit mode", 59, QDate(2016, 1, 1), true, {}, {}, {"UNI10200"}},
        {"VE.NET after 2015", 51, QDate(2016, 1, 1), false, {Button::Ok},
         {"Attenzione! A partire dal 1° ottobre 2015, data dell'entrata in vigore dei Decreti Interministeriali del "
          "26/06/2015, il VE.NET"},
         {"VENET"}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ImpostaDati("DATAAPPLICAZIONE", c.data);
        ImpostaDati("USALIMITIFISCALI", c.limitiFiscali);
        // Shown after the two changes to the data, so that the command finds the results page
        // active and does not calculate first.
        RisultatiMostrati();
        messaggi.clear();
        chiamate.clear();
        // The answers are queued beforehand, since the message asks for its button while the
        // command is running.
        for (Button r : c.risposte)
            messaggi.answer(r);
        finestra->Trafficator(c.azione);
        const QStringList testi = messaggi.texts();
        // Fatal because the loop below uses the positions of one list to read the other.
        ASSERT_EQ(testi.size(), c.messaggi.size()) << testi.join(QLatin1Char('\n')).toStdString();
        for (int i = 0; i < testi.size(); ++i)
            EXPECT_TRUE(testi[i].startsWith(c.messaggi[i])) << testi[i].toStdString();
        // Where the case expects no output the list is empty, so an output reached in spite of a
        // refusal fails here.
        EXPECT_EQ(Uscite(chiamate), c.uscite);
    }
}

TEST_F(StampeTest, AnOutputNotRegisteredSaysSoAfterItsChecks)
{
    // Takes out the recorders that SetUp had registered, which leaves the command without its
    // window.
    RipristinaUscitePratica();
    ImpostaDati("DATAAPPLICAZIONE", QDate(2016, 1, 1));
    RisultatiMostrati();
    messaggi.clear();
    // The notice must be accepted, or the command would end before it looks for the output.
    messaggi.answer(Button::Ok);
    finestra->Trafficator(37);
    // Two messages in this order: the notice of the date check, then the one about the missing
    // output.
    ASSERT_EQ(messaggi.texts().size(), 2);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Attenzione!")));
    EXPECT_EQ(messaggi.texts()[1], kNonDisponibile);
}

// The Piemonte phase window shows only before a calculation, and never for Turin.
TEST_F(StampeTest, ThePiemontePhaseWindowShowsBeforeACalculationOutsideTurin)
{
    // A date before the notice of 2015, which would otherwise appear and wait for an answer.
    ImpostaDati("DATAAPPLICAZIONE", QDate(2014, 5, 1));
    // Each row turns one condition: Turin with a calculation, Asti without one, Asti with one. The
    // window is expected in the last alone.
    const struct {
        const char *comune;
        bool ricalcolo;
        bool finestra;
    } casi[] = {{"TORINO", true, false}, {"ASTI", false, false}, {"ASTI", true, true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.comune) + (c.ricalcolo ? " calculated" : " shown"));
        ImpostaDati("COMUNE", QLatin1String(c.comune));
        // Starting from the data page makes the command calculate; starting from the results page
        // lets it use what is shown.
        if (c.ricalcolo)
            finestra->MostraPagina(finestra->TabSheetDATIOPERA);
        else
            RisultatiMostrati();
        chiamate.clear();
        finestra->Trafficator(37);
        // The window has to be the first call, ahead of the print. The test for an empty list
        // comes first because front() needs an element.
        const bool mostrata = !chiamate.empty() && chiamate.front().uscita == QLatin1String("INFOSICEE");
        EXPECT_EQ(mostrata, c.finestra);
        if (mostrata)
            EXPECT_EQ(chiamate.front().testo, QStringLiteral("Fase 1 di 3 ...|Localizzazione reale dell'edificio ..."));
    }
}

// A calculation that leaves blocking errors: the message, the results page, no output, and the
// result grids that SACE held repaint again.
TEST_F(StampeTest, BlockingErrorsStopTheOutputOnTheResultsPage)
{
    // A zone without elements is a blocking error for the calculation.
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Zona senza elementi"), true);
    // SACE, ITACA and ENEA. The last two pass in the tax-limit mode, but blocking errors stop them
    // as well.
    for (int azione : {38, 45, 70}) {
        SCOPED_TRACE(azione);
        // Each refusal leaves the results page active, so the data page must be shown again for
        // the next command to calculate.
        finestra->MostraPagina(finestra->TabSheetDATIOPERA);
        messaggi.clear();
        chiamate.clear();
        finestra->Trafficator(azione);
        EXPECT_EQ(messaggi.texts(), QStringList{kBloccanti});
        EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetCALCOLI"));
        EXPECT_TRUE(chiamate.empty());
        PagineRisultati &r = *finestra->risultati;
        // The grids must accept updates also on this path, where the command ends before its
        // output. Left disabled, they would no longer repaint on the page just shown.
        EXPECT_TRUE(r.cxGridVERIFICHEMENSILI->updatesEnabled());
        EXPECT_TRUE(r.cxGridVERIFICHEMENSILIRFC->updatesEnabled());
        EXPECT_TRUE(r.cxGridVERIFICHEMENSILIILL->updatesEnabled());
    }
}

// The results page shown before any calculation has nothing to print: the print calculates.
TEST_F(StampeTest, TheResultsPageBeforeAnyCalculationCalculatesFirst)
{
    // Closing the table first gives the results page nothing to show, as in a project not yet
    // calculated.
    finestra->pratica.DBISAMTableVERIFICHEMENSILI.close();
    RisultatiMostrati();
    finestra->Trafficator(53);
    // The table was closed above and the test does not reopen it, so finding it active proves that
    // the command calculated.
    EXPECT_TRUE(finestra->pratica.DBISAMTableVERIFICHEMENSILI.active());
    // Looks at errors alone; a notice of another kind does not fail the test.
    EXPECT_TRUE(messaggi.texts(RecordedMessage::Kind::Error).isEmpty()) << messaggi.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Uscite(chiamate), QStringList{QStringLiteral("BILANCIO")});
}

// The measures are calculated as an asset rating; a design rating comes back also when the
// calculation stops them.
TEST_F(StampeTest, TheMeasuresWindowGivesBackTheDesignRatingWhenItStops)
{
    // Starts from a design rating, which the command replaces for the time of its calculation.
    ImpostaDati("TIPOVALUTAZIONE", 1);
    ImpostaDati("TIPOINTERVENTO", QStringLiteral("11"));
    // The blocking error makes the calculation stop after the rating has been changed.
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Zona senza elementi"), true);
    messaggi.clear();
    finestra->Trafficator(55);
    EXPECT_EQ(messaggi.texts(), QStringList{kBloccanti});
    // Neither the selection nor the measures window may be reached.
    EXPECT_TRUE(chiamate.empty());
    // Both fields must be back, since a value left behind would change the project's later
    // calculations.
    EXPECT_EQ(Dati().field(QStringLiteral("TIPOVALUTAZIONE")).asInteger(), 1);
    EXPECT_EQ(Dati().field(QStringLiteral("TIPOINTERVENTO")).asString(), QStringLiteral("11"));
}

TEST_F(StampeTest, TheResultGridsAreHeldWhileSACERunsAndReleasedAfter)
{
    PagineRisultati &r = *finestra->risultati;
    // Starts false, so the test also fails if the SACE window is never called.
    bool tenute = false;
    // Replaces the SACE recorder alone. The state of the grids is read inside the call, because by
    // the time the command returns they are released again.
    UsciteRegistrate().ApriStampaQuadroSACE = [&](Pratica &, QWidget *, qint64) {
        tenute = !r.cxGridVERIFICHEMENSILI->updatesEnabled() && !r.cxGridVERIFICHEMENSILIRFC->updatesEnabled()
                 && !r.cxGridVERIFICHEMENSILIILL->updatesEnabled();
    };
    RisultatiMostrati();
    finestra->Trafficator(38);
    EXPECT_TRUE(tenute);
    EXPECT_TRUE(r.cxGridVERIFICHEMENSILI->updatesEnabled());
    EXPECT_TRUE(r.cxGridVERIFICHEMENSILIILL->updatesEnabled());
}

// The zone the single-zone commands pass: kind A (regional summaries) and kind B (measures).
TEST_F(StampeTest, SingleZoneCommandsPassTheZoneOfTheirKind)
{
    // Before the notice of 2015, so the commands below need no answer.
    ImpostaDati("DATAAPPLICAZIONE", QDate(2014, 5, 1));
    const qint64 edificio = PrimaVoce(0);
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    // The room is located after the building, so that the table stands on it when PADRE is read on
    // the next line and gives the room's zone.
    const qint64 vano = PrimaVoce(2);
    const qint64 zona = albero.field(QStringLiteral("PADRE")).asInteger();
    ASSERT_GT(zona, 0);
    ASSERT_NE(edificio, zona);
    // For each row the current entry, the command and the zone expected. A room passes its parent
    // zone, a zone itself, and the building -1, meaning no single zone.
    const struct {
        const char *caso;
        qint64 voce;
        const char *comando;
        const char *uscita;
        qint64 zona;
    } casi[] = {
        {"SICEE on a room", vano, "btnStampaSICEEZona", "SICEE", zona},
        {"SICEE on the zone", zona, "btnStampaSICEEZona", "SICEE", zona},
        {"SICEE on the building", edificio, "btnStampaSICEEZona", "SICEE", -1},
        {"SACE on a room", vano, "btnStampaSACEZona", "SACE", zona},
        {"SACE on the building", edificio, "btnStampaSACEZona", "SACE", -1},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(albero.locate(QStringLiteral("IDUNICO"), c.voce));
        // The row is made current in the tree as well as in the table, as a user's click would do.
        finestra->cxDBTreeListSTRUCT->focusKey(c.voce);
        RisultatiMostrati();
        chiamate.clear();
        ComandoSingolaZona(c.comando);
        // Fatal since the call is read by index below. It also proves that the command prints
        // once.
        ASSERT_EQ(chiamate.size(), 1u);
        EXPECT_EQ(chiamate[0].uscita, QLatin1String(c.uscita));
        EXPECT_EQ(chiamate[0].zona, c.zona);
        // The command has to leave the flag off; left on, the next print of the whole building
        // would be limited to a zone.
        EXPECT_FALSE(finestra->pratica.lSingolaZona);
    }
    // kind B moves the tree from a room to its zone (whose page then asks for a calculation)
    for (auto [voce, attesa] : {std::pair{vano, zona}, std::pair{zona, zona}, std::pair{edificio, edificio}}) {
        ASSERT_TRUE(albero.locate(QStringLiteral("IDUNICO"), voce));
        // The function is called directly, without the menu command, so the test sets the flag
        // itself.
        finestra->pratica.lSingolaZona = true;
        EXPECT_EQ(ZonaUscitaTipoB(*finestra), attesa);
        // The table has moved with the result: starting from the room it now stands on the zone,
        // while the zone and the building stay where they were.
        EXPECT_EQ(albero.field(QStringLiteral("IDUNICO")).asInteger(), attesa);
        finestra->pratica.lSingolaZona = false;
        // With the flag off the current row does not count, and the answer is the whole building.
        EXPECT_EQ(ZonaUscitaTipoB(*finestra), -1);
    }
    // the same actions from the main window print the whole building
    ASSERT_TRUE(albero.locate(QStringLiteral("IDUNICO"), vano));
    RisultatiMostrati();
    chiamate.clear();
    // The current row is a room, yet both commands must pass -1, since they do not come from the
    // single-zone submenu.
    finestra->Trafficator(37);
    finestra->Trafficator(39);
    ASSERT_EQ(chiamate.size(), 2u);
    EXPECT_EQ(chiamate[0].zona, -1);
    EXPECT_EQ(chiamate[1].zona, -1);
}

TEST_F(StampeTest, AbruzzoExportAsksForACertificatePrintedByARecentVersion)
{
    ImpostaDati("DATAAPPLICAZIONE", QDate(2014, 5, 1));
    // a building of the region the file is for, typed as the page takes it
    ImpostaDati("COMUNE", QStringLiteral("PESCARA"));
    // The test writes COMUNE and nothing else, so REGIONE must have followed from it.
    ASSERT_EQ(finestra->pratica.DBISAMTableDATI.field(QStringLiteral("REGIONE")).asString(), QStringLiteral("ABRUZZO"));
    db::Table &q = finestra->pratica.DBISAMTableQUALIFICAZIONE;
    ASSERT_TRUE(q.active());
    QString cartellaProposta;
    // Takes the place of the file dialog: notes the folder proposed and returns a path in the
    // project's document folder.
    ImpostaSceltaFileCSV([&](QWidget *, const QString &cartella) {
        cartellaProposta = cartella;
        return percorso("doc") + QStringLiteral("/abruzzo.csv");
    });
    // The index is judged first: at 0 the certificate must be printed, whatever its version. With
    // an index, 5.02h or an empty version asks for a new print and the stored version becomes
    // 8.01s, while 5.02i and 5.10a are recent enough and the export goes on.
    const struct {
        double epi;
        const char *versione;
        const char *messaggio;
        const char *versioneDopo;
        bool esportato;
    } casi[] = {
        {0, "5.02i", "Attenzione prima di procedere all'esportazione del file CSV è necessario stampare", "5.02i", false},
        {85.5, "5.02h", "Attenzione prima di procedere all'esportazione del file CSV è necessario ristampare", "8.01s", false},
        {85.5, "", "Attenzione prima di procedere all'esportazione del file CSV è necessario ristampare", "8.01s", false},
        {85.5, "5.02i", "", "5.02i", true},
        {85.5, "5.10a", "", "5.10a", true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.versione);
        // The certificate's table may start without a row. The first pass then appends one, and
        // the later passes edit it.
        if (q.isEmpty())
            q.append();
        else
            q.edit();
        q.field(QStringLiteral("EPI")).setDouble(c.epi);
        q.field(QStringLiteral("VERSIONEATTESTATO")).setString(QLatin1String(c.versione));
        q.post();
        messaggi.clear();
        chiamate.clear();
        finestra->Trafficator(50);
        // An empty text in the case means that no message is expected.
        if (*c.messaggio) {
            ASSERT_EQ(messaggi.texts().size(), 1);
            EXPECT_TRUE(messaggi.texts()[0].startsWith(QString::fromUtf8(c.messaggio)));
        } else {
            EXPECT_TRUE(messaggi.texts().isEmpty());
        }
        // The check of the version may rewrite this field, so it is read back after the command.
        EXPECT_EQ(q.field(QStringLiteral("VERSIONEATTESTATO")).asString(), QLatin1String(c.versioneDopo));
        EXPECT_EQ(!chiamate.empty(), c.esportato);
        if (c.esportato) {
            // The path must reach the export as the chooser returned it.
            EXPECT_EQ(chiamate[0].testo, percorso("doc") + QStringLiteral("/abruzzo.csv"));
            EXPECT_EQ(cartellaProposta, percorso("doc"));
        }
    }
}

TEST_F(StampeTest, TheAbruzzoCommandWritesTheRegistrysLineFromThePrintedCertificate)
{
    // Registers the program's own regional outputs over the recorders of SetUp, so that the
    // command writes a real file.
    UsaUsciteRegionali();
    os::ProgramSettings impostazioni = os::programSettings();
    impostazioni.NumeroCertificatoSoftware = QStringLiteral("123");  // what the export asks for first
    os::setProgramSettings(impostazioni);
    ImpostaDati("DATAAPPLICAZIONE", QDate(2014, 5, 1));
    // a building of the region the file is for, typed as the page takes it
    ImpostaDati("COMUNE", QStringLiteral("PESCARA"));
    ASSERT_EQ(finestra->pratica.DBISAMTableDATI.field(QStringLiteral("REGIONE")).asString(), QStringLiteral("ABRUZZO"));
    db::Table &q = finestra->pratica.DBISAMTableQUALIFICAZIONE;
    if (q.isEmpty())
        q.append();
    else
        q.edit();
    // The first three values must appear side by side in the line as 3,41,2. The version is one
    // the export accepts, so it does not stop to ask for a new print.
    for (const auto &[campo, valore] : {std::pair{"FOGLIO", "3"}, std::pair{"PARTICELLA", "41"},
                                        std::pair{"SUBALTERNO", "2"}, std::pair{"GRADIGIORNO", "1580"},
                                        std::pair{"VERSIONEATTESTATO", "8.01s"}})
        q.field(QLatin1String(campo)).setString(QLatin1String(valore));
    q.field(QStringLiteral("EPI")).setDouble(85.5);
    q.post();
    const QString file = percorso("doc") + QStringLiteral("/abruzzo.csv");
    // The same path serves the export and the reading below.
    ImpostaSceltaFileCSV([&](QWidget *, const QString &) { return file; });
    messaggi.clear();
    messaggi.answer(Button::Yes);  // the numbers without a value go out empty
    finestra->Trafficator(50);
    // Opened without the text flag, so that the line end arrives as written and can be compared
    // byte by byte.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray riga = f.readAll();
    // The last column is empty, so its comma stands right before the line end.
    EXPECT_TRUE(riga.endsWith(",\r\n"));
    EXPECT_TRUE(riga.contains(",3,41,2,")) << riga.constData();
    EXPECT_TRUE(riga.contains(",85.50,,")) << riga.constData();  // EPi, and EPacs without a value: never a 0.00
    // The last message is taken because the question about the missing numbers comes before it.
    EXPECT_TRUE(messaggi.texts().last().startsWith(QStringLiteral("Esportazione completata")));
}

// Residential when every zone is of category E1 (1), E1 (2) or E1 (3).
TEST_F(StampeTest, TheImprovementMeasuresAreResidentialByTheZoneCategories)
{
    // Already the rating that the measures are calculated with.
    ImpostaDati("TIPOVALUTAZIONE", 2);
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    // Gives the first zone "E1 (3)" and the others the category passed in, so the result depends
    // on whether that second category is residential.
    const auto categorie = [&](const QString &altra) {
        bool prima = true;
        for (albero.first(); !albero.eof(); albero.next())
            if (albero.field(QStringLiteral("TIPO")).asInteger() == 1) {
                albero.edit();
                albero.field(QStringLiteral("CATEGORIAZONA")).setString(prima ? QStringLiteral("E1 (3)") : altra);
                albero.post();
                prima = false;
            }
    };
    // With a single zone the category under test would never be used.
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Seconda zona"), false);
    // "E1 (3)" with "E1 (1)" or "E1 (2)" is residential; with "E.2" one zone falls outside and the
    // whole project no longer is.
    for (auto [altra, residenziale] : {std::pair{"E1 (1)", true}, std::pair{"E1 (2)", true}, std::pair{"E.2", false}}) {
        SCOPED_TRACE(altra);
        categorie(QLatin1String(altra));
        RisultatiMostrati();
        chiamate.clear();
        finestra->Trafficator(55);
        // No measures are stored in this project, so the selection is asked for before the
        // measures window opens.
        ASSERT_EQ(Uscite(chiamate), (QStringList{QStringLiteral("SELEZIONE"), QStringLiteral("INTERVENTI")}));
        EXPECT_EQ(chiamate[1].bandiera, residenziale);
        // The answer of the selection's recorder, passed on unchanged.
        EXPECT_EQ(chiamate[1].testo, QStringLiteral("1"));
        EXPECT_EQ(chiamate[1].zona, -1);
    }
}

// The improvement measures of a calculated project: prepared again only when the global index
// differs from the stored one after rounding to two decimals.
class MisureTest : public EsempioConComuniTest {
protected:
    void SetUp() override
    {
        EsempioConComuniTest::SetUp();
        RegistraUsciteDiProva(chiamate);
        db::Table &dati = finestra->pratica.DBISAMTableDATI;
        dati.edit();
        // Set before the calculation, so that the results and the index taken from them belong to
        // the rating the measures use.
        dati.field(QStringLiteral("TIPOVALUTAZIONE")).setInteger(2);
        dati.post();
        finestra->MostraPagina(finestra->TabSheetCALCOLI);
        finestra->cxBtnVerifica->click();
        // the sample's checks can be made (no blocking headline)
        db::Table &verifiche = finestra->pratica.DBISAMTableVERIFICHELEGGE;
        EXPECT_FALSE(verifiche.active() && verifiche.locate(QStringLiteral("DESCRIZIONE"), kBloccante));
        Pratica &p = finestra->pratica;
        // The tables are filtered for the page. The filters come off while the index is summed, so
        // that rows hidden there count too, and go back on afterwards.
        for (db::Table *t : {&p.DBISAMTableVERIFICHEMENSILI, &p.DBISAMTableVERIFICHEMENSILIRFC, &p.DBISAMTableVERIFICHEMENSILIILL})
            t->setFiltered(false);
        // The index as the results give it, worked out here so that the test does not rely on the
        // stored one.
        ep = SommaEnergiaPrimariaNonRinnovabile(p.DBISAMTableVERIFICHEMENSILI, p.DBISAMTableVERIFICHEMENSILIRFC,
                                                p.DBISAMTableVERIFICHEMENSILIILL, p.DBISAMTableVERIFICHEMENSILITRA, QString(),
                                                LeggiSuperficieNetta(p.cArchivioPath, -1), -1);
        for (db::Table *t : {&p.DBISAMTableVERIFICHEMENSILI, &p.DBISAMTableVERIFICHEMENSILIRFC, &p.DBISAMTableVERIFICHEMENSILIILL})
            t->setFiltered(true);
        // two measures under their heading, and the folders of their calculations
        db::Table misure(db::Database::openFolder(p.cArchivioPath), QStringLiteral("RACCOMANDAZIONI"));
        misure.open();
        // The first row, with PADRE 0, is the heading; the two with PADRE 1 are the measures.
        for (int padre : {0, 1, 1}) {
            misure.append();
            misure.field(QStringLiteral("PADRE")).setInteger(padre);
            misure.post();
        }
        // INT2 and INT_TOT belong to the measures. CAD and INTERNI must survive their removal,
        // although INTERNI begins with the same three letters.
        for (const char *c : {"INT2", "INT_TOT", "CAD", "INTERNI"})
            QDir(p.cArchivioPath).mkpath(QLatin1String(c));
    }
    void TearDown() override
    {
        RipristinaUscitePratica();
        EsempioConComuniTest::TearDown();
    }
    // Counts the measures through a table of its own on the project's folder. The heading has
    // PADRE 0 and is left out, so the project starts with 2.
    int Misure()
    {
        db::Table misure(db::Database::openFolder(finestra->pratica.cArchivioPath), QStringLiteral("RACCOMANDAZIONI"));
        misure.open();
        int n = 0;
        for (misure.first(); !misure.eof(); misure.next())
            n += misure.field(QStringLiteral("PADRE")).asInteger() > 0;
        return n;
    }
    // The project's subfolders, sorted so that the comparison does not depend on the order of the
    // listing.
    QStringList Cartelle() const
    {
        QStringList c = QDir(finestra->pratica.cArchivioPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        c.sort();
        return c;
    }
    std::vector<Chiamata> chiamate;
    double ep = 0;
};

TEST_F(MisureTest, MeasuresArePreparedAgainOnlyWhenTheRoundedIndexChanged)
{
    // Keeps the stored values of the first and last case well away from 0, which stands for an
    // index never stored.
    ASSERT_GT(ep, 1);
    // If the index were 123.456, the stored 123.46 would count as equal and 123.47 as different.
    const double arrotondato = ArrotondaDecimali(2, ep);
    const QString messaggio = QStringLiteral("Rilevato valore di Indice di prestazione energetico globale diverso. Sarà "
                                             "necessario creare nuovi interventi migliorativi.");
    // A stored 0 is no earlier value to compare with, so the measures stay and no message appears.
    // The rows share one project and their order matters: the last removes the measures and
    // folders that the first two expect to find.
    const struct {
        const char *caso;
        double precedente, precedenteRif;
        bool avviso;
        int misure;
        QStringList cartelle;
        double dopo;
    } casi[] = {
        {"equal after rounding", arrotondato, 50, false, 2, {"CAD", "INT2", "INTERNI", "INT_TOT"}, arrotondato},
        {"never stored", 0, 50, false, 2, {"CAD", "INT2", "INTERNI", "INT_TOT"}, arrotondato},
        {"different", arrotondato + 0.01, 50, true, 0, {"CAD", "INTERNI"}, arrotondato},
    };
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        dati.edit();
        dati.field(QStringLiteral("EPGLPREC")).setDouble(c.precedente);
        dati.field(QStringLiteral("EPGLPRECEDRIF")).setDouble(c.precedenteRif);
        dati.post();
        messaggi.clear();
        chiamate.clear();
        // The results must be on show, so that the command compares the index already calculated.
        finestra->MostraPagina(finestra->TabSheetCALCOLI);
        finestra->Trafficator(55);
        EXPECT_EQ(messaggi.texts().contains(messaggio), c.avviso) << messaggi.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Misure(), c.misure);
        // Sorted like the listing; the array is const, so the sort works on a copy.
        QStringList attese = c.cartelle;
        attese.sort();
        EXPECT_EQ(Cartelle(), attese);
        // In each case the field ends with the rounded index, also where it was 0 or different
        // before.
        EXPECT_NEAR(dati.field(QStringLiteral("EPGLPREC")).asDouble(), c.dopo, 1e-9);
        // measures kept go straight to their window; none left asks for a selection first
        EXPECT_EQ(Uscite(chiamate).contains(QStringLiteral("SELEZIONE")), c.misure == 0);
        // The measures window opens in all three cases; the message does not stop the command.
        EXPECT_TRUE(Uscite(chiamate).contains(QStringLiteral("INTERVENTI")));
    }
}

// A diagnosis view that records what the project window asks of it.
class VistaDiagnosiDiProva : public VistaDiagnosi {
public:
    // The log belongs to the test and is held by reference. It must outlive the view, whose
    // destructor still writes to it.
    VistaDiagnosiDiProva(QStringList &registro, bool risultati) : registro_(registro), risultati_(risultati)
    {
        // Created without a parent: it is for the project window to place it in the diagnosis
        // page.
        widget_ = new QWidget;
        widget_->setObjectName(QStringLiteral("VistaDiagnosiDiProva"));
    }
    ~VistaDiagnosiDiProva() override
    {
        registro_ << QStringLiteral("chiusa");
        // If the page that took the widget has already deleted it, the QPointer is null and the
        // delete does nothing.
        delete widget_.data();
    }
    QWidget *Widget() override { return widget_; }
    QString ComponiRelazioneDiagnosi() override
    {
        registro_ << QStringLiteral("relazione");
        return {};
    }
    QString ComponiRelazioneDLGS102() override
    {
        registro_ << QStringLiteral("relazione 102");
        return {};
    }
    bool MostraRisultati() const override { return risultati_; }
    // The answer follows calcolabile, with which a test can make the calculation fail.
    bool EseguiCalcoli() override
    {
        registro_ << QStringLiteral("calcoli");
        return calcolabile;
    }
    bool calcolabile = true;
    void ApriTuttoDGN() override { registro_ << QStringLiteral("tabelle aperte"); }
    void ChiudiTuttoDGN() override { registro_ << QStringLiteral("tabelle chiuse"); }
    // Reports the bills as shown, which is what sends the append and delete commands of the
    // project window to this view.
    bool MostraConsumi() const override { return true; }
    void MenuItemAppendiConsumoClick() override { registro_ << QStringLiteral("appendi bolletta"); }
    void MenuItemEliminaConsumoClick() override { registro_ << QStringLiteral("elimina bolletta"); }

private:
    QStringList &registro_;
    bool risultati_;
    // A QPointer because the widget can be deleted by its parent before the view is.
    QPointer<QWidget> widget_;
};

TEST_F(StampeTest, TheDiagnosisViewComesAndGoesWithItsReportsAndItsExport)
{
    // The view notes its own closing here, so it has to be closed before the test ends. The second
    // call of command 66 does so.
    QStringList registro;
    bool risultati = false;
    // Builds the recording view in place of the real one and ignores the calculation offered to
    // it.
    UsciteRegistrate().IncorporaDiagnosi = [&](Pratica &, QWidget *, std::function<bool()>) {
        registro << QStringLiteral("aperta");
        return std::make_unique<VistaDiagnosiDiProva>(registro, risultati);
    };
    // The command works as a switch: it opens the view when there is none and closes it when there
    // is one.
    finestra->Trafficator(66);
    ASSERT_NE(finestra->fDiagnosiForm, nullptr);
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetDIAGNOSI"));
    // isHidden asks whether the bar itself was hidden, independently of the windows around it
    // being on screen.
    EXPECT_TRUE(finestra->dxNavBar1->isHidden());
    EXPECT_TRUE(finestra->TabSheetDIAGNOSI->isAncestorOf(finestra->fDiagnosiForm->Widget()));
    finestra->Trafficator(67);
    finestra->Trafficator(68);
    finestra->Trafficator(59);  // the export of the diagnosis calculates the view first
    // The calculation is noted once, for the export; the two reports did not ask for it.
    EXPECT_EQ(registro, (QStringList{QStringLiteral("aperta"), QStringLiteral("relazione"), QStringLiteral("relazione 102"), QStringLiteral("calcoli")}));
    ASSERT_FALSE(chiamate.empty());
    EXPECT_EQ(chiamate.back().uscita, QStringLiteral("UNI10200"));
    // With the view open the export is told that it concerns the diagnosis.
    EXPECT_TRUE(chiamate.back().bandiera);
    // a diagnosis that cannot be calculated is not exported
    const std::size_t esportazioni = chiamate.size();
    // The cast to a reference throws if the window holds another kind of view, so the change
    // cannot miss its target unnoticed.
    dynamic_cast<VistaDiagnosiDiProva &>(*finestra->fDiagnosiForm).calcolabile = false;
    finestra->Trafficator(59);
    // An unchanged count means that the failed calculation ended the command before the export.
    EXPECT_EQ(chiamate.size(), esportazioni);
    // append, insert and delete act on the bills shown; a save closes the view's tables first
    registro.clear();
    finestra->Azione(QStringLiteral("ActionAppendi"))->trigger();
    finestra->Azione(QStringLiteral("ActionInserisci"))->trigger();
    finestra->Azione(QStringLiteral("ActionElimina"))->trigger();
    ASSERT_TRUE(principale->SalvaDocumento(finestra, false));
    // Insert has no place of its own among the bills and does the same as append. The save closes
    // the view's tables and opens them again afterwards, so the view goes on working.
    EXPECT_EQ(registro, (QStringList{QStringLiteral("appendi bolletta"), QStringLiteral("appendi bolletta"),
                                     QStringLiteral("elimina bolletta"), QStringLiteral("tabelle chiuse"),
                                     QStringLiteral("tabelle aperte")}));
    finestra->Trafficator(66);
    EXPECT_EQ(finestra->fDiagnosiForm, nullptr);
    // Written by the destructor, so the view was really destroyed and not just hidden.
    EXPECT_EQ(registro.back(), QStringLiteral("chiusa"));
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetDATIOPERA"));
    EXPECT_FALSE(finestra->dxNavBar1->isHidden());
    // without a municipality there is nothing to diagnose
    ImpostaDati("COMUNE", QString());
    messaggi.clear();
    finestra->Trafficator(66);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Inserire il comune di ubicazione dell'immobile e le "
                                                           "strutture disperdenti dell'edificio.")});
    EXPECT_EQ(finestra->fDiagnosiForm, nullptr);
}

// The diagnosis view itself through the action on the sample: its row, a save with the view
// open, and the evaluation kind given back when it goes.
TEST_F(StampeTest, TheDiagnosisViewKeepsWhatWasTypedAcrossASaveAndGivesTheEvaluationKindBack)
{
    // Registers the program's own view in place of a recorder, passing on the page and the
    // calculation it is given.
    UsciteRegistrate().IncorporaDiagnosi = [](Pratica &p, QWidget *pagina, std::function<bool()> calcolo) {
        return IncorporaDiagnosi(p, pagina, std::move(calcolo));
    };
    // A design rating, which the view changes to 2 while it is open. The value 1 and the kind of
    // work "2" must return when it closes.
    ImpostaDati("TIPOVALUTAZIONE", 1);
    ImpostaDati("TIPOINTERVENTO", QStringLiteral("2"));
    finestra->Trafficator(66);
    ASSERT_NE(finestra->fDiagnosiForm, nullptr);
    // Valid until command 66 closes the view below; after that the test reads the project's data
    // alone.
    auto &vista = dynamic_cast<TDiagnosiForm &>(*finestra->fDiagnosiForm);
    EXPECT_TRUE(finestra->TabSheetDIAGNOSI->isAncestorOf(&vista));
    // the working page carries no placeholder label
    for (const QLabel *l : finestra->TabSheetDIAGNOSI->findChildren<QLabel *>())
        EXPECT_FALSE(l->text().contains(QStringLiteral("non ancora disponibile"))) << l->text().toStdString();
    EXPECT_EQ(Dati().field(QStringLiteral("TIPOVALUTAZIONE")).asInteger(), 2);
    db::Table &dgn = vista.dati.DBISAMTableDATI_DGN;
    // Opening the view gives the project its one row of diagnosis data, with the starting values
    // checked below.
    ASSERT_EQ(dgn.recordCount(), 1);
    EXPECT_TRUE(dgn.field(QStringLiteral("SERVIZIO_RSC_DGN")).asBool());
    EXPECT_EQ(dgn.field(QStringLiteral("CONGRUITABASSA")).asDouble(), 15);
    // The test itself does not post this edit; what was typed must still reach the saved file.
    dgn.edit();
    dgn.field(QStringLiteral("CONGRUITABASSA")).setDouble(18);
    dgn.field(QStringLiteral("GLASER_TEMPEXT_GEN")).setDouble(-20);  // the project's comes back at the save
    // The bills must be the page shown, since the append command acts on what is on view.
    vista.dxNavBarDIAGNOSILinkClick(QStringLiteral("Consumi reali"));
    finestra->Azione(QStringLiteral("ActionAppendi"))->trigger();
    EXPECT_EQ(vista.dati.DBISAMTableCONSUMI_DGN.recordCount(), 1);
    // Cleared first, so that finding it set afterwards shows that the save did it.
    vista.dati.RicalcoloRichiesto = false;
    ASSERT_TRUE(principale->SalvaDocumento(finestra, false));
    EXPECT_TRUE(vista.dati.RicalcoloRichiesto);
    // The view returns to the page it was showing before the save.
    EXPECT_TRUE(vista.MostraConsumi());
    // The -20 typed above has given way to the project's own temperature.
    EXPECT_EQ(dgn.field(QStringLiteral("GLASER_TEMPEXT_GEN")).asDouble(),
              Dati().field(QStringLiteral("GLASER_TEMPEXT_GEN")).asDouble());
    {
        QString cartella;
        // The saved file is opened into a folder of its own, so the checks read what was written
        // and not the tables still open in the window.
        ASSERT_TRUE(ApriPratica(finestra->pratica.cNomeFileQuovara, false, cartella));
        const db::DatabasePtr salvata = db::Database::openFolder(cartella);
        db::Table t(salvata, QStringLiteral("DATI_DGN"));
        t.open();
        EXPECT_EQ(t.field(QStringLiteral("CONGRUITABASSA")).asDouble(), 18);
        db::Table bollette(salvata, QStringLiteral("CONSUMI_DGN"));
        bollette.open();
        EXPECT_EQ(bollette.recordCount(), 1);
    }
    // Closes the view, which must give back the two fields of the rating.
    finestra->Trafficator(66);
    EXPECT_EQ(finestra->fDiagnosiForm, nullptr);
    EXPECT_EQ(Dati().field(QStringLiteral("TIPOVALUTAZIONE")).asInteger(), 1);
    EXPECT_EQ(Dati().field(QStringLiteral("TIPOINTERVENTO")).asString(), QStringLiteral("2"));
    // the windows go with the view open: the view goes first
    finestra->Trafficator(66);
    ASSERT_NE(finestra->fDiagnosiForm, nullptr);
    // The body ends with the view still open, so the closing of the windows in TearDown has to
    // deal with it.
    ASSERT_TRUE(principale->SalvaDocumento(finestra, false));
}

// The spreadsheet of the results shown: kind and print kind by the page and the building chosen.
TEST_F(StampeTest, TheSpreadsheetTakesTheResultsShown)
{
    // The pairs of kind and print kind, in the order in which the export was called.
    std::vector<std::pair<int, int>> esportati;
    UsciteRegistrate().EseguiExportXLS = [&](Pratica &, QWidget *, int tipo, int stampa) {
        esportati.emplace_back(tipo, stampa);
    };
    PagineRisultati &r = *finestra->risultati;
    // The page and the building chosen decide the kind, and the lighting button the print kind: 3
    // when visible and 2 when not on the results page. With the 2021 reference and no lighting the
    // pair is 3 and 2. An empty list means that the export must not be called, as for the 2015
    // reference or a page without results.
    const struct {
        const char *caso;
        QWidget *pagina;
        bool sceltaEdificio;
        QPushButton *edificio;
        bool illuminazione;
        std::vector<std::pair<int, int>> attesi;
    } casi[] = {
        {"results", finestra->TabSheetCALCOLI, false, nullptr, true, {{2, 3}}},
        {"results without lighting", finestra->TabSheetCALCOLI, false, nullptr, false, {{2, 2}}},
        {"fuel needs", finestra->TabSheetFABBISOGNICOMBUSTIBILE, false, nullptr, true, {{1, 0}}},
        {"real building chosen", finestra->TabSheetCALCOLI, true, r.cxBtnEDIFICIOREALE, true, {{2, 3}}},
        {"2021 reference chosen", finestra->TabSheetCALCOLI, true, r.cxBtnEDIFICIORIF2021, false, {{3, 2}}},
        {"2015 reference chosen", finestra->TabSheetCALCOLI, true, r.cxBtnEDIFICIORIF2015, true, {}},
        {"another page", finestra->TabSheetDATIOPERA, false, nullptr, true, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // The page comes first, and the panel and the button are set after it, so that the command
        // finds them as the case wants them.
        finestra->MostraPagina(c.pagina);
        r.PanelSceltaEdificioR->setVisible(c.sceltaEdificio);
        // Null in the cases that do not choose a building.
        if (c.edificio)
            c.edificio->setChecked(true);
        r.BtnIlluminazione->setVisible(c.illuminazione);
        // Emptied just before the command, so that the list holds this case's export alone.
        esportati.clear();
        finestra->Trafficator(54);
        EXPECT_EQ(esportati, c.attesi);
    }
}

} // namespace
