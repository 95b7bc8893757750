#pragma once
// Exponent of the characteristic curve of the emitters of a zone.

// By TIPOEMISSIONE 1..20: convectors 1.4, radiators 1.3, panels 1.1, the air and radiant
// emitters 1.0; 0 for no emitter or an unknown kind.
double LeggiEsponenteTerminali(int tipoEmissione);
