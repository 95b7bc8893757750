/*
 * Lays out the link table between zones and plants. Each link carries its service flags and its
 * own emission, control and distribution data, so one plant can have different values in different
 * zones.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// Efficiencies have four decimals, so 0.9875 is kept whole.
constexpr FieldRow kFields[] = {
    {"IDZONA", Integer},
    {"IDIMPIANTO", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"LOOKDESCRIZIONE", String, 100},
    {"LOOKGENERATORI", Memo},
    {"RSC", Boolean},
    {"ACS", Boolean},
    {"RFC", Boolean},
    {"VEN", Boolean},
    {"CALCOLOTERMINALI", Boolean},
    {"POTENZATERMICA_PRG", BCD, 2},
    {"TIPOEMISSIONE", Integer},
    {"FATTCORREMISSIONE", BCD, 2},
    {"ALTEZZALOCALI", BCD, 2},
    {"ETAE_CONSIDERA_FEMB", Boolean},
    {"ETAE__FEMB_ULATOEXT", BCD, 4},
    {"ETAE__FEMB_ULATOINT", BCD, 4},
    {"ENERGIAEMISSIONE", Integer},
    {"AUXEMISSIONESEMPREACCESA", Boolean},
    {"SISTEMAREGOLAZIONE", String, 50},
    {"TIPOPRODOTTO", String, 50},
    {"METODO_ETAD", Integer},
    {"RENDIMENTODISTRIB", BCD, 4},
    {"VELOCITAPOMPA", BCD, 2},
    {"ENERGIAPOMPE", Integer},
    {"PERCFABBSODD", BCD, 2},
    {"METODO_ETAE", Integer},
    {"METODO_ETAR", Integer},
    {"ETAE", BCD, 4},
    {"ETAR", BCD, 4},
};

// The key starts from the zone only: finding the zones of a plant has no index to use, unlike
// ZonaIndex in GENERATORIPERZONA.
constexpr IndexRow kIndexes[] = {
    {"", "IDZONA;ORDINE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout IMPIANTIPERZONA{kFields, kIndexes};

} // namespace schema::layouts
