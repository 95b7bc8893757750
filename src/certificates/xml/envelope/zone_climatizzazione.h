#pragma once
// The heated and cooled zones of the calculation data (`zonaH`, `zonaC`): the zone's
// identifier and size, its emitters and controls, and under `risultati` the monthly and yearly
// balance of its envelope followed by those of the emission and the control sub-systems, from
// the certificate's result tables of the last calculation. In the Emilia-Romagna registry's file the
// heated zone of a project in that region also carries the registry's data and codes. The zone and its plant links are read through
// cursors of their own on the project's work folder.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

class ContestoCertificato;
class Pratica;

// Fills `zonaH` for the zone: identifier, size, emission and regulation (none when the project
// has the placeholder of a missing heating plant and the format says so), `risultati`, and, in the
// Emilia-Romagna registry's file, that registry's data when DATI REGIONE is exactly "EMILIA ROMAGNA". The efficiencies are
// ratios (0.95), the stored monthly percentages divided by 100. A zone key no zone has is listed
// as missing.
void ScriviZonaRiscaldamento(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                             xml::Element zonaH, qint64 zona);

// Fills `zonaC` for the zone, as `zonaH` with the cooling emitters, controls and results.
void ScriviZonaRaffrescamento(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                              xml::Element zonaC, qint64 zona);

// Appends the Emilia-Romagna data of the zone on the cursor's row (EDIFICIO) to `zonaH`.
void ScriviDatiZonaEmiliaRomagna(ScritturaXML &scrittura, ContestoCertificato &certificato, xml::Element zonaH,
                                 db::Table &zona);

// The zone's design ventilation loss per kelvin, DISPERSIONEVENTILAZIONE / (20 − TEMPERATURA):
// 0 when the design temperature is 20 °C, and the zone is named in the export's warnings.
double CoefficienteVentilazioneZona(ScritturaXML &scrittura, db::Table &zona, double temperaturaProgetto);
