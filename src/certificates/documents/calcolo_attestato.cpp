#include "certificates/documents/calcolo_attestato.h"

#include "calc/engine/calcolo_pratica.h"
#include "calc/engine/finestra_progetto.h"
#include "calc/routines/dati_climatici_comune.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/pratica.h"

EsitoCalcoloAttestato CalcolaPerAttestato(Pratica &pratica)
{
    CalcolaDatiClimaticiComune(pratica, QStringLiteral("SIGLA"));
    db::Table &dati = pratica.DBISAMTableDATI;
    dati.first();
    if (dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() != 2) {
        dati.edit();
        dati.field(QStringLiteral("TIPOVALUTAZIONE")).setInteger(2);
        dati.post();
    }
    FinestraSenzaVideo finestra;
    if (const EsitoCalcoloPratica esito = EseguiCalcoloPratica(pratica, finestra); !esito)
        return {false, false, esito.messaggio};
    FinestraVerificheSenzaVideo verifiche;
    EseguiVerificheLegge(pratica, verifiche, false, false);
    // the checks open with this headline when the calculation could not be done
    db::Table righe(db::Database::memory(), pratica.DBISAMTableVERIFICHELEGGE.tableName());
    righe.open();
    if (righe.locate(QStringLiteral("ORDINE"), 1)
        && righe.field(QStringLiteral("DESCRIZIONE")).asString().startsWith(QLatin1String("IMPOSSIBILE EFFETTUARE")))
        return {true, true, QStringLiteral("Sono stati trovati errori bloccanti per il calcolo: i valori sono indicativi")};
    return {true, false, {}};
}
