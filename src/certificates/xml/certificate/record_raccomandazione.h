#pragma once
// One recommended improvement of the certificate body.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/xml/element.h"

#include <QString>

// Appends to `interventoRaccomandato`, in order: `codice` (the measure's code, 0 to 5),
// `tipoInterventoRaccomandato` (the measure text, cut to the profile's length),
// `ristrutturazioneImportante` ("1" or "0"), `tempoRitornoInvestimento` (years) and
// `classificazioneRaggiungibile` with the reachable class and index.
void ScriviInterventoRaccomandato(ScritturaXML &scrittura, xml::Element nodo, int codice, const QString &descrizione,
                                  double indice, const QString &classe, int anniRitorno,
                                  bool ristrutturazioneImportante);
