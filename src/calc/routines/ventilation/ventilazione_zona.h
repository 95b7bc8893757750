#pragma once
// Ventilation of a heated zone before its rooms are walked: the natural flow from the
// minimum outdoor air, the zone's loss coefficient at the design temperature difference by
// the kind of ventilation, the monthly coefficients of mechanical and hybrid ventilation and,
// room by room, the rooms' own flows.

#include <QString>

#include <unordered_map>

namespace db { class Table; }

// What the rooms of the zone need afterwards.
struct VentilazioneZona {
    double ti = 0;            // TEMPERATURAINTERNA of the zone
    double cz = 0;            // final VENTILAZIONE_COEFFICIENTE: W/m³ natural, W mechanical and hybrid
    double vr = 0;            // net volume of the rooms
    bool meccanica = false;   // "2" and "3": the zone's loss is shared by net volume
    bool perVano = false;     // natural ventilation computed room by room
    std::unordered_map<qint64, double> coefficientiVani;  // room by room: W/m³ at the design difference
};

// Air factor of a flow in m³/h: five decimals, as the stored results expect.
inline constexpr double kFattoreAria = 0.33333;

// `zona` on the zone row (posted on return), `vani` a cursor of EDIFICIO of the caller's own
// ordered by PADRE;ORDINE;IDUNICO (its range and position are changed; the rooms' area and
// volume are summed on it, `cartellaLavoro` is no longer read), `dati` on the DATI row. In a
// diagnosis run the minimum-air fields with the "_DGN" suffix are read unless the zone's
// VENTILAZIONE_PRATICA is set. Mechanical-flow problems go to `errori` when given.
VentilazioneZona CalcolaVentilazioneZona(db::Table &zona, db::Table &vani, db::Table &dati, bool diagnosi,
                                         const QString &cartellaLavoro, db::Table *errori);

// DISPERSIONEVENTILAZIONE (W) of a room in edit, with its VOLUMENETTO already set; room by
// room its VENTILAZIONE_COEFFICIENTE is turned into W/m³ at the design difference first.
double CalcolaDispersioneVentilazioneVano(db::Table &vano, const VentilazioneZona &zona, double temperaturaEsterna);

// The natural flow of a heated zone in m³/h as the calculation finds it, not through the four
// decimals of the m³/s fields it is stored in: room by room (natural ventilation by room) the sum
// of its rooms' flows, otherwise the zone's own over the area and volume of its rooms; the
// ordinary minimum-air fields. `zona` on the zone row, `cartellaLavoro` the project's work folder.
double PortataNaturaleOrariaZona(db::Table &zona, const QString &cartellaLavoro, db::Table &dati);
