#pragma once
// Hot water made locally in the zones is one choice of the building: at most one plant row
// keeps the mark.

#include <QString>

// Keeps ACS_LOCALEPERZONA on the first plant row (EDIFICIO TIPO 10) that has it and clears it
// on every other; true when one plant row has it.
bool NormalizzaAcsLocalePerZona(const QString &cartellaLavoro);

// The answer of NormalizzaAcsLocalePerZona without changing the work folder: for the exports,
// which leave the project as they found it.
bool AcsLocalePerZona(const QString &cartellaLavoro);
