// STRUTTUREV and STRUTTUREH, with their twins for unheated zones.

#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"PADRE", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"TIPO", Integer},
    {"TIPOLOGIA", String, 15},
    {"CODICE", String, 15},
    {"DESCRIZIONEBREVE", Memo},
    {"DESCRIZIONEESTESA", Memo},
    {"SPESSORE", Integer},
    {"TRASMITTANZA", BCD, 3},
    {"RESISTENZA", BCD, 3},
    {"MASSAFRONTALE", Integer},
    {"DIMENSIONE", BCD, 2},
    {"ALTEZZA", BCD, 2},
    {"ADDUTTANZAESTERNA", BCD, 2},
    {"ADDUTTANZAINTERNA", BCD, 2},
    {"TEMPERATURAESTERNA", BCD, 2},
    {"TEMPERATURAINTERNA", BCD, 2},
    {"UMIDITARELATIVAEXT", BCD, 2},
    {"UMIDITARELATIVAINT", BCD, 2},
    {"COEFFICIENTEESPOSIZIONE", BCD, 2},
    {"ORIENTAMENTO", String, 20},
    {"CONFINE", Integer},
    {"PARETEINTERNA", Boolean},
    {"DISPERSIONEUNITARIA", BCD, 2},
    {"DISPERSIONETOTALE", BCD, 2},
    {"DELTATEMPERATURE", BCD, 2},
    {"PSI", BCD, 0},
    {"PSE", BCD, 0},
    {"PPI", BCD, 0},
    {"PPE", BCD, 0},
    {"GLASER_TI", BCD, 2},
    {"GLASER_TE", BCD, 2},
    {"SPESSOREEQUIVALENTE", BCD, 4},
    {"RESISTENZAVAPORE", BCD, 4},
    {"CONDENSAMENSILE", Float},
    {"FATTOREOMBREGGIATURA", BCD, 4},
    {"OSTRUZIONIESTERNE", BCD, 2},
    {"COEFFICIENTEASSORBIMENTOSOLARE", BCD, 2},
    {"AREAEFFETTIVASOLEGGIATA", BCD, 4},
    {"TIPOSOLAIO", String, 1},
    {"TRASMITTANZALIMITEINT", BCD, 3},
    {"TRASMITTANZALIMITEEXT", BCD, 3},
    {"ULIMITEVERIFICATAINT", SmallInt},
    {"ULIMITEVERIFICATAEXT", SmallInt},
    {"MASSASUPERFICIALE", BCD, 2},
    {"MASSAVERIFICATA", Boolean},
    {"DIMENSIONEFORMULA", Memo},
    {"ALTEZZAFORMULA", Memo},
    {"TRASMITTANZALIMITEEXT30", BCD, 3},
    {"ULIMITEVERIFICATAEXT30", SmallInt},
    {"STRUTTURACALCOLATA", Boolean},
    {"SELEZIONATO", Integer},
    {"DISPERSIONETOTINFRAROSSA", BCD, 2},
    {"CMUNITARIA", BCD, 2},
    {"CMINTERNA", BCD, 2},
    {"UPERIODICA", BCD, 4},
    {"FATTENUAZIONE", BCD, 2},
    {"SFASAMENTO", BCD, 2},
    {"CMUNITARIAINV", BCD, 2},
    {"UPERIODICAINV", BCD, 4},
    {"FATTENUAZIONEINV", BCD, 2},
    {"SFASAMENTOINV", BCD, 2},
    {"FOMBREGGIATURA_VCELESTE", BCD, 4},
    {"TRASMITTANZA_2021", BCD, 3},
    {"TRASMITTANZA_2015", BCD, 3},
};

constexpr IndexRow kIndexes[] = {
    {"", "PADRE;ORDINE;IDUNICO", IndexKind::Primary},
    {"CodiceIndex", "CODICE"},
};

} // namespace

constinit const TableLayout STRUTTURE{kFields, kIndexes};

} // namespace schema::layouts
