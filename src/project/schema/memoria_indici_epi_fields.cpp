/*
 * Defines the IndiciEPI layout, used for the tables with the INDICIPRESTAZIONE_ prefix.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// Close to IndiciEP but not interchangeable: the value columns start with EPI, SERVIZIO is wider
// and QR is absent.
constexpr FieldRow kFields[] = {
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"SERVIZIO", String, 150},
    {"UM", String, 10},
    {"EPIREN", BCD, 2},
    {"EPINREN", BCD, 2},
    {"EPITOT", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "ORDINE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout IndiciEPI{kFields, kIndexes};

} // namespace schema::layouts
