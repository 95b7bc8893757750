#pragma once
// The command line of the tools that show a window for a look at it.

#include <QStringList>

// The value that follows the option ("--schermata <picture.png>"); empty when it has none.
inline QString ValoreOpzione(const QStringList &argomenti, const char *opzione)
{
    const int i = int(argomenti.indexOf(QLatin1String(opzione)));
    return i >= 0 && i + 1 < argomenti.size() ? argomenti[i + 1] : QString();
}
