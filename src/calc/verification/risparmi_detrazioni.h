#pragma once
// The standardised yearly savings of the tax-deduction clauses: clause 346 (solar collectors
// for hot water) from the collector data, clause 347 (replacement of the heating system) from
// the climate zone and the floor area, and the total of the claimed clauses.

#include <QString>

class Pratica;
namespace db {
class Table;
}

// Specific saving of clause 346 times SUPERFICIECOLLETTORI, kWh a year, from DATI's row; 0
// without a solar band 1 to 5, a collector kind or a replaced hot-water system.
double CalcolaRisparmioSolareComma346(db::Table &dati);

// Base saving of clause 347, kWh a year, by climate zone and hot-water generation kind (1 or
// less: heating only; 2 or more: heating and hot water); 0 for an unknown zone.
double RisparmioBaseComma347(const QString &zonaClima, int tipoGenerazioneAcs);

// The hot-water generation kind of the plant that the replaced heating system belongs to:
// the first plant of the tree with a heating generator (or the first plant), the highest
// TIPOGENERAZIONEACS of its heating generators; 1 without one. Read on cursors of its own,
// whatever generator row the window shows.
int LeggiTipoGenerazioneAcsImpiantoRiscaldamento(Pratica &pratica);

// Writes RISPARMIOCOMMA347 (when clause 347 is claimed) and RISPARMIOTOTALE, the sum of the
// savings of the claimed clauses, into DATI and posts it; the handlers of RISPARMIOCOMMA344
// and DETRAZIONECOMMA344 to 347 are detached meanwhile.
void CalcolaRisparmioTotaleDetrazioni(Pratica &pratica);
