/*
 * Answers the print command with a notice that printing is unavailable, leaving the context
 * untouched.
 */
#include "certificates/regional/stampa_sicee.h"

#include "certificates/regional/contesto_sicee.h"
#include "common/messages.h"

void EseguiStampaSICEE(ContestoSICEE &contesto)
{
    (void)contesto;
    MostraMessaggio(QStringLiteral("La stampa del quadro riassuntivo SICEE non è disponibile."));
}
