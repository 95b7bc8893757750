// The energy carriers of the shared archives; other parts find a carrier by DESCRIZIONE.
// The heating values are reals (MJ per unit of UNITAMISURA).

#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDUNICO", AutoInc},
    {"DESCRIZIONE", String, 50},
    {"PCI", Float},
    {"PCS", Float},
    {"UNITAMISURA", String, 10},
    {"FATTORECO2", BCD, 2},
    {"COSTOUNITARIO", BCD, 3},
    {"STATO", Integer},
    {"FP_NREN", BCD, 2},
    {"FP_REN", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "IDUNICO", IndexKind::Primary},
    {"DescrizioneIndex", "DESCRIZIONE"},
};

} // namespace

constinit const TableLayout COMBUSTIBILI{kFields, kIndexes};

} // namespace schema::layouts
