#pragma once
// Running another program and waiting for it to end, with a time limit and a way to stop it.

#include <QString>
#include <QStringList>
#include <functional>

namespace os {

// Finished: it ended by itself; Crashed: it died of a signal; TimedOut and Stopped: it was killed.
enum class RunOutcome { NotStarted, Finished, Crashed, TimedOut, Stopped };

struct RunResult {
    RunOutcome outcome = RunOutcome::NotStarted;
    int exitCode = -1;  // meaningful when Finished
};

// Starts the program (no shell: each argument reaches it as it is) in the folder and waits until
// it ends. `limitMs` 0 waits without a limit. `stopRequested`, asked every `pollMs` while it runs,
// ends the wait when it answers true. A program still running when the wait ends is killed.
RunResult runProgramAndWait(const QString &program, const QStringList &arguments, const QString &workingFolder,
                            int limitMs, const std::function<bool()> &stopRequested = {}, int pollMs = 100);

} // namespace os
