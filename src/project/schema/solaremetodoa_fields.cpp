#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDGENERATORE", Integer},
    {"FABBISOGNOAPPLICATO", BCD, 2},
    {"IDUNICO", AutoInc},
    {"FSOL", BCD, 2},
    {"QPAR", BCD, 2},
    {"QBU", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "IDGENERATORE;FABBISOGNOAPPLICATO;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout SOLAREMETODOA{kFields, kIndexes};

} // namespace schema::layouts
