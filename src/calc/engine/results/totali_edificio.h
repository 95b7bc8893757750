#pragma once
// The per-cent efficiency rows of the emission, regulation, distribution and generation
// subsystems, from the energy rows already written, and the building rows (-1) that add up
// the zones' rows of the four result tables.

#include <QtGlobal>

struct StatoCalcolo;
namespace db {
class Table;
}

// etaE and etaRg of a zone or, with -1, of the building.
void ScriviRendimentiEmissioneRegolazione(StatoCalcolo &s, qint64 chiave);

// etaD of the rows (chiave, impianto). When the record that the rows belong to (the zone
// `chiave`, or with -2 the plant `impianto`, looked up in `tabella`) uses the design method,
// its RENDIMENTODISTRIB takes the season's efficiency; the building (-1) has no such record.
// The table's current record is kept.
void CalcolaRendimentoDistribuzioneRiga(StatoCalcolo &s, db::Table &tabella, qint64 chiave, qint64 impianto);

// etaGn of a zone or of the building.
void ScriviRendimentoGenerazione(StatoCalcolo &s, qint64 chiave);

// eta,mm (cooling generation) of a zone or of the building.
void ScriviRendimentoGenerazioneRaffrescamento(StatoCalcolo &s, qint64 chiave);

// The efficiencies of every zone, the building rows of the four tables, then the building's
// efficiencies.
void CalcolaTotaliEdificio(StatoCalcolo &s);
