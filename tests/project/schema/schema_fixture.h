#pragma once
// A fresh work folder per test; the MEMORY tables a test makes are dropped after it.

#include "platform/db/database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

class SchemaTest : public testing::Test {
protected:
    void TearDown() override
    {
        auto memory = db::Database::memory();
        for (const QString &t : memory->tables())
            memory->dropTable(t);
    }

    QString folder() const { return dir_.path(); }
    db::DatabasePtr folderDb() const { return db::Database::openFolder(dir_.path()); }

private:
    QTemporaryDir dir_;
};
