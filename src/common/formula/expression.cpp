/*
 * Runs one LettoreEspressione over the formula, after bringing it to the "," separator, and turns
 * the reader's failure state into the result.
 */
#include "common/formula/expression.h"

#include "common/formula/expression_reader.h"
#include "common/number_format.h"

EsitoEspressione ValutaEspressione(const QString &formula)
{
    QString testo = formula;
    testo.replace(FormatoNumeriProgramma().separatoreDecimale, u',');
    if (testo.startsWith(u','))
        testo.prepend(u'0');

    LettoreEspressione lettore(testo);
    EsitoEspressione esito;
    esito.valore = lettore.leggiTutto();
    const StatoValutazione &stato = lettore.stato();
    if (stato.fallito) {
        // posizione() is at least 1, so errore() holds even when the message stays empty.
        esito.posizioneErrore = lettore.posizione();
        if (!stato.messaggio.isEmpty())
            esito.messaggio = QStringLiteral("Errore: ") + stato.messaggio;
    }
    return esito;
}
