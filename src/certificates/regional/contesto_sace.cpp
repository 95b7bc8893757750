/*
 * Only chooses the QUADROSACE table; opening, posting and closing the record are inherited from
 * ContestoRegionale.
 */
#include "certificates/regional/contesto_sace.h"

ContestoSACE::ContestoSACE(Pratica &pratica, qint64 zona)
    : ContestoRegionale(pratica, zona, QStringLiteral("QUADROSACE"))
{
}
