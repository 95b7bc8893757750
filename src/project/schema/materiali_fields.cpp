// The layer items of the shared archives: homogeneous materials, floor blocks and masonry
// blocks. Each is a tree of categories (TIPO 0) and items (TIPO 1) coded "MAT.", "SOL.",
// "MUR."; the types of the values a layer also has are those of the layer tables.

#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kAlbero[] = {
    {"PADRE", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"TIPO", Integer},
    {"CODICE", String, 15},
    {"DESCRIZIONEBREVE", Memo},
    {"DESCRIZIONEESTESA", Memo},
    {"MASSAVOLUMICA", BCD, 2},
    {"CALORESPECIFICO", BCD, 2},
};

constexpr FieldRow kMateriale[] = {
    {"CONDUTTIVITAINDICATIVA", BCD, 4},
    {"MAGGIORAZIONE", BCD, 2},
    {"CONDUTTIVITAUTILE", BCD, 4},
};

constexpr FieldRow kSolaio[] = {
    {"SPESSORE", Integer},
    {"MASSASUPERFICIALE", BCD, 2},
    {"RESISTENZAGIUNTO12MM", BCD, 4},
    {"CONDUTTIVITATERMICA", BCD, 4},
};

constexpr FieldRow kMuratura[] = {
    {"MAGGIORAZIONE", BCD, 2},
    {"SPESSORE", Integer},
    {"MASSASUPERFICIALE", BCD, 2},
    {"RESISTENZAGIUNTO12MM", BCD, 4},
    {"RESISTENZAGIUNTO5MM", BCD, 4},
    {"CONDUTTIVITATERMICA", BCD, 4},
};

// Vapour permeability goes down to vapour barriers, so it and the resistance stay unrounded.
constexpr FieldRow kVapore[] = {
    {"PERMEABILITA1", Float},
    {"RESISTENZAVAPORE", Float},
    {"CONDENSAAMMISSIBILE", BCD, 3},
    {"TIPOFORMULACONDENSA", Integer},
    {"PATTERN", Integer},
    {"DISEGNO", Graphic},
    {"SELEZIONATO", Integer},
};

// Only the first record of MATERIALI carries it: the version of the whole archive.
constexpr FieldRow kVersione[] = {
    {"VERSIONEARCHIVI", String, 10},
};

constexpr auto kMateriali = joinRows(kAlbero, kMateriale, kVapore, kVersione);
constexpr auto kSolai = joinRows(kAlbero, kSolaio, kVapore);
constexpr auto kMurature = joinRows(kAlbero, kMuratura, kVapore);

constexpr IndexRow kIndexes[] = {
    {"", "PADRE;ORDINE;IDUNICO", IndexKind::Primary},
    {"CodiceIndex", "CODICE"},
    {"IDUNICOIndex", "IDUNICO"},
};

} // namespace

constinit const TableLayout MATERIALI{kMateriali, kIndexes};
constinit const TableLayout SOLAI{kSolai, kIndexes};
constinit const TableLayout MURATURE{kMurature, kIndexes};

} // namespace schema::layouts
