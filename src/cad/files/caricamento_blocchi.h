#pragma once
// Block definitions read from files: a drawing file loaded as a block of the library, and the
// definition of the north symbol from "ORIENTAMENTO.DXF".

#include "cad/geometry/contesto_disegno.h"

namespace cad {

// Loads the entities of the drawing file as the new block of that name (trimmed, upper case),
// its layers, line types and styles joining the drawing's. Refused with its message for an empty
// name, a name already defined or a missing file; a file that cannot be read is reported and
// leaves no definition. References to other blocks in the file are not loaded (the message line
// says how many). True when the block was loaded.
bool CaricaBloccoDaFile(ContestoDisegno &ctx, const QString &nome, const QString &file);

// The file of the north symbol: in the program folder, else in the support folder where it
// ships; empty when neither has it.
QString FileOrientamento(const ContestoDisegno &ctx);
// Makes sure the definition "^ORIENTAMENTO" is there, read from its file when missing (on the
// layer "^ORIENTAMENTO", grey). A missing or unreadable file leaves no definition; an unreadable
// one is reported on the message line. True when the definition exists afterwards.
bool CaricaDefinizioneOrientamento(ContestoDisegno &ctx);

}  // namespace cad
