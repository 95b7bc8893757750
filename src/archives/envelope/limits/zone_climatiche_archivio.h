#pragma once
// The climate-zone limit tables ZONECLIMATICHE and ZONECLIMATICHEFISCALE as their window
// edits them: a tree of the archive editors whose rows are appended at the root.

#include "archives/envelope/common/albero_archivio.h"

#include <QString>

// "ZONECLIMATICHEFISCALE" for the tax-deduction scheme, else "ZONECLIMATICHE".
QString TabellaZoneClimatiche(bool fiscale);

// Rows at the root without code or description, "Eliminare la zona selezionata?", a copy
// keeping the row's code.
RegoleAlberoArchivio RegoleZoneClimatiche();

// The title of the limits of a row: per m² for category "E1", per m³ for the others.
QString TitoloLimitiZona(const QString &categoria);
