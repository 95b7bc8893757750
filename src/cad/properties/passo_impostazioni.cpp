/*
 * Opens undo steps for settings changes, in the history when one is given and through the
 * drawing's hook otherwise, and updates CAD.INI around a callback.
 */
#include "cad/properties/passo_impostazioni.h"
#include "cad/base/cartella_utente.h"

#include "cad/base/ini_file.h"

namespace cad {

void ApriPassoUndo(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, int codice, bool copiaLayer, bool copiaStili)
{
    if (storia)
        IniziaPassoUndo(ctx, *storia, gruppo, codice, copiaLayer, copiaStili);
    else if (ctx.IniziaPassoUndo)
        ctx.IniziaPassoUndo(gruppo, codice);
}

int NuovoPassoUndo(ContestoDisegno &ctx, StoriaUndo *storia, int codice, bool copiaLayer, bool copiaStili)
{
    // Raised before use, so the step and the returned number agree.
    const int gruppo = ++ctx.ContatoreUndo;
    ApriPassoUndo(ctx, storia, gruppo, codice, copiaLayer, copiaStili);
    return gruppo;
}

QString PercorsoCadIni(const ContestoDisegno &ctx) { return FileUtente(ctx.Cartelle, QStringLiteral("CAD.INI")); }

void ScriviCadIni(const ContestoDisegno &ctx, const std::function<void(IniFile &)> &scrivi)
{
    IniFile ini(PercorsoCadIni(ctx));  // a missing file starts empty
    // The callback edits the loaded contents, so keys it does not touch are saved again.
    scrivi(ini);
    ini.save();
}

}  // namespace cad
