/*
 * Defines the layout of AUTODICHIARAZIONEG, which the creator of that name passes to createTable.
 */
#include "project/schema/layouts.h"

namespace schema::layouts {

namespace {

using enum db::FieldType;

// The person declaring comes first, then the building with its land-register data, then place,
// date and addressee. The two house numbers differ in width: 15 for the residence, 10 for the
// building.
constexpr FieldRow kFields[] = {
    {"NOMINATIVO", String, 100},
    {"CITTANASCITA", String, 50},
    {"PROVINCIANASCITA", String, 2},
    {"DATANASCITA", Date},
    {"CITTARESIDENZA", String, 50},
    {"PROVINCIARESIDENZA", String, 2},
    {"VIARESIDENZA", String, 50},
    {"CIVICORESIDENZA", String, 15},
    {"TELEFONO", String, 30},
    {"CODICEFISCALE", String, 16},
    {"PARTITAIVA", String, 16},
    {"QUALITA", String, 50},
    {"CITTAEDIFICIO", String, 50},
    {"PROVINCIAEDIFICIO", String, 2},
    {"VIAEDIFICIO", String, 50},
    {"CIVICOEDIFICIO", String, 10},
    {"CATASTOFOGLIO", String, 15},
    {"CATASTOMAPPALE", String, 15},
    {"CATASTOTIPO", String, 30},
    {"LUOGO", String, 50},
    {"DATA", Date},
    {"ENTEDESTINATARIO", String, 50},
};

} // namespace

// The empty second list declares no index. constinit has the layout ready before any code runs,
// whatever the order in which other files initialize.
constinit const TableLayout AUTODICHIARAZIONEG{kFields, {}};

} // namespace schema::layouts
