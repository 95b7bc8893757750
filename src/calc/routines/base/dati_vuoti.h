#pragma once
// The inputs of the building that the windows can leave empty and that neither the standard nor
// the program gives a value for: a zone's inner temperature, natural air changes and hot-water
// temperature, a room's net area and height (and its area towards the ground when it has a floor
// on the ground), an element's size, structure, orientation and bridge length, the thermal
// resistance of a layer, a bridge's coefficient, the inner conductance of the windows, the ground
// exchange's walls and wind, a generator's primary energy factor and hot-water efficiency, an
// orientation's exposure, and of the window types the elements use what their Uw, sun and sky
// terms are worked out from (sashes, frame widths, methods, frame material, glass and panes, the
// declared Uf, Ug or Uw, the glass's solar factor, the shutters' time). Read as 0 they
// would change the figures without a word; each is a blocking error of the calculation
// (kCodiceErroreDatiMancanti) naming the item, the field's label and its page.

#include <QString>
#include <vector>

namespace db {
class Database;
}

struct DatoVuoto {
    qint64 idUnico = 0;  // of the row
    QString testo;       // "vano \"Bagno\", \"Altezza media\" (pagina del vano): valore mancante"
};

// The empty inputs of the work folder's project, zone by zone and room by room.
std::vector<DatoVuoto> CercaDatiVuoti(const QString &cartellaPratica);
