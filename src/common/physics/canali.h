#pragma once
// Heat lost per metre of an air duct, from the tables (prospetti) A.10 to A.13:
// 10 and 11 inside an unheated room 3 m or 6 m high, 12 and 13 outdoors protected
// from or exposed to the sun.

#include "platform/db/database.h"

#include <array>
#include <vector>

int NumeroProspettoA10A13(double altezzaLocale, bool espostoSole, bool interno);

// Temperatures of the surroundings (°C) of COLONNA1.. of a prospetto.
std::vector<double> TemperatureColonneProspetto(int prospetto);

struct RigaProspettoA10A13 {
    double diametro = 0.0;                  // DIAMETRO, m
    std::array<double, 5> colonne{};        // COLONNA1 .. COLONNA5, W/m
};

// Loss per metre from the rows of one prospetto in ascending diameter, interpolated (and
// beyond the ends extrapolated) over the temperature and the diameter; never negative.
double InterpolaProspettoA10A13(int prospetto, const std::vector<RigaProspettoA10A13> &righe,
                                double diametro, double temperatura);

// Loss per metre (W/m) of a duct of that mean diameter (m) at the temperature of its
// surroundings (°C), from the archive table PROSPETTIA10A13, whose primary index begins with
// the prospetto and orders each prospetto's rows by DIAMETRO.
double LeggiProspettoA10A13(const db::DatabasePtr &archivi, double altezzaLocale, bool espostoSole, bool interno,
                            double diametro, double temperatura);
