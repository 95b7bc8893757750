#pragma once
// The unit of a drawing file ($INSUNITS) and the drawing taken from it into metres, the unit of
// the program and of the project: every length of every entity (hatches and dimensions kept as
// read among them), of the blocks, of the dimension styles and of the header, by one factor.

#include "cad/geometry/contesto_disegno.h"

#include <QString>
#include <vector>

namespace cad {

inline constexpr int kUnitaMetri = 6;

// Metres per unit of an $INSUNITS code; 0 for 0 (no unit) and for codes the format does not know.
double MetriPerUnitaDXF(int codice);
// The unit's name in words ("millimetri"), empty for codes without a unit.
QString NomeUnitaDXF(int codice);
// What the message line says of the unit of a file opened.
QString MessaggioUnitaDXF(int codice);
// The units offered when the drawing's unit is to be chosen, in the order of the choice.
const std::vector<int> &UnitaProposteDXF();

// One record (a head or a continuation) times the factor; the kept pairs and the hatch a kept
// HATCH shows follow. Block references keep their scale factors: their blocks are scaled.
void ScalaRecord(InfoEntita &r, double fattore, double passoCorde);
// The pairs of an entity or of a table record kept as read (from its keyword on).
void ScalaCoppie(std::vector<CoppiaDXF> &coppie, double fattore);

// The records of the lists from those indexes on.
void ScalaRecordDa(ListaRecord &lista, std::size_t da, double fattore, double passoCorde);
// The whole drawing: entities, blocks, dimension styles, the header's lengths, the line types
// from `primoTipoLinea` on (those of the file), the default height; the extents recomputed.
void ScalaDisegno(ContestoDisegno &ctx, double fattore, std::size_t primoTipoLinea);

}  // namespace cad
