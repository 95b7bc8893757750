/*
 * Checks the listing of files and subfolders on a small temporary tree that SetUp builds and
 * QTemporaryDir removes. The expected lists are compared in order, so the tests fix the sorting as
 * well as the content.
 */
#include "common/file_lists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ElencoTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running on a half-built tree.
        ASSERT_TRUE(radice.isValid());
        QDir d(radice.path());
        ASSERT_TRUE(d.mkpath(QStringLiteral("B/interna")));
        ASSERT_TRUE(d.mkpath(QStringLiteral("a")));
        for (const char *f : {"uno.pdf", "due.TXT", "B/tre.pdf", "B/interna/DBISAM.LCK", ".nascosto"}) {
            QFile file(d.filePath(QLatin1String(f)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QString p(const char *relativo) const { return radice.path() + QLatin1Char('/') + QLatin1String(relativo); }

    QTemporaryDir radice;
};

TEST_F(ElencoTest, FilesOfTheFolderAndDepthFirstBelowWithoutDotEntries)
{
    QStringList elenco;
    ElencaFile(radice.path(), QStringLiteral("*.*"), elenco, false);
    // The pattern *.* also takes names without a dot, such as the folders; order ignores case, so
    // a comes before B.
    EXPECT_EQ(elenco, (QStringList{p(".nascosto"), p("a"), p("B"), p("due.TXT"), p("uno.pdf")}));
    elenco.clear();
    // A closing slash on the folder must not double the separator in the results.
    ElencaFile(radice.path() + QLatin1Char('/'), QStringLiteral("*.*"), elenco, true);
    EXPECT_EQ(elenco, (QStringList{p(".nascosto"), p("a"), p("B"), p("B/interna"), p("B/interna/DBISAM.LCK"), p("B/tre.pdf"),
                                   p("due.TXT"), p("uno.pdf")}));
    elenco.clear();
    ElencaFile(radice.path(), QStringLiteral("*.pdf"), elenco, true);
    // Folders that do not match are not listed but are still entered: B is absent, B/tre.pdf is
    // there.
    EXPECT_EQ(elenco, (QStringList{p("B/tre.pdf"), p("uno.pdf")}));
    elenco.clear();
    ElencaFile(radice.path(), QStringLiteral("*.txt"), elenco, false);  // case ignored
    EXPECT_EQ(elenco, QStringList{p("due.TXT")});
    elenco = QStringList{QStringLiteral("prima")};  // the list grows, nothing is removed
    ElencaFile(p("a"), QStringLiteral("*.*"), elenco, true);
    // A folder that does not exist adds nothing and raises no error, like the empty one before it.
    ElencaFile(p("manca"), QStringLiteral("*.*"), elenco, true);
    EXPECT_EQ(elenco, QStringList{QStringLiteral("prima")});
}

TEST_F(ElencoTest, SubFoldersOnly)
{
    QStringList elenco;
    ElencaSottocartelle(radice.path(), elenco);
    // Just the first level: B/interna is left out.
    EXPECT_EQ(elenco, (QStringList{p("a"), p("B")}));
    elenco.clear();
    ElencaSottocartelle(p("B/interna"), elenco);
    EXPECT_TRUE(elenco.isEmpty());
}

} // namespace
