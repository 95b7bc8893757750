/*
 * Checks made before a print starts: each returns true to stop it, after telling the user why, and
 * false without a message to let it go on.
 */
#include "shell/commands/controlli_documentazione.h"

#include "common/messages.h"
#include "shell/project_window/errori_calcolo_form.h"
#include "shell/project_window/pratica_form.h"

bool RifiutaInModalitaDetrazioni(TPraticaForm &f)
{
    if (!f.pratica.DBISAMTableDATI.field(QStringLiteral("USALIMITIFISCALI")).asBool())
        return false;
    MostraMessaggio(QStringLiteral("Per la stampa della documentazione è necessario disattivare la modalità:\r\n\r\n"
                                   "\"Usa limiti per detrazioni fiscali (D.M. 26/01/2010)\""));
    return true;
}

bool FermaSuErroriBloccanti(TPraticaForm &f)
{
    if (!EsistonoErroriBloccanti(f))
        return false;
    MostraMessaggio(QStringLiteral("Sono stati trovati errori bloccanti per il calcolo. Premere su OK per visualizzarli"));
    // The message promises the errors after OK, so the calculation page has to be opened here.
    f.MostraPagina(f.TabSheetCALCOLI);
    return true;
}
