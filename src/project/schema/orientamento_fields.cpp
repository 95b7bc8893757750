#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// One exposure coefficient per orientation, looked up by the upper-cased name.
constexpr FieldRow kFields[] = {
    {"IDUNICO", AutoInc},
    {"ORIENTAMENTO", String, 20},
    {"VALORE", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout ORIENTAMENTO{kFields, kIndexes};

} // namespace schema::layouts
