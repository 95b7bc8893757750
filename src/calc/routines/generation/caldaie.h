#pragma once
// Monthly generation efficiency of combustion generators by the detailed methods of the
// standard: appendix B2 (efficiencies at full and intermediate load corrected for the water
// temperature) and appendix B3 (chimney and envelope losses with the burner on and off).
// Energies in MJ, efficiencies in per cent; the arrays follow the caller's month order.

#include "calc/routines/base/mensili.h"

class Pratica;
namespace db { class Table; }

// Surrounding temperature and loss factor of a generator's location (B2_UBICAZIONE) in a month
// whose outside temperature is given.
struct UbicazioneGeneratore {
    double temperatura;
    double k;
};
UbicazioneGeneratore LeggiUbicazioneB2(int codice, double temperaturaEsterna);
UbicazioneGeneratore LeggiUbicazioneB3(int codice, double temperaturaEsterna, bool soloAcs);

void CalcolaGenerazioneAppendiceB2(Pratica &pratica, const Mensili &energiaErogata, Mensili &rendimentoAcs,
                                   const Mensili &energiaAcs, Mensili &rendimentoRiscaldamento,
                                   const Mensili &energiaRiscaldamento, Mensili &perditaNettaRiscaldamento,
                                   Mensili &perditaNettaAcs, const GiorniMensili &giorniRiscaldamento,
                                   const GiorniMensili &giorniAcs, const NomiMesi &mesi, db::Table &generatore,
                                   db::Table &dati, bool servizioAcs);

void CalcolaGenerazioneAppendiceB3(Mensili &rendimentoAcs, const Mensili &energiaAcs, Mensili &rendimentoRiscaldamento,
                                   const Mensili &energiaRiscaldamento, Mensili &ausiliariRiscaldamento,
                                   Mensili &ausiliariAcs, const Mensili &energiaErogata,
                                   const GiorniMensili &giorniRiscaldamento, const GiorniMensili &giorniAcs,
                                   const NomiMesi &mesi, db::Table &generatore, db::Table &dati, int numeroMesi,
                                   bool servizioAcs);
