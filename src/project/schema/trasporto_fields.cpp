#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDIMPIANTO", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"DESCRIZIONE", String, 100},
    {"TIPOTRASPORTO", String, 1},
    {"TIPOLOGIAIMPIANTO", String, 1},
    {"NUMEROIMPIANTIPERTIPO", Integer},
    {"MANOVRACOLLETTIVA", Boolean},
    {"CATEGORIAUSO", String, 2},
    {"NUMEROMEDIOCORSE", Integer},
    {"NUMEROFERMATE", Integer},
    {"VELOCITA", BCD, 2},
    {"PORTATA", BCD, 2},
    {"CORSAIMPIANTO", BCD, 2},
    {"ARGANOGEARLESS", String, 1},
    {"QUADROCOMANDO", String, 1},
    {"ILLUMINAZIONECABINA", String, 1},
    {"FABBGGSERVIZIACCESORI", BCD, 2},
    {"SPEGNIMENTOSOSTA", Boolean},
    {"INVERTER", Boolean},
    {"NUMEROMEDIOPASSEGGERI", Integer},
    {"DISLIVELLO", BCD, 2},
    {"INCLINAZIONE", BCD, 2},
    {"T_OFF", Integer},
    {"T_ATTESA", Integer},
    {"T_AUTO", Integer},
    {"T_BASSAVELOCITA", Integer},
    {"T_VELOCITANOMINALE", Integer},
    {"TIPOFUNZIONAMENTO", String, 1},
    {"POTENZAMOTORE", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "IDIMPIANTO;ORDINE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout TRASPORTO{kFields, kIndexes};

} // namespace schema::layouts
