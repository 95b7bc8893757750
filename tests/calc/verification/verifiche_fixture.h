/*
 * Gives each test its own copy of a model project, so that whatever a test writes is gone with its
 * temporary folder. Rows are added through separate databases, archivi and lavoro, while the code
 * under test reads through the cursors of pratica. A test therefore writes first, calls rileggi
 * and only then runs the check.
 */
#pragma once
// A new project on shared archives below a temporary root that the program settings point at:
// every project table, the project's cursors open, and short ways to write rows.

#include "platform/db/database.h"
#include "support/righe_prova.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/pratica.h"
#include "project/schema/pratica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

using Valori = std::initializer_list<std::pair<const char *, QVariant>>;

class VerificheTest : public testing::Test {
protected:
    // The archives and the project tables are made once per program and copied for each test:
    // making them takes seconds.
    static void SetUpTestSuite()
    {
        // Runs again for every suite that derives from this class; the folder tells that the model
        // is already there.
        if (modello().isValid() && QDir(modello().path()).exists(QStringLiteral("lavoro")))
            return;
        const QString radice = QDir(modello().path()).filePath(QStringLiteral("sistema"));
        const QString lavoro = QDir(modello().path()).filePath(QStringLiteral("lavoro"));
        QDir().mkpath(lavoro);
        CreaArchiviCondivisi(radice);
        ASSERT_TRUE(schema::CreaTabellePratica(lavoro, radice));
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString radice = QDir(dir.path()).filePath(QStringLiteral("sistema"));
        cartella = QDir(dir.path()).filePath(QStringLiteral("lavoro"));
        copia(QDir(modello().path()).filePath(QStringLiteral("sistema")), radice);
        copia(QDir(modello().path()).filePath(QStringLiteral("lavoro")), cartella);
        // The settings are global to the program and must point at this test's copy before the
        // project is opened.
        os::ProgramSettings s;
        s.SystemPath2015 = radice;
        os::setProgramSettings(s);
        archivi = db::Database::openFolder(QDir(radice).filePath(QStringLiteral("ARCHIVI2015")));
        lavoro = db::Database::openFolder(cartella);
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaVerifiche"));
        pratica->cArchivioPath = cartella;
        pratica->ApriTutto();
        dati().first();
        // impostaDati edits the current row, so DATI needs one. It is added through another
        // database, hence the refresh before the cursor is placed on it.
        if (dati().isEmpty())
            aggiungi(lavoro, "DATI", {});
        dati().refresh();
        dati().first();
    }

    // Made on first use and removed when the program ends, so it outlives the suites that share
    // it.
    static QTemporaryDir &modello()
    {
        static QTemporaryDir d;
        return d;
    }

    static void copia(const QString &da, const QString &a)
    {
        QDir().mkpath(a);
        const QDir sorgente(da);
        // Without NoDotAndDotDot the recursion would enter the folder itself and never end.
        for (const QFileInfo &f : sorgente.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString destinazione = QDir(a).filePath(f.fileName());
            if (f.isDir())
                copia(f.filePath(), destinazione);
            else
                QFile::copy(f.filePath(), destinazione);
        }
    }

    void TearDown() override { pratica.reset(); }

    db::Table &dati() { return pratica->DBISAMTableDATI; }

    // Returns the key of the new row, which tests store in fields such as IDVANO and CONFINE to
    // link rows.
    static qint64 aggiungi(const db::DatabasePtr &d, const char *tabella, Valori valori)
    {
        return AggiungiRigaProva(d, QLatin1String(tabella), valori);
    }
    qint64 archivio(const char *tabella, Valori valori) { return aggiungi(archivi, tabella, valori); }
    qint64 progetto(const char *tabella, Valori valori) { return aggiungi(lavoro, tabella, valori); }

    // Changes the row the cursor stands on, so the caller has to position it first.
    static void imposta(db::Table &t, Valori valori)
    {
        t.edit();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }
    void impostaDati(Valori valori) { imposta(dati(), valori); }

    // Rereads the project's cursors after rows were written beside them.
    void rileggi()
    {
        // Tables that are not open are passed over.
        for (db::Table *t : pratica->TabelleProgetto())
            if (t->active())
                t->refresh();
    }

    // Declared first and so destroyed last: the databases and the project are released before
    // their folder is removed.
    QTemporaryDir dir;
    QString cartella;
    db::DatabasePtr archivi, lavoro;
    std::unique_ptr<Pratica> pratica;
};
