/*
 * Defines the FabbisognoResiduo layout, the work table that is emptied and reused between runs.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDZONA", Integer},
    {"IDGENERATORE", Integer},
    {"IDSERVIZIO", Integer},
    {"MESE", Integer},
    {"IDUNICO", AutoInc},
    {"VALORE", BCD, 4},
    {"FABBRESIDUO", BCD, 4},
};

// Rows group by zone, then generator, service and month; IDUNICO separates rows equal in all four.
constexpr IndexRow kIndexes[] = {
    {"", "IDZONA;IDGENERATORE;IDSERVIZIO;MESE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout FabbisognoResiduo{kFields, kIndexes};

} // namespace schema::layouts
