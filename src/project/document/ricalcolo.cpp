/*
 * Associates generators before asking about results, so the answer follows that change.
 */
#include "project/document/ricalcolo.h"

bool RicalcoloNecessario(PraticaDaStampare &pratica)
{
    if (pratica.EsisteGeneratoreNonAssociato())
        pratica.AssociaGeneratoriZone();
    return !pratica.MostraRisultatiCalcolo();
}
