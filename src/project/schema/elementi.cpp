/*
 * Ties each table name of the element set to its layout. Tables with an unheated twin go through
 * one helper that works out the name; subjects and ground elements have no twin and call
 * createTable directly.
 */
#include "project/schema/elementi.h"

#include "project/schema/layouts.h"

namespace schema {

namespace {

void crea(const QString &directory, const char *table, bool riscaldato, const TableLayout &layout)
{
    createElementTable(directory, elementTableName(table, riscaldato), layout);
}

} // namespace

void CreaTabellaELEMENTI(const QString &d, bool riscaldato)
{
    crea(d, "ELEMENTI", riscaldato, layouts::ELEMENTI);
}

void CreaTabellaSOGGETTI(const QString &d)
{
    createTable(d, QStringLiteral("SOGGETTI"), layouts::SOGGETTI);
}

// Both flags are bool, so swapped arguments still compile: (true, false) makes the unheated
// STRUTTUREV, (false, true) the heated STRUTTUREH. Both names share one layout.
void CreaTabellaSTRUTTURE(const QString &d, bool verticali, bool riscaldato)
{
    crea(d, verticali ? "STRUTTUREV" : "STRUTTUREH", riscaldato, layouts::STRUTTURE);
}

void CreaTabellaSTRATISTRUTTURE(const QString &d, bool verticali, bool riscaldato)
{
    crea(d, verticali ? "STRATISTRUTTUREV" : "STRATISTRUTTUREH", riscaldato, layouts::STRATISTRUTTURE);
}

void CreaTabellaINFISSI(const QString &d, bool riscaldato)
{
    crea(d, "INFISSI", riscaldato, layouts::INFISSI);
}

void CreaTabellaPONTITERMICI(const QString &d, bool riscaldato)
{
    crea(d, "PONTITERMICI", riscaldato, layouts::PONTITERMICI);
}

void CreaTabellaTERRENO(const QString &d)
{
    createTable(d, QStringLiteral("TERRENO"), layouts::TERRENO);
}

} // namespace schema
