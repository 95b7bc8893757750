// Fields added, resized and retyped in place, rows and values kept; in a folder and its direct
// sub-folders; errors returned or shown outside a chain.

#include "upgrades/chain/campi_tabella.h"

#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "support/righe_prova.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test builds its own small databases under one temporary folder. Layout and content are
// compared as lists of strings through Nomi and Valori, so a failed check prints the whole table.
class CampiTabellaTest : public testing::Test {
protected:
    // A table T with a key, a text and a decimal field, and two rows.
    db::DatabasePtr Cartella(const QString &nome, bool conTabella = true)
    {
        // The name may be a path such as "lavoro/M1", which is how the tests build folders inside
        // folders; they create the outer one first.
        const db::DatabasePtr database = db::Database::openFolder(dir.filePath(nome), db::Database::Mode::Create);
        if (conTabella) {
            // Two indexes, an unnamed one on the key and NomeIndex, so that a test can check that
            // adding fields does not lose them.
            database->createTable(kT,
                                  {db::fField(QStringLiteral("IDUNICO"), db::FieldType::AutoInc), db::fString(QStringLiteral("NOME"), 10),
                                   db::fField(QStringLiteral("VALORE"), db::FieldType::BCD, 2)},
                                  {{QString(), QStringLiteral("IDUNICO"), true, true}, {QStringLiteral("NomeIndex"), QStringLiteral("NOME")}});
            AggiungiRigaProva(database, kT, {{"NOME", QStringLiteral("primo")}, {"VALORE", 1.25}});
            AggiungiRigaProva(database, kT, {{"NOME", QStringLiteral("secondo")}, {"VALORE", 2.5}});
        }
        return database;
    }
    // Gives one string per field, name, type and size together: a text of 10 reads "NOME String10"
    // and a type without a size ends in 0, as in "IDUNICO AutoInc0". Comparing the list checks
    // order, types and sizes at once.
    static QStringList Nomi(const db::DatabasePtr &d)
    {
        QStringList nomi;
        for (const db::FieldDef &f : d->fieldDefs(kT))
            nomi << f.name + QLatin1Char(' ') + db::fieldTypeName(f.type) + QString::number(f.size);
        return nomi;
    }
    static QStringList Valori(const db::DatabasePtr &d, const QString &campo)
    {
        db::Table t(d, kT);
        t.open();
        QStringList v;
        // A null is written as "<null>" so that a field just added can be told from one holding an
        // empty text.
        for (t.first(); !t.eof(); t.next())
            v << (t.field(campo).isNull() ? QStringLiteral("<null>") : t.field(campo).asString());
        return v;
    }

    // Static because the static helpers Nomi and Valori use it without a fixture object.
    static inline const QString kT = QStringLiteral("T");
    QTemporaryDir dir;
    // Collects the messages shown during a test, to tell an error that is shown from one that is
    // only returned.
    RecordedMessages messaggi;
};

TEST_F(CampiTabellaTest, FieldsAreAppendedInListOrderSkippingThosePresentAndStartNull)
{
    const db::DatabasePtr d = Cartella(QStringLiteral("pratica"));
    // Four entries, two new fields. "nome" matches NOME in spite of its case, so the ftInteger
    // asked for is ignored and NOME stays String10. Of the two NUOVOTESTO entries the first wins,
    // giving String20 and not a memo.
    const ElencoCampi campi{{QStringLiteral("NUOVOTESTO"), QStringLiteral("ftString"), 20},
                            {QStringLiteral("nome"), QStringLiteral("ftInteger")},  // present, in another case
                            {QStringLiteral("NUOVOBCD"), QStringLiteral("ftBCD"), 3},
                            {QStringLiteral("NUOVOTESTO"), QStringLiteral("ftMemo")}};  // listed twice: once
    EXPECT_EQ(AggiungiCampi(d->folder(), kT, campi), QString());
    EXPECT_EQ(Nomi(d), (QStringList{"IDUNICO AutoInc0", "NOME String10", "VALORE BCD2", "NUOVOTESTO String20", "NUOVOBCD BCD3"}));
    EXPECT_EQ(Valori(d, QStringLiteral("NOME")), (QStringList{"primo", "secondo"}));
    EXPECT_EQ(Valori(d, QStringLiteral("VALORE")), (QStringList{"1.25", "2.5"}));
    EXPECT_EQ(Valori(d, QStringLiteral("NUOVOBCD")), (QStringList{"<null>", "<null>"}));
    EXPECT_EQ(d->indexDefs(kT).size(), 2u);

    // again: nothing is missing, nothing is rewritten
    const quint64 prima = db::Database::bulkGeneration();
    EXPECT_EQ(AggiungiCampi(d->folder(), kT, campi), QString());
    // An unchanged counter is the sign that the table was not rewritten; comparing the layout
    // alone would not show a useless rewrite.
    EXPECT_EQ(db::Database::bulkGeneration(), prima);

    // The series is only built here, not applied: the prefix is joined to twelve month
    // abbreviations, from T_GEN to T_DIC.
    const ElencoCampi serie = ElencoCampi().serieMensile(QStringLiteral("T_"), QStringLiteral("ftBCD"), 2);
    ASSERT_EQ(serie.campi().size(), 12u);
    EXPECT_EQ(serie.campi().front().nome, QStringLiteral("T_GEN"));
    EXPECT_EQ(serie.campi().back().nome, QStringLiteral("T_DIC"));
}

TEST_F(CampiTabellaTest, DirectSubFoldersHoldingTheTableGetTheFieldsTheOthersArePassedOver)
{
    // Four databases and a plain folder: "lavoro" and its child M1 hold T, M2 is a database
    // without it, N lies two levels down, and VUOTA has no database at all.
    const db::DatabasePtr lavoro = Cartella(QStringLiteral("lavoro"));
    const db::DatabasePtr copia = Cartella(QStringLiteral("lavoro/M1"));
    const db::DatabasePtr senza = Cartella(QStringLiteral("lavoro/M2"), false);
    const db::DatabasePtr nipote = Cartella(QStringLiteral("lavoro/M1/N"));
    QDir(dir.filePath(QStringLiteral("lavoro"))).mkdir(QStringLiteral("VUOTA"));
    const ElencoCampi campi{{QStringLiteral("FLAG"), QStringLiteral("ftBoolean")}};

    EXPECT_EQ(AggiungiCampi(lavoro->folder(), kT, campi, false), QString());
    EXPECT_EQ(Nomi(copia).size(), 3);  // without sub-folders the copy stays
    // "lavoro" already has FLAG from the call before, yet M1 must still get it: presence is judged
    // folder by folder. The empty result also shows that M2 and VUOTA are not errors.
    EXPECT_EQ(AggiungiCampi(lavoro->folder(), kT, campi, true), QString());
    EXPECT_EQ(Nomi(copia).last(), QStringLiteral("FLAG Boolean0"));
    EXPECT_EQ(Valori(copia, QStringLiteral("FLAG")), (QStringList{"<null>", "<null>"}));
    EXPECT_FALSE(senza->tableExists(kT));
    EXPECT_EQ(Nomi(nipote).size(), 3);  // only direct sub-folders
}

TEST_F(CampiTabellaTest, ResizeAndRetypeChangeOnlyWhatDiffersKeepingTheValues)
{
    const db::DatabasePtr d = Cartella(QStringLiteral("pratica"));
    const quint64 prima = db::Database::bulkGeneration();
    // Resizing goes by name and size, so the type is left empty in the entries. A field that is
    // missing is passed over without an error, unlike a missing table.
    EXPECT_EQ(RidimensionaCampi(d->folder(), kT, {{QStringLiteral("NOME"), {}, 10}, {QStringLiteral("MANCA"), {}, 5}}), QString());
    EXPECT_EQ(db::Database::bulkGeneration(), prima);  // equal size, missing field: untouched

    EXPECT_EQ(RidimensionaCampi(d->folder(), kT, {{QStringLiteral("NOME"), {}, 60}, {QStringLiteral("VALORE"), {}, 4}}), QString());
    EXPECT_EQ(Nomi(d), (QStringList{"IDUNICO AutoInc0", "NOME String60", "VALORE BCD4"}));
    EXPECT_EQ(Valori(d, QStringLiteral("VALORE")), (QStringList{"1.25", "2.5"}));

    // Type names are accepted here in any letter case. NOME turns from String60 into a memo of
    // size 0; VALORE is already BCD, so the size 2 asked for is ignored and it keeps the 4
    // decimals just given.
    EXPECT_EQ(CambiaTipoCampi(d->folder(), kT, {{QStringLiteral("NOME"), QStringLiteral("FTMEMO"), 0},
                                                 {QStringLiteral("VALORE"), QStringLiteral("ftBCD"), 2}}),  // same type: size kept
              QString());
    EXPECT_EQ(Nomi(d), (QStringList{"IDUNICO AutoInc0", "NOME Memo0", "VALORE BCD4"}));
    EXPECT_EQ(Valori(d, QStringLiteral("NOME")), (QStringList{"primo", "secondo"}));
    EXPECT_TRUE(messaggi.messages().empty());
}

TEST_F(CampiTabellaTest, OutsideAChainFailuresAreReturnedAndTheResizeAndRetypeShowThem)
{
    const db::DatabasePtr d = Cartella(QStringLiteral("pratica"));
    // AggiungiCampi is stricter than CambiaTipoCampi: "ftstring" differs from ftString only in its
    // case and is refused, with no field added. The error is only returned, so the caller has to
    // look at the result.
    const QString errore = AggiungiCampi(d->folder(), kT, {{QStringLiteral("X"), QStringLiteral("ftstring"), 5}});
    EXPECT_EQ(errore, QStringLiteral("Tipo di campo sconosciuto: \"ftstring\""));  // compared exactly
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_EQ(Nomi(d).size(), 3);

    EXPECT_FALSE(RidimensionaCampi(d->folder(), QStringLiteral("MANCA"), {{QStringLiteral("A"), {}, 1}}).isEmpty());
    EXPECT_FALSE(CambiaTipoCampi(d->folder(), kT, {{QStringLiteral("NOME"), QStringLiteral("ftTesto"), 0}}).isEmpty());
    // Two messages for the two calls above, which both return the error and show it; the earlier
    // AggiungiCampi failure added none.
    ASSERT_EQ(messaggi.texts().size(), 2);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("La tabella \"MANCA\" non esiste")));
    EXPECT_EQ(Nomi(d).size(), 3);
}

// The lookup ignores case but needs the whole name: "String" without its prefix and ftWideString
// both give Unknown, not the nearest type.
TEST(TipoCampoDaNome, EveryTypeNameLetterCaseIgnored)
{
    const struct {
        const char *nome;
        db::FieldType tipo;
    } casi[] = {
        {"ftString", db::FieldType::String},     {"FTBOOLEAN", db::FieldType::Boolean},   {"ftSmallint", db::FieldType::SmallInt},
        {"ftInteger", db::FieldType::Integer},   {"ftFloat", db::FieldType::Float},       {"ftbcd", db::FieldType::BCD},
        {"ftAutoInc", db::FieldType::AutoInc},   {"ftDate", db::FieldType::Date},         {"ftTime", db::FieldType::Time},
        {"ftDateTime", db::FieldType::DateTime}, {"ftBlob", db::FieldType::Blob},         {"ftMemo", db::FieldType::Memo},
        {"ftFmtMemo", db::FieldType::FmtMemo},   {"ftGraphic", db::FieldType::Graphic},   {"String", db::FieldType::Unknown},
        {"ftWideString", db::FieldType::Unknown}, {"", db::FieldType::Unknown},
    };
    // The name is added to the failure text, since the line number is the same for every case.
    for (const auto &c : casi)
        EXPECT_EQ(TipoCampoDaNome(QLatin1String(c.nome)), c.tipo) << c.nome;
}

} // namespace
