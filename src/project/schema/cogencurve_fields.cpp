/*
 * Defines the layout of COGENCURVE, whose rows belong to a cogenerator through IDCOGENERATORE.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDCOGENERATORE", Integer},
    {"IDUNICO", AutoInc},
    {"FC_EL", BCD, 4},
    {"PARAMETRO_GAMMA", BCD, 4},
    {"PARAMETRO_DELTA", BCD, 4},
    {"FC_TH", BCD, 4},
    {"P_EL_OUT", BCD, 4},
    {"P_TH_OUT", BCD, 4},
    {"P_IN", BCD, 4},
};

// Keeps a cogenerator's rows together and sorted by FC_EL; IDUNICO lets two rows have the same
// FC_EL.
constexpr IndexRow kIndexes[] = {
    {"", "IDCOGENERATORE;FC_EL;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout COGENCURVE{kFields, kIndexes};

} // namespace schema::layouts
