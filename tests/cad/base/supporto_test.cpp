/*
 * Checks the readers of the CAD support files: line types, hatch patterns and stroke fonts, then
 * the choice of a default font and the import of shape sources. Each test writes a small file into
 * a temporary folder, loads it into a list and compares both the list and the last message, since
 * the loaders report their outcome through the message line. The readers differ in what an error
 * leaves behind: line types fall back to one CONTINUA, hatches keep the patterns already complete,
 * and a font is dropped whole. The last test loads the files found under QV_DATA.
 */
#include "cad/base/fonti.h"
#include "cad/base/messaggi.h"
#include "cad/base/tipi_linea.h"
#include "cad/base/tratteggi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// The length the reader gives to an unbroken line: the largest double, so that its one dash does
// not end.
constexpr double kMassimo = std::numeric_limits<double>::max();

class SupportoTest : public ::testing::Test {
protected:
    // Writes the bytes as given, so a test decides line ends and encoding itself. WriteOnly
    // truncates, which lets a loop use the same name again. EXPECT is used because ASSERT does not
    // compile in a function that returns a value. The file is closed on return, before a loader
    // opens it.
    QString file(const QString &nome, const QByteArray &contenuto)
    {
        const QString percorso = dir_.filePath(nome);
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        return percorso;
    }
    // QTemporaryDir gives its path without a final slash; the font functions are handed a folder
    // that ends with one.
    QString cartella() const { return dir_.path() + QLatin1Char('/'); }
    QTemporaryDir dir_;
    cad::RigaMessaggi messaggi_;
};

// --- line types

TEST_F(SupportoTest, LineTypeElementsByTheirWriting)
{
    const QString percorso = file(QStringLiteral("LINEE.LIN"),
                                  ";; tipi di linea\r\n"
                                  "*continua,Linea continua\r\n"
                                  "A\r\n"
                                  "\r\n"
                                  "*Tratteggiata,__ __ __ __, con virgola\r\n"
                                  "A,0.5,-0.25\r\n"
                                  "*PUNTI,. . . .\r\n"
                                  "A,0,-0.25\r\n"
                                  "*LUNGA,Un nome di tipo di linea davvero troppo lungo per il campo\r\n"
                                  "A, x2, -.5 ,.25\r\n"
                                  "*TRATTEGGIATA,doppione\r\n"
                                  "A,9,-9\r\n"
                                  "*SOLOPUNTI,zero\r\n"
                                  "A,0,0");  // the last line has no line end
    std::vector<cad::DefinizioneTipoLinea> lista;
    cad::CaricaFileTipiLinea(percorso, lista, messaggi_);
    // Six headers, five entries: the second TRATTEGGIATA is recognised whatever its case and
    // skipped, so the first definition stays with 0.5 and 0.25, not 9 and 9.
    ASSERT_EQ(lista.size(), 5u);
    EXPECT_EQ(messaggi_.ultima(), QStringLiteral("Caricamento file tipolinea: %1 ... Ok").arg(percorso));

    EXPECT_EQ(lista[0].Nome, QStringLiteral("CONTINUA"));
    ASSERT_EQ(lista[0].NumElementi(), 1);
    EXPECT_EQ(lista[0].Elementi[0].Tipo, cad::ElementoTratto);
    // A bare "A" has no lengths and becomes one dash without end.
    EXPECT_EQ(lista[0].Elementi[0].Lunghezza, kMassimo);

    EXPECT_EQ(lista[1].Nome, QStringLiteral("TRATTEGGIATA"));
    // The description stops at the next comma, so "con virgola" is lost.
    EXPECT_EQ(lista[1].Descrizione, QStringLiteral("__ __ __ __"));
    ASSERT_EQ(lista[1].NumElementi(), 2);
    EXPECT_EQ(lista[1].Elementi[0].Tipo, cad::ElementoTratto);
    EXPECT_DOUBLE_EQ(lista[1].Elementi[0].Lunghezza, 0.5);
    // The minus sign only tells a gap from a dash; the length is stored positive, -0.25 as 0.25.
    EXPECT_EQ(lista[1].Elementi[1].Tipo, cad::ElementoSpazio);
    EXPECT_DOUBLE_EQ(lista[1].Elementi[1].Lunghezza, 0.25);

    ASSERT_EQ(lista[2].NumElementi(), 2);
    // A zero length is a dot.
    EXPECT_EQ(lista[2].Elementi[0].Tipo, cad::ElementoPunto);
    EXPECT_EQ(lista[2].Elementi[1].Tipo, cad::ElementoSpazio);

    // Descriptions are cut at 30 characters.
    EXPECT_EQ(lista[3].Descrizione.size(), 30);
    ASSERT_EQ(lista[3].NumElementi(), 3);
    // The "x" before the number marks a long dash: "x2" is a long dash of length 2.
    EXPECT_EQ(lista[3].Elementi[0].Tipo, cad::ElementoTrattoLungo);
    EXPECT_DOUBLE_EQ(lista[3].Elementi[0].Lunghezza, 2);
    EXPECT_EQ(lista[3].Elementi[1].Tipo, cad::ElementoSpazio);  // blanks around a gap keep it a gap
    EXPECT_EQ(lista[3].Elementi[2].Tipo, cad::ElementoTratto);

    // Dots only: no length at all, an unbroken line.
    ASSERT_EQ(lista[4].NumElementi(), 1);
    EXPECT_EQ(lista[4].Elementi[0].Lunghezza, kMassimo);
    // The search ignores case and outer blanks and counts from 0; -1 means not found.
    EXPECT_EQ(cad::CercaTipoLineaCaricato(QStringLiteral(" tratteggiata "), lista), 1);
    EXPECT_EQ(cad::CercaTipoLineaCaricato(QStringLiteral("NESSUNA"), lista), -1);
}

TEST_F(SupportoTest, LineTypeFailuresFallBackToContinua)
{
    std::vector<cad::DefinizioneTipoLinea> lista{cad::TipoLineaContinua()};
    // UNO is well formed and DUE fails on its second number, which shows what becomes of entries
    // read before the error.
    const QString errato = file(QStringLiteral("ERRATO.LIN"), "*UNO,uno\r\nA,1,-1\r\n*DUE,due\r\nA,1,-abc\r\n");
    cad::CaricaFileTipiLinea(errato, lista, messaggi_);
    // UNO is not kept: after a failed reading the list holds a single CONTINUA, drawn as 29
    // underscores.
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Nome, QStringLiteral("CONTINUA"));
    EXPECT_EQ(lista[0].Descrizione, QString(29, QLatin1Char('_')));
    EXPECT_TRUE(messaggi_.ultima().endsWith(QStringLiteral("... Errore ('-abc' non è un numero valido)")));

    const QString manca = dir_.filePath(QStringLiteral("MANCA.LIN"));
    cad::CaricaFileTipiLinea(manca, lista, messaggi_);
    // A missing file does not empty the list: one entry is added to the one already there.
    EXPECT_EQ(lista.size(), 2u);
    EXPECT_EQ(messaggi_.ultima(), QStringLiteral("File non trovato: \"%1\"").arg(manca));
}

// --- hatch patterns

TEST_F(SupportoTest, HatchFamiliesAndAngles)
{
    // A family reads angle, origin X and Y, delta X and Y, then its dashes. The file mixes what
    // the reader must accept: a header without description, a comment and an empty line between
    // families, angles outside one turn and a last line without line end.
    const QString percorso = file(QStringLiteral("TRATTI.PAT"),
                                  "; prova\r\n"
                                  "*ansi31,Ferro e muratura\r\n"
                                  "45, 0,0, 0,3.175\r\n"
                                  "*giri\r\n"
                                  "360,0,0,0,1\r\n"
                                  "; commento tra famiglie\r\n"
                                  "\r\n"
                                  "-90,1,2,3,4, 0.5,-0.25,0\r\n"
                                  "450,0,0,0,1\r\n"
                                  "*ansi31,di nuovo\r\n"
                                  "0,0,0,0,2");
    std::vector<cad::DefinizioneTratteggio> lista;
    cad::CaricaFileTratteggi(percorso, lista, messaggi_);
    ASSERT_EQ(lista.size(), 3u);  // a repeated name is appended again
    EXPECT_TRUE(messaggi_.ultima().endsWith(QStringLiteral(" ... Ok")));
    EXPECT_EQ(lista[0].Nome, QStringLiteral("ANSI31"));
    ASSERT_EQ(lista[0].NumFamiglie(), 1);
    // Degrees in the file, radians in memory: 45 becomes pi/4.
    EXPECT_NEAR(lista[0].Famiglie[0].Angolo, kPi / 4, 1e-12);
    EXPECT_DOUBLE_EQ(lista[0].Famiglie[0].DeltaY, 3.175);
    EXPECT_EQ(lista[0].Famiglie[0].NumTratti(), 0);

    ASSERT_EQ(lista[1].NumFamiglie(), 3);
    // Angles are brought into one turn from 0: 360 gives 0, -90 gives 270 degrees (3/2 pi) and 450
    // gives 90 (pi/2).
    EXPECT_EQ(lista[1].Famiglie[0].Angolo, 0);
    const cad::FamigliaTratteggio &f = lista[1].Famiglie[1];
    EXPECT_NEAR(f.Angolo, 3 * kPi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(f.OrigineX, 1);
    EXPECT_DOUBLE_EQ(f.DeltaY, 4);
    ASSERT_EQ(f.NumTratti(), 3);
    EXPECT_EQ(f.Tratti[0].Tipo, cad::ElementoTratto);
    EXPECT_EQ(f.Tratti[1].Tipo, cad::ElementoSpazio);
    EXPECT_EQ(f.Tratti[2].Tipo, cad::ElementoPunto);
    // Gaps count by their size and dots add nothing: 0.5 + 0.25 + 0 = 0.75.
    EXPECT_DOUBLE_EQ(f.LunghezzaTotale, 0.75);
    EXPECT_NEAR(lista[1].Famiglie[2].Angolo, kPi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(lista[2].Famiglie[0].DeltaY, 2);  // the last line without a line end
    // The name is stored in capitals, and the search for "Giri" finds it all the same.
    EXPECT_EQ(cad::CercaTratteggioCaricato(QStringLiteral("Giri"), lista), 1);
}

TEST_F(SupportoTest, HatchErrorDropsOnlyThePatternBeingRead)
{
    struct Caso {
        const char *contenuto;
        size_t attesi;
    };
    // UNO is complete in all three files and must remain. DUE fails with four numbers instead of
    // five, with an empty line right after its header, or with a dash that is not a number. TRE in
    // the first file is well formed but is not loaded either: reading ends at the error.
    for (const Caso &c : {Caso{"*UNO\r\n0,0,0,0,1\r\n*DUE\r\n0,0,0,1\r\n*TRE\r\n0,0,0,0,1\r\n", 1},
                          Caso{"*UNO\r\n0,0,0,0,1\r\n*DUE\r\n\r\n0,0,0,0,1\r\n", 1},
                          Caso{"*UNO\r\n0,0,0,0,1\r\n*DUE\r\n0,0,0,0,1,x\r\n", 1}}) {
        std::vector<cad::DefinizioneTratteggio> lista;
        cad::CaricaFileTratteggi(file(QStringLiteral("E.PAT"), c.contenuto), lista, messaggi_);
        EXPECT_EQ(lista.size(), c.attesi) << c.contenuto;
        EXPECT_TRUE(messaggi_.ultima().contains(QStringLiteral("Errore ("))) << c.contenuto;
    }
    std::vector<cad::DefinizioneTratteggio> lista;
    cad::CaricaFileTratteggi(dir_.filePath(QStringLiteral("MANCA.PAT")), lista, messaggi_);
    EXPECT_TRUE(lista.empty());
    EXPECT_TRUE(messaggi_.ultima().startsWith(QStringLiteral("File non trovato: ")));
}

TEST_F(SupportoTest, HatchFileBeyondTheCapacityOfAPatternIsRefusedWhole)
{
    // The count is one beyond the limit: 151 families in one pattern here, 151 dashes in one
    // family below. UNO comes first in both files to show that a complete pattern is dropped too,
    // unlike after a syntax error.
    QByteArray troppe = "*UNO\r\n0,0,0,0,1\r\n*MOLTE\r\n";
    for (int i = 0; i < 151; ++i)
        troppe += "0,0,0,0,1\r\n";
    QByteArray lunga = "*UNO\r\n0,0,0,0,1\r\n*LUNGA\r\n0,0,0,0,1";
    for (int i = 0; i < 151; ++i)
        lunga += ",1";
    struct Caso {
        QByteArray contenuto;
        const char *motivo;
    };
    for (const Caso &c : {Caso{troppe, "il motivo MOLTE ha più di 150 famiglie di linee"},
                          Caso{lunga, "una famiglia del motivo LUNGA ha più di 150 tratti"}}) {
        // One default pattern already in the list, to tell "nothing added" from "list emptied".
        std::vector<cad::DefinizioneTratteggio> lista(1);
        cad::CaricaFileTratteggi(file(QStringLiteral("G.PAT"), c.contenuto), lista, messaggi_);
        EXPECT_EQ(lista.size(), 1u);  // what was there before stays, nothing of the file is added
        // The reason holds accented letters, so its bytes are read as UTF-8 before the comparison.
        EXPECT_TRUE(messaggi_.ultima().endsWith(QStringLiteral("Errore (%1)").arg(QString::fromUtf8(c.motivo))))
            << messaggi_.ultima().toStdString();
    }
    // 150 of each is the capacity, and loads.
    QByteArray piena = "*PIENA\r\n";
    // 150 families, the first of them with 150 dashes, so both limits are met in one pattern.
    for (int i = 0; i < 150; ++i) {
        piena += "0,0,0,0,1";
        if (i == 0)
            for (int k = 0; k < 150; ++k)
                piena += ",1";
        piena += "\r\n";
    }
    std::vector<cad::DefinizioneTratteggio> lista;
    cad::CaricaFileTratteggi(file(QStringLiteral("P.PAT"), piena), lista, messaggi_);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].NumFamiglie(), 150);
    EXPECT_EQ(lista[0].Famiglie[0].NumTratti(), 150);
}

// --- stroke fonts

const QByteArray kFonte = ";; fonte di prova\r\n"
                          "*0,4,Prova\r\n"
                          "6,2,2,0\r\n"
                          "*041,12,ucA\r\n"
                          "1,024,02C,\r\n"
                          "2,8,(-2,3),0\r\n"
                          "*042,5,arco\r\n"
                          "1,10,(2,-044),0\r\n"
                          "*0043,4,C\r\n"
                          "8,(4,0),0\r\n"
                          "*068,9,D\r\n"
                          "3,2,8,(4,0),4,2,0C0,9,(1,1),(0,-1),(0,0),0\r\n"
                          "*256,1,fuori\r\n"
                          "1,0\r\n"
                          "*069,1,E\r\n"
                          "1,014,0";

// Follows the shape codes stroke by stroke. A number with a leading zero is hexadecimal, so 041 is
// "A". In a vector byte the first digit is the length and the second the direction in steps of
// 22.5 degrees: 024 is 2 units at 90 degrees, 02C is 2 units at 270. Code 1 lowers the pen, 2
// raises it, 8 moves by one pair, 9 by pairs up to (0,0), 3 divides the scale and 4 multiplies it.
TEST_F(SupportoTest, StrokeFontGlyphs)
{
    const QString percorso = file(QStringLiteral("PROVA.FNT"), kFonte);
    std::vector<cad::InfoFonte> lista;
    cad::CaricaFileFonte(percorso, lista, messaggi_);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(messaggi_.ultima(), QStringLiteral("Caricamento fonte: %1 ... OK").arg(percorso));
    const cad::InfoFonte &f = lista[0];
    EXPECT_EQ(f.Nome, percorso);
    // Taken from the first number under the "*0" header.
    EXPECT_EQ(f.HCar, 6);

    const auto &a = f.Caratteri['A'];
    // The definition of "A" goes on over two lines, so three strokes prove that the second was
    // joined to the first.
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].Disegna, 1);
    EXPECT_DOUBLE_EQ(a[0].Lunghezza, 2);
    EXPECT_NEAR(a[0].Angolo, kPi / 2, 1e-12);
    EXPECT_NEAR(a[1].Angolo, 3 * kPi / 2, 1e-12);
    // A move with the pen up is kept as a stroke with Disegna 0, since it still shifts the point
    // where the next one starts.
    EXPECT_EQ(a[2].Disegna, 0);
    // The pair (-2,3) becomes length and angle: the root of 4 + 9, and atan2 for the quadrant, up
    // and to the left.
    EXPECT_NEAR(a[2].Lunghezza, std::sqrt(13.0), 1e-12);
    EXPECT_NEAR(a[2].Angolo, std::atan2(3.0, -2.0), 1e-12);

    EXPECT_TRUE(f.Caratteri['B'].empty());  // arcs are not drawn
    ASSERT_EQ(f.Caratteri['C'].size(), 1u);  // read normally after the arc
    // "C" has no pen code of its own and "A" ended with the pen up, so the 1 can only come from
    // "B".
    EXPECT_EQ(f.Caratteri['C'][0].Disegna, 1);  // the pen put down in "B" carries over
    EXPECT_EQ(f.Caratteri['C'][0].Angolo, 0);

    const auto &d = f.Caratteri['D'];  // 068 is hexadecimal 0x68, "h"
    EXPECT_TRUE(d.empty());
    const auto &h = f.Caratteri[0x68];
    ASSERT_EQ(h.size(), 4u);
    // Code 3,2 halves the scale, so the pair (4,0) gives length 2.
    EXPECT_DOUBLE_EQ(h[0].Lunghezza, 2);   // scale halved
    // Code 4,2 doubles the scale again, so 0C0 gives its full 12 units in direction 0.
    EXPECT_DOUBLE_EQ(h[1].Lunghezza, 12);  // scale back to 1, vector byte 0C0
    EXPECT_NEAR(h[2].Lunghezza, std::sqrt(2.0), 1e-12);
    // The pair (0,-1) points straight down; the closing (0,0) ends the series and adds no stroke,
    // which leaves four.
    EXPECT_NEAR(h[3].Angolo, 3 * kPi / 2, 1e-12);

    EXPECT_TRUE(f.Caratteri['E'].empty());  // code 256 ended the reading
}

TEST_F(SupportoTest, StrokeFontErrorsDropTheFont)
{
    for (const char *errato : {"*0,4,x\r\n6,2,2,0\r\n*065,3,A\r\n1,24,0\r\n",      // vector byte in decimal
                               "*0,4,x\r\n6,2,2,0\r\n*065,3,A\r\n1,8,(a,1),0\r\n",  // not a number
                               "*0,4,x\r\nalto\r\n"}) {
        std::vector<cad::InfoFonte> lista;
        cad::CaricaFileFonte(file(QStringLiteral("E.FNT"), errato), lista, messaggi_);
        // No part of the font stays, not even the header when only a glyph is wrong.
        EXPECT_TRUE(lista.empty()) << errato;
        EXPECT_TRUE(messaggi_.ultima().contains(QStringLiteral("Errore ("))) << errato;
    }
}

TEST_F(SupportoTest, DefaultFontChoice)
{
    std::vector<cad::InfoFonte> lista;
    cad::ElencoFontiWindows windows;
    QString nome;
    // A start value no call would give, so that the 0 below is known to be written by the
    // function.
    int numero = 99;
    // The return value tells the kind of font: 0 none, 1 stroke font, 2 Windows font. It must be
    // read together with numero, which is 0 both when there is no font and for the first Windows
    // font.
    EXPECT_EQ(cad::ScegliFontePredefinita(true, nome, numero, cartella(), lista, windows, messaggi_), 0);
    EXPECT_EQ(numero, 0);

    file(QStringLiteral("TXT.FNT"), kFonte);
    EXPECT_EQ(cad::ScegliFontePredefinita(true, nome, numero, cartella(), lista, windows, messaggi_), 1);
    EXPECT_EQ(nome, QStringLiteral("TXT.FNT"));
    // Stroke fonts count from 1: the only font in the list is number 1, and CaricaFonteVettoriale
    // gives the same number, or -1 when the file is missing.
    EXPECT_EQ(numero, 1);
    EXPECT_EQ(lista.size(), 1u);
    EXPECT_EQ(cad::CaricaFonteVettoriale(QStringLiteral("TXT.FNT"), cartella(), lista, messaggi_), 1);
    EXPECT_EQ(lista.size(), 1u);  // already loaded
    EXPECT_EQ(cad::CaricaFonteVettoriale(QStringLiteral("MANCA.FNT"), cartella(), lista, messaggi_), -1);

    // The two lists run in parallel: the same index is the name of a font and its file.
    windows.FontiWindows = {QStringLiteral("Arial"), QStringLiteral("Courier New")};
    windows.FileFontiWindows = {QStringLiteral("/USR/SHARE/FONTS/ARIAL.TTF"), QStringLiteral("/USR/SHARE/FONTS/COUR.TTF")};
    EXPECT_EQ(cad::ScegliFontePredefinita(false, nome, numero, cartella(), lista, windows, messaggi_), 2);
    EXPECT_EQ(nome, QStringLiteral("ARIAL"));  // found at the head of the lists
    // Windows fonts count from 0, unlike the stroke fonts.
    EXPECT_EQ(numero, 0);
    EXPECT_EQ(cad::CercaFonteWindows(QStringLiteral("courier new"), windows), 1);
    // Part of a name is enough for a match; an empty optional, not -1, means not found.
    EXPECT_EQ(cad::CercaFonteWindows(QStringLiteral("cour"), windows), 1);
    EXPECT_FALSE(cad::CercaFonteWindows(QStringLiteral("Verdana"), windows).has_value());
}

TEST_F(SupportoTest, ShapeSourcesImportAsFonts)
{
    // Collects the question about replacing a file. No answer is queued, so that question counts
    // as cancelled.
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi uso(risposte);
    // A second folder, so that the imported font is not written beside its source.
    QTemporaryDir tipi;
    const QString sorgente = file(QStringLiteral("romans.shp"), kFonte);
    // An empty selection imports nothing and gives false.
    EXPECT_FALSE(cad::ImportaFontiShp({}, tipi.path() + QLatin1Char('/')));
    EXPECT_TRUE(cad::ImportaFontiShp({sorgente}, tipi.path() + QLatin1Char('/')));
    // The base name keeps its case; only the extension changes.
    EXPECT_TRUE(QFile::exists(tipi.filePath(QStringLiteral("romans.FNT"))));
    // The font now exists, so the import asks first and the cancelled question makes it fail.
    EXPECT_FALSE(cad::ImportaFontiShp({sorgente}, tipi.path() + QLatin1Char('/')));  // replacing refused
}

// --- the files shipped in data/cad

TEST_F(SupportoTest, ShippedSupportFilesLoad)
{
    const QString dati = qEnvironmentVariable("QV_DATA");
    // Without the variable the test fails rather than being skipped.
    ASSERT_FALSE(dati.isEmpty()) << "QV_DATA names the data folder";
    const QString tipi = dati + QStringLiteral("/cad/");

    std::vector<cad::DefinizioneTipoLinea> linee;
    cad::CaricaFileTipiLinea(tipi + QStringLiteral("LINEE.LIN"), linee, messaggi_);
    EXPECT_TRUE(messaggi_.ultima().endsWith(QStringLiteral(" Ok")));
    EXPECT_GE(linee.size(), 4u);
    // CONTINUA has to stay the first line type of the file.
    EXPECT_EQ(cad::CercaTipoLineaCaricato(QStringLiteral("CONTINUA"), linee), 0);
    for (const auto &l : linee)
        EXPECT_GE(l.NumElementi(), 1) << l.Nome.toStdString();

    std::vector<cad::DefinizioneTratteggio> tratteggi;
    cad::CaricaFileTratteggi(tipi + QStringLiteral("TRATTI.PAT"), tratteggi, messaggi_);
    EXPECT_TRUE(messaggi_.ultima().endsWith(QStringLiteral(" Ok")));
    // ASSERT, because index 34 is read next. The place in the file matters: a pattern inserted
    // before VANI would move it and break this test.
    ASSERT_GE(tratteggi.size(), 35u);
    EXPECT_EQ(tratteggi[34].Nome, QStringLiteral("VANI"));  // the room measurement's
    for (const auto &t : tratteggi) {
        EXPECT_GE(t.NumFamiglie(), 1) << t.Nome.toStdString();
        // Delta Y is the distance between the lines of a family; at zero they would all fall on
        // one another.
        for (const cad::FamigliaTratteggio &f : t.Famiglie)
            EXPECT_GT(std::abs(f.DeltaY), 0) << t.Nome.toStdString();
    }

    std::vector<cad::InfoFonte> fonti;
    cad::CaricaFileFonte(tipi + QStringLiteral("TXT.FNT"), fonti, messaggi_);
    ASSERT_EQ(fonti.size(), 1u) << messaggi_.ultima().toStdString();
    EXPECT_GT(fonti[0].HCar, 0);
    for (const char c : QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,-+/()=: ")) {
        // The table is indexed by character code; the cast avoids a negative index where char is
        // signed. The blank is in the set too, so it must have at least its advance.
        const auto &glifo = fonti[0].Caratteri[static_cast<unsigned char>(c)];
        ASSERT_FALSE(glifo.empty()) << c;
        // Every character ends at its advance point, 6 units east of where it began.
        double e = 0, n = 0;
        // Adds the strokes as vectors, those with the pen up included, because they move the point
        // as well. A glyph that missed the advance would shift the letters after it.
        for (const cad::TrattoFonte &t : glifo) {
            e += t.Lunghezza * std::cos(t.Angolo);
            n += t.Lunghezza * std::sin(t.Angolo);
        }
        EXPECT_NEAR(e, 6, 1e-9) << c;
        EXPECT_NEAR(n, 0, 1e-9) << c;
    }
}

}  // namespace
