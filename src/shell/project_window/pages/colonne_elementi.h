#pragma once
// The grid of the heat-loss elements of a room: each kind of element shows its own values in
// the same columns (the length of a wall, the width of a window, the area of a floor, the
// length of a thermal bridge; the U of a structure, the Uw of a window, the ψ of a bridge).

#include <QString>
#include <QVariant>

class Pratica;

namespace db {
class Table;
}
namespace ui {
class DbGrid;
}

// The columns of the elements grid over `pratica`'s ELEMENTI.
void AggiungiColonneElementi(ui::DbGrid &griglia, Pratica &pratica);

// The transmittance of the element in row `riga` (0-based) of the room's elements, null when
// the element has none of its own: the U of its wall or floor structure, the Uw of its window at
// the element's size once calculated (the window type's otherwise) (W/m²K); a thermal bridge has
// its ψ (W/mK) in the element row.
QVariant TrasmittanzaElemento(Pratica &pratica, int riga);
// The same for the current element, as the detail panels show it ("0,598 W/m²K").
QString TestoTrasmittanzaElementoCorrente(Pratica &pratica);
