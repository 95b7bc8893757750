#pragma once
// Heat loss of a thermal bridge: Ψ from its formula or from the two-dimensional coupling
// coefficient, over the bridge's length, towards the outside or the zone beyond it.

namespace db {
class Table;
}
struct ContestoCalcolo;

// Works on the bridge row (PONTITERMICI, or the bridge archive without an element, where
// the row is left in edit state for the caller to post). With an element (ELEMENTI of
// TIPO 6) the element's data are copied to the bridge row first and the results back.
// A formula bridge marked invalid, or whose formula cannot be read, is listed as an error
// of the element's room.
void CalcolaElementoPonteTermico(const ContestoCalcolo &contesto, db::Table &ponte, db::Table *elemento,
                                 db::Table &edificio, double thetaE, db::Table &dati);
