/*
 * Drives the DWG conversion through a shell script standing in for the converter, and checks the
 * switches passed, the options stored, where results land and what is reported on failure. A run
 * clears the work files before it shows the options window through a callback, then starts the
 * script on the work files of the temporary folder and brings the result to its place or, failing
 * that, to the drawings folder. The script records its arguments and working folder, so a test can
 * tell whether and how it was started. Each bench lives in its own temporary folder.
 */
#include "cad/commands/conversione_dwg.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "file_prova.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using cad::OpzioniDwg;
using cad::UsoConversione;

// A converter stand-in: a shell script that records its arguments beside itself, then runs the
// body given (which can copy its input "$1" to its output "$2", sleep, or do nothing).
struct BancoDwg {
    // First, so that it is destroyed last: the other members and the script's files depend on
    // paths inside it.
    QTemporaryDir dir;
    cad::CartelleCAD cartelle;
    cad::RigaMessaggi messaggi;
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi usa{risposte};
    cad::ConversioneDwg conv{cartelle, messaggi};
    int finestre = 0;
    // Left empty, the window is accepted with the options as they were read; a test sets it to
    // change them or to cancel by returning false.
    std::function<bool(OpzioniDwg &, UsoConversione)> scelta;

    BancoDwg()
    {
        // uscita is not among them: the export test counts on its absence first and creates it
        // later.
        for (const char *c : {"bin", "supporto", "tmp", "disegni", "lavoro"})
            QDir(dir.path()).mkpath(QLatin1String(c));
        cartelle.BinPath = p("bin/");
        cartelle.SupportPath = p("supporto/");
        cartelle.DisegniPath = p("disegni/");
        conv.PercorsoIni = p("bin/CAD.INI");
        conv.CartellaTemporanea = p("tmp");
        // The callback holds this, so a bench must stay where it was built and not be copied or
        // moved.
        conv.Finestra = [this](OpzioniDwg &o, UsoConversione u) {
            ++finestre;
            return scelta ? scelta(o, u) : true;
        };
    }
    QString p(const QString &nome) const { return dir.filePath(nome); }
    // The converter with that body, named in CAD.INI.
    void convertitore(const QByteArray &corpo, int attesa = 10)
    {
        const QString script = p("supporto/convertitore.sh");
        // The arguments go one to a line, and both files are written before the body runs, so they
        // exist even when the body produces nothing or is stopped.
        ScriviFileProva(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + p("argomenti.txt").toUtf8() + "\"\npwd > \"" +
                           p("cartella.txt").toUtf8() + "\"\n" + corpo + "\n");
        // A file just written is not executable, and the script is started as a program of its
        // own.
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
        cad::IniFile ini(conv.PercorsoIni);
        ini.writeString(QStringLiteral("DWG"), QStringLiteral("Convertitore"), script);
        ini.writeInteger(QStringLiteral("DWG"), QStringLiteral("Attesa"), attesa);
        ini.save();
    }
    QStringList argomenti() const
    {
        // Just one final newline is cut, or split would add an empty argument at the end; an empty
        // file gives an empty list rather than a list of one empty string.
        QString t = QString::fromUtf8(LeggiFileProva(p("argomenti.txt")));
        if (t.endsWith(QLatin1Char('\n')))
            t.chop(1);
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }
    QStringList testi() const
    {
        QStringList t;
        for (const auto &m : risposte.mostrati)
            t << m.testo;
        return t;
    }
};

TEST(ConversioneDwg, SwitchLinesFollowTheOptions)
{
    OpzioniDwg ascii;
    ascii.AzzQuote = true;
    ascii.Precisione = 6;
    // VerAcad is an index, not a version: in the cases below 0 gives -acad10, 3 gives -acad14 and
    // 4 gives -acad2000.
    ascii.VerAcad = 4;
    OpzioniDwg binario = ascii;
    // TipoDxf 0 asks for a binary DXF: -bdxf takes the place of -dxf, and the height, header and
    // precision switches drop out.
    binario.TipoDxf = 0;
    binario.AzzQuoteNeg = binario.Header = true;  // stored, and meaningless to a binary file
    binario.ConvPol = true;
    binario.VerAcad = 3;
    struct Caso {
        const char *nome;
        OpzioniDwg opzioni;
        QStringList attesi;
    } casi[] = {
        {"default", OpzioniDwg(), {"a.dwg", "b.dxf", "-dxf", "-dxf0-", "-dxfneg0-", "-dxfr12-", "-dxfprec3", "-clwp-", "-acad10"}},
        {"ascii", ascii, {"a.dwg", "b.dxf", "-dxf", "-dxf0+", "-dxfneg0-", "-dxfr12-", "-dxfprec6", "-clwp-", "-acad2000"}},
        {"binario", binario, {"a.dwg", "b.dxf", "-bdxf", "-clwp+", "-acad14"}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(cad::ArgomentiImportazioneDwg(QStringLiteral("a.dwg"), QStringLiteral("b.dxf"), c.opzioni), c.attesi) << c.nome;
    EXPECT_EQ(cad::ArgomentiEsportazioneDwg(QStringLiteral("b.dxf"), QStringLiteral("a.dwg"), ascii),
              (QStringList{"b.dxf", "a.dwg", "-dwg", "-clwp-", "-acad2000"}));
}

TEST(ConversioneDwg, OptionsReadWithDefaultsAndWrittenByUse)
{
    QTemporaryDir dir;
    cad::IniFile ini(dir.filePath(QStringLiteral("CAD.INI")));
    const OpzioniDwg d = cad::LeggiOpzioniDwg(ini);
    EXPECT_EQ(d.TipoDxf, 1);
    EXPECT_EQ(d.Precisione, 3);
    EXPECT_EQ(d.Attesa, 5);
    EXPECT_EQ(d.VerAcad, 0);
    EXPECT_TRUE(d.Convertitore.isEmpty());
    OpzioniDwg o;
    o.TipoDxf = 0;
    o.Precisione = 9;
    o.VerAcad = 2;
    cad::ScriviOpzioniDwg(ini, o, UsoConversione::Esportazione);
    // The export shows neither the format nor the ASCII options, and does not store them.
    EXPECT_FALSE(ini.keyExists(QStringLiteral("DWG"), QStringLiteral("TipoDxf")));
    EXPECT_FALSE(ini.keyExists(QStringLiteral("DWG"), QStringLiteral("Precisione")));
    EXPECT_EQ(ini.readInteger(QStringLiteral("DWG"), QStringLiteral("VerAcad"), -1), 2);
    cad::ScriviOpzioniDwg(ini, o, UsoConversione::Importazione);
    EXPECT_EQ(cad::LeggiOpzioniDwg(ini).TipoDxf, 0);
    EXPECT_EQ(cad::LeggiOpzioniDwg(ini).Precisione, 9);
}

TEST(ConversioneDwg, ImportConvertsBesideTheDwgReplacingAnOldDxf)
{
    BancoDwg b;
    b.convertitore("cp \"$1\" \"$2\"");
    // The upper case extension must give way to .dxf in the result, and since cp copies the bytes,
    // the content shows which run the DXF came from.
    ScriviFileProva(b.p("lavoro/Pianta.DWG"), "contenuto convertito");
    ScriviFileProva(b.p("lavoro/Pianta.dxf"), "vecchio");
    QString dxf;
    ASSERT_TRUE(b.conv.ConvertiDwgInDxf(b.p("lavoro/Pianta.DWG"), dxf));
    EXPECT_EQ(dxf, b.p("lavoro/Pianta.dxf"));
    EXPECT_EQ(LeggiFileProva(dxf), "contenuto convertito");
    EXPECT_EQ(b.finestre, 1);
    // The converter reads and writes the work files of the temporary folder, in the support folder.
    const QStringList a = b.argomenti();
    ASSERT_GE(a.size(), 3);
    EXPECT_EQ(a[0], b.p("tmp/Tmp.dwg"));
    EXPECT_EQ(a[1], b.p("tmp/Tmp.dxf"));
    EXPECT_EQ(a[2], QStringLiteral("-dxf"));
    EXPECT_EQ(QString::fromUtf8(LeggiFileProva(b.p("cartella.txt"))).trimmed(), QDir(b.p("supporto")).absolutePath());
    EXPECT_TRUE(b.risposte.mostrati.empty()) << b.testi().join(QLatin1Char('|')).toStdString();
}

TEST(ConversioneDwg, NothingProducedKeepsTheOldDxfOrReportsTheFailure)
{
    BancoDwg b;
    // true succeeds and writes nothing. On import a DXF already beside the DWG is then handed back
    // as the result, unchanged; b.dwg has none and so fails.
    b.convertitore("true");
    ScriviFileProva(b.p("lavoro/a.dwg"), "x");
    ScriviFileProva(b.p("lavoro/a.dxf"), "vecchio");
    QString dxf;
    EXPECT_TRUE(b.conv.ConvertiDwgInDxf(b.p("lavoro/a.dwg"), dxf));
    EXPECT_EQ(LeggiFileProva(dxf), "vecchio");

    ScriviFileProva(b.p("lavoro/b.dwg"), "x");
    EXPECT_FALSE(b.conv.ConvertiDwgInDxf(b.p("lavoro/b.dwg"), dxf));
    ASSERT_EQ(b.risposte.mostrati.size(), 1u);
    EXPECT_TRUE(b.risposte.mostrati[0].testo.startsWith(
        QStringLiteral("Si è verificato un errore durante il caricamento del file %1.\nControllare che il file %2")
            .arg(b.p("lavoro/b.dxf"), b.p("lavoro/b.dwg"))));
    EXPECT_EQ(b.messaggi.ultima(), QStringLiteral("Errore durante il caricamento del file %1").arg(b.p("lavoro/b.dxf")));
}

TEST(ConversioneDwg, ConverterMustBeNamedByFullPath)
{
    BancoDwg b;
    ScriviFileProva(b.p("lavoro/a.dwg"), "x");
    // None of the three is a full path: empty, a bare name and a path relative to some folder,
    // refused with the same message.
    for (const char *nome : {"", "zeZov.exe", "supporto/convertitore.sh"}) {
        cad::IniFile ini(b.conv.PercorsoIni);
        ini.writeString(QStringLiteral("DWG"), QStringLiteral("Convertitore"), QLatin1String(nome));
        ini.save();
        b.risposte.mostrati.clear();
        QString dxf;
        EXPECT_FALSE(b.conv.ConvertiDwgInDxf(b.p("lavoro/a.dwg"), dxf)) << nome;
        ASSERT_EQ(b.risposte.mostrati.size(), 1u) << nome;
        EXPECT_TRUE(b.risposte.mostrati[0].testo.startsWith(QStringLiteral("Programma di conversione DWG non impostato."))) << nome;
    }
    // A full path to nothing is named as missing.
    cad::IniFile ini(b.conv.PercorsoIni);
    ini.writeString(QStringLiteral("DWG"), QStringLiteral("Convertitore"), b.p("supporto/manca"));
    ini.save();
    b.risposte.mostrati.clear();
    QString dxf;
    EXPECT_FALSE(b.conv.ConvertiDwgInDxf(b.p("lavoro/a.dwg"), dxf));
    ASSERT_EQ(b.risposte.mostrati.size(), 1u);
    EXPECT_TRUE(b.risposte.mostrati[0].testo.contains(QStringLiteral("non trovato")));
}

TEST(ConversioneDwg, CancelledWindowConvertsNothingAndStoresNothing)
{
    BancoDwg b;
    b.convertitore("cp \"$1\" \"$2\"");
    ScriviFileProva(b.p("lavoro/a.dwg"), "x");
    // The change is made and then cancelled, so a stored Precisione would mean the options were
    // written before the answer was looked at.
    b.scelta = [](OpzioniDwg &o, UsoConversione) {
        o.Precisione = 12;
        return false;
    };
    QString dxf;
    EXPECT_FALSE(b.conv.ConvertiDwgInDxf(b.p("lavoro/a.dwg"), dxf));
    EXPECT_FALSE(QFile::exists(b.p("lavoro/a.dxf")));
    // The script writes this file before anything else, so its absence means the converter was
    // never started.
    EXPECT_FALSE(QFile::exists(b.p("argomenti.txt")));
    EXPECT_FALSE(cad::IniFile(b.conv.PercorsoIni).keyExists(QStringLiteral("DWG"), QStringLiteral("Precisione")));
}

TEST(ConversioneDwg, TimeLimitAndStopDiscardWhatTheConverterLeft)
{
    BancoDwg b;
    // It writes its output at once and would go on for long: a half-made file is not taken.
    b.convertitore("cp \"$1\" \"$2\"; sleep 20", 1);
    ScriviFileProva(b.p("lavoro/a.dwg"), "x");
    QElapsedTimer t;
    t.start();
    QString dxf;
    EXPECT_FALSE(b.conv.ConvertiDwgInDxf(b.p("lavoro/a.dwg"), dxf));
    // Ten seconds lie well between the limit of 1 and the script's sleep of 20, leaving room for a
    // slow machine while still proving that the run was cut short.
    EXPECT_LT(t.elapsed(), 10000);
    EXPECT_FALSE(QFile::exists(b.p("lavoro/a.dxf")));
    EXPECT_TRUE(b.messaggi.righe().contains(QStringLiteral("Conversione interrotta: non conclusa entro 1 secondi")));

    // With a limit of 0 it is the question's answer that ends the run: Interruzione returning true
    // stops the converter.
    b.convertitore("cp \"$1\" \"$2\"; sleep 20", 0);
    QStringList domande;
    b.conv.Interruzione = [&](const QString &domanda) {
        domande << domanda;
        return true;
    };
    EXPECT_FALSE(b.conv.ConvertiDwgInDxf(b.p("lavoro/a.dwg"), dxf));
    // value(0) gives an empty text if nothing was asked, so the check fails instead of reading
    // past the list.
    EXPECT_EQ(domande.value(0), QStringLiteral("Interrompere l'importazione del file DWG?"));
    EXPECT_FALSE(QFile::exists(b.p("lavoro/a.dxf")));
    EXPECT_TRUE(b.messaggi.righe().contains(QStringLiteral("Conversione interrotta")));
}

TEST(ConversioneDwg, WorkFileThatCannotBeDeletedStopsWithAMessage)
{
    BancoDwg b;
    b.convertitore("cp \"$1\" \"$2\"");
    ScriviFileProva(b.p("lavoro/a.dwg"), "x");
    // A folder in the way of "Tmp.dxf" cannot be deleted as a file.
    QDir(b.p("tmp")).mkpath(QStringLiteral("Tmp.dxf/dentro"));
    QString dxf;
    EXPECT_FALSE(b.conv.ConvertiDwgInDxf(b.p("lavoro/a.dwg"), dxf));
    ASSERT_EQ(b.risposte.mostrati.size(), 1u);
    EXPECT_EQ(b.risposte.mostrati[0].testo, QStringLiteral("Impossibile eliminare il file %1").arg(b.p("tmp/Tmp.dxf")));
    // The work files are cleared before the window opens, so the user is not asked for options of
    // a run that cannot start.
    EXPECT_EQ(b.finestre, 0);
}

TEST(ConversioneDwg, ResultGoesToTheDrawingsFolderWhenItsPlaceRefusesIt)
{
    BancoDwg b;
    b.convertitore("cp \"$1\" \"$2\"");
    ScriviFileProva(b.p("lavoro/a.dwg"), "dwg");
    // A folder where the DXF would go: it cannot be replaced by the copy.
    QDir(b.p("lavoro")).mkpath(QStringLiteral("a.dxf/dentro"));
    QString dxf;
    ASSERT_TRUE(b.conv.ConvertiDwgInDxf(b.p("lavoro/a.dwg"), dxf));
    // The caller must use the path handed back in dxf: it can differ from the DWG's own folder.
    EXPECT_EQ(dxf, b.p("disegni/a.dxf"));
    EXPECT_EQ(LeggiFileProva(dxf), "dwg");
}

TEST(ConversioneDwg, ExportConvertsTheSavedFile)
{
    BancoDwg b;
    b.convertitore("cp \"$1\" \"$2\"");
    ScriviFileProva(b.p("lavoro/pianta.dxf"), "come salvato");
    std::vector<UsoConversione> usi;
    b.scelta = [&](OpzioniDwg &o, UsoConversione u) {
        usi.push_back(u);
        // The value set in the window reaches the converter of the same run, as -acad14 in the
        // arguments below.
        o.VerAcad = 3;
        return true;
    };
    // A name without extension becomes a DWG; its folder is missing, so the drawings folder takes it.
    ASSERT_TRUE(b.conv.EsportaDisegnoDwg(b.p("uscita/pianta"), b.p("lavoro/pianta.dxf")));
    EXPECT_EQ(LeggiFileProva(b.p("disegni/pianta.dwg")), "come salvato");
    EXPECT_EQ(b.argomenti(), (QStringList{b.p("tmp/Tmp.dxf"), b.p("tmp/Tmp.dwg"), "-dwg", "-clwp-", "-acad14"}));
    ASSERT_EQ(usi.size(), 1u);
    EXPECT_EQ(usi[0], UsoConversione::Esportazione);

    // With its folder there, the chosen place is kept, and the closing message gives the name
    // without the path.
    QDir(b.p("")).mkpath(QStringLiteral("uscita"));
    ASSERT_TRUE(b.conv.EsportaDisegnoDwg(b.p("uscita/pianta.dwg"), b.p("lavoro/pianta.dxf")));
    EXPECT_EQ(LeggiFileProva(b.p("uscita/pianta.dwg")), "come salvato");
    EXPECT_EQ(b.messaggi.ultima(), QStringLiteral("Esportazione del file pianta.dwg OK"));
}

// Unlike the import, an existing result does not count here: taking the old DWG for the new one
// would hide that the drawing was not exported.
TEST(ConversioneDwg, ExportThatProducesNothingIsAFailureEvenOverAnOldDwg)
{
    BancoDwg b;
    b.convertitore("true");
    ScriviFileProva(b.p("lavoro/pianta.dxf"), "x");
    ScriviFileProva(b.p("lavoro/pianta.dwg"), "vecchio");
    EXPECT_FALSE(b.conv.EsportaDisegnoDwg(b.p("lavoro/pianta.dwg"), b.p("lavoro/pianta.dxf")));
    EXPECT_EQ(LeggiFileProva(b.p("lavoro/pianta.dwg")), "vecchio");
    EXPECT_EQ(b.messaggi.ultima(), QStringLiteral("Errore durante l'esportazione del file %1").arg(b.p("lavoro/pianta.dwg")));
}

}  // namespace
