// The climate and site tables of the shared archives: municipalities, provinces and the
// climate stations. Where the field lists of the dialogs and routines give no type, the
// types are those of the same fields in DATI.

#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// The nine orientations of the monthly irradiation series (MJ/m2 per day).
#define QV_IRRADIAMENTI(prefisso)                                                            \
    {prefisso "N<mese>", BCD, 2}, {prefisso "NE<mese>", BCD, 2}, {prefisso "E<mese>", BCD, 2}, \
        {prefisso "SE<mese>", BCD, 2}, {prefisso "S<mese>", BCD, 2}, {prefisso "SW<mese>", BCD, 2}, \
        {prefisso "W<mese>", BCD, 2}, {prefisso "NW<mese>", BCD, 2}, {prefisso "ORIZ<mese>", BCD, 2}

// One row per municipality. The longitude degrees are a number (the dialogs copy them as
// such); FUSO and NOTE mark and explain the rows whose values were not in the act for that
// municipality (made by mergers after it).
constexpr FieldRow kComuni[] = {
    {"COMUNE", String, 35},  // as in DATI: the Italian name of a bilingual municipality
    {"IDUNICO", AutoInc},
    {"SIGLA", String, 2},
    {"CODICEISTAT", String, 6},  // six digits, leading zeros kept
    {"CODICECATASTALE", String, 4},
    {"LATITUDINEGRADI", Integer},
    {"LATITUDINEPRIMI", Integer},
    {"LONGITUDINEGRADI", Float},
    {"LONGITUDINEPRIMI", Integer},
    {"ALTITUDINE", Integer},
    {"TEMPERATURA", BCD, 2},
    {"UMIDITARELATIVA", BCD, 2},
    {"VELOCITAVENTO", BCD, 2},
    {"GRADIGIORNO", Integer},
    {"GGRISCALDAMENTO", Integer},
    {"ZONACLIMA", String, 1},
    {"ZONAVENTO", Integer},
    {"PROVINCIARIF1", String, 2},
    {"PROVINCIARIF2", String, 2},
    {"PRESSIONE<mese>", Integer},
    {"FUSO", Boolean},
    {"NOTE", Memo},
};

constexpr IndexRow kIndiciComuni[] = {
    {"", "COMUNE;IDUNICO", IndexKind::Primary},
    {"ComuneSiglaIndex", "COMUNE;SIGLA"},
    {"SiglaIndex", "SIGLA"},
    {"CodiceCatastaleIndex", "CODICECATASTALE"},
    {"CodiceIstatIndex", "CODICEISTAT"},
};

// One row per province: the climate data of its reference station (the winter design
// temperature, the summer maximum, the monthly series) and its region in upper case.
constexpr FieldRow kProvince[] = {
    {"PROVINCIA", String, 40},
    {"SIGLA", String, 2},
    {"IDUNICO", AutoInc},
    {"REGIONE", String, 25},
    {"ALTITUDINE", Integer},
    {"LATITUDINEGRADI", Integer},
    {"LATITUDINEPRIMI", Integer},
    {"LONGITUDINEGRADI", Float},
    {"LONGITUDINEPRIMI", Integer},
    {"TEMPERATURA", BCD, 2},
    {"UMIDITARELATIVA", BCD, 2},
    {"VELOCITAVENTO", BCD, 2},
    {"GRADIGIORNO", Integer},
    {"ZONACLIMA", String, 1},
    {"GRADIENTEVERTICALE", Float},
    {"FASCIASOLARE", Integer},
    {"TEMPERATURAMAXESTIVA", BCD, 2},
    {"PROSPETTOG5", String, 1},
    {"TEMPERATURA<mese>", BCD, 2},
    {"PRESSIONE<mese>", Integer},
    {"ESCURSIONE<mese>", BCD, 2},
    QV_IRRADIAMENTI("IRRADIAMENTO"),
};

constexpr IndexRow kIndiciProvince[] = {
    {"", "PROVINCIA;SIGLA;IDUNICO", IndexKind::Primary},
    {"SiglaIndex", "SIGLA"},
};

// The climate stations: the nearest one gives a site its monthly temperatures, vapour
// pressures and wind; the coordinates are degrees, minutes and seconds.
constexpr FieldRow kStazioni[] = {
    {"STAZIONE", String, 60},
    {"IDUNICO", AutoInc},
    {"SIGLA", String, 2},
    {"LATITUDINEGRADI", Integer},
    {"LATITUDINEPRIMI", Integer},
    {"LATITUDINESECONDI", Integer},
    {"LONGITUDINEGRADI", Integer},
    {"LONGITUDINEPRIMI", Integer},
    {"LONGITUDINESECONDI", Integer},
    {"ALTITUDINE", Integer},
    {"ZONAVENTO", Integer},
    {"VELOCITAVENTO", BCD, 2},
    {"GRADIENTEVERTICALE", Float},
    {"TEMPERATURA<mese>", BCD, 2},
    {"PRESSIONE<mese>", Integer},
    {"IRRADIAMENTOORIZDIR<mese>", BCD, 2},
    {"IRRADIAMENTOORIZDIF<mese>", BCD, 2},
};

constexpr IndexRow kIndiciStazioni[] = {
    {"", "STAZIONE;IDUNICO", IndexKind::Primary},
    {"SiglaIndex", "SIGLA"},
};

#undef QV_IRRADIAMENTI

} // namespace

constinit const TableLayout DATICOMUNI{kComuni, kIndiciComuni};
constinit const TableLayout DATIPROVINCE{kProvince, kIndiciProvince};
constinit const TableLayout DATISTAZIONI{kStazioni, kIndiciStazioni};

} // namespace schema::layouts
