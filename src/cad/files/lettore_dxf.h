#pragma once
// The reader of drawing files: one reader for the four uses of a file.

#include "cad/geometry/contesto_disegno.h"

#include <QString>

namespace cad {

enum ModoLettura : int {
    LetturaApri = 0,     // open a drawing: the drawing is reset, then header, tables, blocks, entities
    LetturaImporta = 1,  // import into the drawing: tables, blocks, entities appended
    LetturaBlocco = 2,   // a block file: tables, its entities into the given list
    LetturaSfondo = 3,   // a background drawing: tables, blocks, its entities into the given list
};

// Reads the file into the drawing. The given list receives the entities in modes 2 and 3 (the
// drawing's own list in modes 0 and 1). The kind filter is "*" or the kind letters to read. The
// command code and the undo group go to every block reference made, the group to the Undo field
// of every record. On failure the answer is false and `errore` holds the reason; an open or an
// import that fails leaves the drawing as it was.
bool LeggiFileDXF(ContestoDisegno &ctx, int modo, const QString &file, ListaRecord &destinazione, const QString &filtro,
                  QString &errore, int codiceComando, int gruppoUndo);

// The unit the file's header gives ($INSUNITS), 0 when none or when the file cannot be read.
int UnitaFileDXF(const QString &file);

}  // namespace cad
