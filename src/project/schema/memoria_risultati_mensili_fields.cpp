/*
 * Defines the RisultatiMensili layout, shared by the tables of four prefixes: VERIFICA_,
 * VERIFICARFC_, VERIFICAILL_ and VERIFICATRA_.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDUNICOEDIFICIO", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"TIPOCALCOLO", String, 15},
    {"DESCRIZIONE", String, 80},
    {"UNITAMISURA", String, 10},
    {"MESE<1..12>", BCD, 2},
    {"TOTALE", BCD, 2},
    {"MESE<1..12>_2015", BCD, 2},
    {"TOTALE_2015", BCD, 2},
    {"MESE<1..12>_2021", BCD, 2},
    {"TOTALE_2021", BCD, 2},
    {"NOMEMESE<1..12>", String, 3},
    {"MESIRISCALDAMENTO", Integer},
    {"BOLD", Boolean},
    {"INDICE", Integer},
    {"IDIMPIANTO", Integer},
};

// The second index is unique only through its closing IDUNICO: rows with equal IDUNICOEDIFICIO,
// INDICE and IDIMPIANTO are still accepted, so a lookup by those three may find several.
constexpr IndexRow kIndexes[] = {
    {"", "IDUNICOEDIFICIO;ORDINE;IDUNICO", IndexKind::Primary},
    {"IndiceIndex", "IDUNICOEDIFICIO;INDICE;IDIMPIANTO;IDUNICO", IndexKind::Unique},
};

} // namespace

constinit const TableLayout RisultatiMensili{kFields, kIndexes};

} // namespace schema::layouts
