/*
 * Exercises os::createNumberedFolder and os::privateFolder on the real disk, each test inside a
 * temporary directory of its own. The numbering takes the lowest free number from 1 up, answers an
 * empty string when no folder can be made, and gives distinct folders to threads that call it at
 * the same time. The private folder is followed through three states that build on one another:
 * just made, its permissions widened, and replaced by a link.
 */
#include "platform/os/work_folders.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

TEST(WorkFolders, FirstFreeNumberIsTakenEvenWhenHigherOnesExist)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/temp");  // made when missing
    EXPECT_EQ(os::createNumberedFolder(root), root + QStringLiteral("/1"));
    QDir().mkpath(root + QStringLiteral("/2"));
    QDir().mkpath(root + QStringLiteral("/4"));
    // 1, 2 and 4 exist by now, so the gap at 3 is filled before any number past 4.
    EXPECT_EQ(os::createNumberedFolder(root), root + QStringLiteral("/3"));
    QFile file(root + QStringLiteral("/5"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));  // a file of that name takes the number too
    EXPECT_EQ(os::createNumberedFolder(root), root + QStringLiteral("/6"));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/6")).isDir());
    EXPECT_EQ(os::createNumberedFolder(QString()), QString());
    // Here /5 is a plain file, so no directory can be made beneath it.
    EXPECT_EQ(os::createNumberedFolder(root + QStringLiteral("/5/sotto")), QString());
}

TEST(WorkFolders, ConcurrentCallersNeverShareAFolder)
{
    QTemporaryDir dir;
    constexpr int kThreads = 8, kEach = 25;
    std::mutex lock;
    QStringList got;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                const QString folder = os::createNumberedFolder(dir.path());
                // Taken only after the folder is made: the lock guards the list, while the calls
                // under test are free to overlap.
                const std::lock_guard<std::mutex> guard(lock);
                got << folder;
            }
        });
    for (auto &t : threads)
        t.join();
    // A folder handed out twice would collapse into one entry and leave fewer than 8 * 25 = 200.
    const QSet<QString> distinct(got.begin(), got.end());
    EXPECT_EQ(distinct.size(), kThreads * kEach);
    for (int n = 1; n <= kThreads * kEach; ++n)
        EXPECT_TRUE(distinct.contains(dir.path() + QStringLiteral("/%1").arg(n))) << n;
}

TEST(WorkFolders, ThePrivateFolderIsTheUsersAloneAndNeverALink)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/temp");
    const QString folder = os::privateFolder(root);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(QFileInfo(folder).absolutePath(), QFileInfo(root).absoluteFilePath());
    // Masking with these bits leaves the owner's own permissions out of the comparison.
    const auto altri = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                       QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(folder).permissions() & altri, QFileDevice::Permissions());
    // Opened up by someone: closed again.
    QFile::setPermissions(folder, QFileInfo(folder).permissions() | QFileDevice::ReadOther | QFileDevice::WriteOther);
    EXPECT_EQ(os::privateFolder(root), folder);
    EXPECT_EQ(QFileInfo(folder).permissions() & altri, QFileDevice::Permissions());
    // A link in its place leads elsewhere: refused.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/altrove")));
    // The folder was removed first because a link cannot be made over a name that exists.
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/altrove"), folder));
    EXPECT_EQ(os::privateFolder(root), QString());
    EXPECT_EQ(os::privateFolder(QString()), QString());
}

} // namespace
