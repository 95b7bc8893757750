#include "platform/os/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace os {

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

std::optional<bool> &machineWritableOverride()
{
    static std::optional<bool> forced;
    return forced;
}

QStringList splitKeyPath(const QString &keyPath)
{
    QStringList parts;
    for (const QString &part : QString(keyPath).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                   .split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts << trimmed;
    }
    return parts;
}

// The entry of the list that matches the name without regard to case, else the name itself.
QString matchingEntry(const QStringList &entries, const QString &name)
{
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

class GroupScope {
public:
    GroupScope(QSettings &settings, const QString &group)
        : settings_(settings), open_(!group.isEmpty())
    {
        if (open_)
            settings_.beginGroup(group);
    }
    ~GroupScope()
    {
        if (open_)
            settings_.endGroup();
    }

private:
    QSettings &settings_;
    bool open_;
};

}  // namespace

Settings::Settings(SettingsRoot root, const QString &keyPath)
    : root_(root), keyPath_(keyPath), parts_(splitKeyPath(keyPath)),
      file_(new QSettings(filePath(root), QSettings::IniFormat))
{
}

Settings::~Settings() { delete file_; }

QString Settings::resolvedGroup() const
{
    QStringList resolved;
    for (const QString &part : parts_) {
        GroupScope scope(*file_, resolved.join(QLatin1Char('/')));
        resolved << matchingEntry(file_->childGroups(), part);
    }
    return resolved.join(QLatin1Char('/'));
}

QString Settings::resolvedName(const QString &name) const
{
    GroupScope scope(*file_, resolvedGroup());
    return matchingEntry(file_->childKeys(), name.trimmed());
}

bool Settings::exists() const
{
    if (parts_.isEmpty())
        return !file_->allKeys().isEmpty();
    GroupScope scope(*file_, resolvedGroup());
    return !file_->childKeys().isEmpty() || !file_->childGroups().isEmpty();
}

bool Settings::contains(const QString &name) const { return value(name).has_value(); }

std::optional<QString> Settings::value(const QString &name) const
{
    const QString stored = resolvedName(name);
    GroupScope scope(*file_, resolvedGroup());
    if (!file_->contains(stored))
        return std::nullopt;
    return file_->value(stored).toString();
}

QString Settings::value(const QString &name, const QString &fallback) const
{
    return value(name).value_or(fallback);
}

QStringList Settings::valueNames() const
{
    GroupScope scope(*file_, resolvedGroup());
    return file_->childKeys();
}

QStringList Settings::subKeys() const
{
    GroupScope scope(*file_, resolvedGroup());
    return file_->childGroups();
}

bool Settings::writable() const
{
    return root_ == SettingsRoot::User ? file_->isWritable() : machineWritable();
}

bool Settings::setValue(const QString &name, const QString &value)
{
    if (!writable() || name.trimmed().isEmpty())
        return false;
    const QString stored = resolvedName(name);
    {
        GroupScope scope(*file_, resolvedGroup());
        file_->setValue(stored, value);
    }
    file_->sync();
    return file_->status() == QSettings::NoError;
}

bool Settings::remove(const QString &name)
{
    if (!writable())
        return false;
    const QString stored = resolvedName(name);
    {
        GroupScope scope(*file_, resolvedGroup());
        file_->remove(stored);
    }
    file_->sync();
    return file_->status() == QSettings::NoError;
}

void Settings::setFolder(const QString &folder) { folderOverride() = folder; }

QString Settings::folder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Velmora");
}

QString Settings::filePath(SettingsRoot root)
{
    return folder() + (root == SettingsRoot::Machine ? QStringLiteral("/machine.ini")
                                                     : QStringLiteral("/user.ini"));
}

void Settings::setMachineWritable(std::optional<bool> forced) { machineWritableOverride() = forced; }

bool Settings::machineWritable()
{
    if (machineWritableOverride())
        return *machineWritableOverride();
    const QFileInfo file(filePath(SettingsRoot::Machine));
    if (file.exists())
        return file.isWritable();
    // The nearest folder that exists decides: the missing ones below it would be made there.
    QString folder = file.absolutePath();
    while (!QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    return QFileInfo(folder).isWritable();
}

}  // namespace os
