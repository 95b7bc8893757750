#pragma once
// The air-handling unit of a heating plant (`UTA`: heat recovery, humidification, the coil's
// need and the fans' electricity) and the solar thermal field that serves a plant's heating or
// hot water (`solareTermico`: the collectors and their monthly and yearly production).

#include "certificates/xml/writing/scrittura_xml.h"
#include "certificates/xml/plants/servizio_impianto_xml.h"
#include "platform/xml/element.h"

class ContestoCertificato;
class Pratica;

// Appends `UTA` to the plant element when the row distributes air (DIST_ARIA_PRESENTE) through
// an air-handling unit (RSC_UTA).
void ScriviUTA(ScritturaXML &scrittura, ContestoCertificato &certificato, xml::Element impianto,
               const ServizioImpiantoXML &servizio);

// Appends `solareTermico` to the plant element when solar thermal generators of the plant (of
// any plant for a negative plant key) serve the service: heating ('H', with the combined flag
// heating or hot water) or hot water ('W'). The generators are read through a cursor of their
// own, in the table's order; the first gives the collectors' data, the method-B ones their area,
// all of them their producible heat. The extra energy is the producible heat less the useful
// heat for heating and for hot water, never below 0.
void ScriviSolareTermico(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                         xml::Element impianto, const ServizioImpiantoXML &servizio);
