#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDZONA", Integer},
    {"IDTAVOLA", AutoInc},
    {"ESTENSIONE", String, 4},  // "JPEG" is four letters
    {"NOMEORIGINALE", String, 250},
    {"MOLTX", Float},
    {"MOLTY", Float},
    {"ANGOLO", Float},
};

constexpr IndexRow kIndexes[] = {
    {"", "IDZONA;IDTAVOLA", IndexKind::Primary},
};

} // namespace

constinit const TableLayout TAVOLE{kFields, kIndexes};

} // namespace schema::layouts
