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

// The shared archive of subjects and certifiers: the project's fields and those of a certifier.
constexpr FieldRow kArchiveFields[] = {
    {"PADRE", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"TIPO", Integer},
    {"TIPOSOGGETTO", Integer},
    {"SELEZIONATO", Integer},
    {"FIGURA", String, 50},
    {"NOMINATIVO", String, 50},
    {"COGNOME", String, 50},
    {"NOME", String, 50},
    {"INDIRIZZO", String, 60},
    {"CAP", String, 5},
    {"CITTA", String, 35},
    {"PROVINCIA", String, 2},
    {"TEL", String, 60},
    {"TEL1", String, 60},
    {"FAX", String, 30},
    {"EMAIL", String, 50},
    {"CODFISC", String, 16},
    {"PIVA", String, 11},
    {"TECNICOTITOLO", String, 20},
    {"TECNICOORDINE", String, 50},
    {"TIPOTECNICO", Integer},
    {"INFOAGGIUNTIVE", Memo},
    {"TECNICODICHIARAZIONE", Memo},
};

} // namespace

constinit const TableLayout SOGGETTI{kFields, kIndexes};
constinit const TableLayout SOGGETTIARCHIVIO{kArchiveFields, kIndexes};

} // namespace schema::layouts
