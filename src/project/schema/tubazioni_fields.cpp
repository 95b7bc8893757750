#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"TIPO", Integer},
    {"IDUNICO", AutoInc},
    {"DESCRIZIONE", String, 50},
    {"DESCRIZIONECALCOLO", String, 50},
    {"UBICAZIONE", String, 2},
    {"FATTOREBTRX", String, 2},
    {"LUNGHEZZA", BCD, 2},
    {"TIPOTEMPERATURA", String, 2},
    {"TEMPERATURA", Integer},
    {"TRASMITTANZA", BCD, 3},
    {"ISOLANTE<1..4>", Boolean},
    {"SPESSORE<1..4>", BCD, 2},
    {"UISOLANTE<1..4>", BCD, 3},
    {"TIPOUISOLANTE<1..4>", Integer},
    {"DIAMETROESTERNO", BCD, 2},
    {"DISTANZATUBAZIONI", BCD, 2},
    {"COLLOCAZIONE", Integer},
    {"SPESSOREMURO", BCD, 2},
    {"TRASMITTANZAMURO", BCD, 3},
    {"COLLOCAZIONETUBO", String, 1},
    {"IDZONA", Integer},
    {"IDGENERATORE", Integer},
    {"TEMPERATURA_<mese>", BCD, 2},
    {"TERMINALICOLLEGATIDIRETTAMENTE", Boolean},
    {"ESPONENTETERMINALI", BCD, 2},
    {"TMANDATAPRG", BCD, 2},
    {"TRITORNOPRG", BCD, 2},
    {"ZONAUBICAZIONE", Integer},
    {"RETEUTENZA", Boolean},
    {"PERDITARECUPERABILE", Boolean},
    {"ZONARECUPERO", Integer},
    {"FEMB_RECUPERABILITA", BCD, 2},
    {"U_INCASSO_INTERNO", BCD, 3},
    {"U_INCASSO_ESTERNO", BCD, 3},
    {"ID_ELEMENTO", Integer},
    {"TMANDATAPRG_RFC", BCD, 2},
    {"TRITORNOPRG_RFC", BCD, 2},
    {"IDIMPIANTO", Integer},
    {"TEMPERATURARFC_<mese>", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"", "TIPO;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout TUBAZIONI{kFields, kIndexes};

} // namespace schema::layouts
