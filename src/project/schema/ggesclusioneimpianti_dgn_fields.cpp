/*
 * Lays out a table with one service code per row and a whole number for each month, named by month
 * alone.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"SERVIZIO", String, 3},
    {"IDUNICO", AutoInc},
    {"<mese>", Integer},
};

constexpr IndexRow kIndexes[] = {
    {"", "SERVIZIO;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout GGESCLUSIONEIMPIANTI_DGN{kFields, kIndexes};

} // namespace schema::layouts
