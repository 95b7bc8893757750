/*
 * Defines the PLANIMETRIE layout, a single wide table for the entities of the drawings, told apart
 * by TIPO and linked to one another through PADRE.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// IDVANIFITTIZI is text of limited length, unlike the other identifiers here, which are integers;
// code that joins on it cannot treat it as one key.
constexpr FieldRow kFields[] = {
    {"IDTAVOLA", Integer},
    {"PADRE", Integer},
    {"IDENTITA", Integer},
    {"IDUNICO", AutoInc},
    {"TIPO", String, 1},
    {"DESCRIZIONE", String, 60},
    {"ALTEZZA", BCD, 2},
    {"SUPERFICIENETTA", BCD, 2},
    {"SOLAIOSUP", String, 20},
    {"CONFINESUP", Integer},
    {"SOLAIOINF", String, 20},
    {"CONFINEINF", Integer},
    {"STRUTTURA", String, 20},
    {"CONFINE", Integer},
    {"STRUTTURAPARA", String, 20},
    {"ALTEZZAPARA", BCD, 2},
    {"STRUTTURACASSO", String, 20},
    {"ALTEZZACASSO", BCD, 2},
    {"DIVISORIA", Boolean},
    {"LUNGHEZZA", BCD, 2},
    {"IDPARETE", Integer},
    {"ICONA", SmallInt},
    {"STRUTTURAPT", String, 20},
    {"DIMENSIONEPT", String, 15},
    {"LUNGHEZZAPT", BCD, 2},
    {"VANOSOLOTRAMEZZE", Boolean},
    {"EST1", Float},
    {"NORD1", Float},
    {"ENTITAFITTIZIA", Boolean},
    {"IDVANOPADRE", Integer},
    {"IDVANIFITTIZI", String, 20},
    {"IDENTIFICATIVOVANO", String, 60},
};

// The key starts with the drawing and then the parent, so the children of one PADRE in one
// IDTAVOLA lie next to each other in key order.
constexpr IndexRow kIndexes[] = {
    {"", "IDTAVOLA;PADRE;IDENTITA;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout PLANIMETRIE{kFields, kIndexes};

} // namespace schema::layouts
