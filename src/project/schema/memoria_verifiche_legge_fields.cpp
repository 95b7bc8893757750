/*
 * Defines the VerificheLegge layout, used for the tables with the VERIFICALEGGE_ prefix.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"TIPOCALCOLO", String, 10},
    {"DESCRIZIONE", String, 150},
    {"UNITA", String, 10},
    {"LIMITE", BCD, 2},
    {"CALCOLATO", BCD, 2},
    {"ESITO", String, 50},
    {"IMMAGINE", SmallInt},
    {"VERIFICAULIM", Boolean},
    {"VERIFICAULIM30", Boolean},
    {"VERIFICAULIMDIVISORI", Boolean},
    {"VERIFICAGGLSH", Boolean},
    {"VISIBILE", Boolean},
};

// Display order comes from ORDINE and not from the kind of check, so TIPOCALCOLO may repeat;
// IDUNICO settles rows with equal ORDINE.
constexpr IndexRow kIndexes[] = {
    {"", "ORDINE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout VerificheLegge{kFields, kIndexes};

} // namespace schema::layouts
