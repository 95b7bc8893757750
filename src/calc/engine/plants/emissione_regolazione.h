#pragma once
// The heating chain of one zone in one plant: the part of the zone's net need the plant takes,
// the emission and regulation efficiencies and losses, the heat out of distribution and the
// zone's pipe losses, the heat out of generation, and the auxiliary electricity of emitters
// and pumps with its primary energy. A reference pass uses the reference utilisation
// efficiency in place of the whole chain.

#include <QString>

struct StatoCalcolo;

// Steps on the link of `s.TabImpiantiPerZona` (its zone on `s.TabZone`, its plant on
// `s.TabImpianti`), in this order.
void CalcolaFabbisognoNettoLink(StatoCalcolo &s);
void CalcolaRendimentoEmissione(StatoCalcolo &s);
void CalcolaPerditeEmissione(StatoCalcolo &s);
void CalcolaRendimentoRegolazione(StatoCalcolo &s);
void CalcolaPerditeRegolazione(StatoCalcolo &s);
void CalcolaUscitaDistribuzione(StatoCalcolo &s);
void CalcolaPerditeDistribuzioneZona(StatoCalcolo &s);
void CalcolaUscitaGenerazione(StatoCalcolo &s);
void CalcolaAusiliariRiscaldamento(StatoCalcolo &s);

// The nine steps above, in order.
void CalcolaEmissioneRegolazioneLink(StatoCalcolo &s);

// Emission efficiency of the standards' tables for an emitter kind (1..20), a specific
// thermal load (W/m³) and a room height (m); 1 for a kind outside the tables.
double RendimentoEmissioneProspetto(int tipo, double carico, double altezza);

// Regulation efficiency of a control system and product (texts as stored, any case) for an
// emitter kind, with ηu·γ of the month.
double RendimentoRegolazioneProspetto(const QString &sistema, const QString &prodotto, int tipo, double etaUGamma);
