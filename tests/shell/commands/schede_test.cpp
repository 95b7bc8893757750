// The project window's data-sheet commands on the sample house: the building system printed
// and composed from the plant page, the complete verification document, and the refusals.

#include "../shell_fixture.h"

#include "archives/envelope/common/stampa_scheda_archivi.h"
#include "archives/envelope/ui/scambio_terreno_form.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/tabella_ponti_termici_form.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "documents/datasheets/common/schede_archivi.h"
#include "platform/os/program_settings.h"
#include "platform/os/shell_open.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"
#include "project/schema/archivi.h"
#include "shell/dialogs/archivi_progetto.h"
#include "support/dialogo_modale.h"
#include "support/esempio_verificato.h"
#include "support/poppler.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

namespace {

// Runs the sheet commands by number, by menu entry and from the archive dialogs, and follows each
// to the file it leaves in the print folder. The recorder set as file opener puts full paths in
// aperti; the tests then read the PDFs back for text, title and page count. A refusal shows as a
// message with aperti still empty. SchedeArchiviTest adds the program's registrations for the
// dialogs and works inside them through steps prepared before the command that opens the window.
class SchedeComandiTest : public EsempioConComuniTest {
protected:
    void SetUp() override
    {
        os::setFileOpener([this](const QUrl &url) {
            aperti << url.toLocalFile();
            return true;
        });
        EsempioConComuniTest::SetUp();
    }
    void TearDown() override
    {
        // The recorder writes to this fixture's list, so it is replaced before the fixture is
        // destroyed.
        os::setFileOpener({});
        EsempioConComuniTest::TearDown();
    }
    void PaginaImpianto()
    {
        // The building system's row has to be current before its page is shown. A failed ASSERT
        // leaves this helper alone, not the test that called it.
        ASSERT_TRUE(finestra->pratica.DBISAMTableEDIFICIO.locate(QStringLiteral("IDUNICO"), 2));
        finestra->MostraPagina(finestra->TabSheetIMPIANTO);
    }
    QString Stampa(const QString &nome) const { return QDir(percorso("stampe")).filePath(nome); }

    QStringList aperti;
};

TEST_F(SchedeComandiTest, ThePlantPagePrintsAndComposesTheBuildingSystem)
{
    PaginaImpianto();
    finestra->Trafficator(11);
    const QString pdf = Stampa(QStringLiteral("Caratteristiche del sistema edificio-impianto.PDF"));
    // Comparing the whole list also proves that the print opened one file and no second one.
    ASSERT_EQ(aperti, QStringList{pdf});
    const QString testo = PdfText(pdf);
    EXPECT_TRUE(testo.contains(QStringLiteral("CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Caratteristiche del generatore")));

    finestra->Trafficator(22);
    // Guards the index on the next line: a refused command leaves the list at one entry, and the
    // messages say why.
    ASSERT_EQ(aperti.size(), 2) << messaggi.texts().join(u'\n').toStdString();
    EXPECT_EQ(aperti[1], Stampa(QStringLiteral("SCHEDA GENERATORE.DOC")));
    finestra->Trafficator(23);
    ASSERT_EQ(aperti.size(), 3);
    EXPECT_EQ(aperti[2], Stampa(QStringLiteral("VERIFICHE COMPLETE.DOC")));
    // A coarse check of content: the complete document must outweigh the generator's sheet, which
    // was composed from the same page.
    EXPECT_GT(QFileInfo(aperti[2]).size(), QFileInfo(aperti[1]).size());
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'\n').toStdString();
}

TEST_F(SchedeComandiTest, TheTaxLimitModeAndOtherPagesComposeNothing)
{
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("USALIMITIFISCALI")).setBool(true);
    dati.post();
    PaginaImpianto();
    // The mode stops the printed sheet (11) as well as the two composed documents (22 and 23).
    // Clearing at each pass makes the count of one message belong to that command.
    for (const int azione : {11, 22, 23}) {
        messaggi.clear();
        finestra->Trafficator(azione);
        ASSERT_EQ(messaggi.texts().size(), 1) << azione;
        EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Per la stampa della documentazione è necessario disattivare")));
    }
    // The list is not cleared in the loop, so this one check covers the three commands.
    EXPECT_TRUE(aperti.isEmpty());

    messaggi.clear();
    // The tax-limit mode is still on here, yet the expected message is about the page: the choice
    // of the page is judged first.
    finestra->MostraPaginaNumero(5);  // a zone has no composed sheet: the command says where it is
    finestra->Trafficator(22);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("La scheda si compone dalla pagina degli impianti o da un elemento "
                                                           "della pagina del vano: selezionare la voce nell'albero del progetto.")});
    EXPECT_TRUE(aperti.isEmpty());
}

TEST_F(SchedeComandiTest, TheMainWindowPrintsTheFiveBatchesOfSheets)
{
    finestra->MostraPaginaNumero(1);
    // One batch: the object name of its menu entry, the PDF's name without extension, a text the
    // PDF must contain and the least number of pages.
    struct Lotto {
        const char *voce, *titolo, *testo;
        int pagine;  // at least
    };
    for (const Lotto &l : {Lotto{"btnStampaCalcoli", "Verifiche complete", "Caratteristiche termiche della struttura", 10},
                           Lotto{"btnStampaGeneratore", "Scheda generatore", "CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO", 1},
                           Lotto{"btnStampaZone", "Schede zone e relativi vani", "Caratteristiche della zona", 2},
                           Lotto{"btnStampaStrutture", "Schede elementi disperdenti", "Caratteristiche termiche della struttura", 2},
                           Lotto{"btnStampaVerificaTrasmittanze", "Verifica trasmittanze",
                                 "VERIFICA DELLA TRASMITTANZA LIMITE DELLE STRUTTURE", 1}}) {
        SCOPED_TRACE(l.voce);
        // Both records are emptied for each batch, since the checks below expect exactly one file
        // and no message.
        aperti.clear();
        messaggi.clear();
        QAction *a = principale->Voce(QLatin1String(l.voce));
        ASSERT_NE(a, nullptr);
        // The trigger comes from code, so it is checked separately that a user could reach the
        // entry.
        ASSERT_TRUE(a->isEnabled() && a->isVisible());
        a->trigger();
        const QString pdf = Stampa(QLatin1String(l.titolo) + QStringLiteral(".PDF"));
        ASSERT_EQ(aperti, QStringList{pdf}) << messaggi.texts().join(u'\n').toStdString();
        // A missing or unreadable page count converts to 0, which is below the least of each batch
        // and therefore fails.
        EXPECT_GE(PdfInfoField(pdf, QStringLiteral("Pages")).toInt(), l.pagine);
        EXPECT_TRUE(PdfText(pdf).contains(QLatin1String(l.testo)));
        EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'\n').toStdString();
    }
    // the batches of many sheets carry the batch's title
    EXPECT_EQ(PdfInfoField(Stampa(QStringLiteral("Schede zone e relativi vani.PDF")), QStringLiteral("Title")),
              QStringLiteral("Schede zone e relativi vani"));
}

TEST_F(SchedeComandiTest, TheAdvertisementGoesToTheViewerOrNamesItsFileWhenThereIsNone)
{
    os::ProgramSettings s = os::programSettings();
    s.TestiPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/TESTI");  // the shipped templates
    os::setProgramSettings(s);
    finestra->MostraPaginaNumero(1);
    principale->Voce(QStringLiteral("btnStampaAnnuncio"))->trigger();
    ASSERT_EQ(aperti.size(), 1) << messaggi.texts().join(u'\n').toStdString();
    // Copied out of the list, because the path is still needed after aperti is cleared for the
    // second print.
    const QString pdf = aperti[0];
    // under its own name and title, not the qualification certificate's
    EXPECT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("Annuncio commerciale.PDF"));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Title")), QStringLiteral("Annuncio commerciale"));
    EXPECT_GE(PdfInfoField(pdf, QStringLiteral("Pages")).toInt(), 1);
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'\n').toStdString();

    // no program for PDF files on the desktop
    os::setFileOpener([](const QUrl &) { return false; });
    aperti.clear();
    // Without the first print's file, its existence at the end proves that the second print wrote
    // it again.
    QFile::remove(pdf);
    principale->Voce(QStringLiteral("btnStampaAnnuncio"))->trigger();
    ASSERT_EQ(messaggi.texts().size(), 1);
    const QString testo = messaggi.texts()[0];
    EXPECT_TRUE(testo.startsWith(QStringLiteral("Impossibile visualizzare la stampa"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("non è installato alcun programma per visualizzare i file PDF")));
    // The user has to find the file by hand, so the message must give its full path in the
    // platform's own separators.
    EXPECT_TRUE(testo.contains(QDir::toNativeSeparators(pdf))) << testo.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    // The text speaks of PDF programs in general and must not name a particular one.
    EXPECT_FALSE(testo.contains(QStringLiteral("Acrobat")) || testo.contains(QStringLiteral("Reader")));
}

// "Stampa scheda" of the archive dialogs, registered as the program does at start-up.
class SchedeArchiviTest : public SchedeComandiTest {
protected:
    void SetUp() override
    {
        // The base opens the project first; the two registrations then connect the archive dialogs
        // to the project's archives and to the sheets.
        SchedeComandiTest::SetUp();
        UsaArchiviProgetto();
        UsaSchedeArchivi();
    }
    void TearDown() override
    {
        // Empty values undo the registrations in reverse order, so that they do not remain for
        // later tests in the same process.
        RegistraStampaSchedaArchivi({});
        RegistraArchiviProgetto({});
        SchedeComandiTest::TearDown();
    }
    // Closes the dialog however the step ends, so that the test goes on.
    struct Chiudi {
        QDialog &d;
        // Runs also when a failed ASSERT returns early from the step. Without the reject the modal
        // dialog would stay open and the command that opened it would not return.
        ~Chiudi() { d.reject(); }
    };
    // Finds an action by its visible text, at any depth below the dialog. The result is null when
    // no text matches, so callers check it before use.
    static QAction *Voce(QWidget *d, const QString &testo)
    {
        for (QAction *a : d->findChildren<QAction *>())
            if (a->text() == testo)
                return a;
        return nullptr;
    }
    // The room's element of that kind made current.
    void Elemento(int tipo)
    {
        // The order matters: the focus goes to the room in the tree first, then the element is
        // looked for by TIPO among those of the room. The tests pass 3 for the structures dialog,
        // 5 for the windows and 4 for the ground exchange.
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Soggiorno e cucina")));
        finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
        ASSERT_TRUE(finestra->pratica.DBISAMTableELEMENTI.locate(QStringLiteral("TIPO"), tipo));
    }
    // The one PDF shown, with the sheet's text.
    void SchedaMostrata(const char *testo)
    {
        // Guards the index used below. A failure ends this helper only, so callers that go on
        // reading aperti must allow for an empty list.
        ASSERT_EQ(aperti.size(), 1) << messaggi.texts().join(u'\n').toStdString();
        EXPECT_TRUE(aperti[0].endsWith(QStringLiteral(".PDF"), Qt::CaseInsensitive)) << aperti[0].toStdString();
        EXPECT_GE(PdfInfoField(aperti[0], QStringLiteral("Pages")).toInt(), 1);
        const QString t = PdfText(aperti[0]);
        // On failure the first 400 characters of the PDF's text are shown, enough to recognise
        // which sheet was printed instead.
        EXPECT_TRUE(t.contains(QString::fromUtf8(testo))) << t.left(400).toStdString();
    }
};

TEST_F(SchedeArchiviTest, TheStructuresArchivePrintsTheSheetOfTheElement)
{
    Elemento(3);
    // Set inside the step. If the dialog never appeared, the checks in the step would not run at
    // all, and this flag is what makes the test fail then.
    bool visto = false;
    QuandoAppare<TTabellaStruttureForm>([&](TTabellaStruttureForm &d) {
        Chiudi chiudi{d};
        visto = true;
        QAction *a = Voce(&d, QStringLiteral("Stampa scheda ..."));
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
    });
    // Opens the dialog modally: the step prepared above runs while this call waits, and the call
    // returns once the dialog is rejected.
    finestra->cxGridELEMENTIDBTableView1DblClick();
    ASSERT_TRUE(visto);
    SchedaMostrata("Caratteristiche termiche della struttura");
}

TEST_F(SchedeArchiviTest, TheWindowsArchivePrintsTheSheetOfTheElement)
{
    Elemento(5);
    bool visto = false;
    QuandoAppare<TTabellaInfissiForm>([&](TTabellaInfissiForm &d) {
        Chiudi chiudi{d};
        visto = true;
        // No menu is really opened here, so the signal is sent by hand to each menu that holds the
        // item; whatever sets the item's state at opening runs before the state is read.
        for (QObject *m : d.ItemSTAMPASCHEDA->associatedObjects())
            if (auto *menu = qobject_cast<QMenu *>(m))
                emit menu->aboutToShow();
        ASSERT_TRUE(d.ItemSTAMPASCHEDA->isEnabled());
        d.ItemSTAMPASCHEDA->trigger();
    });
    finestra->cxGridELEMENTIDBTableView1DblClick();
    ASSERT_TRUE(visto);
    SchedaMostrata("Caratteristiche dell'infisso");
}

TEST_F(SchedeArchiviTest, TheThermalBridgesAbacusPrintsTheSheetOfTheBridge)
{
    // the shipped archives hold no bridges: one under a category of its own
    db::Table ponti(db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi"))), QStringLiteral("PONTITERMICI"));
    ponti.open();
    ponti.append();
    ponti.field(QStringLiteral("TIPO")).setInteger(0);
    ponti.field(QStringLiteral("PADRE")).setInteger(0);
    ponti.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Pareti - solai"));
    ponti.field(QStringLiteral("PTDISISTEMA")).setBool(true);  // the abacus lists the system's rows
    ponti.post();
    // Read after the post and before the next append moves the cursor: this key becomes the PADRE
    // of the bridge, which places it under the category.
    const qint64 categoria = ponti.field(QStringLiteral("IDUNICO")).asInteger();
    ponti.append();
    ponti.field(QStringLiteral("TIPO")).setInteger(1);
    ponti.field(QStringLiteral("PADRE")).setInteger(categoria);
    ponti.field(QStringLiteral("CODICE")).setString(QStringLiteral("PTA.001"));
    ponti.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Giunto parete - solaio intermedio"));
    ponti.field(QStringLiteral("DESCRIZIONEESTESA")).setString(QStringLiteral("Giunto parete - solaio intermedio"));
    ponti.field(QStringLiteral("TRASMITTANZALINEICA")).setDouble(0.12);
    ponti.field(QStringLiteral("PTDISISTEMA")).setBool(true);
    ponti.post();
    // The rows are posted and the table closed before the dialog reads the same archive.
    ponti.close();

    bool visto = false;
    QuandoAppare<TTabellaPontiTermiciForm>([&](TTabellaPontiTermiciForm &d) {
        Chiudi chiudi{d};
        visto = true;
        db::Table &t = d.DBISAMTablePONTITERMICI;
        auto *menu = d.findChild<ui::PopupMenu *>(QStringLiteral("PopupMenuALBERO"));
        ASSERT_NE(menu, nullptr);
        QAction *a = Voce(&d, QStringLiteral("Stampa scheda"));
        ASSERT_NE(a, nullptr);
        // The first row is the category, on which the menu must disable the print.
        t.first();
        emit menu->aboutToShow();
        EXPECT_FALSE(a->isEnabled()) << "a category has no sheet";
        // Skips the categories (TIPO 0) down to the first bridge. The check after the loop catches
        // an archive where none is found.
        while (!t.eof() && t.field(QStringLiteral("TIPO")).asInteger() == 0)
            t.next();
        ASSERT_FALSE(t.eof());
        // The focus moves to the bridge and the menu is announced again, since the state left by
        // the category would still be disabled.
        d.cxDBTreeListPONTITERMICI->focusKey(t.field(QStringLiteral("IDUNICO")).asInteger());
        emit menu->aboutToShow();
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    });
    principale->Voce(QStringLiteral("btnTabellaPontiTermici"))->trigger();
    ASSERT_TRUE(visto);
    SchedaMostrata("Caratteristiche del ponte termico");
    // value(0) gives an empty string on an empty list, where an index would be out of range if
    // SchedaMostrata had stopped early.
    EXPECT_TRUE(PdfText(aperti.value(0)).contains(QStringLiteral("PTA.001")));
}

TEST_F(SchedeArchiviTest, TheGroundExchangePrintsTheSheetOfTheFloor)
{
    bool visto = false;
    QuandoAppare<TScambioTerrenoForm>([&](TScambioTerrenoForm &d) {
        Chiudi chiudi{d};
        visto = true;
        db::Table &t = d.DBISAMTableTERRENO;
        // The sheet describes the current row of this table, so an empty one would leave nothing
        // to print.
        ASSERT_TRUE(t.active() && !t.isEmpty());
        d.StampaScheda1->trigger();
    });
    // The step is already waiting for the dialog; the element must still be made current before
    // the button that opens it is pressed.
    Elemento(4);
    finestra->cxDBButtonEditCALCOLADISPERSIONETERRENOPropertiesButtonClick();
    ASSERT_TRUE(visto);
    SchedaMostrata("Caratteristiche scambio termico verso il terreno");
}

} // namespace
