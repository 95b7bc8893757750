/*
 * Opens a database in a temporary directory for the tests derived from it, fills it on request
 * with a six-row tree, and lists one integer field in cursor order.
 */
#pragma once
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "support/tree_table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh folder database per test, and a small tree table in the layout of the project tree.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = db::Database::openFolder(dir.path(), db::Database::Mode::Create);
    }

    void makeTree()
    {
        using db::FieldType;
        prova::CreaAlbero(*db, {{QStringLiteral("VOLUME"), FieldType::BCD, 2, {}}, {QStringLiteral("RISCALDATA"), FieldType::Boolean, 0, {}}},
                          {{{1000.0, QVariant()}, {300.0, true}, {500.0, true}, {40.0, false}, {12.5, QVariant()}, {80.0, false}}});
    }

    static std::vector<qint64> ids(db::Table &t, const char *field = "IDUNICO")
    {
        std::vector<qint64> out;
        // Moves the caller's cursor, which is left at the end.
        for (t.first(); !t.eof(); t.next())
            out.push_back(t.field(QLatin1String(field)).asInteger());
        return out;
    }

    // Declared before db, so the database pointer is released before the directory is deleted.
    QTemporaryDir dir;
    db::DatabasePtr db;
};
