#pragma once
// The view of the drawing window: the world rectangle shown on the canvas, the conversions
// between world and screen coordinates, the drawing extents and the view history.

#include "cad/base/liste_disegno.h"

#include <QtGlobal>
#include <optional>
#include <vector>

namespace cad {

struct Estensione {
    double MinEst = 0, MinNord = 0, MinQuota = 0;
    double MaxEst = 0, MaxNord = 0, MaxQuota = 0;
};

struct VistaMemorizzata {
    double ScalaVista = 1;
    double MinimoEstVista = 0, MinimoNordVista = 0, MinimoQuotaVista = 0;
};

struct StatoVista {
    double ScalaVista = 1;        // world units per pixel, above 1e-7 after any zoom
    double MinimoEstVista = 0;    // world east of pixel column 0
    double MinimoNordVista = 0;   // world north of the lower edge of the bottom row
    double MinimoQuotaVista = 0;
    int AltezzaCanvas = 0;        // pixels; rows grow downwards
    int LarghezzaCanvas = 0;
    Estensione EstensioneDisegno;
    std::vector<VistaMemorizzata> StoriaViste;  // last in, first out
    // The last fit of the view to extents: while its view is still the one shown, a canvas that
    // changes size is fitted to the same extents again.
    struct Adattamento {
        VistaMemorizzata Vista;
        Estensione Estensioni;
    };
    std::optional<Adattamento> VistaAdattata;

    // Nearest pixel, halves to even (2.5 gives 2, 3.5 gives 4).
    qint64 EstASchermoX(double est) const;
    qint64 NordASchermoY(double nord) const;
    double SchermoXAEst(int x) const;
    double SchermoYANord(int y) const;
    double TolleranzaSelezione() const { return 4 * ScalaVista; }  // pick aperture of 4 pixels

    void MemorizzaVista();
};

// The colour an entity is drawn with: with a layer index, -1 takes the layer's colour and a
// colour equal to the background becomes black (white on a black background); with layer -1
// the colour is used unchanged.
int ColoreDisegno(int colore, int layer, const std::vector<DatiLayer> &listaLayer, int coloreSfondo);

}  // namespace cad
