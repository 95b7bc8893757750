/*
 * Runs the save, save-as, open and import commands on a bench that stands in for the user, then
 * checks messages, drawing name, unsaved mark and files on disk. Answers to questions are queued
 * in risposte before a command runs, and a function in scelte fills in the save window. The
 * commands share the bench's context, so what one step leaves (name, mark, entities) is the
 * starting point of the next. The last test draws through the typed and clicked command steps,
 * saves, reopens in a second bench and compares the file with what ezdxf reads from it.
 */
#include "cad/commands/comandi_disegno.h"
#include "banco_file.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/files/scrittore_dxf.h"
#include "cad/geometry/costruttori.h"
#include "cad/files/oracolo_ezdxf.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using cad::Risposta;
using Banco = prova::BancoFile;

// The drawing already has a name here, so no window choices are scripted. The second half repeats
// the save towards a path that cannot be written.
TEST(ComandiFile, SaveWritesUnderTheNameSaysOkAndClearsTheMark)
{
    Banco t;
    t.linea(0);
    t.nome = t.percorso("pianta.dxf");
    EXPECT_TRUE(t.file.ComandoSalva());
    EXPECT_EQ(t.ctx.Messaggi.ultima(), QStringLiteral("Salva %1 ... OK").arg(t.nome));
    EXPECT_FALSE(t.ctx.DisegnoModificato);
    EXPECT_TRUE(t.riuscito);
    EXPECT_EQ(t.file.Didascalia(QStringLiteral("Prog")), QStringLiteral("Prog - [pianta.dxf]"));

    // A write that fails says why and keeps the mark.
    t.linea(5);
    // No step creates the folder "manca", so the file cannot be opened for writing.
    t.nome = t.percorso("manca/pianta.dxf");
    // The first save left this true. Without the reset, the check after the failed save would read
    // the old result.
    t.riuscito = false;
    EXPECT_FALSE(t.file.ComandoSalva());
    // Only the start is compared, because the reason inside the parentheses depends on where the
    // write failed.
    EXPECT_TRUE(t.ctx.Messaggi.ultima().startsWith(QStringLiteral("Errore durante il salvataggio del file (")));
    EXPECT_TRUE(t.ctx.DisegnoModificato);
    EXPECT_FALSE(t.riuscito);
    // Stops the test here if nothing was shown, since back() on an empty container is undefined.
    ASSERT_FALSE(t.risposte.mostrati.empty());
    EXPECT_TRUE(t.risposte.mostrati.back().testo.startsWith(
        QStringLiteral("Si è verificato un errore durante il salvataggio del file DXF\n(")));
}

TEST(ComandiFile, UnnamedSaveGoesThroughTheWindowAndTheDrawingTakesTheNameWritten)
{
    Banco t;
    t.linea(0);
    // Plays the user's part in the window. It types no extension, so the name in the drawing
    // afterwards shows what the command added.
    t.scelte = [&](cad::SalvataggioConNome &f) { f.NomeF = t.percorso("nuovo"); };
    EXPECT_TRUE(t.file.ComandoSalva());
    EXPECT_TRUE(t.finestraAperta);
    EXPECT_EQ(t.nome, t.percorso("nuovo.dxf"));  // ".dxf" added
    EXPECT_TRUE(QFileInfo::exists(t.nome));
    EXPECT_FALSE(t.ctx.DisegnoModificato);
    EXPECT_EQ(t.file.Recenti.value(0), t.nome);

    // An export of the selection leaves the drawing's name and its unsaved mark alone. The
    // window's defaults write no handles: it says so first, and writes once confirmed. Its
    // precision is that of the drawing's own saves.
    t.linea(3);
    // Starts at a value no precision can have, so the 4 expected below also proves that the window
    // was reached.
    int decimali = -1;
    t.scelte = [&](cad::SalvataggioConNome &f) {
        decimali = f.NumDecimali;
        f.NomeF = t.percorso("parte.dxf");
        f.SceltaEntita = cad::EntitaSelezionate;
    };
    // Queued before the command, because the question is asked and answered inside the call.
    t.risposte.accoda(Risposta::Annulla);
    t.file.ComandoSalvaConNome();
    EXPECT_EQ(decimali, 4);
    ASSERT_FALSE(t.risposte.mostrati.empty());
    EXPECT_EQ(t.risposte.mostrati.back().testo,
              QStringLiteral("Il formato scelto non conserva:\n- i gestori delle entità (rinumerati alla prossima "
                             "lettura)\n\nSalvare comunque?"));
    EXPECT_FALSE(QFileInfo::exists(t.percorso("parte.dxf")));
    // The same choices are still in scelte. Since the cancelled run wrote no parte.dxf, there is
    // no overwrite question and one Ok is enough.
    t.risposte.accoda(Risposta::Ok);
    t.file.ComandoSalvaConNome();
    EXPECT_EQ(t.ctx.Messaggi.ultima(), QStringLiteral("Esportazione completata"));
    EXPECT_EQ(t.nome, t.percorso("nuovo.dxf"));
    EXPECT_TRUE(t.ctx.DisegnoModificato);

    // Overwriting asks; Cancel writes nothing and leaves the window open.
    t.scelte = [&](cad::SalvataggioConNome &f) { f.NomeF = t.percorso("parte.dxf"); };
    t.risposte.accoda(Risposta::Annulla);
    // Taken before the command, so an equal time afterwards shows that the existing export was not
    // rewritten.
    const QDateTime prima = QFileInfo(t.percorso("parte.dxf")).lastModified();
    t.file.ComandoSalvaConNome();
    EXPECT_EQ(t.risposte.mostrati.back().testo, QStringLiteral("Il file esiste già. Sovrascrivere?"));
    EXPECT_EQ(QFileInfo(t.percorso("parte.dxf")).lastModified(), prima);
    EXPECT_TRUE(t.ctx.DisegnoModificato);
}

TEST(ComandiFile, SaveAsWindowProposesEntitiesAndKeepsPresets)
{
    Banco t;
    t.linea(0);
    t.linea(2);
    // Shared by the windows in the two blocks below, as the place where presets are stored.
    cad::IniFile ini(t.file.PercorsoIni);
    {
        // No presets: the defaults, "Tutto" with one selected entity, selected with two.
        t.ctx.ListaEntita[0]->Selezionato = 1;
        // The blanks around the name are there to be trimmed: "  x.dxf " must become "x.dxf".
        cad::SalvataggioConNome f(t.ctx, ini, QStringLiteral("  x.dxf "));
        f.Mostra();
        EXPECT_EQ(f.NomeF, QStringLiteral("x.dxf"));
        EXPECT_EQ(f.SceltaEntita, cad::TutteLeEntita);
        EXPECT_TRUE(f.Preset.isEmpty());
        EXPECT_EQ(f.PresetScelto, -1);
        EXPECT_EQ(f.Formato.PolilineaTipo, 2);
        EXPECT_EQ(f.Formato.PolilineaChiusa, 1);
        EXPECT_EQ(f.Formato.Layer, 0);
        // The proposal is worked out again at Mostra, so the same window goes from everything to
        // the selection once a second line is marked.
        t.ctx.ListaEntita[1]->Selezionato = 1;
        f.Mostra();
        EXPECT_EQ(f.SceltaEntita, cad::EntitaSelezionate);
        // A name of blanks trims to nothing, and saving must then be disabled.
        EXPECT_FALSE(cad::SalvataggioConNome(t.ctx, ini, QStringLiteral("  ")).SalvaAbilitato());
        // A name with another extension keeps it.
        f.NomeF = t.percorso("a.txt");
        EXPECT_EQ(f.NomeCompleto(), t.percorso("a.txt"));
    }
    {
        cad::SalvataggioConNome f(t.ctx, ini, QString());
        f.Mostra();
        f.Formato.Layer = 2;
        f.Formato.AcadVer = 5;
        // The stored name loses its outer blanks and ends up in capitals, so the next Registra
        // hits the same preset and replaces it.
        f.Registra(QStringLiteral(" Acad2000 "));
        f.Formato.Layer = 1;
        f.Registra(QStringLiteral("ACAD2000"));  // the same preset in other letter case
    }
    // Reads the file again while ini still exists, so the preset must already have been written
    // out by Registra.
    const cad::IniFile riletto(t.file.PercorsoIni);
    // With one preset stored Num is 0, so it holds the last index and not a count. The default -1
    // would mean that the key is absent.
    EXPECT_EQ(riletto.readInteger(QStringLiteral("COMPATIBILITA"), QStringLiteral("Num"), -1), 0);
    cad::SalvataggioConNome f(t.ctx, const_cast<cad::IniFile &>(riletto), QString());
    f.Mostra();
    EXPECT_EQ(f.Preset, QStringList{QStringLiteral("ACAD2000")});
    EXPECT_EQ(f.PresetScelto, 0);
    // Layer comes from the second Registra, which replaced 2 with 1. AcadVer was not touched
    // between the two calls and stays 5.
    EXPECT_EQ(f.Formato.Layer, 1);
    EXPECT_EQ(f.Formato.AcadVer, 5);
}

TEST(ComandiFile, OpenAsksAboutChangesAndImportIsOneUndoStep)
{
    Banco t;
    t.linea(0);
    t.nome = t.percorso("a.dxf");
    ASSERT_TRUE(t.file.ComandoSalva());
    t.linea(10);
    t.linea(20);
    QString errore;
    // Written directly and not through the save command, so the drawing keeps the name a.dxf and
    // its unsaved mark, which the question below needs.
    ASSERT_TRUE(cad::ScriviFileDXF(t.ctx, t.percorso("b.dxf"), cad::TutteLeEntita, 4, false, cad::FormatoNativo(), errore));

    // Cancel on the question leaves everything as it was.
    t.risposte.accoda(Risposta::Annulla);
    t.file.ApriImportaDisegno(t.percorso("a.dxf"), true);
    EXPECT_EQ(t.teste(), 3);
    EXPECT_EQ(t.risposte.mostrati.back().testo, QStringLiteral("Il Disegno è stato modificato.\r\nSalvare le modifiche?"));
    // No opens without saving.
    t.risposte.accoda(Risposta::No);
    t.file.ApriImportaDisegno(t.percorso("a.dxf"), true);
    // One line and not four: opening replaces the drawing, where importing adds to it.
    EXPECT_EQ(t.teste(), 1);
    EXPECT_EQ(t.ctx.Messaggi.ultima(), QStringLiteral("DXF caricato correttamente"));
    EXPECT_FALSE(t.ctx.DisegnoModificato);
    EXPECT_EQ(t.nome, t.percorso("a.dxf"));

    // Importing never asks; its entities carry one new undo group.
    const std::size_t domande = t.risposte.mostrati.size();
    t.file.ApriImportaDisegno(t.percorso("b.dxf"), false);
    EXPECT_EQ(t.risposte.mostrati.size(), domande);
    EXPECT_EQ(t.teste(), 4);
    EXPECT_EQ(t.ctx.Messaggi.ultima(), QStringLiteral("DXF importato correttamente"));
    ASSERT_EQ(t.passiUndo.size(), 1u);
    const int gruppo = t.passiUndo[0].first;
    EXPECT_EQ(t.passiUndo[0].second, -1);
    // Starts at 1 because record 0 is the line that came from a.dxf, which is not part of the
    // import's undo group.
    for (std::size_t i = 1; i < t.ctx.ListaEntita.size(); ++i)
        EXPECT_EQ(t.ctx.ListaEntita[i]->Undo, gruppo);
    EXPECT_TRUE(t.ctx.DisegnoModificato);
    EXPECT_EQ(t.nome, t.percorso("a.dxf"));

    // Yes with a save that cannot be made keeps the drawing open.
    t.nome = t.percorso("manca/a.dxf");
    // Yes tries to save under a name in a missing folder. The save fails, so b.dxf must not
    // replace the unsaved work.
    t.risposte.accoda(Risposta::Si);
    t.file.ApriImportaDisegno(t.percorso("b.dxf"), true);
    EXPECT_EQ(t.teste(), 4);

    // A file that does not read: the reason, and the drawing and its name as they were.
    t.ctx.DisegnoModificato = false;
    // The mark was cleared just above, so no question comes first and the failure is that of the
    // reading itself.
    t.file.ApriImportaDisegno(t.percorso("nessuno.dxf"), true);
    EXPECT_TRUE(t.ctx.Messaggi.ultima().startsWith(QStringLiteral("Errore durante il caricamento: disegno scartato (")));
    EXPECT_EQ(t.nome, t.percorso("manca/a.dxf"));
    EXPECT_EQ(t.teste(), 4);
}

// Drawn by the commands, saved, opened again: the same entities, and ezdxf reads them too.
TEST(ComandiFile, DrawnEntitiesSurviveSaveAndOpenAndTheIndependentReaderAgrees)
{
    Banco t;
    cad::ComandiDisegno cmd(t.ctx);
    // The text has to be in RigaComando before the key is passed, because the key step is what
    // reads it.
    auto digita = [&](const QString &testo) {
        cmd.RigaComando = testo;
        cmd.PassoTastiera(13);
    };
    // Clicks pass through whole pixels. At scale 1 whole drawing coordinates survive the int
    // casts, which the 1e-4 checks on the arc rely on.
    t.ctx.Vista.ScalaVista = 1;
    t.ctx.Vista.AltezzaCanvas = t.ctx.Vista.LarghezzaCanvas = 400;
    t.ctx.Vista.MinimoEstVista = t.ctx.Vista.MinimoNordVista = -200;
    auto clic = [&](double e, double n) {
        cmd.PassoMouse(int(t.ctx.Vista.EstASchermoX(e)), int(t.ctx.Vista.NordASchermoY(n)), 0);
    };
    // An 8 by 6 rectangle. "C" closes it, and the closed flag is checked in the reopened drawing
    // and in the ezdxf result.
    cmd.Avvia(cad::codice_comando::Polilinea);
    for (const char *p : {"0,0", "8,0", "8,6", "0,6"})
        digita(QString::fromLatin1(p));
    digita(QStringLiteral("C"));
    cmd.Avvia(cad::codice_comando::ArcoTrePunti);
    // The second click is the centre: from (10,0), the point (20,0) lies at 0 degrees and (10,10)
    // at 90, both at distance 10. Those are the radius and angles expected from ezdxf.
    clic(20, 0);
    clic(10, 0);
    clic(10, 10);
    cmd.Avvia(cad::codice_comando::CerchioRaggio);
    digita(QStringLiteral("30,30"));
    digita(QStringLiteral("2.5"));
    cmd.Avvia(cad::codice_comando::Testo);
    digita(QStringLiteral("1,1"));
    digita(QStringLiteral("0.3"));
    digita(QStringLiteral("0"));
    digita(QStringLiteral("Cucina"));
    digita(QString());
    t.ctx.DisegnoModificato = true;
    t.nome = t.percorso("disegnato.dxf");
    ASSERT_TRUE(t.file.ComandoSalva());

    // A separate bench with its own context, so whatever it holds came from the file.
    Banco r;
    r.file.ApriImportaDisegno(t.nome, true);
    ASSERT_EQ(r.ctx.Messaggi.ultima(), QStringLiteral("DXF caricato correttamente"));
    // Must hold before the loop, which uses the first list's size to index both lists.
    ASSERT_EQ(r.ctx.ListaEntita.size(), t.ctx.ListaEntita.size());
    for (std::size_t i = 0; i < t.ctx.ListaEntita.size(); ++i) {
        const cad::InfoEntita &a = *t.ctx.ListaEntita[i], &b = *r.ctx.ListaEntita[i];
        EXPECT_EQ(a.Entita, b.Entita) << i;
        // Coordinates are saved with 4 decimals, so rounding can shift a value by up to 0.00005,
        // which is inside the tolerance.
        EXPECT_NEAR(a.Est1, b.Est1, 1e-4) << i;
        EXPECT_NEAR(a.Nord1, b.Nord1, 1e-4) << i;
        // Val1 is compared where it is a radius or, on a polyline's head, the closed flag.
        // Vertices are left out by testata().
        if (a.Entita == QChar(cad::entita::Arco) || a.Entita == QChar(cad::entita::Cerchio)
            || (a.testata() && a.Entita == QChar(cad::entita::Polilinea)))
            EXPECT_NEAR(a.Val1, b.Val1, 1e-4) << i;
        if (a.Entita == QChar(cad::entita::Arco)) {
            EXPECT_NEAR(a.Ang1, b.Ang1, 1e-4);
            EXPECT_NEAR(a.Ang2, b.Ang2, 1e-4);
        }
        if (a.Entita == QChar(cad::entita::Testo)) {
            EXPECT_EQ(a.Testo, b.Testo);
            EXPECT_NEAR(a.Val1, b.Val1, 1e-4);
        }
    }

    const QJsonObject o = prova::oracolo(t.nome);
    // Keyed by type, so its size counts kinds and not entities; a second entity of one kind would
    // replace the first.
    std::map<QString, QJsonObject> perTipo;
    for (const QJsonValue v : o.value(QStringLiteral("entita")).toArray())
        perTipo[v.toObject().value(QStringLiteral("tipo")).toString()] = v.toObject();
    // Stops before the lookups below, because operator[] would quietly add an empty object for a
    // missing type. The whole JSON is printed to show what was read.
    ASSERT_EQ(perTipo.size(), 4u) << QJsonDocument(o).toJson().toStdString();
    const QJsonObject poli = perTipo[QStringLiteral("POLYLINE")];
    EXPECT_TRUE(poli.value(QStringLiteral("chiusa")).toBool());
    const QJsonObject arco = perTipo[QStringLiteral("ARC")];
    EXPECT_NEAR(arco.value(QStringLiteral("raggio")).toDouble(), 10, 1e-4);
    // ezdxf gives the angles in degrees, so the quarter arc reads 0 to 90.
    EXPECT_NEAR(arco.value(QStringLiteral("angoli")).toArray()[0].toDouble(), 0, 1e-4);
    EXPECT_NEAR(arco.value(QStringLiteral("angoli")).toArray()[1].toDouble(), 90, 1e-4);
    const QJsonObject cerchio = perTipo[QStringLiteral("CIRCLE")];
    EXPECT_NEAR(cerchio.value(QStringLiteral("raggio")).toDouble(), 2.5, 1e-4);
    EXPECT_NEAR(cerchio.value(QStringLiteral("punti")).toArray()[0].toArray()[0].toDouble(), 30, 1e-4);
    const QJsonObject testo = perTipo[QStringLiteral("TEXT")];
    EXPECT_EQ(testo.value(QStringLiteral("testo")).toString(), QStringLiteral("Cucina"));
    EXPECT_NEAR(testo.value(QStringLiteral("altezza")).toDouble(), 0.3, 1e-4);
}

}  // namespace
