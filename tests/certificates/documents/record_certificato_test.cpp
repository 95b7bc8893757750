// The encodings of the certificate data record: empty values by type, lists of lines, fuel
// lists, cadastral lines and the plant grid of the renewable plants.

#include "certificates/documents/record_certificato.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks text encodings mostly by exact strings, so a changed separator, blank or line end fails a
// test. Most cases call free functions on literals and need no setup; where a decoder exists, the
// text is read back and often encoded again. The last two cases share a fixture that builds a
// one-table database in a temporary folder and leaves an appended record open for them to fill.
// They cover what counts as an empty field and what a column keeps of a text too long for it.
TEST(RecordCertificato, CadastralLineOfRowThreeWithCodeSheetAndParcelOnly)
{
    DatoCatastale d;
    d.numero = 3;
    d.comune = QStringLiteral("D612");
    d.foglio = QStringLiteral("12");
    d.particella = QStringLiteral("345");
    const QString riga = CodificaDatoCatastale(d);
    EXPECT_EQ(riga, QStringLiteral("#3;D612;;12;345;CF;") + QString(28, QLatin1Char(';')) + QStringLiteral("\r\n"));
    EXPECT_EQ(riga.count(QLatin1Char(';')), 34);  // after "#3" and after each of the 33 values

    const DatoCatastale letto = DecodificaDatoCatastale(riga);
    EXPECT_EQ(letto.numero, 3);
    // Comparing the encoded text again covers all 33 values at once, including those left empty
    // and the CF that was never set here.
    EXPECT_EQ(CodificaDatoCatastale(letto), riga);
}

TEST(RecordCertificato, CadastralFieldOfSeveralLinesSkipsEmptyOnes)
{
    DatoCatastale a, b;
    a.numero = 1;
    a.comune = QStringLiteral("A001");
    b.numero = 2;
    b.comune = QStringLiteral("B002");
    // CT differs from the CF written when nothing is set, so the check below proves the value was
    // read from the line.
    b.catasto = QStringLiteral("CT");
    // an edited entry keeps its own closing CR LF, so an empty line follows it
    const QString campo = CodificaDatoCatastale(a) + kFineRiga + CodificaDatoCatastale(b);
    const std::vector<DatoCatastale> dati = DecodificaDatiCatastali(campo);
    // Must stop the test on failure, since dati[1] is read next.
    ASSERT_EQ(dati.size(), 2u);
    EXPECT_EQ(dati[1].comune, QStringLiteral("B002"));
    EXPECT_EQ(dati[1].catasto, QStringLiteral("CT"));
}

TEST(RecordCertificato, SubUnitsAsTheGridShowsThem)
{
    DatoCatastale d;
    d.subalternoDa[0] = QStringLiteral("1");
    d.subalternoA[0] = QStringLiteral("5");
    // A range with a start and no end is shown as the single number 7, without a dash.
    d.subalternoDa[1] = QStringLiteral("7");
    EXPECT_EQ(DescriviSubalterni(d), QStringLiteral("1-5,7"));
    d.altriSubalterni[0] = QStringLiteral("12");
    EXPECT_EQ(DescriviSubalterni(d), QStringLiteral("1-5,7; Altri: 12"));
    EXPECT_EQ(DescriviSubalterni(DatoCatastale{}), QString());
}

TEST(RecordCertificato, PlantGridRowWithAnEmptyPowerCell)
{
    // built from the record's lists a missing value is one blank
    EXPECT_EQ(ComponiGrigliaImpianti(QStringLiteral("Impianto fotovoltaico\r\nPompa di calore"), QStringLiteral("2020"),
                                     QStringLiteral("3,00"), QString()),
              QStringLiteral("Impianto fotovoltaico§2020§3,00§ \r\nPompa di calore§ § § "));

    // Cells are split by § in the order type, year, power, code; here the third is empty, so ST-42
    // must still land in the fourth.
    const QString griglia = QStringLiteral("Impianto solare termico§2019§§ST-42\r\n\r\nAltro impianto§§§");
    const std::vector<ImpiantoRinnovabile> righe = DecodificaGrigliaImpianti(griglia);
    ASSERT_EQ(righe.size(), 2u);  // the empty line is dropped
    EXPECT_EQ(righe[0].potenza, QString());
    EXPECT_EQ(righe[0].codice, QStringLiteral("ST-42"));
    // Encoding writes nothing for an empty cell, unlike the blank of the composed grid above, and
    // the dropped empty line does not come back.
    EXPECT_EQ(CodificaGrigliaImpianti(righe), QStringLiteral("Impianto solare termico§2019§§ST-42\r\nAltro impianto§§§"));
    // A row without separators is still a row: its missing cells read as empty.
    EXPECT_EQ(DecodificaGrigliaImpianti(QStringLiteral("Solo tipo")).front().anno, QString());
}

TEST(RecordCertificato, LinesJoinedAndCutAtALineEnd)
{
    EXPECT_EQ(UnisciRighe({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a\r\nb"));
    // Splitting drops empty lines and the final line end, so it does not exactly undo a join.
    EXPECT_EQ(DividiRighe(QStringLiteral("a\r\n\r\nb\r\n")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    const QString codici = QStringLiteral("CIT-00012345\r\nCIT-00067890\r\nCIT-00011111");  // 40 characters
    // Three codes of 12 and two line ends of 2 make 40. The first 30 characters reach 2 into the
    // third code, so the cut falls back to the 26 of the first two, without a closing line end.
    EXPECT_EQ(TagliaAFineRiga(codici, 30), QStringLiteral("CIT-00012345\r\nCIT-00067890"));
    // With no line end within the limit nothing is kept, rather than part of a code.
    EXPECT_EQ(TagliaAFineRiga(QStringLiteral("CODICE-LUNGHISSIMO-OLTRE-TRENTA-CARATTERI"), 30), QString());
    EXPECT_EQ(TagliaAFineRiga(QStringLiteral("breve"), 30), QStringLiteral("breve"));
}

TEST(RecordCertificato, FuelListsAreDistinctWithGasNaturaleForMetano)
{
    QStringList voci;
    for (const char *c : {"metano", "Gasolio", "", "Gasolio"})
        AggiungiDistinto(voci, NomeCombustibileCertificato(QLatin1String(c)));
    // Four inputs give two names: the empty one and the second Gasolio leave no trace, and
    // first-seen order is kept.
    EXPECT_EQ(UnisciCombustibili(voci), QStringLiteral("Gas naturale; Gasolio"));
}

// One column for each field type the emptiness test needs; the 25-character width of
// ACSCOMBUSTIBILE is what the last test overruns.
class RecordTabellaTest : public testing::Test {
protected:
    void SetUp() override
    {
        db = db::Database::openFolder(dir.path(), db::Database::Mode::Create);
        db->createTable(QStringLiteral("PROVA"),
                        {db::fString(QStringLiteral("ACSCOMBUSTIBILE"), 25), db::fField(QStringLiteral("NOTE"), db::FieldType::Memo),
                         db::fField(QStringLiteral("ETA"), db::FieldType::BCD, 2),
                         db::fField(QStringLiteral("N"), db::FieldType::Integer),
                         db::fField(QStringLiteral("SI"), db::FieldType::Boolean),
                         db::fField(QStringLiteral("DATA"), db::FieldType::Date)},
                        {});
        t = std::make_unique<db::Table>(db, QStringLiteral("PROVA"));
        t->open();
        // Opens a new record so the tests can set fields; its values are still unwritten, which
        // the first loop of the next test relies on.
        t->append();
    }
    // Declared before db and t because members are destroyed in reverse order: the table and
    // database go before the folder is deleted.
    QTemporaryDir dir;
    db::DatabasePtr db;
    std::unique_ptr<db::Table> t;
};

TEST_F(RecordTabellaTest, EmptyValuesByType)
{
    for (const char *campo : {"ACSCOMBUSTIBILE", "NOTE", "ETA", "N", "SI", "DATA"})
        EXPECT_TRUE(CampoVuoto(t->field(QLatin1String(campo)))) << campo;  // never written
    // An explicit empty text, 0 and false count as empty just like fields never written.
    t->field(QStringLiteral("ACSCOMBUSTIBILE")).setString(QString());
    t->field(QStringLiteral("ETA")).setDouble(0);
    t->field(QStringLiteral("SI")).setBool(false);
    EXPECT_TRUE(CampoVuoto(t->field(QStringLiteral("ACSCOMBUSTIBILE"))));
    EXPECT_TRUE(CampoVuoto(t->field(QStringLiteral("ETA"))));
    EXPECT_TRUE(CampoVuoto(t->field(QStringLiteral("SI"))));
    // The smallest steps away from empty: 0.01 must not be rounded to 0, and a negative number
    // counts as a value.
    t->field(QStringLiteral("ETA")).setDouble(0.01);
    t->field(QStringLiteral("N")).setInteger(-1);
    t->field(QStringLiteral("SI")).setBool(true);
    t->field(QStringLiteral("DATA")).setDate(QDate(2024, 3, 1));
    // a text of white space only says nothing
    for (const char *bianco : {" ", "\t", " \r\n\t "}) {
        t->field(QStringLiteral("NOTE")).setString(QLatin1String(bianco));
        t->field(QStringLiteral("ACSCOMBUSTIBILE")).setString(QLatin1String(bianco));
        EXPECT_TRUE(CampoVuoto(t->field(QStringLiteral("NOTE")))) << bianco;
        EXPECT_TRUE(CampoVuoto(t->field(QStringLiteral("ACSCOMBUSTIBILE")))) << bianco;
        EXPECT_TRUE(DaRiempire(t->field(QStringLiteral("ACSCOMBUSTIBILE")), false)) << bianco;
        EXPECT_EQ(TestoRecord(t->field(QStringLiteral("NOTE"))), QString()) << bianco;
    }
    // White space is trimmed at the ends, while the tab inside the text stays.
    t->field(QStringLiteral("NOTE")).setString(QStringLiteral(" a\tb "));
    EXPECT_EQ(TestoRecord(t->field(QStringLiteral("NOTE"))), QStringLiteral("a\tb"));
    // ACSCOMBUSTIBILE is left out because it still holds the white space of the loop above.
    for (const char *campo : {"NOTE", "ETA", "N", "SI", "DATA"})
        EXPECT_FALSE(CampoVuoto(t->field(QLatin1String(campo)))) << campo;
    EXPECT_FALSE(DaRiempire(t->field(QStringLiteral("ETA")), false));
    // With true as second argument even a filled field is to be filled; with false, just an empty
    // one.
    EXPECT_TRUE(DaRiempire(t->field(QStringLiteral("ETA")), true));
}

TEST_F(RecordTabellaTest, FuelListOverItsWidthIsStoredCut)
{
    const QString lista = QStringLiteral("Gas naturale; Gasolio; GPL; Pellets");
    // Guards the test itself: a list that fits would pass without being cut.
    ASSERT_GT(lista.size(), 25);
    t->field(QStringLiteral("ACSCOMBUSTIBILE")).setString(lista);
    t->post();
    // Reads the record again after the post, so the comparison is with what was stored.
    t->refresh();
    // The cut counts characters and ignores the separators: 25 of the 35 leave "Gas naturale;
    // Gasolio; GP".
    EXPECT_EQ(t->field(QStringLiteral("ACSCOMBUSTIBILE")).asString(), lista.left(25));
}

} // namespace
