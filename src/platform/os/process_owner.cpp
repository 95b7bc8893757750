/*
 * Builds, reads and judges the tokens that tie a file name to the process that made it. A token
 * joins host, process number, start time and boot; parsing reverses this, and ownerState()
 * compares the result with this process and with /proc. Whatever cannot be decided comes out as
 * Unknown, so that callers can tell doubt from a process that has ended.
 */
#include "platform/os/process_owner.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <unistd.h>

namespace os {

namespace {

// Dashes separate the parts of a token, so they are replaced along with other signs: "pc-1.lan"
// becomes "pc_1_lan". The ASCII test is needed because isLetterOrNumber() also accepts accented
// letters, which the token pattern does not.
QString tokenHost(const QString &name)
{
    QString host = name.left(32);
    for (QChar &c : host)
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            c = QLatin1Char('_');
    return host.isEmpty() ? QStringLiteral("_") : host;
}

QString readBoot()
{
    QFile f(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString id = QString::fromLatin1(f.readAll()).trimmed().remove(QLatin1Char('-')).toLower();
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{8}"));
    return hex.match(id).hasMatch() ? id.left(8) : QString();
}

// The start time of a process (field 22 of its stat file, after the name in parentheses,
// which may hold spaces and parentheses itself); nothing when the process is not there.
std::optional<qint64> startTimeOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray stat = f.readAll();
    // The last parenthesis is the one that ends the name, whatever the name contains.
    const int close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    // after ") ": state is field 3, so the start time is the 20th field from here
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    bool ok = false;
    const qint64 start = fields[19].toLongLong(&ok);
    return ok ? std::optional<qint64>(start) : std::nullopt;
}

} // namespace

// Worked out once and shared. An unreadable start time becomes 0, an unreadable boot stays empty.
const ProcessOwner &currentProcessOwner()
{
    static const ProcessOwner self = [] {
        ProcessOwner o;
        o.host = tokenHost(QSysInfo::machineHostName());
        o.pid = getpid();
        o.startTime = startTimeOf(o.pid).value_or(0);
        o.boot = readBoot();
        return o;
    }();
    return self;
}

std::optional<ProcessOwner> processOwner(qint64 pid)
{
    const std::optional<qint64> start = startTimeOf(pid);
    if (!start)
        return std::nullopt;
    // Host and boot are copied from this process, since any process found in /proc shares them.
    ProcessOwner o = currentProcessOwner();
    o.pid = pid;
    o.startTime = *start;
    return o;
}

// A missing boot is written as eight zeros to keep the token's shape; parseOwnerToken() turns them
// back into an empty boot.
QString ownerToken(const ProcessOwner &owner)
{
    return QStringLiteral("%1-%2-%3-%4")
        .arg(owner.host)
        .arg(owner.pid)
        .arg(owner.startTime)
        .arg(owner.boot.isEmpty() ? QStringLiteral("00000000") : owner.boot);
}

// Has to accept the same texts as the form in parseOwnerToken(), or files would be found whose
// owner cannot be read.
QString ownerTokenPattern() { return QStringLiteral("[A-Za-z0-9_]{1,32}-[0-9]{1,10}-[0-9]{1,20}-[0-9a-f]{8}"); }

std::optional<ProcessOwner> parseOwnerToken(const QString &token)
{
    static const QRegularExpression form(
        QStringLiteral("^([A-Za-z0-9_]{1,32})-([0-9]{1,10})-([0-9]{1,20})-([0-9a-f]{8})$"));
    const QRegularExpressionMatch m = form.match(token);
    if (!m.hasMatch())
        return std::nullopt;
    ProcessOwner o;
    o.host = m.captured(1);
    o.pid = m.captured(2).toLongLong();
    o.startTime = m.captured(3).toLongLong();
    o.boot = m.captured(4) == QLatin1String("00000000") ? QString() : m.captured(4);
    return o;
}

OwnerState ownerState(const ProcessOwner &owner)
{
    const ProcessOwner &self = currentProcessOwner();
    // Comes first because process numbers and boots of another computer mean nothing here.
    if (owner.host != self.host || self.boot.isEmpty() || owner.boot.isEmpty() || owner.pid <= 0)
        return OwnerState::Unknown;
    if (owner.boot != self.boot)
        return OwnerState::Gone;  // made before the computer started again
    if (owner.pid == self.pid)
        return owner.startTime == self.startTime ? OwnerState::Running : OwnerState::Gone;
    const std::optional<qint64> start = startTimeOf(owner.pid);
    // A process whose stat cannot be read but whose folder exists still counts as running.
    if (!start)
        return QFile::exists(QStringLiteral("/proc/%1").arg(owner.pid)) ? OwnerState::Running : OwnerState::Gone;
    // A number given out again is told by its start: a token with 5000 against a process started
    // at 9000 means the maker is gone.
    return *start == owner.startTime ? OwnerState::Running : OwnerState::Gone;
}

OwnerState tokenOwnerState(const QString &token)
{
    const std::optional<ProcessOwner> owner = parseOwnerToken(token);
    return owner ? ownerState(*owner) : OwnerState::Unknown;
}

} // namespace os
