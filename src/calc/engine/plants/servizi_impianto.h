#pragma once
// Small routines of the engine that its steps and other subsystems share: the energy of a
// constant power month by month, the conventional efficiency of a hot-water generator, the
// mean water temperature of a heating circuit at part load and the design of a circuit without
// pipes, the location class of a pipe, the
// default network-temperature row of a pipe, the description of an emitter kind and the
// program's version.

#include "calc/routines/base/mensili.h"

#include <QString>

class Pratica;
namespace db {
class Table;
}

// Design power of the emitters: with zone -1 the sum of POTENZATERMICA_PRG over the plant's
// zone links, else that of the link (zone, plant); 0 without a link.
double SommaPotenzaTerminali(Pratica &pratica, qint64 idZona, qint64 idImpianto);

// Energy in MJ of a power P (W) over the days of each month; adds them to `somma` and returns it.
double DistribuisciPotenzaMensile(Mensili &valori, const GiorniMensili &giorni, double &somma, double potenza);

// Conventional generation efficiency of a hot-water generator by its index (1..9; 1 otherwise);
// index 7, the electric storage heater, is 0.75 over the grid's non-renewable factor.
double LeggiRendimentoGenerazioneACSProspetto31(int indice, Pratica &pratica);

// Mean water temperature (°C) of the plant's circuit in a month: 0 unless the mode is 1; in
// cooling the mean of flow and return; in heating 20 + ((flow + return)/2 − 20)·(Pm/Pd)^(1/n),
// Pm the month's mean power, Pd the emitters' design power. A plant without design power or
// with an exponent not above 0 stops the step with a calculation error.
double CalcolaTemperaturaMediaAcquaCaricoParziale(Pratica &pratica, int modo, int giorni, double energia,
                                                   double esponente, double tMandata, double tRitorno,
                                                   qint64 idImpianto, bool raffrescamento);

// The design of a heating circuit whose distribution efficiency is declared or tabulated, so
// that no pipe gives its temperatures: its mean fluid temperature at design (°C) is the room's
// 20 °C plus the plant's design temperature difference between fluid and room
// (ETAD_DELTATPROGETTO, the flow and return pairs of UNI/TS 11300-2 prospetto 24), or 45 °C
// when every emitter the plant heats is a fan coil, the mean water temperature its kind is
// defined at; 0 when neither is known. The exponent is that of the emitters' kind, weighted by
// the links' design power (their plain mean without any power); 0 without a kind that has one.
struct ProgettoCircuito {
    double temperaturaMedia = 0, esponente = 0;
};
ProgettoCircuito LeggiProgettoCircuito(Pratica &pratica, qint64 idImpianto, double differenzaProgetto);

// "A" in air, "T" in the ground (code 4), "I" embedded in a structure (6..9, 11, 12).
void ClassificaUbicazioneTubazione(const QString &codice, QString &classe);

// The default network-temperature row of a pipe, appended and posted.
void AggiungiRigaValvolaTubazione(db::Table &temperatureRete, qint64 idTubazione, const QString &ignorato);

// Description of an emitter code (1..20); empty for any other code.
void DescriviTipoTerminale(int codice, QString &descrizione);

// The program's version: major, minor, release and build joined by ".".
void LeggiVersioneProgramma(QString &versione);
