#pragma once
// Month number of an abbreviation, for the season routines of this folder.

#include "common/months.h"

#include <QString>

// 1..12 for "GEN".."DIC" compared exactly; 0 for any other text.
inline int NumeroMeseAbbreviato(const QString &abbreviazione)
{
    for (int i = 0; i < 12; ++i)
        if (abbreviazione == QLatin1String(MesiAbbreviati[i]))
            return i + 1;
    return 0;
}
