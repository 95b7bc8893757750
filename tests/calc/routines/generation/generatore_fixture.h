/*
 * Builds a throwaway project for the calculation tests: tables are created in a temporary folder,
 * opened through one database and attached to a project object, and a single generator row is
 * added. A test then adjusts that row or DATI with the field writers, adds map points under the
 * generator's id and hands the project's own tables to the code it checks.
 */
#pragma once
// A small work folder with DATI, one generator row and the heat-pump maps, bound to a
// project object; helpers to write fields and map points.

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"
#include "project/schema/dati.h"
#include "project/schema/generatore.h"
#include "project/schema/tabelle_piccole.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

class GeneratoreTest : public testing::Test {
protected:
    using Valori = std::initializer_list<std::pair<const char *, QVariant>>;

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QString c = dir_.path();
        schema::CreaTabellaDATI(c, false);
        schema::CreaTabellaGENERATORE(c);
        schema::CreaTabellaPDCCOP(c);
        schema::CreaTabellaPDCPOTENZETERMICHE(c);
        schema::CreaTabellaPDCPOTENZERESIDUE(c);
        schema::CreaTabellaPDCPROSPETTO2728(c, false);
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaCalcolo1"));
        pratica->cArchivioPath = c;
        const db::DatabasePtr database = db::Database::openFolder(c);
        for (db::Table *t : {&pratica->DBISAMTableDATI, &pratica->DBISAMTableGENERATORE, &pratica->DBISAMTablePDCCOP,
                             &pratica->DBISAMTablePDCPOTENZETERMICHE, &pratica->DBISAMTablePDCPOTENZERESIDUE,
                             &pratica->DBISAMTablePDCPROSPETTO2728}) {
            t->setDatabase(database);
            t->open();
        }
        generatore().append();
        generatore().field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("PDC 1"));
        generatore().post();
        // The key is not set here, so it is read back once the row has been posted; map points are
        // tied to the machine through it.
        id = generatore().field(QStringLiteral("IDUNICO")).asInteger();
    }
    // Members are destroyed in reverse order of declaration, so dir_ would go before pratica;
    // resetting here releases the project and its tables while the folder still exists.
    void TearDown() override { pratica.reset(); }

    db::Table &generatore() { return pratica->DBISAMTableGENERATORE; }
    db::Table &dati() { return pratica->DBISAMTableDATI; }

    // Edits the current record and never appends one, so the table must already stand on a row.
    // Fields not named keep their values, which lets a test layer several calls on the same
    // generator.
    static void Scrivi(db::Table &t, Valori valori)
    {
        t.edit();
        for (const auto &[campo, valore] : valori)
            t.field(QLatin1String(campo)).setValue(valore);
        t.post();
    }
    void Generatore(Valori valori) { Scrivi(generatore(), valori); }
    void Dati(Valori valori) { Scrivi(dati(), valori); }
    // The same value in every month's field: campo + "GEN" ... campo + "DIC".
    static void OgniMese(db::Table &t, const QString &campo, double valore)
    {
        t.edit();
        for (const char *m : {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"})
            t.field(campo + QLatin1String(m)).setDouble(valore);
        t.post();
    }

    struct Punto {
        int caldo, freddo;
        double valore;
    };
    // A negative generatoreId stands for the fixture's own generator; another id stores points
    // that belong to a different machine.
    void Punti(db::Table &mappa, std::initializer_list<Punto> punti, qint64 generatoreId = -1)
    {
        for (const Punto &p : punti) {
            mappa.append();
            mappa.field(QStringLiteral("IDGENERATORE")).setInteger(generatoreId < 0 ? id : generatoreId);
            mappa.field(QStringLiteral("TSORGENTECALDA")).setInteger(p.caldo);
            mappa.field(QStringLiteral("TSORGENTEFREDDA")).setInteger(p.freddo);
            mappa.field(QStringLiteral("VALORE")).setDouble(p.valore);
            mappa.post();
        }
    }

    std::unique_ptr<Pratica> pratica;
    qint64 id = 0;

private:
    QTemporaryDir dir_;
};
