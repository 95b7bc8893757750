#pragma once
// Small formulas of generator load shared by the boiler methods, the auxiliaries and the engine.

namespace db { class Table; }

// Mean power in kW of `energia` MJ over `giorni` days; 0 without days.
double CalcolaPotenzaMedia(int giorni, double energia);
// numeratore / denominatore when the denominator is positive, else 0.
double DividiSePositivo(double denominatore, double numeratore);
// 1 when always on, else energy / (hours × power) in matching units; no hours or no power is a
// calculation error.
double CalcolaFattoreCarico(int ore, bool sempreAcceso, double potenza, double energia);
// A burner's auxiliary power at the month's load, interpolated between the zero, intermediate
// and full-load values (W) on the mean power of `energia` MJ in `giorni` days.
double InterpolaPerditaCaricoParziale(int pieno, int intermedio, int nullo, int giorni, double potenzaPiena,
                                      double potenzaIntermedia, double energia);
// Return temperature of the emitters at the month's load, or the design one when not computed.
double CalcolaTemperaturaRitorno(int giorni, bool calcola, double energia, double potenzaTerminali,
                                 double tRitornoProgetto, double tAmbiente, double esponente);
double CalcolaTemperaturaMediaAcqua(bool calcola, double tRitorno, double tMandata, double tMedia);
// Water vapour per unit of dry gas at saturation, by temperature (°C).
double InterpolaTabellaVaporeSaturo(double temperatura);
// Heat recovered by condensation, % of the lower heating value: `tipo` 1 full power, 2 minimum
// power, 3 at `potenza` kW.
double CalcolaRecuperoCondensazione(db::Table &generatore, double energia, double tAmbiente, int giorni, int tipo,
                                    double potenza);
