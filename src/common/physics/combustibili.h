#pragma once
// Energy carriers: heating values from the fuels archive and the CO2 factor of a project
// fuel.

#include "common/physics/generatori.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QString>

// PCI, PCS and UNITAMISURA of the first fuel of the archive table COMBUSTIBILI whose
// DESCRIZIONE equals the name ignoring case; -1, -1 and empty when there is none.
void LeggiDatiCombustibile(const db::DatabasePtr &archivi, const QString &nome, DatiCombustibile &dati);

// FATTORECO2 of the last row of the project's COMBUSTIBILI whose DESCRIZIONE contains the
// name, ignoring case; for "TELERISCALDAMENTO" the network's own factor (the first non-zero
// FC_CO2 of the district-heating generators of the work folder) when it is above 0. 0 when
// no row matches; the cursor returns to its row.
double LeggiFattoreCO2(db::Table &combustibili, const QString &cartellaLavoro, const QString &nome);

// Useful output of the current GENERATORE row; a condensing boiler reads its carrier's
// heating values from the archive.
double CalcolaPotenzaUtileGeneratore(db::Table &generatore, const db::DatabasePtr &archivi);
