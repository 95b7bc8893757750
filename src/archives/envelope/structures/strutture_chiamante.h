#pragma once
// What the materials archive needs of the structures dialog that opens it, to pick layers
// or to carry a changed item into the layers that use it. The structures dialog fills it.

#include "platform/db/table.h"

class StruttureChiamante {
public:
    virtual ~StruttureChiamante() = default;

    // The layers of the structure being edited (a detail of the structure cursor: a new row
    // belongs to the current structure); every structure's layers are in the same table.
    virtual db::Table &TabellaStrati() = 0;
    // The dialog's own cursor on the layer items of that kind: 1 MATERIALI, 2 SOLAI, 3 MURATURE.
    virtual db::Table &TabellaMateriali(int tipo) = 0;
    // The current structure computed again from its layers.
    virtual void RicalcolaStruttura() = 0;
    // Every structure of the dialog's table computed again after a change of its layers, in
    // order, the cursor back on the structure it stood on.
    virtual void RicalcolaStrutture() = 0;
};
