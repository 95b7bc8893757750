/*
 * Shared base for tests of plant routines that read project tables and call back into the engine.
 * A suite creates the folder and the table schemas, each test then empties the tables, opens its
 * cursors and registers the engine stub, and the teardown withdraws it. Tests change the current
 * rows through imposta and esterna before calling a routine.
 */
#pragma once
// A work folder with the plant tables (DATI, EDIFICIO, GENERATORE, TUBAZIONI) made once for the
// test program and emptied before each test, one current row in DATI and GENERATORE, and an
// engine whose services give fixed answers.

#include "calc/routines/base/servizi_motore.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "project/schema/dati.h"
#include "project/schema/edificio.h"
#include "project/schema/generatore.h"
#include "project/schema/impianti.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// Stands in for the engine so that results depend on the routine under test alone. A test can
// change the two answers beforehand and read from the counter whether the water temperature was
// asked for.
class MotoreDiProva : public ServiziMotore {
public:
    double temperaturaAcqua = 45;
    double efficienzaRiferimento = 0.7;
    int chiamateTemperaturaAcqua = 0;

    double CalcolaTemperaturaMediaAcquaCaricoParziale(Pratica &, int, int, bool, int, qint64, int, double, double, double,
                                                       double) override
    {
        ++chiamateTemperaturaAcqua;
        return temperaturaAcqua;
    }
    double LeggiEfficienzaUtilizzazioneRiferimento(int, Pratica &) override { return efficienzaRiferimento; }
};

// Derived fixtures that override SetUp must call this one first, since it opens the tables and
// provides the rows they edit.
class ImpiantiTest : public testing::Test {
protected:
    // googletest runs this before the first test of a suite, so the schemas are not rebuilt for
    // every test.
    static void SetUpTestSuite()
    {
        cartella_ = std::make_unique<QTemporaryDir>();
        const QString c = cartella_->path();
        schema::CreaTabellaDATI(c, false);
        schema::CreaTabellaEDIFICIO(c);
        schema::CreaTabellaGENERATORE(c);
        schema::CreaTabellaTUBAZIONI(c);
    }
    // Destroying the QTemporaryDir deletes the folder; the last fixture object and its cursors are
    // already gone by then.
    static void TearDownTestSuite() { cartella_.reset(); }

    void SetUp() override
    {
        database_ = db::Database::openFolder(cartella_->path());
        // Emptied before any cursor is opened, so no cursor stands on a row that disappears.
        for (const char *t : {"DATI", "EDIFICIO", "GENERATORE", "TUBAZIONI"})
            database_->emptyTable(QLatin1String(t));
        for (db::Table *t : {&dati, &edificio, &generatore, &tubazioni})
            t->setDatabase(database_);
        dati.setTableName(QStringLiteral("DATI"));
        edificio.setTableName(QStringLiteral("EDIFICIO"));
        generatore.setTableName(QStringLiteral("GENERATORE"));
        tubazioni.setTableName(QStringLiteral("TUBAZIONI"));
        for (db::Table *t : {&dati, &edificio, &generatore, &tubazioni})
            t->open();
        // imposta and esterna edit an existing row, so DATI needs one even with default values.
        dati.append();
        dati.post();
        generatore.append();
        generatore.field(QStringLiteral("IDIMPIANTO")).setInteger(7);
        generatore.post();
        RegistraServiziMotore(&motore);
        pratica.cArchivioPath = cartella_->path();
    }
    // motore is a member and dies with the test; a pointer left registered would dangle.
    void TearDown() override { RegistraServiziMotore(nullptr); }

    // Sets fields of the current row of a table and posts it.
    static void imposta(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        // Fields not named keep their values, so successive calls in a test add up. The caller
        // must have the right row current.
        t.edit();
        for (const auto &[campo, valore] : valori)
            t.field(QLatin1String(campo)).setValue(valore);
        t.post();
    }
    // Outside temperature of every month.
    void esterna(double t)
    {
        dati.edit();
        for (const QString &m : MesiCalendario())
            dati.field(QStringLiteral("GLASER_TEMPEXT_") + m).setDouble(t);
        dati.post();
    }

    static inline std::unique_ptr<QTemporaryDir> cartella_;
    db::DatabasePtr database_;
    db::Table dati, edificio, generatore, tubazioni;
    MotoreDiProva motore;
    Pratica pratica{QStringLiteral("PraticaProva")};
};
