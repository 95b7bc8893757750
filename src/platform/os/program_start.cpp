#include "platform/os/program_start.h"

#include <QDir>
#include <QProcess>

namespace os {

namespace {

ProgramStarter &installed()
{
    static ProgramStarter starter;
    return starter;
}

} // namespace

ProgramStarter setProgramStarter(ProgramStarter starter)
{
    ProgramStarter previous = std::move(installed());
    installed() = std::move(starter);
    return previous;
}

bool startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    if (installed())
        return installed()(program, arguments, workingFolder);
    const QString folder = !workingFolder.isEmpty() && QDir(workingFolder).exists() ? workingFolder : QString();
    return QProcess::startDetached(program, arguments, folder);
}

} // namespace os
