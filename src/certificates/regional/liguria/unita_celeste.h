#pragma once
// The real-estate unit of the CELESTE file, with its owner, and the hot-water activities of the
// heated zones.

#include "certificates/regional/liguria/stato_celeste.h"

// `elenco_ui` with the one unit into `attestato`. Missing: the owner's surname and address.
void ScriviElencoUnitaCeleste(StatoCeleste &stato, xml::Element attestato);

// `elenco_attivita_acs` into `attestato`: one activity per hot-water use code of the heated
// zones with hot water that are not "E1 (1)", in order of first appearance; no element when
// there is none.
void ScriviAttivitaACSCeleste(StatoCeleste &stato, xml::Element attestato);
