/*
 * Runs a program to its end, polling so that a time limit or the caller's stop request can cut it
 * short. The calling thread is blocked throughout, and a program cut short is killed, not asked to
 * close.
 */
#include "platform/os/program_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>

namespace os {

RunResult runProgramAndWait(const QString &program, const QStringList &arguments, const QString &workingFolder,
                            int limitMs, const std::function<bool()> &stopRequested, int pollMs)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty() && QDir(workingFolder).exists())
        process.setWorkingDirectory(workingFolder);
    // The program's own output is of no use here and must not fill a pipe and block it.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // A program that cannot be started yields a default RunResult.
    if (!process.waitForStarted())
        return {};
    QElapsedTimer clock;
    clock.start();
    RunResult result;
    for (;;) {
        int step = pollMs > 0 ? pollMs : 100;
        // The last wait is trimmed to the limit: 250 ms with a poll of 100 gives about 100, 100
        // and 50. The floor of 1 matters because a negative wait means no timeout to QProcess.
        if (limitMs > 0)
            step = int(std::min<qint64>(step, std::max<qint64>(1, limitMs - clock.elapsed())));
        if (process.waitForFinished(step)) {
            result.outcome = process.exitStatus() == QProcess::NormalExit ? RunOutcome::Finished : RunOutcome::Crashed;
            result.exitCode = process.exitCode();
            return result;
        }
        if (process.state() == QProcess::NotRunning) {
            result.outcome = RunOutcome::Finished;
            result.exitCode = process.exitCode();
            return result;
        }
        // Tested before the stop request, so TimedOut wins when both hold.
        if (limitMs > 0 && clock.elapsed() >= limitMs) {
            result.outcome = RunOutcome::TimedOut;
            break;
        }
        if (stopRequested && stopRequested()) {
            result.outcome = RunOutcome::Stopped;
            break;
        }
    }
    process.kill();
    // Gives the killed process up to two seconds to be collected before QProcess is destroyed.
    process.waitForFinished(2000);
    return result;
}

} // namespace os
