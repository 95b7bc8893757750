/*
 * Builds ten project tables in a temporary folder and keeps them open for the tests that derive
 * from the fixture. SetUp creates the layouts, opens the tables and adds a chain of building, zone
 * and room whose keys the helpers reuse. A test then adds materials, a structure whose layers name
 * them by code, and an element that names the structure by code. Indoor conditions have a starting
 * value, whereas SetUp sets no outdoor ones, so a test that depends on them calls impostaEsterno.
 */
#pragma once
// A work folder with the project tables of the condensation check (their real layouts), one
// heated zone with one room, and short ways to add materials, structures and elements.

#include "archives/envelope/condensation/finestra_condensa.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/archivi.h"
#include "project/schema/dati.h"
#include "project/schema/edificio.h"
#include "project/schema/elementi.h"

#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

// The helpers append to or edit the shared table members and so move their cursors; code that
// needs a certain row must locate it again.
class PraticaCondensa : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString d = dir.path();
        schema::CreaTabellaDATI(d, false);
        schema::CreaTabellaEDIFICIO(d);
        schema::CreaTabellaELEMENTI(d, true);
        // One pass for each of the two families of structures, opened below as STRUTTUREV and
        // STRUTTUREH with their layer tables.
        for (bool v : {true, false}) {
            schema::CreaTabellaSTRUTTURE(d, v, true);
            schema::CreaTabellaSTRATISTRUTTURE(d, v, true);
        }
        schema::CreaTabellaMATERIALI(d);
        schema::CreaTabellaSOLAI(d);
        schema::CreaTabellaMURATURE(d);
        db = db::Database::openFolder(d);
        const std::pair<db::Table *, const char *> tabelle[] = {
            {&dati, "DATI"}, {&edificio, "EDIFICIO"}, {&elementi, "ELEMENTI"}, {&strutture, "STRUTTUREV"},
            {&strati, "STRATISTRUTTUREV"}, {&struttureH, "STRUTTUREH"}, {&stratiH, "STRATISTRUTTUREH"},
            {&materiali, "MATERIALI"}, {&solai, "SOLAI"}, {&murature, "MURATURE"}};
        for (const auto &[t, nome] : tabelle) {
            t->setDatabase(db);
            t->setTableName(QLatin1String(nome));
            t->open();
        }
        dati.edit();
        dati.field("ZONACLIMA").setString("E");
        dati.field("T_MEZZIMESI_CALCOLATE").setBool(false);
        dati.post();
        // Relies on the EDIFICIO schema call having written the building's own row, of TIPO 0; the
        // zone hangs from its key.
        edificio.locate("TIPO", 0);
        const qint64 edificioId = edificio.field("IDUNICO").asInteger();
        zona = nodo(edificioId, 1);
        vano = nodo(zona, 2);
        // Comes after zona is set, because it finds the zone by that key.
        impostaInterno(20, 50);
    }

    // Adds a row under padre and returns its key, read after post, when the row has been stored.
    // The cursor stays on the new row.
    qint64 nodo(qint64 padre, int tipo)
    {
        edificio.append();
        edificio.field("PADRE").setInteger(padre);
        edificio.field("TIPO").setInteger(tipo);
        edificio.post();
        return edificio.field("IDUNICO").asInteger();
    }

    // Gives all twelve months the same temperature and humidity. The maximum humidity is written
    // as well, so a later call without the last argument puts it back to 80. A failed ASSERT_TRUE
    // leaves this helper only; the calling test goes on.
    void impostaInterno(double theta, double umidita, double umiditaMax = 80)
    {
        ASSERT_TRUE(edificio.locate("IDUNICO", zona));
        edificio.edit();
        for (const char *m : MesiAbbreviati) {
            edificio.field(QStringLiteral("GLASER_TEMP_") + m).setDouble(theta);
            edificio.field(QStringLiteral("GLASER_UMIDITA_") + m).setDouble(umidita);
        }
        edificio.field("UMIDITARELATIVAINTERNAMAX").setDouble(umiditaMax);
        edificio.post();
    }

    // Position i of both arrays goes to the month MesiAbbreviati[i], so the values must follow the
    // order of that list.
    void impostaEsterno(const std::array<double, 12> &theta, const std::array<double, 12> &umidita)
    {
        dati.edit();
        for (size_t i = 0; i < 12; ++i) {
            dati.field(QStringLiteral("GLASER_TEMPEXT_") + MesiAbbreviati[i]).setDouble(theta[i]);
            dati.field(QStringLiteral("GLASER_UMIDITAEXT_") + MesiAbbreviati[i]).setDouble(umidita[i]);
        }
        dati.post();
    }

    // μ = 200 / PERMEABILITA1 (permeability in 1e-12 kg/(m s Pa)).
    void materiale(const char *codice, double lambda, double mu, double ammissibile = 0, int formula = 0)
    {
        materiali.append();
        materiali.field("CODICE").setString(codice);
        materiali.field("CONDUTTIVITAUTILE").setDouble(lambda);
        // For example, mu 50 is stored as 4. mu must not be 0, since it is the divisor.
        materiali.field("PERMEABILITA1").setDouble(200.0 / mu);
        materiali.field("MASSAVOLUMICA").setDouble(1000);
        materiali.field("CALORESPECIFICO").setDouble(1000);
        materiali.field("CONDENSAAMMISSIBILE").setDouble(ammissibile);
        materiali.field("TIPOFORMULACONDENSA").setInteger(formula);
        materiali.post();
    }

    // A calculated structure with its layers (codes and thicknesses in mm, interior first).
    qint64 struttura(db::Table &s, db::Table &l, const char *codice, std::initializer_list<std::pair<const char *, int>> strati_,
                     double u, const char *tipologia = "")
    {
        // The two tables must be of the same family, strutture with strati or struttureH with
        // stratiH, because the layers refer to the structure by its key in s.
        s.append();
        s.field("CODICE").setString(codice);
        s.field("STRUTTURACALCOLATA").setBool(true);
        s.field("ADDUTTANZAINTERNA").setDouble(7.7);
        s.field("ADDUTTANZAESTERNA").setDouble(25);
        // Stored as given and not worked out from the layers, so the caller must pass a value that
        // fits them.
        s.field("TRASMITTANZA").setDouble(u);
        s.field("TIPOLOGIA").setString(tipologia);
        s.post();
        // The structure is posted first: its key is needed by every layer row below.
        const qint64 id = s.field("IDUNICO").asInteger();
        int ordine = 0;
        for (const auto &[c, spessore] : strati_) {
            l.append();
            l.field("IDUNICOSTRUTTURA").setInteger(id);
            // Layers are numbered from 1 in the order of the list, so the interior one gets 1.
            l.field("ORDINE").setInteger(++ordine);
            l.field("CODICESTRATO").setString(c);
            l.field("SPESSORE").setInteger(spessore);
            l.post();
        }
        return id;
    }

    // Puts the element in the fixture's one room, facing north. The structure is named by code
    // alone, and tipo has to suit the table that holds that code.
    void elemento(int tipo, const char *codice, bool escluso = false, const char *solaio = "", bool interna = false)
    {
        elementi.append();
        elementi.field("IDVANO").setInteger(vano);
        elementi.field("TIPO").setInteger(tipo);
        elementi.field("CODICESTRUTTURA").setString(codice);
        elementi.field("ESCLUDIDAVERIFICHE").setBool(escluso);
        elementi.field("TIPOSOLAIO").setString(solaio);
        elementi.field("PARETEINTERNA").setBool(interna);
        elementi.field("ORIENTAMENTO").setString("Nord");
        elementi.post();
    }

    ArchiviStrati archivi() { return {materiali, solai, murature}; }

    // First of the members, hence destroyed last, after the tables and the database that use its
    // files.
    QTemporaryDir dir;
    db::DatabasePtr db;
    db::Table dati, edificio, elementi, strutture, strati, struttureH, stratiH, materiali, solai, murature;
    qint64 zona = 0, vano = 0;

};
