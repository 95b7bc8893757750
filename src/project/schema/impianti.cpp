/*
 * Ties each plant table name to its layout and leaves the tables without records. The functions do
 * not depend on each other and can run in any order.
 */
#include "project/schema/impianti.h"

#include "project/schema/layouts.h"

namespace schema {

void CreaTabellaTUBAZIONI(const QString &d) { createTable(d, QStringLiteral("TUBAZIONI"), layouts::TUBAZIONI); }

void CreaTabellaGENERATORIPERZONA(const QString &d)
{
    createTable(d, QStringLiteral("GENERATORIPERZONA"), layouts::GENERATORIPERZONA);
}

void CreaTabellaSOLAREMETODOA(const QString &d)
{
    createTable(d, QStringLiteral("SOLAREMETODOA"), layouts::SOLAREMETODOA);
}

void CreaTabellaILLUMINAZIONE(const QString &d)
{
    createTable(d, QStringLiteral("ILLUMINAZIONE"), layouts::ILLUMINAZIONE);
}

// This one calls recreateTable where the others call createTable, so calling it again starts from
// an empty table; anything still needed from the old rows must be read before.
void CreaTabellaTEMPERATURERETE(const QString &d)
{
    recreateTable(d, QStringLiteral("TEMPERATURERETE"), layouts::TEMPERATURERETE);
}

void CreaTabellaCONDOTTEARIA(const QString &d)
{
    createTable(d, QStringLiteral("CONDOTTEARIA"), layouts::CONDOTTEARIA);
}

void CreaTabellaIMPIANTIPERZONA(const QString &d)
{
    createTable(d, QStringLiteral("IMPIANTIPERZONA"), layouts::IMPIANTIPERZONA);
}

void CreaTabellaTRASPORTO(const QString &d) { createTable(d, QStringLiteral("TRASPORTO"), layouts::TRASPORTO); }

} // namespace schema
