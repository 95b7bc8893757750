// The openings of a measure: lists by title, totals and their texts, the working copy resized to
// the number of openings, the write-back into the measure, the size files and the add dialog's
// checks.

#include "cad/building/dati_misura.h"
#include "cad/building/dimensioni_fori.h"

#include "platform/db/table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace cad;

// Goes from the window title to a tag and from the tag to the list, so both mappings are checked
// in one pass.
TEST(DimensioniFori, ElenchiDaTitolo)
{
    // In these rows the letter column goes with tag 0 alone, and the lists with a thickness are
    // the ones that use DimFori3D.ini. The last row is a bare title that names no kind: it gets
    // tag 0, the same list as a room.
    struct Caso {
        QString titolo;
        int tag;
        bool lettera, spessore;
        QString file;
    } casi[] = {
        {QStringLiteral("Dimensioni fori vano"), 0, true, false, QStringLiteral("DimFori.ini")},
        {QStringLiteral("Dimensioni fori struttura"), 1, false, true, QStringLiteral("DimFori3D.ini")},
        {QStringLiteral("Dimensioni fori prospetto"), 2, false, false, QStringLiteral("DimFori.ini")},
        {QStringLiteral("Dimensioni fori muro"), 4, false, true, QStringLiteral("DimFori3D.ini")},
        {QStringLiteral("Dimensioni fori parete"), 5, false, false, QStringLiteral("DimFori.ini")},
        {QStringLiteral("Dimensioni"), 0, true, false, QStringLiteral("DimFori.ini")},
    };
    for (const Caso &c : casi) {
        const ElencoFori e = ElencoForiTag(TagTitoloFori(c.titolo));
        EXPECT_EQ(e.Tag, c.tag) << c.titolo.toStdString();
        EXPECT_EQ(e.Lettera, c.lettera) << c.titolo.toStdString();
        EXPECT_EQ(e.Spessore, c.spessore) << c.titolo.toStdString();
        EXPECT_EQ(e.FileDimensioni(), c.file) << c.titolo.toStdString();
    }
}

TEST(DimensioniFori, TotaliETesti)
{
    // 0.80 × 2.10 internal and 1.20 × 1.40 external: 1.68 m² each.
    TotaliFori t = CalcolaTotaliFori({{0.8, 2.1, 0, QStringLiteral("I")}, {1.2, 1.4, 0, QStringLiteral("e")}});
    EXPECT_NEAR(t.SupInterni, 1.68, 1e-12);
    EXPECT_NEAR(t.SupEsterni, 1.68, 1e-12);
    EXPECT_NEAR(t.LarghezzeInterni, 0.8, 1e-12);
    EXPECT_NEAR(t.AltezzaInterni, 2.1, 1e-12);
    EXPECT_NEAR(t.AltezzaEsterni, 1.4, 1e-12);
    // The inner brackets belong to one opening's product and the outer pair to the whole sum, so a
    // single opening still gets both. Numbers carry three decimals.
    EXPECT_EQ(t.FSupInterni, QStringLiteral("((0.800 * 2.100))"));
    EXPECT_EQ(t.FSupEsterni, QStringLiteral("((1.200 * 1.400))"));
    EXPECT_EQ(t.FLarghezzeInterni, QStringLiteral("(0.800)"));
    // Both openings have thickness 0, so no volume term is written and the text stays empty.
    EXPECT_TRUE(t.FVolumi.isEmpty());

    // Two internal ones, the first height zero: the height is the first non-zero one; volumes
    // only of the openings with a thickness. Big values are written without grouping.
    t = CalcolaTotaliFori({{1250.5, 0, 0, {}}, {0.9, 2.2, 0.3, QStringLiteral("X")}});
    // An empty letter and "X" both land in the internal group: what is not external counts as
    // internal. The opening without height still leaves its term in the text, though it adds
    // nothing to the area.
    EXPECT_EQ(t.FSupInterni, QStringLiteral("((1250.500 * 0.000) + (0.900 * 2.200))"));
    EXPECT_EQ(t.FLarghezzeInterni, QStringLiteral("(1250.500 + 0.900)"));
    EXPECT_NEAR(t.AltezzaInterni, 2.2, 1e-12);
    // Only the second opening has a thickness: 0.9 * 2.2 * 0.3 = 0.594.
    EXPECT_NEAR(t.Volumi, 0.9 * 2.2 * 0.3, 1e-12);
    EXPECT_EQ(t.FVolumi, QStringLiteral("((0.900 * 2.200 * 0.300))"));
    // A group with no openings gives an empty text, not a pair of empty brackets, and a sum of
    // exactly 0.
    EXPECT_TRUE(t.FSupEsterni.isEmpty());
    EXPECT_EQ(t.SupEsterni, 0);
}

// Gives each test its own measure tables beside a drawing path in a temporary folder. The helpers
// write rows straight into the tables, so a test can set up stored data that the working copy has
// not touched.
struct ForiMisuraProva : ::testing::Test {
    QTemporaryDir dir;
    LuogoMisure l;
    void SetUp() override
    {
        l = *LuogoMisureDisegno(dir.filePath(QStringLiteral("Casa.dxf")));
        // Must come before the helpers, which open both tables by name.
        AssicuraTabelleMisure(l);
    }
    // The working copy is reached without naming a measure or a drawing, so it would otherwise
    // carry over into the next test.
    void TearDown() override { EliminaForiTemp(); }
    // Returns the key that the openings refer to through ID_MISURA. The count given here is
    // independent of the rows added with foro, which lets a test make the two disagree.
    qint64 vano(int numFori)
    {
        RigaMisura r;
        r.Tipologia = QStringLiteral("VANI");
        r.NumFori = numFori;
        return RegistraMisura(l, r);
    }
    // The letter is stored as given, so lower case can reach the table and show where it is
    // converted.
    void foro(qint64 chiave, double larghezza, double altezza, const QString &lettera)
    {
        db::Table t(DatabaseMisure(l), l.TabellaFori());
        t.open();
        t.append();
        t.field(QStringLiteral("ID_MISURA")).setInteger(chiave);
        t.field(QStringLiteral("LARGHEZZA")).setDouble(larghezza);
        t.field(QStringLiteral("ALTEZZA")).setDouble(altezza);
        t.field(QStringLiteral("LETTERA")).setString(lettera);
        t.post();
    }
    QVariant campo(qint64 chiave, const char *nome)
    {
        db::Table t(DatabaseMisure(l), l.TabellaMisure());
        t.open();
        // A failed search is recorded but does not stop the helper, so the value read after it
        // means nothing in that case.
        EXPECT_TRUE(t.locate(QStringLiteral("AUTOINC"), chiave));
        return t.field(QString::fromLatin1(nome)).value();
    }
};

TEST_F(ForiMisuraProva, TreForiConDueMemorizzati)
{
    const qint64 k = vano(3), altro = vano(1);
    foro(k, 0.8, 2.1, QStringLiteral("i"));
    foro(k, 1.2, 1.4, QStringLiteral("E"));
    foro(altro, 2, 2, QStringLiteral("E"));
    // Three openings are asked for and two are stored: the working copy keeps the two and adds a
    // third, internal and with zero sizes.
    const auto copia = PreparaForiTemp(l, ElencoForiTag(0), 3, k);
    ASSERT_EQ(copia.size(), 3u);
    EXPECT_EQ(copia[2].Lettera, QStringLiteral("I"));
    EXPECT_EQ(copia[2].Larghezza, 0);
    // The returned vector and the stored working copy must agree, because the save below takes no
    // openings as arguments and works from the stored one.
    ASSERT_EQ(LeggiForiTemp().size(), 3u);
    // Replaces the stored openings of k with the working copy and writes the totals into the row
    // of the measure.
    const TotaliFori t = SalvaDimensioniFori(l, k);
    const auto scritti = ForiMisura(l, k);
    ASSERT_EQ(scritti.size(), 3u);
    EXPECT_EQ(scritti[0].Lettera, QStringLiteral("I"));  // in upper case
    EXPECT_EQ(ForiMisura(l, altro).size(), 1u);          // another measure's openings stay
    EXPECT_NEAR(campo(k, "SUPFORIINTERNI").toDouble(), 1.68, 1e-9);
    EXPECT_NEAR(campo(k, "SUPFORIESTERNI").toDouble(), 1.68, 1e-9);
    // The added blank opening appears as a zero term, so the text shows both internal openings
    // while the area stays 1.68.
    EXPECT_EQ(campo(k, "FSUPFORIINTERNI").toString(), QStringLiteral("((0.800 * 2.100) + (0.000 * 0.000))"));
    EXPECT_EQ(campo(k, "FSUPFORIESTERNI").toString(), t.FSupEsterni);
}

TEST_F(ForiMisuraProva, MenoForiONessuno)
{
    const qint64 k = vano(1);
    foro(k, 0.8, 2.1, QStringLiteral("I"));
    foro(k, 1.2, 1.4, QStringLiteral("E"));
    // One opening is asked for and two are stored, so the external one, stored last, is dropped.
    auto copia = PreparaForiTemp(l, ElencoForiTag(0), 1, k);
    ASSERT_EQ(copia.size(), 1u);  // cut from the end
    EXPECT_DOUBLE_EQ(copia[0].Larghezza, 0.8);
    SalvaDimensioniFori(l, k);
    EXPECT_EQ(ForiMisura(l, k).size(), 1u);
    // The external area must go back to 0 in the measure once its only external opening is gone.
    EXPECT_NEAR(campo(k, "SUPFORIESTERNI").toDouble(), 0, 1e-12);

    // With zero openings the working copy is empty, and saving it removes the last stored row as
    // well.
    PreparaForiTemp(l, ElencoForiTag(0), 0, k);
    SalvaDimensioniFori(l, k);
    EXPECT_TRUE(ForiMisura(l, k).empty());
    // Saving an empty copy must reset the sums and texts, otherwise the values of the previous
    // save would remain.
    for (const char *c : {"SUPFORIINTERNI", "SOMMALARGHEZZEFORIINTERNI", "ALTEZZAFORIINTERNI", "SOMMAVOLUMIFORI"})
        EXPECT_EQ(campo(k, c).toDouble(), 0) << c;
    for (const char *c : {"FSUPFORIINTERNI", "FSOMMALARGHEZZEFORIINTERNI", "FSUPFORIESTERNI", "FSOMMAVOLUMIFORI"})
        EXPECT_TRUE(campo(k, c).toString().isEmpty()) << c;
}

TEST_F(ForiMisuraProva, MisuraMancanteTieneIFori)
{
    // No measure has key 999, so there are no stored openings to copy and the two rows start
    // blank.
    PreparaForiTemp(l, ElencoForiTag(4), 2, 999);
    // Replaces the blank rows with sized ones, as an edit in the window would. Tag 4 is a list
    // with a thickness, so the third value counts.
    ScriviForiTemp(ElencoForiTag(4), {{1, 2, 0.3, {}}, {0.5, 1, 0.3, {}}});
    const TotaliFori t = SalvaDimensioniFori(l, 999);
    // The openings are written although there is no measure row to take the totals; those are
    // still returned.
    EXPECT_EQ(ForiMisura(l, 999).size(), 2u);
    // 1 * 2 * 0.3 = 0.6 and 0.5 * 1 * 0.3 = 0.15.
    EXPECT_NEAR(t.Volumi, 0.6 + 0.15, 1e-12);
}

TEST(DimensioniFori, FileDellUtente)
{
    QTemporaryDir bin, utente;
    CartelleCAD c;
    // The folder paths need their closing slash, because file names are appended to them directly.
    c.BinPath = bin.path() + QLatin1Char('/');
    c.UtentePath = utente.path() + QLatin1Char('/');
    {
        // The inner block closes the file, so its text is on disk before it is copied for the
        // user.
        QFile f(c.BinPath + QStringLiteral("DimFori.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0.80 X 2.10\n\n1.20 X 1.40\n");
    }
    // The returned path lies in the user's folder; the installed file supplies the first contents.
    const QString due = FileDimensioniUtente(c, ElencoForiTag(0));
    EXPECT_EQ(due, c.UtentePath + QStringLiteral("DimFori.ini"));
    // The blank line between the two sizes is dropped on reading.
    EXPECT_EQ(*LeggiDimensioniPredefinite(due), (QStringList{QStringLiteral("0.80 X 2.10"), QStringLiteral("1.20 X 1.40")}));
    // No installed file: an empty one.
    const QString tre = FileDimensioniUtente(c, ElencoForiTag(1));
    ASSERT_TRUE(QFile::exists(tre));
    EXPECT_TRUE(LeggiDimensioniPredefinite(tre)->isEmpty());
    ASSERT_TRUE(ScriviDimensioniPredefinite(tre, {QStringLiteral("1.00 X 2.00 X 0.30")}));
    EXPECT_EQ(LeggiDimensioniPredefinite(tre)->size(), 1);
    // A missing file gives no result at all, which callers can tell from the empty list of an
    // empty file.
    EXPECT_FALSE(LeggiDimensioniPredefinite(utente.filePath(QStringLiteral("manca.ini"))));
}

TEST(DimensioniFori, ControlliDellaDimensione)
{
    // campo is the position of the first refused text, or -1 when the size is accepted. The cases
    // fix that a decimal comma is refused, that ".3" is accepted and written as 0.30, and that a
    // wrong third text is ignored when the list has no thickness.
    struct Caso {
        QStringList testi;
        bool spessore;
        int campo;
        QString atteso;  // the entry, or the message
    } casi[] = {
        {{QStringLiteral("0.8"), QStringLiteral("2.1")}, false, -1, QStringLiteral("0.80 X 2.10")},
        {{QStringLiteral("1.2"), QStringLiteral("1.4"), QStringLiteral(".3")}, true, -1, QStringLiteral("1.20 X 1.40 X 0.30")},
        {{QStringLiteral("abc"), QStringLiteral("2.1")}, false, 0, QStringLiteral("Il valore dell'altezza non è un numero!")},
        {{QStringLiteral("0,8"), QStringLiteral("2.1")}, false, 0, QStringLiteral("Il valore dell'altezza non è un numero!")},
        {{QStringLiteral("0.8"), QString()}, false, 1, QStringLiteral("Il valore della lunghezza non è un numero!")},
        {{QStringLiteral("0.8"), QStringLiteral("2.1"), QStringLiteral("x")}, true, 2,
         QStringLiteral("Il valore dello spessore non è un numero!")},
        {{QStringLiteral("0.8"), QStringLiteral("2.1"), QStringLiteral("x")}, false, -1, QStringLiteral("0.80 X 2.10")},
    };
    for (const Caso &c : casi) {
        const DimensioneInserita d = ValidaDimensione(c.testi, c.spessore);
        EXPECT_EQ(d.Campo, c.campo) << c.testi.join(QLatin1Char('|')).toStdString();
        // A valid size is compared by its list entry and a refused one by its message, so one
        // column serves both.
        EXPECT_EQ(d.valida() ? d.Voce : d.Errore, c.atteso) << c.testi.join(QLatin1Char('|')).toStdString();
    }
}

}  // namespace
