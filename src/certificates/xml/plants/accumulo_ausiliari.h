#pragma once
// The storage tank of one plant service (`accumulo`: its loss coefficient, mean temperature,
// volume, place and monthly losses) and the service's auxiliary electricity split by subsystem
// (`ausiliariElettrici`: generation, air handling, distribution and emission).

#include "certificates/xml/writing/scrittura_xml.h"
#include "certificates/xml/plants/servizio_impianto_xml.h"
#include "platform/xml/element.h"

class ContestoCertificato;
class Pratica;

// Appends `accumulo` to the plant element when the service has a tank (ACCUMULATORERSC,
// ACCUMULATOREACS or ACCUMULATORERFC of the row). The place of a heating or hot-water tank is
// looked up in EDIFICIO through a cursor of its own: no such item "0", a space outside the heated
// zones (TIPO 9) "2", any other "1"; a cooling tank in surroundings from 20 to 26 °C "1", else "0".
// The heating tank of a combined plant reports the hot water's storage losses too.
void ScriviAccumulo(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                    xml::Element impianto, const ServizioImpiantoXML &servizio);

// Appends `valoriMensili` and `valoriAnnuali` to `ausiliariElettrici`: per month the generation
// and emission auxiliaries, the rest of the total as distribution, and 0 for the air handling;
// the year as the sums of the months. The heating auxiliaries add those of the plant's zone links,
// chosen by bound keys through a cursor of its own (the links of the plant, and of the zone when
// the service is one zone's).
void ScriviAusiliariElettrici(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                              xml::Element ausiliariElettrici, const ServizioImpiantoXML &servizio);
