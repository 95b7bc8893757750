// Work folders left behind by earlier runs, and the guards of folder deletion.

#include "project/document/cartelle.h"

#include "common/recorded_messages.h"
#include "platform/os/program_settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a work root in a temporary folder, with the program folder Bin inside it, so that a
// clean-up of the root has to pass over Bin.
class CartelleTest : public testing::Test {
protected:
    void SetUp() override
    {
        temp_ = dir_.path() + QStringLiteral("/Temp");
        bin_ = dir_.path() + QStringLiteral("/Temp/Bin");
        QDir().mkpath(bin_);
        os::ProgramSettings s;
        s.TempPath = temp_;
        s.BinPath = bin_;
        os::setProgramSettings(s);
    }
    // The settings are global to the process; resetting them keeps these paths from reaching later
    // tests.
    void TearDown() override { os::setProgramSettings({}); }

    // Creates an empty file along with its parent folders.
    void file(const QString &relative) const
    {
        const QString p = temp_ + u'/' + relative;
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void folder(const QString &relative) const { QDir().mkpath(temp_ + u'/' + relative); }
    QStringList tree() const
    {
        QStringList out;
        // Hidden and system entries are listed so that no leftover goes unnoticed. Links are
        // listed but not followed, which matters because the tests link to the parent of the root.
        QDirIterator it(temp_, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(temp_).relativeFilePath(it.next());
        // The iterator promises no order. Sorting is case-sensitive, so Bin comes before
        // collegamento.
        out.sort();
        return out;
    }

    QTemporaryDir dir_;
    QString temp_, bin_;
    RecordedMessages messages_;
};

// Folders 1, 2 and 4 go, the last with its nested empty folders. Folder 3 stays for TABELLE.DB but
// loses the empty CAD and the lock-only STAMPE. Loose files and the link remain, and no message
// appears.
TEST_F(CartelleTest, StartUpCleanUpDeletesOnlyEmptyAndLockOnlyFolders)
{
    file(QStringLiteral("1/DBISAM.LCK"));
    folder(QStringLiteral("2"));
    file(QStringLiteral("3/TABELLE.DB"));
    folder(QStringLiteral("3/CAD"));
    file(QStringLiteral("3/STAMPE/DBISAM.LCK"));
    folder(QStringLiteral("4/VUOTA/VUOTA"));
    file(QStringLiteral("nota.txt"));
    QFile::link(dir_.path(), temp_ + QStringLiteral("/collegamento"));
    file(QStringLiteral("Bin/Quovara8"));

    PulisciCartelleTemporanee(true);
    EXPECT_EQ(tree(), (QStringList{QStringLiteral("3"), QStringLiteral("3/TABELLE.DB"), QStringLiteral("Bin"),
                                   QStringLiteral("Bin/Quovara8"), QStringLiteral("collegamento"), QStringLiteral("nota.txt")}));
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(CartelleTest, FullCleanUpEmptiesTheRootButSparesTheProgramFolder)
{
    file(QStringLiteral("1/TABELLE.DB"));
    file(QStringLiteral("2/CAD/PIANTA.DXF"));
    file(QStringLiteral("APE.pdf"));
    QFile::link(dir_.path(), temp_ + QStringLiteral("/collegamento"));
    file(QStringLiteral("Bin/Quovara8"));

    PulisciCartelleTemporanee(false);
    EXPECT_EQ(tree(), (QStringList{QStringLiteral("Bin"), QStringLiteral("Bin/Quovara8")}));
    // The link pointed here: it is removed, its target is not.
    EXPECT_TRUE(QFileInfo(dir_.path()).isDir());
    // The full clean-up reports completion, unlike the start-up one.
    EXPECT_EQ(messages_.texts(RecordedMessage::Kind::Information), QStringList{QStringLiteral("Operazione completata.")});
}

TEST_F(CartelleTest, DeletionIsRefusedOutsideTheWorkRootAndForTheProgramFolder)
{
    file(QStringLiteral("5/TABELLE.DB"));
    // An ordinary work folder is deleted, so the refusals below are not simply a function that
    // always returns false.
    EXPECT_TRUE(CancellaCartella(temp_ + QStringLiteral("/5")));
    EXPECT_FALSE(QFileInfo::exists(temp_ + QStringLiteral("/5")));

    const QString fuori = dir_.path() + QStringLiteral("/Documenti");
    QDir().mkpath(fuori);
    os::ProgramSettings s = os::programSettings();
    s.BinPath = bin_.toUpper();  // the program folder written in other case
    os::setProgramSettings(s);
    // In turn: outside the root, the root itself, the program folder, a very short path and an
    // empty one.
    for (const QString &refused : {fuori, temp_, bin_, QStringLiteral("/tm"), QString()}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_FALSE(CancellaCartella(refused));
    }
    EXPECT_TRUE(QFileInfo(fuori).isDir());
    EXPECT_TRUE(QFileInfo(bin_).isDir());

    // a root of 3 characters or fewer is not cleaned at all
    PulisciCartelleTemporanee(true, QStringLiteral("/tm"));
    EXPECT_TRUE(QFileInfo(bin_).isDir());
}

} // namespace
