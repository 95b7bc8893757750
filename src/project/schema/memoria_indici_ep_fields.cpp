/*
 * Defines the IndiciEP layout, used for the tables with the ENERGIAPRIMARIA_ prefix.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"SERVIZIO", String, 50},
    {"UM", String, 10},
    {"EPREN", BCD, 2},
    {"EPNREN", BCD, 2},
    {"EPTOT", BCD, 2},
    {"QR", BCD, 2},
};

// Two rows with the same ORDINE are accepted, since the automatic IDUNICO completes the key.
constexpr IndexRow kIndexes[] = {
    {"", "ORDINE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout IndiciEP{kFields, kIndexes};

} // namespace schema::layouts
