#pragma once
// The pictures of the project tree's nodes, by EDIFICIO ICONA: 0 building, 1 thermal zone,
// 2 room, 9 zone not served, 10 plant, 11 generator, 12 solar thermal, 13 photovoltaic,
// 14 biomass, 15 district heating.

#include <QIcon>

QIcon ImmagineVoce(int icona);
