#pragma once
// Temperatures on the two sides of an envelope element: the zone of its room inside, and
// outside the air, another zone or an unheated space beyond its boundary.

#include <QString>
#include <array>
#include <optional>

namespace db {
class Table;
}

using ValoriMensili = std::array<double, 12>;  // GEN .. DIC

// TEMPERATURAINTERNA of the zone (PADRE) of the room; nothing when the room or its zone is
// missing. EDIFICIO is searched by IDUNICO and left on the row it was on.
std::optional<double> TemperaturaZonaDelVano(db::Table &edificio, qint64 idVano);

struct TemperatureConfine {
    double esterna = 0.0;       // design temperature beyond the element, °C
    ValoriMensili differenze{};  // monthly differences inside - beyond, K
};

// Towards the outside air: θe, and Ti less the monthly mean external temperatures of DATI.
TemperatureConfine TemperatureVersoEsterno(double ti, double thetaE, db::Table &dati);
// The same with those temperatures already read.
TemperatureConfine TemperatureVersoEsterno(double ti, double thetaE, const ValoriMensili &esterne);

// Towards the EDIFICIO row `confine`: a heated zone (TIPO 1) at its own temperature; an
// unheated zone (TIPO 9 with ZONANONRISCALDATA) at its temperature, with monthly
// differences reduced by its btr factor (TIPOVALUTAZIONE 2) or taken from its own monthly
// temperatures; a zone not served (TIPO 9 without it) at 20 °C; a missing row or any other
// kind as the outside air. `esterne` are the monthly mean external temperatures of DATI.
TemperatureConfine TemperatureVersoConfine(double ti, double thetaE, qint64 confine, db::Table &edificio,
                                           const ValoriMensili &esterne);
