#include "analysis/common/calcolo_analisi.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "platform/db/table.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"

#include <QDir>
#include <QFileInfo>

QString CalcolaPraticaSenzaVideo(Pratica &pratica, const OpzioniCalcoloPratica &opzioni)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    // A municipality made only of blanks counts as missing.
    if (!dati.active() || dati.isEmpty() || dati.field(QStringLiteral("COMUNE")).asString().trimmed().isEmpty())
        return QStringLiteral("Impossibile eseguire i calcoli: non è stato indicato il comune dell'edificio. Indicarlo "
                              "nella pagina \"Dati dell'opera\".");
    CalcolaDatiClimaticiComune(pratica, QStringLiteral("SIGLA"));
    FinestraSenzaVideo finestra;
    // A failure without a message gets a general one, because an empty text would mean success to
    // the caller.
    if (const EsitoCalcoloPratica esito = EseguiCalcoloPratica(pratica, finestra, opzioni); !esito)
        return esito.messaggio.isEmpty() ? QStringLiteral("Impossibile eseguire i calcoli della pratica") : esito.messaggio;
    // A calculation in diagnosis mode ends without the legal checks.
    if (!opzioni.diagnosi) {
        FinestraVerificheSenzaVideo verifiche;
        EseguiVerificheLegge(pratica, verifiche, false, false);
    }
    return {};
}
