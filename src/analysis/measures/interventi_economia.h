#pragma once
// The economic results of the improvement measures: the yearly energy cost of the state of fact
// and of each copy, the reachable index and class, and the payback time with the tax deductions.
// The formulas are plain functions; the readers take them from a calculated project's summaries.

#include <QString>
#include <vector>

class Pratica;
namespace db {
class Table;
}

// Yearly cost of one energy carrier by service, euro (a row of the fuel summary).
struct CostiServizi {
    double riscaldamento = 0, acs = 0, raffrescamento = 0, illuminazione = 0, ventilazione = 0, trasporto = 0;
};

// The zone's share of each service's energy; 1 everywhere for the whole building.
struct QuoteServizi {
    double riscaldamento = 1, acs = 1, raffrescamento = 1, illuminazione = 1, ventilazione = 1, trasporto = 1;
};

// Σ over the carriers of each service's cost times the service's share.
double CostoAnnuoCombustibili(const std::vector<CostiServizi> &vettori, const QuoteServizi &quote);

// Payback of one measure, whole years: cost / (yearly saving + deduction / years) when the
// deduction is spread over years, cost / saving otherwise; 0 when the divisor is 0, negative
// when the measure costs more energy than it saves.
double TempoRitornoIntervento(double costo, double risparmioAnnuo, double detrazioni, int anniDetrazioni);
// Payback of all measures together: 0 unless the yearly saving and deductions are positive.
double TempoRitornoTotale(double costoTotale, double risparmioAnnuo, double detrazioniAnnue);
// A payback as the window and the print show it: whole years, "-" for none (no saving, or a
// measure that costs more energy than it saves).
QString TestoRitornoIntervento(double anni);

// What the payback of a measure reads from its row.
struct CostoIntervento {
    double costo = 0;  // 0 also when the row holds none
    double detrazioni = 0;
    int anniDetrazioni = 0;
};
// Σ deduction / years over the measures whose deduction is spread over years.
double DetrazioniAnnueTotali(const std::vector<CostoIntervento> &interventi);

// --- readers ---

// The rows of the fuel summary (RIEPILOGOCOMBUSTIBILI).
std::vector<CostiServizi> LeggiCostiCombustibili(db::Table &riepilogo);
// The shares of the zone in the project's monthly results (all 1 for a zone key below 0).
QuoteServizi LeggiQuoteServizi(Pratica &pratica, qint64 zona);
// The yearly energy cost of the project's last calculation, for the zone or the whole building.
double CostoCombustibiliPratica(Pratica &pratica, qint64 zona);
// The measure rows (PADRE > 0) of RACCOMANDAZIONI, in table order; the cursor stays where it was.
std::vector<CostoIntervento> LeggiCostiInterventi(db::Table &raccomandazioni);

// Σ of the measures' costs. Unless silent, a measure without cost asks once whether to go on:
// -1 when the user answers No.
double CostoTotaleInterventi(db::Table &raccomandazioni, bool silenzioso);

// The results of a calculated copy.
struct RisultatoIntervento {
    double epgl = 0;         // EPgl,nren reachable, kWh per m² of the net floor area
    QString classe;          // energy class against the reference building's index
    double costo = 0;        // yearly energy cost, euro
};
RisultatoIntervento LeggiRisultatoCopia(Pratica &copia, qint64 zona, double superficie, double epglRiferimento);
