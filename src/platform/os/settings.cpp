#include "platform/os/settings.h"

#include "platform/os/output_file.h"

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

// --- the INI text, written here and read back by QSettings ---
// QSettings writes its file through a buffered QSaveFile that renames a file cut short by a
// full disk over the old one as if it were whole. The values are written here instead, in the
// text QSettings reads, through the output helper that checks every write.

void appendEscapedKey(QByteArray &out, const QString &key)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const QChar qc : key) {
        uint c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
                   || c == '.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += hex[c / 16];
            out += hex[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(c >> shift) & 0xF];
        }
    }
}

bool isHexDigit(uint c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

void appendEscapedText(QByteArray &out, const QString &text)
{
    const qsizetype start = out.size();
    bool quotes = false;
    bool escapeDigit = false;  // after a \x escape a hex digit would be read as part of it
    for (const QChar qc : text) {
        const uint c = qc.unicode();
        if (c == ';' || c == ',' || c == '=')
            quotes = true;
        if (escapeDigit && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeDigit = false;
        switch (c) {
        case '\0': out += "\\0"; escapeDigit = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeDigit = true;
            } else {
                out += QString(qc).toUtf8();
            }
        }
    }
    if (quotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

void appendValue(QByteArray &out, const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList) {  // a list as QSettings reads one back
        const QStringList items = value.toStringList();
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0)
                out += ", ";
            appendEscapedText(out, items[i].startsWith(QLatin1Char('@')) ? QLatin1Char('@') + items[i] : items[i]);
        }
        return;
    }
    const QString text = value.toString();
    appendEscapedText(out, text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text);
}

// The file's text: the keys before their first "/" are the sections, "General" for keys
// without one.
QByteArray iniText(const QMap<QString, QVariant> &values)
{
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        if (slash < 0)
            sections[QString()][it.key()] = it.value();
        else
            sections[it.key().left(slash)][it.key().mid(slash + 1)] = it.value();
    }
    QByteArray out;
    for (auto s = sections.cbegin(); s != sections.cend(); ++s) {
        if (!out.isEmpty())
            out += '\n';
        out += '[';
        if (s.key().isEmpty())
            out += "General";
        else if (s.key().compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
            out += '%' + s.key().toLatin1();  // a group of that name, not the top level
        else
            appendEscapedKey(out, s.key());
        out += "]\n";
        for (auto k = s->cbegin(); k != s->cend(); ++k) {
            appendEscapedKey(out, k.key());
            out += '=';
            appendValue(out, k.value());
            out += '\n';
        }
    }
    return out;
}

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

QMap<QString, QVariant> Settings::storedValues() const
{
    file_->sync();  // what the file holds now, another program's writes included
    QMap<QString, QVariant> values;
    for (const QString &key : file_->allKeys())
        values[key] = file_->value(key);
    return values;
}

bool Settings::store(const QMap<QString, QVariant> &values)
{
    const QString path = filePath(root_);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool written = writeWholeFileError(path, iniText(values)).isEmpty();
    file_->sync();  // reads the new file: the helper gave it a later time than the old one's
    return written;
}

bool Settings::setValue(const QString &name, const QString &value)
{
    if (!writable() || name.trimmed().isEmpty())
        return false;
    QMap<QString, QVariant> values = storedValues();
    const QString group = resolvedGroup();
    values[group.isEmpty() ? resolvedName(name) : group + QLatin1Char('/') + resolvedName(name)] = value;
    return store(values);
}

bool Settings::remove(const QString &name)
{
    if (!writable())
        return false;
    QMap<QString, QVariant> values = storedValues();
    const QString group = resolvedGroup();
    const QString key = group.isEmpty() ? resolvedName(name) : group + QLatin1Char('/') + resolvedName(name);
    values.removeIf([&key](const auto &v) { return v.key() == key || v.key().startsWith(key + QLatin1Char('/')); });
    return store(values);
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
