#pragma once
// The Veneto registry record (QUADROVENET) filled from the project and its last calculation:
// the building, the owner and the designers from the subjects, the kinds, powers and fuels of
// the heating and hot-water generators, the renewables, the legal indices with the energy
// class and the envelope quality, the CO2 emissions and the improvement measures. Without
// `forza` only the fields still empty are filled, so that what the certifier typed survives
// every opening; with it every field the gathering knows is written again.

#include <QString>

class ContestoVeneto;

// The record must be open (ContestoVeneto::ApriTabelle) and the residential flag computed.
// When the last calculation capped EPi at its limit, the certifier is asked which one to use.
void PrelevaDatiVENET(ContestoVeneto &contesto, bool forza);

// The five measures from the project's recommendations (rows with PADRE > 0, in table order):
// row i fills measure i when its payback is above 0; nothing changes without recommendations.
// The record must be in editing.
void PrelevaRaccomandazioniVENET(ContestoVeneto &contesto);

// The class rule (fields EPI, EPILIM, EPACS, EPILL, ACSINCLUSO) or the envelope quality rule
// (EPEINV) after a change of that field. Within an edit in progress the result joins it (the
// edit's own post writes it); otherwise the record is posted.
void RicalcolaIndiciVENET(ContestoVeneto &contesto, const QString &campo);
// The owner's province from the municipality chosen (CercaComune: the province of a name of one
// province, the one typed of a name that several share), in the same way.
void ImpostaProvinciaProprietarioVENET(ContestoVeneto &contesto);

// Building-type code of the registry for a zone category ("E1 (2)" gives "4"); empty for any
// other category.
QString CodiceTipologiaVENET(const QString &categoriaZona);
// "I" to "V" by steps of 10 kWh/m² of the summer envelope index.
QString CalcolaQualitaInvolucroVENET(double epeInvolucro);
// The registry's fuel code of a fuel name: "5" wood and pellets, "4" electricity, "2" LPG
// ("G.P.L."), "3" gas oil, "1" anything else.
QString CodiceCombustibileVENET(const QString &combustibile);
// kg of CO2 per unit of fuel of the project's fuel names; electricity 1 / fp of the grid.
double FattoreCO2VENET(const QString &combustibile, double fattoreRete);
