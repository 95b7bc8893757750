#pragma once
// Creators of the plant tables: pipe runs, generator and plant links per zone, solar method A,
// room lighting, network temperatures, air ducts and transport.

#include <QString>

namespace schema {

void CreaTabellaTUBAZIONI(const QString &directory);
void CreaTabellaGENERATORIPERZONA(const QString &directory);
void CreaTabellaSOLAREMETODOA(const QString &directory);
// Also made in "MEMORY" for the clipboard, where IDUNICO still numbers itself.
void CreaTabellaILLUMINAZIONE(const QString &directory);
// An existing TEMPERATURERETE is dropped first, with its rows.
void CreaTabellaTEMPERATURERETE(const QString &directory);
void CreaTabellaCONDOTTEARIA(const QString &directory);
void CreaTabellaIMPIANTIPERZONA(const QString &directory);
void CreaTabellaTRASPORTO(const QString &directory);

} // namespace schema
