#pragma once
// Monthly quantities as the routines pass them: twelve values with the twelve month texts
// that say which month each entry is (calendar order or season order).

#include <QString>
#include <array>

using Mensili = std::array<double, 12>;
using GiorniMensili = std::array<int, 12>;
using NomiMesi = std::array<QString, 12>;

// "GEN" .. "DIC" in calendar order.
const NomiMesi &MesiCalendario();
