#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// Part-load degradation of heat pumps (prospetti 27 and 28): rows without IDGENERATORE
// are the template that every heat pump copies under its own key.
constexpr FieldRow kFields[] = {
    {"IDGENERATORE", Integer},
    {"PROSPETTO", Integer},
    {"CR", BCD, 2},
    {"CD", BCD, 3},
    {"IDUNICO", AutoInc},
};

constexpr IndexRow kIndexes[] = {
    {"", "IDGENERATORE;PROSPETTO;CR;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout PDCPROSPETTO2728{kFields, kIndexes};

} // namespace schema::layouts
