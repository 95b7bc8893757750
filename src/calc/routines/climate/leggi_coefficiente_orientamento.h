#pragma once
// Exposure coefficient of an element by its orientation.

#include <QString>

namespace db { class Table; }
class Pratica;

// VALORE of the row of the project's ORIENTAMENTO table whose ORIENTAMENTO equals the name
// upper-cased; 0 when there is none or no table is given.
double LeggiCoefficienteOrientamento(const QString &orientamento, db::Table *tabellaOrientamento);
// The same on the project's own orientation table.
double LeggiCoefficienteOrientamento(const QString &orientamento, Pratica &pratica);
