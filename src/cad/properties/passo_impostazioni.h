#pragma once
// What every settings window does on Ok: it opens its undo step (with copies of the layers or the
// text styles where it changes them) and writes its values into CAD.INI at once.

#include "cad/draw/passi_undo.h"

#include <functional>

namespace cad {

class IniFile;

// Settings undo codes.
namespace codice_impostazioni {
inline constexpr int Layer = -3, Colore = -4, TipoLinea = -5, StilePunto = -6, UnitaMisura = -7, StileTesto = -8,
                     Tratteggio = -9, LayerVuoti = -11;
}

// With the history the step keeps the copies asked for; without one, the drawing's undo hook
// opens a plain step.
void ApriPassoUndo(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, int codice, bool copiaLayer = false,
                   bool copiaStili = false);
// A new undo group and its step.
int NuovoPassoUndo(ContestoDisegno &ctx, StoriaUndo *storia, int codice, bool copiaLayer = false, bool copiaStili = false);

// CAD.INI of the program folder.
QString PercorsoCadIni(const ContestoDisegno &ctx);
// Reads CAD.INI, lets `scrivi` change it and saves it.
void ScriviCadIni(const ContestoDisegno &ctx, const std::function<void(IniFile &)> &scrivi);

}  // namespace cad
