#pragma once
// Values that the default-value buttons of the generator, zone and plant pages write: the
// solar collector coefficients of UNI/TS 11300-4 prospetto C.2, the emission correction factor
// by flow temperature, the list of UNI/TS 11300-2 prospetto 36 for an emitter kind.

struct CoefficientiCollettore {
    int tipo;  // ST_TIPOCOLLETTORE 1 … 4
    double etaPerditeZero, a1, a2, iam;
};
// By the integer part of the value picked from the collector list; any kind but 1, 2 and 3 is 4
// (unglazed collectors).
CoefficientiCollettore CoefficientiCollettoreSolare(double valoreScelto);

// FATTCORREMISSIONE at flow temperature T (°C): the line through (55, 0) and (85, −0.02), −0.02
// from 85 °C on.
double FattoreCorrettivoEmissione(double temperaturaMandata);

// The value list of prospetto 36 for an emitter kind (TIPOEMISSIONE): 21 water terminals with a
// fan (1, 2, 13), 22 unducted warm-air heaters (12, 14), 0 for any other kind (no auxiliaries).
int ListaProspetto36(int tipoEmissione);

#include "archives/envelope/ui/calcola_eta_d_form.h"
#include "archives/generators/valori_default.h"

// The value picker on table `tipo` with the row of the current value chosen.
SceltaValore ScegliValoreDaTabella(int tipo, double valoreAttuale);

// The generator dialogs the distribution efficiency dialog opens.
ServiziEtaD ServiziDistribuzione();
