/*
 * Computes the ratio of a heat pump's heat to its absorbed energy and, independently, the
 * threshold for that ratio; only the threshold of electric machines needs the project's data.
 */
#include "calc/routines/generation/spf_pompa_calore.h"

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/results/fattori_elettrici.h"

double CalcolaSPFMinimoRinnovabile(Pratica &pratica, const QString &vettore)
{
    // The word is cut before its last letter, so spellings with an accent or an apostrophe match
    // as well.
    if (!vettore.toUpper().contains(QStringLiteral("ELETTRICIT")))
        return 1.15;
    double nonRinnovabile = 0, rinnovabile = 0;
    CalcolaFattoriEnergiaElettrica(pratica, nonRinnovabile, rinnovabile, false);
    // Factors of 1.95 and 0.47 sum to 2.42 and give a threshold of 2.783.
    const double totale = nonRinnovabile + rinnovabile;
    if (!(totale > 0))
        throw ErroreCalcolo(QStringLiteral("Fattori di conversione in energia primaria dell'energia elettrica "
                                           "mancanti: impossibile verificare la quota rinnovabile delle pompe di calore"));
    // SPF > 1.15 / eta, with eta = 1/(fP,nren + fP,ren) the efficiency of the electricity system.
    return 1.15 * totale;
}

double CalcolaRapportoSPF(double caloreRiscaldamento, double caloreACS, double assorbitaRiscaldamento,
                          double assorbitaACS)
{
    const double assorbita = assorbitaRiscaldamento + assorbitaACS;
    return assorbita > 0 ? (caloreRiscaldamento + caloreACS) / assorbita : 0;
}
