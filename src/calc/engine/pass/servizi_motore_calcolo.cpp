/*
 * Passes two requests from the lower routines on to the engine's free functions of the same names,
 * keeping nothing between calls.
 */
#include "calc/engine/pass/servizi_motore_calcolo.h"

#include "calc/engine/pass/letture_motore.h"
#include "calc/engine/pass/mesi_stagioni.h"
#include "calc/engine/plants/servizi_impianto.h"

double ServiziMotoreCalcolo::CalcolaTemperaturaMediaAcquaCaricoParziale(Pratica &pratica, int modo, int giorni,
                                                                         bool raffrescamento, int, qint64 impianto, int,
                                                                         double tRitorno, double tMandata,
                                                                         double esponente, double energia)
{
    // The leading :: reaches the free function instead of this method. The order changes too:
    // energy and exponent come before the supply and return temperatures, and the unnamed integers
    // are dropped.
    return ::CalcolaTemperaturaMediaAcquaCaricoParziale(pratica, modo, giorni, energia, esponente, tMandata, tRitorno,
                                                        impianto, raffrescamento);
}

double ServiziMotoreCalcolo::LeggiEfficienzaUtilizzazioneRiferimento(int servizio, Pratica &pratica)
{
    return ::LeggiEfficienzaUtilizzazioneRiferimento(servizio, pratica);
}
