/*
 * Defines the RiepilogoCombustibili layout, with consumption and cost side by side in one row per
 * entry and the consumption also split by month.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// A name with <mese> is a pattern for a series of monthly columns, so the last seven rows add many
// more columns than they show; costs have totals only and no monthly series.
constexpr FieldRow kFields[] = {
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"COMBUSTIBILE", String, 100},
    {"RSCCONSUMO", BCD, 2},
    {"ACSCONSUMO", BCD, 2},
    {"RFCCONSUMO", BCD, 2},
    {"VENCONSUMO", BCD, 2},
    {"ILLCONSUMO", BCD, 2},
    {"TRACONSUMO", BCD, 2},
    {"TOTALECONSUMO", BCD, 2},
    {"UMCONSUMO", String, 10},
    {"RSCCOSTO", BCD, 2},
    {"ACSCOSTO", BCD, 2},
    {"RFCCOSTO", BCD, 2},
    {"VENCOSTO", BCD, 2},
    {"ILLCOSTO", BCD, 2},
    {"TRACOSTO", BCD, 2},
    {"TOTALECOSTO", BCD, 2},
    {"COSTOUNITARIO", BCD, 3},
    {"ELETTRICITA", Integer},
    {"RSCCONSUMO<mese>", BCD, 2},
    {"ACSCONSUMO<mese>", BCD, 2},
    {"RFCCONSUMO<mese>", BCD, 2},
    {"VENCONSUMO<mese>", BCD, 2},
    {"ILLCONSUMO<mese>", BCD, 2},
    {"TRACONSUMO<mese>", BCD, 2},
    {"TOTALECONSUMO<mese>", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "ORDINE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout RiepilogoCombustibili{kFields, kIndexes};

} // namespace schema::layouts
