#pragma once
// The parts of the building data for services other than climate control: the photovoltaic
// panels of the project with the balance of the electricity they produce and of its use by each
// service (`fotovoltaico`), and the lifts, stair lifts, goods lifts, escalators and moving
// walkways (`impianto` of `trasporto`).

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

class ContestoCertificato;
class Pratica;

// Appends `listaPannelli` (one `pannelli` per photovoltaic generator of the project, read
// through a cursor of its own in the table's order) and `risultati` to `fotovoltaico`, for the
// zone (-1 the whole building): the production of the zone's photovoltaic row (the building's
// for -1, the zone's share for a zone), the electricity each service uses of it, and the rest as
// exported, never below 0.
void ScriviFotovoltaico(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                        xml::Element fotovoltaico, qint64 zona);

// The children of one transport plant, from the current row of a TRASPORTO cursor (the row
// stays): its kind code, load, daily trips and travel height in format 5, or its kind, load,
// motor power and trips in format 4.
void ScriviImpiantoTrasporto(ScritturaXML &scrittura, ContestoCertificato &certificato, xml::Element impianto,
                             db::Table &trasporto);

// One `impianto` per row of the project's TRASPORTO, through a cursor of its own in the table's
// order, appended to `trasporto`; format 3 has no transport plants and appends nothing.
void ScriviTrasporto(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                     xml::Element trasporto);
