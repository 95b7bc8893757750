/*
 * Lays out the table of heat-loss elements, the walls, windows and bridges that belong to a room.
 * The field list is built at compile time from three pieces, because the thermal bridge formula in
 * the middle is shared with PONTITERMICI. A change to that shared piece therefore changes both
 * tables, while the two pieces here touch this table alone.
 */
#include "project/schema/formula_ponte_termico.h"
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// Transmittances have three decimals, so 0.347 is kept whole, where a BCD 2 field would lose the
// last digit. DIMENSIONE and ALTEZZA hold numbers; their FORMULA twins are Memo, since a typed
// expression has no fixed length.
constexpr FieldRow kPrimaFormula[] = {
    {"IDVANO", Integer},
    {"ORDINE", Integer},
    {"IDUNICO", AutoInc},
    {"IDPARETE", Integer},
    {"TIPO", Integer},
    {"CODICESTRUTTURA", String, 15},
    {"DESCRIZIONE", String, 40},
    {"LOOKDESCRIZIONE", String, 1},
    {"COEFFICIENTEESPOSIZIONE", BCD, 2},
    {"ORIENTAMENTO", String, 20},
    {"DISPERSIONEUNITARIA", BCD, 2},
    {"DISPERSIONETOTALE", BCD, 2},
    {"DIMENSIONE", BCD, 2},
    {"ALTEZZA", BCD, 2},
    {"PARETEINTERNA", Boolean},
    {"CONFINE", Integer},
    {"COEFFICIENTEASSORBIMENTOSOLARE", BCD, 2},
    {"TRASMITTANZAU1", BCD, 3},
    {"TRASMITTANZAU2", BCD, 3},
    {"TRASMITTANZALINEICA", BCD, 3},
    {"LUNGHEZZAPONTE", BCD, 2},
    {"FATTOREOMBREGGIATURA", BCD, 4},
    {"OSTRUZIONIESTERNE", BCD, 2},
    {"AGGETTIORIZZONTALI", BCD, 2},
    {"AGGETTIVERTICALI", BCD, 2},
    {"IDFATTORETENDAGGI", Integer},
    {"FATTORETENDAGGI", BCD, 2},
    {"AREAEFFETTIVASOLEGGIATA", BCD, 4},
    {"TIPOSOLAIO", String, 1},
    {"DIMENSIONEFORMULA", Memo},
    {"ALTEZZAFORMULA", Memo},
    {"IDUNICOCAD", Integer},
    {"NOMEFILEQXF", String, 60},
    {"GESTORECAD", String, 20},
    {"ISMAINSTRU", Boolean},
    {"LUNGHEZZAPARETECOMPLESSA", BCD, 4},
    {"ALTEZZAPARETECOMPLESSA", BCD, 2},
    {"CENED_HT", BCD, 2},
    {"CENED_FT", String, 2},
    {"CENED_FPT", String, 2},
    {"U_PT_CORRETTO", BCD, 4},
    {"CENED_TIPO_ELEMENTO", String, 2},
    {"OSTRUZIONIESTERNE_H", BCD, 2},
    {"OSTRUZIONIESTERNE_D", BCD, 2},
    {"AGGETTIORIZZONTALI_H", BCD, 2},
    {"AGGETTIORIZZONTALI_D", BCD, 2},
    {"AGGETTIVERTICALI_H", BCD, 2},
    {"AGGETTIVERTICALI_D", BCD, 2},
    {"DISPERSIONETOTINFRAROSSA", BCD, 2},
    {"DISP_TRASMISSIONE_<mese>", BCD, 4},
    {"DISPERSIONE_PER_K", BCD, 4},
    {"CMUNITARIA", BCD, 2},
    {"CMINTERNA", BCD, 2},
    {"UPERIODICA", BCD, 3},
    {"FATTENUAZIONE", BCD, 2},
    {"SFASAMENTO", BCD, 2},
    {"CMUNITARIAINV", BCD, 2},
    {"UPERIODICAINV", BCD, 3},
    {"FATTENUAZIONEINV", BCD, 2},
    {"SFASAMENTOINV", BCD, 2},
    {"PONTITERMICIPERC", String, 1},
    {"TERRENOASSET", String, 1},
    {"TRASMISSIONESOLARETOTALE", BCD, 2},
    {"ID_TAVOLA", Integer},
    {"ID_ENTITA", Integer},
    {"ESCLUDIDAVERIFICHE", Boolean},
    {"EMISSIVITARADIAZIONIVETRI", BCD, 4},
    {"FOMBREGGIATURA_VCELESTE", BCD, 4},
};

constexpr FieldRow kDopoFormula[] = {
    {"ELEMENTOVENTILATO", Boolean},
    {"DIVISORIOSERRA", Boolean},
    {"PTPERSONALE", Boolean},
    {"TILT", Integer},
};

// The pieces join in argument order. The nine formula rows give 19 fields: four single ones and
// five that stand for three each.
constexpr auto kFields = joinRows(kPrimaFormula, kFormulaPonteTermico, kDopoFormula);

// The primary key lists a room's elements in ORDINE; CodIndex finds one by IDUNICO without knowing
// its room.
constexpr IndexRow kIndexes[] = {
    {"", "IDVANO;ORDINE;IDUNICO", IndexKind::Primary},
    {"CodIndex", "IDUNICO"},
};

} // namespace

constinit const TableLayout ELEMENTI{kFields, kIndexes};

} // namespace schema::layouts
