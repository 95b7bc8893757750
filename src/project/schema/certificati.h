#pragma once
// Creators of the certificate data: the qualification and certificate data, the Liguria and
// Piemonte (SICEE) forms, the class G self-declaration, the Emilia-Romagna (SACE) data and the
// ITACA scoring sheets.

#include <QString>

namespace schema {

void CreaTabellaQUALIFICAZIONE(const QString &directory);
void CreaTabellaLIGURIA(const QString &directory);
void CreaTabellaAUTODICHIARAZIONEG(const QString &directory);
void CreaTabellaQUADROSICEE(const QString &directory);
void CreaTabellaQUADROSACE(const QString &directory);
// With one row: CENTROSTORICO false.
void CreaTabellaITACA(const QString &directory);
// With one row of nothing but its key.
void CreaTabellaVEAITACA(const QString &directory);

} // namespace schema
