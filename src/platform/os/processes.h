#pragma once
#include <QString>

namespace os {

// Running processes whose executable file name (without folder) equals `executableName`,
// ignoring case and a final ".exe" on either side, so that "Quovara8.exe" names the
// program here too. Processes that cannot be read are not counted.
int countRunningProcesses(const QString &executableName);

// Running copies of this program, itself included.
int countRunningCopies();

// Whether a process of this number runs on this machine (also one of another user).
bool processRunning(qint64 pid);

} // namespace os
