#pragma once
// What the regional registry files say of the program that wrote them: its name and version,
// its maker and the statement of its conformity with the calculation standards (with the
// number of the conformity certificate, an installation setting). One source for every
// regional file, so that they never disagree.

#include <QString>
#include <QStringList>

QString NomeSoftwareRegistri();        // "Quovara8 v. 8.01s"
QString ProduttoreSoftwareRegistri();  // the maker's company name
QString DichiarazioneConformitaSoftware();
// True when the installation holds the number of the conformity certificate.
bool NumeroCertificatoSoftwareImpostato();

