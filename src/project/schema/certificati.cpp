/*
 * Creates the certificate tables in the folder given, each from its own layout; ITACA and VEAITACA
 * also receive a first row.
 */
#include "project/schema/certificati.h"

#include "project/schema/layouts.h"

namespace schema {

void CreaTabellaQUALIFICAZIONE(const QString &d)
{
    createTable(d, QStringLiteral("QUALIFICAZIONE"), layouts::QUALIFICAZIONE);
}

void CreaTabellaLIGURIA(const QString &d) { createTable(d, QStringLiteral("LIGURIA"), layouts::LIGURIA); }

void CreaTabellaAUTODICHIARAZIONEG(const QString &d)
{
    createTable(d, QStringLiteral("AUTODICHIARAZIONEG"), layouts::AUTODICHIARAZIONEG);
}

void CreaTabellaQUADROSICEE(const QString &d)
{
    createTable(d, QStringLiteral("QUADROSICEE"), layouts::QUADROSICEE);
}

void CreaTabellaQUADROSACE(const QString &d)
{
    createTable(d, QStringLiteral("QUADROSACE"), layouts::QUADROSACE);
}

void CreaTabellaITACA(const QString &d)
{
    const QString table = QStringLiteral("ITACA");
    // The braces nest as list of records, record, and pair of field name and value; fields not
    // named are given no value here.
    appendRecords(createTable(d, table, layouts::ITACA), table, {{{"CENTROSTORICO", false}}});
}

void CreaTabellaVEAITACA(const QString &d)
{
    const QString table = QStringLiteral("VEAITACA");
    // An empty record still adds a row, whereas an empty list would add none.
    appendRecords(createTable(d, table, layouts::VEAITACA), table, {InitialRecord{}});
}

} // namespace schema
