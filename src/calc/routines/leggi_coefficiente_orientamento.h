#pragma once
// Exposure coefficient of an orientation from the project's table ORIENTAMENTO.

#include <QString>

namespace db {
class Table;
}

// VALORE of the row whose ORIENTAMENTO equals the upper-cased name; 0 when there is none
// or the table is missing.
double LeggiCoefficienteOrientamento(const QString &orientamento, db::Table *tabella);
