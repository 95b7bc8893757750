#pragma once
// Rooflights in the daylight method of the lighting standard: well efficiency (archive
// tables "15193-ProspettoC5" and "15193-ProspettoC6") and daylight supply factor
// ("15193-ProspettoC8").

#include "platform/db/table.h"

#include <QString>

// Room index of the daylit area of depth and width over the height above the working plane;
// 0 when it has no size.
double IndiceLocaleLucernario(double profondita, double larghezza, double altezza);

// Well efficiency of a rectangular well (C5) or of a construction opening (C6) at the room
// index, between the rows that bracket it; 0 when no row reaches the index.
double LeggiRendimentoPozzettoProspettoC5(db::Table &tabella, double rapportoAS, double rapportoHS, double inclinazione,
                                          double indice);
double LeggiRendimentoPozzettoProspettoC6(db::Table &tabella, double rapportoHG, double inclinazioneYF,
                                          double inclinazioneYW, double indice);

// Daylight supply factor of a rooflight of the class and orientation at the lighting row's
// maintained illuminance, the site's latitude (whole degrees) and the tilt; 0 for "Nessuna".
// A missing row of the table throws ErroreCalcolo.
double LeggiFattoreLuceDiurnaLucernario(db::Table &tabella, db::Table &illuminazione, const QString &classe,
                                        const QString &orientamento, int latitudine, double inclinazione);
