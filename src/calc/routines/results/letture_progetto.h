#pragma once
// Small readers of the project tables for the certificate writers, the heat-pump mean
// and the per-zone shares, and the two routines run after a calculation.

#include <QString>

class Pratica;
namespace db {
class Table;
}

// CAPACITATERMICAZONA of the EDIFICIO row (for -1 the first row in key order); 0 when missing.
double LeggiCapacitaTermicaZona(Pratica &pratica, qint64 idZona);
// The natural ventilation flow of the calculation, m³/h as found (PortataNaturaleOrariaZona),
// not through the four decimals of VENTILAZIONENATURALE (m³/s): of the zone, the sum of its rooms'
// own flows where the zone's natural ventilation is taken room by room, else the zone's; for -1
// the sum over the heated zones. 0 when the zone is missing or unheated.
double LeggiPortataRicambioAria(Pratica &pratica, qint64 idZona);
// True when a generator is a heat pump.
bool EsistePompaDiCalore(Pratica &pratica);
// Σ FV_MILLESIMI of the zone over the photovoltaic generators / (their number · 1000); 0
// without photovoltaic generators.
double CalcolaQuotaFotovoltaicoZona(const QString &cartellaLavoro, qint64 idZona);
// Mean seasonal performance factor of the heat pumps (rows -512 of the main result table,
// one per generator, item -10 × generator key), weighted by POTENZANOMINALE; 0 when no row
// matches a generator with power. The table's filter comes back as it was.
double CalcolaSPFMedioPompeCalore(Pratica &pratica, db::Table &risultati, const QString &suffisso);
// Σ DISPERSIONETOTALE over the zones (EDIFICIO TIPO 1) of the work folder.
double SommaDispersioniZone(Pratica &pratica);
// FTMQ_ZONA of every zone: its ideal envelope heating need in kWh per m² of net floor area
// (undivided without area), from the project's main result table. The tree keeps its row,
// its scroll handler and its controls.
void AggiornaFabbisognoMqZone(Pratica &pratica);
