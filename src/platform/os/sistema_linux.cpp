#include "platform/os/sistema_linux.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>

namespace os {

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString osReleaseValue(const QString &text, const QString &key)
{
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.startsWith(key + QLatin1Char('=')))
            continue;
        QString value = line.mid(key.size() + 1).trimmed();
        if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
            && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        // Shell-style escapes of the format: \" \\ \$ \`
        static const QRegularExpression escape(QStringLiteral(R"(\\([\\"$`]))"));
        return value.replace(escape, QStringLiteral("\\1"));
    }
    return {};
}

QString linuxDistribution()
{
    QString text = readText(QStringLiteral("/etc/os-release"));
    if (text.isEmpty())
        text = readText(QStringLiteral("/usr/lib/os-release"));
    const QString pretty = osReleaseValue(text, QStringLiteral("PRETTY_NAME"));
    if (!pretty.isEmpty())
        return pretty;
    return (osReleaseValue(text, QStringLiteral("NAME")) + QLatin1Char(' ') + osReleaseValue(text, QStringLiteral("VERSION")))
        .trimmed();
}

QString linuxKernel()
{
    return QSysInfo::kernelType() == QLatin1String("linux") ? QSysInfo::kernelVersion() : QString();
}

QString cpuModelName(const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && line.left(colon).trimmed() == QLatin1String("model name"))
            return line.mid(colon + 1).simplified();
    }
    return {};
}

QString linuxCpuName() { return cpuModelName(readText(QStringLiteral("/proc/cpuinfo"))); }

std::optional<quint64> meminfoBytes(const QString &text, const QString &key)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0 || line.left(colon).trimmed() != key)
            continue;
        const QStringList parts = line.mid(colon + 1).simplified().split(QLatin1Char(' '));
        bool ok = false;
        const quint64 n = parts.value(0).toULongLong(&ok);
        if (!ok)
            return std::nullopt;
        // The file gives kibibytes ("kB"); a bare number is bytes.
        return parts.value(1).compare(QLatin1String("kB"), Qt::CaseInsensitive) == 0 ? n * 1024 : n;
    }
    return std::nullopt;
}

std::optional<quint64> linuxTotalMemory()
{
    return meminfoBytes(readText(QStringLiteral("/proc/meminfo")), QStringLiteral("MemTotal"));
}

std::optional<quint64> linuxAvailableMemory()
{
    return meminfoBytes(readText(QStringLiteral("/proc/meminfo")), QStringLiteral("MemAvailable"));
}

QString linuxMachineId() { return readText(QStringLiteral("/etc/machine-id")).trimmed(); }

} // namespace os
