#pragma once
// The spaces next to the heated volume (`altriAmbientiConfinanti` of `datiCalcolo`): the
// building-tree items of kind 9, unheated (ZONANONRISCALDATA) or conditioned by another plant.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

// Appends one unheated space to `ambiente`, from the EDIFICIO row the cursor stands on: its
// identifier, sunspace flag, reduction factor and its source, its twelve months (temperature,
// solar gains, extra flow, sensible internal gains) and the yearly sums (extra flow first). With
// `fittizio` the fixed placeholder of a project without such spaces (20 °C, no gains, factor
// 1.00), and the cursor is not read.
void ScriviAmbienteNonClimatizzato(ScritturaXML &scrittura, xml::Element ambiente, db::Table &edificio, bool fittizio);

// Appends one space conditioned by another plant: its identifier, its DPR 412 category and the
// fixed set-points 26.00 and 20.00. With `fittizio` the placeholder of category "E1 (1)".
void ScriviAmbienteClimatizzato(ScritturaXML &scrittura, xml::Element ambiente, db::Table &edificio, bool fittizio);

// Appends `ambientiNonClimatizzati` and `ambientiClimatizzati` with one `ambiente` per space of
// the kind, in the tree's order. A kind without spaces gives one placeholder where the profile
// has them, otherwise no container. `edificio` is the writer's own cursor on EDIFICIO: it is
// filtered for the walk and gets its filter back.
void ScriviAltriAmbientiConfinanti(ScritturaXML &scrittura, xml::Element altriAmbientiConfinanti, db::Table &edificio);
