// The settings of the line-type, point-style, units and hatch-style windows: the checks of the
// typed values, the undo steps, CAD.INI, and the files loaded from the windows.

#include "disegno_layer.h"

#include "cad/files/lettore_dxf.h"
#include "cad/files/scrittore_dxf.h"
#include "cad/geometry/costruttori.h"
#include "cad/properties/stili.h"

#include <QFile>
#include <array>
#include <numbers>

namespace {

using namespace cad;

// The tests count on two line types already in the list, the second being TRATTEGGIATA at index 1
// with the description "__ __".
struct Stili : ::testing::Test, prova::DisegnoLayer {
};

TEST_F(Stili, LineTypeScaleMustBeAPositiveNumber)
{
    // Blanks around the number are accepted and the decimal sign is the point, so "2,5" is not a
    // number. Zero and negative values share one message and unreadable text has another.
    EXPECT_EQ(LeggiFattoreTipoLinea(QStringLiteral(" 2.5 ")), 2.5);
    EXPECT_FALSE(LeggiFattoreTipoLinea(QStringLiteral("0")));
    EXPECT_FALSE(LeggiFattoreTipoLinea(QStringLiteral("-1")));
    EXPECT_FALSE(LeggiFattoreTipoLinea(QStringLiteral("2,5")));
    EXPECT_EQ(testiMostrati(), (QStringList{QStringLiteral("Il fattore di ingrandimento non può essere negativo"),
                                            QStringLiteral("Il fattore di ingrandimento non può essere negativo"),
                                            QStringLiteral("Il fattore di ingrandimento non è corretto")}));
}

TEST_F(Stili, ASecondLineTypeFileAppendsAndAFaultyOneTakesNothingAway)
{
    // The first name is already in the list and the second is new, so exactly one entry may be
    // added: two types become three.
    const QString primo = scrivi(QStringLiteral("ALTRE.LIN"), "*TRATTEGGIATA,doppione\nA,1,-1\n*PUNTI,. . .\nA,0,-0.5\n");
    AggiungiFileTipiLinea(ctx, primo);
    ASSERT_EQ(ctx.ListaTipiLinea.size(), 3u);
    EXPECT_EQ(ctx.ListaTipiLinea[1].Descrizione, QStringLiteral("__ __"));  // the first of a name stays
    EXPECT_EQ(ctx.ListaTipiLinea[2].Nome, QStringLiteral("PUNTI"));
    EXPECT_EQ(ctx.TipoLineaCorrente, 0);
    // The setting follows the last file loaded, even though the list still holds the types of the
    // earlier one.
    EXPECT_EQ(ctx.Impostazioni.FileTipiLinea, primo);

    // One file has words where numbers belong and the other is not created at all. Both must leave
    // the three types as they are.
    for (const QString &rotto : {scrivi(QStringLiteral("ROTTO.LIN"), "*ROTTO,x\nA,uno,-due\n"), cartella.filePath(QStringLiteral("MANCA.LIN"))}) {
        AggiungiFileTipiLinea(ctx, rotto);
        EXPECT_EQ(ctx.ListaTipiLinea.size(), 3u);
        EXPECT_EQ(ctx.ListaTipiLinea[2].Nome, QStringLiteral("PUNTI"));
    }
}

TEST_F(Stili, CurrentLineTypeIsRecordedAndWritten)
{
    ctx.Impostazioni.FileTipiLinea = QStringLiteral("/tipi/LINEE.LIN");
    // Each call gets a new undo number, so the undo further down takes back only the second
    // change.
    ImpostaTipoLineaCorrente(ctx, &storia, ++ctx.ContatoreUndo, 1, 0.5);
    EXPECT_EQ(ctx.TipoLineaCorrente, 1);
    // Under Nome, CAD.INI keeps the path of the line-type file, not the name of the chosen type.
    EXPECT_EQ(ini("TIPOLINEA", "Nome"), QStringLiteral("/tipi/LINEE.LIN"));
    EXPECT_EQ(ini("TIPOLINEA", "Scala"), QStringLiteral("0.5"));
    // An index of -1 is accepted as the current type and recorded like any other choice.
    ImpostaTipoLineaCorrente(ctx, &storia, ++ctx.ContatoreUndo, -1, 0.5);
    EXPECT_EQ(ctx.TipoLineaCorrente, -1);
    ASSERT_EQ(storia.Passi.size(), 2u);
    EXPECT_EQ(storia.Passi[1].Codice, -5);
    ComandoAnnulla(ctx, storia, nullptr);
    // One undo returns to 1, the value before the last call, and not to the 0 the test began with.
    EXPECT_EQ(ctx.TipoLineaCorrente, 1);
    // The list row is two padded columns, 28 characters for the name and 30 for the description.
    EXPECT_EQ(RigaTipoLinea(ctx.ListaTipiLinea[1]), QStringLiteral("TRATTEGGIATA").leftJustified(28) + QStringLiteral("__ __").leftJustified(30));
}

TEST_F(Stili, PointSizesInPixelsAndMetres)
{
    // Pixel sizes are cut to a whole number, so 2.7 gives 2 while 0.5 becomes 0 and is refused.
    // Sizes in metres come back negated, 0.25 as -0.25, and the sign then tells the two units
    // apart in the single stored value.
    const struct {
        const char *testo;
        bool metri;
        std::optional<double> atteso;
    } casi[] = {{"2.7", false, 2}, {"0.5", false, std::nullopt}, {"tre", false, std::nullopt}, {"0.25", true, -0.25},
                {"0", true, std::nullopt}, {"-3", true, std::nullopt}, {"x", true, std::nullopt}};
    for (const auto &c : casi)
        EXPECT_EQ(LeggiDimensionePunto(QString::fromLatin1(c.testo), c.metri), c.atteso) << c.testo;
    const QString pixel = QStringLiteral("La dimensione in pixel deve essere intera e maggiore di zero");
    const QString metri = QStringLiteral("La dimensione in metri deve essere maggiore di zero");
    // Two pixel refusals and three metre refusals, in the order of the cases; the accepted values
    // show nothing.
    EXPECT_EQ(testiMostrati(), (QStringList{pixel, pixel, metri, metri, metri}));

    ImpostaStilePunto(ctx, &storia, ++ctx.ContatoreUndo, 34, -0.25);
    EXPECT_EQ(ctx.Impostazioni.TipoPunto, 34);
    EXPECT_EQ(ctx.Impostazioni.ScalaPunto, -0.25);
    EXPECT_EQ(ini("PUNTO", "Scala"), QStringLiteral("-0.25"));
    EXPECT_EQ(ini("PUNTO", "Tipo"), QStringLiteral("34"));
    EXPECT_EQ(storia.Passi.back().Codice, -6);
    // The accepted codes are the ends of four runs, 0 to 4, 32 to 36, 64 to 68 and 96 to 100. Most
    // of the refused ones below lie just outside a run.
    for (int codice : {0, 4, 32, 36, 64, 68, 96, 100})
        EXPECT_TRUE(CodicePuntoOfferto(codice)) << codice;
    for (int codice : {5, 31, 37, 101, -1})
        EXPECT_FALSE(CodicePuntoOfferto(codice)) << codice;
}

TEST_F(Stili, AngleUnitsStoreTheirFactorAndFormat)
{
    // The factor turns an angle in the chosen unit into radians: 200 gradians or 180 degrees times
    // their factor give pi, and radians have factor 1.
    const struct {
        int formato;
        double fattore;
    } casi[] = {{0, std::numbers::pi / 200}, {1, 1}, {2, std::numbers::pi / 180}};
    for (const auto &c : casi) {
        ImpostaUnitaMisura(ctx, &storia, ++ctx.ContatoreUndo, c.formato, 1, 1);
        EXPECT_DOUBLE_EQ(ctx.Impostazioni.Angoli.Fattore, c.fattore);
        // The format is found again from the factor alone, so the two functions must agree on the
        // three values.
        EXPECT_EQ(FormatoDaFattore(ctx.Impostazioni.Angoli.Fattore), c.formato);
        EXPECT_EQ(ini("UNITAMISURA", "FormatoAngoli"), QString::number(c.formato));
    }
    EXPECT_EQ(ini("UNITAMISURA", "DirezioneAngoli"), QStringLiteral("1"));
    EXPECT_EQ(ini("UNITAMISURA", "SensoAngoli"), QStringLiteral("1"));
    EXPECT_EQ(FormatoDaFattore(0.5), -1);
    // A factor of none of the three (a hand-made CAD.INI) is kept when no format is chosen.
    ctx.Impostazioni.Angoli.Fattore = 0.5;
    // Format -1 means that none is chosen: the factor 0.5 stays and CAD.INI keeps the 2 written by
    // the last pass of the loop.
    ImpostaUnitaMisura(ctx, &storia, ++ctx.ContatoreUndo, -1, 0, 0);
    EXPECT_EQ(ctx.Impostazioni.Angoli.Fattore, 0.5);
    EXPECT_EQ(ini("UNITAMISURA", "FormatoAngoli"), QStringLiteral("2"));
    EXPECT_EQ(storia.Passi.back().Codice, -7);
    // The factor was set to 0.5 by hand before this step was recorded, so undoing it shows 0.5
    // again. Only the next undo, of the step for degrees, brings back 1.
    ComandoAnnulla(ctx, storia, nullptr);
    EXPECT_DOUBLE_EQ(ctx.Impostazioni.Angoli.Fattore, 0.5);
    ComandoAnnulla(ctx, storia, nullptr);
    EXPECT_DOUBLE_EQ(ctx.Impostazioni.Angoli.Fattore, 1);  // as it was before the degrees
}

TEST_F(Stili, HatchStyleCaptionsScaleAndAnotherPatternFile)
{
    const QString due = scrivi(QStringLiteral("DUE.PAT"), "*ANSI31,diagonali\n45,0,0,0,3.175\n*NET,griglia\n0,0,0,0,3.175\n90,0,0,0,3.175\n");
    // Pattern files replace the list, unlike line-type files, which add to it.
    SostituisciFileTratteggi(ctx, due);
    ASSERT_EQ(ctx.ListaTratteggi.size(), 2u);
    // A caption is matched after trimming. Two fixed captions stand for values outside the list,
    // -1 for no hatch and -2 for a solid fill.
    EXPECT_EQ(TratteggioDaTesto(ctx, QStringLiteral(" NET ")), 1);
    EXPECT_EQ(TratteggioDaTesto(ctx, QStringLiteral("Nessun Tratteggio")), -1);
    EXPECT_EQ(TratteggioDaTesto(ctx, QStringLiteral("Tratteggio Pieno")), -2);
    EXPECT_EQ(TestoTratteggio(ctx, 1), QStringLiteral("NET"));
    EXPECT_EQ(TestoTratteggio(ctx, -2), QStringLiteral("Tratteggio Pieno"));

    // With the first argument true the text is not parsed: "rotto" gives -1 and no message, as the
    // two messages expected at the end confirm. The result is an optional, hence the dereference.
    ImpostaStileTratteggio(ctx, &storia, ++ctx.ContatoreUndo, 1, *LeggiScalaTratteggio(true, QStringLiteral("rotto")));
    EXPECT_EQ(ctx.Impostazioni.ScalaTratteggio, -1);
    EXPECT_EQ(ini("TRATTEGGIO", "Scala"), QStringLiteral("-1"));
    EXPECT_EQ(ini("TRATTEGGIO", "Nome"), due);
    EXPECT_EQ(storia.Passi.back().Codice, -9);

    // Another file without the current pattern: its index lies beyond the list.
    SostituisciFileTratteggi(ctx, scrivi(QStringLiteral("UNO.PAT"), "*ANSI31,diagonali\n45,0,0,0,3.175\n"));
    // The current index is still 1 but the list now has one entry, so the caption has to check the
    // range before reading the list.
    EXPECT_EQ(TestoTratteggio(ctx, ctx.TratteggioCorrente), QStringLiteral("Nessun Tratteggio"));
    EXPECT_EQ(TratteggioDaTesto(ctx, QStringLiteral("NET")), -1);

    EXPECT_EQ(LeggiScalaTratteggio(false, QStringLiteral("2")), 2.0);
    EXPECT_FALSE(LeggiScalaTratteggio(false, QStringLiteral("0")));
    EXPECT_FALSE(LeggiScalaTratteggio(false, QStringLiteral("due")));
    EXPECT_EQ(testiMostrati(), (QStringList{QStringLiteral("Il fattore di ingrandimento deve essere maggiore di zero"),
                                            QStringLiteral("Il fattore di ingrandimento non è corretto")}));
}

}  // namespace

namespace {

TEST_F(Stili, AHatchWhosePatternIsGoneWithAnotherFileKeepsItsNumberThroughASave)
{
    // NET is at index 1 of this file, and that index is what the hatch head carries in TipoLinea.
    SostituisciFileTratteggi(ctx, scrivi(QStringLiteral("DUE.PAT"), "*ANSI31,d\n45,0,0,0,3.175\n*NET,g\n0,0,0,0,3.175\n"));
    ctx.ListaLayer.push_back({QStringLiteral("0"), 0xFFFFFF, 0, 0});
    const int h = CreaTestataTratteggio(ctx, 0, -1, 1, 1, 0, 0, 0, 0, 0, QLatin1Char(' '), 0, 0);
    // The three edges run (0,0) to (4,0), to (4,4) and back to (0,0), so the border is a closed
    // triangle.
    for (const auto &[e1, n1, e2, n2] : {std::array{0.0, 0.0, 4.0, 0.0}, {4.0, 0.0, 4.0, 4.0}, {4.0, 4.0, 0.0, 0.0}})
        CreaBordoTratteggio(ctx, QLatin1Char(' '), 0, 12, e1, n1, 0, e2, n2, 0, 0);
    SostituisciFileTratteggi(ctx, scrivi(QStringLiteral("UNO.PAT"), "*ANSI31,d\n45,0,0,0,3.175\n"));
    // The new list ends at index 0, yet the hatch must still hold 1 before it is saved; otherwise
    // the check after reading would prove nothing about the file.
    ASSERT_EQ(ctx.ListaEntita[std::size_t(h)]->TipoLinea, 1);
    QString errore;
    const QString dxf = cartella.filePath(QStringLiteral("piano.dxf"));
    ASSERT_TRUE(ScriviFileDXF(ctx, dxf, TutteLeEntita, 4, false, FormatoNativo(), errore)) << errore.toStdString();
    // A fresh drawing that shares only the folders, so the pattern number found in it must come
    // from the DXF file.
    ContestoDisegno letto;
    letto.Cartelle = ctx.Cartelle;
    ASSERT_TRUE(LeggiFileDXF(letto, LetturaApri, dxf, letto.ListaEntita, QStringLiteral("*"), errore, 0, 0));
    const auto testa = std::find_if(letto.ListaEntita.begin(), letto.ListaEntita.end(),
                                    [](const auto &r) { return r->testata() && r->Entita == QChar(entita::Tratteggio); });
    // The iterator is dereferenced next, so the test has to stop if no hatch head was read.
    ASSERT_NE(testa, letto.ListaEntita.end());
    EXPECT_EQ((*testa)->TipoLinea, 1);
}

}  // namespace

namespace {

// Files the user chooses may hold anything: the readers refuse or skip what they cannot read and
// the lists stay usable.
TEST_F(Stili, MalformedLineTypeAndPatternFilesNeverBreakTheLists)
{
    // Every content is tried both as a line-type file and as a pattern file. The second one gives
    // its length explicitly because it begins with a zero byte, where a plain C string would end.
    const QByteArray contenuti[] = {
        QByteArray(),
        QByteArray("\x00\x01\xFF\xFE", 4),
        "*SOLO,intestazione\n",
        "*NUMERI,x\nA,1e400,-1e400\n",
        "A,1,-1\n*,\n",
        "*LUNGA," + QByteArray(5000, 'x') + "\nA," + QByteArray(3000, '1') + "\n",
        "*ANSI31,d\n45,0,0\n*NET,g\nzero,0,0,0,3\n",
        "*FAMIGLIE,x\n" + QByteArray("0,0,0,0,1\n").repeated(200),
    };
    int n = 0;
    for (const QByteArray &testo : contenuti) {
        const QString lin = scrivi(QStringLiteral("F%1.LIN").arg(n), testo);
        const QString pat = scrivi(QStringLiteral("F%1.PAT").arg(n), testo);
        ++n;
        // Line types add up from one content to the next, so the size may only grow, and the entry
        // at index 1 must survive all of them.
        const std::size_t tipiPrima = ctx.ListaTipiLinea.size();
        AggiungiFileTipiLinea(ctx, lin);
        ASSERT_GE(ctx.ListaTipiLinea.size(), tipiPrima);
        EXPECT_EQ(ctx.ListaTipiLinea[1].Nome, QStringLiteral("TRATTEGGIATA"));
        // A type without elements must not enter the list, which a header with no row after it, as
        // in the third content, would otherwise cause.
        for (const DefinizioneTipoLinea &t : ctx.ListaTipiLinea)
            EXPECT_FALSE(t.Elementi.empty()) << t.Nome.toStdString();
        SostituisciFileTratteggi(ctx, pat);
        // The last content has 200 rows under one header, more than the 150 families a pattern may
        // hold.
        for (const DefinizioneTratteggio &t : ctx.ListaTratteggi)
            EXPECT_LE(t.NumFamiglie(), 150);
        // No content here declares more than two patterns, so 7 stands for an index past the end
        // of the list.
        EXPECT_EQ(TestoTratteggio(ctx, 7), QStringLiteral("Nessun Tratteggio"));
    }
}

}  // namespace
