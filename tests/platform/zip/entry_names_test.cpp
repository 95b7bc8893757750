/*
 * Runs a table of archive entry names through zipfile::entryPath and checks, row by row, either
 * that the name is refused or that the cleaned relative path and the folder flag come out as
 * expected.
 */
#include "platform/zip/entry_names.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *name;
    const char *relative;  // nullptr: refused
    bool folder;
};

TEST(EntryNames, SafeNamesMapBelowTheFolderOthersAreRefused)
{
    // Backslashes count as separators, "." and empty segments vanish, and a ".." segment refuses
    // the name even where it would stay inside, as in a/../b; "..a" and "b.." are ordinary names.
    const Case cases[] = {
        {"TABELLE.DB", "TABELLE.DB", false},
        {"CAD/PIANTA.DXF", "CAD/PIANTA.DXF", false},
        {"CAD\\PIANTA.DXF", "CAD/PIANTA.DXF", false},
        {"CAD/", "CAD", true},
        {"./a//b", "a/b", false},
        {"./", "", true},
        {"..a/b..", "..a/b..", false},
        {"../x", nullptr, false},
        {"..\\x", nullptr, false},
        {"a/../../x", nullptr, false},
        {"a/../b", nullptr, false},
        {"..", nullptr, false},
        {"/etc/passwd", nullptr, false},
        {"\\\\server\\share\\x", nullptr, false},
        {"C:\\x", nullptr, false},
        {"c:x", nullptr, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = zipfile::entryPath(QString::fromUtf8(c.name));
        if (!c.relative) {
            EXPECT_FALSE(path.has_value());
            continue;
        }
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(path->relative, QString::fromUtf8(c.relative));
        EXPECT_EQ(path->folder, c.folder);
    }
}

} // namespace
