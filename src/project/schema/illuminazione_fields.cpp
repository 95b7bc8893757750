/*
 * Lays out the lighting data of a room: installed powers, controls, and the geometry that decides
 * how much daylight gets in. IDVANO ties a row to its room, as it does in ELEMENTI. Obstructions
 * and overhangs are kept both as factors and as the measures behind them.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// The six _H and _D fields have the same names and types as in ELEMENTI. KAT<1..3> and KGDF<1..3>
// stand for three fields each.
constexpr FieldRow kFields[] = {
    {"IDVANO", Integer},
    {"IDUNICO", AutoInc},
    {"POTENZAAPPARECCHI", BCD, 2},
    {"POTENZAPARASSITA", BCD, 2},
    {"POTENZAEMERGENZA", BCD, 2},
    {"UTILIZZOPARASSITA", String, 2},
    {"CARICAMENTOEMERGENZA", Integer},
    {"FATTOREMANUTENZIONE", BCD, 2},
    {"ATTIVAMENTOCENTRALE", Boolean},
    {"AREAMAGGIORE30M", Boolean},
    {"SALARIUNIONI", Boolean},
    {"TIPOCALCOLO", String, 2},
    {"VALOREFOC", BCD, 2},
    {"VALOREFA", BCD, 2},
    {"ACCESSOLUCEDIURNA", Boolean},
    {"PROFONDITAZONA", BCD, 2},
    {"LARGHEZZAZONA", BCD, 2},
    {"HAREAOPERATIVA", BCD, 2},
    {"OSTRUZIONI", BCD, 2},
    {"SPORGENZEH", BCD, 2},
    {"SPORGENZEV", BCD, 2},
    {"CORTILIATRI", BCD, 2},
    {"DOPPIEFACCIATE", BCD, 2},
    {"OSTRUZIONIESTERNE_H", BCD, 2},
    {"OSTRUZIONIESTERNE_D", BCD, 2},
    {"AGGETTIVERTICALI_H", BCD, 2},
    {"AGGETTIVERTICALI_D", BCD, 2},
    {"AGGETTIORIZZONTALI_H", BCD, 2},
    {"AGGETTIORIZZONTALI_D", BCD, 2},
    {"TIPOCORTILE", String, 1},
    {"CORTILI_H", BCD, 2},
    {"CORTILI_L", BCD, 2},
    {"CORTILI_W", BCD, 2},
    {"TRASMITTANZALUCEAT", BCD, 2},
    {"KAT<1..3>", BCD, 2},
    {"TRASMITTANZALUCEGDF", BCD, 2},
    {"KGDF<1..3>", BCD, 2},
    {"ILLUMINAMENTOMANTENUTO", Integer},
    {"ORARIOOPERATIVO817", Boolean},
    {"CONTROLLOAUTOILLUMIN", Boolean},
    {"ID_TAVOLA", Integer},
    {"FATTORELUCEDIURNA", BCD, 2},
    {"PENETRAZIONELUCE", String, 10},
};

// IDVANO leads, so a room's rows are found directly; the key does not limit a room to one row.
constexpr IndexRow kIndexes[] = {
    {"", "IDVANO;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout ILLUMINAZIONE{kFields, kIndexes};

} // namespace schema::layouts
