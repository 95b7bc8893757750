#pragma once
// Who made a temporary file or folder, so that a later run can tell one whose maker is gone (a
// killed program) from one still in use: the computer, the process number, the process's start
// time and the boot it ran in. A process number alone is not enough, the system gives it again
// to later processes; with the start time and the boot it names one process only.

#include <QString>

#include <optional>

namespace os {

struct ProcessOwner {
    QString host;           // the computer's name as a token holds it (letters, digits, '_')
    qint64 pid = 0;
    qint64 startTime = 0;   // in clock ticks since the boot, as the system gives it
    QString boot;           // the first 8 hex digits of the boot's identifier
};

// This process. Its boot is empty where the system does not give one (no /proc): nothing
// made then can be told orphaned later.
const ProcessOwner &currentProcessOwner();

// The process of that number on this computer now; none when there is none (or it cannot be read).
std::optional<ProcessOwner> processOwner(qint64 pid);

// The owner written in a file or folder name: "<host>-<pid>-<start>-<boot>".
QString ownerToken(const ProcessOwner &owner);
// The pattern of a token, for names that hold one (no capturing groups).
QString ownerTokenPattern();
std::optional<ProcessOwner> parseOwnerToken(const QString &token);

enum class OwnerState {
    Running,  // that very process still runs (this one included)
    Gone,     // it ended: what it made is orphaned
    Unknown,  // it cannot be told (another computer, no boot identifier): to be kept
};
OwnerState ownerState(const ProcessOwner &owner);

// The state of the owner a token names; Unknown for a text that is no token.
OwnerState tokenOwnerState(const QString &token);

} // namespace os
