// Who else has a document open: another window of this program, another copy of it, or none
// any more (a copy that crashed); and a document changed on disk since it was read.

#include "project/document/blocco_documento.h"

#include "platform/os/program_settings.h"
#include "platform/os/work_folders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <signal.h>

namespace {

class BloccoDocumentoTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        documento = dir.filePath(QStringLiteral("Casa.QVN"));
        Scrivi("prima");
    }
    void Scrivi(const QByteArray &contenuto)
    {
        QFile f(documento);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto);
    }
    // Another copy of the program holding the document (with a work folder below `radice`, when
    // given), until `Lascia`.
    void AvviaAltraCopia(const QString &radice = {})
    {
        QStringList argomenti{documento};
        if (!radice.isEmpty())
            argomenti << radice;
        altra.start(qEnvironmentVariable("QV_TIENI_DOCUMENTO"), argomenti);
        ASSERT_TRUE(altra.waitForStarted());
        ASSERT_TRUE(altra.waitForReadyRead(10000));
        ASSERT_EQ(altra.readLine().trimmed(), QByteArray("pronto"));
    }
    void Lascia()
    {
        altra.closeWriteChannel();
        ASSERT_TRUE(altra.waitForFinished(10000));
    }

    QTemporaryDir dir;
    QString documento;
    QProcess altra;
};

TEST_F(BloccoDocumentoTest, AnotherWindowOfThisProgramIsToldUntilTheFirstLetsGo)
{
    auto prima = std::make_unique<BloccoDocumento>(documento);
    ASSERT_TRUE(prima->Prendi());
    EXPECT_TRUE(prima->Prendi());  // taken once, held
    EXPECT_TRUE(QFileInfo::exists(BloccoDocumento::FileBlocco(documento)));
    EXPECT_EQ(QFileInfo(BloccoDocumento::FileBlocco(documento)).fileName(), QStringLiteral(".Casa.QVN.lock"));

    BloccoDocumento seconda(dir.filePath(QStringLiteral("./Casa.QVN")));  // the same file, named otherwise
    EXPECT_FALSE(seconda.Prendi());
    EXPECT_EQ(seconda.Detentore(), QStringLiteral("un'altra finestra di questo programma"));
    prima.reset();
    EXPECT_FALSE(QFileInfo::exists(BloccoDocumento::FileBlocco(documento)));
    EXPECT_TRUE(seconda.Prendi());
}

TEST_F(BloccoDocumentoTest, AnotherCopyOfTheProgramIsToldWithItsProcess)
{
    AvviaAltraCopia();
    BloccoDocumento blocco(documento);
    EXPECT_FALSE(blocco.Prendi());
    EXPECT_TRUE(blocco.Detentore().startsWith(QStringLiteral("un'altra copia del programma (project_tieni_documento, processo %1 "
                                                             "sul computer ")
                                                  .arg(altra.processId())))
        << blocco.Detentore().toStdString();
    Lascia();
    EXPECT_EQ(altra.exitCode(), 0);
    EXPECT_TRUE(blocco.Prendi());
    // and the other copy is told in turn
    QProcess terza;
    terza.start(qEnvironmentVariable("QV_TIENI_DOCUMENTO"), {documento});
    ASSERT_TRUE(terza.waitForReadyRead(10000));
    EXPECT_EQ(terza.readLine().trimmed(), QByteArray("occupato"));
    terza.closeWriteChannel();
    ASSERT_TRUE(terza.waitForFinished(10000));
}

// The lock of a copy that crashed is taken over once the work folder that copy left (its copy
// of the document) is gone; the work folder of this program, running, stays.
TEST_F(BloccoDocumentoTest, TheLockOfACopyThatCrashedIsTakenOverAfterItsWorkFolderGoes)
{
    const QString radice = dir.filePath(QStringLiteral("Temp"));
    const os::ProgramSettings prima = os::programSettings();
    os::ProgramSettings s = prima;
    s.TempPath = radice;
    os::setProgramSettings(s);
    AvviaAltraCopia(radice);
    EXPECT_TRUE(QFileInfo(radice + QStringLiteral("/1")).isDir());
    EXPECT_EQ(os::createNumberedFolder(radice), radice + QStringLiteral("/2"));  // this program's
    ::kill(pid_t(altra.processId()), SIGKILL);
    ASSERT_TRUE(altra.waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(BloccoDocumento::FileBlocco(documento)));  // left behind
    EXPECT_TRUE(QFileInfo(radice + QStringLiteral("/1")).isDir());
    BloccoDocumento blocco(documento);
    EXPECT_TRUE(blocco.Prendi());
    EXPECT_FALSE(QFileInfo::exists(radice + QStringLiteral("/1")));
    EXPECT_TRUE(QFileInfo(radice + QStringLiteral("/2")).isDir());
    os::setProgramSettings(prima);
}

TEST_F(BloccoDocumentoTest, AChangeOnDiskSinceTheFileWasReadIsSeen)
{
    BloccoDocumento blocco(documento);
    blocco.RicordaFile();
    EXPECT_FALSE(blocco.FileCambiato());
    Scrivi("dopo!");  // the same size, another content
    EXPECT_TRUE(blocco.FileCambiato());
    blocco.RicordaFile();  // as this program wrote it
    EXPECT_FALSE(blocco.FileCambiato());
    QFile::remove(documento);
    EXPECT_TRUE(blocco.FileCambiato());
}

} // namespace
