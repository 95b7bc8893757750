// Older storage formats are converted step by step after a copy of the document is kept, in
// the work folder and in the project copies of its sub-folders; newer and unknown ones are
// refused. The shared archives are checked and converted in place.

#include "project/document/formato_tabelle.h"

#include "platform/db/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Converts real databases in a temporary directory and checks what each conversion leaves behind.
// SetUp builds a work folder at format 1 whose DATI table has a single field, plus a separate file
// that plays the document. The tests set a starting version, pass the steps from formatoTre to
// AggiornaFormatoTabelle or AggiornaFormatoArchivi, and then read the version, tables and fields
// through the database, besides looking for the .OLD copy.
class FormatoTabelleTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = dir_.path() + QStringLiteral("/1");
        const auto database = db::Database::openFolder(folder_, db::Database::Mode::Create);
        database->createTable(QStringLiteral("DATI"), {db::fString(QStringLiteral("VERSIONEDATABASE"), 10)});
        database->setFormatVersion(1);
        documento_ = dir_.path() + QStringLiteral("/Casa.QVN");
        QFile doc(documento_);
        ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
        doc.write("documento di formato 1");
    }

    db::DatabasePtr database() const { return db::Database::openFolder(folder_); }

    // Version 3, reached from 1 by adding a table, then a field.
    static FormatoTabelle formatoTre(std::function<void(db::Database &)> secondo = {})
    {
        // Each step is keyed by the version it starts from, not the one it reaches: from 1 the
        // AGGIUNTA step leads to 2, then the step keyed 2 leads to 3. A caller can replace only
        // that second step, so a failure put there comes after one step that has succeeded.
        return {3,
                {{2, secondo ? secondo : [](db::Database &d) {
                      // restructure takes the complete new field list, so the present definitions
                      // are read first and NUOVO is added to them.
                      auto fields = d.fieldDefs(QStringLiteral("DATI"));
                      fields.push_back(db::fString(QStringLiteral("NUOVO"), 5));
                      d.restructure(QStringLiteral("DATI"), fields);
                  }},
                 {1, [](db::Database &d) {
                      d.createTable(QStringLiteral("AGGIUNTA"), {db::fString(QStringLiteral("A"), 1)});
                  }}}};
    }

    QTemporaryDir dir_;
    QString folder_, documento_;
};

TEST_F(FormatoTabelleTest, OlderFormatIsBroughtToTheCurrentOneAfterKeepingACopy)
{
    // A copy from an earlier conversion already has the name, so the content read back at the end
    // shows that it is replaced and not kept.
    QFile vecchia(documento_ + QStringLiteral(".OLD"));
    ASSERT_TRUE(vecchia.open(QIODevice::WriteOnly));
    vecchia.write("copia di prima");
    // Closing writes the buffered text to disk before the conversion, and lets the same QFile be
    // opened again for reading below.
    vecchia.close();

    const EsitoPratica esito = AggiornaFormatoTabelle(folder_, documento_, formatoTre());
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    EXPECT_EQ(database()->formatVersion(), 3);
    EXPECT_TRUE(database()->tableExists(QStringLiteral("AGGIUNTA")));
    EXPECT_EQ(database()->fieldDefs(QStringLiteral("DATI")).size(), 2u);
    ASSERT_TRUE(vecchia.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchia.readAll(), QByteArray("documento di formato 1"));

    // the current format is left alone, without a copy
    QFile::remove(documento_ + QStringLiteral(".OLD"));
    EXPECT_TRUE(AggiornaFormatoTabelle(folder_, documento_, formatoTre()));
    EXPECT_FALSE(QFileInfo::exists(documento_ + QStringLiteral(".OLD")));
}

TEST_F(FormatoTabelleTest, NewerUnknownOrUncopiedFormatsAreRefusedUnconverted)
{
    // One row for each ground of refusal. The text in motivo is only the beginning of the message,
    // since the failed copy goes on with a path that differs at each run.
    const struct {
        const char *what;
        int versione;
        FormatoTabelle formato;
        QString documento;
        const char *motivo;
    } cases[] = {
        {"newer", 4, formatoTre(), documento_,
         "Il documento è stato salvato da una versione più recente del programma (formato dei dati 4; questa versione "
         "legge fino al formato 3)"},
        {"never written by this program", 0, formatoTre(), documento_, "Il formato dei dati del documento (0) è sconosciuto"},
        {"no step from it", 1, FormatoTabelle{3, {formatoTre().passi[0]}}, documento_,
         "Il formato dei dati del documento (1) è sconosciuto"},
        {"copy impossible", 1, formatoTre(), dir_.path() + QStringLiteral("/manca/Casa.QVN"),
         "Impossibile creare la copia \""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one folder, so each sets its own starting version; this works because a
        // refused call leaves the tables as they were.
        database()->setFormatVersion(c.versione);
        const EsitoPratica esito = AggiornaFormatoTabelle(folder_, c.documento, c.formato);
        EXPECT_FALSE(esito);
        EXPECT_TRUE(esito.messaggio.startsWith(QString::fromUtf8(c.motivo))) << esito.messaggio.toStdString();
        // For the impossible copy the format is 1 and both steps exist, so an unchanged version
        // shows that the copy is made before the first step runs.
        EXPECT_EQ(database()->formatVersion(), c.versione);
        EXPECT_FALSE(database()->tableExists(QStringLiteral("AGGIUNTA")));
    }
}

TEST_F(FormatoTabelleTest, FailingStepKeepsTheVersionReachedBeforeIt)
{
    // The step creates META and then fails on a table that does not exist, so it breaks off with a
    // change already made.
    const EsitoPratica esito = AggiornaFormatoTabelle(folder_, documento_, formatoTre([](db::Database &d) {
        d.createTable(QStringLiteral("META"), {db::fString(QStringLiteral("B"), 1)});
        d.dropTable(QStringLiteral("NONESISTE"));
    }));
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("Impossibile aggiornare il formato dei dati del documento: ")));
    // The step from 1 is kept with its version 2, while the step from 2 is undone as a whole, META
    // included. A later attempt can therefore start from 2 on tables that match it.
    EXPECT_EQ(database()->formatVersion(), 2);
    EXPECT_TRUE(database()->tableExists(QStringLiteral("AGGIUNTA")));
    EXPECT_FALSE(database()->tableExists(QStringLiteral("META")));
}

TEST_F(FormatoTabelleTest, TheProjectCopiesInSubFoldersAreConvertedWithTheWorkFolderOrRefuseIt)
{
    const QString copia = folder_ + QStringLiteral("/M1");
    // This local variable hides the fixture's method of the same name, which is why the work
    // folder is reached through this->database() below.
    const auto database = db::Database::openFolder(copia, db::Database::Mode::Create);
    database->createTable(QStringLiteral("DATI"), {db::fString(QStringLiteral("VERSIONEDATABASE"), 10)});
    QDir(folder_).mkdir(QStringLiteral("ALTRO"));  // a folder without a database is no copy

    // The work folder at 1 could be converted, but its copy at 4 is beyond the supported 3. The
    // whole call is refused, and the missing .OLD file shows that sub-folders are checked before
    // the document is copied.
    database->setFormatVersion(4);
    EsitoPratica esito = AggiornaFormatoTabelle(folder_, documento_, formatoTre());
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("Il documento è stato salvato da una versione più recente")));
    EXPECT_EQ(this->database()->formatVersion(), 1);  // nothing converted
    EXPECT_FALSE(QFileInfo::exists(documento_ + QStringLiteral(".OLD")));

    database->setFormatVersion(1);
    esito = AggiornaFormatoTabelle(folder_, documento_, formatoTre());
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    for (const auto &d : {this->database(), database}) {
        EXPECT_EQ(d->formatVersion(), 3);
        EXPECT_TRUE(d->tableExists(QStringLiteral("AGGIUNTA")));
    }

    // a copy left behind alone is converted too
    database->restructure(QStringLiteral("DATI"), {db::fString(QStringLiteral("VERSIONEDATABASE"), 10)});
    // AGGIUNTA is still there and DATI is back to one field, which is the layout of version 2.
    // Marking it 1 would run the step that creates AGGIUNTA a second time.
    database->setFormatVersion(2);
    esito = AggiornaFormatoTabelle(folder_, documento_, formatoTre());
    ASSERT_TRUE(esito) << esito.messaggio.toStdString();
    EXPECT_EQ(database->formatVersion(), 3);
    EXPECT_EQ(database->fieldDefs(QStringLiteral("DATI")).size(), 2u);
}

TEST_F(FormatoTabelleTest, TheSharedArchivesAreConvertedInPlaceOrRefusedWhenNewer)
{
    database()->setFormatVersion(4);
    EsitoPratica esito = AggiornaFormatoArchivi(folder_, formatoTre());
    EXPECT_EQ(esito.messaggio, QStringLiteral("Gli archivi condivisi \"%1\" sono stati salvati da una versione più recente del "
                                              "programma (formato dei dati 4; questa versione legge fino al formato 3)")
                                   .arg(QDir::toNativeSeparators(folder_)));
    database()->setFormatVersion(1);
    ASSERT_TRUE(AggiornaFormatoArchivi(folder_, formatoTre()));
    EXPECT_EQ(database()->formatVersion(), 3);
    EXPECT_TRUE(database()->tableExists(QStringLiteral("AGGIUNTA")));
    // The archives call receives no document path, and no copy appears beside the document either.
    EXPECT_FALSE(QFileInfo::exists(documento_ + QStringLiteral(".OLD")));
}

} // namespace
