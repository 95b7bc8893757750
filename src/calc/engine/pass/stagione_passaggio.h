#pragma once
// The season calculation of the current zone inside a pass: the legal heating season laid into
// the pass tables, the zone's seasons computed from it, and the computed tables adopted.

struct StatoCalcolo;
struct TabelleStagione;

// `senzaVentilazione` leaves the ventilation exchange out of the balance (the envelope alone).
// When the calculation fails the zone keeps the legal season and the error reaches the caller.
void CalcolaStagionePassaggio(StatoCalcolo &s, const TabelleStagione &legale, bool senzaVentilazione);
