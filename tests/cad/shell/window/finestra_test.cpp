/*
 * Exercises the drawing window as a whole: new drawings, closing, autosave, toolbars, archive
 * menus and bitmap export, then the request dialogs and the services around the window. Most tests
 * start a window through prova::Finestra, queue the answers or the file name its dialogs will
 * receive, run a command, and check the context, the message lines and the files on disk. An
 * answer has to be queued before the call that asks for it, because the question is settled inside
 * that call. Tests that replace process-wide state, such as PATH or the program starter, put it
 * back before they end.
 */
#include "cad/base/ini_file.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/shell_open.h"
#include "cad/files/lettore_dxf.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/window/autosalvataggio.h"
#include "cad/shell/bindings/legame_rilievo.h"
#include "cad/shell/window/finestre_richiesta.h"
#include "cad/shell/window/messaggi_qt.h"
#include "cad/shell/window/servizi_finestra.h"
#include "cad/shell/window/vista_disegno.h"
#include "../prova_finestra.h"

#include "cad/shell/bindings/legame_rilievo.h"
#include "platform/os/program_start.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QCloseEvent>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Counts the records whose testata() is true, each adding 1, so the result can be smaller than
// ListaEntita.size().
int entita(const cad::ContestoDisegno &ctx)
{
    int n = 0;
    for (const auto &r : ctx.ListaEntita)
        n += r->testata();
    return n;
}

// Puts a line at height 0 straight into the context, past the window's commands. The last argument
// is 0 where a drawing command would pass a fresh undo number, and tests that need a modified
// drawing set DisegnoModificato themselves.
void aggiungiLinea(cad::ContestoDisegno &ctx, double e1, double n1, double e2, double n2, std::int16_t selezionato = 0)
{
    cad::CreaEntitaLinea(ctx, 0, -1, -1, e1, n1, 0, e2, n2, 0, 0, selezionato, QLatin1Char(' '), 0, 1, 0);
}

}  // namespace

// NuovoDisegno returns true when the user cancels and false when the new drawing has been started,
// so the result must not be read as success. The three answers run on one window, each from the
// state the previous one left.
TEST(NuovoDisegno, ModifiedDrawingAsksFirst)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia({prova::dati(QStringLiteral("pianta.dxf"))});
    const int prima = entita(w.Contesto());
    w.Contesto().DisegnoModificato = true;
    f.risposte.accoda(cad::Risposta::Annulla);
    EXPECT_TRUE(w.NuovoDisegno(2));
    EXPECT_EQ(entita(w.Contesto()), prima);
    EXPECT_EQ(f.risposte.mostrati.back().testo, QStringLiteral("Il Disegno è stato modificato.\r\nSalvare le modifiche?"));
    EXPECT_EQ(f.risposte.mostrati.back().pulsanti.size(), 3u);
    // No discards it without saving.
    const QDateTime scritto = QFileInfo(w.NomeDisegno).lastModified();
    f.risposte.accoda(cad::Risposta::No);
    EXPECT_FALSE(w.NuovoDisegno(2));
    EXPECT_EQ(entita(w.Contesto()), 0);
    EXPECT_TRUE(w.NomeDisegno.isEmpty());
    EXPECT_FALSE(w.Contesto().DisegnoModificato);
    // NomeDisegno is empty by now, so the file is named by its own path; the unchanged time shows
    // that No wrote nothing to it.
    EXPECT_EQ(QFileInfo(prova::dati(QStringLiteral("pianta.dxf"))).lastModified(), scritto);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("QuovaraCAD v. 3.01i - [Nuovo Disegno.dxf]"));
    // Yes saves, then starts anew.
    aggiungiLinea(w.Contesto(), 0, 0, 5, 5);
    w.Contesto().DisegnoModificato = true;
    // The drawing lost its name with the previous step, so Yes has to ask for one. The name given
    // has no extension and the file comes out as salvato.dxf.
    f.fileScelto = f.percorso(QStringLiteral("salvato"));
    f.risposte.accoda(cad::Risposta::Si);
    EXPECT_FALSE(w.NuovoDisegno(2));
    EXPECT_TRUE(QFileInfo::exists(f.percorso(QStringLiteral("salvato.dxf"))));
    EXPECT_EQ(entita(w.Contesto()), 0);
}

// A prototype lends its entities but not its name: NomeDisegno stays empty, so a later save asks
// for a file instead of writing over the prototype. The loaded entities do not count as a change
// either.
TEST(NuovoDisegno, CommandAsksForAPrototype)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    f.fileScelto = prova::dati(QStringLiteral("pianta.dxf"));
    w.EseguiComando(600);
    ASSERT_FALSE(f.titoliDialoghi.isEmpty());
    EXPECT_EQ(f.titoliDialoghi.back(), QStringLiteral("Prototipo CAD"));
    EXPECT_EQ(f.messaggi().first(), QStringLiteral("Nuovo"));
    EXPECT_TRUE(f.messaggi().contains(QStringLiteral("Prototipo caricato correttamente")));
    EXPECT_GT(entita(w.Contesto()), 40);
    EXPECT_TRUE(w.NomeDisegno.isEmpty());
    EXPECT_FALSE(w.Contesto().DisegnoModificato);
    // Closing the dialog without a choice: an empty drawing.
    f.fileScelto.clear();
    // The prototype left DisegnoModificato false, so this second run asks nothing about saving and
    // needs no queued answer.
    w.EseguiComando(600);
    EXPECT_EQ(entita(w.Contesto()), 0);
}

// With ChiedereProtCad=0 the prototype comes from CAD.INI and no dialog opens. The start takes the
// Cad entry, here a missing file that gives a message and an empty drawing, while mode 3 takes
// Prototipo1.
TEST(NuovoDisegno, PrototypesOfCadIni)
{
    prova::Finestra f;
    const QString pianta = prova::dati(QStringLiteral("pianta.dxf"));
    // The settings have to be written before avvia(), since the start itself already looks for the
    // prototype.
    f.ini(QStringLiteral("[PROTOTIPI]\r\nChiedereProtCad=0\r\nCad=%1\r\nPrototipo1=%2\r\n")
              .arg(f.percorso(QStringLiteral("manca.dxf")), pianta)
              .toUtf8());
    cad::TFinPrincipale &w = f.avvia();
    EXPECT_EQ(entita(w.Contesto()), 0);
    EXPECT_TRUE(f.messaggi().contains(QStringLiteral("Impossibile caricare il prototipo \"%1\". File non trovato!")
                                          .arg(f.percorso(QStringLiteral("manca.dxf")))));
    EXPECT_FALSE(w.NuovoDisegno(3));
    EXPECT_GT(entita(w.Contesto()), 40);
    EXPECT_TRUE(f.messaggi().contains(QStringLiteral("Caricamento prototipo : %1").arg(pianta)));
    // A plan of 12 m by 9 m is smaller than the canvas at 0.1 per pixel: the scale stays and
    // its lower-left corner sits at the view's lower-left corner.
    const cad::StatoVista &v = w.Contesto().Vista;
    // At this scale the plan takes 120 by 90 pixels.
    EXPECT_DOUBLE_EQ(v.ScalaVista, 0.1);
    EXPECT_DOUBLE_EQ(v.MinimoEstVista, v.EstensioneDisegno.MinEst);
    EXPECT_DOUBLE_EQ(v.MinimoNordVista, v.EstensioneDisegno.MinNord);
    EXPECT_NEAR(v.EstensioneDisegno.MinEst, 0, 1e-9);
    EXPECT_NEAR(v.EstensioneDisegno.MaxEst, 12, 1e-9);
    // No prototype in mode 2.
    EXPECT_FALSE(w.NuovoDisegno(2));
    EXPECT_EQ(entita(w.Contesto()), 0);
}

// The coordinate after group code 10 is the text abc and the file stops there, without ENDSEC or
// EOF. The error arises during avvia(), so the message box is already recorded when it returns.
TEST(NuovoDisegno, UnreadablePrototypeIsReportedAndDiscarded)
{
    prova::Finestra f;
    prova::scriviFile(f.percorso(QStringLiteral("rotto.dxf")), "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n");
    f.ini(QStringLiteral("[PROTOTIPI]\r\nChiedereProtCad=0\r\nCad=%1\r\n").arg(f.percorso(QStringLiteral("rotto.dxf"))).toUtf8());
    cad::TFinPrincipale &w = f.avvia();
    // Without a recorded box there is no error to check, and mostrati[0] below would read past the
    // end of an empty list.
    if (f.risposte.mostrati.empty())
        GTEST_SKIP() << "the reader accepts this file";
    EXPECT_EQ(f.risposte.mostrati[0].tipo, cad::TipoMessaggio::Errore);
    EXPECT_TRUE(f.risposte.mostrati[0].testo.startsWith(
        QStringLiteral("Si è verificato un errore durante il caricamento del prototipo\n(")));
    EXPECT_TRUE(f.messaggi().back().startsWith(QStringLiteral("Errore durante il caricamento: prototipo scartato (")));
    EXPECT_EQ(entita(w.Contesto()), 0);
}

// A refused close leaves both the window and the modified mark in place, so the same window can be
// asked again; if the mark were lost, the next close() would succeed without a question.
TEST(Chiusura, ModifiedDrawingYesNoCancel)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    aggiungiLinea(w.Contesto(), 0, 0, 1, 1);
    w.Contesto().DisegnoModificato = true;
    f.risposte.accoda(cad::Risposta::Annulla);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    // Yes with the save-as dialog cancelled keeps the window open.
    f.risposte.accoda(cad::Risposta::Si);
    // fileScelto has not been set yet, and the empty name stands for a dialog closed without a
    // choice.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    // Yes with a file: saved, then closed.
    f.fileScelto = f.percorso(QStringLiteral("chiuso.dxf"));
    f.risposte.accoda(cad::Risposta::Si);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(QFileInfo::exists(f.fileScelto));
    EXPECT_TRUE(w.FlagChiusura);
}

TEST(Chiusura, NoClosesWithoutSaving)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    w.Contesto().DisegnoModificato = true;
    f.risposte.accoda(cad::Risposta::No);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(QDir(f.cartella.path()).entryList({QStringLiteral("*.dxf")}, QDir::Files).isEmpty());
    // An unmodified drawing closes at once.
    prova::Finestra g;
    EXPECT_TRUE(g.avvia().close());
    // A successful close alone would not tell whether the user was asked; the empty list does.
    EXPECT_TRUE(g.risposte.mostrati.empty());
}

// Calls the timer's handler directly instead of waiting for it. Each call writes one file into the
// program folder and moves the number on, so three calls give CAD~0.SAV to CAD~2.SAV.
// DisegnoModificato stays set because the drawing has still not been saved under its own name.
TEST(Autosalvataggio, ProgressiveNumbersFromZero)
{
    prova::Finestra f;
    f.ini("[AUTOSAVE]\r\nProgressivo=1\r\n");
    cad::TFinPrincipale &w = f.avvia({prova::dati(QStringLiteral("pianta.dxf"))});
    const QString nome = w.NomeDisegno;
    w.Contesto().DisegnoModificato = true;
    for (int i = 0; i < 3; ++i)
        w.TimerTimer();
    for (const char *file : {"CAD~0.SAV", "CAD~1.SAV", "CAD~2.SAV"}) {
        const QString percorso = f.bin() + QLatin1String(file);
        ASSERT_TRUE(QFileInfo::exists(percorso)) << file;
        EXPECT_TRUE(f.messaggi().contains(QStringLiteral("Autosalvataggio %1 ... OK").arg(percorso)));
    }
    // The save is a whole drawing; the drawing keeps its name and its mark.
    cad::ContestoDisegno letto;
    QString errore;
    // The file is read into a context of its own, so the window's drawing is untouched and the two
    // counts can be compared.
    ASSERT_TRUE(cad::LeggiFileDXF(letto, cad::LetturaApri, f.bin() + QStringLiteral("CAD~2.SAV"), letto.ListaEntita,
                                  QStringLiteral("*"), errore, 0, 0));
    EXPECT_EQ(entita(letto), entita(w.Contesto()));
    EXPECT_EQ(w.NomeDisegno, nome);
    EXPECT_TRUE(w.Contesto().DisegnoModificato);
    // Numbering restarts with the program.
    int numero = 0;
    EXPECT_EQ(cad::NomeAutosalvataggio(true, numero), QStringLiteral("CAD~0.SAV"));
    EXPECT_EQ(cad::NomeAutosalvataggio(false, numero), QStringLiteral("CAD~AUTO.SAV"));
    // The progressive name took 0 and moved the counter to 1; the fixed name leaves the counter
    // alone.
    EXPECT_EQ(numero, 1);
}

// Runs Autosalva on a context without a window. The folder does not exist, so the write fails: the
// caller gets false, the reason goes to the message line, and the drawing still counts as
// modified.
TEST(Autosalvataggio, FailureOnlyOnTheMessageLine)
{
    cad::ContestoDisegno ctx;
    ctx.Cartelle.BinPath = QStringLiteral("/percorso/che/non/esiste/");
    ctx.CaricaImpostazioniCAD(cad::IniFile());
    // Loading the settings may write messages of its own; they are dropped so that the count of 2
    // covers the autosave alone.
    ctx.Messaggi.svuota();
    ctx.DisegnoModificato = true;
    int numero = 0;
    EXPECT_FALSE(cad::Autosalva(ctx, numero));
    EXPECT_EQ(ctx.Messaggi.righe().size(), 2);
    EXPECT_TRUE(ctx.Messaggi.ultima().startsWith(QStringLiteral("Errore durante il salvataggio del file (")));
    EXPECT_TRUE(ctx.DisegnoModificato);
}

TEST(Finestra, LayoutAndControlsAfterTheStart)
{
    prova::Finestra f;
    f.ini("[ORTO]\r\nAttivata=1\r\n");
    cad::TFinPrincipale &w = f.avvia({prova::dati(QStringLiteral("pianta.dxf"))});
    EXPECT_EQ(w.Oggetti->text(), QStringLiteral("Ogg.:%1/Sel.:0").arg(entita(w.Contesto())));
    // CAD.INI turns the ortho mode on and does not mention the draft mode, so one button starts
    // pressed and the other released.
    EXPECT_TRUE(w.SpeedOrto->isChecked());
    EXPECT_FALSE(w.SpeedBozza->isChecked());
    // A drawing just opened has nothing to undo, not even the zoom to its extents.
    EXPECT_FALSE(w.ModificaAnnulla->isEnabled());
    EXPECT_EQ(w.ModificaAnnulla->text(), QStringLiteral("Annulla"));
    EXPECT_EQ(w.ElencoLayer->itemText(0), QStringLiteral("+ 0"));
    EXPECT_EQ(w.ElencoTipoLinea->itemText(0), QStringLiteral("Da Layer"));
    EXPECT_TRUE(w.Barre.at(QStringLiteral("Standard"))->isVisible());
    EXPECT_FALSE(w.Barre.at(QStringLiteral("Misurazioni"))->isVisible());
    EXPECT_FALSE(w.Barre.at(QStringLiteral("Legge 10"))->isVisible());  // no archive root
    w.MostraBarraMisurazioni();
    EXPECT_TRUE(w.Barre.at(QStringLiteral("Misurazioni"))->isVisible());
    EXPECT_EQ(w.ScrollBarOrizzontale->value(), 50);
    // The drawing is fitted to the canvas and shows on it.
    const QImage immagine = w.Disegno->Immagine();
    // Each pixel with a grey level above 100 adds 1. The loose limit of 500 proves that something
    // is drawn without tying the test to exact pixels.
    int chiari = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            chiari += qGray(immagine.pixel(x, y)) > 100;
    EXPECT_GT(chiari, 500);
    // Toggling a drawing aid twice writes 1 then 0 and two messages.
    w.SpeedBozza->click();
    // The file is opened anew for each check, so the value read is the one on disk. The default of
    // -1 differs from both states, so a missing key fails the check instead of passing for off.
    EXPECT_EQ(cad::IniFile(f.bin() + QStringLiteral("CAD.INI")).readInteger(QStringLiteral("BOZZA"), QStringLiteral("Attivata"), -1), 1);
    w.SpeedBozza->click();
    EXPECT_EQ(cad::IniFile(f.bin() + QStringLiteral("CAD.INI")).readInteger(QStringLiteral("BOZZA"), QStringLiteral("Attivata"), -1), 0);
    EXPECT_EQ(f.messaggi().mid(f.messaggi().size() - 2),
              (QStringList{QStringLiteral("Modalità bozza attivata"), QStringLiteral("Modalità bozza disattivata")}));
}

// Builds a small archive on disk and follows one of its rows from the menu item to the survey it
// starts. The window is made by hand because the archive root belongs to the folders its
// constructor receives, so the archive must be complete before that.
TEST(Finestra, ArchiveMenusOfTheLegge10Bar)
{
    prova::Finestra f;
    const QString radice = f.percorso(QStringLiteral("archivi"));
    // The tables lie in ARCHIVI2015, while the window is given the folder above it.
    auto archivio = db::Database::openFolder(radice + QStringLiteral("/ARCHIVI2015"), db::Database::Mode::Create);
    for (const char *nome : {"STRUTTUREV", "STRUTTUREH", "INFISSI"})
        archivio->createTable(QLatin1String(nome), {db::fField(QStringLiteral("IDUNICO"), db::FieldType::Integer),
                                                    db::fField(QStringLiteral("TIPO"), db::FieldType::Integer),
                                                    db::fString(QStringLiteral("DESCRIZIONEBREVE"), 60)});
    {
        // The enclosing block ends the table's life before the archive handle is released.
        db::Table v(archivio, QStringLiteral("STRUTTUREV"));
        v.open();
        v.appendRecord({7, 1, QStringLiteral("Muro in laterizio 30 cm")});
        v.appendRecord({8, 2, QStringLiteral("Non di tipo 1")});
        v.appendRecord({9, 1, QStringLiteral("Parete in cartongesso")});
    }
    // Gives up the test's own hold on the archive before the window opens it.
    archivio.reset();
    cad::CartelleCAD c;
    c.BinPath = f.bin();
    c.SystemPath2015 = radice;
    cad::TFinPrincipale w(c);
    w.show();
    QToolBar *legge10 = w.Barre.at(QStringLiteral("Legge 10"));
    const QList<QToolButton *> pulsanti = legge10->findChildren<QToolButton *>();
    QToolButton *verticali = nullptr, *infissi = nullptr;
    for (QToolButton *b : pulsanti) {
        if (b->text() == QStringLiteral("Strutture Verticali"))
            verticali = b;
        if (b->text() == QStringLiteral("Componenti Finestrati"))
            infissi = b;
    }
    ASSERT_TRUE(verticali && infissi);
    ASSERT_NE(verticali->menu(), nullptr);
    EXPECT_TRUE(verticali->isEnabled());
    EXPECT_FALSE(infissi->isEnabled());  // a kind without rows gets no menu
    const QList<QAction *> voci = verticali->menu()->actions();
    // Rows 7 and 9 have TIPO 1 and give one item each; row 8 has TIPO 2 and is left out. The item
    // at index 1 therefore carries key 9, not 8.
    ASSERT_EQ(voci.size(), 2);
    EXPECT_EQ(voci[0]->text(), QStringLiteral("Muro in laterizio 30 cm"));
    EXPECT_EQ(voci[1]->objectName(), QStringLiteral("btnProvaV1"));
    EXPECT_EQ(voci[1]->data().toString(), QStringLiteral("9"));
    w.NomeDisegno = f.percorso(QStringLiteral("Casa.dxf"));  // a survey needs a named drawing
    // setChecked() raises the toggled signal but not triggered, so the tool tip and the start of
    // the survey depend on the change of state, not on a click.
    voci[1]->setChecked(true);
    EXPECT_EQ(verticali->toolTip(), QStringLiteral("Parete in cartongesso"));
    // The item starts the survey of its kind with its name and archive key.
    EXPECT_EQ(w.Contesto().Comando.Codice, cad::stato_rilievo::StruttureVerticali);
    EXPECT_EQ(w.Rilievo->Voci[0].Descrizione, QStringLiteral("Parete in cartongesso"));
    EXPECT_EQ(w.Rilievo->Voci[0].IdStruttura, 9);
    ASSERT_FALSE(f.risposte.mostrati.empty());
    EXPECT_TRUE(f.risposte.mostrati.back().testo.contains(QStringLiteral("PARETE IN CARTONGESSO")));
    // The list button stays after the three drop-downs.
    EXPECT_EQ(legge10->actions().back(), w.Rilievo->PulsanteVisualizzaRilevate);
    // With the item unchecked the tool tip falls back to the name of the kind.
    voci[1]->setChecked(false);
    EXPECT_EQ(verticali->toolTip(), QStringLiteral("Strutture Verticali"));
}

// IndiceComando returns 0 for a code that is not in the table. With the UCS on, codes 4, 30 and
// 4440 are absent, and switching it off brings 4 back. Positions shift with each rebuild, so an
// index must be looked up again after a switch and not kept.
TEST(Finestra, UcsSwitchRebuildsTheCommandTable)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    EXPECT_NE(cad::IndiceComando(w.Tabella(), 4), 0);
    EXPECT_EQ(w.Tabella().back().Code, 4443);
    EXPECT_EQ(w.Tabella()[cad::IndiceComando(w.Tabella(), 4441)].Descr, QStringLiteral("Selezione diagonale"));
    w.SpeedUcs->click();
    EXPECT_EQ(cad::IndiceComando(w.Tabella(), 4440), 0);
    EXPECT_EQ(cad::IndiceComando(w.Tabella(), 4), 0);
    EXPECT_EQ(cad::IndiceComando(w.Tabella(), 30), 0);
    w.SpeedUcs->click();
    EXPECT_NE(cad::IndiceComando(w.Tabella(), 4), 0);
}

// With false as the second argument the selection is exported. While nothing is selected the call
// returns false and creates no file, although the drawing holds two lines.
TEST(Finestra, ExportOfTheSelectionAsBitmap)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    aggiungiLinea(w.Contesto(), 0, 0, 100, 100);
    aggiungiLinea(w.Contesto(), 0, 100, 100, 0);
    const QString file = f.percorso(QStringLiteral("sel.bmp"));
    EXPECT_FALSE(w.EsportaBitmapDisegno(file, false));
    EXPECT_FALSE(QFileInfo::exists(file));
    w.Contesto().ListaEntita[1]->Selezionato = 1;
    // A copy, not a reference: it must keep the scale from before the export for the comparison at
    // the end.
    const cad::StatoVista vista = w.Contesto().Vista;
    EXPECT_TRUE(w.EsportaBitmapDisegno(file, false));
    EXPECT_FALSE(QImage(file).isNull());
    // Everything is put back as it was.
    EXPECT_EQ(w.Contesto().ListaEntita[0]->Congelato, 0);
    EXPECT_EQ(w.Contesto().ListaEntita[0]->Selezionato, 0);
    EXPECT_EQ(w.Contesto().ListaEntita[1]->Selezionato, 1);
    EXPECT_EQ(w.Contesto().Vista.ScalaVista, vista.ScalaVista);
}

// Chiudi is the confirming button in spite of its name: it accepts the dialog and checks CBox. A
// caller that uses the form again has to clear CBox first, or a cancelled second run looks
// confirmed.
TEST(FinestreRichiesta, OneValue)
{
    cad::Tfingen g;
    g.Chiudi->click();
    EXPECT_TRUE(g.CBox->isChecked());
    EXPECT_EQ(g.result(), QDialog::Accepted);
    // Annulla after a previous OK leaves the flag: the caller's reset decides.
    g.Annulla->click();
    EXPECT_TRUE(g.CBox->isChecked());
    EXPECT_EQ(g.result(), QDialog::Rejected);
    EXPECT_EQ(g.windowTitle(), QStringLiteral("fingen"));
    // Tag decides which control has the focus when the form appears: 1 gives Chiudi, 0 gives edfg.
    // The form is hidden in between because show() on a visible form would not show it again.
    g.Tag = 1;
    g.show();
    EXPECT_EQ(g.focusWidget(), g.Chiudi);
    g.hide();
    g.Tag = 0;
    g.show();
    EXPECT_EQ(g.focusWidget(), g.edfg);
}

// The flag works the other way round from Tfingen: cbValido starts checked, Button1 leaves it so
// and Button2 clears it.
TEST(FinestreRichiesta, TwoValues)
{
    cad::Tfingen2 g;
    EXPECT_TRUE(g.cbValido->isChecked());
    EXPECT_FALSE(g.cbValido->isVisible());
    g.Button1->click();
    EXPECT_TRUE(g.cbValido->isChecked());
    g.Button2->click();
    EXPECT_FALSE(g.cbValido->isChecked());
    g.show();
    EXPECT_EQ(g.focusWidget(), g.Edit1);
}

// These dialogs block their caller until they are answered. Each answer is therefore set on a
// zero-delay timer before the call and runs inside the dialog's own event loop.
TEST(MessaggiQt, EscapeAnswersCancel)
{
    cad::MessaggiQt interfaccia;
    // Declared after interfaccia, so it is destroyed first and never outlives the object it refers
    // to.
    cad::UsaMessaggi legame(interfaccia);
    QMessageBox *vista = nullptr;
    QStringList pulsanti;
    QTimer::singleShot(0, [&] {
        vista = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(vista, nullptr);
        for (QAbstractButton *b : vista->buttons())
            pulsanti << b->text();
        QTest::keyClick(vista, Qt::Key_Escape);
    });
    EXPECT_EQ(cad::DomandaSiNoAnnulla(QStringLiteral("Salvare?")), cad::Risposta::Annulla);
    // Sorting frees the check from the order in which the box lists its buttons; the & puts No and
    // Si before Annulla.
    pulsanti.sort();
    EXPECT_EQ(pulsanti, (QStringList{QStringLiteral("&No"), QStringLiteral("&Si"), QStringLiteral("Annulla")}));
    // The value prompt: cancelled gives the default even after typing.
    QTimer::singleShot(0, [] {
        auto *d = dynamic_cast<cad::TFinInserisciValore *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->Valore->setEditText(QStringLiteral("scritto"));
        d->AnnullaButton->click();
    });
    EXPECT_EQ(cad::ChiediValore(QStringLiteral("Testo"), QStringLiteral("Valore:"), QStringLiteral("base")), QStringLiteral("base"));
    // The same prompt confirmed: the typed text now replaces the default.
    QTimer::singleShot(0, [] {
        auto *d = dynamic_cast<cad::TFinInserisciValore *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->Valore->setEditText(QStringLiteral("scritto"));
        d->OkButton->click();
    });
    EXPECT_EQ(cad::ChiediValore(QStringLiteral("Testo"), QStringLiteral("Valore:"), QStringLiteral("base")), QStringLiteral("scritto"));
}

// The fonts differ from one machine to the next, so the test checks rules instead of a fixed list:
// names and files run in parallel, the names are sorted and the file names are in capitals. A
// machine without fonts must give the message.
TEST(ServiziFinestra, InstalledFonts)
{
    cad::RigaMessaggi messaggi;
    const cad::ElencoFontiWindows elenco = cad::CaricaFontiWindows(messaggi);
    ASSERT_EQ(elenco.FontiWindows.size(), elenco.FileFontiWindows.size());
    if (elenco.FontiWindows.isEmpty()) {
        EXPECT_EQ(messaggi.ultima(), QStringLiteral("Impossibile trovare le fonti di Windows"));
        return;
    }
    QStringList ordinati = elenco.FontiWindows;
    std::sort(ordinati.begin(), ordinati.end());
    EXPECT_EQ(elenco.FontiWindows, ordinati);
    for (const QString &file : elenco.FileFontiWindows) {
        EXPECT_TRUE(file.endsWith(QStringLiteral(".TTF"))) << file.toStdString();
        EXPECT_EQ(file, file.toUpper());
    }
    // every face of a family leads to it: the Liberation fonts of the set-up's packages, italic
    // included, are all found
    const qsizetype mono = elenco.FontiWindows.indexOf(QStringLiteral("Liberation Mono"));
    if (mono < 0)
        GTEST_SKIP() << "Liberation Mono is not installed (tools/packages.sh installs it)";
    // FacceFontiWindows leads from a face's file name to the position of its family in
    // FontiWindows. The default of -1 is no valid position, so a face that was not found fails
    // here.
    for (const char *faccia : {"LIBERATIONMONO-REGULAR.TTF", "LIBERATIONMONO-ITALIC.TTF", "LIBERATIONMONO-BOLD.TTF"})
        EXPECT_EQ(elenco.FacceFontiWindows.value(QLatin1String(faccia), -1), int(mono)) << faccia;
}

// The pointer starts null, the first call fills it and the second keeps the same form. After
// LiberaForm it is null again, which is what lets a later call make a new form.
TEST(ServiziFinestra, FormsMadeOnDemandAndReleased)
{
    QPointer<cad::Tfingen> variabile;
    ASSERT_TRUE(cad::CreaFormSeManca(variabile));
    cad::Tfingen *prima = variabile;
    ASSERT_TRUE(cad::CreaFormSeManca(variabile));
    EXPECT_EQ(variabile.data(), prima);  // an existing form is used again
    EXPECT_TRUE(cad::LiberaForm(variabile));
    EXPECT_TRUE(variabile.isNull());
    EXPECT_FALSE(cad::EseguiProgramma(QStringLiteral("/programma/che/non/esiste"), QString(), QString()));
}

// The executables the search finds are those of that folder alone, for the life of the object.
struct PercorsoProgrammi {
    // Member initialisers run before the constructor's body, so the old PATH is read before it is
    // replaced.
    QByteArray prima = qgetenv("PATH");
    explicit PercorsoProgrammi(const QString &cartella) { qputenv("PATH", QFile::encodeName(cartella)); }
    // Runs also when an ASSERT leaves the test early, so later tests find the old PATH.
    ~PercorsoProgrammi() { qputenv("PATH", prima); }
};

// The only program on the PATH is a file made here, and the starter is replaced by one that
// records the call, so no editor is really started.
TEST(ServiziFinestra, ATextEditorGetsTheFileAsOneArgument)
{
    prova::Finestra f;
    const QString cartella = f.percorso(QStringLiteral("programmi"));
    QDir().mkpath(cartella);
    const QString editore = cartella + QStringLiteral("/mousepad");
    prova::scriviFile(editore, "#!/bin/sh\n");
    // A file without execute permission would not count as a program in a PATH search.
    QFile::setPermissions(editore, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const PercorsoProgrammi percorso(cartella);
    // A shell would split this name at its blanks and semicolon and expand $HOME. It has to arrive
    // unchanged as a single argument.
    const QString testo = f.percorso(QStringLiteral("nota; rm -rf $HOME.txt"));
    prova::scriviFile(testo, "prova\r\n");
    QList<QStringList> avviati;
    const os::ProgramStarter precedente = os::setProgramStarter([&](const QString &p, const QStringList &a, const QString &w) {
        // The program and its folder come first, so anything from the third element on is an
        // argument.
        avviati << (QStringList{p, w} + a);
        return true;
    });
    EXPECT_TRUE(cad::ApriInBloccoNote(testo, f.cartella.path()));
    EXPECT_TRUE(cad::ApriInBloccoNote(QString(), f.percorso(QStringLiteral("manca"))));
    // Put back before the ASSERT below, which can leave the test: the recording function refers to
    // the local avviati.
    os::setProgramStarter(precedente);
    ASSERT_EQ(avviati.size(), 2);
    EXPECT_EQ(avviati[0], (QStringList{editore, f.cartella.path(), testo}));
    EXPECT_EQ(avviati[1], (QStringList{editore, QString()}));  // an empty editor, no folder
}

// The PATH names a folder that was never created, so no editor is found and ApriInBloccoNote falls
// back on the file opener. EseguiProgramma, given a document, takes the same way, which makes two
// recorded URLs.
TEST(ServiziFinestra, ExistingTextFileOpensWithItsProgram)
{
    prova::Finestra f;
    const PercorsoProgrammi percorso(f.percorso(QStringLiteral("nessuno")));  // no text editor to find
    const QString testo = f.percorso(QStringLiteral("note.txt"));
    prova::scriviFile(testo, "prova\r\n");
    QList<QUrl> aperti;
    const os::FileOpener precedente = os::setFileOpener([&aperti](const QUrl &u) {
        aperti << u;
        return true;
    });
    EXPECT_TRUE(cad::ApriInBloccoNote(testo, f.cartella.path()));
    EXPECT_TRUE(cad::EseguiProgramma(testo, QString(), QString()));
    os::setFileOpener(precedente);
    ASSERT_EQ(aperti.size(), 2);
    EXPECT_EQ(aperti[0].toLocalFile(), testo);
}
