#pragma once
// Daylight dependency factor FD of the artificial lighting of a room: the simplified method
// by the daylight class the user chose, or the detailed one from the room's windows and
// rooflights.

#include "platform/db/table.h"

#include <QString>

class Pratica;

// Coefficients a, b of the daylight supply factor of the class at the maintained illuminance
// (interpolated between 300 and 500 lux below 500, between 500 and 750 from 500 on); 0 and 0
// for any other class.
void CalcolaCoefficientiLuceDiurna(double &a, double &b, int lux, const QString &classe);

// Daylight control factor of automatic or manual control for the class.
double LeggiFattoreControlloLuceDiurna(bool automatico, const QString &classe);

// Class of a vertical window's daylight factor D (%), and of a rooflight's.
QString ClasseLuceDiurnaFinestre(double D);
QString ClasseLuceDiurnaLucernari(double D);

// FD of the room (an EDIFICIO row) with its lighting row. The detailed method reads the
// project's windows (INFISSI, ELEMENTI) and the archive prospetti of rooflights.
double CalcolaFattoreLuceDiurna(db::Table &vano, db::Table &illuminazione, Pratica &pratica, bool zonaNonRiscaldata);
