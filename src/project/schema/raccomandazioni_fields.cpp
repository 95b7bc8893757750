// RACCOMANDAZIONI and its diagnosis twin.

#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"IDUNICO", AutoInc},
    {"PRATICARIFERIMENTO", String, 100},
    {"COSTOINTERVENTO", BCD, 2},
    {"COSTOCOMBUSTIBILE", BCD, 3},
    {"QPREC", BCD, 2},
    {"QRAGG", BCD, 2},
    {"EPIPREC", BCD, 2},
    {"EPIRAGG", BCD, 2},
    {"RISPARMIORISCALDAMENTO", BCD, 2},
    {"QWPREC", BCD, 2},
    {"QWRAGG", BCD, 2},
    {"EPACSPREC", BCD, 2},
    {"EPACSRAGG", BCD, 2},
    {"RISPARMIOACS", BCD, 2},
    {"EPGLPREC", BCD, 2},
    {"EPGLRAGG", BCD, 2},
    {"RISPARMIOTOTALE", BCD, 2},
    {"TEMPORITORNO", BCD, 2},
    {"FILENAME", String, 200},
    {"DESCRIZIONEBREVE", String, 150},
    {"TIPOINTERVENTO", String, 2},
    {"CLASSERAGG", String, 2},
    {"DETRAZIONI", BCD, 2},
    {"CODICESTRUTTURA", String, 15},
    {"DESCRIZIONESTRUTTURA", String, 150},
    {"PADRE", Integer},
    {"ORDINE", Integer},
    {"ICONA", Integer},
    {"ANNIDETRAZIONI", Integer},
    {"EPCPREC", BCD, 2},
    {"EPCRAGG", BCD, 2},
    {"RISPARMIORAFFRESCAMENTO", BCD, 2},
    {"EPLPREC", BCD, 2},
    {"EPLRAGG", BCD, 2},
    {"RISPARMIOILLUMINAZIONE", BCD, 2},
    {"EPVPREC", BCD, 2},
    {"EPVRAGG", BCD, 2},
    {"RISPARMIOVENTILAZIONE", BCD, 2},
    {"TIPOMACCHINA_RFC", Integer},
    {"VETTOREENERGETICO_RFC", Integer},
    {"COMBUSTIBILERFC", String, 30},
    {"FIAMMADIRETTA_RFC", Boolean},
    {"POTENZANOMINALE_RFC", BCD, 2},
    {"EER<1..4>_RFC", BCD, 3},
    {"RFC_ETAMM_ETA2TO7", BCD, 4},
    {"W_AUX_GENERAZIONE_RFC", BCD, 2},
    {"RFC_T_ACQUAIN", BCD, 2},
    {"RFC_T_ACQUAOUT", BCD, 2},
    {"RFC_ETAMM_ETA<2..7>", BCD, 3},
    {"RFC_VALVOLAPRESSOSTATICA", Boolean},
    {"SISTEMAREGOLAZIONE", String, 50},
    {"TIPOPRODOTTO", String, 50},
    {"ACSPROSPETTO31INDEX", Integer},
    {"ACSETAGNPRODUTTORE", Boolean},
    {"ACSETAGN", BCD, 4},
    {"IDIMPIANTO", Integer},
    {"RISPARMIOGESTIONE", BCD, 2},
    {"RISPARMIOMANUTENZIONE", BCD, 2},
    {"RISPARMIOCO2", BCD, 2},
    {"VAN", BCD, 2},
    {"TIR", BCD, 2},
    {"IP", BCD, 2},
};

constexpr IndexRow kIndexes[] = {
    {"Primay", "PADRE;ORDINE;IDUNICO", IndexKind::Primary},  // so spelled: callers name it
};

} // namespace

constinit const TableLayout RACCOMANDAZIONI{kFields, kIndexes};

} // namespace schema::layouts
