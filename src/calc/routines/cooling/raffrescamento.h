#pragma once
// Monthly quantities of a cooling plant and its chiller: load factor, auxiliaries, gains of
// the air ducts and of the chilled-water tank, air treatment, primary energy, and the
// cooling generation kind of the building. Energies in kWh.

#include "platform/db/table.h"

#include <QString>

class Pratica;

// (energia1 + energia2) / (giorni·24·potenza kW); 1 when the denominator is not positive.
double CalcolaFattoreCaricoRaffrescamento(int giorni, const QString &mese, double energia1, double energia2,
                                          double potenza);

// Electricity of the pumps, fans, generation and emission auxiliaries of the row's plant in
// a month at load factor F, for the share `quota` of the plant.
double CalcolaAusiliariRaffrescamento(db::Table &impianto, int giorni, const QString &mese, double F, double quota);
// Of those, the generation auxiliaries' electricity (W_AUX_GENERAZIONE_RFC at load factor F).
double CalcolaAusiliariGenerazioneRaffrescamento(db::Table &impianto, int giorni, double F, double quota);

// Heat gained by a chilled-water tank through its insulation; 0 without insulation thickness.
double CalcolaPerditeAccumuloRaffrescamento(double ore, double superficie, double spessore, double conduttivita,
                                            double temperaturaAccumulo, double temperaturaAmbiente);

// Heat gained by the air ducts inside unconditioned rooms of kind `tipoLocali` and outside,
// per metre from the archive prospetti A.10 to A.13 (`altezzaLocali` their height class).
double CalcolaPerditeCanalizzazioniAria(bool espostoSole, int tipoLocali, double temperaturaAmbiente,
                                        double temperaturaEsterna, double lunghezzaInterna, double lunghezzaEsterna,
                                        double diametro, int altezzaLocali, int giorni, const QString &mese);

// Energy to treat `portata` of air at t °C and vapour pressure p Pa for the days; never
// below 0.
double CalcolaFabbisognoTrattamentoAria(db::Table *riga, int giorni, double temperatura, double pressioneVapore,
                                        double portata);

// ausiliari·fattoreElettrico + (energia1 + energia2)/rendimento·fattoreVettore; only the
// first term when the efficiency is 0.
double CalcolaEnergiaPrimariaRaffrescamento(double ausiliari, double fattoreElettrico, double energia1,
                                            double energia2, double rendimento, double fattoreVettore);

// The TIPOGENERAZIONERFC of the first plant node (EDIFICIO TIPO 10) whose kind is not 1, its
// key in `impianto` when above 1; 1 when every node has 1 or there is none (key 0).
int LeggiTipoGenerazioneRaffrescamento(qint64 &impianto, Pratica &pratica);
