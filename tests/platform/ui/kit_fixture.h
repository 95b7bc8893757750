#pragma once
// A QApplication on the offscreen platform, a folder database with a small project tree in
// the layout of EDIFICIO, and a recorder of the errors that the controls report.
//   1 Edificio          (PADRE 0, ORDINE 1, TIPO 0)
//   ├─ 3 Zona A         (ORDINE 1)   ├─ 5 Bagno (ORDINE 0)   └─ 4 Cucina (ORDINE 1)
//   ├─ 2 Zona B         (ORDINE 2)
//   └─ 6 Garage         (ORDINE 3, TIPO 9)

#include "support/qt_applicazione.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/ui/data_source.h"
#include "platform/ui/field_write.h"
#include "support/tree_table.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

inline void AvviaApplicazione() { AvviaApplicazioneDiTest<QApplication>("platform_ui_tests"); }

class KitTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazione(); }

    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        db = db::Database::openFolder(cartella.path(), db::Database::Mode::Create);
        using db::FieldType;
        prova::CreaAlbero(*db,
                          {{QStringLiteral("VOLUME"), FieldType::BCD, 2, {}},
                           {QStringLiteral("TEMPERATURA"), FieldType::Float, 0, {}},
                           {QStringLiteral("RISCALDATA"), FieldType::Boolean, 0, {}},
                           {QStringLiteral("NOTE"), FieldType::Memo, 0, {}},
                           {QStringLiteral("DATA"), FieldType::Date, 0, {}}},
                          {{{1000.0, 20.0, true}, {300.0, 20.0, true}, {500.0, 18.0, true},
                            {40.0, 20.0, false}, {12.5, 22.0, QVariant()}, {80.0, 15.0, false}}},
                          false);
        tabella = std::make_unique<db::Table>(db, QStringLiteral("EDIFICIO"));
        tabella->open();
        tabella->first();
        sorgente = std::make_unique<ui::DataSource>(tabella.get());
        precedente = ui::setErrorReporter([this](const QString &t) { errori << t; });
    }

    void TearDown() override
    {
        ui::setErrorReporter(precedente);
        sorgente.reset();
    }

    void VaiA(qint64 id) { ASSERT_TRUE(tabella->locate(QStringLiteral("IDUNICO"), id)); }

    // The value as another cursor reads it from the database: what was posted.
    QVariant Registrato(qint64 id, const char *campo)
    {
        db::Table altra(db, QStringLiteral("EDIFICIO"));
        altra.open();
        if (!altra.locate(QStringLiteral("IDUNICO"), id))
            return {};
        return altra.field(QLatin1String(campo)).value();
    }

    QTemporaryDir cartella;
    db::DatabasePtr db;
    std::unique_ptr<db::Table> tabella;
    std::unique_ptr<ui::DataSource> sorgente;
    QStringList errori;
    ui::ErrorReporter precedente;
};
