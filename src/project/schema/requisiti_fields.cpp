// The legal limits and the reference-building tables of the shared archives. Where a field's
// type is not given, limits are reals (Float) and codes integers; texts hold their longest
// value with room to spare.

#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr IndexRow kSoloChiave[] = {
    {"", "IDUNICO", IndexKind::Primary},
};

// National transmittance limits by table (2 walls, 3 roofs, 4 windows, 5 glazing, 6 floors)
// and climate zone, for the three periods and the tax deduction.
constexpr FieldRow kRequisiti[] = {
    {"IDUNICO", AutoInc},
    {"TABELLA", Integer},
    {"ZONA", String, 1},
    {"U2006", Float},
    {"U2008", Float},
    {"U2010", Float},
    {"FISCALE2010", Float},
};

// Renovation limits (1 walls, 2 roofs, 3 floors, 4 windows) and, with the same layout, the
// reference-building parameters (tables 1 to 6).
constexpr FieldRow kRequisiti2015[] = {
    {"IDUNICO", AutoInc},
    {"TABELLA", Integer},
    {"ZONA", String, 1},
    {"U2015", Float},
    {"U2021", Float},
};

constexpr IndexRow kTabellaZona[] = {
    {"", "IDUNICO", IndexKind::Primary},
    {"TabellaZonaIndex", "TABELLA;ZONA"},
};

// Regional limits, one row per band; the key orders the bands of a region's table.
constexpr FieldRow kRegionali[] = {
    {"REGIONE", String, 25},
    {"TABELLA", Integer},
    {"SCAGLIONE", Integer},
    {"DESCRIZIONE", String, 100},
    {"VALORE1", Float},
    {"VALORE2", Float},
};

constexpr IndexRow kIndiciRegionali[] = {
    {"", "REGIONE;TABELLA;SCAGLIONE", IndexKind::Primary},
};

// Envelope indexes by zone: winter without a heating plant, and summer (EPe).
constexpr FieldRow kPerZona[] = {
    {"IDUNICO", AutoInc},
    {"ZONA", String, 1},
    {"E1", Float},
    {"ALTRI", Float},
};

// Heat-pump limits: tables 6 and 8 heating, 7 and 9 cooling, by type.
constexpr FieldRow kPdc[] = {
    {"IDUNICO", AutoInc},
    {"TABELLA", Integer},
    {"TIPO", Integer},
    {"LIMITE", Float},
};

constexpr IndexRow kTabellaTipo[] = {
    {"", "IDUNICO", IndexKind::Primary},
    {"TabellaTipoIndex", "TABELLA;TIPO"},
};

// Generation efficiencies of the reference building by reference generator code.
constexpr FieldRow kEtaGn[] = {
    {"IDUNICO", AutoInc},
    {"TIPOGENERATORE", Integer},
    {"H", Float},
    {"C", Float},
    {"W", Float},
    {"INSITU", Float},
};

// Limits of H'T: rows "1" to "4", one column per climate zone.
constexpr FieldRow kCoeffHt[] = {
    {"IDUNICO", AutoInc},
    {"RIGA", String, 1},
    {"A", Float},
    {"B", Float},
    {"C", Float},
    {"D", Float},
    {"E", Float},
    {"F", Float},
};

// EP limits by degree-day band and category, at S/V 0.2 and 0.9, for a reference date; a
// tree record of the archive editors.
constexpr FieldRow kZoneClimatiche[] = {
    {"PADRE", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"TIPO", Integer},
    {"CODICE", String, 15},
    {"DESCRIZIONEBREVE", Memo},
    {"DESCRIZIONEESTESA", Memo},
    {"MINGRADIGIORNO", Integer},
    {"MAXGRADIGIORNO", Integer},
    {"CATEDIFICIO", String, 10},
    {"DALLADATA", Date},
    {"EDIFICIOSUPVOL02DA", BCD, 2},
    {"EDIFICIOSUPVOL02A", BCD, 2},
    {"EDIFICIOSUPVOL09DA", BCD, 2},
    {"EDIFICIOSUPVOL09A", BCD, 2},
    {"SELEZIONATO", Integer},
};

constexpr IndexRow kIndiciAlbero[] = {
    {"", "PADRE;ORDINE;IDUNICO", IndexKind::Primary},
    {"CodiceIndex", "CODICE"},
};

} // namespace

constinit const TableLayout REQUISITI{kRequisiti, kTabellaZona};
constinit const TableLayout REQUISITI2015{kRequisiti2015, kTabellaZona};
constinit const TableLayout REQUISITIREGIONALI{kRegionali, kIndiciRegionali};
constinit const TableLayout REQUISITIPERZONA{kPerZona, kSoloChiave};
constinit const TableLayout REQUISITIPDC{kPdc, kTabellaTipo};
constinit const TableLayout ETAGN_EDREF{kEtaGn, kSoloChiave};
constinit const TableLayout COEFF_HT_LIMITE{kCoeffHt, kSoloChiave};
constinit const TableLayout ZONECLIMATICHE{kZoneClimatiche, kIndiciAlbero};

} // namespace schema::layouts
