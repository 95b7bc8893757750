/*
 * Builds one model project per suite and gives each test its own open copy, so a test can change
 * rows without touching the next one's data. The suite setup creates the shared archives, then the
 * project, and keeps the path of its database file. The per-test setup copies that file into a
 * fresh folder and opens it twice, as a project and as a plain database handle. The helpers write
 * and read through short-lived tables on that handle, while the error list comes from the
 * project's own table.
 */
#pragma once
// A new project made by the program's own creators, opened like a document, with short ways
// to seed its tree, structures and elements and to read the results back.

#include "platform/db/database.h"
#include "support/righe_prova.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

using ValoriRiga = std::initializer_list<std::pair<const char *, QVariant>>;

class PraticaNuovaTest : public testing::Test {
protected:
    // One new project for the whole suite; each test works on a copy of its database.
    static void SetUpTestSuite()
    {
        modello_ = new QTemporaryDir;
        os::ProgramSettings s;
        s.TempPath = modello_->path() + QStringLiteral("/temp");
        s.SystemPath2015 = modello_->path() + QStringLiteral("/archivi");
        os::setProgramSettings(s);
        CreaArchiviCondivisi(s.SystemPath2015);
        QString cartella;
        const EsitoPratica esito = NuovaPratica(cartella, s.SystemPath2015);
        ASSERT_TRUE(esito) << esito.messaggio.toStdString();
        // The tests copy this one file and nothing beside it, so the rows just created have to be
        // in it before the first copy.
        db::Database::openFolder(cartella)->checkpoint();
        fileModello_ = cartella + QLatin1Char('/') + db::Database::kFileName;
    }
    static void TearDownTestSuite()
    {
        delete modello_;
        modello_ = nullptr;
        os::setProgramSettings({});
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        os::ProgramSettings s;
        s.TempPath = dir_.path() + QStringLiteral("/temp");
        // The archives stay in the suite's folder and are shared; temporary files and the work
        // copy belong to the single test.
        s.SystemPath2015 = modello_->path() + QStringLiteral("/archivi");
        os::setProgramSettings(s);
        cartella_ = dir_.path() + QStringLiteral("/lavoro");
        ASSERT_TRUE(QDir().mkpath(cartella_));
        ASSERT_TRUE(QFile::copy(fileModello_, cartella_ + QLatin1Char('/') + db::Database::kFileName));
        Apri(cartella_);
    }
    void TearDown() override
    {
        // The handle goes first, so the fixture no longer holds the folder's database when the
        // project is released.
        database.reset();
        if (pratica) {
            pratica->Rilascia();
            pratica.reset();
        }
    }

    void Apri(const QString &cartella)
    {
        static int contatore = 0;
        // The counter keeps component names distinct: a test may open a second project, and the
        // name also goes into the creation of the error table.
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaDisperdenti%1").arg(++contatore));
        pratica->cArchivioPath = cartella;
        pratica->ApriTutto();
        schema::CreaTabellaRisultati(QLatin1String(schema::prefisso::ERRORI), pratica->NomeComponente());
        pratica->DBISAMTableERRORI.open();
        database = db::Database::openFolder(cartella);
    }

    // A row appended to a table of the work folder; its IDUNICO (0 when it has none).
    qint64 Riga(const char *tabella, ValoriRiga valori)
    {
        return AggiungiRigaProva(database, QLatin1String(tabella), valori);
    }

    void Modifica(const char *tabella, qint64 chiave, ValoriRiga valori)
    {
        db::Table t(database, QLatin1String(tabella));
        t.open();
        // Key 0 skips the search and edits the row the table opens on, which suits DATI. A failed
        // search ends this helper but not the calling test.
        if (chiave > 0)
            ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), chiave)) << tabella;
        t.edit();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }

    double Leggi(const char *tabella, qint64 chiave, const char *campo)
    {
        db::Table t(database, QLatin1String(tabella));
        t.open();
        // A missing row reads as -999999, so it cannot pass for a stored 0.
        if (chiave > 0 && !t.locate(QStringLiteral("IDUNICO"), chiave))
            return -999999;
        return t.field(QLatin1String(campo)).asDouble();
    }

    qint64 Radice()
    {
        db::Table t(database, QStringLiteral("EDIFICIO"));
        t.open();
        return t.locate(QStringLiteral("TIPO"), 0) ? t.field(QStringLiteral("IDUNICO")).asInteger() : 0;
    }

    QStringList Errori()
    {
        QStringList testi;
        db::Table &e = pratica->DBISAMTableERRORI;
        for (e.first(); !e.eof(); e.next())
            testi << e.field(QStringLiteral("DESCRIZIONE")).asString();
        return testi;
    }

    static inline QTemporaryDir *modello_ = nullptr;
    static inline QString fileModello_;
    QTemporaryDir dir_;
    QString cartella_;
    std::unique_ptr<Pratica> pratica;
    db::DatabasePtr database;
};
