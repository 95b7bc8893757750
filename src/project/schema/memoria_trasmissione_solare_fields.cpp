/*
 * Defines the TrasmissioneSolare layout, which sets a limit beside the calculated value and the
 * outcome.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"CODICE", String, 15},
    {"DESCRIZIONE", String, 200},
    {"IDUNICO", AutoInc},
    {"TIPO", Integer},
    {"LIMITE", BCD, 3},
    {"CALCOLATO", BCD, 3},
    {"VERIFICATA", SmallInt},
};

// CODICE may repeat from row to row, because IDUNICO makes each key distinct.
constexpr IndexRow kIndexes[] = {
    {"", "CODICE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout TrasmissioneSolare{kFields, kIndexes};

} // namespace schema::layouts
