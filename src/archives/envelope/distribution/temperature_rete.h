#pragma once
// Temperatures and flows of a distribution circuit around a three-way valve, upstream (1) and
// downstream (2) of it, on the supply (M) and return (R) side: one of them from the others,
// and the row of TEMPERATURERETE that a pipe run's calculator works on.

#include "platform/db/table.h"

#include <optional>

// Flows in l/h, temperatures in °C.
struct CircuitoValvola {
    double V1M = 0, T1M = 0, V1R = 0, T1R = 0, V2M = 0, T2M = 0, V2R = 0, T2R = 0;
};

// The valves of TIPOCALCOLO and the quantities of TIPODATOVALVOLA.
enum TipoValvola { ValvolaMiscelatrice = 3, ValvolaDeviatrice = 4 };

// Computes the quantity `tipoDato` (1 V1M, 2 T1M, 3 V2M, 4 T2M on the mixing valve or T1R on
// the diverting one) and the copies the valve implies (V1R = V1M, V2R = V2M; T1R = T2R on the
// mixing valve, T2M = T1M on the diverting one); a zero divisor gives 0. Returns the computed
// value, or nothing for another valve or quantity (the circuit stays as it was).
std::optional<double> CalcolaValvola(int tipoValvola, int tipoDato, CircuitoValvola &c);

// Reads and writes the circuit of a TEMPERATURERETE row.
CircuitoValvola LeggiCircuitoValvola(db::Table &riga);
void ScriviCircuitoValvola(db::Table &riga, const CircuitoValvola &c);

// The row of the calculator for a pipe run: the run's own row (CODICECHIAMANTI empty) when it
// has one, else a new one (mixing valve, T1M to compute), posted. True when it was added.
bool PosizionaRigaTemperaturaRete(db::Table &temperatureRete, qint64 idTubazione);
