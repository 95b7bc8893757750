#pragma once
// Floor area and volume of the rooms of a zone.

#include <QString>

namespace db { class Table; }

// A room's net volume from its net area (stored to the centimetre) and its height: the area
// times the height, unless the volume stored (`dato`) is that product to within what the area's
// rounding and the volume's own can make of it. Then the volume was made from the area before
// it was rounded (the CAD program's export measures it on the drawing) and stands: the rounded
// area would round it a second time.
double VolumeNettoVano(double superficie, double altezza, double dato);

// Σ SUPERFICIENETTA × ALTEZZAMEDIA of the rooms (EDIFICIO TIPO 2) whose PADRE is the zone, read
// from the work folder's EDIFICIO; the out area is Σ SUPERFICIENETTA (both 0 without rooms).
double CalcolaSuperficieVolumeVani(qint64 chiaveZona, const QString &cartellaLavoro, double &superficie);

// The same on `vani`, an EDIFICIO cursor of the caller's ordered as the table's primary index
// (PADRE;ORDINE;IDUNICO), so that the sums add up in the same order: its range is set to the
// zone and it is left on the last row.
double CalcolaSuperficieVolumeVani(qint64 chiaveZona, db::Table &vani, double &superficie);
