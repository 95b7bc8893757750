#pragma once
// The upgrade tests' own settings: work folders and shared archives below one temporary
// folder (the archives made by the program, without the extracts unless asked); the settings
// come back at the end.

#include "support/schema_precedente.h"

#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "upgrades/chain/aggiorna_pratica.h"
#include "upgrades/chain/versioni_schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class AmbienteAggiornamenti : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        precedenti = os::programSettings();
        os::ProgramSettings s = precedenti;
        s.TempPath = percorso(QStringLiteral("temp"));
        s.SystemPath2015 = percorso(QStringLiteral("archivi"));
        QDir().mkpath(s.TempPath);
        os::setProgramSettings(s);
    }
    void TearDown() override { os::setProgramSettings(precedenti); }

    QString percorso(const QString &nome) const { return dir.filePath(nome); }
    QString radice() const { return os::programSettings().SystemPath2015; }

    // New shared archives in the settings' archive root; their folder.
    QString CreaArchivi(const QString &sorgenti = {}) { return CreaArchiviCondivisi(radice(), sorgenti); }

    // A new document's work folder, over the archives (made first when missing).
    QString NuovaCartella()
    {
        if (!QFileInfo::exists(CartellaArchiviCondivisi()))
            CreaArchivi();
        QString cartella;
        const EsitoPratica esito = NuovaPratica(cartella, radice());
        EXPECT_TRUE(esito) << esito.messaggio.toStdString();
        return cartella;
    }

    // A new document packed at the layout of the version.
    QString DocumentoNuovoAllaVersione(const QString &versione, const QString &nome)
    {
        const QString documento = percorso(nome);
        const EsitoPratica esito = DocumentoAllaVersione(NuovaCartella(), versione, documento);
        EXPECT_TRUE(esito) << esito.messaggio.toStdString();
        return documento;
    }

    // The document unpacked and upgraded as the program opens it; the work folder, empty
    // when it was refused (the reason in `esito`).
    QString ApriComeIlProgramma(const QString &documento, EsitoPratica &esito)
    {
        QString cartella;
        esito = ApriPratica(documento, false, cartella);
        if (esito)
            esito = AggiornaCartellaPratica(cartella);
        return esito ? cartella : QString();
    }

    // The field of every row of the folder's table (through the filter), in primary order;
    // "<null>" for an empty one.
    static QStringList ValoriTabella(const QString &cartella, const QString &tabella, const QString &campo,
                                     const QString &filtro = {})
    {
        db::Table t(db::Database::openFolder(cartella), tabella);
        if (!filtro.isEmpty()) {
            t.setFilter(filtro);
            t.setFiltered(true);
        }
        t.open();
        QStringList valori;
        for (t.first(); !t.eof(); t.next())
            valori << (t.field(campo).isNull() ? QStringLiteral("<null>") : t.field(campo).asString());
        return valori;
    }

    // The calculation tool's output for the document, over the test's archives.
    QString Calcola(const QString &documento)
    {
        QProcess calcolo;
        calcolo.start(qEnvironmentVariable("QV_CALCOLA_PRATICA"), {documento, radice()});
        EXPECT_TRUE(calcolo.waitForFinished(120000));
        EXPECT_EQ(calcolo.exitCode(), 0) << calcolo.readAllStandardError().toStdString();
        return QString::fromUtf8(calcolo.readAllStandardOutput());
    }

    // The same over new archives made from the sources in another root, which the settings
    // name from then on.
    QString CalcolaSuArchiviNuovi(const QString &documento, const QString &sorgenti)
    {
        os::ProgramSettings s = os::programSettings();
        s.SystemPath2015 = percorso(QStringLiteral("nuove"));
        os::setProgramSettings(s);
        CreaArchivi(sorgenti);
        return Calcola(documento);
    }

    static QByteArray Impronta(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }

    QTemporaryDir dir;
    os::ProgramSettings precedenti;
    RecordedMessages messaggi;
};
