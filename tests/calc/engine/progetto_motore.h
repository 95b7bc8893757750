/*
 * Gives engine tests a real project to calculate on, in a temporary folder shared by the tests of
 * a suite. SetUpTestSuite creates the tables, and SetUp then empties some, opens the project on
 * them and writes a plain climate into DATI. Imposta and Aggiungi are the row writers: both take
 * name and value pairs and post at once, so the row is stored when they return.
 */
#pragma once
// A work folder with every project table, made once for the test program, and a project whose
// DATI, EDIFICIO and error list are open; the tables a test fills are emptied before it.

#include "calc/routines/base/mensili.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"
#include "project/schema/pratica.h"

#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using Valori = std::vector<std::pair<const char *, QVariant>>;

// Works on the current row. An edit or append already under way is continued and then posted with
// these values.
inline void Imposta(db::Table &t, const Valori &valori)
{
    if (!t.editing())
        t.edit();
    for (const auto &[nome, valore] : valori)
        t.field(QLatin1String(nome)).setValue(valore);
    t.post();
}

// Returns the new row's IDUNICO, read after the post, or 0 for a table without that field.
inline qint64 Aggiungi(db::Table &t, const Valori &valori)
{
    t.append();
    for (const auto &[nome, valore] : valori)
        t.field(QLatin1String(nome)).setValue(valore);
    t.post();
    const auto chiave = t.findField(QStringLiteral("IDUNICO"));
    return chiave ? chiave->asInteger() : 0;
}

// The project tables a pass reads, on the work folder, and an empty error list.
inline void ApriTabelleMotore(Pratica &pratica, const db::DatabasePtr &database, const QString &cartella)
{
    pratica.cArchivioPath = cartella;
    for (db::Table *t : {&pratica.DBISAMTableDATI, &pratica.DBISAMTableEDIFICIO, &pratica.DBISAMTableGENERATORE,
                         &pratica.DBISAMTableTUBAZIONI, &pratica.DBISAMTableDATI_DGN}) {
        t->setDatabase(database);
        t->open();
    }
    // The error list is a memory table, so it must be created before it can be opened.
    schema::CreaMemoriaErroriCalcolo(pratica.DBISAMTableERRORI.tableName());
    pratica.DBISAMTableERRORI.open();
    // Leaves DATI on its first record, the one SetUp then edits.
    pratica.DBISAMTableDATI.first();
}

class ProgettoMotore : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cartella_ = std::make_unique<QTemporaryDir>();
        for (const schema::TabellaPratica &t : schema::TabellePratica())
            t.crea(cartella_->path());
    }
    static void TearDownTestSuite() { cartella_.reset(); }

    void SetUp() override
    {
        database = db::Database::openFolder(cartella_->path());
        // The folder outlives each test, so rows of the previous one are removed before the tables
        // are opened. DATI isn't emptied: its record is kept and only the fields set below are
        // reset.
        for (const char *t : {"EDIFICIO", "GENERATORE", "IMPIANTIPERZONA", "TUBAZIONI", "GGESCLUSIONEIMPIANTI_DGN",
                              "DATI_DGN", "TEMPERATURERETE"})
            database->emptyTable(QLatin1String(t));
        ApriTabelleMotore(pratica, database, cartella_->path());
        // A plain project: zone E, design −5 °C, every outdoor temperature 10 °C.
        Valori v{{"ZONACLIMA", "E"}, {"TEMPERATURA", -5}, {"DATAAPPLICAZIONE", QDate(2012, 1, 1)},
                 {"GLASER_TEMPEXT_MM1", 10}, {"GLASER_TEMPEXT_MM2", 10}, {"PRESSIONEIMPUTATA", false},
                 {"FCCONGAMMAC1", false}, {"GGRISCALDAMENTO", 0}, {"GGRAFFRESCAMENTO", 0}};
        for (const QString &m : MesiCalendario()) {
            // Valori holds bare pointers to names, so the built names need an owner that lives
            // until Imposta has run. Growth of the vector moves the QByteArray objects but not
            // their characters, and the pointers stay valid.
            temperature_.push_back((QStringLiteral("GLASER_TEMPEXT_") + m).toLatin1());
            v.emplace_back(temperature_.back().constData(), 10);
        }
        Imposta(dati(), v);
    }
    void TearDown() override
    {
        // Closed first, so that the table is not dropped while still open.
        pratica.DBISAMTableERRORI.close();
        CancellaMemoria(pratica.DBISAMTableERRORI.tableName());
    }

    static void CancellaMemoria(const QString &nome) { db::Database::memory()->dropTableIfExists(nome); }

    db::Table &dati() { return pratica.DBISAMTableDATI; }
    db::Table &edificio() { return pratica.DBISAMTableEDIFICIO; }
    db::Table &errori() { return pratica.DBISAMTableERRORI; }

    void TemperatureEsterne(const Mensili &t)
    {
        // One edit and one post cover all twelve months; t[0] goes to the first name of
        // MesiCalendario.
        dati().edit();
        for (int m = 0; m < 12; ++m)
            dati().field(QStringLiteral("GLASER_TEMPEXT_") + MesiCalendario()[m]).setDouble(t[m]);
        dati().post();
    }

    // Static because the suite-level functions have no fixture object; resetting it deletes the
    // folder from disk.
    static inline std::unique_ptr<QTemporaryDir> cartella_;
    db::DatabasePtr database;
    Pratica pratica{QStringLiteral("PraticaMotore")};

private:
    std::vector<QByteArray> temperature_;
};
