#pragma once
// Orientation texts of the elements as typed by the user: "NORD", "Nord" and "nord", or
// "Sud Est" and "SUDEST", name one direction.

#include <QString>

// The text upper-cased without blanks ("Nord Ovest" -> "NORDOVEST").
QString ChiaveOrientamento(const QString &orientamento);
