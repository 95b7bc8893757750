/*
 * Sets the project to the valuation type the certificate needs, runs the calculation and then the
 * legal checks, and reports the outcome without a window.
 */
#include "certificates/documents/calcolo_attestato.h"

#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_verifiche.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <QStringList>

EsitoCalcoloAttestato CalcolaPerAttestato(Pratica &pratica)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    dati.first();
    // The record is edited and posted only when the value differs.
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
    // Asked after the checks have run, on the same project.
    const QStringList motivi = MotiviVerificheImpossibili(pratica);
    if (motivi.isEmpty())
        return {true, false, {}};
    // The result converts to true here too, so a caller must also test erroriBloccanti before
    // issuing a certificate.
    return {true, true,
            QStringLiteral("Sono stati trovati errori bloccanti per il calcolo e le verifiche di legge:\n")
                + motivi.join(QLatin1Char('\n'))};
}
