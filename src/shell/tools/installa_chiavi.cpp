// Writes the settings of both programs as an installation does: every value of the main
// program's key and of QuovaraCAD's key that is not set yet gets its default, the shared
// archives being those of this build (data/archivi below the build folder) and the CAD support
// files those of the sources (data/cad), and the folders for work, documents, prints and texts
// are made, the templates of the sources (data/TESTI) copied into the texts folder where it lacks
// them. Values already set are left as they are.
//   shell_installa_chiavi

#include "platform/os/program_settings.h"
#include "platform/os/settings.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

// QuovaraCAD's key (its start-up stops when the key is missing).
constexpr char kChiaveCAD[] = "\\SOFTWARE\\Velmora\\QuovaraCertificazione\\CAD";

bool Scrivibile(const os::Settings &chiave)
{
    if (chiave.writable())
        return true;
    std::fprintf(stderr, "Impossibile scrivere le impostazioni in %s\n",
                 os::Settings::filePath(os::SettingsRoot::Machine).toLocal8Bit().constData());
    return false;
}

void ScriviMancanti(os::Settings &chiave, std::initializer_list<std::pair<const char *, QString>> voci)
{
    for (const auto &[nome, valore] : voci)
        if (!chiave.contains(QLatin1String(nome)))
            chiave.setValue(QLatin1String(nome), valore);
}

} // namespace

int main()
{
    os::ProgramSettings valori = os::defaultProgramSettings();
    valori.BinPath = QStringLiteral(QV_CARTELLA_PROGRAMMA);
    valori.SystemPath = QStringLiteral(QV_RADICE_ARCHIVI);
    valori.SystemPath2015 = QStringLiteral(QV_RADICE_ARCHIVI);
    QDir().mkpath(os::Settings::folder());
    os::Settings chiave(os::SettingsRoot::Machine, QLatin1String(os::kProgramKey));
    if (!Scrivibile(chiave))
        return 1;
    ScriviMancanti(chiave, {
        {"BinPath", valori.BinPath}, {"TempPath", valori.TempPath}, {"TestiPath", valori.TestiPath},
        {"DataPath", valori.DataPath}, {"SystemPath", valori.SystemPath}, {"SystemPath2015", valori.SystemPath2015},
        {"StampePath", valori.StampePath}, {"PlanimetriePath", valori.PlanimetriePath},
        {"TipoWP", QString::number(valori.TipoWP)},
    });
    // The folders the program expects to find (it makes only their last level itself).
    for (const char *cartella : {"TempPath", "DataPath", "StampePath", "TestiPath"})
        QDir().mkpath(chiave.value(QLatin1String(cartella), QString()));
    // The document templates of the sources, where the templates folder has none of that name.
    const QDir modelli(QStringLiteral(QV_FILE_TESTI));
    const QDir testi(chiave.value(QStringLiteral("TestiPath"), QString()));
    for (const QString &nome : modelli.entryList({QStringLiteral("*.rtf"), QStringLiteral("*.vel")}, QDir::Files))
        if (!testi.exists(nome))
            QFile::copy(modelli.filePath(nome), testi.filePath(nome));

    // QuovaraCAD: its INI files beside it, the line types, hatches and fonts of the sources, the
    // drawings and texts in the documents folder, its work files below the main program's.
    os::Settings cad(os::SettingsRoot::Machine, QLatin1String(kChiaveCAD));
    if (!Scrivibile(cad))
        return 1;
    const QString documenti = chiave.value(QStringLiteral("DataPath"), valori.DataPath);
    const QString tipi = QStringLiteral(QV_FILE_CAD);
    ScriviMancanti(cad, {
        {"BinPath", QStringLiteral(QV_CARTELLA_CAD)}, {"SupportPath", tipi}, {"TipiPath", tipi},
        {"DisegniPath", documenti}, {"OutTxtPath", documenti},
        {"TmpPath", chiave.value(QStringLiteral("TempPath"), valori.TempPath) + QStringLiteral("/CAD")},
    });
    for (const char *cartella : {"BinPath", "TmpPath"})
        QDir().mkpath(cad.value(QLatin1String(cartella), QString()));
    return 0;
}
