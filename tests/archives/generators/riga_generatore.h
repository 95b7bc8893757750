#pragma once
// A work folder with the project's EDIFICIO (building and plant rows) and GENERATORE tables in
// their real layouts, and one generator row to work on.

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/edificio.h"
#include "project/schema/generatore.h"

#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

class RigaGeneratore : public ::testing::Test {
protected:
    void SetUp() override
    {
        schema::CreaTabellaEDIFICIO(dir.path());
        schema::CreaTabellaGENERATORE(dir.path());
        db = db::Database::openFolder(dir.path());
        generatore.setDatabase(db);
        generatore.setTableName(QStringLiteral("GENERATORE"));
        generatore.open();
        generatore.append();
        generatore.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Generatore 1"));
        generatore.post();
        edificio.setDatabase(db);
        edificio.setTableName(QStringLiteral("EDIFICIO"));
        edificio.open();
    }

    // Writes and posts the values on the generator row.
    void imposta(std::initializer_list<std::pair<const char *, QVariant>> valori) { scrivi(generatore, valori); }
    static void scrivi(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        t.edit();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }
    double numero(const char *campo) { return generatore.field(QLatin1String(campo)).asDouble(); }
    QVariant valore(const char *campo) { return generatore.field(QLatin1String(campo)).value(); }

    QTemporaryDir dir;
    db::DatabasePtr db;
    db::Table generatore, edificio;
};
