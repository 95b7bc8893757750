#pragma once
// Selected entities drawn again in the highlight colour with a dotted pen, with grips (squares
// of 6 pixels) at their characteristic points when asked.

#include "cad/draw/primitive.h"

namespace cad {

// A grip square at the point; a control-point record while the cache is recorded.
void DisegnaPresa(Bersaglio &b, double est, double nord);

void EvidenziaLinea(Bersaglio &b, bool prese, double e1, double n1, double e2, double n2);
void EvidenziaArco(Bersaglio &b, bool prese, double ce, double cn, double inizio, double fine, double raggio);
void EvidenziaCerchio(Bersaglio &b, bool prese, double ce, double cn, double raggio);
void EvidenziaEllisse(Bersaglio &b, bool prese, double ce, double cn, double asseEst, double asseNord, double rapporto,
                      double inizio, double fine);
void EvidenziaTesto(Bersaglio &b, const QString &testo, int stile, bool prese, double est, double nord, double altezza,
                    double angolo, double fattoreLarghezza);
void EvidenziaPunto(Bersaglio &b, int stile, bool prese, double est, double nord);
// The sides of a polyline (bulged ones as arcs), of an area, 3D face or hatch from the head's
// continuation records.
void EvidenziaPolilinea(Bersaglio &b, const ListaRecord &lista, int testa, bool prese);
void EvidenziaLati(Bersaglio &b, const ListaRecord &lista, int testa, bool prese);

}  // namespace cad
