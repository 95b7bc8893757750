/*
 * Pairs the GENERATORE name with its layout; no record is appended.
 */
#include "project/schema/generatore.h"

#include "project/schema/layouts.h"

namespace schema {

void CreaTabellaGENERATORE(const QString &d)
{
    createTable(d, QStringLiteral("GENERATORE"), layouts::GENERATORE);
}

} // namespace schema
