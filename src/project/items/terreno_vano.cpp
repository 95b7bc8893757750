/*
 * Stores a room's ground exchange and gives the room a ground area when it has none yet.
 */
#include "project/items/terreno_vano.h"

#include "platform/db/table.h"

void AssegnaScambioTerrenoVano(db::Table &vano, qint64 terreno)
{
    // A caller's edit already under way is continued, so its pending changes are posted together
    // with these.
    if (!vano.editing())
        vano.edit();
    vano.field(QStringLiteral("IDUNICOTERRENO")).setInteger(terreno);
    // Only a null area is filled; a stored 0 counts as a value and stays.
    const db::Field area = vano.field(QStringLiteral("SUPERFICIEVERSOTERRENO"));
    if (terreno >= 1 && area.isNull())
        area.setValue(vano.field(QStringLiteral("SUPERFICIENETTA")).value());
    vano.post();
}
