/*
 * Compares the start of the upper-cased description with fixed prefixes.
 */
#include "calc/routines/envelope/verifica_strato_aria.h"

bool VerificaStratoAria(const QString &descrizione)
{
    static const char *const kPrefissi[] = {"ARIA",           "STRATO DI ARIA ",        "STRATO D'ARIA ",
                                            "STRATI D'ARIA ", "STRATI DI ARIA ",        "INTERCAPEDINE DI ARIA ",
                                            "INTERCAPEDINE D'ARIA "};
    // Makes the match ignore case; leading blanks are kept and prevent it. "Aria 20 mm" passes,
    // "Lama d'aria" does not.
    const QString testo = descrizione.toUpper();
    for (const char *p : kPrefissi)
        if (testo.startsWith(QLatin1String(p)))
            return true;
    return false;
}
