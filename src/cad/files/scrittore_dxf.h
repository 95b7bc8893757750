#pragma once
// The writer of drawing files: the whole drawing, or a chosen part of it, in the format codes of
// the save (FormatoNativo for the program's own files, a compatibility preset for exports).

#include "cad/files/formato_dxf.h"
#include "cad/geometry/contesto_disegno.h"

#include <QString>

namespace cad {

enum SceltaEntita : int {
    TutteLeEntita = 0,
    EntitaScongelate = 1,  // only entities whose Congelato is 0
    EntitaSelezionate = 2, // only entities whose Selezionato is 1 or more
};

// Writes the file: HEADER and TABLES (unless `soloEntita`: then the entities name no line type
// and no text style), BLOCKS (format Blocchi 1), ENTITIES, EOF, with `decimali` digits after the
// point of every real number. A file without version is written as R2000 when the drawing holds
// what only R13 and later hold (VersioneScritta). The file is
// written whole to a temporary file that then takes its place, so a failed write leaves the old
// file as it was. The drawing is not changed (its handle counter included). On failure the answer
// is false and `errore` holds the reason.
bool ScriviFileDXF(const ContestoDisegno &ctx, const QString &file, int sceltaEntita, int decimali, bool soloEntita,
                   const FormatoDXF &formato, QString &errore);

// The same text, for the callers that hand it on and for the tests (the entities of a text
// without tables name their line types and styles).
QByteArray TestoFileDXF(const ContestoDisegno &ctx, int sceltaEntita, int decimali, bool soloEntita,
                        const FormatoDXF &formato);

}  // namespace cad
