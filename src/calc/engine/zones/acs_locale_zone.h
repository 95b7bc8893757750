#pragma once
// Hot water produced by a water heater in each zone of a plant, instead of by the plant's
// generators: from the zone's heat at the generation output and its heater's data, the
// auxiliary electricity, the energy entering the heater, its primary energy and electricity.

#include <QtGlobal>

struct StatoCalcolo;

// The zones of `s.TabZone` linked to the plant with hot water, over the days of `s.GiorniMeseH`.
void CalcolaGenerazioneAcsLocaleZone(StatoCalcolo &s, qint64 idImpianto);

// For the plant on `s.TabImpianti` when its ACS_LOCALEPERZONA is set: the step above over the
// days with hot-water service (the month lengths less the exclusion days), restored afterwards.
void GenerazioneAcsLocaleImpianto(StatoCalcolo &s);
