// A command's writes into the project kept whole or not at all, and a project released after a
// write the database refused.

#include "../pratica_fixture.h"

#include "platform/db/error.h"
#include "project/document/modifiche_pratica.h"
#include "project/items/nuove_voci.h"

#include <QFileInfo>

namespace {

class ModifichePraticaTest : public PraticaTest {
protected:
    // The document's database refuses every change of DATI, as a hostile or foreign one may.
    void RifiutaDati()
    {
        db::Database::openFolder(cartella)->exec(
            QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE ON DATI BEGIN SELECT RAISE(ABORT, 'rifiutata'); END"));
    }
    void ScriviDati(const QString &descrizione)
    {
        db::Table &dati = pratica->DBISAMTableDATI;
        dati.edit();
        dati.field(QStringLiteral("OGGETTOOPERA")).setString(descrizione);
        dati.post();
    }
};

TEST_F(ModifichePraticaTest, ACommandThatFailsHalfWayLeavesTheWorkFolderAsItWas)
{
    const auto prima = istantanea(cartella);
    const qint64 righe = Albero().recordCount();
    RifiutaDati();
    try {
        ModifichePratica modifiche(*pratica);
        AppendiZonaProgetto(*pratica, QStringLiteral("Zona nuova"), false);  // rows of the tree, posted
        EXPECT_TRUE(pratica->lPraticaModificata);
        ScriviDati(QStringLiteral("Villetta"));  // refused
        modifiche.Conferma();
        FAIL() << "the refused row was kept";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Refused);
        EXPECT_TRUE(MessaggioErrorePratica(e).startsWith(QStringLiteral(
            "Il database del documento ha rifiutato la modifica: una sua regola interna (trigger o vincolo) non la "
            "ammette. La modifica non è stata registrata\nDettaglio tecnico: rifiutata")))
            << MessaggioErrorePratica(e).toStdString();
    }
    EXPECT_EQ(istantanea(cartella), prima);
    EXPECT_FALSE(pratica->lPraticaModificata);
    EXPECT_EQ(Albero().recordCount(), righe);  // the cursors read the tables again
    for (db::Table *t : pratica->TabelleProgetto())
        EXPECT_FALSE(t->editing()) << t->tableName().toStdString();
    // the project goes on: another command writes and keeps its rows
    {
        ModifichePratica modifiche(*pratica);
        AppendiZonaProgetto(*pratica, QStringLiteral("Zona nuova"), false);
        modifiche.Conferma();
    }
    EXPECT_EQ(Albero().recordCount(), righe + 1);
    EXPECT_EQ(Righe("EDIFICIO"), righe + 1);
}

TEST_F(ModifichePraticaTest, InsideAnotherCommandOnlyItsOwnPartIsUndone)
{
    const qint64 righe = Albero().recordCount();
    {
        ModifichePratica esterna(*pratica);
        AppendiZonaProgetto(*pratica, QStringLiteral("Prima"), false);
        try {
            ModifichePratica interna(*pratica);
            AppendiZonaProgetto(*pratica, QStringLiteral("Seconda"), false);
            throw db::Error(QStringLiteral("prova"));
        } catch (const db::Error &) {
        }
        esterna.Conferma();
    }
    EXPECT_EQ(Righe("EDIFICIO"), righe + 1);
    EXPECT_TRUE(Albero().locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Prima")));
    EXPECT_FALSE(Albero().locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Seconda")));
}

// After a refused write the edit is still open in its cursor: releasing the project writes
// nothing again (no post, no flush), never throws, and the work folder goes.
TEST_F(ModifichePraticaTest, ReleasingAfterARefusedWriteNeverWritesAgain)
{
    RifiutaDati();
    db::Table &dati = pratica->DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("OGGETTOOPERA")).setString(QStringLiteral("Villetta"));
    EXPECT_THROW(dati.post(), db::Error);
    ASSERT_TRUE(dati.editing());
    EXPECT_NO_THROW(pratica->Rilascia());
    EXPECT_FALSE(QFileInfo::exists(cartella));
}

} // namespace
