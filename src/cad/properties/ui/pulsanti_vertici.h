#pragma once
// The four buttons of the vertex (or side) group of the polyline, area and hatch windows:
// "Primo", "Prec.", "Succ." and "Ultimo", enabled by the position of the record shown.

#include "cad/properties/cammino_vertici.h"

#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace cad {

struct PulsantiVertici {
    QPushButton *Primo = nullptr, *Precedente = nullptr, *Successivo = nullptr, *Ultimo = nullptr;

    // The buttons in a row of the layout, named as given (the two middle ones differ by window),
    // each calling the move with its own.
    static PulsantiVertici Crea(QWidget *parent, QBoxLayout *riga, const char *nomePrecedente,
                                const char *nomeSuccessivo, const std::function<void(MossaVertice)> &muovi);
    void Abilita(const CamminoVertici &c) const;
};

}  // namespace cad
