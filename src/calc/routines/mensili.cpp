/*
 * Keeps one constant array of month texts, built on the first call and handed to every caller by
 * reference.
 */
#include "calc/routines/mensili.h"

const NomiMesi &MesiCalendario()
{
    static const NomiMesi mesi = {
        QStringLiteral("GEN"), QStringLiteral("FEB"), QStringLiteral("MAR"), QStringLiteral("APR"),
        QStringLiteral("MAG"), QStringLiteral("GIU"), QStringLiteral("LUG"), QStringLiteral("AGO"),
        QStringLiteral("SET"), QStringLiteral("OTT"), QStringLiteral("NOV"), QStringLiteral("DIC")};
    return mesi;
}
