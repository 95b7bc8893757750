/*
 * Runs os::removeTree and os::isBelow on a real temporary directory that holds two siblings: the
 * allowed root and a folder outside it whose one file has to survive. The fixture builds the pair
 * anew for every test. Each test then adds its own files and links, attempts deletions, and checks
 * what stayed as well as what went.
 */
#include "platform/os/file_tree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void touch(const QString &path)
{
    // Opening a QFile for writing creates the file but not its missing parent folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A fatal assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

class FileTreeTest : public testing::Test {
protected:
    void SetUp() override
    {
        root_ = dir_.path() + QStringLiteral("/root");
        outside_ = dir_.path() + QStringLiteral("/fuori");
        touch(outside_ + QStringLiteral("/tenere.txt"));
        QDir().mkpath(root_);
    }
    QTemporaryDir dir_;
    QString root_, outside_;
};

TEST_F(FileTreeTest, DeletesEverythingBelowButOnlyLinksOfWhatLiesOutside)
{
    const QString work = root_ + QStringLiteral("/1");
    touch(work + QStringLiteral("/TABELLE.DB"));
    touch(work + QStringLiteral("/CAD/sola lettura/pianta.dxf"));
    QFile::setPermissions(work + QStringLiteral("/CAD/sola lettura/pianta.dxf"), QFile::ReadOwner);
    // Unlinking needs write permission on the containing folder, so at mode 0500 an ordinary
    // user's plain recursive delete stops here until the mode is widened.
    QFile::setPermissions(work + QStringLiteral("/CAD/sola lettura"), QFile::ReadOwner | QFile::ExeOwner);
    // A delete that descended through this link would take tenere.txt with it.
    ASSERT_TRUE(QFile::link(outside_, work + QStringLiteral("/cartella collegata")));
    ASSERT_TRUE(QFile::link(outside_ + QStringLiteral("/tenere.txt"), work + QStringLiteral("/CAD/file collegato")));

    EXPECT_TRUE(os::removeTree(work, root_));
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_TRUE(QFileInfo::exists(outside_ + QStringLiteral("/tenere.txt")));
    EXPECT_TRUE(QFileInfo::exists(root_));
}

TEST_F(FileTreeTest, RefusesWhatIsNotBelowTheAllowedRoot)
{
    ASSERT_TRUE(QFile::link(outside_, root_ + QStringLiteral("/link")));
    // The harder cases look as if they were inside: "/root/../fuori" begins with the root's own
    // text yet resolves to its sibling, and "link/." names the folder the link points at, not the
    // link.
    const QString refused[] = {
        root_,
        root_ + QStringLiteral("/"),
        root_ + QStringLiteral("/."),
        outside_,
        root_ + QStringLiteral("/../fuori"),
        root_ + QStringLiteral("/link/."),
        root_ + QStringLiteral("/link/tenere.txt"),
        QString(),
        QStringLiteral("/"),
    };
    for (const QString &path : refused) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(os::removeTree(path, root_));
        EXPECT_FALSE(os::isBelow(path, root_));
    }
    EXPECT_TRUE(QFileInfo::exists(outside_ + QStringLiteral("/tenere.txt")));
    EXPECT_TRUE(QFileInfo::exists(root_));

    // the link itself lies below the root: deleting it leaves its target alone
    EXPECT_TRUE(os::removeTree(root_ + QStringLiteral("/link"), root_));
    EXPECT_TRUE(QFileInfo::exists(outside_ + QStringLiteral("/tenere.txt")));
}

TEST_F(FileTreeTest, RootReachedThroughALinkStillGuards)
{
    const QString alias = dir_.path() + QStringLiteral("/alias");
    ASSERT_TRUE(QFile::link(root_, alias));
    touch(root_ + QStringLiteral("/2/a.txt"));
    // One side is spelled through the link and the other directly, here and in reverse below, so
    // comparing the path texts alone would fail both.
    EXPECT_TRUE(os::isBelow(root_ + QStringLiteral("/2"), alias));
    EXPECT_TRUE(os::removeTree(alias + QStringLiteral("/2"), root_));
    EXPECT_FALSE(QFileInfo::exists(root_ + QStringLiteral("/2")));
    // Reached through a link, the root is still not below itself.
    EXPECT_FALSE(os::removeTree(alias, alias));
}

} // namespace
