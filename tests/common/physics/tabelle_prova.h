#pragma once
// A fresh folder database per test and a short way to declare and fill small tables.

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

class TabelleProva : public ::testing::Test {
protected:
    // Opened here, before the members of the derived fixtures, so that they can hold cursors.
    TabelleProva() : db(db::Database::openFolder(dir.path(), db::Database::Mode::Create)) {}

    // Fields given as "NAME:type[:size]" with type one of S (string), I, F, B (BCD), L
    // (Boolean), D (date), A (auto-increment), M (memo).
    void crea(const QString &tabella, std::initializer_list<const char *> campi,
              const std::vector<db::IndexDef> &indici = {})
    {
        std::vector<db::FieldDef> defs;
        for (const char *c : campi) {
            const QStringList p = QString::fromLatin1(c).split(':');
            const QChar t = p.value(1, "F").at(0);
            const int size = p.value(2, "0").toInt();
            db::FieldType ft = db::FieldType::Float;
            if (t == 'S') ft = db::FieldType::String;
            else if (t == 'I') ft = db::FieldType::Integer;
            else if (t == 'B') ft = db::FieldType::BCD;
            else if (t == 'L') ft = db::FieldType::Boolean;
            else if (t == 'D') ft = db::FieldType::Date;
            else if (t == 'A') ft = db::FieldType::AutoInc;
            else if (t == 'M') ft = db::FieldType::Memo;
            defs.push_back({p[0], ft, ft == db::FieldType::String && size == 0 ? 40 : size, {}});
        }
        db->createTable(tabella, defs, indici);
    }

    // Appends one row giving only the named fields.
    void riga(const QString &tabella, std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        db::Table t(db, tabella);
        t.open();
        t.append();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }

    QTemporaryDir dir;  // before db
    db::DatabasePtr db;
};
