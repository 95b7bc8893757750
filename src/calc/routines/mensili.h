#pragma once
// Monthly series passed between the engine and the routines: twelve values with the month
// codes that say which month each entry is.

#include <QString>
#include <array>

using Mensili = std::array<double, 12>;
using GiorniMensili = std::array<int, 12>;
using NomiMesi = std::array<QString, 12>;

// "GEN" to "DIC" in calendar order.
const NomiMesi &MesiCalendario();
