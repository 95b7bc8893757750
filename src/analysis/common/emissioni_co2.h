#pragma once
// The CO2 the building emits a year by the carriers delivered to it, as the energy balance of
// the project gives them.

#include <QStringList>

class Pratica;
namespace db {
class Table;
}

// kg of CO2 a year: every carrier "delivered" of the energy balance (the layout of
// BILANCIOENERGETICO, read from its first row) times its carrier's factor (FATTORECO2 of the
// project's COMBUSTIBILI), over the columns of the services given ("RSC", "ACS", ...).
double EmissioniCO2Fornite(Pratica &pratica, db::Table &bilancio, const QStringList &servizi);
