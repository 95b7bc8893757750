#pragma once
#include <QString>

// Months of the legal heating season of the climate zone: "A" and "B" 4, "C" 5, "D" 6, any
// other 7.
int ContaMesiRiscaldamentoZonaClimatica(const QString &zonaClimatica);
