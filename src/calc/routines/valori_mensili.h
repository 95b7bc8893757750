#pragma once
// Twelve monthly entries as the calculations pass them, together with the month texts
// ("GEN".."DIC") that say which month each entry is.

#include <QString>
#include <array>

using Mesi12 = std::array<QString, 12>;
using Valori12 = std::array<double, 12>;
using Giorni12 = std::array<int, 12>;
