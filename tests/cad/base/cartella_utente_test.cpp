/*
 * Checks how a file is chosen between the user's folder and the installed ones. FileUtente copies
 * the installed file to the user's folder on first use and returns the copy from then on, while
 * FileSupportoUtente only picks a path. The fixture makes the folders on disk, and each test
 * decides whether UtentePath is set.
 */
#include "cad/base/cartella_utente.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace cad;

// A file that cannot be opened reads as a marker text, which tells it from an empty one.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nessuno>");
}

void scrivi(const QString &percorso, const QByteArray &testo)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
}

struct Cartelle : ::testing::Test {
    QTemporaryDir radice;
    CartelleCAD c;
    void SetUp() override
    {
        for (const char *d : {"bin", "supporto", "utente"})
            QDir(radice.path()).mkpath(QLatin1String(d));
        // The final slash is needed: folder and file name are joined by plain concatenation.
        c.BinPath = radice.filePath(QStringLiteral("bin/"));
        c.SupportPath = radice.filePath(QStringLiteral("supporto/"));
    }
};

TEST_F(Cartelle, WithoutAUserFolderTheProgramFolderServes)
{
    EXPECT_EQ(FileUtente(c, QStringLiteral("CAD.INI")), c.BinPath + QStringLiteral("CAD.INI"));
    EXPECT_EQ(FileSupportoUtente(c, QStringLiteral("CROCE.CUR")), c.SupportPath + QStringLiteral("CROCE.CUR"));
}

TEST_F(Cartelle, TheInstalledCopySeedsTheUsersFileOnceAndIsNeverWritten)
{
    c.UtentePath = radice.filePath(QStringLiteral("utente/"));
    scrivi(c.BinPath + QStringLiteral("CAD.INI"), "[ZOOM]\r\nIncremento=2\r\n");
    scrivi(c.SupportPath + QStringLiteral("TOOLSBAR.INI"), "[MAIN]\r\n");
    const QString ini = FileUtente(c, QStringLiteral("CAD.INI"));
    EXPECT_EQ(ini, c.UtentePath + QStringLiteral("CAD.INI"));
    EXPECT_EQ(leggi(ini), "[ZOOM]\r\nIncremento=2\r\n");
    // With 3 in the user's copy and 2 in the installed one, the reads below show which file was
    // used.
    scrivi(ini, "[ZOOM]\r\nIncremento=3\r\n");
    EXPECT_EQ(leggi(FileUtente(c, QStringLiteral("CAD.INI"))), "[ZOOM]\r\nIncremento=3\r\n");  // not seeded again
    EXPECT_EQ(leggi(c.BinPath + QStringLiteral("CAD.INI")), "[ZOOM]\r\nIncremento=2\r\n");
    // From the support folder when the program folder has none; nothing when neither has it.
    EXPECT_EQ(leggi(FileUtente(c, QStringLiteral("TOOLSBAR.INI"))), "[MAIN]\r\n");
    // A path is returned even so, but no file is made there.
    EXPECT_FALSE(QFile::exists(FileUtente(c, QStringLiteral("Qvr_Tito.txt"))));
    // A cursor: the user's copy first.
    EXPECT_EQ(FileSupportoUtente(c, QStringLiteral("CROCE.CUR")), c.SupportPath + QStringLiteral("CROCE.CUR"));
    scrivi(c.UtentePath + QStringLiteral("CROCE.CUR"), "x");
    EXPECT_EQ(FileSupportoUtente(c, QStringLiteral("CROCE.CUR")), c.UtentePath + QStringLiteral("CROCE.CUR"));
}

}  // namespace
