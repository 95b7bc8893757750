#pragma once
// The cooling plant of a pass: the share of each zone's residual cooling need that a plant link
// takes, then for each link the losses of emission, regulation, air ducts, chilled-water network
// and storage, the heat out of generation, the air treatment, the monthly generation
// coefficient from the chiller's part-load EER, the auxiliaries, the primary energy, the energy
// input and the electricity. Rows go to the cooling table in cooling-season order; the link's
// need stays in MJ, the chain's energies are kWh, the auxiliaries MJ.
//
// The link is the current row of TabImpiantiPerZona, its plant the current row of TabImpianti,
// its zone the current row of TabZone. The cooling data row is the zone's record when the plant
// generates cooling zone by zone (TIPOGENERAZIONERFC 3), the plant's record otherwise; the
// season identifier is the zone's key or -2 (the building's cooling season).

#include <QtGlobal>

#include <functional>

struct StatoCalcolo;
namespace db {
class Table;
}

// Efficiency tables of the cooling emitters, regulation and chilled-water network.
double LeggiRendimentoEmissioneRaffrescamento(int tipoEmissione);
double LeggiRendimentoRegolazioneRaffrescamento(int sistema, int regolatore);
double LeggiRendimentoDistribuzioneRaffrescamento(int tipoRete, int numeroPiani);

// The link's need out of the zone's residual: a zone served by several plants with one cooling
// generation each gives each link at most its terminal power over the month.
void CalcolaFabbisognoRaffrescamentoLink(StatoCalcolo &s);

// The chain of one link, in this order.
void CalcolaPerditeEmissioneRaffrescamento(StatoCalcolo &s, db::Table &datiRfc);
void CalcolaPerditeRegolazioneRaffrescamento(StatoCalcolo &s, db::Table &datiRfc);
void CalcolaPerditeCanaliRaffrescamento(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione);
void CalcolaPerditeReteAccumuloRaffrescamento(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione);
void CalcolaUscitaGenerazioneRaffrescamento(StatoCalcolo &s);
void CalcolaTrattamentoAriaRaffrescamento(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione);
void CalcolaCoefficienteGenerazioneRaffrescamento(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione);
void CalcolaAusiliariRaffrescamentoLink(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione);
void CalcolaEnergiaPrimariaNrenRaffrescamento(StatoCalcolo &s, db::Table &datiRfc);
void CalcolaEnergiaPrimariaRenRaffrescamento(StatoCalcolo &s, db::Table &datiRfc);
void CalcolaIngressoGenerazioneRaffrescamento(StatoCalcolo &s);
void CalcolaElettricitaRaffrescamento(StatoCalcolo &s, db::Table &datiRfc);

// The link's chain up to the heat out of generation, and from the air treatment on.
void CalcolaPerditeCatenaRaffrescamento(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione);
void CalcolaGenerazioneCatenaRaffrescamento(StatoCalcolo &s, db::Table &datiRfc, qint64 idStagione);

// Runs a step for the record key given; the pass lists what the step cannot compute.
using EseguiPassoCalcolo = std::function<void(qint64 idRecord, const std::function<void()> &passo)>;

// The cooling of the current plant (TabImpiantiPerZona filtered on it): every link's need, then
// the chain of every cooling link. The losses of all links come before their generation, so
// that the plant's pumps are shared over the heat of the whole plant.
void CalcolaRaffrescamentoImpianto(StatoCalcolo &s, const EseguiPassoCalcolo &esegui);
