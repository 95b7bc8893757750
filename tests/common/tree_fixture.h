#pragma once
// A folder database per test with a small project tree in the layout of EDIFICIO:
//   1 building
//   ├─ 3 zone A (ORDINE 1, 20 °C)   ├─ 5 room (ORDINE 0)   └─ 4 room (ORDINE 1)
//   ├─ 2 zone B (ORDINE 2, 20 °C)
//   └─ 6 garage (ORDINE 3, TIPO 9, 15 °C)

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class AlberoTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        db = db::Database::openFolder(cartella.path(), db::Database::Mode::Create);
        using db::FieldType;
        db->createTable(QStringLiteral("EDIFICIO"),
                        {{QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}},
                         {QStringLiteral("PADRE"), FieldType::Integer, 0, {}},
                         {QStringLiteral("ORDINE"), FieldType::Integer, 0, {}},
                         {QStringLiteral("TIPO"), FieldType::Integer, 0, {}},
                         {QStringLiteral("DESCRIZIONE"), FieldType::String, 40, {}},
                         {QStringLiteral("TEMPERATURAINTERNA"), FieldType::Float, 0, {}}},
                        {{QString(), QStringLiteral("PADRE;ORDINE;IDUNICO"), true, true, false},
                         {QStringLiteral("CodIndex"), QStringLiteral("IDUNICO"), false, false, false}});
        albero = std::make_unique<db::Table>(db, QStringLiteral("EDIFICIO"));
        albero->open();
        const QVariantList righe[] = {
            {QVariant(), 0, 1, 0, QStringLiteral("Edificio"), QVariant()},
            {QVariant(), 1, 2, 1, QStringLiteral("Zona B"), 20.0},
            {QVariant(), 1, 1, 1, QStringLiteral("Zona A"), 20.0},
            {QVariant(), 3, 1, 2, QStringLiteral("Cucina"), QVariant()},
            {QVariant(), 3, 0, 2, QStringLiteral("Bagno"), QVariant()},
            {QVariant(), 1, 3, 9, QStringLiteral("Garage"), 15.0},
        };
        for (const auto &r : righe)
            albero->appendRecord(r);
        albero->first();
    }

    void ImpostaCampo(qint64 id, const char *campo, const QVariant &valore)
    {
        ASSERT_TRUE(albero->locate(QStringLiteral("IDUNICO"), id));
        albero->edit();
        albero->field(QLatin1String(campo)).setValue(valore);
        albero->post();
    }

    QTemporaryDir cartella;
    db::DatabasePtr db;
    std::unique_ptr<db::Table> albero;
};
