/*
 * Lays out the air duct table as compile-time data, which CreaTabellaCONDOTTEARIA hands to
 * createTable with the table's name. PADRE and ORDINE place each row under a parent, as in a tree.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// A <mese> row stands for a monthly series; the underscore in TEMPERATURA_<mese> keeps that series
// apart from the single TEMPERATURA.
constexpr FieldRow kFields[] = {
    {"PADRE", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"TIPO", Integer},
    {"DESCRIZIONE", String, 50},
    {"UBICAZIONE", String, 2},
    {"TIPOCONDOTTA", String, 2},
    {"TIPOFORMA", String, 2},
    {"DIAMETROESTERNO", BCD, 2},
    {"DIAMETROINTERNO", BCD, 2},
    {"LATO1", BCD, 2},
    {"LATO2", BCD, 2},
    {"LUNGHEZZA", BCD, 2},
    {"SPESSOREISOLANTE", BCD, 2},
    {"UISOLANTE", BCD, 3},
    {"PORTATAARIANOMINALE", BCD, 2},
    {"VELOCITAARIA", BCD, 2},
    {"IDZONA", Integer},
    {"TEMPERATURA", Integer},
    {"TEMPERATURAIN_<mese>", BCD, 2},
    {"TEMPERATURAOUT_<mese>", BCD, 2},
    {"TEMPERATURA_<mese>", BCD, 2},
    {"PORTATAARIA", BCD, 2},
    {"ZONAUBICAZIONE", Integer},
    {"PERDITARECUPERABILE", Boolean},
    {"ZONARECUPERO", Integer},
    {"GIACALCOLATA", Boolean},
    {"T_ZONASERVITA", BCD, 2},
    {"IDIMPIANTO", Integer},
};

// IDUNICO closes the key, so rows with equal PADRE and ORDINE stay distinct.
constexpr IndexRow kIndexes[] = {
    {"", "PADRE;ORDINE;IDUNICO", IndexKind::Primary},
    {"CodIndex", "IDUNICO"},
};

} // namespace

constinit const TableLayout CONDOTTEARIA{kFields, kIndexes};

} // namespace schema::layouts
