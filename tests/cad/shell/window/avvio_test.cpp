/*
 * Starts the drawing window with various command lines and checks what is opened, saved, reported
 * and left on disk. The avvia call of prova::Finestra does the first half of the work; when it
 * opens a drawing or creates a plan it leaves TimerZOOMTUTTO active. Several tests then call
 * TimerZOOMTUTTOTimer themselves, so that the fit, the background and the snap change happen at a
 * known moment. Dialogs met in that step are answered through the global hook
 * cad::EseguiFinestraProva, which has to be set before the step and cleared after it.
 */
#include "cad/building/ui/finestra_vani.h"
#include "cad/properties/ui/finestra_immagine.h"
#include "cad/properties/ui/modale.h"
#include "cad/draw/estensioni.h"
#include "cad/shell/window/vista_disegno.h"
#include "cad/files/lettore_dxf.h"
#include "cad/shell/bindings/legame_comandi.h"
#include "cad/shell/bindings/legame_sfondo.h"
#include "cad/shell/bindings/legame_vani.h"
#include "cad/shell/window/parametri_avvio.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "project/schema/raccomandazioni.h"
#include "platform/os/single_instance.h"
#include "../prova_finestra.h"

#include "cad/building/ui/finestra_vani.h"
#include "cad/shell/bindings/legame_vani.h"

#include <QAction>
#include <QFileInfo>
#include <QTimer>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>

namespace {

// A small picture standing for the scanned plan.
QString immagine(const prova::Finestra &f, const QString &nome)
{
    // The format is given as "JPG" and not left to the file name, so the same bytes are written
    // for .jpg and .jpeg. A failed save is recorded but the path is still returned.
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QString file = f.percorso(nome);
    EXPECT_TRUE(img.save(file, "JPG"));
    return file;
}

// The windows the start opens (image properties, calibration, background) are closed at once.
struct FinestreAnnullate {
    FinestreAnnullate()
    {
        // The hook is global, so the answer holds for every dialog run through it while this
        // object lives, whichever window asks.
        cad::EseguiFinestraProva = [](QDialog &) { return cad::kModaleAnnulla; };
    }
    // Clearing the hook in the destructor also covers a test that returns early from a failed
    // ASSERT; otherwise the next test would inherit the answer.
    ~FinestreAnnullate() { cad::EseguiFinestraProva = nullptr; }
};

// Counts entities, not list entries: a polyline fills one entry for its head and one for each
// point, and only heads add 1. A line and a three-point polyline take five entries and count as 2.
int entita(const cad::ContestoDisegno &ctx)
{
    int n = 0;
    for (const auto &r : ctx.ListaEntita)
        n += r->testata();
    return n;
}

}  // namespace

TEST(ParametriAvvio, Switches)
{
    // The extension is compared without regard to case and is taken from the file name alone: in
    // "/a.dxf/p" the dot belongs to the folder, so the path is refused.
    EXPECT_TRUE(cad::FileAvvioAccettato(QStringLiteral("/a/b/Pianta.DXF")));
    EXPECT_TRUE(cad::FileAvvioAccettato(QStringLiteral("p.JpEg")));
    EXPECT_TRUE(cad::FileAvvioAccettato(QStringLiteral("p.bmp")));
    EXPECT_FALSE(cad::FileAvvioAccettato(QStringLiteral("p.dwg")));
    EXPECT_FALSE(cad::FileAvvioAccettato(QStringLiteral("/a.dxf/p")));
    // The switch may stand at any place in the list but must be in capitals, unlike the save
    // switch below.
    EXPECT_TRUE(cad::ParametroCreaSfondo({QStringLiteral("x"), QStringLiteral("/CREASFONDO")}));
    EXPECT_FALSE(cad::ParametroCreaSfondo({QStringLiteral("/creasfondo")}));
    // The save prefix matches in any case and needs its colon, so a bare "/SALVA" adds no path.
    // The paths found keep the order of the arguments.
    EXPECT_EQ(cad::PercorsiSalva({QStringLiteral("/salva:/p/12.dxf"), QStringLiteral("/SALVA"), QStringLiteral("/SALVA:b")}),
              (QStringList{QStringLiteral("/p/12.dxf"), QStringLiteral("b")}));
    // The copy takes folder and base name from the plan and the extension from the picture: /p/12
    // plus .jpeg.
    EXPECT_EQ(cad::CopiaRasterAccanto(QStringLiteral("/p/12.dxf"), QStringLiteral("/q/foto.jpeg")), QStringLiteral("/p/12.jpeg"));
}

TEST(Avvio, DrawingOfTheCommandLineIsOpened)
{
    prova::Finestra f;
    // The switch ahead of the drawing is passed over. The second name leaves no trace: the drawing
    // stays pianta.dxf, and the empty list of shown messages below proves that altro.dxf was not
    // even reported.
    cad::TFinPrincipale &w = f.avvia({QStringLiteral("/*NoFileCheck"), prova::dati(QStringLiteral("pianta.dxf")),
                                      QStringLiteral("altro.dxf")});
    EXPECT_EQ(w.NomeDisegno, QFileInfo(prova::dati(QStringLiteral("pianta.dxf"))).absoluteFilePath());
    EXPECT_EQ(w.CartellaLavoro, QFileInfo(prova::dati(QStringLiteral("pianta.dxf"))).absolutePath());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("QuovaraCAD v. 3.01i - [pianta.dxf]"));
    EXPECT_GT(entita(w.Contesto()), 40);
    EXPECT_FALSE(w.Contesto().DisegnoModificato);
    EXPECT_TRUE(w.TimerZOOMTUTTO->isActive());
    EXPECT_TRUE(f.risposte.mostrati.empty());
    // The deferred step finds no plan table beside a drawing opened outside a project.
    w.TimerZOOMTUTTOTimer();
    EXPECT_FALSE(w.TimerZOOMTUTTO->isActive());
    EXPECT_TRUE(f.messaggi().back().startsWith(QStringLiteral("Tabella TAVOLE non trovata")));
}

TEST(Avvio, PlanOfAProjectIsFittedWithEndPointSnap)
{
    prova::Finestra f;
    const QString lavoro = f.percorso(QStringLiteral("lavoro"));
    // The TAVOLE table beside the drawing is what makes the deferred step treat it as a project's
    // plan; it may be empty. It is created before the copy below because QFile::copy does not make
    // the destination folder.
    db::Database::openFolder(lavoro, db::Database::Mode::Create)
        ->createTable(QStringLiteral("TAVOLE"), {db::fString(QStringLiteral("IDTAVOLA"), 40), db::fString(QStringLiteral("ESTENSIONE"), 4)});
    const QString pianta = lavoro + QStringLiteral("/1.dxf");
    ASSERT_TRUE(QFile::copy(prova::dati(QStringLiteral("pianta.dxf")), pianta));
    cad::TFinPrincipale &w = f.avvia({pianta});
    w.Contesto().Vista.ScalaVista = 5;  // moved away since the open
    w.TimerZOOMTUTTOTimer();
    EXPECT_TRUE(f.messaggi().contains(QStringLiteral("Zoom estensione")));
    // Then the tracing of the partitions begins.
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("MURO PARETE INTERNA: Inserire il primo punto (e,n,q)"));
    EXPECT_EQ(w.Comandi->Disegno().ElementoTracciato, 2);
    // The rooms' list is ready in the rooms window, which stays hidden.
    ASSERT_TRUE(w.Vani->FinestraVaniAperta());
    EXPECT_FALSE(w.Vani->FinestraVani().isVisible());
    // The scale was set to 5 by hand before the step, so a value under 1 can only come from a new
    // fit.
    EXPECT_LT(w.Contesto().Vista.ScalaVista, 1);
    // The mask 0x82 looks at two snap bits together, 0x02 and 0x80. The result 0x02 means that end
    // point is on and nearest is off; other snap bits are left out of the check.
    EXPECT_EQ(w.Contesto().Osnap.Modi & 0x82, 0x02);
    EXPECT_TRUE(w.AzioniOsnap.at(453)->isChecked());
}

TEST(Avvio, MissingFileIsReportedAndTheScanGoesOn)
{
    prova::Finestra f;
    const QString manca = f.percorso(QStringLiteral("manca.dxf"));
    cad::TFinPrincipale &w = f.avvia({manca, prova::dati(QStringLiteral("pianta.dxf"))});
    // The size is asserted because the next line indexes the first message. Exactly one is
    // expected: the second argument opens without any.
    ASSERT_EQ(f.risposte.mostrati.size(), 1u);
    EXPECT_EQ(f.risposte.mostrati[0].testo, manca + QStringLiteral("\r\nFile non trovato - Parametro non valido"));
    EXPECT_TRUE(w.NomeDisegno.endsWith(QStringLiteral("pianta.dxf")));
}

TEST(Avvio, SwitchesOnlyGiveTheNewDrawing)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia({QStringLiteral("/CREASFONDO"), QStringLiteral("/*NoFileCheck")});
    // An empty NomeDisegno is the mark of an unnamed drawing; the file name in the title is only a
    // placeholder. With nothing opened there is nothing to fit, so the timer stays off.
    EXPECT_TRUE(w.NomeDisegno.isEmpty());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("QuovaraCAD v. 3.01i - [Nuovo Disegno.dxf]"));
    EXPECT_FALSE(w.TimerZOOMTUTTO->isActive());
    EXPECT_EQ(entita(w.Contesto()), 0);
}

TEST(Avvio, NewPlanOverAPictureSavesTheEmptyDrawingAndCopiesThePicture)
{
    // Both extensions are tried because the copy must keep the picture's own: 12.jpg beside the
    // plan in the first round, 12.jpeg in the second. Each round has its own window and folder.
    for (const QString estensione : {QStringLiteral(".jpg"), QStringLiteral(".jpeg")}) {
        prova::Finestra f;
        const QString foto = immagine(f, QStringLiteral("scansione") + estensione);
        QDir().mkpath(f.percorso(QStringLiteral("lavoro")));
        const QString pianta = f.percorso(QStringLiteral("lavoro/12.dxf"));
        // Here the save switch is in small letters and still works, while /CREASFONDO has to be in
        // capitals.
        cad::TFinPrincipale &w = f.avvia({QStringLiteral("/CREASFONDO"), foto, QStringLiteral("/salva:") + pianta});
        EXPECT_TRUE(w.FlagSfondo);
        EXPECT_EQ(w.NomeDisegno, pianta);
        EXPECT_EQ(w.CartellaLavoro, f.percorso(QStringLiteral("lavoro")));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("QuovaraCAD v. 3.01i - [12.dxf]"));
        // Plan and copy are already on disk before the deferred step runs; that step only deals
        // with the background.
        ASSERT_TRUE(QFileInfo::exists(pianta));
        EXPECT_TRUE(QFileInfo::exists(f.percorso(QStringLiteral("lavoro/12")) + estensione)) << estensione.toStdString();
        // The saved plan reads back as an empty drawing.
        cad::ContestoDisegno letto;
        QString errore;
        // Reading into a fresh context checks the file itself, independently of what the window
        // holds in memory.
        ASSERT_TRUE(cad::LeggiFileDXF(letto, cad::LetturaApri, pianta, letto.ListaEntita, QStringLiteral("*"), errore, 0, 0))
            << errore.toStdString();
        EXPECT_EQ(entita(letto), 0);
        EXPECT_TRUE(w.TimerZOOMTUTTO->isActive());
        // The picture taken in its window, the calibration put off.
        cad::EseguiFinestraProva = [](QDialog &d) {
            // The answer depends on the dialog's type: only the image properties window is
            // accepted. One Ok for all would also accept the calibration, which this case wants
            // put off.
            return dynamic_cast<cad::TFPropImm *>(&d) ? cad::kModaleOk : cad::kModaleAnnulla;
        };
        w.TimerZOOMTUTTOTimer();
        cad::EseguiFinestraProva = nullptr;
        EXPECT_TRUE(QFileInfo::exists(pianta));
        EXPECT_EQ(w.Sfondo->Immagini().Lista.size(), 1u);
        // A picture background: calibration on, the four background items off, nearest snap.
        EXPECT_TRUE(w.VociSfondo.at(QStringLiteral("Calibrazione sfondo"))->isEnabled());
        EXPECT_FALSE(w.VociSfondo.at(QStringLiteral("Elimina sfondo"))->isEnabled());
        // The reverse of a drawing background: 0x80 is set and 0x02 cleared, and the checked snap
        // actions follow, 458 on and 453 off.
        EXPECT_EQ(w.Contesto().Osnap.Modi & 0x82, 0x80);
        EXPECT_TRUE(w.AzioniOsnap.at(458)->isChecked());
        EXPECT_FALSE(w.AzioniOsnap.at(453)->isChecked());
    }
}

TEST(Avvio, NewPlanOverADrawingMakesNoCopy)
{
    prova::Finestra f;
    const QString pianta = f.percorso(QStringLiteral("12.dxf"));
    cad::TFinPrincipale &w = f.avvia({QStringLiteral("/CREASFONDO"), prova::dati(QStringLiteral("pianta.dxf")),
                                      QStringLiteral("/SALVA:") + pianta});
    EXPECT_TRUE(QFileInfo::exists(pianta));
    // The whole folder is listed, not just one name, so a copy of the background drawing under any
    // name would fail the test.
    EXPECT_EQ(QDir(f.cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("12.dxf")});
    EXPECT_EQ(entita(w.Contesto()), 0);  // the background is not the plan
    // The guard stays alive to the end of the test, so it covers the timer step on the next line.
    const FinestreAnnullate annullate;
    w.TimerZOOMTUTTOTimer();
    EXPECT_TRUE(w.VociSfondo.at(QStringLiteral("Elimina sfondo"))->isEnabled());
    EXPECT_FALSE(w.VociSfondo.at(QStringLiteral("Calibrazione sfondo"))->isEnabled());
    EXPECT_EQ(w.Contesto().Osnap.Modi & 0x82, 0x02);
}

TEST(Avvio, ACancelledBackgroundLeavesNeitherThePlanNorItsRow)
{
    // The main program added the plan's row 12 and asked for 12.dxf over a drawing or a picture;
    // the user cancels the background's window (the drawing's, or the picture's "Proprietà
    // immagine"): no file, no copy of the picture, no row, an unnamed drawing, no picture
    // under it. Taken, all stay.
    for (const bool figura : {false, true})
    for (const bool preso : {false, true}) {
        // The four combinations run the same checks, so the trace adds the current one to a
        // failure message, for example "figura annullata".
        SCOPED_TRACE(std::string(figura ? "figura " : "disegno ") + (preso ? "presa" : "annullata"));
        prova::Finestra f;
        const QString lavoro = f.percorso(QStringLiteral("lavoro"));
        QDir().mkpath(lavoro);
        schema::CreaTabellaTAVOLE(lavoro);
        {
            db::Table t(db::Database::openFolder(lavoro), QStringLiteral("TAVOLE"));
            t.open();
            // The test never sets IDTAVOLA: it relies on the table numbering the rows from 1 to
            // 12, so that the last row belongs to 12.dxf.
            for (int k = 0; k < 12; ++k) {
                t.append();
                t.field(QStringLiteral("ESTENSIONE")).setString(QStringLiteral("DXF"));
                t.post();
            }
        }
        // A new query is opened at every call, so the ids are those stored at that moment, before
        // the start or after the answer.
        const auto righe = [&lavoro] {
            db::Query q(db::Database::openFolder(lavoro), QStringLiteral("SELECT IDTAVOLA FROM TAVOLE ORDER BY IDTAVOLA"));
            QList<int> r;
            for (q.open(); !q.eof(); q.next())
                r << int(q.field(QStringLiteral("IDTAVOLA")).asInteger());
            return r;
        };
        ASSERT_EQ(righe().size(), 12);
        const QString pianta = lavoro + QStringLiteral("/12.dxf"), copia = lavoro + QStringLiteral("/12.jpg");
        const QString sfondo = figura ? immagine(f, QStringLiteral("scansione.jpg")) : prova::dati(QStringLiteral("pianta.dxf"));
        cad::TFinPrincipale &w = f.avvia({QStringLiteral("/CREASFONDO"), sfondo, QStringLiteral("/SALVA:") + pianta});
        // The plan, and the copy when the background is a picture, exist before the user has
        // answered. Cancelling therefore has to remove files already written, not merely avoid
        // writing them.
        ASSERT_TRUE(QFileInfo::exists(pianta));
        EXPECT_EQ(QFileInfo::exists(copia), figura);
        cad::EseguiFinestraProva = [preso](QDialog &) { return preso ? cad::kModaleOk : cad::kModaleAnnulla; };
        w.TimerZOOMTUTTOTimer();
        cad::EseguiFinestraProva = nullptr;
        EXPECT_EQ(QFileInfo::exists(pianta), preso);
        EXPECT_EQ(QFileInfo::exists(copia), figura && preso);
        // The condition is (figura && preso): a drawing background adds no picture to this list
        // even when it is accepted.
        EXPECT_EQ(w.Sfondo->Immagini().Lista.size(), figura && preso ? 1u : 0u);
        if (figura)
            EXPECT_EQ(w.VociSfondo.at(QStringLiteral("Calibrazione sfondo"))->isEnabled(), preso);
        EXPECT_EQ(righe().contains(12), preso);
        // Cancelling removes row 12 alone, which leaves 12 - 1 = 11.
        EXPECT_EQ(righe().size(), preso ? 12 : 11);  // the project's other plans stay
        EXPECT_EQ(w.NomeDisegno.isEmpty(), !preso);
        if (!preso) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("QuovaraCAD v. 3.01i - [Nuovo Disegno.dxf]"));
            EXPECT_EQ(f.messaggi().back(), QStringLiteral("Sfondo annullato: la tavola \"12.dxf\" non è stata creata"));
            EXPECT_FALSE(w.Contesto().DisegnoModificato);
        }
    }
}

TEST(Avvio, LowerCaseBackgroundSwitchIsNotRecognised)
{
    prova::Finestra f;
    const QString foto = immagine(f, QStringLiteral("s.jpg"));
    const QString pianta = f.percorso(QStringLiteral("12.dxf"));
    cad::TFinPrincipale &w = f.avvia({QStringLiteral("/creasfondo"), foto, QStringLiteral("/SALVA:") + pianta});
    // Without the switch in capitals the save path alone has no effect: no background is asked for
    // and 12.dxf is not written.
    EXPECT_FALSE(w.FlagSfondo);
    EXPECT_FALSE(QFileInfo::exists(pianta));
}

TEST(Avvio, SecondStartHandsItsCommandLineToTheFirstAndEnds)
{
    QTemporaryDir runtime;
    // The test process takes the part of the first copy. The temporary object made below with the
    // same folder and key must find the place taken.
    os::SingleInstance prima(runtime.path() + QStringLiteral("/Quovara"), QStringLiteral("Vuve_VAD_ORE"));
    ASSERT_TRUE(prima.primary());
    EXPECT_FALSE(os::SingleInstance(runtime.path() + QStringLiteral("/Quovara"), QStringLiteral("Vuve_VAD_ORE")).primary());
    // The spy is connected before the second process starts, so the arguments cannot arrive
    // unobserved.
    QSignalSpy ricevuti(&prima, &os::SingleInstance::argumentsReceived);

    QProcess seconda;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child looks for the first copy under this directory. Pointing it to the temporary one
    // makes the two meet there, away from any copy running in the user's session.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    seconda.setProcessEnvironment(env);
    // The space, the backslashes and the accented letter would show any splitting or re-encoding
    // on the way.
    const QStringList argomenti{QStringLiteral("C:\\Progetti\\pianta 1.dxf"), QStringLiteral("/SALVA:è.dxf")};
    seconda.start(qEnvironmentVariable("QV_QUOVARACAD"), argomenti);
    ASSERT_TRUE(seconda.waitForStarted());
    // The running copy answers from its event loop while the second one waits.
    QEventLoop ciclo;
    QObject::connect(&seconda, &QProcess::finished, &ciclo, &QEventLoop::quit);
    // After 60 seconds the loop ends anyway, so a second copy that hangs fails the state check
    // below instead of blocking the run.
    QTimer::singleShot(60000, &ciclo, &QEventLoop::quit);
    ciclo.exec();
    ASSERT_EQ(seconda.state(), QProcess::NotRunning);
    EXPECT_EQ(seconda.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(seconda.exitCode(), 0);
    ASSERT_EQ(ricevuti.size(), 1);
    EXPECT_EQ(ricevuti[0][0].toStringList(), argomenti);
}

TEST(Avvio, RunningCopyOpensWhatASecondStartNames)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    // Unsaved changes make the window ask before it replaces the drawing. The answer is queued
    // before each call because the question is put and answered inside it: Annulla keeps the
    // drawing, No discards the changes.
    w.Contesto().DisegnoModificato = true;
    f.risposte.accoda(cad::Risposta::Annulla);
    w.RicevutiParametri({prova::dati(QStringLiteral("pianta.dxf"))});
    EXPECT_TRUE(w.NomeDisegno.isEmpty());  // the changes were kept
    f.risposte.accoda(cad::Risposta::No);
    w.RicevutiParametri({prova::dati(QStringLiteral("pianta.dxf"))});
    EXPECT_TRUE(w.NomeDisegno.endsWith(QStringLiteral("pianta.dxf")));
    EXPECT_GT(entita(w.Contesto()), 40);
}

TEST(Avvio, TheFirstFitShowsTheWholeDrawingOnceTheWindowHasItsSize)
{
    // The window shrinks and grows after the drawing was fitted: the fit follows, every entity
    // stays in sight, until the user changes the view.
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia({prova::dati(QStringLiteral("pianta.dxf"))});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    cad::ContestoDisegno &ctx = w.Contesto();
    const std::optional<cad::Estensione> e = cad::EstensioneEntita(ctx, ctx.ListaEntita, false);
    ASSERT_TRUE(e);
    // Screen y grows downwards, so the canvas height gives the southern limit and 0 the northern
    // one. The view is taken by reference, so each call reads its state after the latest resize.
    const auto inVista = [&] {
        const cad::StatoVista &v = ctx.Vista;
        return v.SchermoXAEst(0) <= e->MinEst && e->MaxEst <= v.SchermoXAEst(v.LarghezzaCanvas)
               && v.SchermoYANord(v.AltezzaCanvas) <= e->MinNord && e->MaxNord <= v.SchermoYANord(0);
    };
    // The shapes differ on purpose, from wide and low to narrow and tall, so both width and height
    // get to limit the fit.
    for (const QSize dimensione : {QSize(800, 380), QSize(500, 600), QSize(1000, 700)}) {
        w.resize(dimensione);
        // The wait runs the event loop, which delivers the resize to the canvas before its size is
        // read.
        QTest::qWait(50);
        EXPECT_EQ(ctx.Vista.AltezzaCanvas, w.Disegno->height());
        EXPECT_TRUE(inVista()) << dimensione.width() << "x" << dimensione.height();
    }
    // A view of the user's own stays as it is.
    ctx.Vista.MinimoEstVista += 3;
    // The values are read after the shift and compared exactly later, so even a new fit that gave
    // nearly the same view would be noticed.
    const double scala = ctx.Vista.ScalaVista, est = ctx.Vista.MinimoEstVista;
    w.resize(700, 500);
    QTest::qWait(50);
    EXPECT_EQ(ctx.Vista.ScalaVista, scala);
    EXPECT_EQ(ctx.Vista.MinimoEstVista, est);
}

TEST(Avvio, APlanWhoseFurnitureIsPlacedFromTheOriginFillsTheWindow)
{
    // The furniture block stands inside the plan, 2 km from the origin its reference names: the
    // first fit and zoom extents show the plan, 20 m by 12 m, across the window.
    prova::Finestra f;
    cad::TFinPrincipale &w =
        f.avvia({qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/cad/files/data/blocco_lontano.dxf")});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const cad::StatoVista &v = w.Contesto().Vista;
    // Scale is metres per pixel, so 20 / scale is the plan's width in pixels: at 0.025 it is 800,
    // enough for a canvas up to 888 wide. One direction is enough, because a fit that keeps
    // proportions leaves room in the other.
    const auto riempita = [&v] {
        return 20 / v.ScalaVista >= 0.9 * v.LarghezzaCanvas || 12 / v.ScalaVista >= 0.9 * v.AltezzaCanvas;
    };
    EXPECT_TRUE(riempita()) << v.ScalaVista;
    // A right scale alone could show empty ground, so the left and top edges are checked too: the
    // view must start at or west of 1000 and reach north to at least 2012.
    EXPECT_LE(v.SchermoXAEst(0), 1000);
    EXPECT_GE(v.SchermoYANord(0), 2012);
    w.EseguiComando(103);  // away, then back
    w.EseguiComando(104);
    EXPECT_TRUE(riempita()) << v.ScalaVista;
}
