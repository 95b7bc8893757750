/*
 * Adds calculation errors to an open table, one row for each description.
 */
#include "project/document/errori_calcolo.h"

#include "platform/db/table.h"

void AggiungiErroreCalcolo(db::Table &errori, const QString &descrizione, int idRecord,
                           const QString &codice)
{
    if (!errori.active())
        return;
    // The first row wins: the same description with another idRecord or codice adds nothing.
    if (errori.locate("DESCRIZIONE", descrizione))
        return;
    errori.append();
    errori.field("DESCRIZIONE").setString(descrizione);
    errori.field("IDRECORD").setInteger(idRecord);
    errori.field("CODICERRORE").setString(codice);
    errori.post();
}
