#pragma once
// The description of the perimeter insulation of a floor on the ground.

#include <QString>

// 0.1 and 0.2 name the two insulated layouts; any other value the floor without insulation
// or with insulation joined to the walls.
void DescriviIsolamentoPerimetrale(double valore, QString &testo);
