#pragma once
// Months in which the heating season starts (1) or ends (2) in the middle, by climate zone.

#include "platform/db/table.h"

// By the first letter of the DATI row's ZONACLIMA and the month text; 0 for every other case.
int LeggiMezzoMeseStagione(db::Table &dati, const QString &mese);
