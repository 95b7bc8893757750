/*
 * Recalculates derived fields of the row being edited and narrows a table to a number of floors.
 * Results go straight into the fields; nothing is posted here.
 */
#include "archives/envelope/structures/calcolatori_strato.h"

#include "archives/envelope/structures/materiali_archivio.h"

#include <algorithm>

void PermeabilitaDaResistenzaVapore(db::Table &materiale)
{
    const double fattore = materiale.field(QStringLiteral("RESISTENZAVAPORE")).asDouble();
    materiale.field(QStringLiteral("PERMEABILITA1")).setDouble(fattore != 0 ? kPermeabilitaAria / fattore : 0);
}

void ResistenzaTermicaBlocco(db::Table &blocco)
{
    const db::Field resistenza = blocco.field(QStringLiteral("RESISTENZAGIUNTO12MM"));
    const db::Field conduttivita = blocco.field(QStringLiteral("CONDUTTIVITATERMICA"));
    const double spessore = blocco.field(QStringLiteral("SPESSORE")).asDouble();
    const double lambda = conduttivita.asDouble();
    // 200 mm at 0.5 W/mK gives 0.2 / 0.5 = 0.4; the branch below turns 200 mm and 0.4 back into
    // 0.5.
    if (lambda != 0 && spessore != 0)
        resistenza.setDouble(spessore / 1000 / lambda);
    else if (lambda == 0 && spessore > 0 && resistenza.asDouble() > 0)
        conduttivita.setDouble(spessore / 1000 / resistenza.asDouble());
    else
        resistenza.setDouble(0);
}

void FiltraPianiProspetto16(db::Table &prospetto, int piani)
{
    // 0 or a negative number counts as 1, and 5 counts as 3.
    const int n = std::clamp(piani, 1, 3);
    prospetto.setRange({n}, {n});
    prospetto.first();
}
