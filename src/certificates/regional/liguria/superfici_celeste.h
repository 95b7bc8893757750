#pragma once
// The heat-exchanging envelope of the CELESTE file: the exposures with their obstruction angles,
// one `superficie_scambiante` per envelope element and per room floor on the ground, one
// `ponte_termico` per thermal bridge of a composite wall, and at the end the exposures' data.

#include "certificates/regional/liguria/stato_celeste.h"

// The exposures of every element pass and of the ground floors, before any surface is written.
void ElencaEsposizioniCeleste(StatoCeleste &stato);

// `elenco_superfici_scambianti` into `attestato`; records each surface's structure key. A
// surface whose key would repeat one already written (the unheated elements and the rooms are
// numbered apart from the heated elements) takes the next free number.
void ScriviSuperficiCeleste(StatoCeleste &stato, xml::Element attestato);

// `elenco_ponti_termici` into `attestato`. Missing: a bridge outside a composite wall (once).
void ScriviPontiTermiciCeleste(StatoCeleste &stato, xml::Element attestato);

// `dati_esposizioni` into `attestato`: orientations and floor positions, and the ground floors.
void ScriviEsposizioniCeleste(StatoCeleste &stato, xml::Element attestato);
