#include "platform/os/program_settings.h"

#include "platform/os/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace os {

namespace {

ProgramSettings &current()
{
    static ProgramSettings settings;
    return settings;
}

QString executableFolder()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return exe.isEmpty() ? QDir::currentPath() : QFileInfo(exe).absolutePath();
}

QString documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Velmora/QuovaraCertificazione");
}

// The folder values of the program's key, in the order they are read and written.
struct FolderValue {
    const char *name;
    QString ProgramSettings::*member;
};
constexpr FolderValue kFolders[] = {
    {"BinPath", &ProgramSettings::BinPath},
    {"TempPath", &ProgramSettings::TempPath},
    {"TestiPath", &ProgramSettings::TestiPath},
    {"DataPath", &ProgramSettings::DataPath},
    {"SystemPath", &ProgramSettings::SystemPath},
    {"SystemPath2015", &ProgramSettings::SystemPath2015},
    {"StampePath", &ProgramSettings::StampePath},
    {"PlanimetriePath", &ProgramSettings::PlanimetriePath},
};
constexpr char kTipoWP[] = "TipoWP";
const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

ProgramSettings defaultProgramSettings()
{
    ProgramSettings s;
    const QString documents = documentsFolder();
    const QString userData = userDataFolder();
    const QString shipped = qEnvironmentVariableIsEmpty("QV_DATA") ? userData : qEnvironmentVariable("QV_DATA");
    s.BinPath = executableFolder();
    s.TempPath = userData + QStringLiteral("/Temp");
    s.TestiPath = shipped + QStringLiteral("/TESTI");
    s.DataPath = documents + QStringLiteral("/Quovara");
    s.SystemPath = shipped;
    s.SystemPath2015 = shipped;
    s.StampePath = documents + QStringLiteral("/Quovara/Stampe");
    s.PlanimetriePath = documents;
    return s;
}

ProgramSettings readProgramSettings()
{
    ProgramSettings s = defaultProgramSettings();
    const Settings key(SettingsRoot::Machine, QLatin1String(kProgramKey));
    s.productKeyFound = key.exists();
    for (const FolderValue &f : kFolders)
        if (const auto v = key.value(QLatin1String(f.name)))
            s.*f.member = *v;
    if (const auto v = key.value(QLatin1String(kTipoWP))) {
        bool ok = false;
        const int kind = v->trimmed().toInt(&ok);
        s.TipoWP = ok ? kind : 0;
    }
    if (const auto v = key.value(QStringLiteral("NumeroCertificatoSoftware")))
        s.NumeroCertificatoSoftware = v->trimmed();
    if (const auto v = key.value(QStringLiteral("DataCertificatoSoftware")))  // dd/MM/yyyy or yyyy-MM-dd
        s.DataCertificatoSoftware = v->contains(u'/') ? QDate::fromString(v->trimmed(), QStringLiteral("dd/MM/yyyy"))
                                                      : QDate::fromString(v->trimmed(), Qt::ISODate);
    if (const auto v = key.value(QStringLiteral("NamespaceXMLPiemonte")); v && !v->trimmed().isEmpty())
        s.NamespaceXMLPiemonte = v->trimmed();
    s.SitoProduttore = Settings(SettingsRoot::Machine, QLatin1String(kMakerKey)).value(QStringLiteral("SitoWeb"), {}).trimmed();
    if (const auto v = key.value(QStringLiteral("EmailAssistenza")); v && !v->trimmed().isEmpty())
        s.EmailAssistenza = v->trimmed();
    if (const auto v = key.value(QStringLiteral("PaginaFilmati")))
        s.PaginaFilmati = v->trimmed();
    if (const auto v = key.value(QStringLiteral("NamespaceXMLSACE")))
        s.NamespaceXMLSACE = v->trimmed();
    if (const auto v = key.value(QStringLiteral("IdentificativoSoftwareSACE")))
        s.IdentificativoSoftwareSACE = v->trimmed();
    s.CommonPath = Settings(SettingsRoot::Machine, QLatin1String(kMakerKey)).value(QStringLiteral("CommonPath"), {});
    s.EditorBinPath = Settings(SettingsRoot::Machine, QLatin1String(kEditorKey)).value(QStringLiteral("BinPath"), {});
    return s;
}

bool writeProgramSettings(const ProgramSettings &settings)
{
    Settings key(SettingsRoot::Machine, QLatin1String(kProgramKey));
    if (!key.writable())
        return false;
    bool ok = true;
    for (const FolderValue &f : kFolders)
        ok = key.setValue(QLatin1String(f.name), settings.*f.member) && ok;
    return key.setValue(QLatin1String(kTipoWP), QString::number(settings.TipoWP)) && ok;
}

bool canWriteMachineSettings() { return Settings::machineWritable(); }

const ProgramSettings &programSettings() { return current(); }
void setProgramSettings(const ProgramSettings &settings) { current() = settings; }

QString sharedArchivesFolder() { return current().SystemPath2015 + QStringLiteral("/ARCHIVI2015"); }

QStringList readRecentDocuments()
{
    Settings key(SettingsRoot::User, QLatin1String(kRecentKey));
    const auto stored = key.value(QLatin1String(kRecentValue));
    if (!stored) {
        key.setValue(QLatin1String(kRecentValue), QString());
        return {};
    }
    return stored->split(kLineBreak, Qt::SkipEmptyParts);
}

bool writeRecentDocuments(const QStringList &documents)
{
    return Settings(SettingsRoot::User, QLatin1String(kRecentKey)).setValue(QLatin1String(kRecentValue),
                                                                             documents.join(kLineBreak));
}

QStringList withRecentDocument(QStringList documents, const QString &document)
{
    documents = withoutRecentDocument(documents, document);
    documents.prepend(document);
    while (documents.size() > kRecentMax)
        documents.removeLast();
    return documents;
}

QStringList withoutRecentDocument(QStringList documents, const QString &document)
{
    documents.removeAll(document);
    return documents;
}

} // namespace os
