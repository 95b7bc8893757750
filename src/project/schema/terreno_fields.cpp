#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

constexpr FieldRow kFields[] = {
    {"PADRE", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"TIPO", Integer},
    {"DESCRIZIONE", String, 50},
    {"AREA", BCD, 2},
    {"PERIMETRO", BCD, 2},
    {"SPESSOREPARETI", BCD, 2},
    {"RESISTENZAVERSOTERRENO", BCD, 3},
    {"CONDUTTIVITATERRENO", BCD, 2},
    {"PONTEPERIMETRALE", BCD, 2},
    {"SPESSOREISOLAMENTOPERIM", BCD, 2},
    {"LARGHEZZAISOLAMENTOPERIM", BCD, 2},
    {"RESISTENZAISOLAMENTOPERIM", BCD, 3},
    {"ISOLAMENTOVERTICALE", Boolean},
    {"TRASMITTANZAPARETIINTERCAP", BCD, 3},
    {"TRASMITTANZAPAVIMENTO", BCD, 3},
    {"VELOCITAVENTO", BCD, 2},
    {"COEFFICIENTEVENTO", BCD, 2},
    {"ALTEZZAPAVIMENTO", BCD, 2},
    {"AREAAPERTURE", BCD, 4},
    {"RESISTENZAPARETI", BCD, 3},
    {"DIMENSIONE_CAR_PAVIMENTO", BCD, 2},
    {"SPESSORE_EQ_PAVIMENTO", BCD, 2},
    {"TRASMITTANZAPAVIMENTOINTERRATO", BCD, 3},
    {"TRASMITTANZAPARETIINTERRATE", BCD, 3},
    {"TRASMITTANZABASE", BCD, 3},
    {"COEFFACCOPPIAMENTO", BCD, 3},
    {"TRASMITTANZAGLOBALE", BCD, 3},
    {"ESCLUDIDAVERIFICHE", Boolean},
    {"CODICEPARETE", String, 15},
    {"CODICESOLAIO", String, 15},
};

constexpr IndexRow kIndexes[] = {
    {"", "PADRE;ORDINE;IDUNICO", IndexKind::Primary},
};

} // namespace

constinit const TableLayout TERRENO{kFields, kIndexes};

} // namespace schema::layouts
