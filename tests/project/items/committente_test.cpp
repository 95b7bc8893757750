#include "project/schema/schema_fixture.h"

#include "platform/db/table.h"

#include "project/items/committente.h"
#include "project/schema/elementi.h"
#include "project/schema/table_layout.h"

namespace {

class CommittenteTest : public SchemaTest {
protected:
    void SetUp() override { schema::CreaTabellaSOGGETTI(folder()); }
    db::Table soggetti() { return db::Table(folderDb(), QStringLiteral("SOGGETTI")); }
};

TEST_F(CommittenteTest, ClientLineHoldsOnlyTheFieldsThatAreFilled)
{
    const struct {
        const char *what;
        schema::InitialRecord committente;
        const char *riga;
    } cases[] = {
        {"every field",
         {{"FIGURA", "Committente"}, {"NOMINATIVO", "Rossi"}, {"NOME", "Mario"}, {"INDIRIZZO", "Via Roma 1"},
          {"CAP", "20121"}, {"CITTA", "Milano"}, {"PROVINCIA", "MI"}, {"CODFISC", "RSSMRA70A01F205X"},
          {"PIVA", "01234567890"}},
         "Rossi Mario , Via Roma 1, 20121 Milano  (MI), codice fiscale RSSMRA70A01F205X, partita IVA 01234567890"},
        {"no first name, postcode or VAT number",
         {{"FIGURA", "Committente"}, {"NOMINATIVO", "Rossi"}, {"INDIRIZZO", "Via Roma 1"}, {"CITTA", "Milano"},
          {"PROVINCIA", "MI"}, {"CODFISC", "RSSMRA70A01F205X"}},
         "Rossi , Via Roma 1 Milano  (MI), codice fiscale RSSMRA70A01F205X"},
        {"a firm with its VAT number only",
         {{"FIGURA", "COMMITTENTE"}, {"NOMINATIVO", "Edil Srl"}, {"PIVA", "09876543210"}},
         "Edil Srl , partita IVA 09876543210"},
        {"role in any case, nothing but the name", {{"FIGURA", "committente"}, {"NOMINATIVO", "Bianchi"}}, "Bianchi "},
    };
    for (const auto &c : cases) {
        folderDb()->emptyTable(QStringLiteral("SOGGETTI"));
        schema::appendRecords(folderDb(), QStringLiteral("SOGGETTI"), {
            {{"FIGURA", "Progettista Impianti"}, {"NOMINATIVO", "Verdi"}, {"INDIRIZZO", "Via Po 2"}},
            c.committente,
            {{"FIGURA", "Direttore dei Lavori"}, {"NOMINATIVO", "Neri"}},
        });
        db::Table t = soggetti();
        EXPECT_EQ(ComponiIndirizzoCommittente(t), QString::fromUtf8(c.riga)) << c.what;
        EXPECT_TRUE(t.active());
        EXPECT_EQ(t.field("NOMINATIVO").asString(), QStringLiteral("Neri")) << "one row after the client's";
        EXPECT_FALSE(t.controlsDisabled());
    }
}

TEST_F(CommittenteTest, NoClientGivesAnEmptyLineAndTheTableAtItsEnd)
{
    schema::appendRecords(folderDb(), QStringLiteral("SOGGETTI"), {{{"FIGURA", "Impresa"}, {"NOMINATIVO", "Edil"}}});
    db::Table t = soggetti();
    t.open();
    EXPECT_EQ(ComponiIndirizzoCommittente(t), QString());
    EXPECT_TRUE(t.eof());
}

} // namespace
