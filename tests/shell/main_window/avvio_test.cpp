// The start of the main program: the document named on the command line, missing settings,
// and the CAD program's message.

#include "../shell_fixture.h"

#include "platform/ui/db_tree_list.h"
#include "platform/ui/translations.h"
#include "shell/main_window/impostazioni_avvio.h"
#include "shell/main_window/messaggio_cad.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>
#include <QToolBar>
#include <atomic>
#include <thread>

namespace {

// Avvia() returns before the document is open: the first show just starts a 100 ms timer, whose
// handler runs the open command. The test therefore checks the state in between, then waits with
// the event loop running. Opening also clears the stored parameter and puts the document on the
// recent list.
TEST_F(ShellTest, TheDocumentNamedOnTheCommandLineOpensAfterTheFirstShow)
{
    const QString esempio = Esempio();
    TMainForm &w = Avvia({esempio});
    EXPECT_EQ(w.FinestraAttiva(), nullptr);  // not yet: the timer opens it
    EXPECT_TRUE(w.TimerOpen()->isActive());
    EXPECT_EQ(w.TimerOpen()->interval(), 100);
    QV_WAIT_TRUE(w.FinestraAttiva() != nullptr);
    TPraticaForm *f = w.FinestraAttiva();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Esempio"));
    EXPECT_EQ(f->pratica.cNomeFileQuovara, esempio);
    EXPECT_TRUE(w.cFileNameParametro.isEmpty());  // taken by the open command
    EXPECT_EQ(w.DocumentiRecenti(), QStringList{esempio});
    EXPECT_TRUE(messaggi.messages().empty());
}

// The name has to be made absolute at the start. The current folder changes before the timer
// fires, so a name resolved only then would point into the wrong folder.
TEST_F(ShellTest, ARelativeCommandLineNameIsTheStartFoldersDocument)
{
    const QString esempio = Esempio();
    // The current folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const QString avvio = QDir::currentPath();
    QDir::setCurrent(QFileInfo(esempio).absolutePath());
    TMainForm &w = Avvia({QFileInfo(esempio).fileName()});
    QDir::setCurrent(QDir::tempPath());  // the start moves to the program's folder before the timer
    QV_WAIT_TRUE(w.FinestraAttiva() != nullptr);
    EXPECT_EQ(w.FinestraAttiva()->pratica.cNomeFileQuovara, QFileInfo(esempio).absoluteFilePath());
    EXPECT_TRUE(messaggi.messages().empty());
    QDir::setCurrent(avvio);
}

TEST_F(ShellTest, AMissingCommandLineDocumentShowsParametroNonValido)
{
    const QString manca = documento("Manca.QVN");
    TMainForm &w = Avvia({manca});
    // Waits for the message, since no window will appear to wait for.
    QV_WAIT_TRUE(messaggi.messages().size() == 1u);
    EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::Information);
    EXPECT_EQ(messaggi.messages()[0].text, manca + QStringLiteral("\r\nParametro non valido."));
    EXPECT_EQ(w.FinestraAttiva(), nullptr);
}

// The shared archives are brought to the current schema at the first show; archives that
// this program cannot read stop there with the reason.
TEST_F(ShellTest, TheFirstShowUpgradesTheSharedArchivesOrSaysWhyItCannot)
{
    const QString archivi = QDir(percorso("archivi")).filePath(QStringLiteral("ARCHIVI2015"));
    // One above the highest format this program knows, and set before the start, because the
    // archives are examined at the first show.
    db::Database::openFolder(archivi)->setFormatVersion(db::Database::kFormatVersion + 1);
    Avvia();
    // No waiting here: the message has to be there when Avvia() returns.
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::Error);
    EXPECT_TRUE(messaggi.messages()[0].text.startsWith(QStringLiteral("Gli archivi condivisi \"%1\" sono stati salvati da una "
                                                                      "versione più recente del programma")
                                                           .arg(QDir::toNativeSeparators(archivi))))
        << messaggi.messages()[0].text.toStdString();
}

// Empty settings make the read fail with a single message and leave the paths empty. The window
// still starts, but with each menu before the last one disabled; help, about and exit remain
// usable, and the timer that would open a document is not running.
TEST_F(ShellTest, WithoutTheProgramsSettingsOnlyHelpAndEsciWork)
{
    EXPECT_FALSE(LeggiImpostazioniProgramma());  // the settings files are empty
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Chiavi di registro mancanti!")});
    EXPECT_TRUE(os::programSettings().BinPath.isEmpty());
    EXPECT_TRUE(os::programSettings().SystemPath2015.isEmpty());

    TMainForm &w = Avvia();
    const QList<QAction *> menu = w.menuBar()->actions();
    // Stops one short of the end: the last menu, "?", is checked separately as the one left
    // enabled.
    for (int i = 0; i + 1 < menu.size(); ++i)
        EXPECT_FALSE(menu[i]->isEnabled()) << menu[i]->text().toStdString();
    EXPECT_TRUE(menu.back()->isEnabled());
    EXPECT_EQ(menu.back()->text(), QStringLiteral("?"));
    EXPECT_TRUE(w.Voce(QStringLiteral("btnEsci"))->isEnabled());
    EXPECT_TRUE(w.Voce(QStringLiteral("btnAbout"))->isEnabled());
    EXPECT_FALSE(w.Voce(QStringLiteral("btnNuovo"))->isEnabled());  // its shortcut does nothing either
    EXPECT_FALSE(w.TimerOpen()->isActive());
    w.btnEsciClick();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ShellTest, TheCadMessageReloadsTheActiveProjectWindowKeepingItsRow)
{
    TMainForm &w = Avvia();
    // Starts at -1, a value that cannot pass for an answer, so the check fails if the call sets
    // nothing.
    int risposte = -1;
    const auto invia = [&risposte] { risposte = InviaMessaggioCADElaborandoEventi(); };
    invia();  // no project open: answered all the same
    EXPECT_GE(risposte, 1);

    w.btnApriClick(TMainForm::Origine::Recenti, Esempio());
    TPraticaForm *f = w.FinestraAttiva();
    ASSERT_NE(f, nullptr);
    db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
    // Puts the tree on a row chosen by the test, so that finding it current after the reload shows
    // that the position was restored.
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Camera da letto")));
    // The CAD program appends an element to the room through its own cursor.
    db::Table cad(db::Database::openFolder(f->pratica.cArchivioPath), QStringLiteral("ELEMENTI"));
    cad.open();
    cad.append();
    // The element is tied to the room the tree stands on: IDVANO takes that row's IDUNICO.
    cad.field(QStringLiteral("IDVANO")).setValue(albero.field(QStringLiteral("IDUNICO")).value());
    cad.field(QStringLiteral("TIPO")).setInteger(3);
    cad.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Parete dalla planimetria"));
    cad.post();
    int aperture = 0;
    // Hooked up after the project was opened, so it counts only reopenings. One message must cause
    // exactly one.
    f->pratica.DBISAMTableDATI.afterOpen = [&aperture](db::Table &) { ++aperture; };

    invia();
    EXPECT_GE(risposte, 1);
    EXPECT_EQ(aperture, 1);  // closed and opened again
    EXPECT_EQ(albero.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Camera da letto"));
    // The row was written through another table object, so finding it here shows that the elements
    // were read again from disk.
    EXPECT_TRUE(f->pratica.DBISAMTableELEMENTI.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Parete dalla planimetria")));
    EXPECT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetVANO"));
}

} // namespace

namespace {

TEST_F(ShellTest, QtsOwnTextsAndEveryCaptionOfTheMainWindowAreItalian)
{
    // Comes before the window is built, so that texts taken from Qt are already translated. The
    // text after the check names the system package that carries the translations.
    ASSERT_TRUE(ui::installQtTranslations()) << "qt6-translations-l10n";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Cerca in:"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));

    TMainForm &w = Avvia();
    QStringList testi;
    for (QAction *m : w.menuBar()->actions()) {
        testi << m->text();
        // Only the direct submenus are collected by title; entries deeper down are not looked at.
        for (QMenu *menu : m->menu()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
            testi << menu->title();
        for (QAction *a : m->menu()->actions())
            testi << a->text();
    }
    for (QToolBar *b : w.findChildren<QToolBar *>())
        for (QAction *a : b->actions())
            testi << a->text();
    // The search is case-sensitive, which is why "browser" is listed in both forms.
    for (const QString &t : testi)
        for (const char *inglese : {"Help", "Windows", "browser", "Browser", "Open", "Save"})
            EXPECT_FALSE(t.contains(QLatin1String(inglese))) << t.toStdString();
    // These two also show that the captions were really collected: the loop above would pass on an
    // empty list.
    EXPECT_TRUE(testi.contains(QStringLiteral("Finestre aperte")));
    EXPECT_TRUE(testi.contains(QStringLiteral("Guida in linea ...")));
}

TEST_F(ShellTest, AGuideThatIsNotInstalledSaysSoInItalian)
{
    TMainForm &w = Avvia();
    const struct {
        const char *voce, *testo;
    } casi[] = {{"btnHelp", "La guida all'uso del programma non è installata"},
                {"btnManuale", "La guida all'uso in formato PDF non è installata"},
                {"BtnGuida192", "La guida normativa non è installata"}};
    for (const auto &c : casi) {
        // Each entry must give one message of its own, so the earlier ones are cleared first.
        messaggi.clear();
        w.Voce(QLatin1String(c.voce))->trigger();
        ASSERT_EQ(messaggi.texts().size(), 1) << c.voce;
        EXPECT_TRUE(messaggi.texts()[0].startsWith(QString::fromUtf8(c.testo))) << messaggi.texts()[0].toStdString();
        // The message has to name the folder where the guide was expected.
        EXPECT_TRUE(messaggi.texts()[0].contains(QDir::toNativeSeparators(percorso("bin")))) << c.voce;
    }
}

// The settings step of the README's run command, on settings of its own.
TEST_F(ShellTest, TheSettingsStepWritesTheKeysOfBothProgramsAndKeepsThoseSet)
{
    const QString configurazione = percorso("xdg");
    QDir().mkpath(configurazione + QStringLiteral("/Velmora"));
    // The test reads its settings from the same folder that the child process derives from
    // XDG_CONFIG_HOME below. Both must agree, or the checks would look at files the step did not
    // write.
    os::Settings::setFolder(configurazione + QStringLiteral("/Velmora"));
    os::Settings(os::SettingsRoot::Machine, QStringLiteral("\\SOFTWARE\\Velmora\\QuovaraCertificazione\\CAD"))
        .setValue(QStringLiteral("DisegniPath"), percorso("doc"));  // set before: kept
    QProcess passo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), configurazione);
    ambiente.insert(QStringLiteral("HOME"), percorso("casa"));
    passo.setProcessEnvironment(ambiente);
    // The program to run comes from the environment. If the variable is unset, nothing starts and
    // the wait below fails.
    passo.start(qEnvironmentVariable("QV_INSTALLA_CHIAVI"), {});
    ASSERT_TRUE(passo.waitForFinished(30000));
    ASSERT_EQ(passo.exitCode(), 0) << passo.readAllStandardError().toStdString();

    const os::Settings programma(os::SettingsRoot::Machine, QLatin1String(os::kProgramKey));
    EXPECT_TRUE(programma.exists());
    EXPECT_TRUE(programma.contains(QStringLiteral("SystemPath2015")));
    const os::Settings cad(os::SettingsRoot::Machine, QStringLiteral("\\SOFTWARE\\Velmora\\QuovaraCertificazione\\CAD"));
    ASSERT_TRUE(cad.exists());
    for (const char *nome : {"BinPath", "SupportPath", "TipiPath", "OutTxtPath", "TmpPath"})
        EXPECT_FALSE(cad.value(QLatin1String(nome), QString()).isEmpty()) << nome;
    // The value written before the step ran, unchanged, while the missing keys next to it were
    // filled in.
    EXPECT_EQ(cad.value(QStringLiteral("DisegniPath"), QString()), percorso("doc"));
    // The CAD support files are where the CAD program looks for them.
    for (const char *file : {"LINEE.LIN", "TRATTI.PAT", "TXT.FNT"})
        EXPECT_TRUE(QFileInfo::exists(cad.value(QStringLiteral("TipiPath"), QString()) + QLatin1Char('/') + QLatin1String(file)))
            << file;
    // The temporary folder must exist as a folder, not merely be named in the settings.
    EXPECT_TRUE(QFileInfo(cad.value(QStringLiteral("TmpPath"), QString())).isDir());
}

} // namespace
