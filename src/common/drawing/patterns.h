#pragma once
// Hatch patterns: the archive table PATTERN (IDUNICO, DESCRIZIONE, the small bitmap PATTERN
// tiled as a brush) and the materials, masonry and floor blocks that refer to a pattern by
// their integer field PATTERN.

#include "platform/db/table.h"

#include <QImage>
#include <QString>
#include <vector>

struct PatternTratteggio {
    qint64 id = 0;          // IDUNICO, the value of the picker's item
    QString descrizione;
    QImage immagine;
};
using ElencoPattern = std::vector<PatternTratteggio>;

// The rows of the pattern table whose picture loads, in the table's order (the items of the
// main window's pattern picker and its image list).
ElencoPattern CaricaElencoPattern(db::Table &pattern);
const QImage *ImmaginePattern(const ElencoPattern &elenco, qint64 id);  // nullptr when missing

// True when the material is found by CODICE and the pattern table is moved to the row whose
// IDUNICO is the material's PATTERN.
bool TrovaPatternMateriale(db::Table &materiali, db::Table &pattern, const QString &codice);
