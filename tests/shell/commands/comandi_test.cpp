// The project window's 70 actions by number, the main window's items that reach them, and
// the enabling of the items by the active window and its page.

#include "../shell_fixture.h"

#include "certificates/documents/ui/archivio_soggetti_form.h"
#include "documents/templates/ui/tabella_descrizioni_form.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/page_stack.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QDate>
#include <QMenu>

namespace {

// Compared in both directions: the default branch of the number test expects exactly this text,
// while the commands that act on a selection must answer with some other one.
const QString kNonDisponibile = QStringLiteral("Funzione non ancora disponibile in questa versione del programma.");
// The archives here carry no municipalities: every command that calculates refuses the site.
const QString kSenzaComune =
    QStringLiteral("Impossibile eseguire i calcoli: il comune \"FIRENZE\" non è presente nell'archivio dei comuni: "
                   "dati climatici non calcolati. Indicare il comune nella pagina \"Dati dell'opera\".");

// Opens the sample project and records which of the window's actions fire. A test can then tell
// that a command ran apart from what it reported in messaggi, which matters for commands that run
// and say nothing.
class ComandiTest : public EsempioApertoTest {
protected:
    // The base set-up comes first because finestra, whose actions are connected here, has to exist
    // by then. Each action records its list index plus one, since command numbers start at 1: the
    // action at index 33 is recorded as 34.
    void SetUp() override
    {
        EsempioApertoTest::SetUp();
        const QList<QAction *> &azioni = finestra->ActionList1();
        for (int i = 0; i < azioni.size(); ++i)
            QObject::connect(azioni[i], &QAction::triggered, [this, i] { eseguite << i + 1; });
    }
    // Numbers of the triggered actions, in the order they fired. Nothing empties the list within a
    // test unless the test does so itself, and the run over all the numbers relies on that growth.
    QList<int> eseguite;
};

// Runs the 70 commands in ascending order on one window, so the page or state left by a command is
// the starting point of the next. Some expectations below hold only in this order, such as those
// for 22, 23 and 54, which depend on the page shown by then.
TEST_F(ComandiTest, EveryNumberRunsItsActionAndTheMissingOnesSaySo)
{
    // Fatal on a mismatch, because the fixed indices below and the loop up to 70 both rely on this
    // size.
    ASSERT_EQ(finestra->ActionList1().size(), 70);
    // The first, one middle and the last entry pin the order of the list: an action inserted or
    // moved would shift the numbers after it.
    EXPECT_EQ(finestra->ActionList1()[0]->objectName(), QStringLiteral("ActionTaglia"));
    EXPECT_EQ(finestra->ActionList1()[33]->objectName(), QStringLiteral("ActionStampaCertificazione"));
    EXPECT_EQ(finestra->ActionList1()[69]->objectName(), QStringLiteral("ActionStampaRiepilopoENEA"));
    for (int n = 1; n <= 70; ++n) {
        // Messages are dropped before each command so that the counts below concern this one
        // alone. The list of executed actions is deliberately left to grow.
        messaggi.clear();
        bool esposizione = false;
        // The timer has to be armed before the command is called. A modal dialog runs its own
        // event loop and keeps the call from returning, so only something already queued can look
        // at the dialog and close it from inside that loop.
        if (n == 17)  // the project's exposure coefficients: their dialog, closed at once
            QTimer::singleShot(0, [&esposizione] {
                if (QWidget *d = QApplication::activeModalWidget()) {
                    esposizione = d->windowTitle() == QStringLiteral("Coefficienti di esposizione/orientamento");
                    d->close();
                }
            });
        bool archivio = false;
        // Besides the title, this checks that the archive offers its append button when reached
        // from a project. The same archive opened from the main window must hide it, as a later
        // test checks. The visibility is asked relative to the dialog, so it reflects the button's
        // own state.
        if (n == 49)  // subjects from the shared archive: the archive, closed at once
            QTimer::singleShot(0, [&archivio] {
                if (auto *d = qobject_cast<TArchivioSoggettiForm *>(QApplication::activeModalWidget())) {
                    archivio = d->windowTitle() == QStringLiteral("Archivio Soggetti") && d->ButtonAPPENDI->isVisibleTo(d);
                    d->close();
                }
            });
        // The title is copied out while the dialog is still open and compared after the command
        // has returned. It starts empty, so an empty value means that no dialog was caught.
        QString dialogo;  // the bulk replacements (19-21), the generator's zones (46) and the heat-loss
        if ((n >= 19 && n <= 21) || n == 42 || n == 46 || n == 60 || n == 26 || n == 61 || n == 35)  // chart (60), a plan's
                                                                                            // background (42), the composite
                                                                                            // editors (26, 61), the class G
                                                                                            // self-declaration (35): closed at once
            QTimer::singleShot(0, [&dialogo] {
                if (QWidget *d = QApplication::activeModalWidget()) {
                    dialogo = d->windowTitle();
                    d->close();
                }
            });
        finestra->Trafficator(n);
        // After command n the list must hold exactly n entries, so a command that fires nothing,
        // or fires a second action too, is caught at once. It is fatal because every later count
        // would be off as well, and because back() needs an entry to read.
        ASSERT_EQ(eseguite.size(), n) << n;
        EXPECT_EQ(eseguite.back(), n);
        // Sorts the numbers by the outcome expected on the sample house. Those without a case of
        // their own, 32, 67 and 68, fall to the default and must give the notice that the function
        // is not available. Once such a command gets a behaviour, it needs a case here.
        switch (n) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:  // the editing actions act on items,
        case 18: case 28: case 29: case 63: case 64: case 65:                   // not on the general data: they
        case 11: case 27: case 62:                                              // say what to select
        case 42: case 43: case 44:  // the plans belong to a zone, and the sample has none
            // Only the count and the difference from the notice are checked, as the wording varies
            // with the command.
            ASSERT_EQ(messaggi.texts().size(), 1) << n;
            EXPECT_NE(messaggi.texts()[0], kNonDisponibile) << n;
            break;
        case 10:  // no command of its own
        case 40:  // the tree's expand and collapse
        case 41:
            EXPECT_TRUE(messaggi.messages().empty()) << n;
            break;
        // The sworn statement's forms: no viewer on this platform, or no form.
        case 13: case 36:
            ASSERT_EQ(messaggi.texts().size(), 1) << n;
            EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Impossibile visualizzare la stampa"))) << n;
            break;
        case 37: case 50: case 51:  // the regional registries after 2015: the notice, which Enter cancels
            ASSERT_EQ(messaggi.texts().size(), 1) << n;
            EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Attenzione! A partire dal 1° ottobre 2015"))) << n;
            break;
        // The batch data sheets, the summaries, the measures, the scoring sheets and the exports:
        // no site to calculate.
        case 14: case 15: case 16: case 30:
        case 38: case 39: case 45: case 48: case 55: case 59: case 70:
            // Comparing the whole list checks two things at once: the text, and that no other
            // message came before or after the refusal.
            EXPECT_EQ(messaggi.texts(), QStringList{kSenzaComune}) << n;
            break;
        case 17:
            EXPECT_TRUE(esposizione);
            EXPECT_TRUE(messaggi.messages().empty());
            break;
        case 49:
            EXPECT_TRUE(archivio);
            EXPECT_TRUE(messaggi.messages().empty());
            break;
        case 46:
            // The title is compared exactly, including its leading space. The same goes for the
            // replacement dialogs of 19 to 21 and for the trailing space in the title expected for
            // 61.
            EXPECT_EQ(dialogo, QStringLiteral(" Associa generatore alle zone"));
            EXPECT_TRUE(messaggi.messages().empty());
            break;
        case 60:  // the heat-loss chart calculates first
            EXPECT_TRUE(dialogo.isEmpty()) << dialogo.toStdString();
            EXPECT_EQ(messaggi.texts(), QStringList{kSenzaComune}) << n;
            break;
        case 53: case 66: case 69:  // the balances and the diagnosis calculate first
            EXPECT_EQ(messaggi.texts(), QStringList{kSenzaComune}) << n;
            break;
        case 54:  // on the general data page by then: no results to export
            EXPECT_TRUE(messaggi.messages().empty()) << n;
            break;
        case 26: case 61:
            EXPECT_EQ(dialogo, n == 26 ? QStringLiteral("Definizione parete composta") : QStringLiteral("Definizione solaio composto "));
            EXPECT_TRUE(messaggi.messages().empty()) << n;
            break;
        case 35:
            EXPECT_EQ(dialogo, QStringLiteral("Autodichiarazione di prestazione energetica (D.M. 26/06/2009)"));
            EXPECT_TRUE(messaggi.messages().empty()) << n;
            break;
        case 22: case 23:  // the composed data sheets, on the plant page by then: no site either
            EXPECT_EQ(messaggi.texts(), QStringList{kSenzaComune}) << n;
            break;
        case 19: case 20: case 21:
            EXPECT_EQ(dialogo, n == 21 ? QStringLiteral(" Sostituisci Infissi") : QStringLiteral(" Sostituisci Strutture")) << n;
            EXPECT_TRUE(messaggi.messages().empty()) << n;
            break;
        case 31:  // the re-alignment with the archives asks first; Enter answers its default, No
            // Exactly one message means that the question was asked and that nothing was reported
            // after the negative answer.
            ASSERT_EQ(messaggi.messages().size(), 1u);
            EXPECT_TRUE(messaggi.messages()[0].text.startsWith(QStringLiteral("Attenzione! Questa funzione permette")));
            EXPECT_EQ(messaggi.messages()[0].answer, Button::No);
            break;
        case 47:  // every generator to every zone, after asking
            ASSERT_EQ(messaggi.messages().size(), 1u);
            EXPECT_EQ(messaggi.messages()[0].text,
                      QStringLiteral("Associazione automatica di tutti i generatori a tutte le zone. Procedere?"));
            break;
        // The 2015 certificates, the technical report and the Liguria file: no site either.
        case 24: case 34: case 52: case 56: case 57: case 58: case 12: case 33:
            EXPECT_EQ(messaggi.texts(), QStringList{kSenzaComune}) << n;
            break;
        case 25:  // the sworn statement: no templates folder here
            ASSERT_EQ(messaggi.texts().size(), 1);
            EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Errore durante l'apertura "))) << n;
            break;
        default: EXPECT_EQ(messaggi.texts(), QStringList{kNonDisponibile}) << n; break;
        }
    }
    // Numbers just outside 1 to 70 must be ignored: 0 would stand for index -1 and 71 for index
    // 70, neither of which is in the list. The count of 70 at the end covers these two calls and
    // the disabled action together.
    finestra->Trafficator(0);
    finestra->Trafficator(71);
    // Index 39 is command 40. It is disabled only here, after its turn in the loop, so the earlier
    // expectations are not affected.
    finestra->ActionList1()[39]->setEnabled(false);
    finestra->Trafficator(40);  // a disabled action does not run
    EXPECT_EQ(eseguite.size(), 70);
}

// Expanding twice and then collapsing once shows that 40 sets a state and does not toggle it: the
// second call, made from another page, finds the branch open and must leave it open.
TEST_F(ComandiTest, ExpandAndCollapseActOnTheProjectTree)
{
    // Second top-level row of the tree. A plain model index is good only while the rows stay as
    // they are, so a command that rebuilt the tree would call for fetching it again.
    const QModelIndex edificio = finestra->cxDBTreeListSTRUCT->model()->index(1, 0);
    finestra->Trafficator(40);  // from any page, the general data's too
    EXPECT_TRUE(finestra->cxDBTreeListSTRUCT->isExpanded(edificio));
    finestra->MostraPaginaNumero(4);
    finestra->Trafficator(40);
    EXPECT_TRUE(finestra->cxDBTreeListSTRUCT->isExpanded(edificio));
    finestra->Trafficator(41);
    EXPECT_FALSE(finestra->cxDBTreeListSTRUCT->isExpanded(edificio));
}

TEST_F(ComandiTest, TheMainWindowsItemsRunTheirActions)
{
    // Pairs the name of a main window item with the command number it must reach. Several items
    // may share one number, as the three that lead to 34 do, so the table cannot be read
    // backwards.
    const struct {
        const char *voce;
        int azione;
    } casi[] = {
        {"btnTaglia", 1},
        {"btnSpostaGiu", 9},
        {"btnStampaSchedaElemento", 11},
        {"btnStampaCertificazione", 34},
        {"btnStampaCertificatoLiguria", 34},  // the regional exports are the certificate's
        {"btnQuadroSIPEE", 34},
        {"btnStampaQuadroSACE", 38},
        {"btnEsportaCsvEneaAbruzzo", 50},
        {"btnEsportaXMLVENET", 51},
        {"btnEsportaXLS", 54},
        {"btnDiagnosi", 66},
        {"btnTornaIndietro", 66},              // a click of "Diagnosi"
        {"btnStampaDetrFiscaliENEA", 70},
    };
    for (const auto &c : casi) {
        // Emptied for each item so that the comparison with a one-element list proves that the
        // click ran the expected action once and no other.
        eseguite.clear();
        QAction *voce = principale->Voce(QLatin1String(c.voce));
        ASSERT_NE(voce, nullptr) << c.voce;
        // Triggering a disabled QAction does nothing, so without this an item switched off on the
        // current page would look as if it were not connected.
        voce->setEnabled(true);  // the page rules are another test's
        voce->trigger();
        EXPECT_EQ(eseguite, QList<int>{c.azione}) << c.voce;
    }
}

TEST_F(ComandiTest, TheMainWindowOpensTheArchivesToEditThem)
{
    const struct {
        const char *voce, *titolo;
    } casi[] = {{"btnArchivioSoggetti", "Archivio Soggetti"},
                {"btnArchivioCertificatori", "Archivio Soggetti Certificatori"},
                {"btnTabellaDescrizioni", " Tabella Descrizioni Impianto"}};
    for (const auto &c : casi) {
        QString titolo;
        // Starts as true so that the check fails unless one of the two known dialogs was really
        // found and its copy button seen hidden. If no dialog appears, the title stays empty and
        // fails as well.
        bool copia = true;
        QTimer::singleShot(0, [&] {
            QWidget *d = QApplication::activeModalWidget();
            if (!d)
                return;
            titolo = d->windowTitle();
            if (auto *a = qobject_cast<TArchivioSoggettiForm *>(d))
                copia = a->ButtonAPPENDI->isVisibleTo(a);  // nothing is copied out of it from here
            else if (auto *t = qobject_cast<TTabellaDescrizioniForm *>(d))
                copia = t->ButtonINSERISCI->isVisibleTo(t);
            d->close();
        });
        // Returns only once the timer's function has closed the dialog, so the title and the flag
        // are already filled in when they are checked.
        principale->Voce(QLatin1String(c.voce))->trigger();
        EXPECT_EQ(titolo, QLatin1String(c.titolo));
        EXPECT_FALSE(copia) << c.voce;
        EXPECT_TRUE(messaggi.messages().empty()) << c.voce;
    }
}

TEST_F(ComandiTest, WithoutAProjectWindowTheProjectItemsAreOffAndDoNothing)
{
    // These three checks are the baseline with a project open. They show that the changes seen
    // further down come from closing the window; the item for the temporary folder goes the
    // opposite way and is enabled only afterwards.
    EXPECT_TRUE(principale->Voce(QStringLiteral("btnSalva"))->isEnabled());
    EXPECT_FALSE(principale->Voce(QStringLiteral("btnEliminaTempDir"))->isEnabled());
    EXPECT_TRUE(principale->Menu(QStringLiteral("Modifica"))->menuAction()->isEnabled());
    // No call to UpdateItems follows, unlike in the page tests: closing the window must by itself
    // bring the items up to date.
    Chiudi(finestra);
    for (const char *voce : {"btnSalva", "btnSalvaConNome", "btnChiudi", "btnAppendi", "btnTaglia", "btnCopia",
                             "btnStampaSchedaElemento", "btnEspandiTutto"})
        EXPECT_FALSE(principale->Voce(QLatin1String(voce))->isEnabled()) << voce;
    EXPECT_FALSE(principale->Menu(QStringLiteral("Modifica"))->menuAction()->isEnabled());
    EXPECT_FALSE(principale->Menu(QStringLiteral("Stampe"))->menuAction()->isEnabled());
    EXPECT_TRUE(principale->Voce(QStringLiteral("btnEliminaTempDir"))->isEnabled());
    // Calls the handler directly, going past the disabled item, to check that the handler itself
    // copes with there being no project window.
    principale->btnCallTrafficatorClick(QStringLiteral("btnAppendi"));  // no window: nothing
    EXPECT_TRUE(eseguite.isEmpty());
    EXPECT_TRUE(messaggi.messages().empty());
}

TEST_F(ComandiTest, PrintComposeAndExportFollowThePage)
{
    // The page is held as a pointer to member, so the table names pages without needing a window;
    // each is resolved on the current finestra inside the loop. The last row expects all three
    // items off, after earlier rows had each of them on, so it also shows that they are switched
    // off again.
    const struct {
        QWidget *TPraticaForm::*pagina;
        bool stampa, componi, esporta;
    } casi[] = {
        {&TPraticaForm::TabSheetZONA, true, true, false},
        {&TPraticaForm::TabSheetVANO, true, true, false},
        {&TPraticaForm::TabSheetTRASMITTANZE, true, false, false},
        {&TPraticaForm::TabSheetIMPIANTO, true, true, false},
        {&TPraticaForm::TabSheetCALCOLI, false, false, true},
        {&TPraticaForm::TabSheetFABBISOGNICOMBUSTIBILE, false, false, true},
        {&TPraticaForm::TabSheetDATIOPERA, false, false, false},
    };
    for (const auto &c : casi) {
        finestra->PageControlDATI->setCurrentWidget(finestra->*c.pagina);
        // Called explicitly so that the checks see the items as computed for the page just
        // selected.
        principale->UpdateItems();
        const QString pagina = finestra->PaginaAttiva();
        EXPECT_EQ(principale->Voce(QStringLiteral("btnStampaSchedaElemento"))->isEnabled(), c.stampa) << pagina.toStdString();
        EXPECT_EQ(principale->Voce(QStringLiteral("btnComponiSchedaElemento"))->isEnabled(), c.componi) << pagina.toStdString();
        EXPECT_EQ(principale->Voce(QStringLiteral("btnEsportaXLS"))->isEnabled(), c.esporta) << pagina.toStdString();
    }
    EXPECT_FALSE(principale->Voce(QStringLiteral("btnAssociaGenAlleZone"))->isVisible());  // never shown
}

// Goes to the diagnosis page and back, since items hidden on the way in have to return on the way
// out. Visibility here is the action's own flag, so it can be read without opening a menu.
TEST_F(ComandiTest, TheDiagnosisPageTradesTheCertificateItemsForItsOwn)
{
    finestra->PageControlDATI->setCurrentWidget(finestra->TabSheetDIAGNOSI);
    principale->UpdateItems();
    EXPECT_TRUE(principale->Voce(QStringLiteral("btnDiagnosi"))->isChecked());
    EXPECT_TRUE(principale->Voce(QStringLiteral("btnTornaIndietro"))->isVisible());
    EXPECT_FALSE(principale->Voce(QStringLiteral("btnStampaCertificazione"))->isVisible());
    EXPECT_FALSE(principale->Voce(QStringLiteral("btnQuadroSIPEE"))->isVisible());
    EXPECT_FALSE(principale->Voce(QStringLiteral("btnEsportaXMLVENET"))->isVisible());
    EXPECT_TRUE(principale->Voce(QStringLiteral("btnComponiRelazioneDGN"))->isVisible());
    EXPECT_TRUE(principale->Voce(QStringLiteral("btnStampaStrutture"))->isVisible());
    // Disabled rather than hidden: this item is checked for its enabled state, unlike the ones
    // traded above.
    EXPECT_FALSE(principale->Voce(QStringLiteral("btnDuplica"))->isEnabled());

    finestra->PageControlDATI->setCurrentWidget(finestra->TabSheetDATIOPERA);
    principale->UpdateItems();
    EXPECT_FALSE(principale->Voce(QStringLiteral("btnDiagnosi"))->isChecked());
    EXPECT_FALSE(principale->Voce(QStringLiteral("btnTornaIndietro"))->isVisible());
    EXPECT_TRUE(principale->Voce(QStringLiteral("btnStampaCertificazione"))->isVisible());
    // every regional export is offered in the Stampe menu beside the others
    for (const char *voce : {"btnQuadroSIPEE", "btnStampaQuadroSACE", "btnStampaCertificatoLiguria", "btnEsportaXMLVENET",
                             "btnEsportaCsvEneaAbruzzo"})
        EXPECT_TRUE(principale->Voce(QLatin1String(voce))->isVisible()) << voce;
    EXPECT_FALSE(principale->Voce(QStringLiteral("btnComponiRelazioneDGN"))->isVisible());
    EXPECT_FALSE(principale->Voce(QStringLiteral("btnDicSost1152008"))->isVisible());
}

TEST_F(ComandiTest, TheQualificationAndAnnouncementCompositionsNeedAProjectFromOctober2015)
{
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    // The two dates sit on either side of the limit: 30 September 2015 must hide the items and 1
    // October 2015, the first valid day, must show them. Going from hidden to shown on the same
    // project also proves that the date is read again at each update.
    for (const auto &[data, mostrate] : {std::pair{QDate(2015, 9, 30), false}, std::pair{QDate(2015, 10, 1), true}}) {
        dati.edit();
        dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(data);
        dati.post();
        // Has to follow the post, so that the items are judged with the new date already written
        // to the record.
        principale->UpdateItems();
        EXPECT_EQ(principale->Voce(QStringLiteral("btnComponiAQE"))->isVisible(), mostrate) << data.toString().toStdString();
        EXPECT_EQ(principale->Voce(QStringLiteral("btnComponiANNUNCIO"))->isVisible(), mostrate);
        // The control case: this item must stay visible on both dates, so the limit applies to the
        // two compositions and not to the whole group.
        EXPECT_TRUE(principale->Voce(QStringLiteral("btnAttestatoQualificazione"))->isVisible());
    }
}

} // namespace
