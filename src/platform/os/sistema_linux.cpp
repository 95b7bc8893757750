/*
 * Collects figures about the machine and this process from text files under /etc and /proc, from
 * Qt, and from sysconf and the C allocator. The text sources go through readText and then either
 * field, for single named lines, or parseMemoryInfo, for the whole memory table. An unreadable
 * file comes back as empty text, so the affected members keep their empty or -1 defaults and no
 * error is raised. No results are kept between calls, so the functions can be called in any order;
 * only the screen and pointer queries depend on a QGuiApplication existing.
 */
#include "platform/os/sistema_linux.h"

#include <QFile>
#include <QGuiApplication>
#include <QInputDevice>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QScreen>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>
#include <malloc.h>
#include <cmath>
#include <unistd.h>

namespace os {

namespace {

QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Reads to the end of the data instead of relying on the file size, which /proc files report
    // as 0.
    return QString::fromUtf8(f.readAll());
}

// The value after "name:" (cpuinfo) or "name=" (os-release) on its own line.
QString field(const QString &text, const QString &name, QChar separator)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Only the first separator splits the line, so a value may contain more of them:
        // NAME="a=b" yields "a=b" with its quotes.
        const int at = line.indexOf(separator);
        // The whole trimmed name must match, which keeps "model" from picking up the "model name"
        // line. A line without a separator (-1) or without a name (0) is passed over, and the
        // first match wins.
        if (at > 0 && line.left(at).trimmed() == name)
            return line.mid(at + 1).trimmed();
    }
    return {};
}

QString unquoted(QString value)
{
    // The size test keeps a lone quote character from counting as both its opening and closing
    // mark. "Debian" in quotes has 8 characters, and mid(1, 6) leaves the 6 letters.
    if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))) && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString linuxDistribution()
{
    QString text = readText(QStringLiteral("/etc/os-release"));
    if (text.isEmpty())
        text = readText(QStringLiteral("/usr/lib/os-release"));
    const QString pretty = unquoted(field(text, QStringLiteral("PRETTY_NAME"), QLatin1Char('=')));
    if (!pretty.isEmpty())
        return pretty;
    // trimmed() drops the joining space when one part is absent, and makes the result empty when
    // both are.
    return (unquoted(field(text, QStringLiteral("NAME"), QLatin1Char('='))) + QLatin1Char(' ')
            + unquoted(field(text, QStringLiteral("VERSION"), QLatin1Char('='))))
        .trimmed();
}

QString kernelVersion() { return QSysInfo::kernelVersion(); }

QString computerName() { return QSysInfo::machineHostName(); }

CpuInfo cpuInfo()
{
    CpuInfo c;
    c.architecture = QSysInfo::currentCpuArchitecture();
    const QString text = readText(QStringLiteral("/proc/cpuinfo"));
    // The first processor's block describes them all on the usual machines.
    const QString first = text.section(QStringLiteral("\n\n"), 0, 0);
    c.model = field(first, QStringLiteral("model name"), QLatin1Char(':'));
    c.family = field(first, QStringLiteral("cpu family"), QLatin1Char(':'));
    c.modelNumber = field(first, QStringLiteral("model"), QLatin1Char(':'));
    c.stepping = field(first, QStringLiteral("stepping"), QLatin1Char(':'));
    c.logicalProcessors = QThread::idealThreadCount();
    c.pageSize = ::sysconf(_SC_PAGESIZE);
    return c;
}

MemoryInfo parseMemoryInfo(const QString &text)
{
    MemoryInfo m;
    // Works line by line through MultilineOption. Names with other characters than \w, such as
    // "Active(anon)", do not match and are skipped; the third group tells whether the line carries
    // a unit.
    static const QRegularExpression line(QStringLiteral("^(\\w+):\\s+(\\d+)(\\s+kB)?\\s*$"), QRegularExpression::MultilineOption);
    auto it = line.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        qint64 value = match.captured(2).toLongLong();
        // "MemTotal: 2048 kB" becomes 2097152 bytes, while a line without a unit is a plain count
        // and stays as it is.
        if (!match.captured(3).isEmpty())
            value *= 1024;
        const QString name = match.captured(1);
        if (name == QLatin1String("MemTotal"))
            m.total = value;
        else if (name == QLatin1String("MemAvailable"))
            m.available = value;
        else if (name == QLatin1String("MemFree"))
            m.free = value;
        else if (name == QLatin1String("SwapTotal"))
            m.swapTotal = value;
        else if (name == QLatin1String("SwapFree"))
            m.swapFree = value;
        else if (name == QLatin1String("CommitLimit"))
            m.commitLimit = value;
        else if (name == QLatin1String("Committed_AS"))
            m.committed = value;
    }
    return m;
}

MemoryInfo memoryInfo() { return parseMemoryInfo(readText(QStringLiteral("/proc/meminfo"))); }

ProcessMemory processMemory()
{
    ProcessMemory p;
    const QString status = readText(QStringLiteral("/proc/self/status"));
    // Takes the number before the unit: "5120 kB" is cut to "5120" and gives 5242880. A missing
    // line gives empty text, the conversion fails, and the result is -1.
    const auto kib = [&](const char *name) {
        const QString v = field(status, QLatin1String(name), QLatin1Char(':')).section(QLatin1Char(' '), 0, 0);
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        return ok ? n * 1024 : qint64(-1);
    };
    p.virtualBytes = kib("VmSize");
    p.residentBytes = kib("VmRSS");
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // mallinfo2 came with glibc 2.33; with an older or another C library the heap members keep
    // their -1.
    const struct mallinfo2 mi = ::mallinfo2();
    // arena leaves out blocks that were mapped on their own, which hblkhd counts. Those are wholly
    // in use, so they are added to both held and used, and held minus used still equals the free
    // figure.
    p.heapHeld = qint64(mi.arena + mi.hblkhd);
    p.heapUsed = qint64(mi.uordblks + mi.hblkhd);
    p.heapFree = qint64(mi.fordblks);
    p.heapFreeSmall = qint64(mi.fsmblks);
    p.heapReleasable = qint64(mi.keepcost);
#endif
    return p;
}

std::vector<DiskInfo> diskInfo()
{
    std::vector<DiskInfo> disks;
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady() || s.bytesTotal() <= 0)
            continue;
        const QByteArray type = s.fileSystemType();
        // Memory and kernel file systems are not disks.
        static const QList<QByteArray> virtualTypes = {"tmpfs", "devtmpfs", "proc", "sysfs", "overlay", "squashfs",
                                                       "cgroup", "cgroup2", "devpts", "mqueue", "ramfs", "autofs"};
        // The size test above does not catch these all: a tmpfs, for one, reports a size like a
        // disk does.
        if (virtualTypes.contains(type))
            continue;
        disks.push_back({s.rootPath(), QString::fromLocal8Bit(s.device()), s.bytesAvailable(), s.bytesTotal()});
    }
    return disks;
}

std::vector<ScreenInfo> screenInfo()
{
    std::vector<ScreenInfo> screens;
    // The cast also fails for a plain QCoreApplication, so a console tool gets an empty list.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return screens;
    for (const QScreen *s : QGuiApplication::screens()) {
        // Qt gives the size in device-independent pixels; the ratio turns it into physical ones,
        // so 1280 x 720 at 1.5 is reported as 1920 x 1080.
        const QSize size = s->size() * s->devicePixelRatio();
        screens.push_back({size.width(), size.height(), int(std::lround(s->logicalDotsPerInch()))});
    }
    return screens;
}

PointingInfo pointingInfo()
{
    PointingInfo p;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return p;
    for (const QInputDevice *d : QInputDevice::devices()) {
        if (d->type() == QInputDevice::DeviceType::Mouse || d->type() == QInputDevice::DeviceType::TouchPad) {
            p.mouse = true;
            // With several devices the largest button count is kept, not the sum; a touch pad
            // counts as a mouse here.
            if (const auto *pd = qobject_cast<const QPointingDevice *>(d))
                p.buttons = std::max(p.buttons, pd->buttonCount());
        } else if (d->type() == QInputDevice::DeviceType::TouchScreen) {
            p.touch = true;
        }
    }
    return p;
}

} // namespace os
