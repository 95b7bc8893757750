#include "platform/os/processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <signal.h>

namespace os {

namespace {

QString comparable(QString name)
{
    name = name.trimmed();
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name.toUpper();
}

// The executable's file name of a process: from its executable link, or, where that cannot
// be read (another user's process), from the first word of its command line.
QString executableName(const QString &processFolder)
{
    QString exe = QFileInfo(processFolder + QStringLiteral("/exe")).symLinkTarget();
    exe.remove(QStringLiteral(" (deleted)"));
    if (exe.isEmpty()) {
        QFile cmdline(processFolder + QStringLiteral("/cmdline"));
        if (cmdline.open(QIODevice::ReadOnly))
            exe = QString::fromLocal8Bit(cmdline.read(4096).split('\0').value(0));
    }
    return QFileInfo(exe).fileName();
}

} // namespace

int countRunningProcesses(const QString &name)
{
    const QString wanted = comparable(name);
    if (wanted.isEmpty())
        return 0;
    int count = 0;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (numeric && comparable(executableName(proc.filePath(entry))) == wanted)
            ++count;
    }
    return count;
}

int countRunningCopies()
{
    return countRunningProcesses(QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName());
}

bool processRunning(qint64 pid)
{
    // EPERM: it runs, as another user.
    return pid > 0 && (kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

} // namespace os
