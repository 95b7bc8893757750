#pragma once
// Starting another program without waiting for it.

#include <QString>
#include <QStringList>
#include <functional>

namespace os {

// Starts the program detached, without a shell: each argument reaches it as it is, whatever
// blanks or quotes it holds. False when it cannot be started.
bool startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder = {});

// What starts programs: by default a detached process. Tests install their own; an empty one
// restores the default.
using ProgramStarter =
    std::function<bool(const QString &program, const QStringList &arguments, const QString &workingFolder)>;
ProgramStarter setProgramStarter(ProgramStarter starter);

} // namespace os
