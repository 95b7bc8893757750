#pragma once
// The hot-water service up to the generators: the daily volume and need of each zone, the
// distribution losses and reclaimed heat of each zone in its plant, the heat asked of the
// plant's generators and the electricity of its auxiliaries with its primary energy. The
// months follow the heating season's order with calendar days, less any exclusion days.

#include <QtGlobal>

struct StatoCalcolo;
namespace db {
class Table;
}

// Zone loop, on `s.TabZone` (the current plant record of `s.TabImpianti` gives the served area).
void CalcolaVolumeAcsZona(StatoCalcolo &s);
void CalcolaFabbisognoAcsZona(StatoCalcolo &s);

// For the link on `s.TabImpiantiPerZona` of the plant on `s.TabImpianti` (the zone on `s.TabZone`).
void CalcolaDistribuzioneAcsZona(StatoCalcolo &s);
void ScriviGenerazioneAcsZona(StatoCalcolo &s);

// For the plant on `s.TabImpianti`.
void CalcolaDistribuzioneAcsImpianto(StatoCalcolo &s);
void CalcolaGenerazioneAcsImpianto(StatoCalcolo &s);
void CalcolaAusiliariAcsImpianto(StatoCalcolo &s);

// POTENZASCAMBIATORE of the plant's hot-water storage when its exchanger is (or is not) internal
// as asked; 0 otherwise. The table keeps its record.
double LeggiPotenzaScambiatoreAcs(db::Table &impianti, bool interno, qint64 impianto);
