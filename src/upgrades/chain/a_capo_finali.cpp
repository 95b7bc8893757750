/*
 * Chops one pair per pass, so text made only of pairs becomes empty.
 */
#include "upgrades/chain/a_capo_finali.h"

QString TogliACapoFinali(const QString &testo)
{
    QString t = testo;
    while (t.endsWith(QLatin1String("\r\n")))
        t.chop(2);
    return t;
}
