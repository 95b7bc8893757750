/*
 * Maps world coordinates to canvas pixels and back with one scale for both axes, saves views on
 * the history and picks a colour that shows on the background.
 */
#include "cad/geometry/vista.h"

#include <cmath>

namespace cad {

qint64 StatoVista::EstASchermoX(double est) const
{
    return qint64(std::nearbyint((est - MinimoEstVista) / ScalaVista));
}

qint64 StatoVista::NordASchermoY(double nord) const
{
    // The bottom row is AltezzaCanvas - 1: with height 100, scale 1 and minimum 0, north 0 falls
    // on row 99.
    return qint64(std::nearbyint(AltezzaCanvas - (nord - MinimoNordVista) / ScalaVista - 1));
}

double StatoVista::SchermoXAEst(int x) const { return x * ScalaVista + MinimoEstVista; }

double StatoVista::SchermoYANord(int y) const { return (AltezzaCanvas - y - 1) * ScalaVista + MinimoNordVista; }

void StatoVista::MemorizzaVista()
{
    StoriaViste.push_back({ScalaVista, MinimoEstVista, MinimoNordVista, MinimoQuotaVista});
}

int ColoreDisegno(int colore, int layer, const std::vector<DatiLayer> &listaLayer, int coloreSfondo)
{
    if (layer == -1)
        return colore;
    if (colore == -1 && layer >= 0 && layer < int(listaLayer.size()))
        colore = listaLayer[layer].Colore;
    // Tested after the layer lookup, so a colour inherited from the layer is swapped too.
    if (colore == coloreSfondo)
        colore = colore == 0 ? kColoreBianco : 0;
    return colore;
}

}  // namespace cad
