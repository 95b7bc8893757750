/*
 * Defines the TrasmittanzaLimite layout, shared by the tables with the ULIMITE_ and ULIMITE30_
 * prefixes.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// Limit, calculated value and outcome appear twice, the second set with the suffix VETRO, so one
// row holds two separate checks.
constexpr FieldRow kFields[] = {
    {"CODICE", String, 15},
    {"DESCRIZIONE", String, 150},
    {"IDUNICO", AutoInc},
    {"TIPO", Integer},
    {"LIMITE", BCD, 3},
    {"CALCOLATO", BCD, 3},
    {"LIMITEVETRO", BCD, 3},
    {"CALCOLATOVETRO", BCD, 3},
    {"VERIFICATA", SmallInt},
    {"VERIFICATAVETRO", SmallInt},
    {"LARGHEZZAINFISSO", BCD, 2},
    {"ALTEZZAINFISSO", BCD, 2},
    {"IDUNICOELEMENTO", Integer},
};

constexpr IndexRow kIndexes[] = {
    {"", "CODICE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout TrasmittanzaLimite{kFields, kIndexes};

} // namespace schema::layouts
