#pragma once
// Golden table layouts kept as text under data/: "NAME;Type;size" per field, in order,
// and "INDEX|name|fields|options" per index (options: primary, unique).

#include "platform/db/database.h"
#include "platform/db/types.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

struct GoldenLayout {
    std::vector<db::FieldDef> fields;
    std::vector<db::IndexDef> indexes;
};

GoldenLayout readGolden(const QString &name);

// The table's fields and indexes as the database reports them, against the golden ones.
testing::AssertionResult matchesGolden(const db::Database &database, const QString &table,
                                       const GoldenLayout &golden);
