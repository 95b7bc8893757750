#pragma once
// A room's floor on the ground: the exchange it takes and the floor area it loses through.

#include <QtGlobal>

namespace db {
class Table;
}

// The ground exchange `terreno` (TERRENO key; 0 none) assigned to the current room of `vano`
// (EDIFICIO, posted): with an exchange and no area towards the ground yet, the room's whole net
// area lies on the ground, as the certifier reads it on the room page and may change it. Without
// it the room would lose nothing towards the ground.
void AssegnaScambioTerrenoVano(db::Table &vano, qint64 terreno);
