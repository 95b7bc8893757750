// STRATISTRUTTUREV and STRATISTRUTTUREH, with their twins for unheated zones.

#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDUNICOSTRUTTURA", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"CODICESTRATO", String, 15},
    {"LOOKDESCRIZIONE", String, 1},
    {"SPESSORE", Integer},
    {"CONDUTTANZAUNITARIA", BCD, 4},
    {"RESISTENZATERMICA", BCD, 4},
    {"TI", BCD, 2},
    {"TE", BCD, 2},
    {"PSI", BCD, 0},
    {"PSE", BCD, 0},
    {"PPI", BCD, 0},
    {"PPE", BCD, 0},
    {"FATTOREIGROSCOPICO", Float},
    {"SPESSOREEQUIVALENTE", Float},
    {"SPESSORECUMULATO", Float},
    {"RESISTENZAVAPORE", Float},
    {"CONDENSATO", SmallInt},
    {"CONDENSAMENSILE", Float},
    {"LOOKPERMEABILITA1", SmallInt},
    {"MASSASUPERFICIALE", BCD, 2},
    {"MASSAVOLUMICA", BCD, 2},
    {"CONSIDERAMS", Boolean},
    {"CALORESPECIFICO", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "IDUNICOSTRUTTURA;ORDINE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout STRATISTRUTTURE{kFields, kIndexes};

} // namespace schema::layouts
