// The system tables beside the shared archives, in the archive root itself: the firm and
// technician record that every document prints, and the schedule of the update check. Each
// holds one record. The sizes are chosen to hold a letterhead line or a name with room.

#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kChiave[] = {
    {"IDUNICO", AutoInc},
    {"INTESTA<1..5>", String, 100},  // letterhead lines; the first is the firm's name
    {"IMMAGINE", Graphic},
    {"INDIRIZZO", String, 100},
    {"CAP", String, 10},
    {"CITTA", String, 50},
    {"PROVINCIA", String, 2},
    {"TELEFONO", String, 60},
    {"EMAIL", String, 100},
    {"TECNICONOME", String, 100},
    {"TECNICOTITOLO", String, 50},
    {"TECNICOALBO", String, 100},
    {"TECNICONUMERO", String, 30},
    {"TECNICOSESSO", String, 1},
    {"TECNICOSEDE", String, 100},
};

constexpr FieldRow kAutoupdate[] = {
    {"IDUNICO", AutoInc},
    {"LASTUPDATE", Date},
    {"FREQUENZA", Integer},
};

constexpr IndexRow kIndexes[] = {
    {"", "IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout CHIAVE{kChiave, kIndexes};
constinit const TableLayout AUTOUPDATE{kAutoupdate, kIndexes};

} // namespace schema::layouts
