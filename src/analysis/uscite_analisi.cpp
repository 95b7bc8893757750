/*
 * Plugs the energy-balance print into the project's registered outputs; the lambda drops the
 * widget it receives.
 */
#include "analysis/uscite_analisi.h"

#include "analysis/stampa_bilancio_energetico.h"
#include "project/uscite_pratica.h"

void UsaUsciteAnalisi()
{
    UsciteRegistrate().EseguiStampaBilancioEnergetico = [](Pratica &pratica, QWidget *, bool dettaglioZone) {
        EseguiStampaBilancioEnergetico(pratica, dettaglioZone);
    };
}
