#pragma once
// The thermal zones and rooms of the CELESTE file: one `zona` per heated zone and per unheated
// zone that is calculated or has a tabled reduction factor other than "12" and "13", one
// `ambiente` per room and one per unheated zone written.

#include "certificates/regional/liguria/stato_celeste.h"

// `elenco_zone` into `attestato`; records the unheated zones written and whether the unheated
// elements are to be described too.
void ScriviZoneCeleste(StatoCeleste &stato, xml::Element attestato);

// `elenco_ambienti` into `attestato`: the rooms with their lighting, then the unheated zones.
void ScriviAmbientiCeleste(StatoCeleste &stato, xml::Element attestato);
