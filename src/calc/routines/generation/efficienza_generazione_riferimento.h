#pragma once
// Generation efficiencies of the reference building, from the archive table "EtaGn_EdRef".

#include "platform/db/table.h"

// The key of "EtaGn_EdRef" for a generator kind: 2 combustion (by the fuel's STATO in
// COMBUSTIBILI: solid 3, liquid 1, other 2; 2 with the fixed kind), 4 biomass (solid 4, other
// 5), 6 heat pump (6 electric, else 11 for PDC_TIPOLOGIAPOMPA "1", else 8), 7 cooling (7 with
// the fixed kind or electricity, else 10 direct flame, else 9); a fuel that COMBUSTIBILI lacks
// gives 0. Any other kind is its own key. The generator row may be missing.
int CodiceGeneratoreRiferimento(int tipoGeneratore, db::Table *generatore, bool tipoFisso, db::Table &combustibili);

// The column of EtaGn_EdRef of a service: 1 "H", 2 "C", 3 "W".
const char *ColonnaServizioRiferimento(int servizio);

// The note of a check against the reference building whose efficiency of the service EtaGn_EdRef
// lacks for the reference generator code: the row and column to fill, and where.
QString NotaRiferimentoMancante(int codice, int servizio);

// The efficiency, as a fraction, of the service (1 heating H, 2 cooling C, 3 hot water W; any
// other 1) of the reference generator; code 9 scales it by `fattore`. `inSitu` gets the row's
// INSITU. A code without a row, or a row whose cell of the service is empty (the act gives no
// value for it), gives 1 (INSITU 0 without a row): `trovato`, when given, is then false and
// the caller must report it, since the reference index cannot stand on it. A missing archive
// table throws.
double LeggiEfficienzaGenerazioneRiferimento(double &inSitu, int servizio, int tipoGeneratore, db::Table *generatore,
                                             double fattore = 1.0, bool tipoFisso = false, bool *trovato = nullptr);

// The archive cursors that a caller keeps over many reads (each opened at its first use), so
// that a read neither opens the tables nor the archive folder again.
struct TabelleEfficienzaRiferimento {
    db::Table rendimenti;    // "EtaGn_EdRef"
    db::Table combustibili;  // COMBUSTIBILI
};
double LeggiEfficienzaGenerazioneRiferimento(TabelleEfficienzaRiferimento &tabelle, double &inSitu, int servizio,
                                             int tipoGeneratore, db::Table *generatore, double fattore = 1.0,
                                             bool tipoFisso = false, bool *trovato = nullptr);

inline double LeggiEfficienzaGenerazioneRiferimento(double &inSitu, int servizio, int tipoGeneratore,
                                                    db::Table &generatore)
{
    return LeggiEfficienzaGenerazioneRiferimento(inSitu, servizio, tipoGeneratore, &generatore);
}
