/*
 * Gives the widget tests a common ground: the Qt application is started when a suite begins, and
 * SetUp builds the table QVNUITEST anew before a test, with five rows and the cursor on the first.
 * Tests work on `tabella`, which stays open until TearDown, and compare the rows through
 * Descrizioni(). Attiva() is for tests that need keyboard focus.
 */
#pragma once
// A QApplication on the offscreen platform for the widget tests of this folder, and a small
// EDIFICIO-like table in MEMORY.

#include "support/qt_applicazione.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Google Test finds this by argument-dependent lookup, so it must stay in QString's own namespace,
// the global one.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

inline void AvviaApplicazioneQt() { AvviaApplicazioneDiTest<QApplication>("common_ui_tests"); }

// Shows the window and makes it active, so that focus and keys behave as for the user.
inline void Attiva(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

class TabellaUiTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneQt(); }

    void SetUp() override
    {
        db = db::Database::memory();
        // Dropped first, so that createTable starts from nothing even when memory() hands back a
        // database already used.
        db->dropTableIfExists(QStringLiteral("QVNUITEST"));
        using db::FieldType;
        db->createTable(QStringLiteral("QVNUITEST"),
                        {{QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}},
                         {QStringLiteral("IDVANO"), FieldType::Integer, 0, {}},
                         {QStringLiteral("ORDINE"), FieldType::Integer, 0, {}},
                         {QStringLiteral("DESCRIZIONE"), FieldType::String, 40, {}},
                         {QStringLiteral("SUPERFICIENETTA"), FieldType::BCD, 2, {}},
                         {QStringLiteral("SUPERFICIENETTAFORMULA"), FieldType::Memo, 0, {}},
                         {QStringLiteral("TEMPERATURA"), FieldType::Float, 0, {}}},
                        {{QString(), QStringLiteral("IDVANO;ORDINE;IDUNICO"), true, true, false}});
        tabella = std::make_unique<db::Table>(db, QStringLiteral("QVNUITEST"));
        tabella->open();
        // Values follow the field order above; row 3 is null, 1, 3, "Elemento 3", 30.0, null,
        // 20.0.
        for (int i = 1; i <= 5; ++i)
            tabella->appendRecord({QVariant(), 1, i, QStringLiteral("Elemento %1").arg(i), 10.0 * i, QVariant(), 20.0});
        tabella->first();
    }
    void TearDown() override
    {
        // The table object goes before the table it has open is dropped.
        tabella.reset();
        db->dropTableIfExists(QStringLiteral("QVNUITEST"));
    }
    QStringList Descrizioni()
    {
        QStringList d;
        // Column 3, counted from 0, is DESCRIZIONE: moving the fields in SetUp changes this
        // result.
        for (int r = 0; r < tabella->recordCount(); ++r)
            d << tabella->valueAt(r, 3).toString();
        return d;
    }

    db::DatabasePtr db;
    std::unique_ptr<db::Table> tabella;
};
