#pragma once
// Creators of the small project tables, each in the work folder `directory`.

#include <QString>

namespace schema {

void CreaTabellaDETRAZIONI(const QString &directory);
void CreaTabellaSCHEDAINFORMATIVA(const QString &directory);
void CreaTabellaPDCPOTENZETERMICHE(const QString &directory);
void CreaTabellaPDCPOTENZEAUX(const QString &directory);
void CreaTabellaPDCCOP(const QString &directory);
void CreaTabellaPDCPOTENZERESIDUE(const QString &directory);
void CreaTabellaCOGENERATORI(const QString &directory);
void CreaTabellaCOGENCURVE(const QString &directory);
void CreaTabellaQUADROVENET(const QString &directory);
void CreaTabellaCONSUMI_DGN(const QString &directory);
void CreaTabellaTORARIE_DGN(const QString &directory);
// With one row per service ("RSC", "RFC", "ACS") and no day excluded in any month.
void CreaTabellaGGESCLUSIONEIMPIANTI_DGN(const QString &directory);
// With one record: a natural person, identified by cadastral data.
void CreaTabellaENEA(const QString &directory);

} // namespace schema
