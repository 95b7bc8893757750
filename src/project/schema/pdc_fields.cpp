/*
 * Defines the PDC layout, which stores one value per row under a generator and a pair of source
 * temperatures.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDGENERATORE", Integer},
    {"TSORGENTECALDA", Integer},
    {"TSORGENTEFREDDA", Integer},
    {"IDUNICO", AutoInc},
    {"VALORE", Float},
};

// IDUNICO lets the same generator and temperature pair occur more than once.
constexpr IndexRow kIndexes[] = {
    {"", "IDGENERATORE;TSORGENTECALDA;TSORGENTEFREDDA;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout PDC{kFields, kIndexes};

} // namespace schema::layouts
