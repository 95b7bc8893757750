/*
 * Either flag on the table's current row is enough; the caller positions it.
 */
#include "calc/routines/base/controlla_edificio_pubblico.h"

#include "platform/db/table.h"

bool ControllaEdificioPubblico(db::Table &dati)
{
    return dati.field(QStringLiteral("EDIFICIOPUBBLICO")).asBool() || dati.field(QStringLiteral("EDIFICIOUSOPUBBLICO")).asBool();
}
