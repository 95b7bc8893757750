// A folder database that another program uses at the same time, as the shared archives are used by
// every copy of the program and by the CAD, and a work folder by the CAD: a program that only read
// never writes the log into the file; what another program's checkpoint or reader holds back never
// fails a flush; a checkpoint that needs the file whole waits for it, or says who holds it back.

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/owner.h"
#include "platform/db/table.h"
#include "support/altro_programma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class AltroProgrammaTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = db::Database::openFolder(dir.path(), db::Database::Mode::Create);
        db->createTable(QStringLiteral("T"), {db::fString(QStringLiteral("S"), 100)});
        scrivi(10);
        db->checkpoint();
    }

    void scrivi(int righe)
    {
        db::Table t(db, QStringLiteral("T"));
        t.open();
        for (int i = 0; i < righe; ++i)
            t.appendRecord({QString(80, QLatin1Char('a' + i % 26))});
    }

    QByteArray file() const
    {
        QFile f(db->filePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The rows of a table in a copy of the database file alone, as an archive of the folder holds it.
    qint64 righeNelFileDaSolo(const QString &tabella) const
    {
        QTemporaryDir copia;
        if (!QFile::copy(db->filePath(), QDir(copia.path()).filePath(db::Database::kFileName)))
            return -1;
        return db::Database::openFolder(copia.path())->rowCount(tabella);
    }

    QTemporaryDir dir;
    db::DatabasePtr db;
};

TEST_F(AltroProgrammaTest, AProgramThatOnlyReadNeverWritesAnotherProgramsLogIntoTheFile)
{
    AltroProgramma altro;
    ASSERT_EQ(altro.chiedi(QStringLiteral("apri ") + dir.path()), "ok");
    ASSERT_EQ(altro.chiedi(QStringLiteral("scrivi 50")), "ok");  // in its log, its own to write
    const QByteArray prima = file();

    db::TableOwner proprietario;
    db::Table suo(db, QStringLiteral("ALTRO_PROGRAMMA"), &proprietario);
    suo.open();
    EXPECT_EQ(suo.recordCount(), 50);  // what another program wrote is read at once
    db::Table mio(db, QStringLiteral("T"), &proprietario);
    mio.open();
    proprietario.postAll(true);
    db->flush();
    EXPECT_EQ(file(), prima) << "a reader wrote the log of another program into the file";

    // what this program writes it writes into the file, the other's rows with it
    mio.appendRecord({QStringLiteral("mia")});
    proprietario.postAll(true);
    EXPECT_NE(file(), prima);
    EXPECT_EQ(righeNelFileDaSolo(QStringLiteral("T")), 11);
    EXPECT_EQ(righeNelFileDaSolo(QStringLiteral("ALTRO_PROGRAMMA")), 50);
}

TEST_F(AltroProgrammaTest, AnotherProgramReadingTheLatestStateLeavesTheFileWholeAtOnce)
{
    scrivi(200);
    AltroProgramma altro;  // as the CAD reading the work folder while the document is saved
    ASSERT_EQ(altro.chiedi(QStringLiteral("apri ") + dir.path()), "ok");
    ASSERT_EQ(altro.chiedi(QStringLiteral("leggi")), "ok");
    EXPECT_NO_THROW(db->checkpoint(0));  // no waiting for the reader: nothing of the file is missing
    EXPECT_EQ(righeNelFileDaSolo(QStringLiteral("T")), 210);
    ASSERT_EQ(altro.chiedi(QStringLiteral("fine")), "ok");
}

TEST_F(AltroProgrammaTest, AnotherProgramsCheckpointNeverFailsAFlushAndIsWaitedForByACheckpoint)
{
    AltroProgramma checkpoint;  // a copy that has not opened the folder: its locks are the test's
    ASSERT_EQ(checkpoint.chiedi(QStringLiteral("blocca-checkpoint ") + dir.path()), "ok");
    db::TableOwner proprietario;
    db::Table t(db, QStringLiteral("T"), &proprietario);
    t.open();
    t.appendRecord({QStringLiteral("durante il checkpoint dell'altro")});
    const QByteArray prima = file();
    EXPECT_NO_THROW(proprietario.postAll(true));
    EXPECT_EQ(file(), prima);  // left in the log, which every reader reads with the file
    ASSERT_EQ(checkpoint.chiedi(QStringLiteral("sblocca-tra 200")), "ok");
    EXPECT_NO_THROW(db->checkpoint());
    EXPECT_EQ(righeNelFileDaSolo(QStringLiteral("T")), 11);
}

TEST_F(AltroProgrammaTest, RowsAReaderOfAnOlderStateHoldsBackAreSaidAndAFlushGoesOn)
{
    AltroProgramma altro;
    ASSERT_EQ(altro.chiedi(QStringLiteral("apri ") + dir.path()), "ok");
    ASSERT_EQ(altro.chiedi(QStringLiteral("leggi")), "ok");
    db::TableOwner proprietario;
    db::Table t(db, QStringLiteral("T"), &proprietario);
    t.open();
    for (int i = 0; i < 100; ++i)
        t.appendRecord({QStringLiteral("dopo la lettura dell'altro")});
    EXPECT_NO_THROW(proprietario.postAll(true));
    try {
        db->checkpoint(100);
        ADD_FAILURE() << "the file was said whole without the rows held back";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Il database \"%1\" è in uso da un altro programma, che trattiene le ultime "
                                              "modifiche fuori dal suo file: riprovare quando l'altro programma ha finito "
                                              "di leggerlo")
                                   .arg(QDir::toNativeSeparators(db->folder())));
    }
    ASSERT_EQ(altro.chiedi(QStringLiteral("fine")), "ok");
    EXPECT_NO_THROW(db->checkpoint(0));
    EXPECT_EQ(righeNelFileDaSolo(QStringLiteral("T")), 110);
}

TEST_F(AltroProgrammaTest, WritesThroughAnotherDatabaseThatAttachedThisOneAreFlushedByIt)
{
    QTemporaryDir altra;
    const db::DatabasePtr lavoro = db::Database::openFolder(altra.path(), db::Database::Mode::Create);
    lavoro->attach(*db, QStringLiteral("ARCHIVI"));
    lavoro->exec(QStringLiteral("INSERT INTO ARCHIVI.T (S) VALUES ('attraverso un altro database')"));
    lavoro->detach(QStringLiteral("ARCHIVI"));
    db->flush();
    EXPECT_EQ(righeNelFileDaSolo(QStringLiteral("T")), 11);
}

TEST_F(AltroProgrammaTest, TheLogIsStillWrittenIntoTheFileEveryThousandPages)
{
    AltroProgramma altro;  // a reader that keeps its connection, so that the log is never removed
    ASSERT_EQ(altro.chiedi(QStringLiteral("apri ") + dir.path()), "ok");
    const QString log = db->filePath() + QStringLiteral("-wal");
    db->createTable(QStringLiteral("GRANDE"), {db::fField(QStringLiteral("M"), db::FieldType::Memo)});
    db::Table t(db, QStringLiteral("GRANDE"));
    t.open();
    for (int i = 0; i < 120; ++i) {  // 12 MB of rows, three thousand pages, never flushed
        db::Database::Transaction tr(*db);
        for (int j = 0; j < 25; ++j)
            t.appendRecord({QString(4000, QLatin1Char('x')) + QString::number(i * 25 + j)});
        tr.commit();
    }
    EXPECT_LT(QFileInfo(log).size(), 8 * 1024 * 1024) << "the log grew without a checkpoint";
    EXPECT_GT(QFileInfo(db->filePath()).size(), 2 * 1024 * 1024);
}

} // namespace
