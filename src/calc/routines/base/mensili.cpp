/*
 * Builds the twelve month abbreviations once, on the first call, and returns that shared array.
 */
#include "calc/routines/base/mensili.h"

#include "common/months.h"

const NomiMesi &MesiCalendario()
{
    static const NomiMesi mesi = [] {
        NomiMesi m;
        for (int i = 0; i < 12; ++i)
            m[i] = QLatin1String(MesiAbbreviati[i]);
        return m;
    }();
    return mesi;
}
