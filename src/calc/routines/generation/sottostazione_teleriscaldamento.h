#pragma once
// District-heating substation: monthly generation efficiencies from its loss to the
// surroundings, and the loss factor the certificates show.

#include "calc/routines/base/mensili.h"

class Pratica;
namespace db { class Table; }

// Energy delivered to the substation in a month of `ore` hours for a need `fabbisogno` in MJ,
// kWh. With a declared Kss (W/K) the loss counts by the location share b; without it the
// default coefficient of the nominal power applies whatever the location. The loss is never
// below zero: no more heat comes out than the network delivers.
double CalcolaEnergiaSottostazione(bool kssNoto, double ore, double fabbisogno, double potenzaNominale, double b,
                                   double tAmbiente, double tSottostazione, double kss);

// η_H and η_W of each month, in per cent (0 for a service not served).
void CalcolaPerditeSottostazioneTeleriscaldamento(Mensili &etaH, Mensili &etaW, const NomiMesi &mesi,
                                                  const GiorniMensili &giorniRiscaldamento,
                                                  const GiorniMensili &giorniACS, const Mensili &qNeedH,
                                                  const Mensili &qNeedW, db::Table &generatore, db::Table &dati,
                                                  Pratica &pratica);

// Kss in W/K when declared, else the default loss share against January's mean outdoor temperature.
double CalcolaFattorePerditaSottostazione(db::Table &generatore, db::Table &dati);
