// The tables of the standards kept in the shared archives: cavities, frames, glazing and
// curtains, shading (appendix D), pipe losses, exposure factors, distribution losses, heat
// capacities, cogeneration and lighting tables, outdoor air flows, hatch patterns and the
// plant description paragraphs. Values are reals (Float) where no type is given.

#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr IndexRow kSoloChiave[] = {
    {"", "IDUNICO", IndexKind::Primary},
};

constexpr FieldRow kIntercapedini[] = {
    {"GAS", Integer},
    {"SPESSORE", Integer},
    {"EMISSIVITA", Integer},
    {"VALORE", Float},
};

constexpr IndexRow kIndiciIntercapedini[] = {
    {"", "GAS;SPESSORE;EMISSIVITA", IndexKind::Primary},
};

constexpr FieldRow kTelai[] = {
    {"MATERIALE", Integer},
    {"SPESSORE", Integer},
    {"VALORE", Float},
};

constexpr IndexRow kIndiciTelai[] = {
    {"", "MATERIALE;SPESSORE", IndexKind::Primary},
};

// One column per orientation group and latitude, then the diffuse factor.
constexpr FieldRow kAppendiceD[] = {
    {"MESE", Integer},
    {"ANGOLO", Integer},
    {"S36", Float}, {"S38", Float}, {"S40", Float}, {"S42", Float}, {"S44", Float}, {"S46", Float},
    {"EO36", Float}, {"EO38", Float}, {"EO40", Float}, {"EO42", Float}, {"EO44", Float}, {"EO46", Float},
    {"SEO36", Float}, {"SEO38", Float}, {"SEO40", Float}, {"SEO42", Float}, {"SEO44", Float}, {"SEO46", Float},
    {"NEO36", Float}, {"NEO38", Float}, {"NEO40", Float}, {"NEO42", Float}, {"NEO44", Float}, {"NEO46", Float},
    {"N36", Float}, {"N38", Float}, {"N40", Float}, {"N42", Float}, {"N44", Float}, {"N46", Float},
    {"DIFFUSA", Float},
};

constexpr IndexRow kIndiciAppendiceD[] = {
    {"MeseAngoloIndex", "MESE;ANGOLO"},
};

// Pipe losses (W/m) by prospetto 10 to 13 and mean diameter, at five surrounding temperatures.
constexpr FieldRow kProspettiA10A13[] = {
    {"PROSPETTO", Integer},
    {"DIAMETRO", Float},
    {"ULINEARE", Float},
    {"COLONNA<1..5>", Float},
};

constexpr IndexRow kIndiciA10A13[] = {
    {"", "PROSPETTO;DIAMETRO", IndexKind::Primary},
};

// Exposure factors of glazed elements by glass kind and month.
constexpr FieldRow kProspetto20[] = {
    {"IDUNICO", AutoInc},
    {"TIPOVETRO", String, 20},
    {"MESE", Integer},
    {"S", Float},
    {"EO", Float},
    {"N", Float},
    {"ORIZZONTALE", Float},
};

// The correction factor of the tabulated distribution loss, by design temperature difference.
constexpr FieldRow kProspetto24[] = {
    {"IDUNICO", AutoInc},
    {"DELTATEMPERATURE", Float},
    {"FATTOREDICORREZIONE", Float},
};

// Correction coefficients of the chillers' EER: by machine kind, load (25, 50, 75, 100 %) and
// chilled-water temperature, one column per condenser-side temperature.
constexpr FieldRow kCorrezioniEER[] = {
    {"TIPOMACCHINA", Integer},
    {"FATTORECARICO", Integer},
    {"TEMPERATURARIF", Float},
    {"COLONNA<1..7>", Float},
};

constexpr IndexRow kIndiciCorrezioniEER[] = {
    {"", "TIPOMACCHINA;FATTORECARICO;TEMPERATURARIF", IndexKind::Primary},
};

// Heat capacity per unit envelope area (kJ/m2K) by number of floors and construction.
constexpr FieldRow kProspetto16[] = {
    {"NUMEROPIANI", Integer},
    {"IDUNICO", AutoInc},
    {"INTONACI", String, 40},
    {"ISOLAMENTO", String, 40},
    {"PARETIESTERNE", String, 40},
    {"PAVIMENTI", String, 40},
    {"CMUNITARIA", BCD, 2},
};

constexpr IndexRow kIndiciProspetto16[] = {
    {"", "NUMEROPIANI;IDUNICO", IndexKind::Primary},
};

constexpr FieldRow kTelaiC2[] = {
    {"IDUNICO", AutoInc},
    {"DESCRIZIONE", String, 100},
    {"TRASMITTANZA", BCD, 2},
    {"ORDINE", Integer},  // the row of the standard's frame table, which the certificate XML codes
};

// Glazing Ug by kind, emissivity, cavity and gas (all codes).
constexpr FieldRow kVetriC1[] = {
    {"TIPO", Integer},
    {"EMISSIVITA", Integer},
    {"SPESSORE", Integer},
    {"GASINTERCAPEDINE", Integer},
    {"IDUNICO", AutoInc},
    {"TRASMITTANZA", BCD, 2},
};

constexpr IndexRow kIndiciVetriC1[] = {
    {"", "TIPO;EMISSIVITA;SPESSORE;GASINTERCAPEDINE;IDUNICO", IndexKind::Primary},
    {"IDUNICOIndex", "IDUNICO"},
};

constexpr FieldRow kTendaggi[] = {
    {"IDUNICO", AutoInc},
    {"DESCRIZIONE", String, 100},
    {"VALORE", BCD, 2},
};

// The hourly shape of the outdoor temperature, one column per month.
constexpr FieldRow kCogenG5[] = {
    {"ORA", Integer},
    {"<mese>", Float},
};

constexpr IndexRow kIndiciCogenG5[] = {
    {"", "ORA", IndexKind::Primary},
};

// Stirling correction factors by the two load factors.
constexpr FieldRow kCogenL[] = {
    {"FCH", BCD, 1},
    {"FCH-1", BCD, 1},
    {"VALORE", Float},
};

constexpr IndexRow kIndiciCogenL[] = {
    {"", "FCH;FCH-1", IndexKind::Primary},
};

// Well efficiency of rooflights: columns VAL_<tilt>_<HS/BS>_<AS/BS> (C5) and
// VAL_<YW>_<YF>_<HG/HW> (C6), rows by room index K.
constexpr FieldRow kLuceC5[] = {
    {"K", Float},
    {"VAL_30_025_1", Float}, {"VAL_30_025_2", Float}, {"VAL_30_025_5", Float},
    {"VAL_30_050_1", Float}, {"VAL_30_050_2", Float}, {"VAL_30_050_5", Float},
    {"VAL_60_025_1", Float}, {"VAL_60_025_2", Float}, {"VAL_60_025_5", Float},
    {"VAL_60_050_1", Float}, {"VAL_60_050_2", Float}, {"VAL_60_050_5", Float},
    {"VAL_90_025_1", Float}, {"VAL_90_025_2", Float}, {"VAL_90_025_5", Float},
    {"VAL_90_050_1", Float}, {"VAL_90_050_2", Float}, {"VAL_90_050_5", Float},
};

#define QV_C6(yw)                                                                                     \
    {"VAL_" yw "_30_05", Float}, {"VAL_" yw "_30_1", Float}, {"VAL_" yw "_45_05", Float},            \
        {"VAL_" yw "_45_1", Float}, {"VAL_" yw "_60_05", Float}, {"VAL_" yw "_60_1", Float},         \
        {"VAL_" yw "_90_05", Float}, {"VAL_" yw "_90_1", Float}
constexpr FieldRow kLuceC6[] = {
    {"K", Float}, QV_C6("30"), QV_C6("45"), QV_C6("60"), QV_C6("75"),
};
#undef QV_C6

constexpr IndexRow kIndiciLuce[] = {
    {"", "K", IndexKind::Primary},
};

// Daylight supply factor of rooflights by latitude (38 or 46), orientation and tilt; one
// column per daylight class and maintained illuminance.
constexpr FieldRow kLuceC8[] = {
    {"IDUNICO", AutoInc},
    {"LATITUDINE", Integer},
    {"ORIENTAMENTO", String, 2},
    {"ANGOLO", Integer},
    {"DEBOLE_300", Float}, {"DEBOLE_500", Float}, {"DEBOLE_750", Float},
    {"MEDIA_300", Float}, {"MEDIA_500", Float}, {"MEDIA_750", Float},
    {"FORTE_300", Float}, {"FORTE_500", Float}, {"FORTE_750", Float},
};

// Outdoor air flows and occupancy by use: a tree of groups (TIPO 0) and uses (TIPO 1); the
// key begins with the category so that a range gives one category.
constexpr FieldRow kVentilazione[] = {
    {"CAT", String, 2},
    {"PADRE", Integer},
    {"IDUNICO", AutoInc},
    {"TIPO", Integer},
    {"DESCRIZIONE", String, 150},
    {"QOP", Float},
    {"NS", Float},
    {"QOS", Float},
    {"FVET", Float},
};

constexpr IndexRow kIndiciVentilazione[] = {
    {"", "CAT;PADRE;IDUNICO", IndexKind::Primary},
    {"IDUNICOIndex", "IDUNICO"},
};

// Hatch patterns of the section drawings: a picture of 16 x 16 pixels each.
constexpr FieldRow kPattern[] = {
    {"PADRE", Integer},
    {"IDUNICO", AutoInc},
    {"DESCRIZIONE", String, 60},
    {"PATTERN", Graphic},
};

constexpr IndexRow kIndiciPattern[] = {
    {"", "PADRE;IDUNICO", IndexKind::Primary},
};

// The texts offered for each paragraph of a chapter of the plant descriptions.
constexpr FieldRow kDescrizioni[] = {
    {"CAPITOLO", String, 10},
    {"PARAGRAFO", Integer},
    {"IDUNICO", AutoInc},
    {"DESCRIZIONE", Memo},
};

constexpr IndexRow kIndiciDescrizioni[] = {
    {"", "CAPITOLO;PARAGRAFO;IDUNICO", IndexKind::Primary},
};

// Maintained illuminance of the lighting standard: headings (TIPO "1") and values in lux.
constexpr FieldRow kIlluminamento[] = {
    {"IDUNICO", AutoInc},
    {"TIPO", String, 1},
    {"DESCRIZIONE", String, 150},
    {"VALORE", Float},
    {"RANGE", String, 30},
};

} // namespace

constinit const TableLayout TRASMITTANZAINTERCAPEDINI{kIntercapedini, kIndiciIntercapedini};
constinit const TableLayout TRASMITTANZATELAI{kTelai, kIndiciTelai};
constinit const TableLayout APPENDICED{kAppendiceD, kIndiciAppendiceD};
constinit const TableLayout PROSPETTIA10A13{kProspettiA10A13, kIndiciA10A13};
constinit const TableLayout PROSPETTO20_11300_1{kProspetto20, kSoloChiave};
constinit const TableLayout PROSPETTO24_11300_2{kProspetto24, kSoloChiave};
constinit const TableLayout APPENDICEC_11300_3{kCorrezioniEER, kIndiciCorrezioniEER};
constinit const TableLayout PROSPETTO16CM{kProspetto16, kIndiciProspetto16};
constinit const TableLayout PROSPETTOC2{kTelaiC2, kSoloChiave};
constinit const TableLayout PROSPETTOC1UG{kVetriC1, kIndiciVetriC1};
constinit const TableLayout PROSPETTOG5{kTendaggi, kSoloChiave};
constinit const TableLayout PROSPETTOG5_11300_4{kCogenG5, kIndiciCogenG5};
constinit const TableLayout PROSPETTOL_11300_4{kCogenL, kIndiciCogenL};
constinit const TableLayout PROSPETTOC5_15193{kLuceC5, kIndiciLuce};
constinit const TableLayout PROSPETTOC6_15193{kLuceC6, kIndiciLuce};
constinit const TableLayout PROSPETTOC8_15193{kLuceC8, kSoloChiave};
constinit const TableLayout VENTILAZIONEMINIMA{kVentilazione, kIndiciVentilazione};
constinit const TableLayout PATTERN{kPattern, kIndiciPattern};
constinit const TableLayout DESCRIZIONIIMPIANTI{kDescrizioni, kIndiciDescrizioni};
constinit const TableLayout VALORI12464{kIlluminamento, kSoloChiave};

} // namespace schema::layouts
