/*
 * Builds the test tree in a new temporary folder before each test and leaves a cursor open on its
 * first row, the building.
 */
#pragma once
// A folder database per test with the shared test tree (support/tree_table.h); the zones
// are at 20 °C, the garage at 15 °C.

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "support/tree_table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class AlberoTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        db = db::Database::openFolder(cartella.path(), db::Database::Mode::Create);
        // One extra value per row in IDUNICO order: 2 and 3 are the zones, 6 the garage; the
        // building and the rooms 4 and 5 have none.
        prova::CreaAlbero(*db, {{QStringLiteral("TEMPERATURAINTERNA"), db::FieldType::Float, 0, {}}},
                          {{{QVariant()}, {20.0}, {20.0}, {QVariant()}, {QVariant()}, {15.0}}});
        albero = std::make_unique<db::Table>(db, QStringLiteral("EDIFICIO"));
        albero->open();
        albero->first();
    }

    // Leaves albero on the changed row. A failed ASSERT returns from this helper only, and the
    // calling test goes on.
    void ImpostaCampo(qint64 id, const char *campo, const QVariant &valore)
    {
        ASSERT_TRUE(albero->locate(QStringLiteral("IDUNICO"), id));
        albero->edit();
        albero->field(QLatin1String(campo)).setValue(valore);
        albero->post();
    }

    // Members are destroyed in reverse order: cursor, database, then the folder with its files.
    QTemporaryDir cartella;
    db::DatabasePtr db;
    std::unique_ptr<db::Table> albero;
};
