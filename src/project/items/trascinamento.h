#pragma once
// Drag and drop of project items. Within one project a drop moves: elements into another
// room, a room into another zone, a generator into another plant. Between two projects it
// copies through the clipboard of project items. A drop is one transaction of the target.

#include <QPoint>
#include <QString>
#include <vector>

class Pratica;

// A drag starts once the pointer is more than 6 pixels from the press point along an axis.
bool TrascinamentoIniziato(QPoint premuto, QPoint ora);

// What a drag carries: the source project's component name, whether it started on the tree,
// and (from the elements grid) the keys of the selected elements.
struct DatiTrascinamento {
    QString finestra;
    bool daAlbero = false;
    std::vector<qint64> elementi;
};

// The source side, before the drop: the selected elements, or the current zone or room of
// the tree, go to the clipboard.
void PrimaDelRilascio(Pratica &sorgente, const DatiTrascinamento &dati);

// Where the drop landed: the tree node (key and kind; no node: key -1) or the elements grid.
struct BersaglioRilascio {
    bool albero = true;
    qint64 nodo = -1;
    int tipo = -1;
};

// Pastes or moves into the target project; false when nothing was done.
bool RilascioVoci(Pratica &destinazione, const DatiTrascinamento &dati, const BersaglioRilascio &bersaglio);
