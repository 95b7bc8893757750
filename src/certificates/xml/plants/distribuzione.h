#pragma once
// The distribution circuits of one plant service (`distribuzione` of an `impianto` of the
// calculation data): the water circuit of heating or cooling with its pipes and the mean water
// temperatures, the air circuit with its ducts and air temperatures when the plant distributes
// air, or the hot-water circuit; each with its efficiency and its monthly and yearly balance.

#include "certificates/xml/writing/scrittura_xml.h"
#include "certificates/xml/plants/servizio_impianto_xml.h"
#include "platform/xml/element.h"

class ContestoCertificato;
class Pratica;

// Appends `distribuzione` to the plant element `impianto` with one `circuito` (hot water; heating
// or cooling without air distribution) or two (heating or cooling with air distribution, the
// water circuit first). A cooling service of direct expansion (no network of chilled water) has
// no water circuit, and no `distribuzione` without an air circuit, where the format allows it
// (`distribuzioneObbligatoria`).
// The pipes and ducts are read through cursors of their own; the air temperatures of the duct
// network are computed on a copy of the ducts in memory, so that nothing of the project changes.
// A figure the calculation library cannot compute (a circuit without the emitters' design
// power, ducts whose diameters give no transmittance) is listed as missing.
void ScriviDistribuzione(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                         xml::Element impianto, const ServizioImpiantoXML &servizio);
