#pragma once
// Settings in place of the registry: one INI file per key root (the machine part and the user
// part), reached by registry-like key paths such as "\SOFTWARE\Velmora\QuovaraCertificazione".
// Key path parts and value names match without regard to letter case, as in the registry.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QSettings;

namespace os {

enum class SettingsRoot { Machine, User };

class Settings {
public:
    // Opens a key of a root; nothing is created on disk until a value is written.
    Settings(SettingsRoot root, const QString &keyPath);
    ~Settings();
    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    SettingsRoot root() const { return root_; }
    QString keyPath() const { return keyPath_; }

    // A key exists once it holds a value or a sub-key.
    bool exists() const;
    bool contains(const QString &name) const;
    std::optional<QString> value(const QString &name) const;
    QString value(const QString &name, const QString &fallback) const;
    QStringList valueNames() const;
    QStringList subKeys() const;

    // Writing fails (false, nothing written) when the root is read-only.
    bool writable() const;
    bool setValue(const QString &name, const QString &value);
    bool remove(const QString &name);

    // Folder of the two files: by default the per-user configuration folder, "Velmora" below it.
    static void setFolder(const QString &folder);  // tests point it at a temporary folder
    static QString folder();
    static QString filePath(SettingsRoot root);
    // Whether the machine part may be written (in place of the administrator rights): by default
    // whether its file can be written; a forced answer serves tests and locked-down installs.
    static void setMachineWritable(std::optional<bool> forced);
    static bool machineWritable();

private:
    QString resolvedGroup() const;                   // the stored spelling of the key path
    QString resolvedName(const QString &name) const; // the stored spelling of a value name
    QMap<QString, QVariant> storedValues() const;    // every key of the root, as the file holds them
    bool store(const QMap<QString, QVariant> &values);  // the root's file rewritten whole

    SettingsRoot root_;
    QString keyPath_;
    QStringList parts_;
    QSettings *file_;
};

}  // namespace os
