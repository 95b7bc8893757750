#pragma once
// The shared archives and a new project made once per test program, for fixtures that give each
// test copies of their database files.

#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct ProgettoModello {
    QTemporaryDir radice;
    QString archivi;   // the archive root: CHIAVE and AUTOUPDATE, the archives below it
    QString progetto;  // the new project's work folder
};

inline const ProgettoModello &ProgettoModelloProva()
{
    static ProgettoModello m = [] {
        ProgettoModello n;
        n.archivi = n.radice.filePath(QStringLiteral("archivi"));
        CreaArchiviCondivisi(n.archivi);
        os::ProgramSettings s;
        s.TempPath = n.radice.filePath(QStringLiteral("temp"));
        s.SystemPath2015 = n.archivi;
        QDir().mkpath(s.TempPath);
        const os::ProgramSettings prima = os::programSettings();
        os::setProgramSettings(s);
        NuovaPratica(n.progetto, n.archivi);
        os::setProgramSettings(prima);
        return n;
    }();
    return m;
}

// Copies the database file of one folder into another (made when missing).
inline void CopiaDatabaseProva(const QString &da, const QString &a)
{
    QDir().mkpath(a);
    QFile::copy(da + QLatin1Char('/') + db::Database::kFileName, a + QLatin1Char('/') + db::Database::kFileName);
}
