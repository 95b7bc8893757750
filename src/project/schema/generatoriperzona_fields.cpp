/*
 * Lays out the link table between generators and zones, with one flag per service on each link.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDGENERATORE", Integer},
    {"IDZONA", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"LOOKDESCRIZIONE", String, 100},
    {"LOOKTIPOGENERATORE", String, 100},
    {"RSC", Boolean},
    {"ACS", Boolean},
    {"RFC", Boolean},
    {"FV_MILLESIMI", BCD, 2},
    {"LOOKDESCRIZIONE2", String, 100},
};

// The primary key leads from a generator to its zones; ZonaIndex leads back, in ORDINE.
constexpr IndexRow kIndexes[] = {
    {"", "IDGENERATORE;IDZONA;ORDINE;IDUNICO", IndexKind::Primary},
    {"ZonaIndex", "IDZONA;ORDINE"},
};

} // namespace

constinit const TableLayout GENERATORIPERZONA{kFields, kIndexes};

} // namespace schema::layouts
