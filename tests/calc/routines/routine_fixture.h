#pragma once
// A work folder with the project tables the routines read, a shared-archive folder that the
// program settings point at, a project on them, and short ways to declare and fill rows.

#include "platform/db/database.h"
#include "support/righe_prova.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"
#include "project/schema/dati.h"
#include "project/schema/edificio.h"
#include "project/schema/elementi.h"
#include "project/schema/generatore.h"
#include "project/schema/impianti.h"

#include <QDir>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

using Valori = std::initializer_list<std::pair<const char *, QVariant>>;

class RoutineTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        cartella = QDir(dir.path()).filePath(QStringLiteral("lavoro"));
        QDir().mkpath(cartella);
        const QString radice = QDir(dir.path()).filePath(QStringLiteral("sistema"));
        QDir().mkpath(schema::PercorsoArchivi(radice));
        archivi = db::Database::openFolder(schema::PercorsoArchivi(radice), db::Database::Mode::Create);
        os::ProgramSettings s;
        s.SystemPath2015 = radice;
        os::setProgramSettings(s);

        schema::CreaTabellaDATI(cartella, false);
        schema::CreaTabellaEDIFICIO(cartella);
        schema::CreaTabellaGENERATORE(cartella);
        schema::CreaTabellaSOLAREMETODOA(cartella);
        schema::CreaTabellaCONDOTTEARIA(cartella);
        schema::CreaTabellaILLUMINAZIONE(cartella);
        schema::CreaTabellaINFISSI(cartella, true);
        schema::CreaTabellaELEMENTI(cartella, true);
        lavoro = db::Database::openFolder(cartella);

        pratica = std::make_unique<Pratica>(QStringLiteral("RoutineForm1"));
        pratica->cArchivioPath = cartella;
        apri(pratica->DBISAMTableDATI);  // the row a new project's DATI starts with
        scrivi(pratica->DBISAMTableDATI, {{"ADDUTTANZAEXTSTRUTTURE", 25}});
    }
    void TearDown() override
    {
        pratica.reset();
        os::setProgramSettings({});
    }

    void apri(db::Table &t)
    {
        t.setDatabase(lavoro);
        t.open();
        t.first();
    }

    // Appends a row with the named fields; returns its IDUNICO when the table has one.
    static qint64 riga(const db::DatabasePtr &database, const QString &tabella, Valori valori)
    {
        return AggiungiRigaProva(database, tabella, valori);
    }

    // Sets fields of the current row of a cursor and posts.
    static void scrivi(db::Table &t, Valori valori)
    {
        t.edit();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }

    // An archive table with fields "NAME:type" (S text, I integer, F float, L Boolean).
    void creaArchivio(const QString &tabella, const QStringList &campi, const std::vector<db::IndexDef> &indici = {})
    {
        std::vector<db::FieldDef> defs;
        for (const QString &c : campi) {
            const QStringList p = c.split(':');
            const QString t = p.value(1, QStringLiteral("F"));
            db::FieldType ft = db::FieldType::Float;
            if (t == QLatin1String("S")) ft = db::FieldType::String;
            else if (t == QLatin1String("I")) ft = db::FieldType::Integer;
            else if (t == QLatin1String("L")) ft = db::FieldType::Boolean;
            defs.push_back({p[0], ft, ft == db::FieldType::String ? 40 : 0, {}});
        }
        archivi->createTable(tabella, defs, indici);
    }

    QTemporaryDir dir;
    QString cartella;
    db::DatabasePtr archivi, lavoro;
    std::unique_ptr<Pratica> pratica;
};
