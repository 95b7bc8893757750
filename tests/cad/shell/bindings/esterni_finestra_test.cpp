// The drawing window's links outward: DWG through a converter stand-in, the outside CAD link
// window, the text window, the system report and the character-set viewer.

#include "../prova_finestra.h"

#include "cad/base/fonti.h"
#include "cad/base/ini_file.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/dialogs/finestra_aggancio.h"
#include "cad/shell/dialogs/finestra_informazioni.h"
#include "cad/shell/dialogs/finestra_set_caratteri.h"
#include "cad/shell/dialogs/finestra_testo.h"
#include "cad/shell/window/informazioni_sistema.h"
#include "cad/shell/bindings/legame_comandi.h"
#include "cad/shell/bindings/legame_esterni.h"
#include "platform/os/program_start.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

using cad::Risposta;

// Returns the whole content of a file. One that cannot be opened gives an empty array, just as an
// empty file does.
QByteArray letto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A window whose CAD.INI names a converter that copies its input to its output.
struct FinestraDwg : prova::Finestra {
    // One entry for each time the conversion options are asked for, naming the direction.
    QStringList usi;
    // Called before apri(), so that CAD.INI already names the converter when the window starts.
    void convertitore()
    {
        const QString script = percorso(QStringLiteral("conv.sh"));
        // The script logs its arguments one per line, then copies the first path to the second. No
        // real conversion happens, so a ".dwg" in these tests holds DXF text.
        prova::scriviFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + percorso(QStringLiteral("arg.txt")).toUtf8() +
                                      "\"\ncp \"$1\" \"$2\"\n");
        // Without the execute permission the script could not be started as a program.
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
        ini("[DWG]\r\nConvertitore=" + script.toUtf8() + "\r\n");
    }
    // Starts the window, moves the converter's temporary files into the test's folder and replaces
    // the options dialog.
    cad::TFinPrincipale &apri()
    {
        cad::TFinPrincipale &w = avvia();
        w.Esterni->Dwg().CartellaTemporanea = percorso(QStringLiteral("tmp"));
        QDir().mkpath(percorso(QStringLiteral("tmp")));
        // Answers yes at once and notes the direction, so no modal dialog blocks the test.
        w.Esterni->FinestraDwg = [this](cad::OpzioniDwg &, cad::UsoConversione u) {
            usi << (u == cad::UsoConversione::Importazione ? QStringLiteral("importa") : QStringLiteral("esporta"));
            return true;
        };
        return w;
    }
};

TEST(EsterniFinestra, DwgOpenedThroughTheConverter)
{
    FinestraDwg f;
    f.convertitore();
    cad::TFinPrincipale &w = f.apri();
    const QString dwg = f.percorso(QStringLiteral("pianta.DWG"));
    // The DXF is only renamed: the copying converter hands the same text back, which the import
    // can then read.
    ASSERT_TRUE(QFile::copy(prova::dati(QStringLiteral("pianta.dxf")), dwg));
    ASSERT_TRUE(w.ApriImportaDisegno(dwg, true));
    // After the import the drawing is named after the DXF beside the DWG, no longer after the file
    // that was opened.
    EXPECT_EQ(w.NomeDisegno, f.percorso(QStringLiteral("pianta.dxf")));
    EXPECT_GT(w.Contesto().ContatoreEntita, 0);
    EXPECT_EQ(f.usi, QStringList{QStringLiteral("importa")});
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("[pianta.dxf]")));
}

TEST(EsterniFinestra, DwgExportOfAnUnnamedDrawingSavesItFirst)
{
    FinestraDwg f;
    f.convertitore();
    cad::TFinPrincipale &w = f.apri();
    cad::CreaEntitaLinea(w.Contesto(), 0, -1, -1, 0, 0, 0, 4, 3, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
    const QString dxf = f.percorso(QStringLiteral("nuovo.dxf"));
    // Stands in for the save dialog: it sets the file name and carries out the save itself,
    // returning its outcome.
    w.FinestraSalva = [&](cad::SalvataggioConNome &scelte) {
        scelte.NomeF = dxf;
        return scelte.Salva([](const QString &) { return true; });
    };
    // The answer the fixture gives when the export asks for a file.
    f.fileScelto = f.percorso(QStringLiteral("esportato.dwg"));
    ASSERT_TRUE(w.Esterni->EsportaDisegnoDwg());
    EXPECT_EQ(w.NomeDisegno, dxf);
    // The DWG holds the drawing as it was saved.
    EXPECT_EQ(letto(f.percorso(QStringLiteral("esportato.dwg"))), letto(dxf));
    EXPECT_EQ(f.usi, QStringList{QStringLiteral("esporta")});
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("Esportazione del file esportato.dwg OK"));

    // Changes not saved are not in the export: the file as last saved is.
    const QByteArray salvato = letto(dxf);
    cad::CreaEntitaLinea(w.Contesto(), 0, -1, -1, 9, 9, 0, 12, 3, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
    // Marks the drawing as changed by hand, so that the export meets a drawing with unsaved work.
    w.Contesto().DisegnoModificato = true;
    ASSERT_TRUE(w.Esterni->EsportaDisegnoDwg());
    EXPECT_EQ(letto(f.percorso(QStringLiteral("esportato.dwg"))), salvato);
    EXPECT_EQ(f.usi.size(), 2);

    // Cancelling the file choice exports nothing.
    f.fileScelto.clear();
    EXPECT_FALSE(w.Esterni->EsportaDisegnoDwg());
    // Still 2, which shows that the file is chosen before the options are asked for: a cancelled
    // choice never reaches them.
    EXPECT_EQ(f.usi.size(), 2);
}

TEST(EsterniFinestra, MenuItemsAndTheQuickLinkCaption)
{
    prova::Finestra f;
    // 9 is the number of the last linked program, and the menu item takes that program's name as
    // its caption.
    f.ini("[AGGANCIO]\r\nUltimoCAD=9\r\n");
    cad::TFinPrincipale &w = f.avvia();
    cad::LegameEsterni &e = *w.Esterni;
    for (QAction *a : {e.EsportaDwg, e.FileCollega, e.FileAggancioUltimoCAD, e.Inviadisegno1, e.Informazioni,
                       e.VistaFinestraTesto, e.UtilityCheckupSistema, e.OpzioniSetDiCaratteri}) {
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    }
    EXPECT_EQ(e.FileAggancioUltimoCAD->text(), QStringLiteral("Corel Visual CADD"));
    // "Invia disegno..." of a drawing never saved.
    e.Inviadisegno1->trigger();
    // Stops the test here if no message was shown, since back() on an empty list is undefined.
    ASSERT_FALSE(f.risposte.mostrati.empty());
    EXPECT_EQ(f.risposte.mostrati.back().testo, QStringLiteral("Il disegno da spedire non ha un nome! Usare prima la funzione SALVA o APRI."));
}

TEST(EsterniFinestra, AboutTitleWhateverItsDesignCaption)
{
    // The IniFile is built without a path, so the texts checked below do not depend on any
    // CAD.INI.
    cad::TAboutForm a(cad::LeggiDatiProduttore(cad::IniFile()));
    EXPECT_EQ(a.TitoloLabel->text(), QStringLiteral("Viror Odaride v. 3.01i"));
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Informazioni sul prodotto"));
    EXPECT_EQ(a.Label4->text(), QStringLiteral("e-mail: assistenza@velmora.it"));
}

// The link window over a CAD.INI of the test's folder, with a program file to pick.
struct FinestraCollega {
    // Members are destroyed in reverse order, so the folder declared first is still there while
    // all the others go away.
    QTemporaryDir dir;
    cad::ContestoDisegno ctx;
    // Stays empty in these tests, which is why the linked programs receive a file called
    // ANONIMO.DXF.
    QString nome;
    cad::AggancioCAD aggancio{ctx, nome};
    cad::RisposteRegistrate risposte;
    // Declared after the recorder it is given, so it is destroyed before it.
    cad::UsaMessaggi usa{risposte};
    // One list per program start: the program first, then its arguments.
    std::vector<QStringList> avvii;
    os::ProgramStarter precedente;
    FinestraCollega()
    {
        QDir(dir.path()).mkpath(QStringLiteral("programmi"));
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        prova::scriviFile(programma(), "#!/bin/sh\n");
        // Makes the file count as a program. It is never run, because the starter below only
        // records the call.
        QFile::setPermissions(programma(), QFile::permissions(programma()) | QFile::ExeOwner);
        ctx.CaricaImpostazioniCAD(cad::IniFile());
        ctx.Cartelle.BinPath = dir.path() + QLatin1Char('/');
        ctx.Cartelle.DisegniPath = dir.path() + QLatin1Char('/');
        aggancio.PercorsoIni = ini();
        aggancio.CartellaTemporanea = dir.filePath(QStringLiteral("tmp"));
        // Nothing is started: the call is noted and reported as successful. The starter that was
        // in place is kept for the destructor.
        precedente = os::setProgramStarter([this](const QString &p, const QStringList &a, const QString &) {
            avvii.push_back(QStringList{p} + a);
            return true;
        });
    }
    // The recording starter captures this object, so the former one has to be back before the
    // object is gone.
    ~FinestraCollega() { os::setProgramStarter(precedente); }
    QString ini() const { return dir.filePath(QStringLiteral("CAD.INI")); }
    QString programma() const { return dir.filePath(QStringLiteral("programmi/visore")); }
};

TEST(EsterniFinestra, LinkWindowFixedListStoresTheProgramLeftAndLinks)
{
    FinestraCollega c;
    // The literal is split after each \xA7 because a hex escape takes in every hex digit that
    // follows, so an unsplit "\xA72" would be read as one number. The format's name is the part
    // before the first such byte. Num=1 is the last index, not the count: C0 and C1 give two
    // formats.
    prova::scriviFile(c.ini(), "[COMPATIBILITA]\r\nNum=1\r\nC0=Nativo\r\nC1=Vecchio\xA7" "2\xA7" "0\r\n[AGGANCIO]\r\nNomeApp11=Visore\r\n");
    cad::TFinAggancioCAD w(c.aggancio, c.ini(), c.dir.path() + QLatin1Char('/'));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Collega"));
    // With no last program in the file, entry 0 of the fixed list is chosen.
    EXPECT_EQ(w.Selezionato(), 0);
    EXPECT_EQ(w.Voci[3]->text(), QStringLiteral("AutoCAD 2000"));
    EXPECT_EQ(w.Voci[11]->text(), QStringLiteral("Visore"));
    ASSERT_EQ(w.ElencoFormati->count(), 2);
    EXPECT_EQ(w.ElencoFormati->itemText(1), QStringLiteral("Vecchio"));
    EXPECT_TRUE(w.UsaPrototipo->isVisibleTo(&w));
    EXPECT_FALSE(w.Parametri->isEnabled());

    // The program picked in the folder and file lists is the quoted program text.
    w.ImpostaCartella(c.dir.filePath(QStringLiteral("programmi")), QStringLiteral("visore"));
    EXPECT_EQ(w.StringaAggancio->text(), QLatin1Char('"') + c.programma() + QLatin1Char('"'));
    w.ElencoFormati->setCurrentIndex(1);
    // Leaving entry 0 for entry 9 stores what was set for entry 0, hence the keys that end in 0.
    w.ElencoApplicazioniClick(9);
    const cad::IniFile letta(c.ini());
    // The quoted text is cut after its last slash without removing the quotes: the folder keeps
    // the opening one and the program name the closing one, so the two joined give the quoted path
    // again.
    EXPECT_EQ(letta.readString(QStringLiteral("AGGANCIO"), QStringLiteral("DirApp0")), QLatin1Char('"') + c.dir.filePath(QStringLiteral("programmi/")));
    EXPECT_EQ(letta.readString(QStringLiteral("AGGANCIO"), QStringLiteral("ExeApp0")), QStringLiteral("visore\""));
    // The index of the chosen format; the default of -1 would show that the key was not written.
    EXPECT_EQ(letta.readInteger(QStringLiteral("AGGANCIO"), QStringLiteral("Formato0"), -1), 1);
    // Kind 9 takes parameters and no prototype.
    EXPECT_FALSE(w.UsaPrototipo->isVisibleTo(&w));
    EXPECT_TRUE(w.Parametri->isEnabled());

    // The program picked before belongs to entry 0, so it is picked again for entry 9.
    w.ImpostaCartella(c.dir.filePath(QStringLiteral("programmi")), QStringLiteral("visore"));
    w.Parametri->setText(QStringLiteral("-f §N"));
    w.Verifica->setChecked(false);
    QString voce;
    // Reads the file afresh at the moment of the call, so the caption can only be right if the new
    // last program has already been written to disk.
    w.AggiornaVoceUltimoCAD = [&] { voce = cad::VoceUltimoCAD(cad::IniFile(c.ini()), cad::DidascalieApplicazioni()); };
    w.OkButtonClick();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(voce, QStringLiteral("Corel Visual CADD"));
    ASSERT_EQ(c.avvii.size(), 1u);
    // The quotes are gone from the program, "§N" has become the path of the DXF, and the
    // parameters are split at the space into separate arguments.
    EXPECT_EQ(c.avvii[0], (QStringList{c.programma(), "-f", c.dir.filePath(QStringLiteral("ANONIMO.DXF"))}));
}

TEST(EsterniFinestra, LinkWindowUserListAndCodeChecks)
{
    FinestraCollega c;
    // A TipoApp2 entry is what makes the window open on the user's list instead of the fixed one.
    prova::scriviFile(c.ini(), "[AGGANCIO]\r\nTipoApp2=ACAD2000\r\n");
    cad::TFinAggancioCAD w(c.aggancio, c.ini(), c.dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(w.ModoUtente());
    // Nothing is chosen in the fixed list while the user's list is in use.
    EXPECT_EQ(w.Selezionato(), -1);
    ASSERT_EQ(w.ListaApp->count(), 1);
    // The file holds only the code; the name after the dash is not taken from it.
    EXPECT_EQ(w.ListaApp->item(0)->text(), QStringLiteral("ACAD2000 - AutoCAD 2000"));
    EXPECT_EQ(w.CodeApp->text(), QStringLiteral("ACAD2000"));
    EXPECT_FALSE(w.CodeApp->isEnabled());

    // A new code: an "=" is refused and the old code comes back.
    w.NuovoClick();
    w.CodeApp->setText(QStringLiteral("A=B"));
    // Called directly, as if the field had lost the focus, so the test needs no real focus change.
    w.CodeAppExit();
    ASSERT_EQ(c.risposte.mostrati.size(), 1u);
    EXPECT_EQ(c.risposte.mostrati[0].testo, QStringLiteral("Attenzione! Codice con carattere \"=\" non ammesso"));
    EXPECT_EQ(w.CodeApp->text(), QStringLiteral("ACAD2000"));
    // The refusal put the old code back, so a new entry has to be begun again.
    w.NuovoClick();
    w.CodeApp->setText(QStringLiteral("visore"));
    w.CodeAppExit();
    EXPECT_EQ(w.ListaApp->count(), 2);
    // The code is turned into capitals, and the stored application is later looked up under that
    // form.
    EXPECT_EQ(w.CodeApp->text(), QStringLiteral("VISORE"));
    EXPECT_TRUE(w.NomeApplicazione->isVisibleTo(&w));

    // "%N" typed in the user list reaches the program as the DXF path.
    w.ImpostaCartella(c.dir.filePath(QStringLiteral("programmi")), QStringLiteral("visore"));
    w.NomeApplicazione->setText(QStringLiteral("Il visore"));
    w.Parametri->setText(QStringLiteral("%N"));
    w.Verifica->setChecked(false);
    w.OkButtonClick();
    ASSERT_EQ(c.avvii.size(), 1u);
    EXPECT_EQ(c.avvii[0], (QStringList{c.programma(), c.dir.filePath(QStringLiteral("ANONIMO.DXF"))}));
    const cad::IniFile letta(c.ini());
    EXPECT_EQ(cad::LeggiApplicazioneUtente(letta, QStringLiteral("VISORE")).Nome, QStringLiteral("Il visore"));
    EXPECT_EQ(letta.readString(QStringLiteral("AGGANCIO"), QStringLiteral("TipoApp2")), QStringLiteral("VISORE"));

    // F10 on the file list: the fixed list next time.
    cad::TFinAggancioCAD w2(c.aggancio, c.ini(), c.dir.path() + QLatin1Char('/'));
    // The window reacts to the release of the key: it sets Tag and empties TipoApp2, so the window
    // built next opens on the fixed list.
    QTest::keyRelease(w2.ElencoEseguibili, Qt::Key_F10);
    EXPECT_EQ(w2.Tag, 1);
    EXPECT_TRUE(cad::IniFile(c.ini()).readString(QStringLiteral("AGGANCIO"), QStringLiteral("TipoApp2")).isEmpty());
    cad::TFinAggancioCAD w3(c.aggancio, c.ini(), c.dir.path() + QLatin1Char('/'));
    EXPECT_FALSE(w3.ModoUtente());
}

TEST(EsterniFinestra, TextWindowShowsCopiesAndSavesPlainText)
{
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi usa(risposte);
    QTemporaryDir dir;
    // Holds copies of the window's state, because the window no longer exists when the checks run.
    struct Visto {
        QString titolo;
        QString testo;
        int cursore;
        bool massimizzata;
    };
    std::vector<Visto> visti;
    QString scelto;
    // Runs in place of showing the window. It captures local variables by reference, so it is
    // removed at the end of the test.
    cad::MostraFinestraDiTesto() = [&](cad::TFinestraDiTesto &t) {
        visti.push_back({t.windowTitle(), t.Testo->toPlainText(), t.Testo->textCursor().position(),
                         t.windowState().testFlag(Qt::WindowMaximized)});
        t.ScegliFile = [&](const QString &, const QString &) { return scelto; };
        // While no file is chosen the window is only looked at, so the first three calls save
        // nothing.
        if (!scelto.isEmpty())
            t.SalvaClick();
    };
    // An empty history opens an empty window.
    cad::ApriFinestraDiTesto(QStringLiteral("Finestra di testo"), {}, false, true);
    const QStringList righe{QStringLiteral("prima riga"), QStringLiteral("seconda")};
    cad::ApriFinestraDiTesto(QStringLiteral("Finestra di testo"), righe, false, true);
    cad::ApriFinestraDiTesto(QStringLiteral("Informazioni sul sistema"), righe, true, false);
    ASSERT_EQ(visti.size(), 3u);
    EXPECT_TRUE(visti[0].testo.isEmpty());
    EXPECT_EQ(visti[1].testo, QStringLiteral("prima riga\nseconda"));
    // The cursor stands at 18: ten characters, the line break and seven more.
    EXPECT_EQ(visti[1].cursore, visti[1].testo.size());  // as filling left it
    EXPECT_EQ(visti[2].cursore, 0);                       // at the first line
    EXPECT_TRUE(visti[2].massimizzata);
    EXPECT_FALSE(visti[1].massimizzata);
    // Once the window has closed, the shared pointer to it is null again.
    EXPECT_TRUE(cad::FinestraDiTesto().isNull());

    // Saving over a file asks first; Cancel keeps it, OK writes the plain lines.
    scelto = dir.filePath(QStringLiteral("CAD.Txt"));
    prova::scriviFile(scelto, "vecchio");
    // The answer is queued beforehand, because the question is asked while the call below is still
    // running.
    risposte.accoda(Risposta::Annulla);
    cad::ApriFinestraDiTesto(QStringLiteral("Finestra di testo"), righe, false, true);
    ASSERT_EQ(risposte.mostrati.size(), 1u);
    EXPECT_EQ(risposte.mostrati[0].testo, QStringLiteral("Il file %1 esiste già. Sovrascriverlo?").arg(scelto));
    EXPECT_EQ(letto(scelto), "vecchio");
    risposte.accoda(Risposta::Ok);
    cad::ApriFinestraDiTesto(QStringLiteral("Finestra di testo"), righe, false, true);
    // The saved file ends with a line break that the text in the window does not have.
    EXPECT_EQ(letto(scelto), "prima riga\nseconda\n");
    // Its captures would dangle after this test.
    cad::MostraFinestraDiTesto() = nullptr;
}

// Fixed values in place of the machine's own, so each line of the report can be known in advance.
// No mouse and no program name are set.
cad::DatiSistema datiProva()
{
    cad::DatiSistema d;
    d.Processore.architecture = QStringLiteral("x86_64");
    d.Processore.model = QStringLiteral("Processore di prova");
    d.Processore.logicalProcessors = 4;
    d.Processore.pageSize = 4096;
    d.Kernel = QStringLiteral("6.1.0-18-amd64");
    d.Distribuzione = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    // Sizes are in bytes: 8 << 30 is 8192 Mb, and 2 << 30 of it available makes 25% free and 75%
    // used.
    d.Memoria.total = 8LL << 30;
    d.Memoria.available = 2LL << 30;
    // Also in bytes: 1 << 20 and 3 << 20 are reported as 1 Mb and 3 Mb.
    d.Dischi = {{QStringLiteral("/"), QStringLiteral("/dev/sda1"), 5LL << 20, 10LL << 20},
                {QStringLiteral("/home"), QStringLiteral("/dev/sda2"), 1LL << 20, 3LL << 20}};
    for (int i = 0; i < 12; ++i)
        d.Fonti << QStringLiteral("Fonte numero %1").arg(i);
    // The hour, minute and second have one digit each, to show that the report pads them:
    // 09:05:07.
    d.Adesso = QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7));
    return d;
}

TEST(EsterniFinestra, SystemReportSectionsAndWhatLinuxDoesNotGive)
{
    const QStringList r = cad::RigheInformazioniSistema(datiProva());
    const QString titolo = QStringLiteral("INFORMAZIONI SULLO STATO DEL SISTEMA E QuovaraCAD");
    ASSERT_GE(r.size(), 3);
    EXPECT_EQ(r[0], QString(titolo.size(), QLatin1Char('-')));
    EXPECT_EQ(r[1], titolo);
    // The kernel text "6.1.0-18-amd64" is cut after its second number: 6.1 is the version, and
    // 0-18-amd64 the build. Values that were not supplied appear as "Non disponibile".
    for (const char *atteso : {"Archittetura del processore: INTEL", "Numero di processori: 4",
                               "Dimensione pagine (granularity of page protection): 4096 byte", "Piattaforma : Linux",
                               "Versione: 6.1 (build number: 0-18-amd64)", "Descrizione: Debian GNU/Linux 12 (bookworm)",
                               "Percentuale di memoria utilizzata: 75% (libera: 25%)", "Memoria fisica totale: 8192 Mb",
                               "Dimensione del file di paginazione: Non disponibile Mb", "Numero totale di unità: 2",
                               "Disco /home: spazio libero 1 Mb, spazio totale 3 Mb", "Risoluzione video: Non disponibile",
                               "Numero di fonts supportati: 12", "Nessun mouse trovato", "Data e ora del sistema: 17-12-2026 09:05:07"})
        EXPECT_TRUE(r.contains(QString::fromUtf8(atteso))) << atteso;
    // Without a mouse the line about its buttons is left out, not written with a zero.
    EXPECT_FALSE(r.join(QLatin1Char('\n')).contains(QStringLiteral("pulsanti presenti")));
    // A section: an empty line, the title and as many "-".
    const int m = int(r.indexOf(QStringLiteral("MEMORIA")));
    // indexOf gives -1 when the title is missing, and the line before it is read next, so the test
    // must stop here unless the index is positive.
    ASSERT_GT(m, 0);
    EXPECT_TRUE(r[m - 1].isEmpty());
    EXPECT_EQ(r[m + 1], QStringLiteral("-------"));
    // Font lines are written as soon as they pass 85 characters.
    const int f = int(r.indexOf(QStringLiteral("Numero di fonts supportati: 12")));
    EXPECT_TRUE(r[f + 1].startsWith(QStringLiteral("  1)Fonte numero 0  2)Fonte numero 1")));
    EXPECT_GT(r[f + 1].size(), 85);
    // Each entry takes 18 characters here: four reach 72, the fifth brings the line to 90, and
    // only then is it written.
    EXPECT_LE(r[f + 1].size(), 85 + 20);
    // No program name: "Sconosciuta" between two lines of eleven "-", then an empty line.
    EXPECT_EQ(r.mid(r.size() - 5), (QStringList{QString(), "-----------", "Sconosciuta", "-----------", QString()}));

    cad::DatiSistema conMouse = datiProva();
    conMouse.Puntamento.mouse = true;
    conMouse.Puntamento.buttons = 3;
    conMouse.NomeProgramma = QStringLiteral("QuovaraCAD");
    const QStringList r2 = cad::RigheInformazioniSistema(conMouse);
    EXPECT_TRUE(r2.contains(QStringLiteral("Dispositivo di puntamento trovato: mouse")));
    EXPECT_TRUE(r2.contains(QStringLiteral("Numero di pulsanti presenti sul mouse: 3")));
    // The name is third from the end, followed by the dashes and the empty line.
    EXPECT_EQ(r2[r2.size() - 3], QStringLiteral("QuovaraCAD"));
}

TEST(EsterniFinestra, SystemReportOfThisMachineInTheTextWindow)
{
    prova::Finestra f;
    f.ini("[VARIE]\r\nNomeProgramma=QuovaraCAD 3\r\n");
    cad::TFinPrincipale &w = f.avvia();
    QString titolo, testo;
    cad::MostraFinestraDiTesto() = [&](cad::TFinestraDiTesto &t) {
        titolo = t.windowTitle();
        testo = t.Testo->toPlainText();
    };
    // The report opens within this call, so both texts are filled when it returns.
    w.Esterni->UtilityCheckupSistema->trigger();
    // Removed before the checks, as it refers to local variables.
    cad::MostraFinestraDiTesto() = nullptr;
    EXPECT_EQ(titolo, QStringLiteral("Informazioni sul sistema"));
    EXPECT_TRUE(testo.contains(QStringLiteral("Memoria fisica totale: ")));
    EXPECT_TRUE(testo.contains(QStringLiteral("\nQuovaraCAD 3\n")));
    // The total has to come from the running machine, so only its presence can be checked, not its
    // value.
    EXPECT_FALSE(testo.contains(QStringLiteral("Memoria fisica totale: Non disponibile")));
}

TEST(EsterniFinestra, CharacterLabelsPagesAndStrokeScale)
{
    // Codes 32 to 126 show the character itself, 127 to 255 the Alt code with four digits, and 256
    // onwards nothing.
    const std::pair<int, const char *> etichette[] = {{32, " "}, {65, "A"}, {126, "~"}, {127, "Alt+0127"},
                                                      {160, "Alt+0160"}, {255, "Alt+0255"}, {256, ""}};
    for (const auto &[codice, testo] : etichette)
        EXPECT_EQ(cad::EtichettaCarattere(codice), QString::fromUtf8(testo)) << codice;
    // First code, direction, expected first code. A page moves by 40 and stays within 32 and 232:
    // 192 goes forward to 232, which stays put, and 32 does not go back.
    const std::tuple<int, bool, int> pagine[] = {{32, false, 32}, {32, true, 72}, {192, true, 232}, {232, true, 232}, {72, false, 32}};
    for (const auto &[primo, avanti, atteso] : pagine)
        EXPECT_EQ(cad::PaginaCaratteri(primo, avanti), atteso) << primo;

    cad::InfoFonte fonte;
    fonte.HCar = 20;
    // Each stroke is a pen flag, a length and an angle in radians. The middle one has flag 0: it
    // moves the pen without drawing, so three strokes give two lines.
    fonte.Caratteri[65] = {{1, 10, 0}, {0, 5, M_PI / 2}, {1, 10, M_PI}};
    const auto linee = cad::SegmentiCarattere(fonte, 65);
    ASSERT_EQ(linee.size(), 2u);
    // A stroke of 10 in a font 20 high draws 20 pixels; up on the glyph is up on the screen.
    EXPECT_EQ(linee[0], QLineF(15, 50, 35, 50));
    // The scale is 2 pixels per unit, so the move of 5 raises the pen from 50 to 40, and the last
    // stroke runs back from 35 to 15. The tolerance absorbs the rounding of sine and cosine.
    EXPECT_NEAR(linee[1].p1().y(), 40, 1e-9);
    EXPECT_NEAR(linee[1].p2().x(), 15, 1e-9);
    // A code without a glyph gives no lines.
    EXPECT_TRUE(cad::SegmentiCarattere(fonte, 300).empty());
    // A height of zero leaves no scale to divide by, and the result is empty.
    fonte.HCar = 0;
    EXPECT_TRUE(cad::SegmentiCarattere(fonte, 65).empty());
}

TEST(EsterniFinestra, CharacterSetViewerPagesThroughTheStyleFont)
{
    cad::ContestoDisegno ctx;
    cad::RigaMessaggi messaggi;
    // The QV_DATA environment variable must name the data folder; otherwise the font is not found
    // and the next check stops the test.
    cad::CaricaFileFonte(qEnvironmentVariable("QV_DATA") + QStringLiteral("/cad/TXT.FNT"), ctx.ListaFonti, messaggi);
    ASSERT_EQ(ctx.ListaFonti.size(), 1u);
    ctx.ListaStiliTesto.push_back({QStringLiteral("STANDARD"), 1, 1, 1});
    // An index into ListaStiliTesto; the viewer shows the font of this style.
    ctx.StileTestoCorrente = 0;
    cad::TFinSetCaratteri v(ctx);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Set Caratteri: ") + ctx.ListaFonti[0].Nome);
    EXPECT_EQ(v.Primo, 32);
    EXPECT_EQ(v.Etichette[0]->text(), QStringLiteral(" "));
    // A label's position is its code less the first code of the page, so "A" is at 65 - 32 = 33.
    EXPECT_EQ(v.Etichette[65 - 32]->text(), QStringLiteral("A"));
    EXPECT_EQ(v.Etichette[39]->text(), QStringLiteral("G"));  // code 71
    // Already at the lowest page, so this changes nothing.
    v.PrecedenteButtonClick();
    EXPECT_EQ(v.Primo, 32);
    for (int i = 0; i < 3; ++i)
        v.SuccessivoButtonClick();
    // Three steps of 40 from 32: 72, 112, 152.
    EXPECT_EQ(v.Primo, 152);
    EXPECT_EQ(v.Etichette[160 - 152]->text(), QStringLiteral("Alt+0160"));
    v.SuccessivoButtonClick();
    v.SuccessivoButtonClick();
    v.SuccessivoButtonClick();
    // The three steps give 192, then 232, and the last one has no effect.
    EXPECT_EQ(v.Primo, 232);
    EXPECT_TRUE(v.Etichette[256 - 232]->text().isEmpty());
    // The cells past 255 stay black; a letter's cell has white strokes.
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // On the page starting at 232 this cell stands for code 271, beyond the last character.
    const QImage vuota = v.Car[39]->grab().toImage();
    EXPECT_EQ(vuota.pixelColor(30, 40), QColor(Qt::black));
    v.PrecedenteButtonClick();
    v.PrecedenteButtonClick();
    v.PrecedenteButtonClick();
    v.PrecedenteButtonClick();
    // Four steps back from 232: 192, 152, 112, 72. The first cell is now code 72.
    EXPECT_EQ(v.Primo, 72);
    const QImage lettera = v.Car[0]->grab().toImage();  // "H"
    int bianchi = 0;
    for (int y = 0; y < lettera.height(); ++y)
        for (int x = 0; x < lettera.width(); ++x)
            bianchi += qGray(lettera.pixel(x, y)) > 128;
    // A low bound rather than an exact count, so the check does not hang on how the strokes are
    // rasterised.
    EXPECT_GT(bianchi, 20);
}

}  // namespace
