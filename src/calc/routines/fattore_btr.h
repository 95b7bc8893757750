#pragma once
// Reduction factor of the exchange towards an unheated space, by the kind code of the space.

#include <QString>

// "1".."13" as text; 1 for any other code.
double LeggiFattoreBtr(const QString &tipo);
