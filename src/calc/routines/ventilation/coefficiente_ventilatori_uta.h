#pragma once
// Specific fan power of the reference air-handling unit.

// W per m3/h: 0.5 with both fans and recovery, 0.35 with both fans without recovery, 0.3 with
// the supply fan alone, 0.25 otherwise.
double LeggiCoefficienteVentilatoriUTA(bool mandata, bool ripresa, bool recupero);
