#pragma once
// Coordinates, great-circle distances and the wind-zone correction of climate data.

inline constexpr double kRaggioTerrestre = 6372.795477598; // km

// degrees + minutes / 60 + seconds / 3600
double ConvertiGradiDecimali(int gradi, int primi, int secondi);

// Great-circle distance in km between two points given in radians.
double DistanzaSferica(double latitudine1, double longitudine1, double latitudine2, double longitudine2);

// Factor on the station's wind speed; zones other than 1, 2 and 3 count as 4.
double FattoreZonaVento(int zonaLocalita, int zonaStazione);
