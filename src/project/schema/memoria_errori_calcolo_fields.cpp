/*
 * Defines the ErroriCalcolo layout behind the tables with the ERRORI_ prefix.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDUNICO", AutoInc},
    {"DESCRIZIONE", String, 250},
    {"IDERRORE", Integer},
    {"CODICERRORE", String, 2},
    {"IDRECORD", Integer},
};

// The automatic number is the whole key, so key order is the order in which rows were added.
constexpr IndexRow kIndexes[] = {
    {"", "IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout ErroriCalcolo{kFields, kIndexes};

} // namespace schema::layouts
