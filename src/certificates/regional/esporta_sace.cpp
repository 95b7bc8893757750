/*
 * Shows the message that the SACE export is not available and returns false.
 */
#include "certificates/regional/esporta_sace.h"

#include "certificates/regional/contesto_sace.h"
#include "common/messages.h"

bool EseguiEsportaSACE(ContestoSACE &contesto)
{
    (void)contesto;
    MostraMessaggio(QStringLiteral("L'esportazione del file SACE non è disponibile."));
    return false;
}
