#pragma once
// The certificate file of the Emilia-Romagna registry (SACE): root `Cert2016` in the registry's
// namespace holding `Certificato`: the certificate data of the record, the cadastral rows, the
// owners, the reachable totals, the plant systems with their energy sources, the building's
// emission index and the improvement measures. The national writer appends `datiCalcolo` to the
// saved file afterwards (the export run).

#include "platform/xml/document.h"

#include <QString>
#include <QStringList>

class ContestoSACE;

// The document of the context's record and grids, its codes taken from the lookup document,
// with the root's namespace. It also stores the six CO2 fields of the record (each service's
// emissions summed over its carriers, 0 for a service without them), which the national part
// reads. `mancanti` gets one line for each code the lists lack (naming the list and the texts
// looked for) and each value the record cannot give; their elements are empty or left out. A
// table that cannot be read throws db::Error.
xml::Document DocumentoXMLSACE(ContestoSACE &contesto, const xml::Document &lookup, const QString &spazioNomi,
                               QStringList *mancanti = nullptr);

// Loads the lookup file of the date of issue from the system folder, builds the document with
// the installation's namespace and saves it over `file`. A missing namespace setting or lookup
// file, a code the lists lack, a table or the file that cannot be written throw
// (ErroreEsportazioneXML, xml::Error, db::Error); the file is then left as it was.
void ScriviXMLSACE(ContestoSACE &contesto, const QString &file);

// The envelope quality texts that "ClassePrestazionale" codes. Winter: EPH,nd against the
// reference of the 2021 reference building per m² ("Qualità alta" up to the reference, "Qualità
// media" up to 1.7 times it). Summer: Asol,est/Asup,utile against 0.03 and Y,IE against 0.14.
QString QualitaInvernaleSACE(double ephnd, double riferimento);
QString QualitaEstivaSACE(double asolSuAsup, double yie);
