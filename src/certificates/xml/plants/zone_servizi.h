#pragma once
// The zones of the calculation data once per service (`zone`): the heated, cooled, hot-water,
// ventilated and lighting zones, and the records of the last three (`zonaW`, `zonaV`, `zonaL`)
// with their service's characteristics and need. The zones, their rooms and lighting rows are
// read through cursors of their own on the project's work folder.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/xml/element.h"

class ContestoCertificato;
class Pratica;

// Fills `zonaW`: identifier, daily hot-water volume, delivery and mains temperatures, need.
void ScriviZonaACS(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica, xml::Element zonaW,
                   qint64 zona);

// Fills `zonaV`: identifier, mechanical or not, supply flow and temperature, extract flow, exposed
// façades, airtightness class (its text compared without regard to case) and n50, need.
void ScriviZonaVentilazione(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                            xml::Element zonaV, qint64 zona);

// Fills `zonaL`: identifier, the installed lamp power of the rooms (the first lighting row of
// each, the power written with "." whatever the locale), their maintained illuminance as the
// mean weighted by the rooms' areas (the plain mean when none has an area), truncated to a whole
// number, and the zone's lighting need.
void ScriviZonaIlluminazione(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                             xml::Element zonaL, qint64 zona);

// Appends to `zone` the five lists in the format's order, each with one record per zone (kind
// 1, in tree order): every zone heated; cooled every zone when the building's cooling is
// generated centrally (kind 2), those with ZONACONRFC when zone by zone (kind 3), none
// otherwise; with hot water those with ZONACONACS; ventilated those with RSC_UTA and
// DIST_ARIA_PRESENTE; lit those whose category is neither "E1 (1)" nor "E1 (2)". The lighting
// list's name is the format's.
void ScriviZoneServizi(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica, xml::Element zone);
