#pragma once
// "Riepilogo risultati interventi migliorativi": on landscape pages the state of fact, the plant
// and the building measures with their cost, reachable index, yearly energy cost, class and
// payback, and the result of all measures together. It prints the measure rows and the
// project's results as they stand: "Stampa" of the measures window recalculates them first.

#include "platform/report/record.h"

#include <QString>
#include <vector>

class InterventiMigliorativi;

inline const QString kNomeStampaInterventi = QStringLiteral("Riepilogo risultati interventi migliorativi");

// Every index the measures compare is EPgl,nren per m² of the net floor area, for a
// non-residential building too.
inline const QString kUnitaIndiceInterventi = QStringLiteral("kWh/m²·anno");

// Writes the report to `file` and returns it; report::Error when it cannot be written.
// `pagine`, when given, receives what the pages drew.
QString StampaRiepilogoInterventi(InterventiMigliorativi &interventi, const QString &file,
                                  std::vector<report::PageRecord> *pagine = nullptr);
// The same in the print folder, replacing an earlier report of that name.
QString StampaRiepilogoInterventiNellaCartella(InterventiMigliorativi &interventi);
