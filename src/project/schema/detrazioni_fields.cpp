/*
 * Lays out the table that sets the old and new transmittance of a structure beside its areas and
 * saving.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// CODICESTRUTTURA has the same length, 15, as in ELEMENTI; a longer code there needs a longer
// field here.
constexpr FieldRow kFields[] = {
    {"TIPO", Integer},
    {"CODICESTRUTTURA", String, 15},
    {"IDUNICO", AutoInc},
    {"DESCRIZIONEBREVE", Memo},
    {"TRASMITTANZA", BCD, 3},
    {"TRASMITTANZAPRECEDENTE", BCD, 3},
    {"SUPERFICIETOTALE", BCD, 3},
    {"SUPERFICIESOSTITUITA", BCD, 3},
    {"SUPERFICIESOSTITUITAFORMULA", Memo},
    {"RISPARMIO", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "TIPO;CODICESTRUTTURA;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout DETRAZIONI{kFields, kIndexes};

} // namespace schema::layouts
