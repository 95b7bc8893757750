/*
 * Names the next save, writes the whole drawing there as DXF and reports the outcome on the
 * message line; the caller keeps the counter between saves.
 */
#include "cad/shell/window/autosalvataggio.h"
#include "cad/base/cartella_utente.h"

#include "cad/base/messaggi.h"
#include "cad/files/scrittore_dxf.h"

namespace cad {

QString NomeAutosalvataggio(bool progressivo, int &numero)
{
    if (!progressivo)
        return QStringLiteral("CAD~AUTO.SAV");
    // The number is used up when the name is made, even if the save then fails: 0 gives CAD~0.SAV
    // and leaves 1.
    return QStringLiteral("CAD~%1.SAV").arg(numero++);
}

bool Autosalva(ContestoDisegno &ctx, int &numero)
{
    const QString file = CartellaFileUtente(ctx.Cartelle) + NomeAutosalvataggio(ctx.Impostazioni.AutosaveProgressivo, numero);
    RigaMessaggi &messaggi = ctx.Messaggi;
    messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Autosalvataggio")) + QLatin1Char(' ') + file
                             + QStringLiteral(" ..."));
    QString errore;
    if (ScriviFileDXF(ctx, file, TutteLeEntita, ctx.Impostazioni.DecimaliCoordinate, false, FormatoNativo(), errore)) {
        messaggi.AccodaMessaggio(QStringLiteral("OK"));
        return true;
    }
    messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Errore durante il salvataggio del file")) + QStringLiteral(" (")
                             + errore + QLatin1Char(')'));
    return false;
}

}  // namespace cad
