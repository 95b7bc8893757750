/*
 * Defines the layout of COGENERATORI, whose rows are modules tied to a generator through
 * IDGENERATORE.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDGENERATORE", Integer},
    {"IDUNICO", AutoInc},
    {"MODULOATTIVO", Boolean},
    {"NOMEMODULO", String, 30},
    {"P_EL_OUT_NOM", BCD, 2},
    {"P_TH_OUT_NOM", BCD, 2},
    {"ETA_EL_NOM", BCD, 4},
    {"ETA_TH_NOM", BCD, 4},
    {"FC_EL_MIN", BCD, 2},
};

// Keeps a generator's modules together, in the order of their self-numbered IDUNICO.
constexpr IndexRow kIndexes[] = {
    {"", "IDGENERATORE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout COGENERATORI{kFields, kIndexes};

} // namespace schema::layouts
