#pragma once
// Twelve monthly values, in the month order the caller chose (calendar or heating season),
// and the month suffixes ("GEN" .. "DIC") that go with them.

#include <QString>

#include <array>

using Mensili = std::array<double, 12>;
using GiorniMensili = std::array<int, 12>;
using NomiMesi = std::array<QString, 12>;

// The calendar months "GEN" .. "DIC".
const NomiMesi &MesiCalendario();
