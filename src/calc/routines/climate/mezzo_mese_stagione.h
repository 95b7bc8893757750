#pragma once
// Months in which the heating season starts (1) or ends (2) in the middle, by climate zone.

#include "platform/db/table.h"

// By the first letter of the climate zone and the month text; 0 for every other case.
int LeggiMezzoMeseStagione(const QString &zonaClimatica, const QString &mese);
// The same with the zone of the DATI row.
int LeggiMezzoMeseStagione(db::Table &dati, const QString &mese);
