#pragma once
// The heat a plant asks of its generators (rows 18 and 22 of the plant) shared among them in
// their order, each taking what its nominal power gives in the month; the losses of the
// generators' own circuits; and the heat a heat pump leaves to the next generator. The shares
// go to the pass's table of monthly shares (`TabPesiMese`), read by the generator steps.

#include "calc/routines/base/mensili.h"

#include <QtGlobal>

class Pratica;
struct StatoCalcolo;
namespace db {
class Table;
}

// Once per plant (the record of `s.TabImpianti`), `s.TabGeneratori` showing its generators.
void RipartisciFabbisogniGeneratori(StatoCalcolo &s);

// The split itself: empties `pesi`, walks the generators in order and reduces the needs to what
// none covers. `giorniAcs` are the days of a generator with hot water, `giorniRsc` those of a
// heating-only one. A generator without power is listed ("01") and skipped; a month with need
// but no days of service is listed and left to the next generator. Returns the index of the
// last generator reached (0 without generators). `scala` multiplies every generator's power
// (a reference building's generators sized for its need).
int RipartisciFabbisognoPerPotenza(Pratica &pratica, const NomiMesi &mesi, const GiorniMensili &giorniAcs,
                                   const GiorniMensili &giorniRsc, Mensili &fabbisognoRsc, Mensili &fabbisognoAcs,
                                   db::Table &generatori, db::Table &pesi, bool acsLocale, double scala = 1);

void AggiungiRigaPesiMese(db::Table &pesi, int idZona, int idGeneratore, int idServizio, int mese, double valore,
                          double fabbisogno);
// FABBRESIDUO of (generator index, month 1..12, service 1 or 2); 0 without a row.
double LeggiFabbisognoPesiMese(db::Table &pesi, int idGeneratore, int mese, int idServizio);

// Generators after `generatore` in the plant's order up to the first that serves the service
// (1 heating, else hot water); all those after it when none does.
int ContaGeneratoriSuccessivi(db::Table &generatori, qint64 impianto, int servizio, qint64 generatore);

// After a heat pump's steps in the real building: the heat it left uncovered goes to the next
// generator of the service, on top of that one's share; without one it is the plant's uncovered
// heat.
void CediFabbisognoNonCopertoPdc(StatoCalcolo &s);
