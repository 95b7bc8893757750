/*
 * Defines the columns and key of the BilancioEnergetico layout, from which
 * CreaMemoriaBilancioEnergetico makes its in-memory table.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"DESCRIZIONE", String, 100},
    {"COMBUSTIBILE", String, 100},
    {"RSC", BCD, 2},
    {"ACS", BCD, 2},
    {"RFC", BCD, 2},
    {"VEN", BCD, 2},
    {"ILL", BCD, 2},
    {"TRA", BCD, 2},
    {"TOTALE", BCD, 2},
    {"UM", String, 10},
    {"ELETTRICITA", Integer},
};

// ORDINE sorts the rows; the automatic IDUNICO keeps the key unique when two rows share an ORDINE.
constexpr IndexRow kIndexes[] = {
    {"", "ORDINE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout BilancioEnergetico{kFields, kIndexes};

} // namespace schema::layouts
