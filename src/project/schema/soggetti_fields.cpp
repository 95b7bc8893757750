#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"PADRE", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"TIPO", Integer},
    {"FIGURA", String, 50},
    {"NOMINATIVO", String, 50},
    {"INDIRIZZO", String, 60},
    {"CAP", String, 5},
    {"CITTA", String, 35},
    {"PROVINCIA", String, 2},
    {"PIVA", String, 11},
    {"CODFISC", String, 16},
    {"TEL", String, 30},
    {"TEL1", String, 30},
    {"FAX", String, 30},
    {"EMAIL", String, 50},
    {"NOME", String, 50},
};

constexpr IndexRow kIndexes[] = {
    {"", "PADRE;ORDINE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout SOGGETTI{kFields, kIndexes};

} // namespace schema::layouts
