/*
 * Passes a fixed list of nine table names, one by one, to the routine that deletes memory tables.
 */
#include "project/appunti.h"

#include "common/table_routines.h"

void SvuotaAppuntiMemoria()
{
    for (const char *tabella : {"ELEMENTI", "STRUTTUREV", "STRUTTUREH", "STRATISTRUTTUREV", "STRATISTRUTTUREH",
                                "INFISSI", "PONTITERMICI", "EDIFICIO", "ILLUMINAZIONE"})
        CancellaTabellaMemoria(QLatin1String(tabella));
}
