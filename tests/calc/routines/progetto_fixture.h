/*
 * Builds a small but complete project on disk for each test and hands it over as open tables plus
 * a ContestoCalcolo that points at some of them. The free functions write and read rows by field
 * name, and SetUp uses them to fill the project data, the building tree and the orientation
 * factors. Tests reach the tree through the keys kept in the fixture. The order in SetUp matters:
 * tables are created, then bound to a database and a name, then opened, and only then filled. The
 * error list lives in the shared MEMORY database, outside the work folder, so TearDown has to
 * remove it.
 */
#pragma once
// A work folder with the project tables the element calculations read, a small tree and a
// materials table of its own:
//   building ─ zone (20 °C, hi↓ 5.9) ─ room
//            ─ heated neighbour (18 °C)
//            ─ unheated space (TIPO 9, btr by kind "4", monthly 10 °C)
//            ─ zone not served (TIPO 9)

#include "calc/routines/base/contesto_calcolo.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/dati.h"
#include "project/schema/edificio.h"
#include "project/schema/elementi.h"
#include "project/schema/memoria.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>
#include <vector>
#include <memory>
#include <utility>

using ValoriProgetto = std::vector<std::pair<const char *, QVariant>>;

// Changes the current row, so the caller positions the table first. The change is posted before
// returning, which also ends an edit or append the caller had begun.
inline void Imposta(db::Table &t, ValoriProgetto valori)
{
    // An edit or append already under way is carried on, not started again.
    if (!t.editing())
        t.edit();
    for (const auto &[nome, valore] : valori)
        t.field(QLatin1String(nome)).setValue(valore);
    t.post();
}

// Leaves the new row current, so a caller can go on editing it. Returns its IDUNICO, or 0 for a
// table without that field, such as ORIENTAMENTO.
inline qint64 Aggiungi(db::Table &t, ValoriProgetto valori)
{
    t.append();
    for (const auto &[nome, valore] : valori)
        t.field(QLatin1String(nome)).setValue(valore);
    t.post();
    // Read after the post, when the row has been stored. findField is used because the field may
    // be absent.
    const auto chiave = t.findField(QStringLiteral("IDUNICO"));
    return chiave ? chiave->asInteger() : 0;
}

inline double Valore(db::Table &t, const char *nome)
{
    return t.field(QLatin1String(nome)).asDouble();
}

class ProgettoTest : public testing::Test {
protected:
    void SetUp() override
    {
        const QString d = dir_.path();
        schema::CreaTabellaEDIFICIO(d);
        schema::CreaTabellaDATI(d, false);
        schema::CreaTabellaELEMENTI(d, true);
        // Each pass makes one structure table and its layer table; together they give the V and H
        // pairs opened below.
        for (bool v : {true, false}) {
            schema::CreaTabellaSTRUTTURE(d, v, true);
            schema::CreaTabellaSTRATISTRUTTURE(d, v, true);
        }
        schema::CreaTabellaPONTITERMICI(d, true);
        schema::CreaTabellaTERRENO(d);
        database = db::Database::openFolder(d);
        database->createTable(QStringLiteral("MATERIALI"),
                              {db::fString(QStringLiteral("CODICE"), 15), db::fField(QStringLiteral("DESCRIZIONEESTESA"), db::FieldType::Memo)});
        database->createTable(QStringLiteral("ORIENTAMENTO"),
                              {db::fString(QStringLiteral("ORIENTAMENTO"), 20), db::fField(QStringLiteral("VALORE"), db::FieldType::BCD, 2)});
        schema::CreaMemoriaErroriCalcolo(QStringLiteral("ERRORI_PROVA"));

        for (db::Table *t : {&edificio, &dati, &elementi, &struttureV, &struttureH, &stratiV, &stratiH, &ponti, &terreno,
                             &materiali, &orientamento})
            t->setDatabase(database);
        // The names and the table pointers below are matched by position, and the length of this
        // list drives the loop. A new table needs an entry at the same place in both, and one in
        // the setDatabase loop above.
        const char *nomi[] = {"EDIFICIO", "DATI", "ELEMENTI", "STRUTTUREV", "STRUTTUREH", "STRATISTRUTTUREV",
                              "STRATISTRUTTUREH", "PONTITERMICI", "TERRENO", "MATERIALI", "ORIENTAMENTO"};
        db::Table *tabelle[] = {&edificio, &dati, &elementi, &struttureV, &struttureH, &stratiV, &stratiH, &ponti, &terreno,
                                &materiali, &orientamento};
        for (size_t i = 0; i < std::size(nomi); ++i) {
            tabelle[i]->setTableName(QLatin1String(nomi[i]));
            tabelle[i]->open();
        }
        errori.setDatabase(db::Database::memory());
        errori.setTableName(QStringLiteral("ERRORI_PROVA"));
        errori.open();
        // The context holds plain pointers to fixture members, so it must not be used after the
        // fixture is gone.
        contesto.errori = &errori;
        contesto.orientamento = &orientamento;

        dati.first();
        // The date lies between 25 June 2009 and 30 September 2015, the span for which the regime
        // look-up is expected to give 59.
        Imposta(dati, {{"ADDUTTANZAINTSTRUTTURE", 7.7}, {"ADDUTTANZAEXTSTRUTTURE", 25.0},
                       {"ADDUTTANZAINTASCENDENTE", 10.0}, {"ADDUTTANZAINTDISCENDENTE", 5.9},
                       {"DATAAPPLICAZIONE", QDate(2012, 5, 1)}, {"ZONACLIMA", "E"}, {"TEMPERATURA", -5.0}});
        const char *mesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
        dati.edit();
        // A different value for each month shows which one a routine read: APR, at index 3, holds
        // 4.
        for (int m = 0; m < 12; ++m)
            dati.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(mesi[m])).setDouble(m + 1.0);  // 1 .. 12 °C
        dati.post();

        // Nothing is appended first: the first row that comes with the new EDIFICIO table serves
        // as the root, and its key is the parent of the zones and spaces below.
        edificio.first();
        const qint64 radice = edificio.field(QStringLiteral("IDUNICO")).asInteger();
        zona = Aggiungi(edificio, {{"PADRE", radice}, {"ORDINE", 1}, {"TIPO", 1}, {"TEMPERATURAINTERNA", 20.0},
                                   {"ADDUTTANZAINTDISCENDENTE", 5.9}});
        vano = Aggiungi(edificio, {{"PADRE", zona}, {"ORDINE", 1}, {"TIPO", 2}});
        zonaVicina = Aggiungi(edificio, {{"PADRE", radice}, {"ORDINE", 2}, {"TIPO", 1}, {"TEMPERATURAINTERNA", 18.0}});
        nonRiscaldata = Aggiungi(edificio, {{"PADRE", radice}, {"ORDINE", 3}, {"TIPO", 9}, {"ZONANONRISCALDATA", true},
                                            {"TEMPERATURAINTERNA", 8.0}, {"TIPOVALUTAZIONE", 2}, {"FATTOREBTRX", "4"}});
        // Still on the unheated space that Aggiungi has just left current; another append before
        // this would send the temperatures to the wrong row. The monthly 10 differs from
        // TEMPERATURAINTERNA 8, so a test can tell which was used.
        edificio.edit();
        for (const char *m : mesi)
            edificio.field(QStringLiteral("GLASER_TEMP_") + QLatin1String(m)).setDouble(10.0);
        edificio.post();
        nonServita = Aggiungi(edificio, {{"PADRE", radice}, {"ORDINE", 4}, {"TIPO", 9}, {"ZONANONRISCALDATA", false}});

        Aggiungi(orientamento, {{"ORIENTAMENTO", "SUD"}, {"VALORE", 1.0}});
        Aggiungi(orientamento, {{"ORIENTAMENTO", "NORD"}, {"VALORE", 1.2}});
        Aggiungi(orientamento, {{"ORIENTAMENTO", "ORIZZONTALE"}, {"VALORE", 1.0}});
    }

    void TearDown() override
    {
        // Closed before its table is dropped. MEMORY outlives the fixture, and the next SetUp
        // creates the same name again.
        errori.close();
        db::Database::memory()->dropTableIfExists(QStringLiteral("ERRORI_PROVA"));
    }

    // PARAMETRIEDIFICIORIF with one row, set as the context's reference table.
    void ParametriRiferimento(ValoriProgetto riga)
    {
        // SetUp neither creates this table nor sets the pointer, so a test that needs reference
        // values has to call this itself. The row may use just the four fields listed here.
        database->createTable(QStringLiteral("PARAMETRIEDIFICIORIF"),
                              {db::fField(QStringLiteral("TABELLA"), db::FieldType::Integer), db::fString(QStringLiteral("ZONA"), 2),
                               db::fField(QStringLiteral("U2015"), db::FieldType::Float),
                               db::fField(QStringLiteral("U2021"), db::FieldType::Float)});
        parametri.setDatabase(database);
        parametri.setTableName(QStringLiteral("PARAMETRIEDIFICIORIF"));
        parametri.open();
        Aggiungi(parametri, riga);
        contesto.parametriRiferimento = &parametri;
    }

    QStringList Errori()
    {
        QStringList testi;
        // Moves the cursor of errori and leaves it at the end; a test that reads fields from it
        // afterwards must position it again.
        for (errori.first(); !errori.eof(); errori.next())
            testi << errori.field(QStringLiteral("DESCRIZIONE")).asString();
        return testi;
    }

    // Members are destroyed in reverse order, so the tables and the database handle go before the
    // folder is deleted.
    QTemporaryDir dir_;
    db::DatabasePtr database;
    db::Table edificio, dati, elementi, struttureV, struttureH, stratiV, stratiH, ponti, terreno, materiali, orientamento,
        errori, parametri;
    ContestoCalcolo contesto;
    qint64 zona = 0, vano = 0, zonaVicina = 0, nonRiscaldata = 0, nonServita = 0;
};
