#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"DATIANAGRAFICI", Memo},
    {"TITOLOLAVORI", String, 15},
    {"OGGETTOINTERVENTO", Memo},
    {"UBICAZIONE", Memo},
    {"COMMA", Memo},
    {"COMMA<344..347>", Boolean},
    {"MEMOSTRVERTICALI", Memo},
    {"MEMOSTRORIZZONTALI", Memo},
    {"MEMOINFISSI", Memo},
    {"MEMOSOLARE", Memo},
    {"MEMOCLIMATIZZATORE", Memo},
    {"TIPOESISTENTEINFISSO", Memo},
    {"SOSTITUZIONEINFISSO", Memo},
    {"RISPARMIOENERGIA", BCD, 2},
    {"COSTOINTERVENTO", BCD, 2},
    {"IMPORTOUTILIZZATO", BCD, 2},
    {"COSTOSPESE", BCD, 2},
};

} // namespace

constinit const TableLayout SCHEDAINFORMATIVA{kFields, {}};

} // namespace schema::layouts
