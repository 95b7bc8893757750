#pragma once
// The user coordinate system: coordinates, angles and lengths shown and typed in a system moved
// to an origin, turned by a rotation and scaled along each axis. Direction 0 converts from world
// to user coordinates, 1 back; any other direction applies no shift or scale (the angle
// conversions still wrap). With the system off every conversion returns its input.

#include "cad/base/impostazioni_cad.h"

namespace cad {

double TrasformaEstUcs(const ParametriUcs &ucs, const UnitaAngoli &angoli, int direzione, double est, double nord);
double TrasformaNordUcs(const ParametriUcs &ucs, const UnitaAngoli &angoli, int direzione, double est, double nord);
double TrasformaQuotaUcs(const ParametriUcs &ucs, int direzione, double quota);
// Radians, wrapped once into 0 to 2π.
double TrasformaAngoloUcs(const ParametriUcs &ucs, const UnitaAngoli &angoli, int direzione, double angolo);
// Gon, with the stored rotation taken as gon less 100, wrapped once into 0 to 400.
double TrasformaAngoloGonUcs(const ParametriUcs &ucs, int direzione, double angolo);
double ScalaEstUcs(const ParametriUcs &ucs, int direzione, double lunghezza);
double ScalaNordUcs(const ParametriUcs &ucs, int direzione, double lunghezza);

}  // namespace cad
