#pragma once
// Domestic hot water: daily volume of a zone by its use, monthly need, emission and distribution
// losses with the part regained by the heating, and the standing losses of storage tanks.
// Energies in MJ; the arrays follow the engine's month order. Nothing is posted.

#include "calc/routines/base/mensili.h"

class Pratica;
namespace db { class Table; }

// Litres per day of a use code ("1" dwellings by the reference area S, the others per unit or
// per m² of zone area); 0 when S is not positive.
double CalcolaVolumeACSGiornaliero(const QString &destinazione, int unita, double superficieZona,
                                   double superficieRiferimento);
// volume × days × 0.0041832 MJ/(l K) × (delivery − inlet); never negative, 0 below half a litre.
double CalcolaFabbisognoACS(double volume, double giorni, double temperaturaIngresso, double temperaturaErogazione);

// The pipe list is read for the node's hot-water distribution losses: without recirculation, or
// by the analytic method (METODO_ETADW 1). A generator's own circuit then loses what its pipes
// lose, whatever method it names.
bool PerditeAcsDaTubazioni(db::Table &nodo);

// The need plus every loss (`totale`), the part regained for heating (`recuperate`, "Qlrh,W") and
// the distribution losses ("QW,l,d") of a zone, plant or generator row.
void CalcolaPerditeDistribuzioneACS(Pratica &pratica, const Mensili &fabbisogno, db::Table &nodo, db::Table &dati,
                                    db::Table &tubazioni, const NomiMesi &mesi, const GiorniMensili &giorniUtilizzo,
                                    Mensili &totale, Mensili &recuperate, Mensili &distribuzione,
                                    const GiorniMensili &giorniRiscaldamento, qint64 impianto, bool semplificato,
                                    double escludiAccumulo, double rendimentoEmissione, qint64 zona,
                                    const QString &suffissoCalcolo, bool rendimentoRiferimento2015,
                                    const QString &suffissoDati);

// Standing losses of the node's hot-water tank, or of its heating tank with `accumuloRiscaldamento`
// (over the days of use when `giorniUtilizzoScelti`, else the heating days).
void CalcolaPerditeAccumuloACS(Pratica &pratica, double &perditaAnnua, double &recuperoAnnuo, Mensili &perdite,
                               Mensili &recuperi, db::Table &nodo, db::Table &dati, const NomiMesi &mesi,
                               const GiorniMensili &giorniUtilizzo, const GiorniMensili &giorniRiscaldamento,
                               bool accumuloRiscaldamento, bool giorniUtilizzoScelti, const QString &suffissoDati);
