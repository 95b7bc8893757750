#pragma once
// The cross-section of a wall or floor: its layers as bands hatched by material and, on
// request, the temperature profile or the vapour-pressure (Glaser) lines drawn over it.

#include "platform/db/table.h"

#include <QImage>

// Where the patterns of the layers come from, by the prefix of the layer's code: "MAT."
// materials, "SOL." floor blocks, "MUR." masonry blocks; any table may be missing.
struct ArchiviPattern {
    db::Table *materiali = nullptr;
    db::Table *solai = nullptr;
    db::Table *murature = nullptr;
    db::Table *pattern = nullptr;
};

// Whether the rows of the table are walls: STRUTTUREV, or a MEMORY copy of it named after it
// ("QVN", a feature code, "_STRUTTUREV_" and a number).
bool TabellaPareti(const QString &nomeTabella);

// Draws the structure of the record (a wall when TabellaPareti says so of its table, a floor
// or roof otherwise) with the layers of the dataset, in its order, into the picture. The
// section is `dimensione` pixels across the layers and a multiple of 16 through them (192 ×
// 240 for a wall, 240 × 192 for a floor at size 240), framed by margins for the ticks and
// labels of the lines. With `superiore` a floor lies above the zone: its top edge is the
// outside. A structure of no thickness gives an empty picture.
void DisegnaSezioneStruttura(db::Table &struttura, db::Table &strati, const ArchiviPattern &archivi, QImage &immagine,
                             bool pressioni, bool tratteggio, int dimensione, bool linee, bool superiore);
