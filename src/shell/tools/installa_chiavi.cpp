// Writes the main program's settings as an installation does: every value of the program's
// key that is not set yet gets its default, the shared archives being those of this build
// (data/archivi below the build folder), and the folders for work, documents, prints and
// texts are made. Values already set are left as they are.
//   shell_installa_chiavi

#include "platform/os/program_settings.h"
#include "platform/os/settings.h"

#include <QDir>

#include <cstdio>

int main()
{
    os::ProgramSettings valori = os::defaultProgramSettings();
    valori.BinPath = QStringLiteral(QV_CARTELLA_PROGRAMMA);
    valori.SystemPath = QStringLiteral(QV_RADICE_ARCHIVI);
    valori.SystemPath2015 = QStringLiteral(QV_RADICE_ARCHIVI);
    const struct {
        const char *nome;
        QString valore;
    } voci[] = {
        {"BinPath", valori.BinPath}, {"TempPath", valori.TempPath}, {"TestiPath", valori.TestiPath},
        {"DataPath", valori.DataPath}, {"SystemPath", valori.SystemPath}, {"SystemPath2015", valori.SystemPath2015},
        {"StampePath", valori.StampePath}, {"PlanimetriePath", valori.PlanimetriePath},
        {"TipoWP", QString::number(valori.TipoWP)},
    };
    QDir().mkpath(os::Settings::folder());
    os::Settings chiave(os::SettingsRoot::Machine, QLatin1String(os::kProgramKey));
    if (!chiave.writable()) {
        std::fprintf(stderr, "Impossibile scrivere le impostazioni in %s\n",
                     os::Settings::filePath(os::SettingsRoot::Machine).toLocal8Bit().constData());
        return 1;
    }
    for (const auto &v : voci)
        if (!chiave.contains(QLatin1String(v.nome)))
            chiave.setValue(QLatin1String(v.nome), v.valore);
    // The folders the program expects to find (it makes only their last level itself).
    for (const char *cartella : {"TempPath", "DataPath", "StampePath", "TestiPath"})
        QDir().mkpath(chiave.value(QLatin1String(cartella), QString()));
    return 0;
}
