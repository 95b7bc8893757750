#pragma once
// The settings of a composition from the shipped templates: the templates folder of the data
// (data/TESTI), a print folder below the given root, documents saved as RTF.

#include "platform/os/program_settings.h"

#include <QDir>
#include <QTemporaryDir>

inline void ImpostaCartelleComposizione(const QString &dati, const QTemporaryDir &radice)
{
    os::ProgramSettings s = os::programSettings();
    s.TestiPath = dati + QStringLiteral("/TESTI");
    s.StampePath = radice.filePath(QStringLiteral("stampe"));
    s.TipoWP = 2;
    QDir().mkpath(s.StampePath);
    os::setProgramSettings(s);
}
