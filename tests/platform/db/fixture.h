#pragma once
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"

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
        db->createTable(QStringLiteral("EDIFICIO"),
                        {{QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}},
                         {QStringLiteral("PADRE"), FieldType::Integer, 0, {}},
                         {QStringLiteral("ORDINE"), FieldType::Integer, 0, {}},
                         {QStringLiteral("TIPO"), FieldType::Integer, 0, {}},
                         {QStringLiteral("DESCRIZIONE"), FieldType::String, 40, {}},
                         {QStringLiteral("VOLUME"), FieldType::BCD, 2, {}},
                         {QStringLiteral("RISCALDATA"), FieldType::Boolean, 0, {}}},
                        {{QString(), QStringLiteral("PADRE;ORDINE;IDUNICO"), true, true, false},
                         {QStringLiteral("CodIndex"), QStringLiteral("IDUNICO"), false, false, false}});
        db::Table t(db, QStringLiteral("EDIFICIO"));
        t.open();
        // IDUNICO 1..6: building, two zones, rooms
        const QVariantList rows[] = {
            {QVariant(), 0, 1, 0, QStringLiteral("Edificio"), 1000.0, QVariant()},
            {QVariant(), 1, 2, 1, QStringLiteral("Zona B"), 300.0, true},
            {QVariant(), 1, 1, 1, QStringLiteral("Zona A"), 500.0, true},
            {QVariant(), 3, 1, 2, QStringLiteral("Cucina"), 40.0, false},
            {QVariant(), 3, 0, 2, QStringLiteral("Bagno"), 12.5, QVariant()},
            {QVariant(), 1, 3, 9, QStringLiteral("Garage"), 80.0, false},
        };
        for (const auto &r : rows)
            t.appendRecord(r);
    }

    static std::vector<qint64> ids(db::Table &t, const char *field = "IDUNICO")
    {
        std::vector<qint64> out;
        for (t.first(); !t.eof(); t.next())
            out.push_back(t.field(QLatin1String(field)).asInteger());
        return out;
    }

    QTemporaryDir dir;
    db::DatabasePtr db;
};
