#pragma once
// The energy bills against the diagnosis model: a bill's consumption in kWh, the sums of the
// bills by fuel and year, the comparison of the model's yearly consumption and cost with the
// bills fuel by fuel and year by year, and the congruity of the model year by year. Each works
// on the tables it is given; the bills are read through a cursor of their own, so the caller's
// cursor neither moves nor runs its handlers.

#include <QString>

namespace db {
class Table;
}

// District heating is billed in kWh, whatever its heating value: its name in any case.
bool Teleriscaldamento(const QString &combustibile);

// Consumption in the fuel's unit, heating value in MJ per unit, share of the bill used by the
// plants in percent: kWh. A heating value of 0 or less counts as 1 MJ per unit.
double ConsumoInKWh(const QString &combustibile, double consumo, double pci, double utilizzo);

// The bills of the fuel (exact name) and year: Σ CONSUMO × UTILIZZO / 100, Σ COSTOTOTALE × UTILIZZO / 100.
double SommaConsumoReale(db::Table &consumi, const QString &combustibile, int anno);
double SommaCostoReale(db::Table &consumi, const QString &combustibile, int anno);

struct ServiziDiagnosi {
    bool raffrescamento = false;  // SERVIZIO_RFC_DGN
    bool acs = false;             // SERVIZIO_ACS_DGN
};

// Empties `raffronto` (the layout of RAFFRONTO) and writes, for every fuel of the model's fuel
// summary (`riepilogo`, the layout of RIEPILOGOCOMBUSTIBILI) in table order, one row per year
// of the year list: the years billed for that fuel and for the fuels before it, in the order
// they were first met. The model's heating consumption and cost, with cooling and hot water
// when included, against the bills of that fuel and year. `combustibili` is the carriers'
// archive (DESCRIZIONE, PCI, UNITAMISURA). Returns the model's consumption in kWh: the sum,
// over the fuels that got rows, of their model consumption in kWh.
double CalcolaRaffrontoConsumi(db::Table &riepilogo, db::Table &combustibili, db::Table &consumi, db::Table &raffronto,
                               const ServiziDiagnosi &servizi);

// The thresholds of DATI_DGN: percentages of the variation and the most non-conforming years
// still accepted.
struct ParametriValidazione {
    double alta = 5, media = 10, bassa = 15;
    int nonConformita = 1;
};
ParametriValidazione LeggiParametriValidazione(db::Table &datiDgn);

// (model − real) / model × 100; 100 when the model's consumption is not above 0.
double VariazioneModello(double modello, double reale);
// "1" ALTA when |variation| is at most the high threshold, "2" MEDIA, "3" BASSA, "4" NON CONFORME
// (their texts: TestoCongruita of the documents' tables, which the reports share).
QString CongruitaModello(double variazione, const ParametriValidazione &p);

struct EsitoValidazione {
    int anni = 0;              // years billed
    int anniNonConformi = 0;
    int ammessi = 1;           // nonConformita of the thresholds used
    bool conforme = true;      // ModelloConforme of the documents' tables, which the report shares
};
// "CONFORME" or "NON CONFORME".
QString TestoConformita(const EsitoValidazione &esito);
// The verdict with the count it rests on, as the window's line and the report give it.
QString TestoConformitaCompleto(const EsitoValidazione &esito);

// Drops and makes again the validation result of `validazione` (a MEMORY cursor, closed and
// reopened on its name): one row per bill year with the bill fields and CONSUMOREALE, the
// year's Σ CONSUMOKWH; then CONSUMODGN (the model's consumption), DIFFERENZA, VARIAZIONE and
// CONGRUITA of each year.
EsitoValidazione CalcolaValidazioneModello(double consumoModello, db::Table &consumi, db::Table &validazione,
                                           const ParametriValidazione &p);
