#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDZONA", Integer},
    {"SERVIZIO", String, 3},
    {"IDUNICO", AutoInc},
    {"ORE<1..24>", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "IDZONA;SERVIZIO;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout TORARIE_DGN{kFields, kIndexes};

} // namespace schema::layouts
