/*
 * Checks how a drawing is handed to an external CAD program: the script lines and arguments for
 * each kind of program, the questions about files that exist, the refusals and the stored user
 * records. Pure functions are checked with tables of cases. The complete path runs through
 * CollegaProgrammaEsterno on a bench with temporary folders, queued answers to the message boxes
 * and a replaced starter, so no program really runs. Such a test sets the name, files and answers
 * first, then links, then reads the files written, the messages shown and the starts recorded.
 */
#include "cad/commands/aggancio_cad.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "file_prova.h"
#include "cad/geometry/costruttori.h"
#include "platform/os/program_start.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using cad::ParametriAggancio;
using cad::Risposta;

// A drawing of one line, its folders, a program file to start and a launcher that records.
struct BancoAggancio {
    // Declared first and so destroyed last: the folder is removed only after the members that use
    // paths inside it are gone.
    QTemporaryDir dir;
    cad::ContestoDisegno ctx;
    // Must be declared before aggancio, which is built on it. Tests assign it after construction
    // and the link follows the new name; left empty, the drawing counts as unsaved and its files
    // are called ANONIMO.
    QString nome;
    cad::AggancioCAD aggancio{ctx, nome};
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi usa{risposte};
    struct Avvio {
        QString programma;
        QStringList argomenti;
    };
    std::vector<Avvio> avvii;
    // The starter that was in place before. The recording one captures this bench, so the
    // destructor has to put the old one back or a later start would call into a dead object.
    os::ProgramStarter precedente;
    // Counts the calls of AnnullaComando.
    int annullati = 0;

    BancoAggancio()
    {
        for (const char *c : {"bin", "disegni", "tmp", "lavoro", "programmi"})
            QDir(dir.path()).mkpath(QLatin1String(c));
        // The settings are loaded before the folders are assigned, so the paths below stand
        // whatever the loading puts there.
        ctx.CaricaImpostazioniCAD(cad::IniFile());
        ctx.Cartelle.BinPath = p("bin/");
        ctx.Cartelle.DisegniPath = p("disegni/");
        cad::CreaEntitaLinea(ctx, 0, -1, -1, 0, 0, 0, 10, 5, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
        aggancio.PercorsoIni = p("bin/CAD.INI");
        aggancio.CartellaTemporanea = p("tmp");
        aggancio.AnnullaComando = [this] { ++annullati; };
        ScriviFileProva(programma(), "#!/bin/sh\n");
        // Execute permission is needed because an existing file without it is refused before the
        // start, as testo.txt shows in StartFailuresAreNamed.
        QFile::setPermissions(programma(), QFile::permissions(programma()) | QFile::ExeOwner);
        // Returning true reports each start as successful, so a link that returns false was
        // stopped by its own checks. The third argument is not recorded.
        precedente = os::setProgramStarter([this](const QString &prog, const QStringList &arg, const QString &) {
            avvii.push_back({prog, arg});
            return true;
        });
    }
    ~BancoAggancio() { os::setProgramStarter(precedente); }
    QString p(const QString &n) const { return dir.filePath(n); }
    // The blank in the name is deliberate: a path split at blanks or left in its quotes would not
    // match the recorded start.
    QString programma() const { return p("programmi/cad esterno"); }
    // Verifica keeps its default, under which existing files bring up a question; tests that want
    // none set it to false.
    ParametriAggancio parametri(int tipo) const
    {
        ParametriAggancio a;
        a.Tipo = tipo;
        a.Programma = QLatin1Char('"') + programma() + QLatin1Char('"');
        return a;
    }
    // Splits the script at CR LF. The terminator of the last line leaves one empty element, which
    // is dropped: "a\r\nb\r\n" splits into a, b and an empty string and gives two lines. Only one
    // is dropped, so a blank line at the end of the script would still show.
    QStringList script() const
    {
        const QByteArray testo = LeggiFileProva(p("tmp/AGGANCIO.SCR"));
        QStringList righe = QString::fromLatin1(testo).split(QStringLiteral("\r\n"));
        if (!righe.isEmpty() && righe.back().isEmpty())
            righe.pop_back();
        return righe;
    }
};

// The whole code has to match, letter case included: "acad2000" and "ACADX" both fall to 100, the
// kind given to codes that are not recognised.
TEST(AggancioCAD, KindOfAUserCodeIsExact)
{
    const std::pair<const char *, int> casi[] = {{"ACAD12", 0},  {"ACAD14", 2},   {"ACAD2004", 3}, {"ACLT2", 4},
                                                 {"ACLT95", 5},  {"ACLT98", 7},   {"ACLT2005", 8}, {"ACAD2006", 100},
                                                 {"acad2000", 100}, {"ACADX", 100}, {"", 100}};
    for (const auto &[codice, tipo] : casi)
        EXPECT_EQ(cad::TipoApplicazioneDaCodice(QLatin1String(codice)), tipo) << codice;
    EXPECT_EQ(cad::DidascalieApplicazioni().size(), cad::kApplicazioniFisse);
}

// Both drawing names hold a blank, so quoting is visible: kinds 0 and 4 write them bare, the
// others in quotes. With a prototype, kinds 0 and 7 put _open after _new, kind 3 has _open and no
// _new, and kind 2 has neither because its prototype travels on the command line. Kind 4 turns
// filedia off so that the commands take names from the script instead of a dialog, and turns it on
// again at the end.
TEST(AggancioCAD, ScriptLinesQuoteByKind)
{
    const QString n = QStringLiteral("/d/pianta 1"), d = QStringLiteral("/d/pianta 1.dxf"), pr = QStringLiteral("/p/proto.dwg");
    struct Caso {
        int tipo;
        bool prototipo;
        QStringList righe;
    } casi[] = {
        {0, false, {"_new /d/pianta 1", "_dxfin /d/pianta 1.dxf", "_zoom e", "_saveas /d/pianta 1"}},
        {0, true, {"_new /d/pianta 1", "_open /p/proto.dwg", "_dxfin /d/pianta 1.dxf", "_zoom e", "_saveas /d/pianta 1"}},
        {1, false, {"_new \"/d/pianta 1\"", "_dxfin \"/d/pianta 1.dxf\"", "_zoom e", "_saveas \"/d/pianta 1\""}},
        {2, false, {"_NEW \"/d/pianta 1\"", "_DXFIN \"/d/pianta 1.dxf\"", "_ZOOM _E", "_SAVEAS R14 \"/d/pianta 1\""}},
        {2, true, {"_DXFIN \"/d/pianta 1.dxf\"", "_ZOOM _E", "_SAVEAS R14 \"/d/pianta 1\""}},
        {3, true, {"_open \"/p/proto.dwg\"", "_dxfin \"/d/pianta 1.dxf\"", "_zoom e", "_saveas 2000 \"/d/pianta 1\""}},
        {4, false, {"filedia 0", "_new /d/pianta 1", "_dxfin /d/pianta 1.dxf", "_zoom e", "_saveas /d/pianta 1", "filedia 1"}},
        {5, false, {"\"/d/pianta 1\"", "_new \"/d/pianta 1\"", "_dxfin \"/d/pianta 1.dxf\"", "_zoom e", "_saveas \"/d/pianta 1\""}},
        {7, true, {"_new \"/d/pianta 1\"", "_open \"/p/proto.dwg\"", "_dxfin \"/d/pianta 1.dxf\"", "_zoom e", "_saveas R14 \"/d/pianta 1\""}},
        {8, false, {"_new \"/d/pianta 1\"", "_dxfin \"/d/pianta 1.dxf\"", "_zoom e", "_saveas 2000 \"/d/pianta 1\""}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(cad::RigheScriptAggancio(c.tipo, n, d, pr, c.prototipo), c.righe) << c.tipo << ' ' << c.prototipo;
}

// Kinds 0 and 5 get the drawing and the script as two plain arguments, while 2 and 6 get the
// script after /b. Only kind 2 puts the prototype in front; kind 6 leaves it out even when the
// flag is true.
TEST(AggancioCAD, ArgumentListsByKind)
{
    // The quotes belong to the stored form of the path: the program to start comes out without
    // them and is not cut at the blank.
    const QString x = QStringLiteral("\"/opt/cad esterno/acad\"");
    const QString n = QStringLiteral("/d/p"), pr = QStringLiteral("/p/proto.dwg"), s = QStringLiteral("/t/AGGANCIO.SCR");
    struct Caso {
        int tipo;
        bool prototipo;
        QStringList argomenti;
    } casi[] = {
        {0, false, {"/d/p", "/t/AGGANCIO.SCR"}},
        {5, false, {"/d/p", "/t/AGGANCIO.SCR"}},
        {2, true, {"/p/proto.dwg", "/b", "/t/AGGANCIO.SCR", "/nologo"}},
        {2, false, {"/b", "/t/AGGANCIO.SCR", "/nologo"}},
        {6, true, {"/b", "/t/AGGANCIO.SCR", "/nologo"}},
    };
    for (const Caso &c : casi) {
        const cad::AvvioAggancio a = cad::AvvioConScript(c.tipo, x, n, pr, c.prototipo, s);
        EXPECT_EQ(a.Programma, QStringLiteral("/opt/cad esterno/acad")) << c.tipo;
        EXPECT_EQ(a.Argomenti, c.argomenti) << c.tipo;
    }
}

TEST(AggancioCAD, ParameterMarkersGiveWholeArguments)
{
    // Names with blanks and quotes stay one argument each, whatever they hold.
    const QString d = QStringLiteral("/d/la \"mia\" pianta.dxf"), n = QStringLiteral("/d/la \"mia\" pianta");
    // §N becomes the DXF path and §n the name without extension; text that touches a marker joins
    // its argument, as in "§n.dwg". A second §N ends the list: "a §N b §N c" gives a, the path and
    // b, without the c.
    struct Caso {
        const char *parametri;
        QStringList argomenti;
    } casi[] = {
        {" -f §N", {"-f", d}},
        {"§n.dwg", {n + ".dwg"}},
        {"§N", {d}},
        {"a §N b §N c", {"a", d, "b"}},
        {"-x §N §n", {"-x", d, n}},
        {"", {}},
    };
    // The section sign takes two bytes in UTF-8, so reading the literal as Latin-1 would yield two
    // characters and no marker would be found.
    for (const Caso &c : casi)
        EXPECT_EQ(cad::AvvioConParametri(QStringLiteral("\"/opt/vc\""), QString::fromUtf8(c.parametri), d, n).Argomenti, c.argomenti)
            << c.parametri;
    EXPECT_EQ(cad::MarcatoriDaPercentuali(QStringLiteral("-o %N -p %n")), QStringLiteral("-o §N -p §n"));
}

TEST(AggancioCAD, UnsavedDrawingIsAnonimoWithoutADxfQuestion)
{
    BancoAggancio b;
    ScriviFileProva(b.p("disegni/ANONIMO.DXF"), "vecchio");
    ScriviFileProva(b.p("disegni/ANONIMO.DWG"), "dwg");
    b.risposte.accoda(Risposta::No);
    ASSERT_TRUE(b.aggancio.CollegaProgrammaEsterno(b.parametri(1)));
    ASSERT_EQ(b.risposte.mostrati.size(), 1u);
    EXPECT_EQ(b.risposte.mostrati[0].testo, QStringLiteral("Il DWG esiste già! Sovrascriverlo?"));
    // No to the DWG alone: the DXF is written anyway, the DWG stays.
    EXPECT_TRUE(LeggiFileProva(b.p("disegni/ANONIMO.DXF")).contains("ENTITIES"));
    EXPECT_EQ(LeggiFileProva(b.p("disegni/ANONIMO.DWG")), "dwg");
    ASSERT_EQ(b.avvii.size(), 1u);
    EXPECT_EQ(b.avvii[0].programma, b.programma());
    EXPECT_EQ(b.avvii[0].argomenti, (QStringList{b.p("disegni/ANONIMO"), b.p("tmp/AGGANCIO.SCR")}));
    // value(1) gives an empty string when the script is too short, so a missing line fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(b.script().value(1), QStringLiteral("_dxfin \"%1\"").arg(b.p("disegni/ANONIMO.DXF")));
}

// When both files exist their two texts share one box and one answer rules both. Yes rewrites the
// DXF and removes the DWG before the start, No starts the program with both files untouched,
// Cancel starts nothing and the link returns false.
TEST(AggancioCAD, OneQuestionForBothFilesYesNoCancel)
{
    struct Caso {
        Risposta risposta;
        bool avviato, dxfRiscritto, dwgRimasto;
    } casi[] = {
        {Risposta::Si, true, true, false},
        {Risposta::No, true, false, true},
        {Risposta::Annulla, false, false, true},
    };
    for (const Caso &c : casi) {
        // A new bench for each answer, so files, messages and starts of one case cannot count in
        // the next.
        BancoAggancio b;
        b.nome = b.p("lavoro/pianta.dxf");
        ScriviFileProva(b.nome, "vecchio");
        ScriviFileProva(b.p("lavoro/pianta.dwg"), "dwg");
        b.risposte.accoda(c.risposta);
        EXPECT_EQ(b.aggancio.CollegaProgrammaEsterno(b.parametri(3)), c.avviato) << int(c.risposta);
        ASSERT_EQ(b.risposte.mostrati.size(), 1u);
        EXPECT_EQ(b.risposte.mostrati[0].testo, QStringLiteral("Il DXF esiste già! Sovrascriverlo?\nIl DWG esiste già! Sovrascriverlo?"));
        EXPECT_EQ(b.avvii.size(), c.avviato ? 1u : 0u);
        EXPECT_EQ(LeggiFileProva(b.nome) != "vecchio", c.dxfRiscritto) << int(c.risposta);
        EXPECT_EQ(QFile::exists(b.p("lavoro/pianta.dwg")), c.dwgRimasto) << int(c.risposta);
    }
}

TEST(AggancioCAD, WithoutTheCheckTheDwgIsKept)
{
    BancoAggancio b;
    b.nome = b.p("lavoro/pianta.dxf");
    ScriviFileProva(b.p("lavoro/pianta.DWG"), "dwg");
    ParametriAggancio a = b.parametri(0);
    a.Verifica = false;
    ASSERT_TRUE(b.aggancio.CollegaProgrammaEsterno(a));
    EXPECT_TRUE(b.risposte.mostrati.empty());
    EXPECT_EQ(LeggiFileProva(b.p("lavoro/pianta.DWG")), "dwg");
    EXPECT_EQ(b.annullati, 1);
}

// For this kind Parametri holds the name of the prototype, which is trimmed and looked up in
// BinPath: " proto.dwg " becomes bin/proto.dwg and goes first among the arguments.
TEST(AggancioCAD, Kind2PrototypeFromTheProgramFolder)
{
    BancoAggancio b;
    b.nome = b.p("lavoro/pianta.dxf");
    ScriviFileProva(b.p("bin/proto.dwg"), "p");
    ParametriAggancio a = b.parametri(2);
    a.UsaPrototipo = true;
    a.Parametri = QStringLiteral(" proto.dwg ");
    ASSERT_TRUE(b.aggancio.CollegaProgrammaEsterno(a));
    EXPECT_EQ(b.script(), (QStringList{QStringLiteral("_DXFIN \"%1\"").arg(b.nome), "_ZOOM _E",
                                      QStringLiteral("_SAVEAS R14 \"%1\"").arg(b.p("lavoro/pianta"))}));
    ASSERT_EQ(b.avvii.size(), 1u);
    EXPECT_EQ(b.avvii[0].argomenti, (QStringList{b.p("bin/proto.dwg"), "/b", b.p("tmp/AGGANCIO.SCR"), "/nologo"}));
    // The prototype asks the writer for the oldest format version.
    EXPECT_TRUE(LeggiFileProva(b.nome).contains("AC1006"));

    a.Parametri = QStringLiteral("manca.dwg");
    // Emptied so that the check below sees only the second run, which must stop before the start.
    b.avvii.clear();
    EXPECT_FALSE(b.aggancio.CollegaProgrammaEsterno(a));
    EXPECT_EQ(b.risposte.mostrati.back().testo, QStringLiteral("Attenzione: il prototipo specificato non esiste"));
    EXPECT_TRUE(b.avvii.empty());
}

TEST(AggancioCAD, Kind5ScriptStartsWithTheQuotedName)
{
    BancoAggancio b;
    b.nome = b.p("lavoro/pianta.dxf");
    ASSERT_TRUE(b.aggancio.CollegaProgrammaEsterno(b.parametri(5)));
    const QByteArray testo = LeggiFileProva(b.p("tmp/AGGANCIO.SCR"));
    // The raw bytes are compared, which also fixes the CR LF after the name and the command that
    // follows it.
    EXPECT_TRUE(testo.startsWith("\"" + b.p("lavoro/pianta").toUtf8() + "\"\r\n_new "));
}

TEST(AggancioCAD, NamesWithControlCharactersAreRefusedForScripts)
{
    BancoAggancio b;
    // In a script the line break would end the line of the name, and the rest, "_erase all", would
    // be read as a command of its own.
    b.nome = b.p("lavoro/pianta\n_erase all.dxf");
    EXPECT_FALSE(b.aggancio.CollegaProgrammaEsterno(b.parametri(3)));
    EXPECT_TRUE(b.avvii.empty());
    ASSERT_FALSE(b.risposte.mostrati.empty());
    EXPECT_TRUE(b.risposte.mostrati.back().testo.contains(QStringLiteral("caratteri non ammessi")));
    EXPECT_FALSE(QFile::exists(b.p("tmp/AGGANCIO.SCR")));
    EXPECT_FALSE(QFile::exists(b.nome));  // refused before anything is written
    // Without a script the same name goes as one argument.
    b.risposte.mostrati.clear();
    ParametriAggancio a = b.parametri(100);
    a.Parametri = QStringLiteral("§N");
    ASSERT_TRUE(b.aggancio.CollegaProgrammaEsterno(a));
    EXPECT_EQ(b.avvii.back().argomenti, QStringList{b.nome});
}

TEST(AggancioCAD, StartFailuresAreNamed)
{
    BancoAggancio b;
    b.nome = b.p("lavoro/pianta.dxf");
    // Exists but never gets the execute permission, unlike programma(), so it reaches the third
    // reason.
    const QString nonEseguibile = b.p("programmi/testo.txt");
    ScriviFileProva(nonEseguibile, "x");
    const std::pair<QString, const char *> casi[] = {
        {b.p("programmi/manca"), "File non trovato"},
        {b.p("nessuna/cartella/prog"), "Percorso non trovato"},
        {nonEseguibile, "Formato dell'eseguibile non corretto"},
    };
    for (const auto &[programma, motivo] : casi) {
        ParametriAggancio a = b.parametri(9);
        a.Programma = QLatin1Char('"') + programma + QLatin1Char('"');
        // With the check off, a DXF left by an earlier turn of the loop brings up no question, and
        // the last message is the reason of the failure.
        a.Verifica = false;
        EXPECT_FALSE(b.aggancio.CollegaProgrammaEsterno(a));
        EXPECT_EQ(b.risposte.mostrati.back().testo, QString::fromUtf8(motivo));
    }
    EXPECT_TRUE(b.avvii.empty());
}

TEST(AggancioCAD, UserRecordsAndTheQuickLink)
{
    BancoAggancio b;
    b.nome = b.p("lavoro/pianta.dxf");
    cad::IniFile ini(b.aggancio.PercorsoIni);
    // An empty user list gets the default record, whose fields join into the quoted path.
    const auto voci = cad::ElencaApplicazioniUtente(ini);
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].Codice, QStringLiteral("ACAD2000"));
    EXPECT_EQ(voci[0].Nome, QStringLiteral("AutoCAD 2000"));
    cad::CampiApplicazione c0;
    const cad::CampiApplicazione predefinito = cad::LeggiApplicazioneUtente(ini, QStringLiteral("ACAD2000"));
    EXPECT_EQ(predefinito.Programma(), QStringLiteral("\"C:\\Programmi\\Acad2000\\acad.exe\""));
    EXPECT_EQ(predefinito.Preset, 8);
    // Parameters holding the markers survive the record, whose fields the same sign joins.
    c0.Parametri = QStringLiteral("-a §N -b §n");
    EXPECT_EQ(cad::RecordDaTesto(cad::TestoRecord(c0)).Parametri, c0.Parametri);

    // A user program with "%N" typed: the quick link hands it the quoted DXF path.
    cad::CampiApplicazione c;
    c.Nome = QStringLiteral("Visore");
    // The opening quote sits on the folder and the closing one on the file, so only the two fields
    // joined form a quoted path.
    c.Cartella = QLatin1Char('"') + cad::ParteCartella(b.programma());
    c.File = cad::ParteFile(b.programma()) + QLatin1Char('"');
    c.Parametri = cad::MarcatoriDaPercentuali(QStringLiteral("-apri %N"));
    cad::SalvaApplicazioneUtente(ini, QStringLiteral("VISORE"), c, true);
    // Only AutoCAD codes become the last used.
    EXPECT_TRUE(ini.readString(QStringLiteral("AGGANCIO"), QStringLiteral("UltimoCAD2")).isEmpty());
    // The same record under a code that begins with ACAD is remembered as the last used, although
    // its kind is still 100.
    cad::SalvaApplicazioneUtente(ini, QStringLiteral("ACADVISORE"), c, true);
    // CollegaUltimoCAD receives no ini object and works from PercorsoIni, so the records must be
    // on disk before it is called.
    ini.save();
    EXPECT_EQ(cad::VoceUltimoCAD(ini, cad::DidascalieApplicazioni()), QStringLiteral("Visore"));
    ASSERT_TRUE(b.aggancio.CollegaUltimoCAD());
    ASSERT_EQ(b.avvii.size(), 1u);
    EXPECT_EQ(b.avvii[0].programma, b.programma());
    EXPECT_EQ(b.avvii[0].argomenti, (QStringList{"-apri", b.nome}));  // "ACADVISORE" is kind 100

    // A fixed program confirmed in the window takes the quick link back.
    cad::CampiApplicazione fisso;
    fisso.Cartella = cad::ParteCartella(b.programma());
    fisso.File = cad::ParteFile(b.programma());
    cad::ConfermaApplicazioneFissa(ini, 9, fisso);
    EXPECT_EQ(cad::VoceUltimoCAD(ini, cad::DidascalieApplicazioni()), QStringLiteral("Corel Visual CADD"));
    // Kind 11 can be confirmed but does not take over the quick link, which stays on kind 9.
    cad::ConfermaApplicazioneFissa(ini, 11, fisso);
    EXPECT_EQ(cad::VoceUltimoCAD(ini, cad::DidascalieApplicazioni()), QStringLiteral("Corel Visual CADD"));
    EXPECT_EQ(cad::VoceUltimoCAD(cad::IniFile(), cad::DidascalieApplicazioni()), QStringLiteral("AutoCAD 14"));

    // The result is the text of the error, and an empty one means that the code is accepted.
    // Blanks alone count as no code.
    EXPECT_EQ(cad::ControllaCodiceApplicazione(QStringLiteral("  ")), QStringLiteral("Codice non specificato"));
    EXPECT_EQ(cad::ControllaCodiceApplicazione(QStringLiteral("A=B")), QStringLiteral("Codice con carattere \"=\" non ammesso"));
    EXPECT_TRUE(cad::ControllaCodiceApplicazione(QStringLiteral("ACAD14")).isEmpty());
}

}  // namespace
