#pragma once
// Floor area and volume of the rooms of a zone.

#include <QString>

// Σ SUPERFICIENETTA × ALTEZZAMEDIA of the rooms (EDIFICIO TIPO 2) whose PADRE is the zone, read
// from the work folder's EDIFICIO; the out area is Σ SUPERFICIENETTA (both 0 without rooms).
double CalcolaSuperficieVolumeVani(qint64 chiaveZona, const QString &cartellaLavoro, double &superficie);
