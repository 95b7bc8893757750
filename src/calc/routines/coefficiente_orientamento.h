#pragma once
// The orientation coefficient of an element, from the project's orientation table.

#include <QString>

class Pratica;

// VALORE of the row of ORIENTAMENTO whose ORIENTAMENTO is the name upper-cased; 0 when
// there is none or the table is closed.
double LeggiCoefficienteOrientamento(const QString &orientamento, Pratica &pratica);
