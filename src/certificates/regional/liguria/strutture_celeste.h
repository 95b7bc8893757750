#pragma once
// What the surfaces of the CELESTE file are made of: the opaque structures with their layers
// and materials, the window types by size, the doors and the thermal bridges' data. Every
// structure, window and door is written once, under the position of its key among the
// surfaces' structure keys; a key that no surface uses is not written.

#include "certificates/regional/liguria/stato_celeste.h"

// `dati_strutture_opache`, `dati_stratigrafie` and `dati_materiali` into `attestato`.
void ScriviStruttureOpacheCeleste(StatoCeleste &stato, xml::Element attestato);

// `dati_strutture_trasparenti`, `dati_porte` and `dati_ponti_termici` into `attestato`.
void ScriviInfissiPortePontiCeleste(StatoCeleste &stato, xml::Element attestato);
