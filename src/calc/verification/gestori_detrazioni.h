#pragma once
// The change handlers of the tax-deduction page: they keep the savings of clauses 345 to 347
// and their total current as the user edits the collector data, the detached-house flag, the
// claim flags and the rows of the replaced structures (DETRAZIONI). Each takes the project
// and the name of the changed field, and detaches the handlers it would start while it writes.

#include <QString>

class Pratica;

// RISPARMIOCOMMA346 from the collector data, then the total.
void AggiornaRisparmioSolareDetrazioni(Pratica &pratica, const QString &campo);
// The total again (the clause-347 saving doubles for a detached house).
void CambiaCasaIsolataDetrazioni(Pratica &pratica, const QString &campo);
// The total again.
void AggiornaTotaleDetrazioni(Pratica &pratica, const QString &campo);
// The saving of the current DETRAZIONI row, RISPARMIOCOMMA345 as the sum of all rows (the
// cursor comes back to the row), then the total.
void CalcolaRisparmioDetrazioni(Pratica &pratica, const QString &campo);

// Yearly saving of one replaced structure, kWh: degree days · 24 h · 0.9 · ΔU · area / 1000
// · η / 100, with η the global seasonal efficiency in per cent; 0 when η is not above 0.
double RisparmioStrutturaSostituita(int gradiGiorno, double uPrecedente, double uInstallata, double superficie,
                                    double rendimentoGlobale);

// Attaches the handlers above to their fields, as the project does when its tables open:
// FASCIASOLARE, TIPOCOLLETTORI, IMPIANTOACSSOSTITUITO and SUPERFICIECOLLETTORI; CASAISOLATA347;
// RISPARMIOCOMMA344 and DETRAZIONECOMMA344 to 347 of DATI; TRASMITTANZAPRECEDENTE and
// SUPERFICIESOSTITUITA of DETRAZIONI.
void AgganciaGestoriDetrazioni(Pratica &pratica);
// Only the DETRAZIONI pair, after the rows were written without them.
void AgganciaGestoriRigheDetrazioni(Pratica &pratica);
