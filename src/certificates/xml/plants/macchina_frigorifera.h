#pragma once
// The chiller of a cooling plant in the calculation data (`macchinaFrigorifera`): its nominal
// EER, its kind, and the correction factors of its efficiency, the first month by month from
// the machine's load and the outdoor temperature (the appendix C coefficients of the cooling
// standard), the others as the certifier entered them.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

class ContestoCertificato;
class Pratica;

// Fills `macchinaFrigorifera` from the building row that carries the cooling data (the plant,
// or the zone with `perZona`), whose results (rows 19, 20 and -101 of the cooling table) are
// the whole building's or, with `perZona`, the zone's. A load whose appendix C coefficients the
// shared archive lacks counts as 1, as in the calculation, and is named in the export's warnings.
void ScriviMacchinaFrigorifera(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                               xml::Element macchina, db::Table &riga, bool perZona);
