/*
 * Redirects the program-wide settings and lets the program's own routines build the archives and
 * the project. Each step of SetUp feeds the next: the settings give the archive path, the new
 * project is made from it, and the resulting folder is what pratica and progetto open. The static
 * helpers write either to a table the caller holds open or to one they open by name. TearDown
 * closes the tables before it restores the settings.
 */
#pragma once
// A new project made by the program over shared archives below a temporary root, its tables
// open, and the generator archive's tables open on the shared archives; helpers that write
// archive generators with maps, part-load rows and units.

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/items/nuove_voci.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"

#include <QDir>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

class ProgettoGeneratori : public ::testing::Test {
protected:
    void SetUp() override
    {
        precedenti = os::programSettings();
        // Starts from a copy, so settings other than the two paths keep their values.
        os::ProgramSettings s = precedenti;
        s.TempPath = dir.path() + QStringLiteral("/temp");
        s.SystemPath2015 = dir.path() + QStringLiteral("/archivi");
        QDir().mkpath(s.TempPath);
        os::setProgramSettings(s);
        CreaArchiviCondivisi(s.SystemPath2015);
        QString lavoro;
        // lavoro goes in empty and comes back as the folder of the new project, used below as the
        // archive path.
        NuovaPratica(lavoro, s.SystemPath2015);
        pratica = std::make_unique<Pratica>(QStringLiteral("ProgettoGeneratori"));
        pratica->cArchivioPath = lavoro;
        pratica->ApriTabelleArchivio();
        pratica->ApriTutto();
        progetto = db::Database::openFolder(lavoro);
        archivio = db::Database::openFolder(schema::PercorsoArchivi(s.SystemPath2015));
        generatori.setDatabase(archivio);
        generatori.setTableName(QStringLiteral("GENERATORI"));
        generatori.open();
    }
    void TearDown() override
    {
        generatori.close();
        pratica->Rilascia();
        pratica.reset();
        // Restored last, after the project is released and destroyed, so its closing still runs
        // with the temporary paths.
        os::setProgramSettings(precedenti);
    }

    static void scrivi(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        // Changes the row the cursor stands on, so the caller has to position the table first.
        t.edit();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }
    static void appendi(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        t.append();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }
    static void appendi(const db::DatabasePtr &d, const char *tabella,
                        std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        db::Table t(d, QLatin1String(tabella));
        t.open();
        appendi(t, valori);
    }
    // Rows of a table whose field equals the value.
    static int conta(const db::DatabasePtr &d, const char *tabella, const char *campo, const QVariant &valore)
    {
        db::Table t(d, QLatin1String(tabella));
        t.open();
        int n = 0;
        // Each comparison adds 1 or 0 to n, so an empty table gives 0.
        for (t.first(); !t.eof(); t.next())
            n += t.field(QLatin1String(campo)).value() == valore;
        return n;
    }
    // A generator node of the project's first plant; its key, GENERATORE standing on it.
    qint64 generatoreProgetto(const char *descrizione, const char *tipo = "CALDAIA A COMBUSTIONE STANDARD")
    {
        db::Table &albero = pratica->DBISAMTableEDIFICIO;
        // Puts the tree on the plant before the generator is added, since the call below names no
        // plant. EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_TRUE(albero.locate(QStringLiteral("TIPO"), 10));
        AppendiNuovoGeneratore(*pratica, QLatin1String(descrizione), QLatin1String(tipo), true, false, false, -1);
        return pratica->DBISAMTableGENERATORE.field(QStringLiteral("IDUNICO")).asInteger();
    }

    QTemporaryDir dir;
    os::ProgramSettings precedenti;
    std::unique_ptr<Pratica> pratica;
    db::DatabasePtr progetto, archivio;
    db::Table generatori;
};
