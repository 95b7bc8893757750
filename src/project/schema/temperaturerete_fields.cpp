#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDUNICOTUBAZIONI", Integer},
    {"CODICECHIAMANTI", String, 50},
    {"IDUNICO", AutoInc},
    {"TIPOCALCOLO", Integer},
    {"TIPODATOVALVOLA", Integer},
    {"T_ANNUALE", BCD, 2},
    {"TEMPERATURA_<mese>", BCD, 2},
    {"V1M", BCD, 2},
    {"T1M", BCD, 2},
    {"V1R", BCD, 2},
    {"T1R", BCD, 2},
    {"V2M", BCD, 2},
    {"T2M", BCD, 2},
    {"V2R", BCD, 2},
    {"T2R", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "IDUNICOTUBAZIONI;CODICECHIAMANTI;IDUNICO;", IndexKind::Primary},  // the final ";" names no field
};

} // namespace

constinit const TableLayout TEMPERATURERETE{kFields, kIndexes};

} // namespace schema::layouts
