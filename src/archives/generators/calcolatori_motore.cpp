/*
 * Passes the engine's requests for biomass and cogeneration on to the free functions of this
 * folder, which do the whole calculation. The class keeps no state, and results come back through
 * the caller's reference parameters.
 */
#include "archives/generators/calcolatori_motore.h"

#include "archives/generators/biomasse.h"
#include "archives/generators/cogeneratore.h"

// The leading :: in the body is essential: without it the name would resolve to this member, which
// would call itself without end.
void CalcolatoriGeneratoriArchivio::CalcolaBiomasseMensile(Mensili &auxH, Mensili &auxW, const Mensili &fabbisognoH,
                                                           const Mensili &fabbisognoW, const NomiMesi &mesi,
                                                           const GiorniMensili &giorni,
                                                           const GiorniMensili &giorniRiscaldamento,
                                                           db::Table &generatore, Pratica &pratica)
{
    ::CalcolaBiomasseMensile(auxH, auxW, fabbisognoH, fabbisognoW, mesi, giorni, giorniRiscaldamento, generatore, pratica);
}

// Arguments are forwarded in the same order. Several neighbours share a type, so a swapped pair,
// such as the two needs, would still compile.
void CalcolatoriGeneratoriArchivio::CalcolaCogeneratoreMensile(Mensili &etaGnH, Mensili &etaGnW, const NomiMesi &mesi,
                                                               const GiorniMensili &giorni, const Mensili &fabbisognoH,
                                                               const Mensili &fabbisognoW, Mensili &qelOut, double &fEl,
                                                               double &fTh, db::Table &generatore, db::Table &dati,
                                                               Pratica &pratica, const QString &suffisso)
{
    ::CalcolaCogeneratoreMensile(etaGnH, etaGnW, mesi, giorni, fabbisognoH, fabbisognoW, qelOut, fEl, fTh, generatore,
                                 dati, pratica, suffisso);
}
