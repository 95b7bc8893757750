#pragma once
// Heat loss of an opaque envelope element of a room: a wall (ELEMENTI TIPO 3), a floor or
// a roof (TIPO 4). The structure row (STRUTTUREV or STRUTTUREH) is the work area: the
// element's geometry and exposure are copied there, the results are written there and then
// copied back to the element.

#include <QString>

namespace db {
class Table;
}
struct ContestoCalcolo;

struct DatiCalcoloOpaco {
    double he = 25.0;           // external surface conductance, W/m²K
    double thetaE = 0.0;        // design external temperature, °C
    int latitudineGradi = 0, latitudinePrimi = 0;
    QString suffisso;           // "" real building, "_2015", "_2021" reference building
    double btr = 1.0;           // divisor of the reference U towards an unheated zone
};

// With an element DATI is required (conductances, monthly temperatures, application date).
// Without an element it recomputes a structure of the archive with its own surface
// conductances: layer sums, resistance, U, mass and periodic properties. Layer and materials tables are opened when not passed.
// A surface conductance of 0 for the element's category is listed as an error of its room
// and its loss is not computed.
void CalcolaElementoOpaco(const ContestoCalcolo &contesto, db::Table &struttura, db::Table *elemento,
                          db::Table &edificio, const DatiCalcoloOpaco &calcolo, db::Table *dati, db::Table *strati,
                          db::Table *materiali);
