// The floor plans of a zone of the sample house: the covering panel of an empty list, a plan
// appended over a PDF drawing or a picture with the CAD program started on it, a plan opened,
// and a plan deleted with its drawing, its rooms and its rendered background.

#include "../shell_fixture.h"

#include "platform/os/program_start.h"
#include "platform/ui/db_grid.h"
#include "project/items/nuove_voci.h"
#include "shell/project_window/planimetrie_zona.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QImage>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <csignal>
#include <optional>
#include <sys/types.h>

namespace {

// Drives the floor plan commands of a project window against a temporary project and checks
// tables, files on disk, messages and program starts. The fixture swaps two hooks, the program
// starter and the background chooser, so a start is recorded in a list and the chooser returns
// whatever path the test set. Tests then send commands 42 (append), 43 (delete) and 44 (open) and
// compare the recorded arguments with paths built from the plan's key. Two tests put the real
// starter back: one finds the running program through /proc, the other expects the start to fail.
struct Avvio {
    QString programma;
    QStringList argomenti;
    QString cartella;
};

// A one-page PDF drawing of 200 by 100 mm with a rectangle on it.
void ScriviPDF(const QString &file)
{
    // The painter is declared after the writer and so is destroyed first, which ends the page
    // before the writer goes; the PDF is complete once the function returns.
    QPdfWriter pdf(file);
    // Size and margins are set before the painter begins, because a layout changed during painting
    // would not apply to the page already started.
    pdf.setPageSize(QPageSize(QSizeF(200, 100), QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&pdf);
    p.setPen(QPen(Qt::black, 20));
    // Starts at a quarter of the page and covers half of each side, so the corners stay blank; the
    // PDF test samples a corner pixel to check the paper colour.
    p.drawRect(pdf.width() / 4, pdf.height() / 4, pdf.width() / 2, pdf.height() / 2);
}

// Records starts and scripts the chooser's answer for a project that is already open. Both hooks
// are global and capture this object, so they must not outlive a test.
class PlanimetrieTest : public EsempioApertoTest {
protected:
    void SetUp() override
    {
        EsempioApertoTest::SetUp();
        // The call hands back the starter in force, kept for TearDown. Returning true reports a
        // successful start although nothing runs, so no drawing is ever written by the program in
        // these tests.
        precedente = os::setProgramStarter([this](const QString &programma, const QStringList &argomenti,
                                                  const QString &cartella) {
            avvii.push_back({programma, argomenti, cartella});
            return true;
        });
        // Answers in place of the background dialog: it notes the folder the dialog would open on
        // and returns the current value of sfondo, read at call time. An empty string stands for a
        // cancelled dialog.
        ImpostaSceltaSfondoPlanimetria([this](QWidget *, const QString &cartella) {
            cartellaDialogo = cartella;
            return sfondo;
        });
        QDir(percorso("piante")).mkpath(QStringLiteral("."));
        ChiaveCAD().setValue(QStringLiteral("BinPath"), percorso("cad"));
        // The settings are read, changed in one member and written back whole, so the others keep
        // their values.
        os::ProgramSettings s = os::programSettings();
        s.PlanimetriePath = percorso("piante");
        os::setProgramSettings(s);
        // the first zone of the house, with its page shown
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 1));
        // Kept to check that an appended plan is tied to this zone through IDZONA.
        zona = albero.field(QStringLiteral("IDUNICO")).asInteger();
        finestra->cxDBTreeListSTRUCT->focusKey(zona);
        finestra->DBISAMTableEDIFICIOAfterScroll();
        cartella = finestra->pratica.cArchivioPath;
    }
    void TearDown() override
    {
        // Both hooks go back before the base class tears the window down, as their lambdas point
        // into this fixture.
        os::setProgramStarter(precedente);
        ImpostaSceltaSfondoPlanimetria({});
        EsempioApertoTest::TearDown();
    }
    static os::Settings ChiaveCAD()
    {
        return os::Settings(os::SettingsRoot::Machine, QStringLiteral("\\SOFTWARE\\Velmora\\QuovaraCertificazione\\CAD"));
    }
    db::Table &Tavole() { return finestra->pratica.DBISAMTableTAVOLE; }
    // A stack that is not found counts as a panel not shown.
    bool PannelloVisibile()
    {
        auto *pagine = finestra->findChild<QStackedWidget *>(QStringLiteral("PagineTAVOLE"));
        return pagine && pagine->currentWidget()->objectName() == QLatin1String("PanelNESSUNAPLANIMETRIA");
    }
    QPushButton *PulsantePannello() { return finestra->findChild<QPushButton *>(QStringLiteral("SpeedButtonPLANIMETRIA")); }
    // A plan's drawing is named after its key, not after the original file: key 7 gives "7.dxf" in
    // the project's archive folder.
    QString Pianta(qint64 tavola) const { return cartella + QLatin1Char('/') + QString::number(tavola) + QStringLiteral(".dxf"); }
    // Appends a plan over the file through the action and returns its key.
    qint64 Appendi(const QString &file)
    {
        sfondo = file;
        finestra->Trafficator(42);
        return Tavole().field(QStringLiteral("IDTAVOLA")).asInteger();
    }
    void AggiungiStanze(qint64 tavola, int quante)
    {
        db::Table &stanze = finestra->pratica.DBISAMTablePLANIMETRIE;
        for (int i = 0; i < quante; ++i) {
            stanze.append();
            stanze.field(QStringLiteral("IDTAVOLA")).setInteger(tavola);
            stanze.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Vano %1").arg(i + 1));
            stanze.post();
        }
    }
    // Counts through a second table object opened on the project's folder, so a range or a cursor
    // position in the window's own table cannot change the result.
    int Stanze(qint64 tavola)
    {
        db::Table stanze(db::Database::openFolder(cartella), QStringLiteral("PLANIMETRIE"));
        stanze.open();
        int n = 0;
        // The comparison adds 1 for a matching row and 0 otherwise.
        for (stanze.first(); !stanze.eof(); stanze.next())
            n += stanze.field(QStringLiteral("IDTAVOLA")).asInteger() == tavola;
        return n;
    }

    os::ProgramStarter precedente;
    // Starts in the order they were asked for; tests clear the list before the step they want to
    // look at.
    std::vector<Avvio> avvii;
    // In turn: the path the chooser will return, the folder it was last asked to open on, and the
    // project's archive folder, where drawings and rendered pages are kept.
    QString sfondo, cartellaDialogo, cartella;
    qint64 zona = 0;
};

TEST_F(PlanimetrieTest, APlanOverAPdfDrawingStartsTheCadProgramOnItsFirstPagePicture)
{
    ASSERT_TRUE(Tavole().isEmpty());
    EXPECT_TRUE(PannelloVisibile());
    const QString pdf = percorso("piante") + QStringLiteral("/Pianta.pdf");
    ScriviPDF(pdf);
    sfondo = pdf;
    ASSERT_NE(PulsantePannello(), nullptr);
    // The covering panel's own button has to lead to the same append as command 42, which the
    // other tests use.
    PulsantePannello()->click();
    EXPECT_EQ(cartellaDialogo, percorso("piante"));
    ASSERT_EQ(Tavole().recordCount(), 1);
    EXPECT_EQ(Tavole().field(QStringLiteral("IDZONA")).asInteger(), zona);
    // Name and extension are stored apart and in capitals: "Pianta.pdf" becomes PIANTA and PDF.
    EXPECT_EQ(Tavole().field(QStringLiteral("NOMEORIGINALE")).asString(), QStringLiteral("PIANTA"));
    EXPECT_EQ(Tavole().field(QStringLiteral("ESTENSIONE")).asString(), QStringLiteral("PDF"));
    EXPECT_FALSE(PannelloVisibile());
    // the first page at 300 dpi: 200 by 100 mm
    const QString immagine = cartella + QStringLiteral("/Pianta1.JPG");
    QImageReader lettore(immagine);
    EXPECT_EQ(lettore.format(), QByteArray("jpeg"));
    const QImage figura = lettore.read();
    // 200 mm / 25.4 * 300 = 2362.2 pixels and 100 mm gives 1181.1; the tolerance of 2 absorbs
    // rounding of the page size.
    EXPECT_NEAR(figura.width(), 2362, 2);
    EXPECT_NEAR(figura.height(), 1181, 2);
    // The rectangle begins near pixel (590, 295), so (10, 10) lies on bare paper.
    EXPECT_EQ(qGray(figura.pixel(10, 10)), 255);  // white paper, not transparency
    const qint64 tavola = Tavole().field(QStringLiteral("IDTAVOLA")).asInteger();
    ASSERT_EQ(avvii.size(), 1u);
    EXPECT_EQ(avvii[0].programma, percorso("cad") + QStringLiteral("/QuovaraCAD"));
    EXPECT_EQ(avvii[0].cartella, percorso("cad"));
    // The background handed over is the rendered JPEG, not the PDF, and the file to save to is
    // named by the new key.
    EXPECT_EQ(avvii[0].argomenti,
              (QStringList{QStringLiteral("/CREASFONDO"), immagine, QStringLiteral("/SALVA:") + Pianta(tavola)}));
}

TEST_F(PlanimetrieTest, PictureBackgroundsKeepTheirExtensionAndOpeningPassesOnlyThePlan)
{
    // Mixed case and a space in the names show that only the stored fields are capitalised; the
    // path passed to the program keeps its spelling.
    const struct {
        const char *file;
        const char *estensione, *nome;
    } casi[] = {{"rilievo.jpeg", "JPEG", "RILIEVO"}, {"Piano terra.Bmp", "BMP", "PIANO TERRA"}, {"base.dxf", "DXF", "BASE"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.file);
        const QString file = percorso("piante") + QLatin1Char('/') + QLatin1String(c.file);
        // An empty file is enough, since these backgrounds are passed on by path and not rendered
        // as a PDF is.
        QFile(file).open(QIODevice::WriteOnly);
        avvii.clear();
        const qint64 tavola = Appendi(file);
        EXPECT_EQ(Tavole().field(QStringLiteral("ESTENSIONE")).asString(), QLatin1String(c.estensione));
        EXPECT_EQ(Tavole().field(QStringLiteral("NOMEORIGINALE")).asString(), QString::fromUtf8(c.nome));
        ASSERT_EQ(avvii.size(), 1u);
        EXPECT_EQ(avvii[0].argomenti, (QStringList{QStringLiteral("/CREASFONDO"), file, QStringLiteral("/SALVA:") + Pianta(tavola)}));
        avvii.clear();
        // Acts on the current row, which is the plan just appended.
        finestra->Trafficator(44);  // open the plan: only its path
        ASSERT_EQ(avvii.size(), 1u);
        EXPECT_EQ(avvii[0].argomenti, QStringList{Pianta(tavola)});
    }
    // a cancelled dialog adds nothing
    avvii.clear();
    Appendi(QString());
    // The three plans of the loop are still there, since no case deletes its own.
    EXPECT_EQ(Tavole().recordCount(), 3);
    EXPECT_TRUE(avvii.empty());
}

TEST_F(PlanimetrieTest, DeletingAPlanRemovesItsDrawingItsRoomsAndItsRenderedBackground)
{
    const QString pdf = percorso("piante") + QStringLiteral("/Pianta.pdf");
    ScriviPDF(pdf);
    const qint64 prima = Appendi(pdf);
    const QString jpeg = percorso("piante") + QStringLiteral("/rilievo.jpeg");
    QFile(jpeg).open(QIODevice::WriteOnly);
    const qint64 seconda = Appendi(jpeg);
    // The recording starter runs nothing, so the test writes the drawings that the program would
    // have saved.
    for (qint64 t : {prima, seconda}) {
        QFile f(Pianta(t));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0\nEOF\n");
    }
    // Different room counts, 3 and 2, tell the two plans apart in the checks after the deletion.
    AggiungiStanze(prima, 3);
    AggiungiStanze(seconda, 2);
    ASSERT_TRUE(QFile::exists(cartella + QStringLiteral("/Pianta1.JPG")));

    // The second append left its own plan current; the delete command works on the current row, so
    // the cursor goes back to the first.
    ASSERT_TRUE(Tavole().locate(QStringLiteral("IDTAVOLA"), prima));
    messaggi.clear();
    // The answer is queued before the command, because the question is asked while the command
    // runs.
    messaggi.answer(Button::Cancel);
    finestra->Trafficator(43);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare la planimetria selezionata?")});
    EXPECT_EQ(Tavole().recordCount(), 2);
    EXPECT_TRUE(QFile::exists(Pianta(prima)));

    messaggi.answer(Button::Ok);
    finestra->Trafficator(43);
    EXPECT_EQ(Tavole().recordCount(), 1);
    EXPECT_FALSE(QFile::exists(Pianta(prima)));
    EXPECT_FALSE(QFile::exists(cartella + QStringLiteral("/Pianta1.JPG")));
    EXPECT_EQ(Stanze(prima), 0);
    // Only the rooms of the deleted plan may go; a deletion over the whole table would show here.
    EXPECT_EQ(Stanze(seconda), 2);
    EXPECT_TRUE(QFile::exists(Pianta(seconda)));
    // A range left on the rooms table would hide the other plans' rooms from later users of it.
    EXPECT_FALSE(finestra->pratica.DBISAMTablePLANIMETRIE.hasRange());

    // the last plan, without its drawing on disk: the list empties and the panel covers it
    QFile::remove(Pianta(seconda));
    // A drawing already missing from disk must not stop the row and its rooms from being deleted.
    messaggi.answer(Button::Ok);
    finestra->Trafficator(43);
    EXPECT_TRUE(Tavole().isEmpty());
    EXPECT_EQ(Stanze(seconda), 0);
    EXPECT_TRUE(PannelloVisibile());
    EXPECT_TRUE(QFile::exists(jpeg));  // the user's own picture stays where it was
}

TEST_F(PlanimetrieTest, TheListShowsThePlansOfTheZoneShown)
{
    const QString pdf = percorso("piante") + QStringLiteral("/Pianta.pdf");
    ScriviPDF(pdf);
    Appendi(pdf);
    const QString jpeg = percorso("piante") + QStringLiteral("/rilievo.jpeg");
    QFile(jpeg).open(QIODevice::WriteOnly);
    Appendi(jpeg);
    auto *griglia = finestra->findChild<ui::DbGrid *>(QStringLiteral("cxGridTAVOLE"));
    ASSERT_NE(griglia, nullptr);
    EXPECT_EQ(griglia->model()->rowCount(), 2);
    EXPECT_EQ(griglia->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Nome disegno originale"));
    EXPECT_EQ(griglia->model()->index(0, 2).data().toString(), QStringLiteral("PIANTA"));
    EXPECT_EQ(griglia->model()->index(1, 1).data().toString(), QStringLiteral("JPEG"));
    // a double click opens the plan of its row
    avvii.clear();
    // Focusing the row first moves the table to that plan; the expected path is then read from the
    // table's current row.
    griglia->setFocusedRow(0);
    emit griglia->doubleClicked(griglia->model()->index(0, 0));
    ASSERT_EQ(avvii.size(), 1u);
    EXPECT_EQ(avvii[0].argomenti, QStringList{Pianta(Tavole().field(QStringLiteral("IDTAVOLA")).asInteger())});
    // a look at the page as a certifier sees it
    if (const QString cartellaFoto = qEnvironmentVariable("QV_FOTO"); !cartellaFoto.isEmpty()) {
        // Runs only when QV_FOTO names a folder, and checks nothing; the wait lets the page
        // repaint before it is grabbed.
        auto *schede = finestra->PageControlZONA;
        for (int i = 0; i < schede->count(); ++i)
            if (schede->widget(i)->objectName() == QLatin1String("TabSheetPLANIMETRIE"))
                schede->setCurrentIndex(i);
        finestra->window()->resize(1200, 700);
        QTest::qWait(200);
        finestra->window()->grab().save(cartellaFoto + QStringLiteral("/planimetrie.png"));
    }
    // another zone has none
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Seconda zona"), false);
    // Reads the key from the current row of the tree table, so the zone just appended has to be
    // current here.
    finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    finestra->DBISAMTableEDIFICIOAfterScroll();
    EXPECT_TRUE(PannelloVisibile());
    EXPECT_EQ(griglia->contextMenuPolicy(), Qt::NoContextMenu);
    if (const QString cartellaFoto = qEnvironmentVariable("QV_FOTO"); !cartellaFoto.isEmpty()) {
        QTest::qWait(200);
        finestra->window()->grab().save(cartellaFoto + QStringLiteral("/planimetrie_vuota.png"));
    }
}

// The process running `programma` with `argomento` among its arguments, when there is one.
std::optional<pid_t> Processo(const QString &programma, const QString &argomento)
{
    // Folders whose name is not a number are no processes, and a process may end between the
    // listing and the opening of its file; both are skipped.
    for (const QString &voce : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numero = false;
        const pid_t pid = voce.toInt(&numero);
        QFile riga(QStringLiteral("/proc/%1/cmdline").arg(voce));
        if (!numero || !riga.open(QIODevice::ReadOnly))
            continue;
        // The arguments in cmdline are separated by NUL bytes, so spaces in a path do not split
        // it. The first part must equal the program's path and a later one the whole argument.
        const QList<QByteArray> parti = riga.readAll().split('\0');
        if (!parti.isEmpty() && QString::fromLocal8Bit(parti.front()) == programma
            && parti.contains(argomento.toLocal8Bit()))
            return pid;
    }
    return std::nullopt;
}

// Whether the process has ended (gone, or left for its parent to collect).
bool Finito(pid_t pid)
{
    QFile stato(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stato.open(QIODevice::ReadOnly))
        return true;
    const QByteArray riga = stato.readAll();
    // The line reads like "123 (name) Z 1 ...", and the name may itself hold spaces or brackets,
    // so the state letter is taken two characters after the last closing bracket. If no bracket
    // was read the process counts as still running, and the caller asks again.
    const qsizetype chiusa = riga.lastIndexOf(')');
    return chiusa >= 0 && riga.mid(chiusa + 2, 1) == "Z";
}

// The settings of the run command's step, the program where the build puts it, started for real.
TEST_F(PlanimetrieTest, ThePlanPageStartsQuovaraCADWhereTheSettingsStepPutsIt)
{
    const QString configurazione = percorso("xdg"), runtime = percorso("runtime");
    for (const QString &c : {configurazione + QStringLiteral("/Velmora"), runtime, percorso("casa")})
        QDir().mkpath(c);
    // A runtime folder must be accessible to its owner alone.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess passo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), configurazione);
    ambiente.insert(QStringLiteral("HOME"), percorso("casa"));
    passo.setProcessEnvironment(ambiente);
    passo.start(qEnvironmentVariable("QV_INSTALLA_CHIAVI"), {});
    ASSERT_TRUE(passo.waitForFinished(30000));
    ASSERT_EQ(passo.exitCode(), 0) << passo.readAllStandardError().toStdString();
    // From here the settings are those the step wrote, in place of the BinPath set by the fixture.
    os::Settings::setFolder(configurazione + QStringLiteral("/Velmora"));
    EXPECT_EQ(ProgrammaCAD(), qEnvironmentVariable("QV_QUOVARACAD"));

    // The program started inherits settings, home and runtime folder of its own.
    const QByteArray prima[3] = {qgetenv("XDG_CONFIG_HOME"), qgetenv("HOME"), qgetenv("XDG_RUNTIME_DIR")};
    qputenv("XDG_CONFIG_HOME", configurazione.toLocal8Bit());
    qputenv("HOME", percorso("casa").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    // An empty starter selects the real start of a process.
    os::setProgramStarter({});
    const QString disegno = percorso("piante") + QStringLiteral("/base.dxf");
    QFile base(disegno);
    ASSERT_TRUE(base.open(QIODevice::WriteOnly));
    // A minimal DXF drawing: one line on layer 0 from (0, 0) to (4, 3).
    base.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n4\n21\n3\n0\nENDSEC\n0\nEOF\n");
    base.close();
    messaggi.clear();
    const qint64 tavola = Appendi(disegno);
    // The environment can go back at once, as the child took its copy when it was started.
    qputenv("XDG_CONFIG_HOME", prima[0]);
    qputenv("HOME", prima[1]);
    qputenv("XDG_RUNTIME_DIR", prima[2]);
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();

    std::optional<pid_t> pid;
    // One limit of 60 seconds covers both finding the process and waiting for its drawing.
    QDeadlineTimer attesa(60000);
    // The starter reports only success or failure, so the process is recognised by its /SALVA:
    // argument, which holds this project's path.
    while (!(pid = Processo(qEnvironmentVariable("QV_QUOVARACAD"), QStringLiteral("/SALVA:") + Pianta(tavola))) && !attesa.hasExpired())
        QTest::qWait(50);
    ASSERT_TRUE(pid.has_value());
    // Started on the new plan, it writes it.
    while (!QFileInfo::exists(Pianta(tavola)) && !attesa.hasExpired())
        QTest::qWait(50);
    // An EXPECT, not an ASSERT, so that the process is still terminated when the drawing never
    // appears.
    EXPECT_TRUE(QFileInfo::exists(Pianta(tavola)));
    ::kill(*pid, SIGTERM);
    QDeadlineTimer fine(20000);
    while (!Finito(*pid) && !fine.hasExpired())
        QTest::qWait(50);
    EXPECT_TRUE(Finito(*pid));
}

TEST_F(PlanimetrieTest, AStartThatFailsNamesTheProgram)
{
    // The real start is wanted here; the configured folder holds no program, so it fails.
    os::setProgramStarter({});
    const QString jpeg = percorso("piante") + QStringLiteral("/rilievo.jpeg");
    QFile(jpeg).open(QIODevice::WriteOnly);
    messaggi.clear();
    Appendi(jpeg);
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_EQ(messaggi.texts()[0], QStringLiteral("Impossibile avviare QuovaraCAD: ")
                                       + QDir::toNativeSeparators(percorso("cad") + QStringLiteral("/QuovaraCAD")) + QLatin1Char('.'));
    // Settings naming no folder for it.
    ChiaveCAD().remove(QStringLiteral("BinPath"));
    messaggi.clear();
    // With BinPath removed there is no path to name, so the message speaks of the program's folder
    // instead.
    finestra->Trafficator(44);
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Impossibile avviare QuovaraCAD: la cartella del programma")));
}

} // namespace
