#pragma once
// The design data of a zone's heating circuit that CELESTE asks beside its emitters: the flow
// and return temperatures and the exponent of the emitters' curve, from the plant as the
// project holds them: the plant's heating pipes (design method of the distribution), else the
// zone's heating generator; the exponent, when neither gives it, the default of UNI/TS
// 11300-2 for the kind of emitter.

#include "platform/db/database.h"

#include <QString>
#include <optional>

struct CircuitoRiscaldamentoCeleste {
    std::optional<double> mandata, ritorno, esponente;
    QString generatore;  // the description of the generator looked at, for the missing-data line
    // The temperature difference of the emitters over a 20 °C room at the design mean water
    // temperature, and of flow over return; nothing without both temperatures.
    std::optional<double> DeltaNominale() const;
    std::optional<double> DeltaMandataRitorno() const;
};

// The zone's circuit: `impianto` the plant of its first plant row (IMPIANTIPERZONA), `zona`
// the zone (-1 for none, an unheated zone), `tipoEmissione` the emitters' kind of that row.
CircuitoRiscaldamentoCeleste LeggiCircuitoRiscaldamentoCeleste(const db::DatabasePtr &progetto, qint64 impianto,
                                                              qint64 zona, int tipoEmissione);
