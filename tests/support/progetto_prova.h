#pragma once
// A new project document for benchmarks and fixtures, made by the program's own creators over
// shared archives below a temporary folder that the program settings name.

#include "platform/os/program_settings.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"

#include <QString>
#include <QTemporaryDir>

// The work folder of the new project.
inline QString NuovoProgettoProva(const QTemporaryDir &dir)
{
    os::ProgramSettings s;
    s.TempPath = dir.path() + QStringLiteral("/temp");
    s.SystemPath2015 = dir.path() + QStringLiteral("/archivi");
    os::setProgramSettings(s);
    CreaArchiviCondivisi(s.SystemPath2015);
    QString cartella;
    NuovaPratica(cartella, s.SystemPath2015);
    return cartella;
}
