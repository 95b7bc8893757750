// Who else has a document open: another window of this program, another copy of it, or none
// any more (a copy that crashed); and a document changed on disk since it was read.

#include "project/document/blocco_documento.h"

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
    // Another copy of the program holding the document, until `Lascia`.
    void AvviaAltraCopia()
    {
        altra.start(qEnvironmentVariable("QV_TIENI_DOCUMENTO"), {documento});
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

TEST_F(BloccoDocumentoTest, TheLockOfACopyThatCrashedIsTakenOver)
{
    AvviaAltraCopia();
    ::kill(pid_t(altra.processId()), SIGKILL);
    ASSERT_TRUE(altra.waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(BloccoDocumento::FileBlocco(documento)));  // left behind
    BloccoDocumento blocco(documento);
    EXPECT_TRUE(blocco.Prendi());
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
