/*
 * Lays out the table of consumption per carrier and period, with the billed and the calculated
 * figures side by side in one row.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"COMBUSTIBILE", String, 30},
    {"ANNO", Integer},
    {"DAL", DateTime},
    {"AL", DateTime},
    {"IDUNICO", AutoInc},
    {"DESCRIZIONE", String, 50},
    {"COSTOTOTALE", BCD, 2},
    {"CONSUMO", BCD, 2},
    {"COSTOUNITARIO", BCD, 2},
    {"UTILIZZO", BCD, 2},
    {"UM", String, 10},
    {"CONSUMODGN", BCD, 2},
    {"DIFFERENZA", BCD, 2},
    {"VARIAZIONE", BCD, 2},
    {"CONGRUITA", String, 1},
    {"PCI", BCD, 2},
    {"CONSUMOKWH", BCD, 2},
};

// Rows sort by year, then period, then carrier; IDUNICO lets two rows share all four values.
constexpr IndexRow kIndexes[] = {
    {"", "ANNO;DAL;AL;COMBUSTIBILE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout CONSUMI_DGN{kFields, kIndexes};

} // namespace schema::layouts
