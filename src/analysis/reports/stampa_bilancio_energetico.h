#pragma once
// The energy balance report "BILANCIO ENERGETICO E CONSUMI": on landscape A4 pages the five
// summary tables of the building (primary energy, indices, balance, fuel needs and costs split
// among the services), and with the zone detail a page per thermal zone with its primary
// energy and indices. It prints the project's four summary tables as they stand: the caller
// refreshes them for the whole building first. The zone pages run the summary for each zone,
// and after them, on every way out, once more for the whole building, so that the result
// pages and the exports find the building's figures there.

#include "platform/report/record.h"

#include <QString>
#include <vector>

class Pratica;

// The report's name in the print folder.
inline const QString kNomeStampaBilancio = QStringLiteral("Bilancio energetico dell'edificio");

// Writes the report to `file` (an empty name writes none) and returns it; report::Error when
// it cannot be written, and a database error passes on. `pagine`, when given, receives what
// the pages drew.
QString StampaBilancioSuPDF(Pratica &pratica, bool dettaglioZone, const QString &file,
                            std::vector<report::PageRecord> *pagine = nullptr);

// The project window's two commands: the report in the print folder (replacing an earlier
// one), opened in the viewer; an error is shown.
void EseguiStampaBilancioEnergetico(Pratica &pratica, bool dettaglioZone);
