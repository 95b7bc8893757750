/*
 * Defines the PONTITERMICI layout by joining three runs of columns at compile time, the middle
 * one, kFormulaPonteTermico, coming from its own header.
 */
#include "project/schema/formula_ponte_termico.h"
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kPrimaFormula[] = {
    {"PADRE", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"TIPO", Integer},
    {"CODICE", String, 15},
    {"DESCRIZIONEBREVE", Memo},
    {"DESCRIZIONEESTESA", Memo},
    {"COEFFICIENTELINEICO", BCD, 4},
    {"MISURAINTERNA1", BCD, 2},
    {"MISURAINTERNA2", BCD, 2},
    {"DISEGNO", Graphic},
    {"TRASMITTANZAU1", BCD, 3},
    {"TRASMITTANZAU2", BCD, 3},
    {"TRASMITTANZALINEICA", BCD, 3},
    {"LUNGHEZZAPONTE", BCD, 2},
    {"TEMPERATURAESTERNA", BCD, 2},
    {"TEMPERATURAINTERNA", BCD, 2},
    {"DELTATEMPERATURE", BCD, 2},
    {"COEFFICIENTEESPOSIZIONE", BCD, 2},
    {"ORIENTAMENTO", String, 20},
    {"DISPERSIONEUNITARIA", BCD, 2},
    {"DISPERSIONETOTALE", BCD, 2},
    {"SELEZIONATO", Integer},
    {"PATTERN", Graphic},
};

// These columns sit in an array of their own only because they follow the formula columns; a
// column added here ends up after them.
constexpr FieldRow kDopoFormula[] = {
    {"PTDISISTEMA", Boolean},
    {"PTPERSONALE", Boolean},
    {"NOTE", Memo},
};

// The argument order sets the column order, so swapping two arguments would move whole groups of
// columns.
constexpr auto kFields = joinRows(kPrimaFormula, kFormulaPonteTermico, kDopoFormula);

// CodiceIndex gives no kind and takes the default of IndexRow; the primary key sorts by PADRE and
// ORDINE instead of CODICE.
constexpr IndexRow kIndexes[] = {
    {"", "PADRE;ORDINE;IDUNICO", IndexKind::Primary},
    {"CodiceIndex", "CODICE"},
};

} // namespace

// constinit has the layout ready before dynamic initialisation starts, so other source files may
// use it even then.
constinit const TableLayout PONTITERMICI{kFields, kIndexes};

} // namespace schema::layouts
