#pragma once
// A TempPath, a documents folder and the shared archives below one temporary folder; new
// documents filled with rows of several tables and a plan file; snapshots of every table.

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

class DocumentoTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath(QStringLiteral("doc"));
        QDir(dir_.path()).mkpath(QStringLiteral("bin"));
        CreaArchiviCondivisi(archivi());
        os::ProgramSettings s;
        s.TempPath = temp();
        s.BinPath = path(QStringLiteral("bin"));
        s.SystemPath2015 = archivi();
        os::setProgramSettings(s);
    }
    void TearDown() override { os::setProgramSettings({}); }

    QString path(const QString &relative) const { return QDir(dir_.path()).filePath(relative); }
    QString temp() const { return path(QStringLiteral("temp")); }
    QString archivi() const { return path(QStringLiteral("archivi")); }
    QString documento(const QString &name = QStringLiteral("Casa.QVN")) const { return path(QStringLiteral("doc/") + name); }

    // A new document's work folder with every table, the archive tables from SystemPath2015.
    QString nuovaPratica()
    {
        QString folder;
        const EsitoPratica esito = NuovaPratica(folder);
        EXPECT_TRUE(esito) << esito.messaggio.toStdString();
        return folder;
    }

    // Zones and rooms in EDIFICIO, `elementi` rows in ELEMENTI, a subject, and a plan drawing.
    static void riempi(const QString &folder, int elementi = 25)
    {
        const auto database = db::Database::openFolder(folder);
        db::Database::Transaction t(*database);
        db::Table edificio(database, QStringLiteral("EDIFICIO"));
        edificio.open();
        for (int z = 1; z <= 3; ++z) {
            edificio.append();
            edificio.field(QStringLiteral("TIPO")).setInteger(1);
            edificio.field(QStringLiteral("PADRE")).setInteger(1);
            edificio.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Zona %1 è riscaldata").arg(z));
            edificio.post();
        }
        db::Table righe(database, QStringLiteral("ELEMENTI"));
        righe.open();
        for (int i = 1; i <= elementi; ++i) {
            righe.append();
            righe.field(QStringLiteral("IDVANO")).setInteger(i % 7);
            righe.field(QStringLiteral("TIPO")).setInteger(3 + i % 4);
            righe.field(QStringLiteral("CODICESTRUTTURA")).setString(QStringLiteral("STR.%1").arg(i % 40, 3, 10, QLatin1Char('0')));
            righe.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Parete %1 verso l'esterno").arg(i));
            righe.field(QStringLiteral("DIMENSIONE")).setDouble(1.25 * i);
            righe.field(QStringLiteral("ALTEZZA")).setDouble(2.7);
            righe.field(QStringLiteral("PARETEINTERNA")).setBool(i % 2 == 0);
            righe.field(QStringLiteral("DIMENSIONEFORMULA")).setString(QStringLiteral("1,25*%1").arg(i));
            righe.post();
        }
        db::Table soggetti(database, QStringLiteral("SOGGETTI"));
        soggetti.open();
        soggetti.append();
        soggetti.post();
        t.commit();
        QDir(folder).mkpath(QStringLiteral("CAD"));
        QFile pianta(folder + QStringLiteral("/CAD/PIANTA PIANO TERRA.DXF"));
        pianta.open(QIODevice::WriteOnly);
        pianta.write("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    }

    // Every row of every table of the folder, in row order, as texts.
    static std::map<QString, QStringList> istantanea(const QString &folder)
    {
        std::map<QString, QStringList> out;
        const auto database = db::Database::openFolder(folder);
        for (const QString &name : database->tables()) {
            db::Table t(database, name);
            t.open();
            QStringList &rows = out[name];
            for (int r = 0; r < t.recordCount(); ++r) {
                QStringList row;
                for (int f = 0; f < t.fieldCount(); ++f)
                    row << t.valueAt(r, f).toString();
                rows << row.join(QLatin1Char('|'));
            }
        }
        return out;
    }

    static QByteArray contenuto(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Every entry below a folder, relative, sorted.
    static QStringList albero(const QString &folder)
    {
        QStringList out;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(folder).relativeFilePath(it.next());
        out.sort();
        return out;
    }

    QTemporaryDir dir_;
};
