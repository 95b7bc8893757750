#pragma once
// The automatic save: the whole drawing as DXF into the program folder, under "CAD~AUTO.SAV"
// or, with CAD.INI [AUTOSAVE] Progressivo, under "CAD~0.SAV", "CAD~1.SAV" ... numbered from 0
// at every start. The drawing's name and modified mark stay as they are.

#include "cad/geometry/contesto_disegno.h"

namespace cad {

// The file name of the next save; with `progressivo` the number is `numero`, which then grows.
QString NomeAutosalvataggio(bool progressivo, int &numero);
// Writes the save and reports on the message line ("Autosalvataggio <file> ..." then " OK" or
// the error line). The file replaces the old one only once it is complete.
bool Autosalva(ContestoDisegno &ctx, int &numero);

}  // namespace cad
