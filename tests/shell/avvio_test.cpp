// The start of the main program: the document named on the command line, missing settings,
// and the CAD program's message.

#include "shell_fixture.h"

#include "platform/ui/db_tree_list.h"
#include "shell/impostazioni_avvio.h"
#include "shell/messaggio_cad.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <atomic>
#include <thread>

namespace {

TEST_F(ShellTest, TheDocumentNamedOnTheCommandLineOpensAfterTheFirstShow)
{
    const QString esempio = Esempio();
    TMainForm &w = Avvia({esempio});
    // Avvia returns before the 100 ms timer has fired, so the window is shown with no project in
    // it.
    EXPECT_EQ(w.FinestraAttiva(), nullptr);  // not yet: the timer opens it
    EXPECT_TRUE(w.TimerOpen()->isActive());
    EXPECT_EQ(w.TimerOpen()->interval(), 100);
    // The timer fires only while events are processed, so the test waits for the window instead of
    // expecting it at once.
    QV_WAIT_TRUE(w.FinestraAttiva() != nullptr);
    TPraticaForm *f = w.FinestraAttiva();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Esempio"));
    EXPECT_EQ(f->pratica.cNomeFileQuovara, esempio);
    // The pending name is cleared once used.
    EXPECT_TRUE(w.cFileNameParametro.isEmpty());  // taken by the open command
    EXPECT_EQ(w.DocumentiRecenti(), QStringList{esempio});
    EXPECT_TRUE(messaggi.messages().empty());
}

TEST_F(ShellTest, ARelativeCommandLineNameIsTheStartFoldersDocument)
{
    const QString esempio = Esempio();
    const QString avvio = QDir::currentPath();
    // The bare file name given below means something only from this folder.
    QDir::setCurrent(QFileInfo(esempio).absolutePath());
    TMainForm &w = Avvia({QFileInfo(esempio).fileName()});
    // The name must have been made absolute by now: resolved only when the timer fires, it would
    // be looked for in the temporary folder.
    QDir::setCurrent(QDir::tempPath());  // the start moves to the program's folder before the timer
    QV_WAIT_TRUE(w.FinestraAttiva() != nullptr);
    EXPECT_EQ(w.FinestraAttiva()->pratica.cNomeFileQuovara, QFileInfo(esempio).absoluteFilePath());
    EXPECT_TRUE(messaggi.messages().empty());
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(avvio);
}

TEST_F(ShellTest, AMissingCommandLineDocumentShowsParametroNonValido)
{
    const QString manca = documento("Manca.QVN");
    TMainForm &w = Avvia({manca});
    // The message comes from the timer too, hence the wait.
    QV_WAIT_TRUE(messaggi.messages().size() == 1u);
    EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::Information);
    EXPECT_EQ(messaggi.messages()[0].text, manca + QStringLiteral("\r\nParametro non valido."));
    EXPECT_EQ(w.FinestraAttiva(), nullptr);
}

TEST_F(ShellTest, WithoutTheProgramsSettingsOnlyHelpAndEsciWork)
{
    EXPECT_FALSE(LeggiImpostazioniProgramma());  // the settings files are empty
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Chiavi di registro mancanti!")});
    EXPECT_TRUE(os::programSettings().BinPath.isEmpty());
    EXPECT_TRUE(os::programSettings().SystemPath2015.isEmpty());

    TMainForm &w = Avvia();
    const QList<QAction *> menu = w.menuBar()->actions();
    // Stops one short of the last menu, the help one, which is checked by itself below.
    for (int i = 0; i + 1 < menu.size(); ++i)
        EXPECT_FALSE(menu[i]->isEnabled()) << menu[i]->text().toStdString();
    EXPECT_TRUE(menu.back()->isEnabled());
    EXPECT_EQ(menu.back()->text(), QStringLiteral("?"));
    EXPECT_TRUE(w.Voce(QStringLiteral("btnEsci"))->isEnabled());
    EXPECT_TRUE(w.Voce(QStringLiteral("btnAbout"))->isEnabled());
    EXPECT_FALSE(w.Voce(QStringLiteral("btnNuovo"))->isEnabled());  // its shortcut does nothing either
    // With no settings the timer is not even started.
    EXPECT_FALSE(w.TimerOpen()->isActive());
    w.btnEsciClick();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ShellTest, TheCadMessageReloadsTheActiveProjectWindowKeepingItsRow)
{
    TMainForm &w = Avvia();
    // Starts at -1, a value that can't pass for an answer; at least 1 is expected after each
    // sending.
    int risposte = -1;
    // Sends the message from a second thread while this one goes on processing events, so that the
    // window can answer a sender that waits for it. Sent from this thread, the message would find
    // nobody processing events.
    const auto invia = [&risposte] {
        std::atomic<bool> fatto = false;
        std::thread mittente([&] {
            risposte = InviaMessaggioCAD();
            // Set after risposte, so the loop can't end before the answer is stored.
            fatto = true;
        });
        while (!fatto)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A thread still joinable when destroyed would end the program; the join also comes before
        // the flag goes out of scope.
        mittente.join();
    };
    invia();  // no project open: answered all the same
    EXPECT_GE(risposte, 1);

    w.btnApriClick(TMainForm::Origine::Recenti, Esempio());
    TPraticaForm *f = w.FinestraAttiva();
    ASSERT_NE(f, nullptr);
    db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
    // Puts the tree on a known room: it gives the new element its IDVANO and is the row that the
    // reload must come back to.
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Camera da letto")));
    // The CAD program appends an element to the room through its own cursor.
    db::Table cad(db::Database::openFolder(f->pratica.cArchivioPath), QStringLiteral("ELEMENTI"));
    cad.open();
    cad.append();
    cad.field(QStringLiteral("IDVANO")).setValue(albero.field(QStringLiteral("IDUNICO")).value());
    cad.field(QStringLiteral("TIPO")).setInteger(3);
    cad.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Parete dalla planimetria"));
    cad.post();
    int aperture = 0;
    // Hooked after the project was opened, so it counts only the openings caused by the message.
    f->pratica.DBISAMTableDATI.afterOpen = [&aperture](db::Table &) { ++aperture; };

    invia();
    EXPECT_GE(risposte, 1);
    EXPECT_EQ(aperture, 1);  // closed and opened again
    // Reopening the tables would lose the position unless it were restored, so the tree must be on
    // the same room again.
    EXPECT_EQ(albero.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Camera da letto"));
    // The project's own table finds the element that the other cursor added.
    EXPECT_TRUE(f->pratica.DBISAMTableELEMENTI.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Parete dalla planimetria")));
    EXPECT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetVANO"));
}

} // namespace
