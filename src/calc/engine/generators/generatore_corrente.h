#pragma once
// What the per-generator steps share: the generator the plant's cursor stands on, its kind,
// its rows in the heating results, the days of hot-water production and the reference
// efficiencies.

#include "calc/routines/base/mensili.h"

#include <QString>

struct StatoCalcolo;
namespace db {
class Table;
}

// Kind texts of GENERATORE TIPOGENERATORE, compared upper-cased.
namespace tipo_generatore {
inline constexpr char kStandard[] = "CALDAIA A COMBUSTIONE STANDARD";
inline constexpr char kCondensazione[] = "CALDAIA A GAS A CONDENSAZIONE";
inline constexpr char kBassaTemperatura[] = "CALDAIA A BASSA TEMPERATURA";
inline constexpr char kBiomassa[] = "GENERATORE A BIOMASSA";
inline constexpr char kPompaCalore[] = "POMPA DI CALORE";
inline constexpr char kTeleriscaldamento[] = "TELERISCALDAMENTO";
inline constexpr char kCaldaiaElettrica[] = "CALDAIA ELETTRICA";
inline constexpr char kCogeneratore[] = "COGENERATORE";
inline constexpr char kAssente[] = "IMPIANTO RISCALDAMENTO ASSENTE";
inline constexpr char kBollitore[] = "BOLLITORE PER A.C.S.";
inline constexpr char kSolareTermico[] = "SOLARE TERMICO";
inline constexpr char kFotovoltaico[] = "FOTOVOLTAICO";
} // namespace tipo_generatore

// The current generator of `s.TabGeneratori`.
QString TipoGeneratore(StatoCalcolo &s);                  // upper-cased
bool ETipo(StatoCalcolo &s, const char *tipo);
bool CaldaiaACombustione(StatoCalcolo &s);                // the three combustion boiler kinds
bool ServeRiscaldamento(StatoCalcolo &s);
bool ServeAcs(StatoCalcolo &s);
bool VettoreElettrico(StatoCalcolo &s);                   // COMBUSTIBILE holds "ELETTRICIT"
double NumeroGeneratore(StatoCalcolo &s, const char *campo);
qint64 ChiaveGeneratore(StatoCalcolo &s);
qint64 ImpiantoCorrente(StatoCalcolo &s);                 // IDUNICO of `s.TabImpianti`
QString DescrizioneGeneratore(StatoCalcolo &s);

// A row of the current generator (key −10 × its IDUNICO, months of the heating season): with
// `conIndice` the symbol gets "-" and `s.IndiceGeneratore`. The total is the months' sum
// unless `totaleZero`.
struct RigaGeneratore {
    const char *simbolo, *descrizione;
    int ordine, indice;
    const char *unita = "MJ";
    bool conIndice = true, totaleZero = false;
};
void ScriviRigaGeneratore(StatoCalcolo &s, const RigaGeneratore &riga, const Mensili &valori, bool accumula = false,
                          qint64 impianto = -2, const QString *suffisso = nullptr);
// TOTALE of a row of the current generator in the pass's columns, with its months.
double LeggiRigaGeneratore(StatoCalcolo &s, int ordine, Mensili &valori);

// The days of hot-water production (the month's days less the exclusion days) in
// `s.GiorniMeseH` while it lives; the days are put back on every way out.
class GiorniRidotti {
public:
    explicit GiorniRidotti(StatoCalcolo &s);
    ~GiorniRidotti();
    GiorniRidotti(const GiorniRidotti &) = delete;
    GiorniRidotti &operator=(const GiorniRidotti &) = delete;

private:
    StatoCalcolo &s_;
    GiorniMensili giorni_;  // its own copy, so that a nested reduction puts back the right days
};

// The reference efficiency of the service (1 heating, 2 cooling, 3 hot water) and kind code, a
// fraction, for the current generator. A value EtaGn_EdRef lacks for a service the generator
// serves goes to the error list (code by service, which stops nothing but the reference index).
double EfficienzaRiferimento(StatoCalcolo &s, int servizio, int tipo, bool tipoFisso = false);
// The same for another row that carries the generator's data (a plant's cooling, a zone's hot
// water); `segnala` false reads it without a report.
double EfficienzaRiferimentoDi(StatoCalcolo &s, int servizio, int tipo, db::Table &generatore, bool tipoFisso,
                               bool segnala = true);

// Adds a calculation error for the current generator.
void ErroreGeneratore(StatoCalcolo &s, const QString &testo, const char *codice);

// Q / η for η in per cent; 0 when η is not positive.
double DividiPerRendimento(double energia, double rendimentoPercento);
