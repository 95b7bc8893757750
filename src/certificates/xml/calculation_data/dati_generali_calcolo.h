#pragma once
// The general data of the calculation data section (`datiGenerali` of `datiCalcolo`): kind of
// work, calculation procedure and method, location, floors, building permit, degree days,
// climate zone, coordinates, altitude and the site's monthly climate series.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/xml/element.h"

#include <QString>

class ContestoCertificato;
class Pratica;

// tipologiaIntervento of DATI TIPOINTERVENTO (compared as text): "11" "0", "12" and "13" "2",
// "14" "3", "15" "4"; then, in the profile's extended list, "16" to "18" "5" and any other
// text "6"; otherwise any other text "5".
QString CodiceTipologiaIntervento(const FormatProfile &profilo, const QString &tipoIntervento);

// nPianiComplessivi and nPianiFTRisc of DATI NUMEROPIANI: "1" and "2" as they stand, any other
// text "3".
QString CodiceNumeroPiani(const QString &numeroPiani);

// Appends the general data to `datiGenerali`, from the project's DATI and the certificate
// record. The permit date is written only for an evaluation of kind 1, and an empty one is
// listed as missing.
void ScriviDatiGeneraliCalcolo(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                               xml::Element datiGenerali);
