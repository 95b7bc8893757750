/*
 * Builds a project on disk and gives the tests open cursors on it. SetUp depends on its order: the
 * table files are created, the folder is opened as one database, and only then are the tables
 * opened by name. The error list is kept apart in the in-memory database, so TearDown drops it
 * explicitly. The plant row found last supplies the key that new generator rows carry.
 */
#pragma once
// A work folder with the generator tables of a project (their real layouts), the plant node
// of the tree, an open error list, and shared archives below a temporary root.

#include "support/archivi_prova.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"
#include "project/schema/dati.h"
#include "project/schema/edificio.h"
#include "project/schema/generatore.h"
#include "project/schema/memoria.h"
#include "project/schema/tabelle_piccole.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class PraticaGeneratori : public ArchiviProva {
protected:
    void SetUp() override
    {
        ArchiviProva::SetUp();
        const QString d = dir.path();
        schema::CreaTabellaDATI(d, false);
        schema::CreaTabellaEDIFICIO(d);
        schema::CreaTabellaGENERATORE(d);
        schema::CreaTabellaCOGENERATORI(d);
        schema::CreaTabellaCOGENCURVE(d);
        db = db::Database::openFolder(d);
        pratica.cArchivioPath = d;
        schema::CreaTabellaRisultati(schema::prefisso::ERRORI, pratica.NomeComponente());
        errori().setDatabase(db::Database::memory());
        errori().setTableName(schema::NomeTabellaRisultati(schema::prefisso::ERRORI, pratica.NomeComponente()));
        errori().open();
        for (auto [t, nome] : {std::pair{&generatore, "GENERATORE"}, {&unita, "COGENERATORI"}, {&curve, "COGENCURVE"},
                               {&edificio, "EDIFICIO"}, {&dati, "DATI"}}) {
            t->setDatabase(db);
            t->setTableName(nome);
            t->open();
        }
        // The locate also leaves the cursor on the plant row, which the next line reads. With
        // ASSERT, a missing plant row makes GoogleTest skip the test body.
        ASSERT_TRUE(edificio.locate("TIPO", 10));
        impianto = edificio.field("IDUNICO").asInteger();
    }
    void TearDown() override
    {
        errori().close();
        db::Database::memory()->dropTableIfExists(errori().tableName());
        ArchiviProva::TearDown();
    }

    db::Table &errori() { return pratica.DBISAMTableERRORI; }
    QStringList testiErrori()
    {
        QStringList out;
        for (errori().first(); !errori().eof(); errori().next())
            out << errori().field("DESCRIZIONE").asString();
        return out;
    }

    qint64 nuovoGeneratore(const char *tipo, const char *descrizione = "Generatore 1")
    {
        generatore.append();
        generatore.field("TIPOGENERATORE").setString(tipo);
        generatore.field("DESCRIZIONE").setString(descrizione);
        generatore.field("IDIMPIANTO").setInteger(impianto);
        generatore.post();
        // IDUNICO is not among the fields set above; it is read after the post, while the cursor
        // stands on the new row.
        return generatore.field("IDUNICO").asInteger();
    }

    // Declared before the database and the tables, so it is destroyed after them and the folder is
    // removed last.
    QTemporaryDir dir;
    db::DatabasePtr db;
    Pratica pratica{QStringLiteral("PraticaGeneratori")};
    db::Table generatore, unita, curve, edificio, dati;
    qint64 impianto = 0;
};
