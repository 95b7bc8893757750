/*
 * Defines the TrasmittanzaMedia layout, shared by the tables with the UMED_ and UMED30_ prefixes.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"ZONA", String, 30},
    {"VANO", String, 30},
    {"CONFINE", String, 30},
    {"TIPO", Integer},
    {"DESCRIZIONE", String, 70},
    {"CODICE", String, 15},
    {"IDUNICO", AutoInc},
    {"LIMITE", BCD, 3},
    {"CALCOLATO", BCD, 3},
    {"VERIFICATA", SmallInt},
};

// The key order differs from the column order: DESCRIZIONE comes before CONFINE, and CODICE takes
// no part in the sorting.
constexpr IndexRow kIndexes[] = {
    {"", "ZONA;VANO;DESCRIZIONE;CONFINE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout TrasmittanzaMedia{kFields, kIndexes};

} // namespace schema::layouts
