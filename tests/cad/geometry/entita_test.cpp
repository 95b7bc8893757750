/*
 * Builds small drawings in a ContestoDisegno and reads back what the builders and the settings
 * loader leave in it: handles, counters, extents, undo calls, lists and messages. The builders
 * append records to ListaEntita and hand back an index that later checks use as a subscript, so
 * the order of the calls decides what a check sees. Undo is observed through callbacks set on the
 * context. The settings tests write a CAD.INI in a temporary folder or pass an empty IniFile, then
 * call CaricaImpostazioniCAD, which also empties the drawing.
 */
#include "cad/base/fonti.h"
#include "cad/base/ini_file.h"
#include "cad/geometry/contesto_disegno.h"
#include "cad/geometry/costruttori.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QChar kSpazio = QLatin1Char(' ');

// Returns the index of the new record in ListaEntita. With the default group 0 no undo step is
// opened; a selezionato of -1 makes a line that takes a handle but stays out of the entity count
// and the extents.
int linea(cad::ContestoDisegno &ctx, double e1, double n1, double e2, double n2, std::int16_t selezionato = 0,
          int gruppoUndo = 0)
{
    return cad::CreaEntitaLinea(ctx, 0, -1, -1, e1, n1, 0, e2, n2, 0, 0, selezionato, kSpazio, 0, 1, gruppoUndo);
}

TEST(Gestori, CountFromOneAndFollowTheFileWhileOpening)
{
    cad::ContestoDisegno ctx;
    EXPECT_EQ(ctx.NuovoGestore(0), 1);
    EXPECT_EQ(ctx.NuovoGestore(0), 2);
    EXPECT_EQ(ctx.NuovoGestore(0), 3);

    // Opening a drawing keeps the file's handles and moves the counter above them.
    ctx.GestoriDaFile = true;
    // The counter goes from 3 to 500 here, then 501; the 100 below leaves it at 501, so the next
    // free handle is 502.
    EXPECT_EQ(ctx.NuovoGestore(500), 500);
    EXPECT_EQ(ctx.NuovoGestore(0), 501);
    EXPECT_EQ(ctx.NuovoGestore(100), 100);  // below the counter: kept, counter unchanged
    EXPECT_EQ(ctx.NuovoGestore(0), 502);

    // An import gives the counter's value whatever handle the file has.
    ctx.GestoriDaFile = false;
    EXPECT_EQ(ctx.NuovoGestore(500), 503);
    EXPECT_EQ(ctx.NuovoGestore(-4), 504);

    // Two drawings count apart; a reset starts again at 1.
    cad::ContestoDisegno altro;
    EXPECT_EQ(altro.NuovoGestore(0), 1);
    // An empty IniFile is enough for a full reset: the handle counter returns to its start along
    // with the settings.
    ctx.CaricaImpostazioniCAD(cad::IniFile());
    EXPECT_EQ(ctx.NuovoGestore(0), 1);
}

TEST(Costruttori, LinesCountAndWidenTheExtents)
{
    cad::ContestoDisegno ctx;
    std::vector<std::pair<int, int>> passi;
    // The hook only notes its arguments, group first and operation code second, so the vector
    // shows which builder calls opened a step.
    ctx.IniziaPassoUndo = [&](int gruppo, int codice) { passi.emplace_back(gruppo, codice); };

    // The far corners are the point of this line: had it widened the extents, MinEst below would
    // be -50 instead of 1.
    const int nascosta = linea(ctx, -50, -50, 100, 100, -1);
    EXPECT_EQ(ctx.ListaEntita[nascosta]->Gestore, 1);
    EXPECT_EQ(ctx.ContatoreEntita, 0);

    linea(ctx, 1, 2, 3, -4, 0, 7);
    EXPECT_EQ(ctx.ContatoreEntita, 1);
    // A reference, not a copy: the checks after the third line read the widened values through it.
    const cad::Estensione &e = ctx.Vista.EstensioneDisegno;
    EXPECT_DOUBLE_EQ(e.MinEst, 1);
    EXPECT_DOUBLE_EQ(e.MaxEst, 3);
    EXPECT_DOUBLE_EQ(e.MinNord, -4);
    EXPECT_DOUBLE_EQ(e.MaxNord, 2);

    // The first point has the larger east, so the extents must compare both ends: MaxEst goes from
    // 3 to 10 and MaxNord from 2 to 5.
    const int terza = linea(ctx, 10, 0, 0, 5);
    EXPECT_DOUBLE_EQ(e.MaxEst, 10);
    EXPECT_DOUBLE_EQ(e.MaxNord, 5);
    // Handle 3 with a count of two visible lines: handles and ContatoreEntita do not run together
    // once a hidden line exists.
    EXPECT_EQ(ctx.ListaEntita[terza]->Gestore, 3);
    EXPECT_EQ(passi, (std::vector<std::pair<int, int>>{{7, 1}}));  // undo only with a group
    EXPECT_EQ(ctx.ListaEntita[1]->Undo, 7);
    EXPECT_TRUE(ctx.ListaEntita[1]->testata());
    EXPECT_EQ(ctx.ListaEntita[1]->Entita, QLatin1Char('L'));
}

TEST(Costruttori, PolylineHeadTakesTheFirstVertexValues)
{
    cad::ContestoDisegno ctx;
    // The head starts with provisional values, layer 0 and colour -1, until a vertex arrives.
    const int testa = cad::CreaTestataPolilinea(ctx, 0, 0, kSpazio, 0, 0);
    EXPECT_EQ(ctx.ListaEntita[testa]->Layer, 0);
    EXPECT_EQ(ctx.ListaEntita[testa]->Colore, -1);
    cad::CreaVerticePolilinea(ctx, 3, 2, 255, 0, 0, 0, 0.5, 0, 0, testa + 1, kSpazio, 0, 3, 0);
    cad::CreaVerticePolilinea(ctx, 4, 5, 6, 10, 0, 0, 0, 0, 0, testa + 2, kSpazio, 0, 3, 0);
    const auto &l = ctx.ListaEntita;
    // Drawing values sit one record before the vertex they came with: 3, 2 and 255 of the first
    // vertex go to the head, layer 4 of the second goes to testa + 1, and the last record keeps
    // its own colour 6. The 0.5 in Val1 is not shifted.
    EXPECT_EQ(l[testa]->Layer, 3);
    EXPECT_EQ(l[testa]->TipoLinea, 2);
    EXPECT_EQ(l[testa]->Colore, 255);
    EXPECT_EQ(l[testa + 1]->Layer, 4);  // the side that ends at a vertex draws with its values
    EXPECT_EQ(l[testa + 2]->Colore, 6);
    EXPECT_DOUBLE_EQ(l[testa + 1]->Val1, 0.5);
    // Vertices neither move the last head index nor count as entities: three records, one entity.
    EXPECT_EQ(ctx.IndiceUltimaTestata, testa);
    EXPECT_EQ(ctx.ContatoreEntita, 1);

    // The two points differ by 1e-12 in the second coordinate, which is enough to leave the
    // polyline open (Val1 0). Equal coordinates, as in the next call, set it to 1.
    cad::ImpostaChiusuraPolilinea(ctx, testa, 0, 0, 0, 0, 1e-12, 0);
    EXPECT_EQ(l[testa]->Val1, 0.0);  // exact comparison
    cad::ImpostaChiusuraPolilinea(ctx, testa, 1, 2, 3, 1, 2, 3);
    EXPECT_EQ(l[testa]->Val1, 1.0);
}

TEST(Costruttori, AreasAndTheWalkOfTheList)
{
    cad::ContestoDisegno ctx;
    std::vector<std::pair<int, int>> passi;
    ctx.IniziaPassoUndo = [&](int gruppo, int codice) { passi.emplace_back(gruppo, codice); };
    // Created selected, so the selection counter rises at once. The group is 5, yet the head opens
    // no undo step by itself.
    const int area = cad::CreaEntitaGenerica(ctx, QLatin1Char('R'), 2, -1, 255, 3, -2, 1.5, 0.25, 0, 0, 0, 1, kSpazio, 0, 5);
    EXPECT_EQ(ctx.ContatoreSelezione, 1);
    EXPECT_TRUE(passi.empty());  // the sides that follow open the step
    cad::CreaRecordSecondario(ctx, QLatin1Char('R'), kSpazio, 0, 0, 0, 0, 4, 0, 0, 11, 5);
    cad::CreaRecordSecondario(ctx, QLatin1Char('R'), kSpazio, 0, 4, 0, 0, 4, 3, 0, 11, 5);
    // One call for each side, both with group 5 and code 11; the builder takes the code before the
    // group, the hook gets them the other way round.
    EXPECT_EQ(passi, (std::vector<std::pair<int, int>>{{5, 11}, {5, 11}}));
    // Records of another kind right after the area end it.
    cad::CreaVerticePolilinea(ctx, 0, -1, -1, 1, 1, 0, 0, 0, 0, -1, kSpazio, 0, 3, 0);
    // This line lands at area + 4, after the head, two sides and the stray vertex, and is the last
    // record of the list.
    const int dopo = linea(ctx, 0, 0, 1, 1);

    const auto &l = ctx.ListaEntita;
    EXPECT_EQ(l[area]->Ang2, 255);
    EXPECT_EQ(l[area]->Val2, 3);
    EXPECT_EQ(l[area + 1]->TipoLinea, -1);
    EXPECT_TRUE(l[area + 1]->continuazione());
    // The walk passes over the two sides and stops before the vertex, whose kind is not that of
    // the area. From the single line it returns the same index, without running past the end of
    // the list.
    EXPECT_EQ(cad::UltimoRecordEntita(l, area), area + 2);
    EXPECT_EQ(cad::UltimoRecordEntita(l, dopo), dopo);
}

TEST(Reset, SettingsListsAndCountersOfANewDrawing)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("CAD.INI"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[TIPOLINEA]\r\nNome=\r\n[TRATTEGGIO]\r\nNome=\r\n[FONTE]\r\nNome=\r\n[COORDINATE]\r\nPrecisione=2\r\n");
    // Closing flushes the buffered text to disk; the loader opens the file by itself and could
    // otherwise read it incomplete.
    f.close();

    cad::ContestoDisegno ctx;
    // These view values are chosen for the extents expected after the reset, which are computed
    // from the visible area.
    ctx.Vista.ScalaVista = 0.5;
    ctx.Vista.MinimoEstVista = 10;
    ctx.Vista.MinimoNordVista = 20;
    ctx.Vista.LarghezzaCanvas = 201;
    ctx.Vista.AltezzaCanvas = 101;
    ctx.Vista.MemorizzaVista();
    bool undoSvuotato = false;
    ctx.SvuotaUndo = [&] { undoSvuotato = true; };
    // From here to the command code the context is given values a new drawing must not have, so
    // that the zeros checked later prove a reset.
    linea(ctx, 0, 0, 1, 1, 1);
    ctx.ContatoreSelezione = 1;
    ctx.Osnap.Modi = 0x13;
    ctx.Comando.Codice = 3;

    ctx.Cartelle.BinPath = dir.path() + QLatin1Char('/');
    ctx.CaricaImpostazioniCAD();
    EXPECT_EQ(ctx.Impostazioni.DecimaliCoordinate, 2);
    EXPECT_TRUE(ctx.ListaEntita.empty());
    EXPECT_EQ(ctx.ContatoreEntita, 0);
    EXPECT_EQ(ctx.ContatoreSelezione, 0);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_EQ(ctx.Osnap.Modi, 0);
    EXPECT_EQ(ctx.Osnap.DimensioneRicerca, 1);
    EXPECT_TRUE(undoSvuotato);
    EXPECT_TRUE(ctx.Vista.StoriaViste.empty());
    // The empty drawing takes the view as its extents: 10 + (201 - 1) * 0.5 = 110 east and 20 +
    // (101 - 1) * 0.5 = 70 north, with one pixel less than the canvas size.
    EXPECT_DOUBLE_EQ(ctx.Vista.EstensioneDisegno.MinEst, 10);
    EXPECT_DOUBLE_EQ(ctx.Vista.EstensioneDisegno.MaxEst, 110);
    EXPECT_DOUBLE_EQ(ctx.Vista.EstensioneDisegno.MinNord, 20);
    EXPECT_DOUBLE_EQ(ctx.Vista.EstensioneDisegno.MaxNord, 70);

    EXPECT_EQ(ctx.VociElencoLayer(), QStringList{QStringLiteral("+ 0")});
    EXPECT_EQ(ctx.ListaLayer[0].Colore, 0xFFFFFF);
    // The shown list has one entry more than the line types: "Da Layer" comes first and goes with
    // the current type -1, while CONTINUA is type 0.
    EXPECT_EQ(ctx.VociElencoTipiLinea(), (QStringList{QStringLiteral("Da Layer"), QStringLiteral("CONTINUA")}));
    EXPECT_EQ(ctx.TipoLineaCorrente, -1);
    EXPECT_TRUE(ctx.ListaTratteggi.empty());
    EXPECT_TRUE(ctx.ListaFonti.empty());
    ASSERT_EQ(ctx.ListaStiliTesto.size(), 1u);
    EXPECT_EQ(ctx.ListaStiliTesto[0].Nome, QStringLiteral("STANDARD"));
    // Fonte is signed: -1 is the first Windows font in the next test. Here it is 1 although
    // ListaFonti is empty, so a reader of the style cannot take the font as loaded.
    EXPECT_EQ(ctx.ListaStiliTesto[0].Fonte, 1);  // no Windows font known
    EXPECT_TRUE(ctx.Messaggi.righe().isEmpty());  // nothing named, nothing loaded
}

TEST(Reset, LoadsTheShippedSupportFilesByDefault)
{
    const QString dati = qEnvironmentVariable("QV_DATA");
    ASSERT_FALSE(dati.isEmpty());
    cad::ContestoDisegno ctx;
    ctx.Cartelle.TipiPath = dati + QStringLiteral("/cad/");
    // The two lists run in parallel, name and file at the same position. Filling them by hand
    // keeps the result independent of the fonts installed on the machine.
    ctx.FontiWindows.FontiWindows = {QStringLiteral("Arial")};
    ctx.FontiWindows.FileFontiWindows = {QStringLiteral("/FONTS/ARIAL.TTF")};
    ctx.CaricaImpostazioniCAD(cad::IniFile());  // no CAD.INI: every default
    EXPECT_GT(ctx.ListaTipiLinea.size(), 1u);
    EXPECT_EQ(ctx.ListaTipiLinea[0].Nome, QStringLiteral("CONTINUA"));
    EXPECT_FALSE(ctx.ListaTratteggi.empty());
    EXPECT_EQ(ctx.ListaFonti.size(), 1u);
    EXPECT_EQ(ctx.ListaStiliTesto[0].Fonte, -1);  // the first Windows font
    // One message for each support file: line types, hatches and font.
    EXPECT_EQ(ctx.Messaggi.righe().size(), 3);
    for (const QString &riga : ctx.Messaggi.righe())
        EXPECT_TRUE(riga.endsWith(QStringLiteral("Ok"), Qt::CaseInsensitive)) << riga.toStdString();
}

}  // namespace

namespace {

// The support files CAD.INI names, as an installation on another system writes them: each
// found among the program's own files (the shipped ones of data/cad, a types folder whose names
// are in upper case), whatever its separators, folder and letter case; only what no folder
// holds is said missing, with this system's separators.
TEST(ImpostazioniCAD, SupportFilesAreLookedUpInTheProgramsFolders)
{
    const QString dati = qEnvironmentVariable("QV_DATA") + QStringLiteral("/cad/");
    // CAD.INI goes in one folder and the support files in the other, so a file found must come
    // from the lookup in TipiPath.
    QTemporaryDir bin, tipi;
    for (const char *nome : {"LINEE.LIN", "TRATTI.PAT", "TXT.FNT"})
        ASSERT_TRUE(QFile::copy(dati + QLatin1String(nome), tipi.filePath(QLatin1String(nome))));
    // The first two cases name the font with the extensions TTF and shx while the folder holds
    // TXT.FNT; the one font expected shows that the extension does not prevent the match.
    struct Caso {
        const char *tipolinea, *tratteggio, *fonte;
        const char *mancante;  // the message of the one missing, empty for none
    } casi[] = {
        {"C:\\Programmi\\Quovara\\CAD\\LINEE.LIN", "tratti.pat", "FONTS\\TXT.TTF", ""},
        {"linee.lin", "C:/Quovara/TRATTI.PAT", "txt.shx", ""},
        {"LINEE.LIN", "TRATTI.PAT", "FONTS\\SIMPLEX.FNT", "File non trovato: \"FONTS/SIMPLEX.FNT\""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.fonte);
        QFile ini(bin.filePath(QStringLiteral("CAD.INI")));
        // The loop writes the same file again for each case, so the former text has to be cut off
        // first.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QStringLiteral("[TIPOLINEA]\r\nNome=%1\r\n[TRATTEGGIO]\r\nNome=%2\r\n[FONTE]\r\nNome=%3\r\n")
                      .arg(QLatin1String(c.tipolinea), QLatin1String(c.tratteggio), QLatin1String(c.fonte))
                      .toLatin1());
        ini.close();
        cad::ContestoDisegno ctx;
        ctx.Cartelle.BinPath = bin.path() + QLatin1Char('/');
        ctx.Cartelle.TipiPath = tipi.path() + QLatin1Char('/');
        ctx.CaricaImpostazioniCAD();
        QStringList mancanti;
        // The search text stops before the last vowel, so it matches both "trovato" and "trovata".
        for (const QString &m : ctx.Messaggi.righe())
            if (m.contains(QStringLiteral("non trovat")))
                mancanti << m;
        EXPECT_EQ(mancanti, *c.mancante ? QStringList{QLatin1String(c.mancante)} : QStringList()) << mancanti.join(QLatin1Char('|')).toStdString();
        EXPECT_GE(ctx.ListaTipiLinea.size(), 4u);
        EXPECT_GE(ctx.ListaTratteggi.size(), 35u);
        // A missing font leaves the list empty: no other font is loaded in its place.
        EXPECT_EQ(ctx.ListaFonti.size(), *c.mancante ? 0u : 1u);
    }
    // A drawing's style naming the font in lower case finds the upper-case file of the types folder.
    cad::ContestoDisegno ctx;
    cad::RigaMessaggi messaggi;
    EXPECT_EQ(cad::CaricaFonteVettoriale(QStringLiteral("txt.FNT"), tipi.path() + QLatin1Char('/'), ctx.ListaFonti, messaggi), 1);
}

}  // namespace
