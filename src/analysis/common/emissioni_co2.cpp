/*
 * Sums the CO2 of the delivered carriers in one pass over the balance, which leaves the balance's
 * cursor past the last row.
 */
#include "analysis/common/emissioni_co2.h"

#include "common/physics/combustibili.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

double EmissioniCO2Fornite(Pratica &pratica, db::Table &bilancio, const QStringList &servizi)
{
    db::Table &combustibili = pratica.DBISAMTableCOMBUSTIBILI;
    if (!combustibili.active())
        combustibili.open();
    double somma = 0;
    for (bilancio.first(); !bilancio.eof(); bilancio.next()) {
        if (!bilancio.field(QStringLiteral("DESCRIZIONE")).asString().contains(QStringLiteral("\"delivered\"")))
            continue;
        const double f = LeggiFattoreCO2(combustibili, pratica.cArchivioPath,
                                         bilancio.field(QStringLiteral("COMBUSTIBILE")).asString());
        // With a factor of 0.2, 1000 under RSC and 500 under ACS add 300; a service listed twice
        // would count twice.
        for (const QString &s : servizi)
            somma += f * bilancio.field(s).asDouble();
    }
    return somma;
}
