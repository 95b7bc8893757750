#pragma once
// Reduction factor of the exchange towards an unheated space by its kind.

#include <QString>

// "1" 0.4, "2" 0.5, "3" 0.6, "4" 0.8, "5" 0.5, "6" 0.8, "8" 0.9, "9" 0.7, "10" 0, "12" 0.8,
// "13" 0.45; any other code 1.
double LeggiFattoreBtr(const QString &codice);
