#pragma once
// A new project document for benchmarks and fixtures, made by the program's own creators over
// shared archives below a temporary folder that the program settings name.

#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"

#include <QString>
#include <QTemporaryDir>

// The work folder of the new project; the archives take the extracts of `sorgenti` (the
// municipalities and climate stations) when it is given.
inline QString NuovoProgettoProva(const QTemporaryDir &dir, const QString &sorgenti = QString())
{
    os::ProgramSettings s;
    s.TempPath = dir.path() + QStringLiteral("/temp");
    s.SystemPath2015 = dir.path() + QStringLiteral("/archivi");
    os::setProgramSettings(s);
    CreaArchiviCondivisi(s.SystemPath2015, sorgenti);
    QString cartella;
    NuovaPratica(cartella, s.SystemPath2015);
    return cartella;
}
