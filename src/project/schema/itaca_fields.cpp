/*
 * Lays out the table of the ITACA score sheet, where computed values, their limits and the
 * resulting criteria share one row.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// Fields follow the order value, limit, criterion, as in QH, QHLIM, CRITERIO213; GTOT and YIETOT
// have no limit field. YIETOT alone has four decimals.
constexpr FieldRow kFields[] = {
    {"IDUNICO", AutoInc},
    {"UMEDIA", BCD, 2},
    {"UMEDIALIM", BCD, 2},
    {"CRITERIO212", BCD, 2},
    {"QH", BCD, 2},
    {"QHLIM", BCD, 2},
    {"CRITERIO213", BCD, 2},
    {"EPI", BCD, 2},
    {"RAPPORTOSV", BCD, 2},
    {"GRADIGIORNO", Integer},
    {"EPILIM", BCD, 2},
    {"CRITERIO214", BCD, 2},
    {"GTOT", BCD, 2},
    {"CRITERIO215", BCD, 2},
    {"YIETOT", BCD, 4},
    {"CRITERIO216", BCD, 2},
    {"QC", BCD, 2},
    {"ZONACLIMATICA", String, 1},
    {"QCLIM", BCD, 2},
    {"CRITERIO217", BCD, 2},
    {"EPE", BCD, 2},
    {"EPELIM", BCD, 2},
    {"CRITERIO218", BCD, 2},
    {"EPACS", BCD, 2},
    {"EPACSFS", BCD, 2},
    {"NPIANI", Integer},
    {"CENTROSTORICO", Boolean},
    {"CRITERIO221", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout ITACA{kFields, kIndexes};

} // namespace schema::layouts
