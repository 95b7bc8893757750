#pragma once
// The rows behind the small dialogs of the diagnosis: the hourly indoor temperatures of a zone
// and service (TORARIE_DGN), the switch-off days of a service (GGESCLUSIONEIMPIANTI_DGN), and
// the spread of the zones' heat needs per m² that decides the heat accounting.

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Table;
}

using OreProfilo = std::array<double, 24>;

// 26 °C for cooling ("RFC"), 20 °C for any other service.
double TemperaturaPredefinita(const QString &servizio);

// Opens the cursor on TORARIE_DGN of the work folder, restricted to the zone's row of the
// service ("RSC" or "RFC"); a missing row is made with every hour at the default temperature.
void ApriProfiloOrario(db::Table &torarie, const QString &cartella, qint64 zona, const QString &servizio);
// ORE1 .. ORE24 of the current row.
OreProfilo LeggiOreProfilo(db::Table &torarie);
double MediaProfilo(const OreProfilo &ore);
// "ORE7" gives 7; 0 for a name that is no hour field.
int NumeroOraDaCampo(const QString &campo);

// The days of each month, February of 28.
int GiorniMese(int mese);  // 1..12
// Opens the cursor on GGESCLUSIONEIMPIANTI_DGN of the work folder, restricted to the row of the
// service ("RSC", "RFC", "ACS"), made with zeros when the document lacks it.
void ApriGiorniEsclusione(db::Table &esclusioni, const QString &cartella, const QString &servizio);
int TotaleGiorniEsclusione(db::Table &esclusioni);

// The heat need per m² of the heated zones (FTMQ_ZONA), in zone order: the largest, the smallest
// of the zones that have a need (a zone without one is left out wherever it stands: the spread
// is that of the zones that need heat) and, when the largest is above 0, their difference as a
// percentage of the largest.
struct DifferenzaFabbisogni {
    double massimo = 0, minimo = 0;
    std::optional<double> percentuale;
};
DifferenzaFabbisogni CalcolaDifferenzaFabbisogniZone(const std::vector<double> &fabbisogniPerM2);
