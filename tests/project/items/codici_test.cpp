#include "project/schema/schema_fixture.h"

#include "platform/db/table.h"

#include "project/items/codici.h"
#include "project/schema/archivi.h"

#include <QVariant>

namespace {

class CodiciTest : public SchemaTest {
protected:
    db::Table &tabella(const QVariantList &codici)
    {
        schema::CreaTabellaMATERIALI(folder());
        table_ = std::make_unique<db::Table>(folderDb(), QStringLiteral("MATERIALI"));
        table_->open();
        for (const QVariant &c : codici) {
            table_->append();
            table_->field("CODICE").setValue(c);
            table_->post();
        }
        return *table_;
    }

private:
    std::unique_ptr<db::Table> table_;
};

TEST_F(CodiciTest, NextFreeCodeFollowsTheHighestNumberInUse)
{
    const struct {
        const char *what;
        QVariantList codici;
        const char *prefisso;
        const char *atteso;
    } cases[] = {
        {"empty table", {}, "STR.", "STR.001"},
        {"text codes do not count", {"STR.001", "STR.010", "STR.ABC"}, "STR.", "STR.011"},
        {"every prefix counts", {"MUR.005", "MAT.007"}, "MAT.", "MAT.008"},
        {"a suffix makes no number", {"MAT.012.A"}, "MAT.", "MAT.001"},
        {"four digits when needed", {"SOL.999"}, "SOL.", "SOL.1000"},
        {"beyond four digits", {"SOL.1234"}, "SOL.", "SOL.1235"},
        {"blanks around the number", {"STR. 7 "}, "STR.", "STR.008"},
        {"a decimal number is no code number", {"STR.1,5"}, "STR.", "STR.001"},
        {"negative numbers stay below the start", {"STR.-3"}, "STR.", "STR.001"},
        {"categories without code", {QVariant(), "", "INF.002"}, "INF.", "INF.003"},
        {"numbers beyond exact counting are ignored", {"STR.1e300", "STR.4"}, "STR.", "STR.005"},
        {"a number with an exponent counts", {"STR.1e3"}, "STR.", "STR.1001"},
        {"order does not matter", {"STR.009", "STR.003"}, "STR.", "STR.010"},
    };
    for (const auto &c : cases) {
        db::Table &t = tabella(c.codici);
        EXPECT_EQ(ProssimoCodiceLibero(t, QLatin1String(c.prefisso)), QLatin1String(c.atteso)) << c.what;
        t.close();
        folderDb()->dropTable(QStringLiteral("MATERIALI"));
    }
}

TEST_F(CodiciTest, CallersCursorStaysOnItsRecordAndInItsState)
{
    db::Table &t = tabella({"MAT.001", "MAT.002", "MAT.003"});
    t.first();
    t.next();
    t.edit();
    t.field("DESCRIZIONEBREVE").setString(QStringLiteral("in modifica"));
    EXPECT_EQ(ProssimoCodiceLibero(t, QStringLiteral("MAT.")), QStringLiteral("MAT.004"));
    EXPECT_EQ(t.state(), db::State::Edit);
    EXPECT_EQ(t.field("CODICE").asString(), QStringLiteral("MAT.002"));
    t.post();
}

} // namespace
