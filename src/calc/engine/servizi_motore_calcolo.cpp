/*
 * Forwards each method to the free function that does the work, adapting arguments and results to
 * the interface of the class. The leading :: is needed where names coincide, since the member
 * would otherwise hide the free function.
 */
#include "calc/engine/servizi_motore_calcolo.h"

#include "calc/engine/letture_motore.h"
#include "calc/engine/mesi_stagioni.h"
#include "calc/engine/servizi_impianto.h"

double ServiziMotoreCalcolo::CalcolaTemperaturaMediaAcquaCaricoParziale(Pratica &pratica, int modo, int giorni,
                                                                         bool raffrescamento, int, qint64 impianto, int,
                                                                         double tRitorno, double tMandata,
                                                                         double esponente, double energia)
{
    // The order of the arguments differs from the method's own: energy and exponent come first,
    // then supply before return temperature. All four are doubles, so the compiler would not
    // notice a swap. The two unnamed parameters are ignored.
    return ::CalcolaTemperaturaMediaAcquaCaricoParziale(pratica, modo, giorni, energia, esponente, tMandata, tRitorno,
                                                        impianto, raffrescamento);
}

Mensili ServiziMotoreCalcolo::LeggiTemperatureMensiliZona(Pratica &pratica, qint64 zona, const NomiMesi &mesi,
                                                          bool raffrescamento)
{
    // Starts at zero, so a month the function does not set reads 0.
    Mensili temperature{};
    ::LeggiTemperatureMensiliZona(pratica, finestra_, zona, mesi, temperature, raffrescamento);
    return temperature;
}

double ServiziMotoreCalcolo::LeggiEfficienzaUtilizzazioneRiferimento(int servizio, Pratica &pratica)
{
    return ::LeggiEfficienzaUtilizzazioneRiferimento(servizio, pratica);
}

int ServiziMotoreCalcolo::LeggiMezzoMeseStagione(db::Table &dati, const QString &mese)
{
    return ::LeggiMezzoMeseStagione(dati, mese);
}
