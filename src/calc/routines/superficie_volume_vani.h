#pragma once
// Floor area and volume of the rooms of a zone.

#include <QString>

// Σ SUPERFICIENETTA · ALTEZZAMEDIA over the rooms (EDIFICIO rows with TIPO 2) whose PADRE is
// the zone, read from the work folder; the floor area Σ SUPERFICIENETTA goes to `superficie`.
// Both 0 without rooms.
double CalcolaSuperficieVolumeVani(qint64 idZona, const QString &cartellaLavoro, double &superficie);
