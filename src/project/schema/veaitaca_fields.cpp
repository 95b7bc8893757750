#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDUNICO", AutoInc},
    {"EPI", BCD, 2},
    {"EPILIM", BCD, 2},
    {"CRITERIOB12", BCD, 2},
    {"QW", BCD, 2},
    {"QLW", BCD, 2},
    {"QGW", BCD, 2},
    {"QGELW", BCD, 2},
    {"QAUXW", BCD, 2},
    {"VETTOREENERGETICOACS", String, 50},
    {"FP", BCD, 2},
    {"FPEL", BCD, 2},
    {"EPACS", BCD, 2},
    {"CRITERIOB15", BCD, 2},
    {"QEL", BCD, 2},
    {"QGEL", BCD, 2},
    {"CRITERIOB33", BCD, 2},
    {"EPEINVOL", BCD, 2},
    {"EPEINVOLLIM", BCD, 2},
    {"ZONACLIMA", String, 1},
    {"CRITERIOB62", BCD, 2},
    {"UMEDIA", BCD, 2},
    {"UMEDIALIM", BCD, 2},
    {"CRITERIOB63", BCD, 2},
    {"SOMMATORIA_G_INF", BCD, 2},
    {"SOMMATORIA_PESO_ESP", BCD, 2},
    {"CRITERIOB64", BCD, 2},
    {"YIEMED", BCD, 2},
    {"YIELIM", BCD, 2},
    {"CRITERIOB65", BCD, 2},
    {"CO2", BCD, 2},
    {"CO2_EDIFICIO_STD", BCD, 2},
    {"CRITERIOC12", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout VEAITACA{kFields, kIndexes};

} // namespace schema::layouts
