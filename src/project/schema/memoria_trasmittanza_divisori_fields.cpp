/*
 * Defines the TrasmittanzaDivisori layout, with the columns of TrasmissioneSolare, a shorter
 * DESCRIZIONE and the added IDUNICOELEMENTO.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"CODICE", String, 15},
    {"DESCRIZIONE", String, 150},
    {"IDUNICO", AutoInc},
    {"TIPO", Integer},
    {"LIMITE", BCD, 3},
    {"CALCOLATO", BCD, 3},
    {"VERIFICATA", SmallInt},
    {"IDUNICOELEMENTO", Integer},
};

// Sorted by CODICE; rows with the same code stay apart through IDUNICO.
constexpr IndexRow kIndexes[] = {
    {"", "CODICE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout TrasmittanzaDivisori{kFields, kIndexes};

} // namespace schema::layouts
