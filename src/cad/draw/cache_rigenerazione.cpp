/*
 * Appends one drawn element to the regeneration cache, first ordering the ends of a stroke by
 * east.
 */
#include "cad/draw/cache_rigenerazione.h"

#include <utility>

namespace cad {

void AggiungiElementoRigenerazione(StatoRigenerazione &stato, std::uint8_t tipo, StilePenna stile, std::int32_t handle,
                                   std::int32_t colore, std::int32_t font, const QString &testo, double x1, double y1,
                                   double z1, double x2, double y2, double z2)
{
    // The ends swap whole, heights included. Other types stay as given, since their second point
    // may hold sizes or angles.
    if (tipo == rigenerazione::Tratto && x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        std::swap(z1, z2);
    }
    if (stato.Cache.capacity() == 0)
        stato.Cache.reserve(rigenerazione::Capacita);
    // Fields follow RFRigen's declaration order, with the style last; Interlinea keeps its default
    // 0.
    stato.Cache.push_back({tipo, handle, colore, font, testo, x1, y1, z1, x2, y2, z2, stile});
}

}  // namespace cad
